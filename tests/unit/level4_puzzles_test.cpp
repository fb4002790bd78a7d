// Level 4's puzzles on a bare stage with the level's own close-up clips: the turning ring of m15
// (moves as tables: swaps, turns, selections, the shortest solution, leaving midway) and the click
// count of m6 (right and wrong counts, the clue, an overshoot and a new arming).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/loader.h"
#include "com/shell/MainClass.h"
#include "com/level4/Level4.h"
#include "platform/platform.h"

namespace {

using plat::ClipRef;

struct Level4Puzzles : ::testing::Test {
    std::unique_ptr<plat::Platform> platform;
    tbl::Ints steps = tbl::zeros(38);
    ClipRef main;

    void SetUp() override {
        platform = plat::Platform::forTests();
        auto err = assets::loadLibrary(ESCAPE_ASSET_DIR "/level4", platform->library);
        ASSERT_FALSE(err) << err->text();
        MainClass::resetAllState();
        lvl::resetPuzzles(Level4::def());
        main = plat::Clip::createEmpty("main");
        platform->stage.root().addChild(main);
        MainClass::reg.MainMC = main;
        MainClass::reg.ClassRef.HitProcessArr = &steps;
    }
    void TearDown() override {
        MainClass::resetAllState();
        lvl::resetPuzzles(Level4::def());
        main.reset();
        platform.reset();
    }

    // A close-up of the level shown on the stage at the label of its puzzle.
    ClipRef closeUp(const std::string& symbol, const char* label) {
        ClipRef c = platform->make(symbol, symbol);
        main->addChild(c);
        c->gotoAndStop(label);
        return c;
    }
    void tap(const ClipRef& c) {
        ASSERT_TRUE(c) << "no such clip";
        plat::Rect b = c->stageBounds();
        platform->stage.pointerDown(b.cx(), b.cy());
        platform->stage.pointerUp(b.cx(), b.cy());
    }
    void wait(double ms) { platform->clock.advanceMs(ms); }
    bool inputOn() const { return main->mouseEnabled() && main->mouseChildren(); }
    static puzzles::TurningRing& ringPuzzle() { return Level4::LEVEL4_FRAMEMC4_SUB15_M15; }
};

// ---------------------------------------------------------------- the turning ring

struct RingCase {
    const char* name;
    std::string moves;  // "t" a turn (then its end); "1" … "8" a tap on that tile (a swap's slides end
                        // before the next move); "w" the wait for a swap's end
    std::vector<int> faces;  // m1 … m8 afterwards
    int pointer;             // the pointer's place: ring tile pointer + 1 takes taps
    std::vector<int> glowing;
};

class RingMoves : public Level4Puzzles, public ::testing::WithParamInterface<RingCase> {};

TEST_P(RingMoves, FacesPointerAndSelection) {
    const RingCase& rc = GetParam();
    ClipRef ring = closeUp("Level4_m15_1", "a3");
    ringPuzzle().arm(ring);
    for (char m : rc.moves) {
        if (m == 't') {
            tap(ring->child("r1"));
            EXPECT_FALSE(inputOn()) << "a turn runs with input off";
            wait(20);
            EXPECT_TRUE(inputOn());
        } else if (m == 'w') {
            EXPECT_FALSE(inputOn()) << "a swap runs with input off";
            wait(400);
            EXPECT_TRUE(inputOn());
        } else {
            tap(ring->child(std::string("m") + m));
        }
    }
    std::vector<int> faces, glowing;
    for (int k = 1; k <= 8; ++k) {
        ClipRef t = ring->child("m" + std::to_string(k));
        faces.push_back(t->currentFrame());
        if (!t->filters().empty()) glowing.push_back(k);
        EXPECT_EQ(t->x(), t->field("dx")) << "m" << k << " is home";
        EXPECT_EQ(t->y(), t->field("dy")) << "m" << k << " is home";
    }
    EXPECT_EQ(faces, rc.faces);
    EXPECT_EQ(glowing, rc.glowing);
    EXPECT_EQ(ringPuzzle().turn.pointer, rc.pointer);
    EXPECT_DOUBLE_EQ(ring->child("ss")->rotation(), std::vector<double>({0, 90, 180, -90})[static_cast<std::size_t>(rc.pointer)]);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(ring->child("m" + std::to_string(k))->mouseEnabled(), k == rc.pointer + 1) << k;
    for (int k = 5; k <= 8; ++k) EXPECT_TRUE(ring->child("m" + std::to_string(k))->mouseEnabled()) << k;
    EXPECT_FALSE(ring->child("ss")->mouseEnabled()) << "taps go through the pointer";
    EXPECT_FALSE(steps[37]) << "no solution here";
    EXPECT_EQ(ring->currentLabel(), "a3");
}

const std::vector<int> kStart{5, 5, 5, 5, 4, 1, 2, 3};

INSTANTIATE_TEST_SUITE_P(
    Ring, RingMoves,
    ::testing::Values(
        RingCase{"start", "", kStart, 0, {}},
        RingCase{"a turn with nothing selected", "t", kStart, 1, {}},
        RingCase{"four turns come back", "tttt", kStart, 0, {}},
        RingCase{"the ring tile swaps with its partner", "15w", {4, 5, 5, 5, 5, 1, 2, 3}, 0, {}},
        RingCase{"the partner first swaps too", "51w", {4, 5, 5, 5, 5, 1, 2, 3}, 0, {}},
        RingCase{"a turn carries the face on", "15wt", {5, 4, 5, 5, 5, 1, 2, 3}, 1, {}},
        RingCase{"the face goes round with the pointer", "15wttt", {5, 5, 5, 4, 5, 1, 2, 3}, 3, {}},
        RingCase{"a tile off the pointer takes no tap", "2", kStart, 0, {}},
        RingCase{"an outer tile stays selected", "6", kStart, 0, {6}},
        RingCase{"its off-pointer partner cannot take it", "62", kStart, 0, {6}},
        RingCase{"tapped again, it is let go", "66", kStart, 0, {}},
        RingCase{"a turn lets it go", "6t", kStart, 1, {}},
        RingCase{"a tile that is no partner changes nothing", "16", kStart, 0, {1}},
        RingCase{"the partner after a wrong one still swaps", "165w", {4, 5, 5, 5, 5, 1, 2, 3}, 0, {}},
        RingCase{"after a turn the next tile swaps", "t26w", {5, 1, 5, 5, 4, 5, 2, 3}, 1, {}},
        RingCase{"one swap short of the solution", "15wttt48wttt37wttt26wttt", {1, 5, 5, 5, 5, 2, 3, 4}, 0, {}}),
    [](const ::testing::TestParamInfo<RingCase>& i) {
        std::string n;
        for (const char* c = i.param.name; *c; ++c) n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return n;
    });

// The shortest solution: the last swap solves it; the tiles and the button take nothing more, input
// stays off through the 300 ms, the nested close-up is closed, and the close-up plays on from "a4".
TEST_F(Level4Puzzles, TheRingIsSolvedByItsLastSwapAndPlaysOnAfter300Ms) {
    ClipRef ring = closeUp("Level4_m15_1", "a3");
    MainClass::reg.DOWNPARENT_CLIP = ring;
    MainClass::reg.DOWNPARENT_PRESSED = true;
    ringPuzzle().arm(ring);
    for (char m : std::string("15wttt48wttt37wttt26wttt15")) {
        if (m == 't') {
            tap(ring->child("r1"));
            wait(20);
        } else if (m == 'w') {
            wait(400);
        } else {
            tap(ring->child(std::string("m") + m));
        }
    }
    wait(400);
    std::vector<int> faces;
    for (int k = 1; k <= 8; ++k) faces.push_back(ring->child("m" + std::to_string(k))->currentFrame());
    EXPECT_EQ(faces, (std::vector<int>{5, 5, 5, 5, 1, 2, 3, 4}));
    EXPECT_FALSE(inputOn());
    EXPECT_FALSE(MainClass::reg.DOWNPARENT_PRESSED);
    EXPECT_FALSE(MainClass::reg.DOWNPARENT_CLIP);
    for (int k = 1; k <= 8; ++k) EXPECT_FALSE(ring->child("m" + std::to_string(k))->hasListener(plat::EventType::Tap)) << k;
    EXPECT_FALSE(ring->child("r1")->hasListener(plat::EventType::Tap));
    wait(299);
    EXPECT_EQ(ring->currentLabel(), "a3");
    wait(1);
    EXPECT_EQ(ring->currentLabel(), "a4");
}

// Leaving midway: the shell's puzzle reset puts every field back (no selection, the pointer at 0);
// a new entry of the puzzle state shows the start faces with m1 tappable.
TEST_F(Level4Puzzles, LeavingMidwayStartsTheRingAfresh) {
    ClipRef ring = closeUp("Level4_m15_1", "a3");
    ringPuzzle().arm(ring);
    tap(ring->child("m1"));
    tap(ring->child("m5"));
    wait(400);
    tap(ring->child("r1"));
    wait(20);
    tap(ring->child("m6"));
    ASSERT_EQ(ringPuzzle().turn.pointer, 1);
    ASSERT_TRUE(ringPuzzle().state.first);
    lvl::resetPuzzles(Level4::def());  // the down button
    EXPECT_EQ(ringPuzzle().turn.pointer, 0);
    EXPECT_FALSE(ringPuzzle().state.first);
    EXPECT_FALSE(ringPuzzle().state.second);
    EXPECT_EQ(ringPuzzle().state.slidesEnded, 0);
    ring->gotoAndStop("a1");
    ring->gotoAndStop("a3");
    ringPuzzle().arm(ring);
    for (int k = 1; k <= 8; ++k) {
        ClipRef t = ring->child("m" + std::to_string(k));
        EXPECT_EQ(t->currentFrame(), kStart[static_cast<std::size_t>(k - 1)]) << k;
        EXPECT_TRUE(t->filters().empty()) << k;
    }
    EXPECT_TRUE(ring->child("m1")->mouseEnabled());
    EXPECT_FALSE(ring->child("m2")->mouseEnabled());
    EXPECT_DOUBLE_EQ(ring->child("ss")->rotation(), 0);
}

// ---------------------------------------------------------------- the click count

struct CountCase {
    const char* name;
    bool clue;
    std::vector<int> taps;  // the areas tapped, in order
    bool solved;
};

class ClickCounts : public Level4Puzzles, public ::testing::WithParamInterface<CountCase> {};

TEST_P(ClickCounts, SolvedExactlyByThreeAndFiveTapsAfterTheClue) {
    const CountCase& cc = GetParam();
    steps[16] = cc.clue ? 1 : 0;
    ClipRef bells = closeUp("Level4_m6_1", "a2");
    MainClass::reg.DOWNPARENT_CLIP = bells;
    MainClass::reg.DOWNPARENT_PRESSED = true;
    Level4::LEVEL4_FRAMEMC2_SUB6_M6.arm(bells);
    for (int a : cc.taps) tap(bells->child("c" + std::to_string(a)));
    EXPECT_EQ(!inputOn(), cc.solved);
    EXPECT_EQ(!MainClass::reg.DOWNPARENT_PRESSED, cc.solved);
    EXPECT_EQ(bells->child("c1")->currentFrame(), 1) << "an area keeps its frame";
    wait(300);
    EXPECT_EQ(bells->currentLabel(), cc.solved ? "a3" : "a2");
}

INSTANTIATE_TEST_SUITE_P(
    Count, ClickCounts,
    ::testing::Values(CountCase{"three_then_five", true, {1, 1, 1, 2, 2, 2, 2, 2}, true},
                      CountCase{"in_any_order", true, {2, 1, 2, 2, 1, 2, 1, 2}, true},
                      CountCase{"without_the_clue", false, {1, 1, 1, 2, 2, 2, 2, 2}, false},
                      CountCase{"one_short", true, {1, 1, 1, 2, 2, 2, 2}, false},
                      CountCase{"swapped_counts", true, {1, 1, 1, 1, 1, 2, 2, 2}, false},
                      CountCase{"overshoot_does_not_wrap", true, {1, 1, 1, 1, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1}, false}),
    [](const ::testing::TestParamInfo<CountCase>& i) { return std::string(i.param.name); });

// After an overshoot only a new arming (the nested close-up left and opened again) sets the counts
// back to 0; the clue found meanwhile counts from then on.
TEST_F(Level4Puzzles, AnOvershotCountNeedsANewArming) {
    steps[16] = 1;
    ClipRef bells = closeUp("Level4_m6_1", "a2");
    Level4::LEVEL4_FRAMEMC2_SUB6_M6.arm(bells);
    for (int i = 0; i < 4; ++i) tap(bells->child("c1"));
    for (int i = 0; i < 5; ++i) tap(bells->child("c2"));
    EXPECT_TRUE(inputOn());
    Level4::LEVEL4_FRAMEMC2_SUB6_M6.arm(bells);
    EXPECT_EQ(bells->child("c1")->field("count"), 0);
    for (int i = 0; i < 3; ++i) tap(bells->child("c1"));
    for (int i = 0; i < 5; ++i) tap(bells->child("c2"));
    EXPECT_FALSE(inputOn());
}

}  // namespace
