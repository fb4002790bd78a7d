// An idle frame makes no heap allocation: playing clips, frame scripts, per-frame listeners,
// a running interval and a tween all run on memory reserved earlier.
#include <gtest/gtest.h>

#include <memory>

#include "alloc_counter.h"
#include "platform/stage.h"

using namespace plat;

namespace {
int g_enter = 0;
void onEnter(Event&) { ++g_enter; }
void onStageEnter(Event&) { ++g_enter; }
}  // namespace

TEST(IdleTick, MakesNoHeapAllocation) {
    Clock clock;
    Stage stage(clock);
    auto sym = std::make_shared<Symbol>();
    sym->name = "Spinner";
    sym->frames = 4;
    sym->plays = true;
    ArtLayer l;
    l.shapes.emplace_back();
    sym->art.push_back(l);
    int scripts = 0;
    ClipRef main = Clip::createEmpty("main");
    stage.root().addChild(main);
    for (int i = 0; i < 50; ++i) {
        ClipRef c = Clip::create(sym, "s");
        main->addChild(c);
        c->addFrameScript(2, [&scripts] { ++scripts; });
        c->addListener(EventType::EnterFrame, onEnter);
    }
    stage.addListener(EventType::EnterFrame, onStageEnter);
    int ticks = 0;
    clock.setInterval(1000, [&ticks] { ++ticks; });
    ClipRef mover = Clip::createEmpty("mover");
    main->addChild(mover);
    stage.tweens().to(mover, 100000, {{Prop::X, 500}});
    clock.advanceMs(2000);  // warm up: lists reach their working size

    std::size_t before = testalloc::count();
    clock.advanceMs(3000);
    std::size_t after = testalloc::count();
    EXPECT_EQ(after - before, 0u);
    EXPECT_GT(scripts, 0);
    EXPECT_GT(g_enter, 0);
    EXPECT_EQ(ticks, 5);
}
