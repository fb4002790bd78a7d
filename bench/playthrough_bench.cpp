// The play-throughs of all five levels in one process, through the script driver, on the real
// store backend in a temporary folder; with start-up to the first frame, headless and in a
// window, and the size of the game's program. Prints, from one run:
//   - every tick (the stage's frame: scripts, playing clips, listeners, tweens): max, p50, p99;
//   - every frame of the clock lines (wait, frames, settle): the tick with the delays and
//     intervals that came due before it;
//   - every input line (tap, press, moveto, release, tapat, pressat, moveat, drag): its time,
//     less the ticks that a drag advances;
//   - the app lines (deactivate, activate, restart);
//   - and each of them that took over 0.5 ms, with its level, script line and command.
// The window start runs under a private X server when there is no display (skipped, with a
// note, when there is none to start); beside it, the same window opened on an empty stage, which
// is what the display, SDL and the graphics driver take whatever the game does. Timing records
// go into arrays reserved beforehand.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver.h"
#include "app/windowed.h"
#include "assets/start.h"
#include "com/Game.h"
#include "platform/platform.h"
#include "platform/sdl/render.h"
#include "platform/sdl/window.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

using Time = std::chrono::steady_clock::time_point;
Time now() { return std::chrono::steady_clock::now(); }
double usBetween(Time a, Time b) { return std::chrono::duration<double, std::micro>(b - a).count(); }

// The goal for a tick and an input line; what takes longer is listed. ESCAPE_BENCH_SLOW_US sets
// another bound for the list.
const double kGoalUs = 500;
const double kSlowUs = std::getenv("ESCAPE_BENCH_SLOW_US") ? std::atof(std::getenv("ESCAPE_BENCH_SLOW_US")) : kGoalUs;
constexpr int kLevels = 5;

// A temporary folder, removed at the end.
struct Folder {
    Folder() {
        std::string tmpl = (fs::temp_directory_path() / "escape-bench-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) std::abort();
        path = tmpl;
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path sub(const std::string& name) const {
        fs::path p = path / name;
        fs::create_directories(p);
        return p;
    }
    fs::path path;
};

enum class Kind { Clock, Input, App, Other };

Kind kindOf(const std::string& cmd) {
    static const char* const input[] = {"tap", "press", "moveto", "release", "tapat", "pressat", "moveat", "drag"};
    for (const char* c : input)
        if (cmd == c) return Kind::Input;
    if (cmd == "wait" || cmd == "frames" || cmd == "settle") return Kind::Clock;
    if (cmd == "app") return Kind::App;
    return Kind::Other;
}

// What was timed: a duration and where it happened.
struct Sample {
    double us;
    int where;  // index into Recorder::places
};

struct Place {
    int level;
    std::string file;
    int line;
    std::string command;
};

// Takes the ticks (through the tick handler it puts on the clock) and the script lines (as the
// driver's line observer). Nothing here allocates while a line or a tick is being timed.
class Recorder : public escape::LineObserver {
public:
    explicit Recorder(std::size_t capacity) {
        ticks.reserve(capacity);
        frames.reserve(capacity);
        inputs.reserve(capacity / 8);
        apps.reserve(1024);
        places.reserve(4096);
    }

    void lineStarts(const std::string& file, int line, const std::vector<std::string>& words) override {
        kind_ = kindOf(words[0]);
        file_ = &file;
        line_ = line;
        words_ = &words;
        place_ = -1;
        ticksUs_ = 0;
        inLine_ = true;
        start_ = now();
        lastStep_ = start_;
    }

    void lineEnds() override {
        const double us = usBetween(start_, now());
        if (kind_ == Kind::Input) push(inputs, us - ticksUs_);
        if (kind_ == Kind::App) push(apps, us);
        inLine_ = false;
    }

    void tick(Time begin, Time end) {
        if (firstTick == Time{}) firstTick = end;
        push(ticks, usBetween(begin, end));
        // Inside a clock line, all the time since the last step went to the clock: the delays
        // and intervals that came due, then this tick.
        if (inLine_ && kind_ == Kind::Clock) push(frames, usBetween(lastStep_, end));
        // What this takes is left out of the next frame, and out of the line a tick stands in.
        lastStep_ = now();
        ticksUs_ += usBetween(begin, lastStep_);
    }

    std::vector<Sample> ticks, frames, inputs, apps;
    std::vector<Place> places;
    int level = 0;
    bool overflow = false;
    Time firstTick{};

private:
    // Where the current line stands, noted once for the first slow sample it gives.
    int place() {
        if (place_ < 0 && inLine_) {
            std::string cmd;
            for (const auto& w : *words_) cmd += (cmd.empty() ? "" : " ") + w;
            places.push_back({level, *file_, line_, cmd});
            place_ = static_cast<int>(places.size()) - 1;
        }
        return place_;
    }
    void push(std::vector<Sample>& v, double us) {
        if (v.size() == v.capacity()) {
            overflow = true;
            return;
        }
        v.push_back({us, us > kSlowUs ? place() : -1});
    }

    Kind kind_ = Kind::Other;
    const std::string* file_ = nullptr;
    const std::vector<std::string>* words_ = nullptr;
    int line_ = 0;
    int place_ = -1;
    bool inLine_ = false;
    double ticksUs_ = 0;
    Time start_{}, lastStep_{};
};

// The game, with the clock's tick timed.
class TimedGame : public plat::Game {
public:
    explicit TimedGame(Recorder& rec) : inner_(escape::createGame()), rec_(rec) {}
    void start(plat::Platform& p) override {
        inner_->start(p);
        plat::Stage* stage = &p.stage;
        Recorder* rec = &rec_;
        p.clock.setTickHandler([stage, rec] {
            const Time begin = now();
            stage->tick();
            rec->tick(begin, now());
        });
    }
    void stop() override { inner_->stop(); }
    bool inventory(std::vector<int>& out) const override { return inner_->inventory(out); }
    std::optional<bool> step(int n) const override { return inner_->step(n); }
    std::vector<plat::ClipNeed> needs() const override { return inner_->needs(); }

private:
    std::unique_ptr<plat::Game> inner_;
    Recorder& rec_;
};

struct Spread {
    double max = 0, p50 = 0, p99 = 0;
    std::size_t n = 0;
};

Spread spread(const std::vector<Sample>& v) {
    Spread s;
    s.n = v.size();
    if (v.empty()) return s;
    std::vector<double> us;
    us.reserve(v.size());
    for (const Sample& x : v) us.push_back(x.us);
    std::sort(us.begin(), us.end());
    auto at = [&](double q) { return us[std::min(us.size() - 1, static_cast<std::size_t>(q * static_cast<double>(us.size())))]; };
    s.max = us.back();
    s.p50 = at(0.50);
    s.p99 = at(0.99);
    return s;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::string scriptOf(int level) {
    return std::string(ESCAPE_TEST_DIR) + "/level" + std::to_string(level) + "/level" + std::to_string(level) +
           "_playthrough.script";
}

// Starts a program (args[0]) with its arguments; its standard output goes to `out` (-1: nowhere),
// its error output nowhere when quiet, and it does not keep `closeFd`. 0 when it did not start.
pid_t spawn(std::vector<std::string> args, int out, bool quiet, int closeFd = -1) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    if (closeFd >= 0) posix_spawn_file_actions_addclose(&fa, closeFd);
    if (out >= 0) posix_spawn_file_actions_adddup2(&fa, out, 1);
    else posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    if (quiet) posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    return rc == 0 ? pid : 0;
}

// Waits for a program; whether it ended well.
bool endedWell(pid_t pid) {
    int st = 0;
    return pid > 0 && waitpid(pid, &st, 0) == pid && WIFEXITED(st) && WEXITSTATUS(st) == 0;
}

// ---------------------------------------------------------------- the figures, for the summary

struct Figures {
    bool played = false;
    int passes = 0;
    Spread ticks, frames, inputs, apps;  // of the first pass
    Spread leastTicks, leastInputs;      // of each one's least time over the passes
    std::vector<std::string> slow;  // one line each
    double headlessUs = 0, headlessFirstUs = 0, processUs = 0, windowUs = 0, windowLeastUs = 0, emptyWindowUs = 0;
    double softwareWindowUs = 0, softwareEmptyWindowUs = 0;
    bool headless = false, process = false, window = false;
    std::string windowNote;
    std::uintmax_t binaryBytes = 0;
};
Figures g_fig;

std::string fmtUs(double us) {
    char b[64];
    if (us >= 1000) std::snprintf(b, sizeof b, "%.2f ms", us / 1000);
    else std::snprintf(b, sizeof b, "%.2f us", us);
    return b;
}

// ---------------------------------------------------------------- the play-throughs

// One pass of the five play-throughs; false (with the state told) when a script fails.
bool playAll(benchmark::State& state, Recorder& rec) {
    Folder tmp;
    for (int n = 1; n <= kLevels; ++n) {
        rec.level = n;
        escape::DriverOptions opt;
        opt.script = scriptOf(n);
        opt.saveDir = tmp.sub("level" + std::to_string(n)).string();
        opt.assetsDir = ESCAPE_ASSET_DIR;
        opt.observer = &rec;
        std::ostringstream out;
        const int code = escape::runScript(opt, [&rec] { return std::make_unique<TimedGame>(rec); }, out);
        if (code != 0) {
            state.SkipWithError(("level " + std::to_string(n) + " play-through failed: " + out.str()).c_str());
            return false;
        }
    }
    if (rec.overflow) {
        state.SkipWithError("more ticks or lines than the records hold");
        return false;
    }
    return true;
}

// Each sample's least time over the passes: the play-throughs run on a virtual clock and take
// the same steps every time, so what is left is the work itself, without what the machine's
// other work (a busy neighbour, an interrupt) added to one pass. Empty when the passes differ.
std::vector<Sample> least(const std::vector<std::unique_ptr<Recorder>>& passes, std::vector<Sample> Recorder::*what) {
    std::vector<Sample> out = (*passes.front()).*what;
    for (const auto& r : passes) {
        const std::vector<Sample>& v = (*r).*what;
        if (v.size() != out.size()) return {};
        for (std::size_t i = 0; i < v.size(); ++i) out[i].us = std::min(out[i].us, v[i].us);
    }
    return out;
}

void BM_Playthroughs(benchmark::State& state) {
    constexpr std::size_t kCapacity = 1u << 18;  // far more ticks than the five runs take
    constexpr int kPasses = 5;
    for (auto _ : state) {
        std::vector<std::unique_ptr<Recorder>> passes;
        const Time t0 = now();
        for (int i = 0; i < kPasses; ++i) {
            passes.push_back(std::make_unique<Recorder>(kCapacity));
            if (!playAll(state, *passes.back())) return;
            if (i == 0) state.SetIterationTime(usBetween(t0, now()) / 1e6);
        }
        const Recorder& rec = *passes.front();

        Figures& f = g_fig;
        f.played = true;
        f.passes = kPasses;
        f.ticks = spread(rec.ticks);
        f.frames = spread(rec.frames);
        f.inputs = spread(rec.inputs);
        f.apps = spread(rec.apps);
        f.leastTicks = spread(least(passes, &Recorder::ticks));
        f.leastInputs = spread(least(passes, &Recorder::inputs));
        f.slow.clear();
        auto tell = [&](const char* what, const std::vector<Sample>& v) {
            for (const Sample& s : v) {
                if (s.where < 0) continue;
                const Place& p = rec.places[static_cast<std::size_t>(s.where)];
                f.slow.push_back(std::string(what) + " " + fmtUs(s.us) + "  level " + std::to_string(p.level) + " " +
                                 fs::path(p.file).filename().string() + ":" + std::to_string(p.line) + "  " + p.command);
            }
        };
        tell("tick ", rec.ticks);
        tell("frame", rec.frames);
        tell("input", rec.inputs);
        tell("app  ", rec.apps);
        state.counters["tick_max_us"] = f.ticks.max;
        state.counters["tick_p50_us"] = f.ticks.p50;
        state.counters["tick_p99_us"] = f.ticks.p99;
        state.counters["tick_p99_least_us"] = f.leastTicks.p99;
        state.counters["ticks"] = static_cast<double>(f.ticks.n);
        state.counters["frame_max_us"] = f.frames.max;
        state.counters["input_max_us"] = f.inputs.max;
        state.counters["app_max_us"] = f.apps.max;
    }
}
BENCHMARK(BM_Playthroughs)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- start-up

// From the start of the driver to the end of the first tick: the clip tables loaded and checked,
// the stores read, the title page built and its first frame run.
void BM_StartHeadless(benchmark::State& state) {
    constexpr int kRuns = 15;
    for (auto _ : state) {
        std::vector<double> runs;
        for (int i = 0; i < kRuns; ++i) {
            Folder tmp;
            Recorder rec(16);
            escape::DriverOptions opt;
            opt.saveDir = tmp.sub("save").string();
            opt.assetsDir = ESCAPE_ASSET_DIR;
            std::ostringstream out;
            const Time t0 = now();
            const int code =
                escape::runScriptText("frames 1\n", "start.script", opt, [&rec] { return std::make_unique<TimedGame>(rec); }, out);
            if (code != 0 || rec.firstTick == Time{}) {
                state.SkipWithError(("the start failed: " + out.str()).c_str());
                return;
            }
            runs.push_back(usBetween(t0, rec.firstTick));
        }
        g_fig.headless = true;
        g_fig.headlessFirstUs = runs.front();
        g_fig.headlessUs = median(runs);
        state.SetIterationTime(g_fig.headlessUs / 1e6);
        state.counters["first_us"] = runs.front();
        state.counters["median_us"] = g_fig.headlessUs;
    }
}
BENCHMARK(BM_StartHeadless)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The whole program, started and run to its exit on a script of one frame: also the loading of
// the program and its libraries.
void BM_StartHeadlessProgram(benchmark::State& state) {
    constexpr int kRuns = 10;
    for (auto _ : state) {
        Folder tmp;
        const std::string script = (tmp.path / "start.script").string();
        std::ofstream(script) << "frames 1\n";
        std::vector<double> runs;
        for (int i = 0; i < kRuns; ++i) {
            const std::string save = tmp.sub("save" + std::to_string(i)).string();
            const Time t0 = now();
            if (!endedWell(spawn({ESCAPE_BIN, "--headless", "--script", script, "--save-dir", save}, -1, false))) {
                state.SkipWithError("the program did not run");
                return;
            }
            runs.push_back(usBetween(t0, now()));
        }
        g_fig.process = true;
        g_fig.processUs = median(runs);
        state.SetIterationTime(g_fig.processUs / 1e6);
        state.counters["median_us"] = g_fig.processUs;
    }
}
BENCHMARK(BM_StartHeadlessProgram)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A private X server for the window start, when there is no display.
class PrivateDisplay {
public:
    // Empty when there is a display already or one was started; else why there is none.
    std::string ensure() {
        const char* d = std::getenv("DISPLAY");
        const char* w = std::getenv("WAYLAND_DISPLAY");
        if ((d && *d) || (w && *w)) return {};
        const char* candidates[] = {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"};
        const char* xvfb = nullptr;
        for (const char* c : candidates)
            if (access(c, X_OK) == 0) xvfb = c;
        if (!xvfb) return "no display and no Xvfb to start one";
        int fds[2];
        if (pipe(fds) != 0) return "no pipe for Xvfb";
        pid_ = spawn({xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, -1,
                     true, fds[0]);
        close(fds[1]);
        if (pid_ == 0) {
            close(fds[0]);
            return "Xvfb did not start";
        }
        // Xvfb writes the display number it took once it is ready.
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) return "Xvfb gave no display";
        display_ = ":" + number;
        setenv("DISPLAY", display_.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        return {};
    }
    const std::string& display() const { return display_; }
    ~PrivateDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
            unsetenv("DISPLAY");
        }
    }

private:
    pid_t pid_ = 0;
    std::string display_;
};

// The steps the windowed game takes, from its start to its first frame on the screen.
bool windowStart(const std::string& saveDir, bool accelerated, double& us, std::string& err) {
    const Time t0 = now();
    plat::Platform::Options po;
    po.headless = false;
    po.saveDir = saveDir;
    po.assetsDir = ESCAPE_ASSET_DIR;
    std::unique_ptr<plat::Platform> p = assets::createPlatform(po, &err);
    if (!p) return false;
    std::unique_ptr<plat::Game> game = escape::createGame();
    if (!escape::missingClipsMessage(*p, *game).empty()) {
        err = "the clip tables lack what the game names";
        return false;
    }
    escape::PlatformHost host(*p);
    plat::sdl::WindowOptions wo;
    wo.render.fontPath = p->settings.fontFile;
    wo.render.assetDir = ESCAPE_ASSET_DIR;
    wo.handleSignals = false;
    wo.accelerated = accelerated;
    plat::sdl::Window window(p->stage, host, wo);
    if (!window.open(&err)) return false;
    game->start(*p);
    for (int i = 0; i < 1000 && (!window.renderer() || window.renderer()->stats().framesDrawn == 0); ++i) window.turn();
    us = usBetween(t0, now());
    const bool drawn = window.renderer() && window.renderer()->stats().framesDrawn > 0;
    game->stop();
    if (!drawn) err = "no frame was drawn";
    return drawn;
}

// The same window on an empty stage, from opening it to its first frame on the screen.
bool emptyWindow(bool accelerated, double& us, std::string& err) {
    struct Quiet : plat::sdl::WindowHost {
        void appActivated() override {}
        void appDeactivated() override {}
        void stageActivated() override {}
        void quitRequested() override {}
        void keyPressed(int) override {}
        void eachFrame() override {}
        plat::OverlayState overlays() override { return {}; }
    } host;
    const Time t0 = now();
    plat::Clock clock;
    plat::Stage stage(clock);
    plat::sdl::WindowOptions wo;
    wo.handleSignals = false;
    wo.accelerated = accelerated;
    plat::sdl::Window window(stage, host, wo);
    if (!window.open(&err)) return false;
    for (int i = 0; i < 1000 && (!window.renderer() || window.renderer()->stats().framesDrawn == 0); ++i) window.turn();
    us = usBetween(t0, now());
    return true;
}

constexpr const char* kWindowChild = "--window-start-child";

// One window start in a process of its own, as a player's start is (a second start in one process
// would find SDL and the graphics driver loaded already): what is "game" or "empty", on the
// accelerated renderer the game asks for, or with "-software" on SDL's software renderer.
bool windowInChild(const char* what, double& us, std::string& err) {
    int fds[2];
    if (pipe(fds) != 0) {
        err = "no pipe";
        return false;
    }
    const pid_t pid = spawn({"/proc/self/exe", kWindowChild, what}, fds[1], false, fds[0]);
    close(fds[1]);
    std::string out;
    char buf[256];
    for (ssize_t n; pid > 0 && (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
    close(fds[0]);
    if (!endedWell(pid)) {
        err = out.empty() ? "the window did not start" : out;
        return false;
    }
    us = std::atof(out.c_str());
    return true;
}

// In the child: one start, its time on standard output (or why it failed).
int windowChild(const std::string& what) {
    Folder tmp;
    double us = 0;
    std::string err;
    const bool accelerated = what.find("-software") == std::string::npos;
    const bool ok = what.rfind("game", 0) == 0 ? windowStart(tmp.sub("save").string(), accelerated, us, err)
                                                : emptyWindow(accelerated, us, err);
    if (ok) std::printf("%.3f\n", us);
    else std::printf("%s\n", err.c_str());
    return ok ? 0 : 1;
}

void BM_StartWindow(benchmark::State& state) {
    constexpr int kRuns = 5;
    PrivateDisplay display;
    const std::string none = display.ensure();
    for (auto _ : state) {
        if (!none.empty()) {
            g_fig.windowNote = none;
            state.SkipWithError(("skipped: " + none).c_str());
            return;
        }
        std::vector<double> runs, empty, soft, softEmpty;
        for (int i = 0; i < kRuns; ++i) {
            double us = 0, bare = 0, s = 0, se = 0;
            std::string err;
            if (!windowInChild("game", us, err) || !windowInChild("empty", bare, err) ||
                !windowInChild("game-software", s, err) || !windowInChild("empty-software", se, err)) {
                g_fig.windowNote = "skipped: " + err;
                state.SkipWithError(g_fig.windowNote.c_str());
                return;
            }
            runs.push_back(us);
            empty.push_back(bare);
            soft.push_back(s);
            softEmpty.push_back(se);
        }
        g_fig.softwareWindowUs = median(soft);
        g_fig.softwareEmptyWindowUs = median(softEmpty);
        g_fig.window = true;
        g_fig.windowUs = median(runs);
        g_fig.windowLeastUs = *std::min_element(runs.begin(), runs.end());
        g_fig.emptyWindowUs = median(empty);
        g_fig.windowNote = display.display().empty() ? "on this display" : "under a private Xvfb " + display.display();
        state.SetIterationTime(g_fig.windowUs / 1e6);
        state.counters["median_us"] = g_fig.windowUs;
        state.counters["least_us"] = g_fig.windowLeastUs;
        state.counters["empty_window_us"] = g_fig.emptyWindowUs;
    }
}
BENCHMARK(BM_StartWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BinarySize(benchmark::State& state) {
    for (auto _ : state) {
        std::error_code ec;
        g_fig.binaryBytes = fs::file_size(ESCAPE_BIN, ec);
        if (ec) {
            state.SkipWithError("no program file");
            return;
        }
        state.SetIterationTime(0);
        state.counters["bytes"] = static_cast<double>(g_fig.binaryBytes);
    }
}
BENCHMARK(BM_BinarySize)->Iterations(1)->UseManualTime();

void summary() {
    const Figures& f = g_fig;
    auto verdict = [](bool ok) { return ok ? "" : "   <-- over the goal"; };
    std::printf("\nSummary\n");
    if (f.played) {
        std::printf("  play-throughs of levels 1-%d: %zu ticks, %zu clock frames, %zu input lines, %zu app lines\n", kLevels,
                    f.ticks.n, f.frames.n, f.inputs.n, f.apps.n);
        std::printf("  the first of %d passes:\n", f.passes);
        std::printf("  tick          max %-10s p50 %-10s p99 %-10s%s\n", fmtUs(f.ticks.max).c_str(), fmtUs(f.ticks.p50).c_str(),
                    fmtUs(f.ticks.p99).c_str(), verdict(f.ticks.max <= kGoalUs && f.ticks.p99 <= 2));
        std::printf("  clock frame   max %-10s p50 %-10s p99 %-10s\n", fmtUs(f.frames.max).c_str(), fmtUs(f.frames.p50).c_str(),
                    fmtUs(f.frames.p99).c_str());
        std::printf("  input line    max %-10s p50 %-10s p99 %-10s%s\n", fmtUs(f.inputs.max).c_str(), fmtUs(f.inputs.p50).c_str(),
                    fmtUs(f.inputs.p99).c_str(), verdict(f.inputs.max <= kGoalUs));
        std::printf("  app line      max %-10s\n", fmtUs(f.apps.max).c_str());
        std::printf("  each one's least time over the %d passes:\n", f.passes);
        std::printf("  tick          max %-10s p50 %-10s p99 %-10s%s\n", fmtUs(f.leastTicks.max).c_str(),
                    fmtUs(f.leastTicks.p50).c_str(), fmtUs(f.leastTicks.p99).c_str(),
                    verdict(f.leastTicks.max <= kGoalUs && f.leastTicks.p99 <= 2));
        std::printf("  input line    max %-10s p50 %-10s p99 %-10s%s\n", fmtUs(f.leastInputs.max).c_str(),
                    fmtUs(f.leastInputs.p50).c_str(), fmtUs(f.leastInputs.p99).c_str(), verdict(f.leastInputs.max <= kGoalUs));
        if (!f.slow.empty()) {
            std::printf("  over %s in the first pass:\n", fmtUs(kSlowUs).c_str());
            for (const std::string& s : f.slow) std::printf("    %s\n", s.c_str());
        }
    }
    if (f.headless)
        std::printf("  start to first frame, headless: %s (first of the runs %s)%s\n", fmtUs(f.headlessUs).c_str(),
                    fmtUs(f.headlessFirstUs).c_str(), verdict(f.headlessUs <= 15000));
    if (f.process) std::printf("  the program started, run one frame and ended: %s\n", fmtUs(f.processUs).c_str());
    if (f.window)
        std::printf("  start to first frame, window (%s, each start a process of its own): %s (least %s)%s\n",
                    f.windowNote.c_str(), fmtUs(f.windowUs).c_str(), fmtUs(f.windowLeastUs).c_str(),
                    verdict(f.windowUs <= 40000));
    if (f.window)
        std::printf("    of which the display, SDL and the graphics driver alone (an empty stage): %s\n",
                    fmtUs(f.emptyWindowUs).c_str());
    if (f.window)
        std::printf("    on SDL's software renderer instead: %s (an empty stage %s)\n", fmtUs(f.softwareWindowUs).c_str(),
                    fmtUs(f.softwareEmptyWindowUs).c_str());
    else if (!f.windowNote.empty())
        std::printf("  start to first frame, window: %s\n", f.windowNote.c_str());
    if (f.binaryBytes) std::printf("  program size: %.2f MB (%ju bytes)\n", static_cast<double>(f.binaryBytes) / 1e6, f.binaryBytes);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == kWindowChild) return windowChild(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    summary();
    return 0;
}
