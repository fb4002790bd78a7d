// The frame-cycle code: level 1's four dial locks, and the options other levels use.
#include <vector>

#include "level1_puzzles_harness.h"

using L = Level1Puzzles;
using puzzles::FrameCycleCode;

namespace {

// One row per dial lock. A dial shows the faces 1 to turnFrame - 1, so a turnFrame of 11 means ten
// faces. The answer holds one face per dial, starting with c1, and clue and done are indexes into
// steps.
struct Lock {
    const char* hotspot;
    const char* symbol;
    puzzles::FrameCycleCode* code;
    std::vector<int> answer;
    int parts, turnFrame, clue, done;
};

// A face in an answer has to stay below turnFrame, or no number of taps reaches it: m29 has eight
// faces, and its first dial needs the eighth.
const Lock kLocks[] = {
    {"m9", "M9Closeup", &L::LEVEL1_FRAMEMC2_SUB9_M9, {10, 9, 2, 4}, 4, 11, 11, 12},
    {"m18", "M18Closeup", &L::LEVEL1_FRAMEMC4_SUB18_M18, {9, 7, 1, 8}, 4, 11, 49, 50},
    {"m20", "M20Closeup", &L::LEVEL1_FRAMEMC4_SUB20_M20, {1, 3, 4, 6}, 4, 8, 22, 23},
    {"m29", "M29Closeup", &L::LEVEL1_FRAMEMC6_SUB29_M29, {8, 2, 6, 3, 4}, 5, 9, 9, 10},
};

struct Code : l1p::PuzzleStage {
    plat::ClipRef box;

    // A code close-up as the level drives it: "a1" the door, "a2" the dials, "a3" the nested
    // close-up cleared and on, "a4" the prize.
    void openLock(const Lock& k) {
        // The handlers hold k by reference, so the row must outlive the close-up; the rows of
        // kLocks live as long as the program.
        box = open(k.symbol, std::string(k.hotspot) + "_1",
                   {{"a1", [this, &k](plat::Clip& c) { c.gotoAndStop(step(k.done) ? "a4" : "a1"); }},
                    {"a2", [&k](plat::Clip& c) {
                         c.stop();
                         k.code->arm(c.ref());
                     }},
                    {"a3", [](plat::Clip&) {
                         // Nothing stops the clip here, so it plays on to "a4", where input comes
                         // back on.
                         MainClass::reg.DOWNPARENT_CLIP = nullptr;
                         MainClass::reg.DOWNPARENT_PRESSED = false;
                     }},
                    {"a4", [](plat::Clip& c) {
                         c.stop();
                         MainClass::EnabledFunc();
                     }}});
        openDoor(*box);
    }
    plat::ClipRef dial(int k) const { return box->child("c" + std::to_string(k)); }
    // A count of zero or less taps nothing, which lets callers pass dials that already show their
    // face.
    void turn(int k, int times) {
        for (int i = 0; i < times; ++i) tap(dial(k));
    }
    // Sets every dial to its answer, the dials of face 1 first so the completing tap comes last.
    void setAnswer(const Lock& k) {
        // The counts are distances from the face shown now, so no dial may be past its answer. For
        // m18 from face 1, the first pass taps nothing for dial 3 and the second gives 8, 6 and 7
        // taps.
        for (int pass = 0; pass < 2; ++pass)
            for (int d = 1; d <= k.parts; ++d) {
                int face = k.answer[static_cast<std::size_t>(d - 1)];
                if ((face == 1) == (pass == 0)) turn(d, face - dial(d)->currentFrame());
            }
    }
};

}  // namespace

TEST_F(Code, EachLockOpensOnFaceOneAndSolvesWithItsAnswerOnceItsClueIsSet) {
    for (const Lock& k : kLocks) {
        SCOPED_TRACE(k.hotspot);
        // Fresh steps for each row, so that nothing set by the row before carries over.
        steps = tbl::zeros(80);
        steps[k.clue] = 1;
        openLock(k);
        for (int d = 1; d <= k.parts; ++d) {
            EXPECT_EQ(dial(d)->currentFrame(), 1);
            EXPECT_EQ(dial(d)->field("num"), d);
            EXPECT_TRUE(dial(d)->armed() && dial(d)->handCursor());
        }
        // All but the completing tap: nothing yet.
        int last = k.parts;
        while (k.answer[static_cast<std::size_t>(last - 1)] == 1) --last;
        // The comparison takes one tap off the completing dial: m9 gets 9, 8, 1 and 2 taps, which
        // leaves its fourth dial on 3 where 4 is wanted.
        for (int d = 1; d <= k.parts; ++d) turn(d, k.answer[static_cast<std::size_t>(d - 1)] - 1 - (d == last));
        EXPECT_FALSE(step(k.done));
        EXPECT_TRUE(inputOn());
        turn(last, 1);
        EXPECT_TRUE(step(k.done));
        EXPECT_FALSE(inputOn());
        for (int d = 1; d <= k.parts; ++d) EXPECT_FALSE(dial(d)->armed() || dial(d)->handCursor());
        EXPECT_TRUE(MainClass::reg.DOWNPARENT_PRESSED);  // "a3" clears it
        wait(299);
        EXPECT_EQ(box->currentLabel(), "a2");
        wait(1);
        EXPECT_FALSE(MainClass::reg.DOWNPARENT_PRESSED);
        frames(2);
        EXPECT_EQ(box->currentLabel(), "a4");
        EXPECT_TRUE(inputOn());
        discard(box);
    }
}

TEST_F(Code, ADialOnItsLastFaceComesBackToFaceOne) {
    for (const Lock& k : kLocks) {
        SCOPED_TRACE(k.hotspot);
        openLock(k);
        // On m9 nine taps lead from face 1 to face 10, and the tenth goes back to 1 instead of
        // showing frame 11.
        turn(1, k.turnFrame - 2);
        EXPECT_EQ(dial(1)->currentFrame(), k.turnFrame - 1);
        turn(1, 1);
        EXPECT_EQ(dial(1)->currentFrame(), 1);
        discard(box);
        downButton(nullptr);
    }
}

TEST_F(Code, TheRightAnswerWithoutTheClueDoesNothingUntilTheNextTapAfterIt) {
    const Lock& k = kLocks[0];
    openLock(k);
    setAnswer(k);
    EXPECT_FALSE(step(k.done));
    EXPECT_TRUE(dial(1)->armed());
    EXPECT_EQ(box->currentLabel(), "a2");
    // Setting the clue solves nothing by itself, since the answer is compared on a tap. Dial 4
    // shows 4; nine taps take it past 10 and round to 3, and the tenth completes the answer again.
    steps[k.clue] = 1;
    turn(4, k.turnFrame - 2);  // round to one before its answer again
    EXPECT_FALSE(step(k.done));
    turn(4, 1);
    EXPECT_TRUE(step(k.done));
}

TEST_F(Code, TheDownButtonMidwayAndLeavingTheLevelBothStartTheDialsOnFaceOne) {
    const Lock& k = kLocks[1];
    openLock(k);
    turn(1, 5);
    turn(2, 3);
    downButton(box);
    EXPECT_EQ(box->currentLabel(), "a1");
    openDoor(*box);
    for (int d = 1; d <= k.parts; ++d) EXPECT_EQ(dial(d)->currentFrame(), 1);

    // This time the dial is left turned and the down button is never pressed, so opening the lock
    // has to be enough for a fresh start.
    turn(4, 2);
    discard(box);
    steps[k.clue] = 1;
    openLock(k);
    for (int d = 1; d <= k.parts; ++d) EXPECT_EQ(dial(d)->currentFrame(), 1);
    setAnswer(k);
    EXPECT_TRUE(step(k.done));
}

// ---- the options that other levels use: dials that keep their frames, two clue steps,
// an item taken out at the solution

namespace {

std::vector<int> g_takenOut;
void recordTakeOut(int id) { g_takenOut.push_back(id); }
// The config holds the address of this table, so it is defined above g_options and has to live as
// long.
const tbl::Ints g_answer = tbl::one({3, 2, 1});

FrameCycleCode g_options{[] {
    FrameCycleCode::Config f;
    f.prefix = "c";
    f.parts = 3;
    f.turnFrame = 4;
    f.answer = &g_answer;
    f.clueSteps = {67, 69};
    f.doneStep = 68;
    f.takeOut = {7};
    // With this off, arming leaves the dials on their frames and gives them no num field.
    f.faceOneOnArm = false;
    f.takeOutFn = &recordTakeOut;
    return f;
}()};

}  // namespace

TEST_F(Code, DialsThatKeepTheirFramesNeedEveryClueAndTakeTheItemOutAtOnce) {
    g_takenOut.clear();
    box = open("M29Closeup", "m18_1", {{"a3", [](plat::Clip&) {}}});
    box->gotoAndStop("a2");
    dial(1)->gotoAndStop(3);
    g_options.arm(box);
    EXPECT_EQ(dial(1)->currentFrame(), 3);
    EXPECT_FALSE(dial(1)->hasField("num"));
    steps[67] = 1;
    turn(2, 1);  // 3, 2, 1: right, but step 69 is missing
    EXPECT_FALSE(step(68));
    steps[69] = 1;
    // Dial 3 goes from 1 to 3 here, so both clues are set while one face is wrong.
    turn(3, 2);
    EXPECT_FALSE(step(68));
    turn(3, 1);  // three faces: back on 1
    EXPECT_TRUE(step(68));
    EXPECT_EQ(g_takenOut, std::vector<int>{7});
    EXPECT_FALSE(inputOn());
    wait(300);
    EXPECT_TRUE(box->playing());
    EXPECT_EQ(box->currentLabel(), "a3");
}
