#pragma once
// Opening web pages (privacy policy, walkthrough videos, rating page) in the system browser.
// Only http and https addresses are opened; see Browser::acceptable.
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace plat {

class Browser {
public:
    virtual ~Browser() = default;

    // Opens url in a browser window; target is the window name the game asks for ("_blank").
    // Returns false, opening nothing, for an address that acceptable() refuses or when the
    // browser could not be started. The check is here, not in the implementations, so that
    // none of them can skip it.
    bool open(const std::string& url, const std::string& target) {
        return acceptable(url) && launch(url, target);
    }

    // An http:// or https:// address (scheme in any case) with something after it, made only of
    // printable ASCII: no spaces, no control characters; other characters must be percent-encoded.
    static bool acceptable(const std::string& url);

    // Called by the window's loop once a frame.
    virtual void poll() {}

private:
    virtual bool launch(const std::string& url, const std::string& target) = 0;
};

// Keeps what it was asked to open (headless driver, tests).
class RecordingBrowser : public Browser {
public:
    struct Opened {
        std::string url;
        std::string target;
    };
    const std::vector<Opened>& opened() const { return opened_; }
    void clear() { opened_.clear(); }

private:
    bool launch(const std::string& url, const std::string& target) override {
        opened_.push_back({url, target});
        return true;
    }
    std::vector<Opened> opened_;
};

// Starts the desktop's opener (xdg-open) with the address as its one argument, never through a
// shell; the opener's own output goes to /dev/null. Children are reaped in poll().
// A page that cannot be opened (no opener, or one that ends in failure: no browser to hand the
// page to) is told to the reporter, once for the whole run, since every later page would fail
// the same way. The address is never logged.
class SystemBrowser : public Browser {
public:
    using Reporter = std::function<void(const std::string& line)>;

    explicit SystemBrowser(std::string program = "xdg-open") : program_(std::move(program)) { children_.reserve(8); }
    ~SystemBrowser() override;
    SystemBrowser(const SystemBrowser&) = delete;
    SystemBrowser& operator=(const SystemBrowser&) = delete;

    void setReporter(Reporter r) { reporter_ = std::move(r); }

    void poll() override;
    // Openers started and not reaped yet.
    std::size_t running() const { return children_.size(); }

private:
    bool launch(const std::string& url, const std::string& target) override;
    void tell(const std::string& why);

    std::string program_;
    std::vector<pid_t> children_;
    Reporter reporter_;
    bool told_ = false;
};

}  // namespace plat
