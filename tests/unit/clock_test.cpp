/*
 * Drives the clock by hand with advanceMs(), so no test sleeps and each result is exact. Callbacks
 * run inside that call and write to locals captured by reference.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock.h"

using plat::Clock;

TEST(Clock, DelaysFireInDueOrderTiesInSetOrder) {
    Clock c;
    std::vector<std::string> log;
    c.setTimeout(300, [&] { log.push_back("b300"); });
    c.setTimeout(50, [&] { log.push_back("a50"); });
    c.setTimeout(300, [&] { log.push_back("c300"); });
    // Stops 1 ms short of the two 300 ms delays; the next step lands exactly on 300, which counts
    // as due.
    c.advanceMs(299);
    EXPECT_EQ(log, (std::vector<std::string>{"a50"}));
    c.advanceMs(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a50", "b300", "c300"}));
    EXPECT_EQ(c.pendingOneShots(), 0);
}

TEST(Clock, ClearingAnIntervalFromItsOwnCallbackStopsIt) {
    Clock c;
    int fired = 0;
    Clock::Handle h = 0;
    h = c.setInterval(1000, [&] {
        if (++fired == 2) c.clear(h);
    });
    c.advanceMs(10000);
    EXPECT_EQ(fired, 2);
    EXPECT_FALSE(c.active(h));
}

TEST(Clock, ClearingAnotherIntervalDueAtTheSameTimeKeepsItFromFiring) {
    Clock c;
    int a = 0, b = 0;
    Clock::Handle hb = 0;
    // hb is captured by reference and gets its value on the next line, before time moves. Both
    // intervals fall due at 1000 ms; this one was set first, so it clears the other in time.
    c.setInterval(1000, [&] { ++a; c.clear(hb); });
    hb = c.setInterval(1000, [&] { ++b; });
    c.advanceMs(3000);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 0);
}

TEST(Clock, TimersInterleaveWithFrameTicks) {
    Clock c;
    std::vector<std::string> log;
    c.setTickHandler([&] { log.push_back("tick"); });
    c.setTimeout(40, [&] { log.push_back("delay"); });
    c.advanceMs(70);
    // Ticks at 33.3 ms and 66.6 ms; the delay at 40 ms lies between them.
    EXPECT_EQ(log, (std::vector<std::string>{"tick", "delay", "tick"}));
    EXPECT_EQ(c.ticks(), 2);
}

TEST(Clock, StaleHandleDoesNotClearANewTimerInTheSameSlot) {
    Clock c;
    int first = 0, second = 0;
    auto h1 = c.setTimeout(10, [&] { ++first; });
    // Spends h1 at 10 ms, before the second delay is set.
    c.advanceMs(20);
    c.setTimeout(10, [&] { ++second; });
    c.clear(h1);  // h1 is spent; its slot now serves the second delay
    c.advanceMs(20);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}
