// Level 5's sliding grid (m37) on a small hand-made close-up: 96 cells and four pieces, each with
// its overlap marker, four arrows, reset and skip. Tables of moves (edges, the block, pieces that
// stay and lines that move as one), the goals in any assignment, the skip threshold below and at
// it, a press while the previous check is pending, and leaving with a check pending.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "com/shell/MainClass.h"
#include "com/level5/Level5.h"
#include "com/puzzles/SlidingGrid.h"
#include "platform/platform.h"

namespace {

using L = Level5Puzzles;
using plat::ClipRef;
using puzzles::SlidingGrid;

constexpr double kCell = 40;

plat::SymbolRef rectSymbol(const std::string& name, plat::Rect box, std::uint32_t colour) {
    auto s = std::make_shared<plat::Symbol>();
    s->name = name;
    plat::ArtLayer layer;
    plat::ShapeArt r;
    r.box = box;
    r.fill = colour;
    layer.shapes.push_back(r);
    s->art.push_back(layer);
    return s;
}
// A clip whose only child is its overlap marker "dd", a little inside its cell.
plat::SymbolRef withMarker(const std::string& name, std::uint32_t colour) {
    auto s = std::make_shared<plat::Symbol>();
    s->name = name;
    plat::Placement p;
    p.name = "dd";
    p.symbolName = name + "_dd";
    p.symbol = rectSymbol(p.symbolName, {4, 4, kCell - 8, kCell - 8}, colour);
    s->children.push_back(p);
    return s;
}

int rowOf(int n) { return (n - 1) / 12 + 1; }
int colOf(int n) { return n - 12 * (rowOf(n) - 1); }

struct GridStage : ::testing::Test {
    std::unique_ptr<plat::Platform> platform;
    tbl::Ints steps = tbl::zeros(66);
    ClipRef main, grid;
    // The grid being played: the level's own, or one of the test's with the level's config and
    // start marks that follow the pieces it is built with.
    puzzles::SlidingGrid* puzzle = nullptr;
    tbl::Ints marks;
    std::unique_ptr<puzzles::SlidingGrid> own;

    void SetUp() override {
        platform = plat::Platform::forTests();
        MainClass::resetAllState();
        resetPuzzles();
        main = plat::Clip::createEmpty("main");
        platform->stage.root().addChild(main);
        MainClass::reg.MainMC = main;
        MainClass::reg.ClassRef.HitProcessArr = &steps;
    }
    // The down press's puzzle reset (the shell's ResetVariableFun for level 5), and the same for
    // the test's own grid.
    void resetPuzzles() {
        lvl::resetPuzzles(Level5::def());
        if (own) own->reset();
    }
    void TearDown() override {
        MainClass::resetAllState();
        resetPuzzles();
        grid.reset();
        main.reset();
        platform.reset();
    }

    // The close-up at "a3" with the pieces on the given cells (m1 first).
    void build(const std::vector<int>& pieces, bool levels = false) {
        auto s = std::make_shared<plat::Symbol>();
        s->name = "m37_1";
        s->frames = 6;
        for (int k = 1; k <= 6; ++k) s->labels.push_back({"a" + std::to_string(k), k});
        grid = plat::Clip::create(s, "m37_1");
        main->addChild(grid);
        grid->gotoAndStop("a3");
        plat::SymbolRef cell = withMarker("cell", 0xdddddd), piece = withMarker("piece", 0xcc3333);
        for (int n = 1; n <= 96; ++n) {
            ClipRef c = plat::Clip::create(cell, "hit" + std::to_string(n));
            c->setPos((colOf(n) - 1) * kCell, (rowOf(n) - 1) * kCell);
            grid->addChild(c);
        }
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            ClipRef m = plat::Clip::create(piece, "m" + std::to_string(p + 1));
            m->setPos((colOf(pieces[p]) - 1) * kCell, (rowOf(pieces[p]) - 1) * kCell);
            grid->addChild(m);
        }
        plat::SymbolRef button = rectSymbol("button", {0, 0, 30, 30}, 0x3366cc);
        for (int k = 1; k <= 4; ++k) {
            ClipRef a = plat::Clip::create(button, "arr" + std::to_string(k));
            a->setPos(500 + k * 40, 400);
            grid->addChild(a);
        }
        for (const char* name : {"ResetBtn", "SkipBtn"}) {
            ClipRef b = plat::Clip::create(button, name);
            b->setPos(name[0] == 'R' ? 500 : 700, 440);
            grid->addChild(b);
        }
        if (levels) {
            puzzle = &L::LEVEL5_FRAMEMC5_SUB37_M37;
        } else {
            // The start marks follow the pieces given here (the authored start is cells 89 to 92).
            if (own) own->reset();
            marks = tbl::zeros(96);
            for (int n : {30, 31, 42, 43}) marks[static_cast<std::size_t>(n)] = 1;
            for (int n : pieces) marks[static_cast<std::size_t>(n)] = 1;
            puzzles::SlidingGrid::Config cfg = L::LEVEL5_FRAMEMC5_SUB37_M37.config();
            cfg.hitpropArr = &marks;
            own = std::make_unique<puzzles::SlidingGrid>(cfg);
            puzzle = own.get();
        }
        puzzle->arm(grid);
    }
    // The level's own grid, on its authored start.
    void buildLevels() { build({89, 90, 91, 92}, true); }
    ClipRef child(const std::string& name) { return grid->child(name); }
    void tap(const std::string& name) {
        ClipRef c = child(name);
        ASSERT_TRUE(c && c->visibleOnStage()) << name;
        plat::Rect b = c->stageBounds();
        platform->stage.pointerDown(b.cx(), b.cy());
        platform->stage.pointerUp(b.cx(), b.cy());
    }
    // A handler reached directly, as a tap would if input let it through.
    void dispatch(const std::string& name) {
        ClipRef c = child(name);
        plat::Event e;
        e.target = e.currentTarget = c.get();
        c->dispatchHere(e);
    }
    void wait(double ms) { platform->clock.advanceMs(ms); }
    bool inputOn() const { return main->mouseEnabled(); }
    // The cell each piece stands on, by position (0: between cells).
    std::vector<int> pieceCells() {
        std::vector<int> out;
        for (int p = 1; p <= 4; ++p) {
            ClipRef m = child("m" + std::to_string(p));
            if (!m) break;
            const int c = static_cast<int>(m->x() / kCell + 0.5) + 1, r = static_cast<int>(m->y() / kCell + 0.5) + 1;
            const bool onCell = m->x() == (c - 1) * kCell && m->y() == (r - 1) * kCell;
            out.push_back(onCell ? (r - 1) * 12 + c : 0);
        }
        return out;
    }
    std::vector<int> takenCells() {
        std::vector<int> out;
        for (int n = 1; n <= 96; ++n)
            if (child("hit" + std::to_string(n))->field("prop") != 0) out.push_back(n);
        return out;
    }
    // A press and its check.
    void pressAndCheck(int arrow) {
        tap("arr" + std::to_string(arrow));
        wait(600);
    }
};

}  // namespace

TEST(SlidingGridTables, MoveTablesKeepEveryPieceOnTheGrid) {
    const tbl::IntRows src = SlidingGrid::sources(12, 8), dst = SlidingGrid::destinations(12, 8);
    EXPECT_EQ(L::LEVEL5_FRAMEMC5_SUB37_M37_posArr, src);
    struct Case {
        int arrow;
        std::size_t pairs;
        int first, second, last;  // sources
        int step;
    };
    const Case cases[] = {
        {1, 84, 73, 74, 12, 12},  // rows 7 … 1, columns 1 to 12
        {2, 84, 13, 14, 96, -12},
        {3, 88, 11, 10, 85, 1},   // rows 1 to 8, columns 11 … 1
        {4, 88, 2, 3, 96, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("arrow " + std::to_string(c.arrow));
        const tbl::Ints& s = src[static_cast<std::size_t>(c.arrow)];
        const tbl::Ints& d = dst[static_cast<std::size_t>(c.arrow)];
        ASSERT_EQ(s.size(), c.pairs);
        EXPECT_EQ(s[0], c.first);
        EXPECT_EQ(s[1], c.second);
        EXPECT_EQ(s.back(), c.last);
        EXPECT_EQ(d.size(), c.pairs + (c.arrow >= 3 ? 1 : 0)) << "the column moves carry one entry more";
        for (std::size_t i = 0; i < s.size(); ++i) {
            EXPECT_EQ(d[i], s[i] + c.step);
            EXPECT_GE(d[i], 1);
            EXPECT_LE(d[i], 96);
            EXPECT_EQ(rowOf(d[i]) == rowOf(s[i]), c.arrow >= 3) << "a column move stays in its row";
        }
        std::vector<int> sorted(s.begin(), s.end());
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "each source once";
    }
    EXPECT_EQ(dst[3].back(), 85);
    EXPECT_EQ(dst[4].back(), 96);
}

TEST(SlidingGridTables, SkipThresholdIsTwentyOneToTwentySix) {
    const SlidingGrid::Config& cfg = L::LEVEL5_FRAMEMC5_SUB37_M37.config();
    const std::pair<double, int> cases[] = {{0.0, 20}, {1e-9, 21}, {1.0 / 6, 21}, {0.17, 22}, {0.5, 23}, {0.999999, 26}};
    for (const auto& [r, n] : cases) EXPECT_EQ(SlidingGrid::threshold(cfg, r), n) << r;
}

TEST_F(GridStage, StartHidesSkipArmsArrowsAndMarksTheBlockAndThePieces) {
    buildLevels();
    EXPECT_FALSE(child("SkipBtn")->visible());
    EXPECT_TRUE(child("SkipBtn")->armed());
    EXPECT_GE(puzzle->state.RandNum, 21);
    EXPECT_LE(puzzle->state.RandNum, 26);
    for (int k = 1; k <= 4; ++k) {
        ClipRef a = child("arr" + std::to_string(k));
        EXPECT_TRUE(a->armed());
        EXPECT_FALSE(a->handCursor());
        EXPECT_EQ(a->field("num"), k);
    }
    EXPECT_TRUE(child("ResetBtn")->armed());
    EXPECT_EQ(takenCells(), (std::vector<int>{30, 31, 42, 43, 89, 90, 91, 92}));
}

// Each press moves each piece at most one cell; a piece whose way is taken by the edge, the block
// or a piece that stays stays too; a line moves as one when its front piece can move.
TEST_F(GridStage, MovesAreBlockedByWallsBlocksAndPieces) {
    struct Case {
        const char* what;
        std::vector<int> start;
        int arrow;
        std::vector<int> after;
    };
    const std::vector<Case> cases = {
        {"row 8 against the bottom edge", {89, 90, 91, 92}, 1, {89, 90, 91, 92}},
        {"all four one row back", {89, 90, 91, 92}, 2, {77, 78, 79, 80}},
        {"a line of four one column on", {89, 90, 91, 92}, 3, {90, 91, 92, 93}},
        {"a line of four one column back", {89, 90, 91, 92}, 4, {88, 89, 90, 91}},
        {"a line against the right edge", {95, 96, 1, 13}, 3, {95, 96, 2, 14}},
        {"against the left edge", {1, 13, 25, 37}, 4, {1, 13, 25, 37}},
        {"against the top edge", {1, 2, 3, 4}, 2, {1, 2, 3, 4}},
        {"a line held by the block", {28, 29, 58, 59}, 3, {28, 29, 59, 60}},
        {"under the block", {54, 55, 56, 57}, 2, {54, 55, 44, 45}},
        {"right of the block, with pieces behind that stay", {32, 44, 33, 45}, 4, {32, 44, 33, 45}},
        {"above the block", {18, 19, 20, 21}, 1, {18, 19, 32, 33}},
        {"a column of pieces one row on", {14, 26, 38, 50}, 1, {26, 38, 50, 62}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (grid) grid->removeFromParent();
        resetPuzzles();
        build(c.start);
        pressAndCheck(c.arrow);
        EXPECT_EQ(pieceCells(), c.after);
        std::vector<int> marks = {30, 31, 42, 43};
        marks.insert(marks.end(), c.after.begin(), c.after.end());
        std::sort(marks.begin(), marks.end());
        marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
        EXPECT_EQ(takenCells(), marks) << "the marks show the block and the pieces";
        EXPECT_TRUE(inputOn());
        EXPECT_EQ(puzzle->state.RandCount, 1) << "every press counts as a check";
    }
}

// The goals 16, 21, 64 and 69 covered by the pieces in any assignment end the grid: the done step
// set, every control disarmed, input off until the close-up plays on from "a4" 300 ms later.
TEST_F(GridStage, AnyAssignmentOfPiecesToTheGoalsSolves) {
    std::vector<int> below = {28, 33, 76, 81};  // one row under each goal
    std::sort(below.begin(), below.end());
    int runs = 0;
    do {
        SCOPED_TRACE(std::to_string(below[0]) + " " + std::to_string(below[1]) + " " + std::to_string(below[2]));
        if (grid) grid->removeFromParent();
        resetPuzzles();
        steps = tbl::zeros(66);
        MainClass::EnabledFunc();  // the close-up's "a5" does this after each solution
        build(below);
        pressAndCheck(2);
        EXPECT_EQ(steps[62], 1);
        EXPECT_EQ(puzzle->state.hitCount, 4);
        EXPECT_EQ(puzzle->state.RandCount, 0) << "a solving check is not unsuccessful";
        EXPECT_FALSE(inputOn()) << "input stays off from the end of the grid";
        for (const char* c : {"arr1", "arr2", "arr3", "arr4", "SkipBtn", "ResetBtn"}) EXPECT_FALSE(child(c)->armed()) << c;
        EXPECT_EQ(grid->currentLabel(), "a3");
        wait(250);
        EXPECT_EQ(grid->currentLabel(), "a4");
        ++runs;
    } while (std::next_permutation(below.begin(), below.end()) && runs < 24);
    EXPECT_EQ(runs, 24);
}

TEST_F(GridStage, ThreeGoalsOfFourDoNotSolve) {
    build({28, 33, 76, 82});
    pressAndCheck(2);
    EXPECT_EQ(pieceCells(), (std::vector<int>{16, 21, 64, 70}));
    EXPECT_EQ(steps[62], 0);
    EXPECT_EQ(puzzle->state.hitCount, 0) << "set back after an unsuccessful check";
    EXPECT_EQ(puzzle->state.RandCount, 1);
    EXPECT_TRUE(inputOn());
    EXPECT_TRUE(child("arr1")->armed());
}

// The skip button shows after RandNum unsuccessful checks (presses that move nothing count) and
// does nothing below the threshold, even when its handler is reached.
TEST_F(GridStage, SkipBelowAndAtTheThreshold) {
    build({89, 90, 91, 92});
    const int n = puzzle->state.RandNum;
    for (int i = 1; i < n; ++i) pressAndCheck(1);  // against the bottom edge: nothing moves
    EXPECT_EQ(puzzle->state.RandCount, n - 1);
    EXPECT_FALSE(child("SkipBtn")->visible());
    dispatch("SkipBtn");
    wait(400);
    EXPECT_EQ(steps[62], 0) << "below the threshold the skip does nothing";
    EXPECT_TRUE(inputOn());
    pressAndCheck(1);
    EXPECT_TRUE(child("SkipBtn")->visible());
    tap("SkipBtn");
    EXPECT_EQ(steps[62], 1);
    EXPECT_FALSE(inputOn());
    for (const char* c : {"arr1", "SkipBtn", "ResetBtn"}) EXPECT_FALSE(child(c)->armed()) << c;
    wait(300);
    EXPECT_EQ(grid->currentLabel(), "a4");
}

// Input is off from a press until its own check, whether or not a piece moved; a press that still
// reaches an arrow meanwhile is ignored, so there is never more than one check pending.
TEST_F(GridStage, APressWhileTheCheckIsPendingIsIgnored) {
    build({89, 90, 91, 92});
    tap("arr1");  // moves nothing
    EXPECT_FALSE(inputOn()) << "off even when nothing moved";
    wait(300);
    dispatch("arr2");
    wait(240);
    EXPECT_FALSE(inputOn());
    wait(20);
    EXPECT_TRUE(inputOn()) << "on at the first press's check, 550 ms after it";
    EXPECT_EQ(puzzle->state.RandCount, 1);
    wait(1000);
    EXPECT_EQ(puzzle->state.RandCount, 1) << "no second check";
    EXPECT_EQ(pieceCells(), (std::vector<int>{89, 90, 91, 92}));
}

// Leaving the grid with a check pending (the down press's puzzle reset, the reset button, or the
// level left: the app to the background, home) drops the check and turns input on again; nothing
// of the old grid runs later.
TEST_F(GridStage, LeavingWithACheckPendingCancelsIt) {
    enum class By { Down, Reset, Leaving };
    struct Case {
        const char* what;
        By by;
    };
    for (const Case c : {Case{"down press", By::Down}, Case{"reset button", By::Reset}, Case{"level left", By::Leaving}}) {
        SCOPED_TRACE(c.what);
        if (grid) grid->removeFromParent();
        resetPuzzles();
        buildLevels();
        tap("arr2");
        wait(100);
        EXPECT_FALSE(inputOn());
        if (c.by == By::Reset) {
            dispatch("ResetBtn");
            EXPECT_EQ(grid->currentLabel(), "a6");
            EXPECT_FALSE(child("ResetBtn")->armed());
        } else if (c.by == By::Down) {
            lvl::resetPuzzles(Level5::def());
        } else {
            Level5::def().leaving();
        }
        EXPECT_TRUE(inputOn());
        puzzle->state.RandCount = 0;
        wait(1000);
        EXPECT_EQ(puzzle->state.RandCount, 0) << "the dropped check never runs";
        EXPECT_TRUE(inputOn());
        EXPECT_EQ(steps[62], 0);
    }
}

// The level's puzzle reset gives the grid's state and the codes' entries their start values.
TEST_F(GridStage, ThePuzzleResetRestoresTheGridFields) {
    buildLevels();
    pressAndCheck(2);
    ASSERT_EQ(puzzle->state.RandCount, 1);
    ASSERT_GE(puzzle->state.RandNum, 21);
    L::LEVEL5_FRAMEMC3_SUB19_M19.state.entry = "d2d5";
    lvl::resetPuzzles(Level5::def());
    EXPECT_EQ(puzzle->state.RandCount, 0);
    EXPECT_EQ(puzzle->state.RandNum, 0);
    EXPECT_EQ(puzzle->state.hitCount, 0);
    EXPECT_TRUE(L::LEVEL5_FRAMEMC3_SUB19_M19.state.entry.empty());
}
