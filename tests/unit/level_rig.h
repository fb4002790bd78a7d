#pragma once
// One level on the game's real authored clips, with the shell's references set by hand: a main clip
// that holds the input lock, a play container, the level's slot filled and its state record current.
// The shell's own operations are not here. Free of the test framework, so that the benchmarks use
// it too.
#include <memory>
#include <string>

#include "assets/start.h"
#include "com/Game.h"
#include "com/shell/LevelApi.h"
#include "com/shell/MainClass.h"
#include "com/shell/Shell.h"
#include "platform/platform.h"

// The platform on the game's clips (ESCAPE_ASSET_DIR), with stores in memory.
inline std::unique_ptr<plat::Platform> realPlatform(std::string* err) {
    plat::Platform::Options o;
    o.assetsDir = ESCAPE_ASSET_DIR;
    o.memoryStores = true;
    return assets::createPlatform(o, err);
}

struct LevelRig {
    std::unique_ptr<plat::Platform> p;
    plat::ClipRef main, container, controller;
    int level = 0;

    // Level n in its slot (the game's other levels in theirs), chosen (the chooser's button carries its number); false with `error`
    // when the clips cannot be loaded.
    bool setUpLevel(int n, void (*install)(LevelHooks&), std::string* error) {
        p = realPlatform(error);
        if (!p) return false;
        level = n;
        // The game's levels, with `install` as level n.
        std::vector<escape::LevelEntry> list = escape::levels();
        list[static_cast<std::size_t>(n - 1)] = install;
        LevelTable::registerLevels(list);
        Shell::resetAllState();
        main = plat::Clip::createEmpty("main");
        p->stage.root().addChild(main);
        MainClass::reg.MainMC = main;
        MainClass::reg.FrameClip = main;
        container = plat::Clip::createEmpty("MCClip");
        main->addChild(container);
        MainClass::reg.LevelClip = plat::Clip::createEmpty("l" + std::to_string(n));
        MainClass::reg.LevelClip->setField("num", n);
        MainClass::reg.ClassRef = hooks().Globe;
        return true;
    }
    void tearDownLevel() {
        Shell::resetAllState();
        LevelTable::clearAll();
    }
    LevelHooks& hooks() const { return LevelTable::levels[level]; }

    // Level choice: scene clip and controller into the play container, the scene on the saved view
    // (frame 1 for 0); the view script runs on the next frame.
    void startLevel(int curFrame = 0) {
        if (MainClass::reg.currentMovieClip) MainClass::reg.currentMovieClip->removeFromParent();
        if (controller) controller->removeFromParent();
        MainClass::reg.CurFrame = curFrame;
        MainClass::reg.currentMovieClip = hooks().createScene(hooks());
        controller = hooks().createController(hooks());
        container->addChild(MainClass::reg.currentMovieClip);
        container->addChild(controller);
        frames(1);
    }
    void frames(int n) { p->clock.advanceFrames(n); }
    void wait(double ms) { p->clock.advanceMs(ms); }
    bool inputOn() const { return main->mouseEnabled() && main->mouseChildren(); }
};
