#pragma once
// Level 1 on its real authored clips, with the shell's references set by hand: a main clip that
// holds the input lock, a play container, the current level and its state record. The shell's own
// operations are not here; the helpers below do what the shell would (open and close a close-up,
// turn to a view, a good drop, a window page).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "com/level1/Globe1.h"
#include "assets/start.h"
#include "com/shell/Shell.h"
#include "com/level/LevelDef.h"
#include "com/level1/Level1.h"
#include "level_rig.h"
#include "platform/platform.h"

struct Level1Test : ::testing::Test, LevelRig {
    void SetUp() override {
        std::string err;
        ASSERT_TRUE(setUpLevel(1, Level1::install, &err)) << err;
    }
    void TearDown() override { tearDownLevel(); }

    static LevelHooks& L1() { return LevelTable::levels[1]; }

    plat::ClipRef scene() const { return MainClass::reg.currentMovieClip; }
    plat::ClipRef at(const std::string& path) const { return scene() ? scene()->find(path) : nullptr; }
    static int viewOf(int k) { return k <= 5 ? 1 : k <= 10 ? 2 : k <= 15 ? 3 : k <= 21 ? 4 : k <= 26 ? 5 : 6; }
    plat::ClipRef hotspot(int k) const { return at("Clip" + std::to_string(viewOf(k)) + ".m" + std::to_string(k)); }

    // The shell turns to view v (an arrow) and the level re-attaches its scripts.
    void goView(int v) {
        scene()->gotoAndStop("a" + std::to_string(v));
        L1().run(L1().LevelMCInitCallFun);
        L1().run(L1().LevelMCInitInWindCallFun);
        frames(1);
    }
    // The shell opens hotspot k's close-up; its first state runs on the next frame.
    plat::ClipRef open(int k) {
        plat::ClipRef hs = hotspot(k);
        EXPECT_TRUE(hs) << "m" << k;
        if (!hs) return nullptr;
        MainClass::reg.MClip = hs;
        MainClass::reg.DOWNPRESSED = true;
        MainClass::reg.TopCount = k;
        if (hs->parent()) hs->parent()->raiseToTop(*hs);
        hs->gotoAndStop(2);
        L1().run(L1().BtnVisibleFun);
        frames(1);
        return hs->child("m" + std::to_string(k) + "_1");
    }
    // The shell closes the open close-up and the level re-attaches its scripts.
    void close() {
        if (MainClass::reg.MClip) MainClass::reg.MClip->gotoAndStop(1);
        MainClass::reg.DOWNPRESSED = false;
        MainClass::reg.TopCount = 0;
        MainClass::reg.MClip = nullptr;
        clearRegisters();
        L1().run(L1().ZoomScriptFun);
        L1().run(L1().LevelMCInitCallFun);
        L1().run(L1().LevelMCInitInWindCallFun);
        L1().run(L1().BtnVisibleFun);
        frames(1);
    }
    // The shell's first press of the down button while a nested close-up is open.
    void downToNested() {
        ASSERT_TRUE(MainClass::reg.DOWNPARENT_PRESSED);
        plat::ClipRef c = MainClass::reg.DOWNPARENT_CLIP;
        MainClass::reg.DOWNPARENT_CLIP = nullptr;
        MainClass::reg.DOWNPARENT_PRESSED = false;
        if (c) c->gotoAndStop("a1");
    }
    static void clearRegisters() {
        MainClass::reg.HIT_ID = 0;
        MainClass::reg.HIT_MOVE_CLIP = nullptr;
        MainClass::reg.HIT_PARENT_CLIP = nullptr;
    }
    // A good drop of the registered item: the target plays on from its next frame, then the
    // registers are cleared.
    void drop(int item) {
        ASSERT_EQ(MainClass::reg.HIT_ID, item);
        plat::ClipRef t = MainClass::reg.HIT_PARENT_CLIP;
        ASSERT_TRUE(t);
        lvl::dropAccepted(t);
        t->gotoAndPlay(t->currentFrame() + 1);
        clearRegisters();
    }
    // The shell opens window page k.
    plat::ClipRef page(int k) {
        plat::ClipRef w = at("InWind");
        w->gotoAndStop(k);
        L1().run(L1().LevelMCInitInWindCallFun);
        frames(1);
        return w->child("in_" + std::to_string(k));
    }
    // A tap at the centre of a clip, through the stage's hit testing.
    void tap(const plat::ClipRef& c) {
        ASSERT_TRUE(c);
        plat::Rect r = c->stageBounds();
        ASSERT_FALSE(r.empty()) << c->name() << " is not on the stage";
        p->stage.pointerDown(r.cx(), r.cy());
        p->stage.pointerUp(r.cx(), r.cy());
    }
    static bool step(int n) { return Globe1::HitProcessArr[static_cast<std::size_t>(n)] == 1; }
    static void setSteps(std::initializer_list<int> steps) {
        for (int n : steps) Globe1::HitProcessArr[static_cast<std::size_t>(n)] = 1;
    }
    static void takeItem(int n) { Globe1::ObjectTakeArr[static_cast<std::size_t>(n)] = 1; }
    // A pickup offered to the player: shown and armed with the shell's pickup.
    static bool offered(const plat::ClipRef& c) {
        return c && c->visible() && c->hasListener(plat::EventType::Tap, MainClass::ObjectTakeClipFun);
    }
    static std::string label(const plat::ClipRef& c) { return c ? c->currentLabel() : "(none)"; }
};
