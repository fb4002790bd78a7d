#pragma once
// The network watcher: which interfaces the device has and whether they are up, and an event
// whenever that may have changed. The game only asks "is any interface up?" and re-asks on change.
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/events.h"

namespace plat {

struct NetInterface {
    std::string name;
    bool active = false;
    bool operator==(const NetInterface& o) const { return name == o.name && active == o.active; }
    bool operator!=(const NetInterface& o) const { return !(*this == o); }
};

class Network {
public:
    virtual ~Network() = default;

    // The interfaces other than loopback.
    virtual std::vector<NetInterface> interfaces() = 0;
    bool anyActive();

    // Change listeners; the id is for removeOnChange.
    int onChange(std::function<void()> cb) { return changed_.add(std::move(cb)); }
    void removeOnChange(int id) { changed_.remove(id); }
    void clearListeners() { changed_.clear(); }

    // Called by the window's loop once a frame.
    virtual void poll() {}

protected:
    void notifyChange() { changed_.emit(); }

private:
    Listeners<> changed_;
};

// The headless network: one interface "sim0", up at start. The driver takes it down and up;
// each of those posts a change event on the clock (delay 0), even when nothing actually changed,
// as a real system may also report a change that leaves everything as it was.
class SimNetwork : public Network {
public:
    explicit SimNetwork(Clock& clock);

    std::vector<NetInterface> interfaces() override { return ifaces_; }

    void setAllDown();
    void bringOneUp();

private:
    void postChange();

    TimerSet timers_;
    std::vector<NetInterface> ifaces_;
};

// The operating system's interfaces (getifaddrs; active = up and running; loopback left out).
// Changes come from a non-blocking route netlink socket read in poll(); where that socket cannot
// be had, the interfaces are read again every 2 s on the clock and compared.
class RealNetwork : public Network {
public:
    enum class Watch { Auto, Rescan };
    using Reader = std::function<std::vector<NetInterface>()>;

    // reader defaults to systemInterfaces; tests give their own to drive the rescan.
    explicit RealNetwork(Clock& clock, Watch watch = Watch::Auto, Reader reader = {});
    ~RealNetwork() override;
    RealNetwork(const RealNetwork&) = delete;
    RealNetwork& operator=(const RealNetwork&) = delete;

    std::vector<NetInterface> interfaces() override { return reader_(); }
    void poll() override;

    bool watchingNetlink() const { return fd_ >= 0; }

    static std::vector<NetInterface> systemInterfaces();
    // Whether a buffer of route netlink messages holds a link or address change of an interface
    // other than loopback. Malformed or truncated messages end the scan.
    static bool holdsInterfaceChange(const void* data, std::size_t len);

private:
    void startRescan();
    void rescan();

    TimerSet timers_;
    Reader reader_;
    int fd_ = -1;
    std::vector<NetInterface> last_;
    alignas(8) std::array<unsigned char, 8192> buf_{};
};

}  // namespace plat
