#pragma once
// A disk for the store writer's tests: keeps the stores in memory, logs every operation that
// reaches it ("write NAME TEXT", "remove NAME", "aside NAME"), and can hold them at a gate until
// the test opens it, as a disk that takes its time would.
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/store.h"

class HeldDisk : public plat::StoreBackend {
public:
    explicit HeldDisk(bool held = false) : held_(held) {}

    std::optional<std::string> read(const std::string& name) override { return mem->read(name); }
    bool write(const std::string& name, const std::string& text) override {
        pass("write " + name + " " + text);
        return mem->write(name, text);
    }
    bool remove(const std::string& name) override {
        pass("remove " + name);
        return mem->remove(name);
    }
    bool quarantine(const std::string& name) override {
        pass("aside " + name);
        return mem->quarantine(name);
    }

    void open() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            held_ = false;
        }
        opened_.notify_all();
    }
    std::vector<std::string> log() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return log_;
    }
    // Whether an operation waited so long at the gate that it went through unopened: the test
    // that held it never got to open it (the game thread waited for the disk).
    bool overran() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return overran_;
    }

    const std::shared_ptr<plat::MemoryBackend> mem = std::make_shared<plat::MemoryBackend>();

private:
    void pass(std::string what) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!opened_.wait_for(lock, std::chrono::seconds(10), [this] { return !held_; })) overran_ = true;
        log_.push_back(std::move(what));
    }
    mutable std::mutex mutex_;
    std::condition_variable opened_;
    bool held_;
    bool overran_ = false;
    std::vector<std::string> log_;
};
