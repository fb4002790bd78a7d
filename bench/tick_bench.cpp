// One frame tick over 500 clips with frame scripts and per-frame listeners.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/stage.h"

using namespace plat;

namespace {
int g_count = 0;
void onEnter(Event&) { ++g_count; }
}  // namespace

// Art 0: every frame shows the same art. Art 1: each frame its own art, as an animation does, so
// that every frame change marks where the picture changes.
static void BM_FrameTick500(benchmark::State& state) {
    Clock clock;
    Stage stage(clock);
    auto sym = std::make_shared<Symbol>();
    sym->name = "Anim";
    sym->frames = 10;
    sym->plays = true;
    if (state.range(0) == 0) {
        ArtLayer l;
        l.shapes.emplace_back();
        sym->art.push_back(l);
    } else {
        for (int f = 1; f <= 10; ++f) {
            ArtLayer l;
            l.first = l.last = f;
            l.shapes.emplace_back();
            l.shapes.back().box = {static_cast<double>(f), 0, 20, 20};
            sym->art.push_back(l);
        }
    }
    ClipRef main = Clip::createEmpty("main");
    stage.root().addChild(main);
    for (int i = 0; i < 500; ++i) {
        ClipRef c = Clip::create(sym);
        c->setPos((i % 25) * 32, (i / 25) * 24);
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
BENCHMARK(BM_FrameTick500)->ArgName("art")->Arg(0)->Arg(1);

BENCHMARK_MAIN();
