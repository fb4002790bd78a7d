// Software rendering of a busy 300-clip scene: time per frame, and heap allocations per frame
// (an idle frame, with nothing changed, must make none).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "counting_new.h"
#include "platform/sdl/render.h"
#include "platform/stage.h"

namespace {

using namespace plat;

// The symbol depends on i alone, so each run draws the same scene. Names repeat every 12 while the
// art does not: 0 and 12 are both "item0" rectangles, but with different fills and opacity, so a
// name does not identify the art.
std::shared_ptr<Symbol> makeSymbol(int i) {
    auto s = std::make_shared<Symbol>();
    s->name = "item" + std::to_string(i % 12);
    ArtLayer l;
    ShapeArt sh;
    switch (i % 3) {
        case 0:
            sh.kind = ShapeArt::Kind::Rect;
            sh.box = {-20, -15, 40, 30};
            break;
        case 1:
            sh.kind = ShapeArt::Kind::Ellipse;
            sh.box = {-18, -18, 36, 36};
            break;
        default:
            sh.kind = ShapeArt::Kind::Polygon;
            // The point {0, 5} cuts a notch into one side, so the polygon is concave and the fill
            // cannot assume a convex outline.
            sh.points = {{-20, -20}, {20, -20}, {20, 20}, {0, 5}, {-20, 20}};
            break;
    }
    // The remainder is taken before the sum and stays below 0xa0a0a0, so the largest possible
    // colour is 0xc0e0ff and no channel overflows into the next.
    sh.fill = 0x204060u + static_cast<std::uint32_t>(i * 0x0a1307) % 0xa0a0a0u;
    sh.outlined = i % 2 == 0;
    sh.outline = 0x101010;
    sh.outlineWidth = 2;
    if (i % 7 == 0) sh.fillAlpha = 0.6;
    l.shapes.push_back(sh);
    if (i % 10 == 0) {
        CaptionArt c;
        c.text = "Item " + std::to_string(i % 12);
        c.box = {-20, -15, 40, 30};
        c.size = 10;
        c.color = 0xffffff;
        l.captions.push_back(c);
    }
    s->art.push_back(l);
    return s;
}

struct BusyScene {
    BusyScene() : stage(clock) {
        // A room backdrop, then 300 clips in groups of 10 under rotated and faded parents.
        auto back = std::make_shared<Symbol>();
        back->name = "room";
        ArtLayer l;
        ShapeArt wall;
        wall.box = {0, 0, 800, 480};
        wall.fill = 0xd8cfc0;
        l.shapes.push_back(wall);
        back->art.push_back(l);
        stage.root().addChild(Clip::create(back, "room"));
        for (int g = 0; g < 30; ++g) {
            ClipRef group = Clip::createEmpty("group");
            // Ten columns by three rows through integer division: g = 23 is column 3, row 2,
            // placed at 268, 340.
            group->setPos(40 + (g % 10) * 76, 60 + (g / 10) * 140);
            group->setRotation(g * 12);
            if (g % 4 == 0) group->setAlpha(0.8);
            if (g % 5 == 0) group->setClipRect({-60, -60, 120, 120});
            stage.root().addChild(group);
            groups.push_back(group);
            for (int k = 0; k < 10; ++k) {
                int i = g * 10 + k;
                ClipRef c = Clip::create(makeSymbol(i));
                // Two rows of five centred on the group's origin: k = 7 gives x = 2 * 14 - 28 = 0
                // and y = 30 - 15 = 15.
                c->setPos((k % 5) * 14 - 28, (k / 5) * 30 - 15);
                c->setScale(0.5 + (k % 3) * 0.2);
                c->setRotation(k * 20);
                // Six clips glow (i = 0, 50 up to 250). Each is the first child of a group whose
                // number divides by 5, so each glow is also drawn under a clip rectangle.
                if (i % 50 == 0) c->setFilters({Glow{0xffee00, 1, 10, 10, 2, 1, false, false}});
                group->addChild(c);
            }
        }
        // Text fields as the shell has them: a timer, a level title, a hint.
        TextFieldDef t;
        // One definition serves all three fields, so values carry over: the title keeps size 20
        // from the timer, and only the hint is centred.
        t.box = {680, 10, 110, 30};
        t.size = 20;
        t.text = "00:00";
        timer = Clip::createText(t, "timer");
        stage.root().addChild(timer);
        t.box = {10, 10, 300, 30};
        t.text = "Level 1";
        stage.root().addChild(Clip::createText(t, "title"));
        t.box = {200, 440, 400, 40};
        t.size = 14;
        t.align = "center";
        t.text = "Look around the room for something useful";
        stage.root().addChild(Clip::createText(t, "hint"));
    }
    // Walks the tree with its own stack and leaves the root out of the result. The constructor
    // adds 1 backdrop, 30 groups, 300 items and 3 text fields, 334 in all.
    int clips() const {
        int n = 0;
        std::vector<const Clip*> todo{&const_cast<Stage&>(stage).root()};
        while (!todo.empty()) {
            const Clip* c = todo.back();
            todo.pop_back();
            ++n;
            for (const auto& ch : c->children()) todo.push_back(ch.get());
        }
        return n - 1;
    }

    // Must stay declared before stage: members are built in declaration order, and the stage is
    // constructed from this clock.
    Clock clock;
    Stage stage;
    std::vector<ClipRef> groups;
    ClipRef timer;
};

// Call after the timing loop, when the iteration count is final. Allocations are averaged over the
// run, while triangles and draw calls describe the last frame only.
void report(benchmark::State& state, long allocs, const sdl::RenderStats& st, int clips) {
    state.counters["allocs/frame"] = static_cast<double>(allocs) / static_cast<double>(state.iterations());
    state.counters["triangles"] = static_cast<double>(st.trianglesLastFrame);
    state.counters["drawcalls"] = static_cast<double>(st.drawCallsLastFrame);
    state.counters["clips"] = clips;
}

// Every frame something moves: a group turns, as a tween would.
void BM_FrameWithChanges(benchmark::State& state) {
    BusyScene scene;
    sdl::SoftwareCanvas canvas(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // Drawn before the counter is read, so the first frame's setup stays out of the result.
    canvas.render(scene.stage);
    long before = benchalloc::count.load();
    int f = 0;
    for (auto _ : state) {
        // Groups take turns: frame 30 comes back to group 0 with rotation 90.
        scene.groups[static_cast<std::size_t>(f % 30)]->setRotation(f * 3.0);
        ++f;
        canvas.render(scene.stage, {}, false);
    }
    report(state, benchalloc::count.load() - before, canvas.renderer().stats(), scene.clips());
}
// The second size has four times the pixels for the same scene, which separates per-pixel cost
// from per-clip cost.
BENCHMARK(BM_FrameWithChanges)->Args({800, 480})->Args({1600, 960})->Unit(benchmark::kMillisecond);

// The timer text changes once a second; the frame redraws with one new text texture.
void BM_FrameWithNewText(benchmark::State& state) {
    BusyScene scene;
    sdl::SoftwareCanvas canvas(800, 480);
    canvas.render(scene.stage);
    int s = 0;
    long before = benchalloc::count.load();
    for (auto _ : state) {
        ++s;
        // For s = 75 this gives "01:15": 75 / 60 = 1 gets a leading zero, 75 % 60 = 15 does not.
        scene.timer->setText((s / 60 < 10 ? "0" : "") + std::to_string(s / 60 % 100) + (s % 60 < 10 ? ":0" : ":") +
                             std::to_string(s % 60));
        canvas.render(scene.stage, {}, false);
    }
    report(state, benchalloc::count.load() - before, canvas.renderer().stats(), scene.clips());
}
BENCHMARK(BM_FrameWithNewText)->Unit(benchmark::kMillisecond);

// Nothing changed: the frame is skipped.
void BM_IdleFrame(benchmark::State& state) {
    BusyScene scene;
    sdl::SoftwareCanvas canvas(800, 480);
    canvas.render(scene.stage);
    sdl::OverlayState none;
    long before = benchalloc::count.load();
    for (auto _ : state) benchmark::DoNotOptimize(canvas.render(scene.stage, none, false));
    report(state, benchalloc::count.load() - before, canvas.renderer().stats(), scene.clips());
}
BENCHMARK(BM_IdleFrame);

// A full-window advertisement over the scene, its countdown ticking.
void BM_FrameWithInterstitial(benchmark::State& state) {
    BusyScene scene;
    sdl::SoftwareCanvas canvas(800, 480);
    sdl::OverlayState o;
    o.interstitial = true;
    double left = 3;
    for (auto _ : state) {
        // Runs 2, 1, 0, 3 and round again, so the countdown value differs on every frame.
        left = left <= 0 ? 3 : left - 1;
        o.interstitialSecondsLeft = left;
        canvas.render(scene.stage, o, true);
    }
}
BENCHMARK(BM_FrameWithInterstitial)->Unit(benchmark::kMillisecond);

}  // namespace

// Stays outside the unnamed namespace because it defines main.
BENCHMARK_MAIN();
