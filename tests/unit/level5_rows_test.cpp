// Level 5's rows against their names and its authored clips: every row carries the game's name of
// what it runs, in the pattern of its place; every state row has its label in the clip it runs on;
// the code pieces have the frames their wrap frame needs and the answers lie on their faces; every
// drop has a recording state after it; the grid's cells, pieces and buttons are all there; every
// guarded item knows all its users.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "com/level5/Level5Facts.h"
#include "com/level5/Level5.h"
#include "level_rows_fixture.h"
#include "platform/platform.h"

namespace {

struct Level5RowsTest : LevelRowsTest {};

}  // namespace

TEST_F(Level5RowsTest, EveryRowIsNamedAfterItsPlace) { namedAfterTheirPlaces(Level5::def(), 37, 4u); }

// Each state row runs at a label of its clip, and the clip has no label without a row.
TEST_F(Level5RowsTest, EveryStateHasItsLabel) {
    const lvl::LevelDef& d = Level5::def();
    auto labels = [](const plat::Symbol* s) { return s ? s->labels.size() : 0u; };
    for (const lvl::Hotspot& h : d.hotspots) {
        const plat::Symbol* s = sym("Level5_m" + std::to_string(h.k) + "_1");
        ASSERT_TRUE(s) << "m" << h.k;
        EXPECT_EQ(labels(s), h.states.size() + (h.k == 37 ? 1 : 0)) << "m" << h.k;
        for (std::size_t i = 0; i < h.states.size(); ++i) EXPECT_GT(s->frameOf("a" + std::to_string(i + 1)), 0);
    }
    for (const lvl::Page& pg : d.pages) {
        const plat::Symbol* s = sym("Level5_in_" + std::to_string(pg.i));
        ASSERT_TRUE(s) << "in_" << pg.i;
        EXPECT_EQ(labels(s), pg.states.size()) << "in_" << pg.i;
    }
    // m37's "a6" (after the reset button) runs no script of the level.
    EXPECT_EQ(labels(sym("Level5_m37_1")), 6u);
    struct Room {
        const char* view;
        const char* clip;
        const std::vector<lvl::State>& states;
    };
    const Room rooms[] = {{"Level5_Clip2", "bombMC", Level5::bombStates()},
                          {"Level5_Clip3", "chainmc", Level5::chainStates()},
                          {"Level5_Clip3", "gatemc", Level5::gateStates()},
                          {"Level5_Clip5", "chairmc", Level5::chairStates()}};
    for (const Room& r : rooms) EXPECT_EQ(labels(childSym(sym(r.view), r.clip)), r.states.size()) << r.clip;
    EXPECT_EQ(labels(childSym(sym("Level5_Clip5"), "lamp")), 2u);
}

// A piece of a code with wrap frame W has at least W frames (else it would stop on its last frame
// and never wrap), and every answer is one of its faces 1 to W - 1.
TEST_F(Level5RowsTest, CodePiecesHaveTheirFacesAndAnswers) {
    struct Code {
        int k;
        int wrap;
        const tbl::Ints& answer;
    };
    const Code codes[] = {
        {10, 5, level5::LEVEL5_FRAMEMC2_SUB10_M10_FINARRAY},
        {25, 11, level5::LEVEL5_FRAMEMC4_SUB25_M25_FINARRAY},
        {27, 11, level5::LEVEL5_FRAMEMC4_SUB27_M27_FINARRAY},
    };
    for (const Code& c : codes) {
        SCOPED_TRACE("m" + std::to_string(c.k));
        const plat::Symbol* cu = sym("Level5_m" + std::to_string(c.k) + "_1");
        ASSERT_EQ(c.answer.size(), 5u);
        for (int i = 1; i <= 4; ++i) {
            const plat::Symbol* piece = childSym(cu, "d" + std::to_string(i));
            ASSERT_TRUE(piece) << i;
            EXPECT_GE(piece->frames, c.wrap);
            EXPECT_GE(c.answer[static_cast<std::size_t>(i)], 1);
            EXPECT_LE(c.answer[static_cast<std::size_t>(i)], c.wrap - 1);
        }
    }
    // The tap sequences' buttons, named in their codes: d1 … d3 (m17), d1 … d10 (m19).
    for (const auto& [k, n] : {std::pair<int, int>{17, 3}, {19, 10}})
        for (int i = 1; i <= n; ++i) EXPECT_TRUE(childSym(sym("Level5_m" + std::to_string(k) + "_1"), "d" + std::to_string(i))) << k << " d" << i;
}

// m37's grid: 96 cells and four pieces, each with its overlap marker, the pieces on cells 89 to 92,
// the goals and the block drawn apart from the floor, the four arrows and both buttons.
TEST_F(Level5RowsTest, TheGridHasItsCellsPiecesAndButtons) {
    const plat::Symbol* cu = sym("Level5_m37_1");
    ASSERT_TRUE(cu);
    auto place = [&](const std::string& name) -> const plat::Placement* {
        for (const auto& c : cu->children)
            if (c.name == name) return &c;
        return nullptr;
    };
    const plat::Placement* first = place("hit1");
    ASSERT_TRUE(first);
    for (int n = 1; n <= 96; ++n) {
        const plat::Placement* c = place("hit" + std::to_string(n));
        ASSERT_TRUE(c) << n;
        EXPECT_TRUE(childSym(c->symbol.get(), "dd")) << n;
        const bool goal = n == 16 || n == 21 || n == 64 || n == 69, block = n == 30 || n == 31 || n == 42 || n == 43;
        EXPECT_EQ(c->symbolName, goal ? "Level5_goal" : block ? "Level5_block" : "Level5_cell") << n;
        EXPECT_EQ(c->first, cu->frameOf("a3"));
    }
    const double w = place("hit2")->x - first->x;
    for (int k = 1; k <= 4; ++k) {
        const plat::Placement* m = place("m" + std::to_string(k));
        ASSERT_TRUE(m) << k;
        EXPECT_TRUE(childSym(m->symbol.get(), "dd"));
        const plat::Placement* start = place("hit" + std::to_string(88 + k));
        EXPECT_EQ(m->x, start->x);
        EXPECT_EQ(m->y, start->y);
        EXPECT_GT(w, 0);
    }
    for (const char* b : {"arr1", "arr2", "arr3", "arr4", "ResetBtn", "SkipBtn"}) EXPECT_TRUE(place(b)) << b;
}

// An item accepted by a target is never lost: the kit records the step of the state after the one
// that waits for the item at the drop itself, so every waiting state of the level (close-ups, pages
// and in-room clips) has a recording state after it.
TEST_F(Level5RowsTest, EveryDropHasARecordingStateAfterIt) {
    const lvl::LevelDef& d = Level5::def();
    auto check = recordsAfterDrops;
    for (const lvl::Hotspot& h : d.hotspots) check("m" + std::to_string(h.k), h.states);
    for (const lvl::Page& pg : d.pages) check("in_" + std::to_string(pg.i), pg.states);
    check("bombMC", Level5::bombStates());
    check("chainmc", Level5::chainStates());
    check("chairmc", Level5::chairStates());
}

// The item-return guards: each guarded item lists the same users everywhere it is guarded, each
// user's own done step among them (the step its close-up or page records), and one guard step per
// user, none shared. So the item comes back once from every user but the last, in any order.
TEST_F(Level5RowsTest, EveryGuardedItemKnowsAllItsUsers) {
    const lvl::LevelDef& d = Level5::def();
    struct Guard {
        std::string where;
        std::vector<int> users;
        int guard;
        int ownDone;  // the step the user's states record
    };
    std::map<int, std::vector<Guard>> byItem;
    auto scan = [&](const std::string& where, const std::vector<lvl::State>& states) {
        std::vector<int> recorded;
        for (const lvl::State& s : states)
            if (s.record) recorded.push_back(s.record);
        for (const lvl::State& s : states)
            for (const lvl::Action& a : s.acts)
                if (a.kind == lvl::Action::Kind::Return) {
                    int own = 0;
                    for (int u : a.steps)
                        if (std::find(recorded.begin(), recorded.end(), u) != recorded.end()) own = u;
                    byItem[a.item].push_back({where, a.steps, a.step, own});
                }
    };
    for (const lvl::Hotspot& h : d.hotspots) scan("m" + std::to_string(h.k), h.states);
    for (const lvl::Page& pg : d.pages) scan("in_" + std::to_string(pg.i), pg.states);

    const std::map<int, std::vector<std::string>> expected = {
        {7, {"m12", "m14", "m24"}}, {26, {"m23", "m28", "m35"}}, {30, {"m22", "m29"}}, {32, {"m1", "in_2"}}};
    ASSERT_EQ(byItem.size(), expected.size());
    for (const auto& [item, places] : expected) {
        SCOPED_TRACE("item " + std::to_string(item));
        const std::vector<Guard>& gs = byItem[item];
        ASSERT_EQ(gs.size(), places.size());
        std::vector<int> guards, owns;
        for (std::size_t i = 0; i < gs.size(); ++i) {
            EXPECT_EQ(gs[i].where, places[i]);
            std::vector<int> a = gs[i].users, b = gs[0].users;
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            EXPECT_EQ(a, b) << gs[i].where << " lists other users";
            EXPECT_EQ(gs[i].users.size(), places.size()) << gs[i].where;
            EXPECT_NE(gs[i].ownDone, 0) << gs[i].where << ": its own done step is not among the users";
            guards.push_back(gs[i].guard);
            owns.push_back(gs[i].ownDone);
        }
        std::sort(guards.begin(), guards.end());
        std::sort(owns.begin(), owns.end());
        EXPECT_EQ(std::adjacent_find(guards.begin(), guards.end()), guards.end()) << "a guard step shared";
        EXPECT_EQ(std::adjacent_find(owns.begin(), owns.end()), owns.end()) << "two users with one done step";
    }
}
