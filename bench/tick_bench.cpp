// One frame tick over 500 clips with frame scripts and per-frame listeners.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/stage.h"

using namespace plat;

namespace {
int g_count = 0;
void onEnter(Event&) { ++g_count; }
}  // namespace

static void BM_FrameTick500(benchmark::State& state) {
    Clock clock;
    Stage stage(clock);
    auto sym = std::make_shared<Symbol>();
    sym->name = "Anim";
    sym->frames = 10;
    sym->plays = true;
    ArtLayer l;
    l.shapes.emplace_back();
    sym->art.push_back(l);
    ClipRef main = Clip::createEmpty("main");
    stage.root().addChild(main);
    for (int i = 0; i < 500; ++i) {
        ClipRef c = Clip::create(sym);
        main->addChild(c);
        for (int f = 1; f <= 10; ++f) c->addFrameScript(f, [] { ++g_count; });
        if (i % 5 == 0) c->addListener(EventType::EnterFrame, onEnter);
    }
    clock.advanceFrames(2);
    for (auto _ : state) {
        clock.advanceFrames(1);
        benchmark::DoNotOptimize(g_count);
    }
}
BENCHMARK(BM_FrameTick500);

BENCHMARK_MAIN();
