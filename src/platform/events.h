#pragma once
// Small building blocks shared by the platform's event sources: a listener list, and a set of
// pending clock timers that is cleared when its owner goes away.
#include <cstddef>
#include <deque>
#include <functional>
#include <vector>

#include "platform/clock.h"

namespace plat {

// A list of callbacks. add() returns an id (never 0) for remove(). A listener may add or remove
// listeners, itself included, while the list is being emitted: removed ones are not called again,
// added ones are first called by the next emit. Emitting does not allocate.
template <class... Args>
class Listeners {
public:
    using Fn = std::function<void(Args...)>;

    int add(Fn fn) {
        if (!fn) return 0;
        entries_.push_back({++lastId_, std::move(fn)});
        return lastId_;
    }

    void remove(int id) {
        if (id == 0) return;
        for (auto& e : entries_) {
            if (e.id == id) {
                e.id = 0;  // the function may be running right now; it is dropped after the emit
                dead_ = true;
            }
        }
        compact();
    }

    void emit(Args... args) {
        ++depth_;
        // Entries are in a deque, so listeners added meanwhile do not move the one being called.
        const std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (entries_[i].id != 0) entries_[i].fn(args...);
        }
        --depth_;
        compact();
    }

    // Drops every listener (an app restart).
    void clear() {
        for (auto& e : entries_) e.id = 0;
        dead_ = !entries_.empty();
        compact();
    }

    std::size_t size() const {
        std::size_t n = 0;
        for (const auto& e : entries_) n += e.id != 0;
        return n;
    }
    bool empty() const { return size() == 0; }

private:
    struct Entry {
        int id;
        Fn fn;
    };
    void compact() {
        if (depth_ > 0 || !dead_) return;
        for (auto it = entries_.begin(); it != entries_.end();) {
            it = it->id == 0 ? entries_.erase(it) : it + 1;
        }
        dead_ = false;
    }

    std::deque<Entry> entries_;
    int lastId_ = 0;
    int depth_ = 0;
    bool dead_ = false;
};

// Timers an object has set on the clock. Clearing the set (or destroying it) clears every timer
// still pending, so no callback runs on an object that is gone. The clock must outlive the set.
class TimerSet {
public:
    // Background timers (the outside services' answers) do not count as the game's pending delays.
    explicit TimerSet(Clock& clock, bool background = false) : clock_(clock), background_(background) {}
    TimerSet(const TimerSet&) = delete;
    TimerSet& operator=(const TimerSet&) = delete;
    ~TimerSet() { clearAll(); }

    Clock& clock() const { return clock_; }

    Clock::Handle after(double ms, Clock::Callback cb) {
        prune();
        Clock::Handle h = clock_.setTimeout(ms, std::move(cb), background_);
        handles_.push_back(h);
        return h;
    }
    Clock::Handle every(double ms, Clock::Callback cb) {
        prune();
        Clock::Handle h = clock_.setInterval(ms, std::move(cb));
        handles_.push_back(h);
        return h;
    }
    void clear(Clock::Handle h) { clock_.clear(h); }
    void clearAll() {
        for (Clock::Handle h : handles_) clock_.clear(h);
        handles_.clear();
    }

private:
    void prune() {
        for (auto it = handles_.begin(); it != handles_.end();) {
            it = clock_.active(*it) ? it + 1 : handles_.erase(it);
        }
    }

    Clock& clock_;
    bool background_ = false;
    std::vector<Clock::Handle> handles_;
};

}  // namespace plat
