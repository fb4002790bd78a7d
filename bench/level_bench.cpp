// Level 1 on its real clips: entering a view (the view script, the hotspots' wiring and their
// room looks) and opening a close-up and closing it again, as the shell does them.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "assets/start.h"
#include "com/MainClass.h"
#include "com/Shell.h"
#include "com/level1/Level1.h"
#include "platform/platform.h"

namespace {

struct Level {
    std::unique_ptr<plat::Platform> p;
    plat::ClipRef main, container, controller;

    Level() {
        plat::Platform::Options o;
        o.assetsDir = ESCAPE_ASSET_DIR;
        o.memoryStores = true;
        std::string err;
        p = assets::createPlatform(o, &err);
        LevelTable::clearAll();
        Level1::install(LevelTable::levels[1]);
        Shell::resetAllState();
        main = plat::Clip::createEmpty("main");
        p->stage.root().addChild(main);
        MainClass::MainMC = main;
        MainClass::FrameClip = main;
        container = plat::Clip::createEmpty("MCClip");
        main->addChild(container);
        MainClass::LevelClip = plat::Clip::createEmpty("l1");
        MainClass::LevelClip->setField("num", 1);
        MainClass::ClassRef = LevelTable::levels[1].Globe;
        MainClass::currentMovieClip = hooks().createScene();
        controller = hooks().createController();
        container->addChild(MainClass::currentMovieClip);
        container->addChild(controller);
        p->clock.advanceFrames(2);
    }
    ~Level() {
        Shell::resetAllState();
        LevelTable::clearAll();
    }
    static LevelHooks& hooks() { return LevelTable::levels[1]; }
    [[gnu::noinline]] void view(int v) {
        MainClass::currentMovieClip->gotoAndStop("a" + std::to_string(v));
        hooks().LevelMCInitCallFun();
        hooks().LevelMCInitInWindCallFun();
        p->clock.advanceFrames(2);
    }
};

}  // namespace

static void BM_EnterView(benchmark::State& state) {
    Level l;
    int v = 1;
    for (auto _ : state) {
        v = v == 4 ? 5 : 4;  // views of six and five hotspots
        l.view(v);
    }
}
BENCHMARK(BM_EnterView);

// Out of line, so that a profiler can count one round alone.
[[gnu::noinline]] void openAndClose(Level& l, const plat::ClipRef& hs) {
    MainClass::MClip = hs;
    MainClass::DOWNPRESSED = true;
    MainClass::TopCount = 21;
    hs->gotoAndStop(2);
    Level::hooks().BtnVisibleFun();
    l.p->clock.advanceFrames(1);
    hs->gotoAndStop(1);
    MainClass::DOWNPRESSED = false;
    MainClass::TopCount = 0;
    MainClass::MClip = nullptr;
    Level::hooks().ZoomScriptFun();
    l.view(4);
}

static void BM_OpenAndCloseCloseUp(benchmark::State& state) {
    Level l;
    l.view(4);
    plat::ClipRef hs = MainClass::currentMovieClip->find("Clip4.m21");
    for (auto _ : state) openAndClose(l, hs);
}
BENCHMARK(BM_OpenAndCloseCloseUp);

BENCHMARK_MAIN();
