#pragma once
// The clock: one-shot delays and repeating intervals with handles, and the 30 fps frame tick,
// all on one ordered queue. Time is kept in microseconds. The headless driver and the tests
// advance it by hand (virtual time); the window advances it to the monotonic clock.
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace plat {

using Micros = std::int64_t;

class Clock {
public:
    using Callback = std::function<void()>;
    using Handle = std::uint64_t;  // 0 is never a live handle

    static constexpr int kFps = 30;
    // Time of frame tick number k (k = 1 is the first tick after start).
    static Micros tickTime(std::int64_t k) { return k * 1000000 / kFps; }

    Clock();

    Micros now() const { return now_; }
    double nowMs() const { return now_ / 1000.0; }

    // One-shot delay of ms milliseconds (clamped at 0). Fires once, between ticks, in due order.
    // A background delay (the simulated outside services' answers) is not counted as pending.
    Handle setTimeout(double ms, Callback cb, bool background = false);
    // Repeating interval; the first firing is ms after now.
    Handle setInterval(double ms, Callback cb);
    // Safe at any time, also from inside the callback being run; a cleared interval never fires again.
    void clear(Handle h);
    bool active(Handle h) const;

    // An event at an exact time (used by tweens for their end). Same ordering rules as delays.
    Handle at(Micros when, Callback cb, bool background = false);

    // The frame tick, called at every tickTime(k).
    void setTickHandler(std::function<void()> tick) { tick_ = std::move(tick); }

    // Runs everything due up to and including time t, in order, then sets now to t.
    void advanceTo(Micros t);
    void advanceMs(double ms) { advanceTo(now_ + static_cast<Micros>(ms * 1000.0 + 0.5)); }
    void advanceFrames(int n);

    // Number of one-shot delays and exact-time events pending (intervals and background delays
    // are not counted).
    int pendingOneShots() const { return oneShots_; }
    std::int64_t ticks() const { return tickCount_; }

    // Drops every timer (used when the app is restarted on the same clock).
    void reset();

private:
    struct Slot {
        Callback cb;
        Micros period = 0;  // 0 for one-shot
        bool counted = false;  // a foreground one-shot, counted in pendingOneShots
        std::uint32_t gen = 0;
        bool live = false;
    };
    struct Entry {
        Micros due;
        std::uint64_t seq;
        std::uint32_t slot;
        std::uint32_t gen;
    };
    static bool later(const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due > b.due : a.seq > b.seq;
    }
    Handle add(Micros due, Micros period, Callback cb, bool background);
    void push(Micros due, std::uint32_t slot);
    static Handle makeHandle(std::uint32_t slot, std::uint32_t gen) { return (Handle(gen) << 32) | (slot + 1); }

    Micros now_ = 0;
    std::uint64_t seq_ = 0;
    std::int64_t tickCount_ = 0;
    int oneShots_ = 0;
    std::deque<Slot> slots_;  // stable addresses: a callback may add timers while it runs
    std::vector<std::uint32_t> freeSlots_;
    std::vector<Entry> heap_;
    std::function<void()> tick_;
};

}  // namespace plat
