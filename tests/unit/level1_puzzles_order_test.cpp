// Level 1, m6: the tap order behind the door.
#include <vector>

#include "level1_puzzles_harness.h"

using L = Level1Puzzles;

namespace {

// Drives m6 through its states. The harness makes fresh clips and step values for each test, but
// the puzzle's own state is static, so leftover counts matter here.
struct Order : l1p::PuzzleStage {
    plat::ClipRef m6;

    // m6_1 as the level drives it: "a1" the door, "a2" the buttons unless step 6, "a3" step 6 and
    // on, "a4" the copies.
    void openM6() {
        m6 = open("M6Closeup", "m6_1",
                  {{"a1", [this](plat::Clip& c) { c.gotoAndStop(step(6) ? "a4" : "a1"); }},
                   {"a2", [this](plat::Clip& c) {
                        // openDoor always goes to "a2", even when "a1" has already moved on to
                        // "a4", so a solved puzzle has to be sent on again here before its buttons
                        // are armed.
                        if (step(6)) return c.gotoAndStop("a4");
                        c.stop();
                        L::LEVEL1_FRAMEMC2_SUB6_M6.arm(c.ref());
                    }},
                   {"a3", [this](plat::Clip&) {
                        // Runs inside the solving tap. Input then stays off until "a4" turns it on
                        // again.
                        steps[6] = 1;
                        MainClass::DisabledFunc();
                    }},
                   {"a4", [](plat::Clip& c) {
                        MainClass::EnabledFunc();
                        c.stop();
                    }}});
        openDoor(*m6);
    }
    plat::ClipRef button(int k) const { return m6->child("b" + std::to_string(k)); }
    void taps(const std::vector<int>& seq) {
        for (int k : seq) tap(button(k));
    }
    bool solved() {
        // Two frames let a solved clip play on from "a3" to "a4"; an unsolved one stands stopped
        // on "a2".
        frames(2);
        return m6->currentLabel() == "a4" && step(6);
    }
};

}  // namespace

TEST_F(Order, OnlyTheFirstFiveTapsInTheOrderWithTheClueSolveIt) {
    struct Case {
        const char* what;
        std::vector<int> taps;
        bool clue;
        bool solves;
    };
    // Five taps decide. In 7, 2, 5, 1, 4, 3 the right last button comes sixth, too late; with 8 in
    // front, the 3 is likewise the sixth tap.
    const Case cases[] = {
        {"the order with the clue", {7, 2, 5, 1, 3}, true, true},
        {"the order without the clue", {7, 2, 5, 1, 3}, false, false},
        {"a wrong last tap, then the right one", {7, 2, 5, 1, 4, 3}, true, false},
        {"two taps swapped", {2, 7, 5, 1, 3}, true, false},
        {"a wrong tap in front", {8, 7, 2, 5, 1, 3}, true, false},
        {"buttons outside the order", {4, 6, 8, 4, 6}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (m6) discard(m6);
        // The register holds the address of this member, so assigning new contents keeps it valid.
        steps = tbl::zeros(80);
        resetPuzzles();
        steps[5] = c.clue ? 1 : 0;
        openM6();
        taps(c.taps);
        EXPECT_EQ(solved(), c.solves);
        EXPECT_EQ(m6->currentLabel(), c.solves ? "a4" : "a2");
    }
}

TEST_F(Order, TheSolutionClearsTheCountsAndTheNestedCloseUp) {
    steps[5] = 1;
    openM6();
    EXPECT_FALSE(button(1)->handCursor());
    taps({7, 2, 5, 1});
    EXPECT_EQ(L::LEVEL1_FRAMEMC2_SUB6_M6.state.taps, 4);
    EXPECT_EQ(L::LEVEL1_FRAMEMC2_SUB6_M6.state.matched, 4);
    EXPECT_TRUE(MainClass::reg.DOWNPARENT_PRESSED);
    tap(button(3));
    // Checked before any frame passes: the fifth tap itself clears the counts and the nested
    // registers.
    EXPECT_EQ(L::LEVEL1_FRAMEMC2_SUB6_M6.state.taps, 0);
    EXPECT_EQ(L::LEVEL1_FRAMEMC2_SUB6_M6.state.matched, 0);
    EXPECT_FALSE(MainClass::reg.DOWNPARENT_PRESSED);
    EXPECT_FALSE(MainClass::reg.DOWNPARENT_CLIP);
    EXPECT_TRUE(step(6));  // "a3" ran at once, in the same tap
    EXPECT_TRUE(solved());
    EXPECT_TRUE(inputOn());
}

TEST_F(Order, StuckAfterFiveTapsUntilTheDownButton) {
    openM6();
    taps({7, 2, 5, 1, 3});  // right, but the clue is not set
    steps[5] = 1;
    taps({7, 2, 5, 1, 3});
    EXPECT_FALSE(solved());
    // Taps past the fifth still count, 5 + 5 = 10, so setting the clue late cannot help.
    EXPECT_EQ(L::LEVEL1_FRAMEMC2_SUB6_M6.state.taps, 10);
    // The door is still registered as nested, so this returns to "a1" and resets the counts
    // instead of closing the close-up.
    downButton(m6);
    EXPECT_EQ(m6->currentLabel(), "a1");
    openDoor(*m6);
    taps({7, 2, 5, 1, 3});
    EXPECT_TRUE(solved());
}

TEST_F(Order, LeavingTheLevelMidwayAndComingBackStartsFromNoTaps) {
    steps[5] = 1;
    openM6();
    taps({7, 2, 4});
    // Three taps are still counted at this point, so the zero below must come from opening and
    // arming again.
    discard(m6);  // home dialog or new game: no puzzle reset
    openM6();
    EXPECT_EQ(L::LEVEL1_FRAMEMC2_SUB6_M6.state.taps, 0);
    taps({7, 2, 5, 1, 3});
    EXPECT_TRUE(solved());
}
