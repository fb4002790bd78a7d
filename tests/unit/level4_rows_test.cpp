// Level 4's rows against their names and its authored clips: every row carries the game's name of
// what it runs, in the pattern of its place; every state row has its label in the clip it runs on;
// the pieces have the frames their puzzles need; every waiting state has a recording state after it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "com/level4/Level4Facts.h"
#include "com/level4/Level4.h"
#include "platform/platform.h"
#include "real_assets.h"

namespace {

struct Level4RowsTest : ::testing::Test {
    std::unique_ptr<plat::Platform> p;
    void SetUp() override {
        p = realAssetsPlatform();
        ASSERT_TRUE(p);
    }
    const plat::Symbol* sym(const std::string& name) { return p->library.find(name).get(); }
    const plat::Symbol* childSym(const plat::Symbol* s, const std::string& name) {
        if (!s) return nullptr;
        for (const auto& c : s->children)
            if (c.name == name) return c.symbol.get();
        return nullptr;
    }
};

}  // namespace

TEST_F(Level4RowsTest, EveryRowIsNamedAfterItsPlace) {
    const lvl::LevelDef& d = Level4::def();
    EXPECT_STREQ(d.goName, "LEVEL4_GOFUN");
    EXPECT_STREQ(d.initName, "LevelMC4InitCallFun");
    EXPECT_STREQ(d.inWindName, "LevelMC4InitInWindCallFun");
    const int ranges[][2] = {{1, 4}, {5, 8}, {9, 13}, {14, 18}, {19, 23}};
    ASSERT_EQ(d.views.size(), 5u);
    std::vector<int> seen(24, 0);
    for (const lvl::View& v : d.views) {
        EXPECT_EQ(std::string(v.name), "LEVEL4_FRAMEMC_FUN" + std::to_string(v.v));
        EXPECT_EQ(std::string(v.ref), "LEVEL4_FRAMEMC" + std::to_string(v.v));
        EXPECT_EQ(v.first, ranges[v.v - 1][0]);
        EXPECT_EQ(v.last, ranges[v.v - 1][1]);
        for (int k = v.first; k <= v.last; ++k) {
            const lvl::Hotspot* h = d.hotspot(k);
            ASSERT_TRUE(h) << "m" << k;
            ++seen[static_cast<std::size_t>(k)];
            const std::string ref = "LEVEL4_FRAMEMC" + std::to_string(v.v) + "_SUB" + std::to_string(k);
            EXPECT_EQ(std::string(h->name), "LEVEL4_M" + std::to_string(k) + "Fun");
            EXPECT_EQ(std::string(h->ref), ref);
            EXPECT_EQ(std::string(h->openName), ref + "FUN_2");
            EXPECT_EQ(std::string(h->roomLook.name), ref + "FUN_1");
            for (std::size_t i = 0; i < h->states.size(); ++i)
                EXPECT_EQ(std::string(h->states[i].name), ref + "FUN_2_" + std::to_string(i + 1));
        }
    }
    for (int k = 1; k <= 23; ++k) EXPECT_EQ(seen[static_cast<std::size_t>(k)], 1) << "m" << k << " in exactly one view";
    ASSERT_EQ(d.pages.size(), 5u);
    for (const lvl::Page& pg : d.pages) {
        const std::string ref = "LEVEL4_INNERWINDOWMC_IN" + std::to_string(pg.i);
        EXPECT_EQ(std::string(pg.name), "LEVEL4_INNERWINDOWMC_FUN" + std::to_string(pg.i));
        EXPECT_EQ(std::string(pg.ref), ref);
        for (std::size_t i = 0; i < pg.states.size(); ++i)
            EXPECT_EQ(std::string(pg.states[i].name), ref + "_" + std::to_string(i + 1));
    }
}

// Each state row runs at a label of its clip, and the clip has no label without a row.
TEST_F(Level4RowsTest, EveryStateHasItsLabel) {
    const lvl::LevelDef& d = Level4::def();
    auto labels = [](const plat::Symbol* s) { return s ? s->labels.size() : 0u; };
    for (const lvl::Hotspot& h : d.hotspots) {
        const plat::Symbol* s = sym("Level4_m" + std::to_string(h.k) + "_1");
        ASSERT_TRUE(s) << "m" << h.k;
        EXPECT_EQ(labels(s), h.states.size()) << "m" << h.k;
    }
    for (const lvl::Page& pg : d.pages) EXPECT_EQ(labels(sym("Level4_in_" + std::to_string(pg.i))), pg.states.size());
}

// A code piece with wrap frame W has at least W frames and every answer is one of its faces; the
// ring's tiles show the five faces; m6 has its two bells.
TEST_F(Level4RowsTest, PiecesHaveTheFramesTheirPuzzlesNeed) {
    struct Code {
        int k, wrap;
        const tbl::Ints& answer;
    };
    for (const Code& c : {Code{1, 10, level4::LEVEL4_FRAMEMC1_SUB1_M1_FinArray}, Code{4, 11, level4::LEVEL4_FRAMEMC1_SUB4_M4_FinArray}}) {
        SCOPED_TRACE("m" + std::to_string(c.k));
        const plat::Symbol* cu = sym("Level4_m" + std::to_string(c.k) + "_1");
        ASSERT_EQ(c.answer.size(), 5u);
        for (int i = 1; i <= 4; ++i) {
            const plat::Symbol* piece = childSym(cu, "c" + std::to_string(i));
            ASSERT_TRUE(piece) << i;
            EXPECT_GE(piece->frames, c.wrap);
            EXPECT_GE(c.answer[static_cast<std::size_t>(i)], 1);
            EXPECT_LE(c.answer[static_cast<std::size_t>(i)], c.wrap - 1);
        }
    }
    const plat::Symbol* ring = sym("Level4_m15_1");
    for (int k = 1; k <= 8; ++k) {
        const plat::Symbol* t = childSym(ring, "m" + std::to_string(k));
        ASSERT_TRUE(t) << k;
        EXPECT_GE(t->frames, 5);
    }
    EXPECT_TRUE(childSym(ring, "r1"));
    EXPECT_TRUE(childSym(ring, "ss"));
    EXPECT_TRUE(childSym(sym("Level4_m6_1"), "c1"));
    EXPECT_TRUE(childSym(sym("Level4_m6_1"), "c2"));
}

// An item accepted by a target is never lost: every state that waits for an item (a drop or the
// counted item's copies) has a state after it that records a step, so the kit counts the step from
// the drop on.
TEST_F(Level4RowsTest, EveryDropHasARecordingStateAfterIt) {
    const lvl::LevelDef& d = Level4::def();
    auto check = [](const std::string& where, const std::vector<lvl::State>& states) {
        for (std::size_t i = 0; i < states.size(); ++i)
            for (const lvl::Action& a : states[i].acts) {
                const bool waits = a.kind == lvl::Action::Kind::Drop || a.kind == lvl::Action::Kind::DropLater ||
                                   a.kind == lvl::Action::Kind::Counted;
                if (!waits) continue;
                ASSERT_LT(i + 1, states.size()) << where << " a" << i + 1;
                EXPECT_GT(states[i + 1].record, 0) << where << " a" << i + 1 << ": the next state records no step";
            }
    };
    for (const lvl::Hotspot& h : d.hotspots) check("m" + std::to_string(h.k), h.states);
    for (const lvl::Page& pg : d.pages) check("in_" + std::to_string(pg.i), pg.states);
}
