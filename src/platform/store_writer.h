#pragma once
// Writing the stores behind the game. A save costs the game thread only a copy of the store's text:
// the StoreWriter hands every write, emptying and setting aside to a thread of its own, which
// carries them out on the disk beneath one after another, in the order they were made. So the disk
// at any moment holds the stores as they stood after some save and the ones before it, never a
// later save without an earlier one: a kill leaves them in step as the game wrote them.
//
// Memory is the truth, the disk lags: a read of a store with an operation still on its way gives
// what that operation leaves. Whoever must know the saves are on the disk (the app going to the
// background, quitting, a restart) calls waitUntilWritten().
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/store.h"

namespace plat {

class StoreWriter : public StoreBackend {
public:
    explicit StoreWriter(std::shared_ptr<StoreBackend> disk);
    // Carries out what is still on its way, then ends the thread.
    ~StoreWriter() override;
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    std::optional<std::string> read(const std::string& name) override;
    // These accept the operation and return at once (false only for an invalid name). A failure
    // on the disk is told by the disk's own reporter, on the writer's thread.
    bool write(const std::string& name, const std::string& text) override;
    bool remove(const std::string& name) override;
    bool quarantine(const std::string& name) override;
    bool lost(const std::string& name) override;
    void waitUntilWritten() override;

    // Operations accepted and not yet carried out (the one being carried out included).
    std::size_t pending();
    const std::shared_ptr<StoreBackend>& disk() const { return disk_; }

private:
    enum class Kind { Write, Remove, SetAside };
    struct Op {
        Kind kind = Kind::Write;
        std::string name;
        std::string text;  // a write's whole content
    };

    bool accept(Kind kind, const std::string& name, const std::string* text);
    void run();                   // the writer's thread
    bool carryOut(const Op& op);  // on the writer's thread, with no lock held

    std::shared_ptr<StoreBackend> disk_;
    std::mutex mutex_;
    std::condition_variable work_;  // an operation arrived, or the writer is to stop
    std::condition_variable idle_;  // nothing left to carry out
    std::deque<Op> queue_;          // accepted, oldest first
    Op current_;                    // being carried out, while busy_
    bool busy_ = false;
    bool stopping_ = false;
    std::vector<std::string> lost_;  // stores whose last operation failed on the disk
    // The writer's thread only: stores whose unreadable file could not be set aside. Nothing is
    // written or removed under such a name until setting it aside, tried again first, works.
    std::vector<std::string> notAside_;
    std::thread thread_;  // last: starts once everything above exists
};

}  // namespace plat
