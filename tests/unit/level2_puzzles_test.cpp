// Level 2's puzzle kinds on its own clips (assets/level2): the tap-sequence code in both forms (m5's
// prefix form, m29's exact form) with right, wrong, partial and stale entries; the key-piece drag of
// page 10 against each wall, a fast jump across the walls, the socket's pixel test and the wrong
// pieces; the link swap of m20 with legal and refused pairs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/loader.h"
#include "com/shell/MainClass.h"
#include "com/level2/Level2.h"
#include "platform/platform.h"

namespace {

using P = Level2Puzzles;
using plat::ClipRef;

struct Level2PuzzleStage : ::testing::Test {
    std::unique_ptr<plat::Platform> platform;
    tbl::Ints steps = tbl::zeros(74);
    tbl::Ints inventory;
    ClipRef main;

    void SetUp() override {
        platform = plat::Platform::forTests();
        auto err = assets::loadLibrary(ESCAPE_ASSET_DIR "/level2", platform->library);
        ASSERT_FALSE(err) << err->text();
        MainClass::resetAllState();
        resetPuzzles();
        main = plat::Clip::createEmpty("main");
        platform->stage.root().addChild(main);
        MainClass::reg.MainMC = main;
        MainClass::reg.ClassRef.HitProcessArr = &steps;
        MainClass::reg.ClassRef.array = &inventory;
    }
    void TearDown() override {
        platform->stage.stopDrag();
        MainClass::resetAllState();
        resetPuzzles();
        main.reset();
        platform.reset();
    }

    // A close-up or page of the level shown at a label, in the main clip at the stage's origin.
    ClipRef show(const std::string& symbol, const char* label) {
        ClipRef c = platform->make(symbol, symbol);
        main->addChild(c);
        c->gotoAndStop(label);
        return c;
    }
    void tap(const ClipRef& c) {
        ASSERT_TRUE(c && c->visibleOnStage());
        plat::Rect b = c->stageBounds();
        platform->stage.pointerDown(b.cx(), b.cy());
        platform->stage.pointerUp(b.cx(), b.cy());
    }
    void wait(double ms) { platform->clock.advanceMs(ms); }
    void frames(int n) { platform->clock.advanceFrames(n); }
    bool inputOn() const { return main->mouseEnabled() && main->mouseChildren(); }
    bool step(int n) const { return tbl::at(steps, n) == 1; }
    void set(int n) { tbl::set(&steps, n, 1); }
    // The level's puzzle reset (the shell's ResetVariableFun for level 2).
    static void resetPuzzles() { lvl::resetPuzzles(Level2::def()); }
};

std::vector<int> split(const std::string& taps) {
    std::vector<int> out;
    std::size_t i = 0;
    while (i < taps.size()) {
        std::size_t j = taps.find(' ', i);
        if (j == std::string::npos) j = taps.size();
        if (j > i) out.push_back(std::stoi(taps.substr(i, j - i)));
        i = j + 1;
    }
    return out;
}

// ============================================================================ tap sequences

struct SeqCase {
    const char* what;
    bool clue;
    const char* stale;  // the entry left from before the buttons were armed
    const char* taps;   // button numbers, in order
    bool solved;
};

// m5's prefix form: the code "d2d3", clue step 35; a wrong tap empties the entry and the buttons
// come back 300 ms later.
TEST_F(Level2PuzzleStage, PrefixFormSolvesOnlyTheCodeFromAnEmptyEntry) {
    const SeqCase cases[] = {
        {"right", true, "", "2 3", true},
        {"right after a wrong second tap", true, "", "2 2 2 3", true},
        {"right after a wrong first tap", true, "", "3 2 3", true},
        {"first tap wrong", true, "", "1", false},
        {"partial", true, "", "2", false},
        {"too long is never reached", true, "", "2 2", false},
        {"stale partial entry cannot complete it", true, "d2", "3", false},
        {"stale wrong entry does not block it", true, "d1", "2 3", true},
    };
    for (const SeqCase& c : cases) {
        SCOPED_TRACE(c.what);
        steps = tbl::zeros(74);
        if (c.clue) set(35);
        ClipRef m5 = show("Level2_m5_1", "a5");
        P::LEVEL2_FRAMEMC1_SUB5_M5.state.entry = c.stale;
        P::LEVEL2_FRAMEMC1_SUB5_M5.arm(m5);
        EXPECT_EQ(P::LEVEL2_FRAMEMC1_SUB5_M5.state.entry, "");
        for (int b : split(c.taps)) {
            ClipRef btn = m5->child("d" + std::to_string(b));
            if (!btn) break;  // solved: the close-up moved on
            tap(btn);
            wait(301);
        }
        EXPECT_EQ(step(38), c.solved);
        EXPECT_EQ(m5->currentLabel(), c.solved ? "a6" : "a5");
        EXPECT_TRUE(inputOn());
        m5->removeFromParent();
        resetPuzzles();
    }
}

TEST_F(Level2PuzzleStage, PrefixFormWrongTapResetsAfterThePauseAndNeedsItsClue) {
    ClipRef m5 = show("Level2_m5_1", "a5");
    P::LEVEL2_FRAMEMC1_SUB5_M5.arm(m5);  // no clue: not armed
    for (int b = 1; b <= 3; ++b) EXPECT_FALSE(m5->child("d" + std::to_string(b))->armed());
    set(35);
    P::LEVEL2_FRAMEMC1_SUB5_M5.arm(m5);
    tap(m5->child("d2"));
    EXPECT_EQ(m5->child("d2")->currentFrame(), 2);  // pressed, kept while right
    EXPECT_EQ(P::LEVEL2_FRAMEMC1_SUB5_M5.state.entry, "d2");
    tap(m5->child("d2"));
    EXPECT_EQ(P::LEVEL2_FRAMEMC1_SUB5_M5.state.entry, "");
    EXPECT_FALSE(inputOn());
    wait(299);
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(m5->child("d2")->currentFrame(), 2);
    wait(1);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(m5->child("d2")->currentFrame(), 1);
    EXPECT_TRUE(m5->child("d2")->armed());
}

// m29's exact form: "d13d20d21d16d11", clue step 9; every tap glows for 300 ms with input off; a
// wrong tap is never taken back.
TEST_F(Level2PuzzleStage, ExactFormSolvesOnlyTheWholeCodeWithItsClue) {
    const SeqCase cases[] = {
        {"right", true, "", "13 20 21 16 11", true},
        {"no clue", false, "", "13 20 21 16 11", false},
        {"a wrong tap first", true, "", "1 13 20 21 16 11", false},
        {"a wrong tap at the end", true, "", "13 20 21 16 12 11", false},
        {"1 then 3 is not 13", true, "", "1 3 20 21 16 11", false},
        {"partial", true, "", "13 20 21", false},
        {"stale partial entry cannot complete it", true, "d13d20d21d16", "11", false},
        {"stale wrong entry does not block it", true, "d5", "13 20 21 16 11", true},
    };
    for (const SeqCase& c : cases) {
        SCOPED_TRACE(c.what);
        steps = tbl::zeros(74);
        inventory = {4, 7};
        if (c.clue) set(9);
        ClipRef m29 = show("Level2_m29_1", "a2");
        P::LEVEL2_FRAMEMC4_SUB29_M29.state.entry = c.stale;
        P::LEVEL2_FRAMEMC4_SUB29_M29.arm(m29);
        for (int b : split(c.taps)) {
            ClipRef btn = m29->child("d" + std::to_string(b));
            ASSERT_TRUE(btn);
            tap(btn);
            if (step(10)) {
                EXPECT_FALSE(btn->armed()) << "the solving tap disarms the buttons";
            }
            EXPECT_FALSE(inputOn());
            EXPECT_EQ(btn->filters().size(), 1u);
            wait(300);
            EXPECT_TRUE(inputOn());
            EXPECT_TRUE(btn->filters().empty());
        }
        EXPECT_EQ(step(10), c.solved);
        EXPECT_EQ(inventory, c.solved ? tbl::Ints{7} : (tbl::Ints{4, 7}));
        EXPECT_EQ(m29->playing(), c.solved);  // plays on from "a3" 300 ms after the solving tap
        EXPECT_EQ(m29->currentLabel(), c.solved ? "a3" : "a2");
        m29->removeFromParent();
        resetPuzzles();
    }
}

TEST_F(Level2PuzzleStage, ExactFormEntryOnlyGrowsUntilArmedAgain) {
    ClipRef m29 = show("Level2_m29_1", "a2");
    P::LEVEL2_FRAMEMC4_SUB29_M29.arm(m29);
    for (int b : {13, 20, 21, 16, 11}) {
        tap(m29->child("d" + std::to_string(b)));
        wait(300);
    }
    EXPECT_EQ(P::LEVEL2_FRAMEMC4_SUB29_M29.state.entry, "d13d20d21d16d11");
    EXPECT_FALSE(step(10));  // the clue came too late: the right entry counted for nothing
    set(9);
    tap(m29->child("d13"));
    wait(300);
    EXPECT_FALSE(step(10));
    P::LEVEL2_FRAMEMC4_SUB29_M29.arm(m29);  // entered again (after the down button)
    for (int b : {13, 20, 21, 16, 11}) {
        tap(m29->child("d" + std::to_string(b)));
        wait(300);
    }
    EXPECT_TRUE(step(10));
}

// ============================================================================ key-piece drag

// Page 10 at the stage's origin: stage points are page points.
struct Level2KeyDrag : Level2PuzzleStage {
    ClipRef page;
    void SetUp() override {
        Level2PuzzleStage::SetUp();
        page = show("Level2_in_10", "a2");
        P::LEVEL2_INNERWINDOWMC_IN10.arm(page);
    }
    ClipRef piece(int k) { return page->child("m" + std::to_string(k)); }
    plat::Point centre(int k) {
        plat::Rect b = piece(k)->stageBounds();
        return {b.cx(), b.cy()};
    }
    void press(int k) {
        plat::Point c = centre(k);
        platform->stage.pointerDown(c.x, c.y);
        frames(1);
    }
    // The pointer carried through the points, at most `step` units a frame.
    void carry(std::vector<plat::Point> pts, double step = 10) {
        double x = platform->stage.mouseX(), y = platform->stage.mouseY();
        for (const plat::Point& p : pts) {
            int n = static_cast<int>(std::max(std::fabs(p.x - x), std::fabs(p.y - y)) / step) + 1;
            for (int i = 1; i <= n; ++i) {
                platform->stage.pointerMove(x + (p.x - x) * i / n, y + (p.y - y) * i / n);
                frames(1);
            }
            x = p.x;
            y = p.y;
        }
    }
    void release() {
        platform->stage.pointerUp(platform->stage.mouseX(), platform->stage.mouseY());
        frames(1);
    }
    bool home(int k) { return piece(k)->x() == piece(k)->field("dx") && piece(k)->y() == piece(k)->field("dy"); }
};

// The way past the walls, from below the pieces to the key's socket (page units).
const std::vector<plat::Point> kRoute = {{80, 295}, {190, 295}, {190, 75}, {310, 75}, {310, 295}, {450, 295}, {450, 190}};

TEST_F(Level2KeyDrag, OnlyPieceThreeFitsAfterTheRoute) {
    for (int k : {1, 2, 4, 3}) {  // the fit hides every piece: piece 3 last
        SCOPED_TRACE("piece " + std::to_string(k));
        press(k);
        EXPECT_TRUE(P::LEVEL2_INNERWINDOWMC_IN10.state.dragged);
        EXPECT_EQ(page->children().back(), piece(k));  // raised above the others
        carry(kRoute);
        EXPECT_TRUE(P::LEVEL2_INNERWINDOWMC_IN10.state.dragged) << "a wall stopped the route";
        release();
        EXPECT_FALSE(P::LEVEL2_INNERWINDOWMC_IN10.state.dragged);
        EXPECT_EQ(step(72), k == 3);
        if (k != 3) {
            EXPECT_TRUE(home(k));
        }
    }
    EXPECT_FALSE(inputOn());
    EXPECT_TRUE(page->child("head")->visible());
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(piece(k)->visible());
    EXPECT_FALSE(piece(1)->armed());
    wait(300);
    EXPECT_EQ(page->currentLabel(), "a3");
    EXPECT_TRUE(page->playing());
}

TEST_F(Level2KeyDrag, EachWallSendsThePieceHomeWhileTheFingerIsDown) {
    struct WallCase {
        const char* wall;
        std::vector<plat::Point> way;  // from piece 3's home towards a point in the wall
    };
    const WallCase cases[] = {
        {"hit1", {{137, 210}}},
        {"hit2", {{80, 295}, {257, 295}}},
        {"hit3", {{80, 295}, {190, 295}, {190, 75}, {377, 75}}},
        {"hit4", {{80, 295}, {190, 295}, {190, 75}, {310, 75}, {310, 295}, {450, 295}, {450, 102}}},
    };
    for (const WallCase& c : cases) {
        SCOPED_TRACE(c.wall);
        press(3);
        carry(c.way);
        EXPECT_FALSE(P::LEVEL2_INNERWINDOWMC_IN10.state.dragged);
        EXPECT_TRUE(home(3));
        EXPECT_FALSE(platform->stage.hasListener(plat::EventType::EnterFrame, P::LEVEL2_INNERWINDOWMC_IN10.enterHandler()));
        release();  // does nothing
        EXPECT_TRUE(home(3));
        EXPECT_FALSE(step(72));
    }
}

TEST_F(Level2KeyDrag, AFastJumpAcrossTheWallsIsAWallHit) {
    const plat::Point socket = kRoute.back();
    // jumped in one frame, then held there
    press(3);
    platform->stage.pointerMove(socket.x, socket.y);
    frames(1);
    EXPECT_FALSE(P::LEVEL2_INNERWINDOWMC_IN10.state.dragged);
    EXPECT_TRUE(home(3));
    release();
    EXPECT_FALSE(step(72));
    // jumped and released within the same frame
    press(3);
    platform->stage.pointerMove(socket.x, socket.y);
    release();
    EXPECT_FALSE(step(72));
    EXPECT_TRUE(home(3));
    // the same jump made in the gap between walls' ends: from the route's corner over hit2's top
    press(3);
    carry({{80, 295}, {190, 295}, {190, 75}});
    platform->stage.pointerMove(310, 75);
    frames(1);
    EXPECT_TRUE(P::LEVEL2_INNERWINDOWMC_IN10.state.dragged) << "the path above hit2 is free";
    release();
}

TEST_F(Level2KeyDrag, TheSocketIsJudgedByPixels) {
    // piece 3's box over the socket's corner, its round shape clear of it: home
    press(3);
    carry(kRoute);
    carry({{418, 158}}, 4);
    ASSERT_TRUE(P::LEVEL2_INNERWINDOWMC_IN10.state.dragged);
    EXPECT_TRUE(piece(3)->hitTestObject(*page->child("key")->child("dd")));
    EXPECT_FALSE(piece(3)->hitTestPixels(*page->child("key")->child("dd")));
    release();
    EXPECT_FALSE(step(72));
    EXPECT_TRUE(home(3));
}

TEST(Level2KeySweep, BoxPathAgainstAWall) {
    const plat::Rect wall{100, 0, 10, 100};
    struct Case {
        const char* what;
        plat::Rect from, to;
        bool hits;
    };
    const Case cases[] = {
        {"stays left", {0, 10, 20, 20}, {70, 10, 20, 20}, false},
        {"ends touching", {0, 10, 20, 20}, {85, 10, 20, 20}, true},
        {"jumps across", {0, 10, 20, 20}, {200, 10, 20, 20}, true},
        {"passes below", {0, 110, 20, 20}, {200, 110, 20, 20}, false},
        {"diagonal past the end", {60, 150, 20, 20}, {160, 90, 20, 20}, false},
        {"diagonal through", {60, 120, 20, 20}, {160, 20, 20, 20}, true},
        {"edge to edge is no overlap", {80, 10, 20, 20}, {80, 50, 20, 20}, false},
        {"standing inside", {95, 40, 20, 20}, {95, 40, 20, 20}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(puzzles::KeyPieceDrag::sweptHits(c.from, c.to, wall), c.hits) << c.what;
}

// ============================================================================ link swap

struct Level2LinkSwap : Level2PuzzleStage {
    ClipRef m20;
    void SetUp() override {
        Level2PuzzleStage::SetUp();
        m20 = show("Level2_m20_1", "a3");
        P::LEVEL2_FRAMEMC2_SUB20_M20.arm(m20);
    }
    ClipRef token(int k) { return m20->child("m" + std::to_string(k)); }
    std::vector<int> faces() {
        std::vector<int> f;
        for (int k = 1; k <= 8; ++k) f.push_back(token(k)->currentFrame());
        return f;
    }
};

TEST_F(Level2LinkSwap, NeighboursByTheLinkTableOnly) {
    struct Pair {
        int a, b;
        bool swaps;
    };
    const Pair pairs[] = {
        {1, 5, true}, {5, 1, true}, {1, 7, true}, {2, 5, true}, {2, 6, true}, {3, 6, true}, {3, 8, true},
        {4, 7, true}, {8, 4, true}, {1, 2, false}, {5, 6, false}, {1, 6, false}, {4, 5, false}, {3, 3, false},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(std::to_string(p.a) + "-" + std::to_string(p.b));
        P::LEVEL2_FRAMEMC2_SUB20_M20.arm(m20);  // start faces 1, 2, 3, 4, 5, 5, 5, 5
        std::vector<int> want = faces();
        if (p.swaps) std::swap(want[static_cast<std::size_t>(p.a - 1)], want[static_cast<std::size_t>(p.b - 1)]);
        tap(token(p.a));
        EXPECT_EQ(token(p.a)->filters().size(), 1u);
        tap(token(p.b));
        EXPECT_EQ(inputOn(), !p.swaps);
        if (!p.swaps) {
            EXPECT_EQ(P::LEVEL2_FRAMEMC2_SUB20_M20.state.second, nullptr);
        }
        wait(400);
        EXPECT_TRUE(inputOn());
        EXPECT_EQ(faces(), want);
        EXPECT_TRUE(token(p.a)->filters().empty());
        EXPECT_TRUE(token(p.b)->filters().empty());
        EXPECT_EQ(P::LEVEL2_FRAMEMC2_SUB20_M20.state.first, nullptr);
        EXPECT_EQ(token(p.a)->x(), token(p.a)->field("dx"));
    }
}

// A neighbour tapped within the 50 ms after a refused second tap begins a swap, and the late let-go
// leaves that swap its first token.
TEST_F(Level2LinkSwap, TheLetGoNeverTakesTheFirstTokenOfARunningSwap) {
    tap(token(1));
    tap(token(2));  // refused
    wait(20);
    tap(token(5));  // a neighbour of 1
    EXPECT_FALSE(inputOn());
    wait(30);       // the let-go's moment
    EXPECT_EQ(P::LEVEL2_FRAMEMC2_SUB20_M20.state.first, token(1));
    wait(400);
    EXPECT_EQ(faces(), (std::vector<int>{5, 2, 3, 4, 1, 5, 5, 5}));
    EXPECT_TRUE(inputOn());
}

TEST_F(Level2LinkSwap, ElevenSwapsSolveItAndAStaleSelectionIsDroppedOnArming) {
    // a token of an earlier showing, left selected when the level was left
    ClipRef old = show("Level2_m20_1", "a3");
    P::LEVEL2_FRAMEMC2_SUB20_M20.state.first = old->child("m1");
    old->removeFromParent();
    P::LEVEL2_FRAMEMC2_SUB20_M20.arm(m20);
    EXPECT_EQ(P::LEVEL2_FRAMEMC2_SUB20_M20.state.first, nullptr);
    const int swaps[][2] = {{1, 5}, {2, 5}, {1, 5}, {1, 7}, {2, 6}, {3, 8}, {4, 7}, {1, 7}, {1, 5}, {4, 8}, {4, 7}};
    for (const auto& s : swaps) {
        EXPECT_FALSE(step(45));
        tap(token(s[0]));
        tap(token(s[1]));
        wait(400);
    }
    EXPECT_TRUE(step(45));
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(m20->currentLabel(), "a4");
    EXPECT_TRUE(m20->playing());
}

}  // namespace

namespace {

// ============================================================================ frame-cycle codes

struct CodeCase {
    const char* symbol;
    puzzles::FrameCycleCode& code;
    int pieces, faces;             // faces: the frame after the last face turns back to 1
    std::vector<int> clues;
    int done;
    int takenOut;                  // 0: none
    std::vector<int> answer;
};

}  // namespace

// Level 2's frame-cycle codes keep the faces the pieces show when armed, wrap after their last face,
// count only with every clue step set, and take their clue's item out at the solving tap.
TEST_F(Level2PuzzleStage, FrameCycleCodesOfTheLevel) {
    const CodeCase cases[] = {
        {"Level2_m16_1", P::LEVEL2_FRAMEMC2_SUB16_M16, 21, 2, {53}, 54, 0,
         {1, 2, 2, 1, 1, 1, 1, 2, 1, 1, 1, 2, 2, 1, 1, 1, 1, 2, 1, 1, 2}},
        {"Level2_m17_1", P::LEVEL2_FRAMEMC2_SUB17_M17, 4, 4, {11}, 12, 33, {4, 2, 3, 1}},
        {"Level2_m18_1", P::LEVEL2_FRAMEMC2_SUB18_M18, 3, 3, {67, 69}, 68, 7, {3, 2, 1}},
        {"Level2_m26_1", P::LEVEL2_FRAMEMC3_SUB26_M26, 4, 5, {38}, 39, 0, {2, 5, 4, 3}},
        {"Level2_m30_1", P::LEVEL2_FRAMEMC4_SUB30_M30, 6, 6, {22}, 23, 0, {2, 1, 6, 5, 3, 4}},
        {"Level2_m31_1", P::LEVEL2_FRAMEMC4_SUB31_M31, 4, 8, {25}, 26, 0, {5, 6, 2, 7}},
        {"Level2_m32_1", P::LEVEL2_FRAMEMC4_SUB32_M32, 3, 6, {48}, 49, 11, {6, 2, 4}},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.symbol);
        steps = tbl::zeros(74);
        inventory = {c.takenOut ? c.takenOut : 9, 1};
        ClipRef cu = show(c.symbol, "a2");
        auto piece = [&cu](int k) { return cu->child("d" + std::to_string(k)); };
        // set to the answer before the clues: nothing; all clues but the last: still nothing
        for (std::size_t i = 0; i + 1 < c.clues.size(); ++i) set(c.clues[i]);
        c.code.arm(cu);
        for (int k = 1; k <= c.pieces; ++k)
            for (int t = 1; t < c.answer[static_cast<std::size_t>(k - 1)]; ++t) tap(piece(k));
        EXPECT_FALSE(step(c.done));
        EXPECT_TRUE(piece(1)->armed());
        // the faces stay when armed again; once the clue is there, a full turn of one piece solves it
        set(c.clues.back());
        c.code.arm(cu);
        EXPECT_EQ(piece(1)->currentFrame(), c.answer[0]);
        for (int t = 0; t < c.faces; ++t) {
            EXPECT_FALSE(step(c.done));
            tap(piece(1));
            if (t + 1 < c.faces) {
                EXPECT_NE(piece(1)->currentFrame(), c.answer[0]);
            }
        }
        EXPECT_TRUE(step(c.done));
        EXPECT_EQ(inventory, c.takenOut ? tbl::Ints{1} : (tbl::Ints{9, 1}));
        EXPECT_FALSE(inputOn());
        EXPECT_FALSE(piece(1)->armed());
        wait(300);
        EXPECT_EQ(cu->currentLabel(), "a3");
        main->setTakesInput(true);
        cu->removeFromParent();
    }
}
