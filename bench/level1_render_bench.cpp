// Drawing level 1's real views with the game's renderer on SDL's software renderer at 800x480.
// The level is played through by the headless driver (its scripted play-through), which halts at
// every room and close-up it shows; there each view is measured:
//   Full/VIEW   a redraw of the whole view (as after the window was exposed);
//   Texts/VIEW  a frame where only the countdown and the score change, as they do every second;
//   Idle/VIEW   a frame where nothing changed (it paints nothing; allocations counted).
// Baseline: plain SDL, no game code: 300 opaque 40x30 filled rectangles and 300 text textures a
// frame, on the same kind of renderer, so that the ratio is read from one run. A summary of the
// run follows the table.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "counting_new.h"
#include "platform/sdl/render.h"
#include "platform/sdl/text_cache.h"
#include "platform/stage.h"
#include "tour/tour.h"

namespace {

constexpr int kW = 800, kH = 480;

// ---------------------------------------------------------------- the walk through the level

// Plays the tour on a thread of its own and holds it at each view until the benchmarks of that
// view have run. The game is only ever touched by one thread at a time: the walk while it plays,
// the benchmark while the walk waits.
class Walk {
public:
    struct At {
        plat::Stage* stage = nullptr;
        plat::OverlayState overlays;
    };

    void start(tour::Plan plan) {
        thread_ = std::thread([this, plan = std::move(plan)] {
            std::ostringstream log;
            int rc = tour::run(
                plan,
                [this](const tour::Stop& s, plat::Stage& stage, const plat::OverlayState& ov) {
                    if (!tour::isView(s)) return true;
                    std::unique_lock<std::mutex> lock(m_);
                    name_ = s.name;
                    at_ = {&stage, ov};
                    halted_ = true;
                    cv_.notify_all();
                    cv_.wait(lock, [this] { return go_ || quitting_; });
                    go_ = halted_ = false;
                    return !quitting_;
                },
                log);
            std::lock_guard<std::mutex> lock(m_);
            if (rc != 0) std::fprintf(stderr, "the play-through failed:\n%s", log.str().c_str());
            done_ = true;
            cv_.notify_all();
        });
    }

    // Lets the walk play on until it halts at the named view; false once it has passed it.
    bool reach(const std::string& name, At& at) {
        std::unique_lock<std::mutex> lock(m_);
        for (;;) {
            cv_.wait(lock, [this] { return done_ || (halted_ && !go_); });
            if (done_) return false;
            if (name_ == name) {
                at = at_;
                return true;
            }
            go_ = true;
            cv_.notify_all();
        }
    }

    ~Walk() {
        {
            std::lock_guard<std::mutex> lock(m_);
            quitting_ = true;
            cv_.notify_all();
        }
        if (thread_.joinable()) thread_.join();
    }

private:
    std::thread thread_;
    std::mutex m_;
    std::condition_variable cv_;
    std::string name_;
    At at_;
    bool halted_ = false, go_ = false, done_ = false, quitting_ = false;
};

Walk* gWalk = nullptr;
plat::sdl::SoftwareCanvas* gCanvas = nullptr;

bool reach(benchmark::State& state, const std::string& view, Walk::At& at) {
    if (gWalk->reach(view, at)) return true;
    state.SkipWithError("the play-through did not halt at this view");
    return false;
}

plat::ClipRef shellText(plat::Stage& stage, const char* name) {
    plat::Clip& root = stage.root();
    return root.numChildren() > 0 ? root.childAt(0)->child(name) : nullptr;
}

void fullRedraw(benchmark::State& state, const std::string& view) {
    Walk::At at;
    if (!reach(state, view, at)) return;
    for (auto _ : state) {
        gCanvas->renderer().invalidate();
        gCanvas->render(*at.stage, at.overlays, false);
    }
    state.counters["drawcalls"] = static_cast<double>(gCanvas->renderer().stats().drawCallsLastFrame);
}

// The countdown goes down and the score up, one step a frame: each frame shows texts not drawn
// before, as each second of play does.
void textsChange(benchmark::State& state, const std::string& view) {
    Walk::At at;
    if (!reach(state, view, at)) return;
    plat::ClipRef time = shellText(*at.stage, "timetxt"), score = shellText(*at.stage, "scoretxt");
    if (!time || !score) {
        state.SkipWithError("no countdown or score text on the stage");
        return;
    }
    gCanvas->render(*at.stage, at.overlays, false);
    static int second = 0;
    for (auto _ : state) {
        ++second;
        time->setText(std::to_string(480 - second % 480));
        score->setText(std::to_string(7 * (second % 100000)));
        gCanvas->render(*at.stage, at.overlays, false);
    }
}

void idle(benchmark::State& state, const std::string& view) {
    Walk::At at;
    if (!reach(state, view, at)) return;
    gCanvas->render(*at.stage, at.overlays, false);
    std::uint64_t drawn = gCanvas->renderer().stats().framesDrawn;
    long before = benchalloc::count.load();
    for (auto _ : state) benchmark::DoNotOptimize(gCanvas->render(*at.stage, at.overlays, false));
    state.counters["allocs/frame"] =
        static_cast<double>(benchalloc::count.load() - before) / static_cast<double>(state.iterations());
    state.counters["painted"] = static_cast<double>(gCanvas->renderer().stats().framesDrawn - drawn);
}

// ---------------------------------------------------------------- the baseline

void baseline(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    std::string font = plat::sdl::findFontFile("", nullptr);
    TTF_Init();
    TTF_Font* f = font.empty() ? nullptr : TTF_OpenFont(font.c_str(), 16);
    if (!r || !f) {
        state.SkipWithError("no software renderer or no font");
    } else {
        // 300 different texts in white, tinted when drawn, as the game's text cache keeps them.
        std::vector<SDL_Texture*> texts;
        std::vector<SDL_Rect> at;
        for (int i = 0; i < 300; ++i) {
            std::string s = "Item " + std::to_string(i + 1);
            SDL_Surface* t = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255});
            texts.push_back(SDL_CreateTextureFromSurface(r, t));
            SDL_SetTextureBlendMode(texts.back(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(texts.back(), 20, 20, 20);
            at.push_back(SDL_Rect{(i * 97) % (kW - t->w), (i * 53) % (kH - t->h), t->w, t->h});
            SDL_FreeSurface(t);
        }
        for (auto _ : state) {
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
            SDL_RenderClear(r);
            for (int i = 0; i < 300; ++i) {
                SDL_SetRenderDrawColor(r, static_cast<Uint8>(i * 7), static_cast<Uint8>(i * 13), static_cast<Uint8>(i * 29),
                                       255);
                SDL_Rect box{(i % 20) * 40, (i / 20) * 32, 40, 30};
                SDL_RenderFillRect(r, &box);
            }
            for (int i = 0; i < 300; ++i) SDL_RenderCopy(r, texts[static_cast<std::size_t>(i)], nullptr, &at[static_cast<std::size_t>(i)]);
            SDL_RenderFlush(r);
        }
        for (SDL_Texture* t : texts) SDL_DestroyTexture(t);
    }
    if (f) TTF_CloseFont(f);
    TTF_Quit();
    if (r) SDL_DestroyRenderer(r);
    if (surface) SDL_FreeSurface(surface);
}

// ---------------------------------------------------------------- the summary

double toMs(double v, benchmark::TimeUnit u) {
    switch (u) {
        case benchmark::kNanosecond: return v / 1e6;
        case benchmark::kMicrosecond: return v / 1e3;
        case benchmark::kMillisecond: return v;
        case benchmark::kSecond: return v * 1e3;
    }
    return v;
}

// The console table, and each run's time kept for the summary.
class Reporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (!r.error_occurred && r.run_type == Run::RT_Iteration)
                ms[r.benchmark_name()] = toMs(r.GetAdjustedRealTime(), r.time_unit);
    }
    std::map<std::string, double> ms;
};

void summary(const Reporter& rep, const std::vector<std::string>& views) {
    auto it = rep.ms.find("Baseline");
    if (it == rep.ms.end()) return;
    const double base = it->second;
    struct One {
        std::string view;
        double ms;
    };
    auto collect = [&](const char* what) {
        std::vector<One> v;
        for (const auto& name : views) {
            auto r = rep.ms.find(std::string(what) + "/" + name);
            if (r != rep.ms.end()) v.push_back({name, r->second});
        }
        std::sort(v.begin(), v.end(), [](const One& a, const One& b) { return a.ms < b.ms; });
        return v;
    };
    std::vector<One> full = collect("Full"), texts = collect("Texts");
    std::printf("\nSummary\n  baseline (300 filled 40x30 rectangles, 300 text textures): %.3f ms\n", base);
    if (!full.empty()) {
        const One& worst = full.back();
        std::printf("  full redraw of %zu views: fastest %.3f ms (%s), median %.3f ms, slowest %.3f ms (%s), %.2f x the baseline\n",
                    full.size(), full.front().ms, full.front().view.c_str(), full[full.size() / 2].ms, worst.ms,
                    worst.view.c_str(), worst.ms / base);
        std::printf("    target: every view at most 1.3 x the baseline and under 4 ms: %s\n",
                    worst.ms <= 1.3 * base && worst.ms < 4 ? "met" : "NOT met");
    }
    if (!texts.empty()) {
        std::printf("  countdown and score changing in %zu views: slowest %.3f ms (%s), median %.3f ms\n", texts.size(),
                    texts.back().ms, texts.back().view.c_str(), texts[texts.size() / 2].ms);
        std::printf("    target: under 0.3 ms in every view: %s\n", texts.back().ms < 0.3 ? "met" : "NOT met");
    }
    if (full.size() != views.size() || texts.size() != views.size())
        std::printf("  (some views were not measured)\n");
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    // A first walk lists the views; the second halts at each of them.
    tour::Plan plan = tour::plan(tour::playthroughText());
    std::vector<std::string> views;
    std::ostringstream log;
    int rc = tour::run(
        plan,
        [&](const tour::Stop& s, plat::Stage&, const plat::OverlayState&) {
            if (tour::isView(s)) views.push_back(s.name);
            return true;
        },
        log);
    if (rc != 0) {
        std::fprintf(stderr, "the play-through failed:\n%s", log.str().c_str());
        return 1;
    }

    plat::sdl::RenderSettings rs;
    rs.assetDir = ESCAPE_ASSET_DIR;
    // The texts benchmark makes new texts every few microseconds, not every second: texts not drawn
    // for a tenth of a second go, which keeps about as many as a few seconds of play do.
    rs.textIdleMs = 100;
    plat::sdl::SoftwareCanvas canvas(kW, kH, rs);
    if (!canvas.ok()) {
        std::fprintf(stderr, "%s\n", canvas.error().c_str());
        return 1;
    }
    gCanvas = &canvas;

    benchmark::RegisterBenchmark("Baseline", baseline)->Unit(benchmark::kMillisecond);
    for (const std::string& v : views) {
        benchmark::RegisterBenchmark(("Full/" + v).c_str(), fullRedraw, v)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Texts/" + v).c_str(), textsChange, v)->Unit(benchmark::kMillisecond);
        if (&v == &views.back())
            benchmark::RegisterBenchmark(("Idle/" + v).c_str(), idle, v)->Unit(benchmark::kMicrosecond);
    }

    Walk walk;
    gWalk = &walk;
    walk.start(plan);
    Reporter rep(benchmark::ConsoleReporter::OO_None);
    benchmark::RunSpecifiedBenchmarks(&rep);
    summary(rep, views);
    benchmark::Shutdown();
    gWalk = nullptr;
    return 0;
}
