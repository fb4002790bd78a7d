// The window: pacing, lifecycle and pointer mapping on their own, then the real window on an X
// server of the test's own (never the display that the environment names).
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "private_x.h"
#include "platform/sdl/render.h"
#include "platform/sdl/window.h"
#include "platform/stage.h"

using plat::Clip;
using plat::ClipRef;
using plat::Clock;
using plat::Event;
using plat::EventType;
using plat::Micros;
using plat::sdl::FramePacer;
using plat::sdl::Lifecycle;
using plat::sdl::OverlayState;
using plat::sdl::Window;
using plat::sdl::WindowHost;

namespace {

// Stands in for the application. Lifecycle calls go into one log so that their order can be
// checked, while keys and frames are kept apart so as not to clutter it. overlays() hands back
// whatever the test last put in overlay, which is how a test puts an advertisement over the stage.
struct RecordingHost : WindowHost {
    void appActivated() override { log.push_back("appActivated"); }
    void appDeactivated() override { log.push_back("appDeactivated"); }
    void stageActivated() override { log.push_back("stageActivated"); }
    void quitRequested() override { log.push_back("quitRequested"); }
    void keyPressed(int key) override { keys.push_back(key); }
    void eachFrame() override { ++frames; }
    OverlayState overlays() override { return overlay; }

    std::vector<std::string> log;
    std::vector<int> keys;
    int frames = 0;
    OverlayState overlay;
};

// Whether want appears in got in this order (other entries may come between).
bool inOrder(const std::vector<std::string>& got, const std::vector<std::string>& want) {
    // i is the next wanted entry, and one pass over got moves it forward. With want {a, b}, got
    // {a, x, b} matches and {b, a} does not. Repeats go unnoticed, so tests that care about them
    // use countOf() or compare whole logs.
    std::size_t i = 0;
    for (const auto& g : got)
        if (i < want.size() && g == want[i]) ++i;
    return i == want.size();
}

int countOf(const std::vector<std::string>& got, const std::string& what) {
    int n = 0;
    for (const auto& g : got) n += g == what;
    return n;
}

}  // namespace

// ------------------------------------------------------------------ without a display

TEST(WindowMapping, WindowPixelsMapThroughTheStretch) {
    // Each axis scales on its own to the 800 by 480 stage: in a 400 by 960 window, (100, 100)
    // becomes 100 · 800 / 400 = 200 and 100 · 480 / 960 = 50.
    struct Case {
        double wx, wy;
        int w, h;
        double sx, sy;
    };
    for (const Case& c : {Case{400, 240, 800, 480, 400, 240}, Case{800, 480, 1600, 480, 400, 480},
                          Case{100, 100, 400, 960, 200, 50}, Case{0, 0, 1234, 567, 0, 0}}) {
        plat::Point p = plat::sdl::windowToStage(c.wx, c.wy, c.w, c.h);
        EXPECT_DOUBLE_EQ(p.x, c.sx) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(p.y, c.sy) << c.w << "x" << c.h;
    }
}

// target() takes the real time and the clock's present time, and returns the time to advance the
// clock to. The two start at different values here, so only the elapsed part may count: 50 ms of
// real time is 50 ms of clock.
TEST(WindowPacing, ClockFollowsRealTimeFromWhereItWas) {
    FramePacer p;
    const Micros real0 = 5'000'000, clock0 = 2'000'000;  // the clock already ran before the window
    p.start(real0, clock0);
    EXPECT_EQ(p.target(real0 + 50'000, clock0), clock0 + 50'000);
    EXPECT_EQ(p.target(real0 + 100'000, clock0 + 50'000), clock0 + 100'000);
    // Never backwards.
    EXPECT_EQ(p.target(real0 + 10, clock0 + 100'000), clock0 + 100'000);
}

// A long gap must not be replayed as a burst of frames. After 3 s without a turn the clock gets a
// single kFrame, and the remainder is added to skipped().
TEST(WindowPacing, FarBehindRunsOneFrameAndDropsTheRest) {
    FramePacer p;
    p.start(0, 0);
    Micros t = p.target(3'000'000, 0);  // three seconds without a turn
    EXPECT_EQ(t, FramePacer::kFrame);
    // From there the clock goes on at the real pace, the gap forgotten.
    EXPECT_EQ(p.target(3'000'000 + 20'000, t), t + 20'000);
    EXPECT_EQ(p.skipped(), 3'000'000 - FramePacer::kFrame);
    // A short delay is made up, not skipped.
    Micros u = p.target(3'000'000 + 20'000 + 90'000, t + 20'000);
    EXPECT_EQ(u, t + 20'000 + 90'000);
}

// The wait is measured against the clock's own tick grid. With the first tick at about 33.3 ms, 10
// ms in leaves about 23.3 ms, and 40 ms in leaves none. Once the clock has caught up to 40 ms, the
// wait runs to the second tick at about 66.7 ms.
TEST(WindowPacing, WaitsUntilTheNextFrameTick) {
    Clock clock;
    FramePacer p;
    p.start(1'000'000, 0);
    EXPECT_EQ(p.untilNextTick(1'000'000, clock), Clock::tickTime(1));
    EXPECT_EQ(p.untilNextTick(1'000'000 + 10'000, clock), Clock::tickTime(1) - 10'000);
    EXPECT_EQ(p.untilNextTick(1'000'000 + 40'000, clock), 0);  // late: no wait
    clock.advanceTo(p.target(1'000'000 + 40'000, 0));
    EXPECT_EQ(clock.ticks(), 1);
    EXPECT_EQ(p.untilNextTick(1'000'000 + 40'000, clock), Clock::tickTime(2) - 40'000);
}

// Focus loss, minimising and closing can report the same change more than once, so Lifecycle
// passes on only real changes. Quitting from the front deactivates first, and after a quit nothing
// more is sent.
TEST(WindowLifecycle, EventsBecomeHostCallsWithoutRepeats) {
    struct Case {
        const char* what;
        std::vector<char> steps;  // d: deactivate, a: activate, q: quit
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"close while in front", {'q'}, {"appDeactivated", "quitRequested"}},
        {"close while in the background", {'d', 'q'}, {"appDeactivated", "quitRequested"}},
        {"away and back", {'d', 'a'}, {"appDeactivated", "appActivated", "stageActivated"}},
        {"focus and minimise together", {'d', 'd', 'a', 'a'}, {"appDeactivated", "appActivated", "stageActivated"}},
        {"already in front", {'a'}, {}},
        {"nothing after quit", {'q', 'a', 'd', 'q'}, {"appDeactivated", "quitRequested"}},
    };
    for (const Case& c : cases) {
        // A new host and Lifecycle for each case, starting in front and not yet quit. The log is
        // compared whole, so an extra or repeated call fails.
        RecordingHost host;
        Lifecycle life(host);
        for (char s : c.steps) {
            if (s == 'd') life.deactivate();
            if (s == 'a') life.activate();
            if (s == 'q') life.quit();
        }
        EXPECT_EQ(host.log, c.want) << c.what;
    }
}

// ------------------------------------------------------------------ the real window

namespace {
// The listeners are plain functions with no test object to count in, so they use globals, which
// SetUp() puts back to zero for each test.
int gTaps = 0;
int gPresses = 0;
void countTap(Event&) { ++gTaps; }
void countPress(Event&) { ++gPresses; }

// The least art that can be hit and drawn: one layer with one filled box, given as x, y, width and
// height, with the colour as 0xRRGGBB.
std::shared_ptr<plat::Symbol> boxSymbol(plat::Rect box, std::uint32_t fill) {
    auto s = std::make_shared<plat::Symbol>();
    s->name = "box";
    plat::ArtLayer l;
    plat::ShapeArt sh;
    sh.box = box;
    sh.fill = fill;
    l.shapes.push_back(sh);
    s->art.push_back(l);
    return s;
}
}  // namespace

// Runs a real Window on the private X server. SetUp() puts a red button at 100 to 200 on both
// axes; a test then adds clips or overlays, calls open(), pushes events and pumps turns so that
// they are handled. Results are read from the tap and press counters and from the recording host.
class WindowTest : public ::testing::Test {
protected:
    // One private X server for the suite's run (CTest runs the suite alone, as window.xvfb).
    static void SetUpTestSuite() {
        // With no Xvfb the path is empty and the server is created but not started; SetUp() then
        // skips every test. When a start fails, the pointer is reset and SetUp() reports
        // serverError instead.
        server = std::make_unique<PrivateXServer>();
        if (*ESCAPE_XVFB && !server->start(ESCAPE_XVFB, &serverError)) server.reset();
    }
    static void TearDownTestSuite() { server.reset(); }
    static inline std::unique_ptr<PrivateXServer> server;
    static inline std::string serverError;

    void SetUp() override {
        // Must come before the assertion: without Xvfb the server object exists all the same, so
        // only the path tells that nothing is running.
        if (!*ESCAPE_XVFB) GTEST_SKIP() << "Xvfb is not installed: the window is not tested";
        ASSERT_TRUE(server) << serverError;
        gTaps = gPresses = 0;
        button = Clip::create(boxSymbol({100, 100, 100, 100}, 0xff0000), "button");
        button->addListener(EventType::Tap, countTap);
        button->addListener(EventType::Press, countPress);
        stage.root().addChild(button);
    }

    // Whatever the caller passes, signal handling follows the signals member and acceleration is
    // off; other options, such as the screenshot folder, are kept. A few turns are pumped so that
    // the window is up before events are pushed.
    void open(plat::sdl::WindowOptions opts = {}) {
        opts.handleSignals = signals;
        // SDL's own software renderer: the test needs no GL driver (whose JIT leaks and whose
        // unwinding can hang under the sanitizers).
        opts.accelerated = false;
        window = std::make_unique<Window>(stage, host, opts);
        std::string err;
        ASSERT_TRUE(window->open(&err)) << err;
        pump(3);
    }

    // Stops early once the window is quitting, so no turn is run after a quit.
    void pump(int turns) {
        for (int i = 0; i < turns && !window->quitting(); ++i) window->turn();
    }
    // Turns until the condition holds or a second has passed.
    bool pumpUntil(const std::function<bool()>& done) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (!done() && !window->quitting() && std::chrono::steady_clock::now() < end) window->turn();
        return done();
    }
    // Coordinates are window pixels, which equal stage units only while the window is 800 by 480.
    void click(int x, int y) {
        window->pushMouse(Window::Pointer::Down, x, y);
        window->pushMouse(Window::Pointer::Up, x, y);
        pump(2);
    }

    // Read by open(), so a test that wants signal handling sets it first.
    bool signals = false;
    Clock clock;
    plat::Stage stage{clock};
    RecordingHost host;
    ClipRef button;
    // Declared last and so destroyed first, while the stage and host it was built on still exist.
    std::unique_ptr<Window> window;
};

TEST_F(WindowTest, MousePressAndReleaseOnAClipTapIt) {
    open();
    click(150, 150);
    EXPECT_EQ(gTaps, 1);
    EXPECT_EQ(gPresses, 1);
    click(300, 300);  // beside it
    EXPECT_EQ(gTaps, 1);
    // Press on it, release elsewhere: no tap.
    window->pushMouse(Window::Pointer::Down, 150, 150);
    window->pushMouse(Window::Pointer::Move, 400, 400);
    window->pushMouse(Window::Pointer::Up, 400, 400);
    pump(2);
    EXPECT_EQ(gTaps, 1);
    EXPECT_EQ(gPresses, 2);
}

TEST_F(WindowTest, PointerIsMappedThroughTheStretchedWindow) {
    open();
    window->resize(1600, 480);
    pump(2);
    // The clicks below only mean something once the new width has taken effect. At 1600 pixels x
    // is halved, while y stays the same.
    ASSERT_EQ(window->windowWidth(), 1600);
    click(150, 150);  // stage x 75: left of the button
    EXPECT_EQ(gTaps, 0);
    click(300, 150);  // stage x 150
    EXPECT_EQ(gTaps, 1);
}

// Finger positions are fractions of the window, hence the divisions by 800 and 480. The last
// argument, true, marks a mouse event as made from a touch; such events must not add a second
// press or tap.
TEST_F(WindowTest, TouchAndTheMouseEventsMadeFromItCountOnce) {
    open();
    window->pushFinger(Window::Pointer::Down, 150.0 / 800, 150.0 / 480);
    window->pushMouse(Window::Pointer::Down, 150, 150, true);
    window->pushFinger(Window::Pointer::Up, 150.0 / 800, 150.0 / 480);
    window->pushMouse(Window::Pointer::Up, 150, 150, true);
    pump(2);
    EXPECT_EQ(gPresses, 1);
    EXPECT_EQ(gTaps, 1);
    // A second finger while the first is down does not press again.
    window->pushFinger(Window::Pointer::Down, 150.0 / 800, 150.0 / 480, 1);
    window->pushFinger(Window::Pointer::Down, 160.0 / 800, 160.0 / 480, 2);
    window->pushFinger(Window::Pointer::Up, 160.0 / 800, 160.0 / 480, 2);
    window->pushFinger(Window::Pointer::Up, 150.0 / 800, 150.0 / 480, 1);
    pump(2);
    EXPECT_EQ(gPresses, 2);
    EXPECT_EQ(gTaps, 2);
}

TEST_F(WindowTest, FullWindowAdvertisementsSwallowThePointer) {
    open();
    for (int which = 0; which < 2; ++which) {
        // Cleared on each pass so that only one of the two flags is set: the interstitial first,
        // then the video.
        host.overlay = {};
        (which ? host.overlay.video : host.overlay.interstitial) = true;
        click(150, 150);
        window->pushFinger(Window::Pointer::Down, 150.0 / 800, 150.0 / 480);
        window->pushFinger(Window::Pointer::Up, 150.0 / 800, 150.0 / 480);
        pump(2);
        EXPECT_EQ(gPresses, 0) << which;
        EXPECT_EQ(gTaps, 0) << which;
    }
    // The same click works once the overlay has gone, so the silence above was due to the overlay
    // and not to a missed button.
    host.overlay = {};
    click(150, 150);
    EXPECT_EQ(gTaps, 1);
}

TEST_F(WindowTest, BannerTakesThePressesThatBeginOnIt) {
    // Reaches from y 300 to 480, under both clicks, so the banner strip is the only thing that can
    // make their results differ.
    ClipRef low = Clip::create(boxSymbol({0, 300, 800, 180}, 0x00ff00), "low");
    low->addListener(EventType::Tap, countTap);
    stage.root().addChild(low);
    host.overlay.banner = true;
    open();
    click(400, 460);  // on the banner strip
    EXPECT_EQ(gTaps, 0);
    click(400, 400);  // above it
    EXPECT_EQ(gTaps, 1);
}

TEST_F(WindowTest, ClosingIsADeactivationThenQuit) {
    open();
    // Queued before run(), which must handle it, leave its loop and return 0. The time limit
    // catches a loop that goes on after the quit.
    window->pushClose();
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(window->run(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_TRUE(inOrder(host.log, {"appDeactivated", "quitRequested"})) << ::testing::PrintToString(host.log);
    EXPECT_EQ(countOf(host.log, "quitRequested"), 1);
    EXPECT_EQ(host.log.back(), "quitRequested");
}

TEST_F(WindowTest, SigtermQuitsLikeAClose) {
    // Set before open(), which passes it on as handleSignals. Without a handler, the default
    // action of SIGTERM would end the whole test process.
    signals = true;
    open();
    std::raise(SIGTERM);
    EXPECT_EQ(window->run(), 0);
    EXPECT_TRUE(inOrder(host.log, {"appDeactivated", "quitRequested"})) << ::testing::PrintToString(host.log);
}

TEST_F(WindowTest, FocusAndMinimisingDeactivateAndComingBackActivates) {
    open();
    // Drops whatever focus changes the X server caused while the window opened.
    host.log.clear();
    window->pushFocus(false);
    pump(2);
    EXPECT_TRUE(inOrder(host.log, {"appDeactivated"}));
    EXPECT_EQ(countOf(host.log, "appActivated"), 0);
    window->pushFocus(true);
    pump(2);
    EXPECT_TRUE(inOrder(host.log, {"appDeactivated", "appActivated", "stageActivated"}));
    host.log.clear();
    // Both are queued before a turn runs; the pair must still come out as away and back, not
    // cancel out.
    window->pushMinimised(true);
    window->pushMinimised(false);
    pump(2);
    EXPECT_TRUE(inOrder(host.log, {"appDeactivated", "appActivated", "stageActivated"}))
        << ::testing::PrintToString(host.log);
}

// Ordinary keys arrive unchanged, while Escape is turned into keys::Back.
TEST_F(WindowTest, KeysReachTheHost) {
    open();
    window->pushKey('a');
    window->pushKey(plat::sdl::sdlKeyEscape());
    pump(2);
    EXPECT_EQ(host.keys, (std::vector<int>{'a', plat::sdl::keys::Back}));
}

TEST_F(WindowTest, F12WritesAScreenshotOfTheStage) {
    namespace fs = std::filesystem;
    // The process number keeps parallel runs apart, and clearing the folder first keeps leftovers
    // out of the count of one.
    fs::path dir = fs::path(::testing::TempDir()) / ("shots-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    plat::sdl::WindowOptions opts;
    opts.screenshotDir = dir.string();
    open(opts);
    window->pushKey(plat::sdl::sdlKeyF12());
    pump(2);
    // Called before the folder is listed, so that the checks below find a finished file.
    window->finishScreenshot();
    std::vector<fs::path> shots;
    for (const auto& e : fs::directory_iterator(dir)) shots.push_back(e.path());
    ASSERT_EQ(shots.size(), 1u);
    // rfind with position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(shots[0].filename().string().rfind("escape-", 0), 0u);
    EXPECT_EQ(shots[0].extension(), ".png");
    plat::sdl::Pixels px;
    std::string err;
    ASSERT_TRUE(plat::sdl::readPng(shots[0].string(), &px, &err)) << err;
    EXPECT_EQ(px.width, 800);
    // Inside the red button, so the picture must hold the drawn stage and not merely have the
    // right size.
    EXPECT_EQ(px.at(150, 150), 0xff0000u);
    EXPECT_EQ(host.keys, std::vector<int>{});  // F12 is the window's own
    fs::remove_all(dir);
}

TEST_F(WindowTest, HandCursorShowsOverClipsThatAskForItOrWhoseParentDoes) {
    ClipRef panel = Clip::create(boxSymbol({0, 0, 10, 10}, 0x0000ff), "panel");
    // The panel's own art is only 10 by 10, so (450, 150) lies on the knob alone. The knob asks
    // for no hand itself; it has to come from the parent.
    panel->setPos(400, 100);
    ClipRef knob = Clip::create(boxSymbol({0, 0, 100, 100}, 0x00ff00), "knob");
    panel->addChild(knob);
    panel->setHandCursor(true);
    stage.root().addChild(panel);
    open();
    EXPECT_FALSE(window->handCursorShown());
    window->pushMouse(Window::Pointer::Move, 450, 150);  // the knob, child of the panel
    pump(2);
    EXPECT_TRUE(window->handCursorShown());
    window->pushMouse(Window::Pointer::Move, 150, 150);  // the button asks for no hand
    pump(2);
    EXPECT_FALSE(window->handCursorShown());
    button->setHandCursor(true);  // what asks for the hand changes under a still pointer
    pump(2);
    EXPECT_TRUE(window->handCursorShown());
    // Moves the button's box to 400 to 500, away from the pointer, which stays at 150.
    button->setX(button->x() + 300);  // the display list changes under a still pointer
    pump(2);
    EXPECT_FALSE(window->handCursorShown());
}

// At about 30 ticks a second, 300 ms should bring about 9 ticks; the bounds of 5 to 14 leave room
// on both sides.
TEST_F(WindowTest, ClockRunsOnRealTimeWithoutSpinning) {
    open();
    Micros before = clock.now();
    std::int64_t ticksBefore = clock.ticks();
    int turns = 0;
    auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(300)) {
        window->turn();
        ++turns;
    }
    Micros ran = clock.now() - before;
    std::int64_t ticks = clock.ticks() - ticksBefore;
    // Loose bounds: a busy machine may hold the loop back (and a long stall is skipped).
    EXPECT_GE(ran, 200'000);
    EXPECT_LE(ran, 450'000);
    EXPECT_GE(ticks, 5);
    EXPECT_LE(ticks, 14);
    // Idle turns wait for the next tick: about one turn a frame, not thousands.
    EXPECT_LE(turns, 3 * ticks + 10);
    // The host is called at least once a turn, even on turns without a new tick.
    EXPECT_GE(host.frames, turns);
}

TEST_F(WindowTest, IdleFramesAreNotRedrawn) {
    open();
    ASSERT_NE(window->renderer(), nullptr);
    // Let the first frames and whatever the X server sends at start settle.
    pump(10);
    // The baseline: ten further turns with nothing changed must leave this count as it is.
    std::uint64_t drawn = window->renderer()->stats().framesDrawn;
    EXPECT_GE(drawn, 1u);
    pump(10);
    EXPECT_EQ(window->renderer()->stats().framesDrawn, drawn);
    button->setX(button->x() + 5);
    // Two turns but only one more frame drawn: a change is drawn once, and the turn after it is
    // idle again.
    pump(2);
    EXPECT_EQ(window->renderer()->stats().framesDrawn, drawn + 1);
    // The overlay is not part of the stage, yet a change in it must cause a redraw too, and again
    // only one.
    host.overlay.banner = true;
    pump(2);
    EXPECT_EQ(window->renderer()->stats().framesDrawn, drawn + 2);
}
