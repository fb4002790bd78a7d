// Level 2's description: every row carries the game's names in the pattern of its place (the shell
// finds m20's, m25's and m28's close-ups by them), every state row has its label in the authored
// clip, and the rows that mend the level's known faults keep their forms.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/loader.h"
#include "com/shell/MainClass.h"
#include "com/level2/Level2.h"
#include "platform/platform.h"

namespace {

using lvl::Action;

const Action* first(const lvl::State& s, Action::Kind k) {
    for (const Action& a : s.acts)
        if (a.kind == k) return &a;
    return nullptr;
}

}  // namespace

TEST(Level2Rows, EveryRowIsNamedAfterItsPlace) {
    const lvl::LevelDef& d = Level2::def();
    std::vector<int> seen(38, 0);
    ASSERT_EQ(d.views.size(), 4u);
    for (const lvl::View& v : d.views) {
        EXPECT_EQ(std::string(v.name), "LEVEL2_FRAMEMC_FUN" + std::to_string(v.v));
        EXPECT_EQ(std::string(v.ref), "LEVEL2_FRAMEMC" + std::to_string(v.v));
        for (int k = v.first; k <= v.last; ++k) {
            const lvl::Hotspot* h = d.hotspot(k);
            ASSERT_TRUE(h) << "m" << k;
            ++seen[static_cast<std::size_t>(k)];
            const std::string ref = "LEVEL2_FRAMEMC" + std::to_string(v.v) + "_SUB" + std::to_string(k);
            EXPECT_EQ(std::string(h->name), "LEVEL2_M" + std::to_string(k) + "Fun");
            EXPECT_EQ(std::string(h->ref), ref);
            EXPECT_EQ(std::string(h->openName), ref + "FUN_2");
            EXPECT_EQ(std::string(h->roomLook.name), ref + "FUN_1");
            for (std::size_t i = 0; i < h->states.size(); ++i) {
                ASSERT_TRUE(h->states[i].name);
                EXPECT_EQ(std::string(h->states[i].name), ref + "FUN_2_" + std::to_string(i + 1));
            }
        }
    }
    for (int k = 1; k <= 37; ++k) EXPECT_EQ(seen[static_cast<std::size_t>(k)], 1) << "m" << k << " in exactly one view";
    ASSERT_EQ(d.pages.size(), 10u);
    for (const lvl::Page& p : d.pages) {
        const std::string ref = "LEVEL2_INNERWINDOWMC_IN" + std::to_string(p.i);
        EXPECT_EQ(std::string(p.name), "LEVEL2_INNERWINDOWMC_FUN" + std::to_string(p.i));
        EXPECT_EQ(std::string(p.ref), ref);
        for (std::size_t i = 0; i < p.states.size(); ++i)
            EXPECT_EQ(std::string(p.states[i].name), ref + "_" + std::to_string(i + 1));
    }
    // the close-ups that the shell's multi-item and pickup rules find by name
    EXPECT_EQ(std::string(d.hotspot(28)->ref) + "_M28", "LEVEL2_FRAMEMC3_SUB28_M28");
    EXPECT_EQ(std::string(d.hotspot(20)->ref) + "_M20", "LEVEL2_FRAMEMC2_SUB20_M20");
    EXPECT_EQ(std::string(d.hotspot(25)->ref) + "_M25", "LEVEL2_FRAMEMC3_SUB25_M25");
}

TEST(Level2Rows, EveryStateHasItsLabelInTheAuthoredClips) {
    std::unique_ptr<plat::Platform> p = plat::Platform::forTests();
    auto err = assets::loadLibrary(ESCAPE_ASSET_DIR "/level2", p->library);
    ASSERT_FALSE(err) << err->text();
    const lvl::LevelDef& d = Level2::def();
    for (const lvl::Hotspot& h : d.hotspots) {
        plat::ClipRef cu = p->make("Level2_m" + std::to_string(h.k) + "_1");
        for (std::size_t i = 0; i < h.states.size(); ++i)
            EXPECT_GT(cu->frameOf("a" + std::to_string(i + 1)), 0) << "m" << h.k << "_1 a" << i + 1;
        EXPECT_EQ(cu->frameOf("a" + std::to_string(h.states.size() + 1)), 0) << "m" << h.k << "_1 has a label no row serves";
    }
    for (const lvl::Page& pg : d.pages) {
        plat::ClipRef c = p->make("Level2_in_" + std::to_string(pg.i));
        for (std::size_t i = 0; i < pg.states.size(); ++i)
            EXPECT_GT(c->frameOf("a" + std::to_string(i + 1)), 0) << "in_" << pg.i << " a" << i + 1;
    }
    plat::ClipRef rope = p->make("Level2_rope");
    EXPECT_EQ(rope->frameOf("a1"), 1);
    EXPECT_GT(rope->frameOf("a2"), 2) << "the rope's animation lies between its labels";
}

// The forms that keep the level's known faults away: the rope registers only while no close-up is
// open and its recording state is the one after the drop; the two multi-item targets are the kit's
// slots (filled targets go on when shown again); m20's state after its filled target records
// step 44; the exit keeps input off until the thank-you clip ends.
TEST(Level2Rows, TheRowsThatMendKnownFaultsKeepTheirForms) {
    const lvl::LevelDef& d = Level2::def();
    const lvl::Hotspot& m20 = *d.hotspot(20);
    const lvl::Hotspot& m28 = *d.hotspot(28);
    const Action* two = first(m20.states[1], Action::Kind::Slots);
    ASSERT_TRUE(two);
    EXPECT_EQ(two->slots, 2);
    EXPECT_TRUE(two->second);  // the second pair of slot tables
    EXPECT_STREQ(two->marker, "s");
    EXPECT_EQ(two->singleDropAfter, 45);  // item 29 after the swap
    EXPECT_EQ(m20.states[2].record, 44);
    const Action* three = first(m28.states[0], Action::Kind::Slots);
    ASSERT_TRUE(three);
    EXPECT_EQ(three->slots, 3);
    EXPECT_FALSE(three->second);
    EXPECT_EQ(m28.states[1].record, 21);
    EXPECT_TRUE(m28.states[1].inputOff);
    const lvl::State& exitShut = d.hotspot(37)->states[2];
    EXPECT_FALSE(exitShut.inputOn);
    EXPECT_TRUE(first(exitShut, Action::Kind::CloseSelf));
}

// The rope, an in-room clip of view 1, registers its drop target for item 47 each time view 1's
// script runs, but only while no close-up is open: a close-up's own target (one that continue
// restored among them) is never replaced by it. Once step 61 is set it hangs and registers nothing.
TEST(Level2Rows, TheRopeRegistersOnlyWhileNoCloseUpIsOpen) {
    std::unique_ptr<plat::Platform> p = plat::Platform::forTests();
    auto err = assets::loadLibrary(ESCAPE_ASSET_DIR "/level2", p->library);
    ASSERT_FALSE(err) << err->text();
    MainClass::resetAllState();
    tbl::Ints steps = tbl::zeros(74), complete = tbl::zeros(37);
    MainClass::reg.ClassRef.HitProcessArr = &steps;
    MainClass::reg.ClassRef.CompleteArr = &complete;
    plat::ClipRef view = p->make("Level2_Clip1", "Clip1");
    p->stage.root().addChild(view);
    plat::ClipRef rope = view->child("ropemc");
    ASSERT_TRUE(rope);
    struct Case {
        int openHotspot;
        bool hung;
        bool registers;
    };
    for (const Case& c : {Case{0, false, true}, Case{7, false, false}, Case{0, true, false}}) {
        SCOPED_TRACE("close-up " + std::to_string(c.openHotspot) + (c.hung ? ", step 61" : ""));
        MainClass::reg.HIT_ID = 0;
        MainClass::reg.HIT_PARENT_CLIP = nullptr;
        MainClass::reg.TopCount = c.openHotspot;
        steps[61] = c.hung ? 1 : 0;
        Level2::ropemcFun(view);
        p->clock.advanceFrames(1);
        EXPECT_EQ(MainClass::reg.HIT_ID, c.registers ? 47 : 0);
        EXPECT_EQ(MainClass::reg.HIT_PARENT_CLIP == rope, c.registers);
        EXPECT_EQ(rope->currentLabel(), c.hung ? "a2" : "a1");
    }
    MainClass::resetAllState();
}
