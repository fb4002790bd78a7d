// Level 1 on its real clips: entering a view (the view script, the hotspots' wiring and their
// room looks) and opening a close-up and closing it again, as the shell does them.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "com/level1/Level1.h"
#include "level_rig.h"

namespace {

struct Level : LevelRig {
    Level() {
        std::string err;
        if (!setUpLevel(1, Level1::install, &err)) std::abort();
        startLevel();
        frames(1);
    }
    ~Level() { tearDownLevel(); }
    [[gnu::noinline]] void view(int v) {
        MainClass::reg.currentMovieClip->gotoAndStop("a" + std::to_string(v));
        hooks().run(hooks().LevelMCInitCallFun);
        hooks().run(hooks().LevelMCInitInWindCallFun);
        frames(2);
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
    MainClass::reg.MClip = hs;
    MainClass::reg.DOWNPRESSED = true;
    MainClass::reg.TopCount = 21;
    hs->gotoAndStop(2);
    l.hooks().run(l.hooks().BtnVisibleFun);
    l.p->clock.advanceFrames(1);
    hs->gotoAndStop(1);
    MainClass::reg.DOWNPRESSED = false;
    MainClass::reg.TopCount = 0;
    MainClass::reg.MClip = nullptr;
    l.hooks().run(l.hooks().ZoomScriptFun);
    l.view(4);
}

static void BM_OpenAndCloseCloseUp(benchmark::State& state) {
    Level l;
    l.view(4);
    plat::ClipRef hs = MainClass::reg.currentMovieClip->find("Clip4.m21");
    for (auto _ : state) openAndClose(l, hs);
}
BENCHMARK(BM_OpenAndCloseCloseUp);

BENCHMARK_MAIN();
