// The neighbour swap: level 1's tokens of m4, and the same puzzle over a table of links.
#include <utility>
#include <vector>

#include "com/level2/Level2.h"
#include "level1_puzzles_harness.h"

using L = Level1Puzzles;
using puzzles::NeighbourSwap;

namespace {

// The shortest way from faces 1, 2, 3, 4, 5 to 5, 3, 4, 2, 1.
const std::vector<std::pair<int, int>> kNineSwaps = {{1, 2}, {2, 3}, {1, 2}, {3, 4}, {2, 3},
                                                     {4, 5}, {3, 4}, {2, 3}, {1, 2}};

struct Swap : l1p::PuzzleStage {
    plat::ClipRef m4;

    // m4_1 as the level drives it: "a1" the puzzle unless step 8, "a2" the prize.
    void openM4() {
        m4 = open("M4Closeup", "m4_1",
                  {{"a1", [this](plat::Clip& c) {
                        if (step(8)) return c.gotoAndStop("a2");
                        c.stop();
                        L::LEVEL1_FRAMEMC2_SUB6_M4.arm(c.ref());
                    }},
                   {"a2", [](plat::Clip& c) { c.stop(); }}});
    }
    plat::ClipRef token(int k) const { return m4->child("m" + std::to_string(k)); }
    std::vector<int> faces() const {
        std::vector<int> f;
        for (int k = 1; k <= 5; ++k) f.push_back(token(k) ? token(k)->currentFrame() : 0);
        return f;
    }
    void swap(int a, int b) {
        tap(token(a));
        tap(token(b));
        wait(301);
    }
    bool nothingSelected() const {
        for (int k = 1; k <= 5; ++k)
            if (!token(k)->filters().empty()) return false;
        return !L::LEVEL1_FRAMEMC2_SUB6_M4.state.first && !L::LEVEL1_FRAMEMC2_SUB6_M4.state.second;
    }
};

}  // namespace

TEST_F(Swap, NeighboursSlidePastEachOtherAndExchangeFaces) {
    openM4();
    EXPECT_EQ(faces(), (std::vector<int>{1, 2, 3, 4, 5}));
    const double x2 = token(2)->x(), x3 = token(3)->x();
    tap(token(2));
    EXPECT_TRUE(l1p::glowsWith(*token(2), L::glow));
    EXPECT_EQ(L::LEVEL1_FRAMEMC2_SUB6_M4.state.first, token(2));
    tap(token(3));
    EXPECT_TRUE(l1p::glowsWith(*token(3), L::glow));
    EXPECT_FALSE(inputOn());
    wait(300);  // the slides are over: each token stands on the other's place, faces as before
    EXPECT_EQ(token(2)->x(), x3);
    EXPECT_EQ(token(3)->x(), x2);
    EXPECT_EQ(faces(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(inputOn());
    wait(1);
    EXPECT_EQ(faces(), (std::vector<int>{1, 3, 2, 4, 5}));
    EXPECT_EQ(token(2)->x(), x2);
    EXPECT_EQ(token(3)->x(), x3);
    EXPECT_TRUE(nothingSelected());
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(L::LEVEL1_FRAMEMC2_SUB6_M4.state.matched, 0);
}

TEST_F(Swap, ASecondTapOnNoNeighbourLetsBothGo) {
    const std::pair<int, int> cases[] = {{1, 3}, {2, 2}, {1, 5}, {5, 1}, {4, 2}};
    openM4();
    for (auto [a, b] : cases) {
        SCOPED_TRACE(testing::Message() << a << " then " << b);
        tap(token(a));
        tap(token(b));
        EXPECT_TRUE(nothingSelected());
        EXPECT_TRUE(inputOn());
        EXPECT_EQ(platform->clock.pendingOneShots(), 0);
        wait(301);
        EXPECT_EQ(faces(), (std::vector<int>{1, 2, 3, 4, 5}));
    }
}

TEST_F(Swap, TheNineSwapsSolveItOnceTheClueIsSet) {
    steps[7] = 1;
    openM4();
    for (std::size_t i = 0; i + 1 < kNineSwaps.size(); ++i) swap(kNineSwaps[i].first, kNineSwaps[i].second);
    EXPECT_FALSE(step(8));
    swap(kNineSwaps.back().first, kNineSwaps.back().second);
    EXPECT_TRUE(step(8));
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(m4->currentLabel(), "a2");
    EXPECT_EQ(L::LEVEL1_FRAMEMC2_SUB6_M4.state.matched, 0);
    EXPECT_FALSE(L::LEVEL1_FRAMEMC2_SUB6_M4.state.first);
}

TEST_F(Swap, TheRightFacesWithoutTheClueDoNothingUntilASwapAfterTheClue) {
    openM4();
    for (auto [a, b] : kNineSwaps) swap(a, b);
    EXPECT_EQ(faces(), (std::vector<int>{5, 3, 4, 2, 1}));
    EXPECT_FALSE(step(8));
    EXPECT_EQ(m4->currentLabel(), "a1");
    EXPECT_TRUE(token(1)->armed());
    steps[7] = 1;  // the clue, seen elsewhere: nothing happens until the next swap ends
    swap(1, 2);
    EXPECT_FALSE(step(8));
    swap(1, 2);
    EXPECT_TRUE(step(8));
    EXPECT_EQ(m4->currentLabel(), "a2");
}

TEST_F(Swap, EveryOpeningStartsOnFacesOneToFiveWithNothingSelected) {
    openM4();
    swap(4, 5);
    tap(token(2));
    downButton(m4);  // no nested close-up: the close-up closes
    EXPECT_FALSE(L::LEVEL1_FRAMEMC2_SUB6_M4.state.first);
    openM4();
    EXPECT_EQ(faces(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(nothingSelected());
}

TEST_F(Swap, ASelectionLeftWithTheLevelIsNeverUsed) {
    openM4();
    tap(token(2));
    discard(m4);  // the level's clips go without the puzzle reset
    openM4();
    EXPECT_TRUE(nothingSelected());
    swap(4, 5);
    EXPECT_EQ(faces(), (std::vector<int>{1, 2, 3, 5, 4}));
}

// ---- the same puzzle with neighbours from a table of links, ends reported by the slides, and a
// refused second tap that lets the first token go later: level 2's m20 on a close-up of level 1's
// tokens

namespace {

NeighbourSwap& ring() {
    static NeighbourSwap r{Level2::LEVEL2_FRAMEMC2_SUB20_M20.config()};
    return r;
}

struct LinkSwap : l1p::PuzzleStage {
    plat::ClipRef box;
    void SetUp() override {
        l1p::PuzzleStage::SetUp();
        auto s = std::make_shared<plat::Symbol>();
        s->name = "Ring";
        s->frames = 3;
        s->labels = {{"a3", 1}, {"a4", 2}, {"a5", 3}};
        for (int k = 1; k <= 8; ++k) {
            plat::Placement p;
            p.name = "m" + std::to_string(k);
            p.symbolName = "Token";
            p.symbol = platform->library.find("Token");
            p.x = 100 + (k - 1) * 85;
            p.y = k <= 4 ? 150 : 330;
            s->children.push_back(p);
        }
        platform->library.add(s);
        ring().reset();
        box = open("Ring", "m20_1", {{"a3", [](plat::Clip& c) {
                                          c.stop();
                                          ring().arm(c.ref());
                                      }}});
    }
    void TearDown() override {
        ring().reset();
        l1p::PuzzleStage::TearDown();
    }
    plat::ClipRef token(int k) const { return box->child("m" + std::to_string(k)); }
    void swap(int a, int b) {
        tap(token(a));
        tap(token(b));
        wait(400);
    }
};

}  // namespace

TEST_F(LinkSwap, TheElevenSwapsOverTheRingSolveIt) {
    const std::pair<int, int> run[] = {{1, 5}, {2, 5}, {1, 5}, {1, 7}, {2, 6}, {3, 8},
                                       {4, 7}, {1, 7}, {1, 5}, {4, 8}, {4, 7}};
    for (std::size_t i = 0; i < std::size(run); ++i) {
        EXPECT_FALSE(step(45)) << "before swap " << i + 1;
        swap(run[i].first, run[i].second);
    }
    EXPECT_TRUE(step(45));
    EXPECT_FALSE(inputOn());
    EXPECT_TRUE(box->playing());
    EXPECT_EQ(box->currentLabel(), "a4");
    EXPECT_FALSE(token(1)->armed());
}

TEST_F(LinkSwap, ARefusedSecondTapLetsTheFirstGoLaterAndNeverTakesTheSecond) {
    tap(token(1));
    tap(token(2));  // 1 and 2 are not linked
    EXPECT_TRUE(token(2)->filters().empty());
    EXPECT_TRUE(l1p::glowsWith(*token(1), Level1Puzzles::glow));
    wait(49);
    EXPECT_EQ(ring().state.first, token(1));
    wait(1);
    EXPECT_FALSE(ring().state.first);
    EXPECT_TRUE(token(1)->filters().empty());
    tap(token(5));  // a first tap again
    EXPECT_EQ(ring().state.first, token(5));
}

TEST_F(LinkSwap, ASwapBegunBeforeTheLetGoKeepsItsFirstToken) {
    tap(token(1));
    tap(token(2));
    wait(20);
    tap(token(5));  // a neighbour of 1, inside the 50 ms
    wait(30);       // the let-go is due now and must leave the running swap alone
    EXPECT_EQ(ring().state.first, token(1));
    wait(370);
    EXPECT_EQ(token(1)->currentFrame(), 5);
    EXPECT_EQ(token(5)->currentFrame(), 1);
    EXPECT_TRUE(inputOn());
}

TEST_F(LinkSwap, TheSwapEndsWhenBothSlidesHaveEnded) {
    tap(token(3));
    tap(token(6));
    wait(399);
    EXPECT_EQ(token(3)->currentFrame(), 3);
    EXPECT_FALSE(inputOn());
    wait(1);
    EXPECT_EQ(token(3)->currentFrame(), 5);
    EXPECT_EQ(token(6)->currentFrame(), 3);
    EXPECT_TRUE(inputOn());
    // Two tokens that show the same face: they slide and come back, and nothing else changes.
    swap(1, 7);
    EXPECT_EQ(token(1)->currentFrame(), 5);
    EXPECT_EQ(token(7)->currentFrame(), 1);
}
