#include "platform/clock.h"

#include <algorithm>

namespace plat {

Clock::Clock() {
    heap_.reserve(128);
    freeSlots_.reserve(64);
}

Clock::Handle Clock::add(Micros due, Micros period, Callback cb, bool background) {
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[slot];
    s.cb = std::move(cb);
    s.period = period;
    s.live = true;
    s.gen++;
    s.counted = period == 0 && !background;
    if (s.counted) oneShots_++;
    push(due, slot);
    return makeHandle(slot, s.gen);
}

void Clock::push(Micros due, std::uint32_t slot) {
    heap_.push_back({due, seq_++, slot, slots_[slot].gen});
    std::push_heap(heap_.begin(), heap_.end(), later);
}

Clock::Handle Clock::setTimeout(double ms, Callback cb, bool background) {
    Micros d = static_cast<Micros>(std::max(0.0, ms) * 1000.0 + 0.5);
    return add(now_ + d, 0, std::move(cb), background);
}

Clock::Handle Clock::setInterval(double ms, Callback cb) {
    // An interval of 0 would spin forever within one advance; one millisecond is the floor.
    Micros d = std::max<Micros>(1000, static_cast<Micros>(ms * 1000.0 + 0.5));
    return add(now_ + d, d, std::move(cb), true);
}

Clock::Handle Clock::at(Micros when, Callback cb, bool background) {
    return add(std::max(when, now_), 0, std::move(cb), background);
}

bool Clock::active(Handle h) const {
    if (h == 0) return false;
    std::uint32_t slot = static_cast<std::uint32_t>(h & 0xffffffffu) - 1;
    std::uint32_t gen = static_cast<std::uint32_t>(h >> 32);
    return slot < slots_.size() && slots_[slot].live && slots_[slot].gen == gen;
}

void Clock::clear(Handle h) {
    if (!active(h)) return;
    std::uint32_t slot = static_cast<std::uint32_t>(h & 0xffffffffu) - 1;
    Slot& s = slots_[slot];
    if (s.counted) oneShots_--;
    s.counted = false;
    s.live = false;
    // The callback may be running right now: it is released when its heap entry comes up
    // or, for a running one, after it returns (see advanceTo).
}

void Clock::advanceFrames(int n) {
    for (int i = 0; i < n; ++i) advanceTo(tickTime(tickCount_ + 1));
}

void Clock::advanceTo(Micros t) {
    for (;;) {
        Micros nextTick = tickTime(tickCount_ + 1);
        // Drop dead entries from the top so they do not decide ordering.
        while (!heap_.empty()) {
            const Entry& top = heap_.front();
            const Slot& s = slots_[top.slot];
            if (s.live && s.gen == top.gen) break;
            std::uint32_t slot = top.slot;
            std::uint32_t gen = top.gen;
            std::pop_heap(heap_.begin(), heap_.end(), later);
            heap_.pop_back();
            if (slots_[slot].gen == gen && !slots_[slot].live && slots_[slot].cb) {
                slots_[slot].cb = nullptr;
                freeSlots_.push_back(slot);
            }
        }
        bool timerFirst = !heap_.empty() && heap_.front().due <= t && heap_.front().due < nextTick;
        if (timerFirst) {
            Entry e = heap_.front();
            std::pop_heap(heap_.begin(), heap_.end(), later);
            heap_.pop_back();
            now_ = std::max(now_, e.due);
            Slot* s = &slots_[e.slot];
            if (s->period > 0) {
                // Reschedule before running, so clearing inside the callback wins. The slot
                // keeps its callback until its stale entry comes up, so calling it in place is safe.
                push(e.due + s->period, e.slot);
                s->cb();
            } else {
                Callback cb = std::move(s->cb);
                s->cb = nullptr;
                s->live = false;
                if (s->counted) oneShots_--;
                s->counted = false;
                freeSlots_.push_back(e.slot);
                cb();
            }
            continue;
        }
        if (nextTick <= t) {
            now_ = nextTick;
            tickCount_++;
            if (tick_) tick_();
            continue;
        }
        break;
    }
    now_ = std::max(now_, t);
}

void Clock::reset() {
    for (auto& s : slots_) {
        s.cb = nullptr;
        s.live = false;
    }
    heap_.clear();
    freeSlots_.clear();
    for (std::uint32_t i = 0; i < slots_.size(); ++i) freeSlots_.push_back(static_cast<std::uint32_t>(slots_.size() - 1 - i));
    oneShots_ = 0;
}

}  // namespace plat
