// Level 3's rows against their names and its authored clips: every row carries the game's name of
// what it runs, in the pattern of its place; every state row has its label in the clip it runs on;
// the code pieces have the frames their wrap frame needs and the answers lie on their faces.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "com/level3/Level3Facts.h"
#include "com/level3/Level3.h"
#include "level_rows_fixture.h"
#include "platform/platform.h"

namespace {

struct Level3RowsTest : LevelRowsTest {};

}  // namespace

TEST_F(Level3RowsTest, EveryRowIsNamedAfterItsPlace) { namedAfterTheirPlaces(Level3::def(), 27, 10u); }

// Each state row runs at a label of its clip, and the clip has no label without a row.
TEST_F(Level3RowsTest, EveryStateHasItsLabel) {
    const lvl::LevelDef& d = Level3::def();
    auto labels = [](const plat::Symbol* s) { return s ? s->labels.size() : 0u; };
    for (const lvl::Hotspot& h : d.hotspots) {
        const plat::Symbol* s = sym("Level3_m" + std::to_string(h.k) + "_1");
        ASSERT_TRUE(s) << "m" << h.k;
        EXPECT_EQ(labels(s), h.states.size()) << "m" << h.k;
        for (std::size_t i = 0; i < h.states.size(); ++i) EXPECT_GT(s->frameOf("a" + std::to_string(i + 1)), 0);
    }
    for (const lvl::Page& pg : d.pages) {
        const plat::Symbol* s = sym("Level3_in_" + std::to_string(pg.i));
        ASSERT_TRUE(s) << "in_" << pg.i;
        EXPECT_EQ(labels(s), pg.states.size()) << "in_" << pg.i;
    }
    EXPECT_EQ(labels(childSym(sym("Level3_Clip2"), "rope")), 5u);
    EXPECT_EQ(labels(childSym(sym("Level3_Clip5"), "ladder")), 2u);
}

// A piece of a code with wrap frame W has at least W frames (else it would stop on its last frame
// and never wrap), and every answer is one of its faces 1 to W - 1.
TEST_F(Level3RowsTest, CodePiecesHaveTheirFacesAndAnswers) {
    struct Code {
        int k;
        const char* piece;
        int pieces, wrap;
        const tbl::Ints& answer;
    };
    const Code codes[] = {
        {13, "c", 4, 10, level3::LEVEL3_FRAMEMC3_SUB13_M13_FinArray},
        {18, "c", 4, 11, level3::LEVEL3_FRAMEMC4_SUB18_M18_FinArray},
        {20, "c", 4, 5, level3::LEVEL3_FRAMEMC4_SUB20_M20_FinArray},
        {23, "b", 4, 6, level3::LEVEL3_FRAMEMC5_SUB23_M23_FinArray},
        {24, "c", 3, 7, level3::LEVEL3_FRAMEMC5_SUB24_M24_FinArray},
    };
    for (const Code& c : codes) {
        SCOPED_TRACE("m" + std::to_string(c.k));
        const plat::Symbol* cu = sym("Level3_m" + std::to_string(c.k) + "_1");
        ASSERT_EQ(c.answer.size(), static_cast<std::size_t>(c.pieces) + 1);
        for (int i = 1; i <= c.pieces; ++i) {
            const plat::Symbol* piece = childSym(cu, c.piece + std::to_string(i));
            ASSERT_TRUE(piece) << i;
            EXPECT_GE(piece->frames, c.wrap);
            EXPECT_GE(c.answer[static_cast<std::size_t>(i)], 1);
            EXPECT_LE(c.answer[static_cast<std::size_t>(i)], c.wrap - 1);
        }
    }
    // m15's switches: a rest frame, then an animation from frame 2 that reaches "a3" well within the
    // 600 ms before the check.
    const plat::Symbol* sw = childSym(sym("Level3_m15_1"), "c1");
    ASSERT_TRUE(sw);
    EXPECT_EQ(sw->frameOf("a1"), 1);
    EXPECT_GT(sw->frameOf("a3"), 2);
    EXPECT_LT(sw->frameOf("a3"), 2 + 18);
}

// An item accepted by a target is never lost: the kit records the step of the state after the one
// that waits for the item at the drop itself, so every waiting state of the level (close-ups, pages
// and in-room clips) has a recording state after it. Page 2's copies are the exception: the shell
// records one step per copy as it places it.
TEST_F(Level3RowsTest, EveryDropHasARecordingStateAfterIt) {
    const lvl::LevelDef& d = Level3::def();
    auto check = recordsAfterDrops;
    for (const lvl::Hotspot& h : d.hotspots) check("m" + std::to_string(h.k), h.states);
    for (const lvl::Page& pg : d.pages) check("in_" + std::to_string(pg.i), pg.states);
    check("rope", Level3::ropeStates());
    check("ladder", Level3::ladderStates());
}
