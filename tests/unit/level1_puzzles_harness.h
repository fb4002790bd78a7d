#pragma once
// A bare stage for level 1's puzzles: the fixture close-ups, a main clip that carries the input
// lock, a table of steps standing in for the level's state record, and the few scripts of the
// close-ups' states that lead into and out of each puzzle, written here as the level writes them.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "assets/loader.h"
#include "com/shell/MainClass.h"
#include "com/level1/Level1.h"
#include "platform/platform.h"

namespace l1p {

using Script = std::function<void(plat::Clip& closeUp)>;
using Scripts = std::map<std::string, Script>;

struct PuzzleStage : ::testing::Test {
    std::unique_ptr<plat::Platform> platform;
    tbl::Ints steps = tbl::zeros(80);
    plat::ClipRef main;

    void SetUp() override {
        platform = plat::Platform::forTests();
        auto err = assets::loadLibrary(ESCAPE_TEST_DIR "/unit/level1_puzzles_fixtures", platform->library);
        ASSERT_FALSE(err) << err->text();
        MainClass::resetAllState();
        resetPuzzles();
        main = plat::Clip::createEmpty("main");
        platform->stage.root().addChild(main);
        MainClass::reg.MainMC = main;
        MainClass::reg.ClassRef.HitProcessArr = &steps;
    }
    void TearDown() override {
        MainClass::resetAllState();
        resetPuzzles();
        main.reset();
        platform.reset();
    }

    // A close-up opened in the main clip, its state scripts attached; its "a1" runs on the next frame.
    plat::ClipRef open(const std::string& symbol, const std::string& name, const Scripts& scripts) {
        plat::ClipRef c = platform->make(symbol, name);
        main->addChild(c);
        plat::WeakClip weak = c;
        for (const auto& [label, script] : scripts) {
            int f = c->frameOf(label);
            EXPECT_GT(f, 0) << symbol << " has no label " << label;
            c->addFrameScript(f, [weak, script] {
                if (auto self = weak.lock()) script(*self);
            });
        }
        frames(1);
        return c;
    }
    // The close-up discarded (the hotspot closed, or the level's clips removed).
    static void discard(const plat::ClipRef& c) { c->removeFromParent(); }

    // A tap at the centre of a clip's visible bounds, through hit testing and the input lock.
    void tap(const plat::ClipRef& c) {
        ASSERT_TRUE(c) << "no such clip";
        ASSERT_TRUE(c->visibleOnStage()) << c->name() << " is not visible";
        plat::Rect b = c->stageBounds();
        platform->stage.pointerDown(b.cx(), b.cy());
        platform->stage.pointerUp(b.cx(), b.cy());
    }
    void wait(double ms) { platform->clock.advanceMs(ms); }
    void frames(int n) { platform->clock.advanceFrames(n); }
    bool inputOn() const { return main->mouseEnabled() && main->mouseChildren(); }
    bool step(int n) const { return tbl::at(steps, n) == 1; }

    // A door that opens a nested close-up on its "a2".
    static void openDoor(plat::Clip& closeUp) {
        MainClass::reg.DOWNPARENT_CLIP = closeUp.ref();
        MainClass::reg.DOWNPARENT_PRESSED = true;
        closeUp.gotoAndStop("a2");
    }
    // The down button: a nested close-up goes back to its "a1", else the close-up closes; both
    // run the level's puzzle reset.
    static void downButton(const plat::ClipRef& closeUp) {
        if (MainClass::reg.DOWNPARENT_PRESSED && MainClass::reg.DOWNPARENT_CLIP) {
            MainClass::reg.DOWNPARENT_CLIP->gotoAndStop("a1");
            MainClass::reg.DOWNPARENT_CLIP = nullptr;
            MainClass::reg.DOWNPARENT_PRESSED = false;
        } else if (closeUp) {
            discard(closeUp);
        }
        resetPuzzles();
    }
    // The level's puzzle reset (the shell's ResetVariableFun for level 1).
    static void resetPuzzles() { lvl::resetPuzzles(Level1::def()); }
};

inline bool glowsWith(const plat::Clip& c, const plat::Glow& g) {
    if (c.filters().size() != 1) return false;
    const plat::Glow& f = c.filters()[0];
    return f.color == g.color && f.alpha == g.alpha && f.blurX == g.blurX && f.blurY == g.blurY &&
           f.strength == g.strength && f.quality == g.quality && f.inner == g.inner && f.knockout == g.knockout;
}

}  // namespace l1p
