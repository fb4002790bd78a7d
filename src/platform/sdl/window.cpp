#include "platform/sdl/window.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>

// Under the leak checker: SDL's video start-up brings up D-Bus, which keeps a buffer it never
// frees. That one system library is exempt; everything else is still checked.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

namespace plat::sdl {

namespace {
volatile std::sig_atomic_t gQuitSignal = 0;

extern "C" void onQuitSignal(int) { gQuitSignal = 1; }

Micros realNow() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

int mapKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return keys::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return keys::Enter;
        case SDLK_LEFT: return keys::Left;
        case SDLK_RIGHT: return keys::Right;
        case SDLK_UP: return keys::Up;
        case SDLK_DOWN: return keys::Down;
        case SDLK_MENU:
        case SDLK_APPLICATION: return keys::Menu;
        default: break;
    }
    if (k >= 32 && k < 0x110000 && !(k & SDLK_SCANCODE_MASK)) return static_cast<int>(k);
    return 0;
}

std::string timestamp() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    int ms = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d-%03d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec, ms);
    return buf;
}

constexpr const char* kNoDisplay = "no display to show it on (set DISPLAY or WAYLAND_DISPLAY)";

// A variable of the environment that holds something.
bool given(const char* name) {
    const char* v = SDL_getenv(name);
    return v && *v;
}

// Whether a Wayland compositor could be reached: its socket is found in XDG_RUNTIME_DIR, unless
// WAYLAND_DISPLAY is a path or WAYLAND_SOCKET an open descriptor. Without any of them the Wayland
// library only complains on standard error and fails.
bool waylandReachable() {
    const char* name = SDL_getenv("WAYLAND_DISPLAY");
    return given("XDG_RUNTIME_DIR") || given("WAYLAND_SOCKET") || (name && name[0] == '/');
}
}  // namespace

Point windowToStage(double wx, double wy, int windowW, int windowH) {
    if (windowW <= 0 || windowH <= 0) return {wx, wy};
    return {wx * Stage::kWidth / windowW, wy * Stage::kHeight / windowH};
}

// ---------------------------------------------------------------- pacing

void FramePacer::start(Micros realNow, Micros clockNow) {
    realStart_ = realNow;
    clockStart_ = clockNow;
    lag_ = 0;
}

Micros FramePacer::target(Micros realNow, Micros clockNow) {
    Micros t = clockStart_ + (realNow - realStart_) - lag_;
    if (t - clockNow > kMaxStep) {
        // Far behind: run one frame now and let the rest go.
        lag_ += (t - clockNow) - kFrame;
        t = clockNow + kFrame;
    }
    return std::max(t, clockNow);
}

Micros FramePacer::untilNextTick(Micros realNow, const Clock& clock) const {
    Micros clockAtNow = clockStart_ + (realNow - realStart_) - lag_;
    Micros next = Clock::tickTime(clock.ticks() + 1);
    return std::max<Micros>(0, next - clockAtNow);
}

// ---------------------------------------------------------------- lifecycle

void Lifecycle::deactivate() {
    if (!active_ || quitting_) return;
    active_ = false;
    host_.appDeactivated();
}

void Lifecycle::activate() {
    if (active_ || quitting_) return;
    active_ = true;
    host_.appActivated();
    host_.stageActivated();
}

void Lifecycle::quit() {
    if (quitting_) return;
    deactivate();
    quitting_ = true;
    host_.quitRequested();
}

// ---------------------------------------------------------------- the window

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    Uint32 id = 0;
    bool videoInit = false;
    SDL_Cursor* arrow = nullptr;
    SDL_Cursor* hand = nullptr;

    bool signalsInstalled = false;
    struct sigaction oldTerm {}, oldInt {};

    bool minimised = false;
    bool fingerDown = false;
    SDL_FingerID finger = 0;
    bool pressOnBanner = false;   // a press that began on the banner: its moves and release stay there
    bool pointerKnown = false;
    double pointerX = 0, pointerY = 0;
    bool cursorStale = true;
    std::uint64_t cursorRevision = 0, cursorInputRevision = 0;
    bool cursorOnStage = false;  // the pointer was over the stage, no advertisement taking it

    std::unique_ptr<SoftwareCanvas> shotCanvas;
    std::thread shotThread;
};

Window::Window(Stage& stage, WindowHost& host, WindowOptions options)
    : stage_(stage), host_(host), options_(std::move(options)), life_(host), impl_(std::make_unique<Impl>()) {}

Window::~Window() {
    finishScreenshot();
    impl_->shotCanvas.reset();
    renderer_.reset();  // its textures go before the SDL renderer
    if (impl_->sdl) SDL_DestroyRenderer(impl_->sdl);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    if (impl_->arrow) SDL_FreeCursor(impl_->arrow);
    if (impl_->hand) SDL_FreeCursor(impl_->hand);
    if (impl_->videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (impl_->signalsInstalled) {
        sigaction(SIGTERM, &impl_->oldTerm, nullptr);
        sigaction(SIGINT, &impl_->oldInt, nullptr);
    }
}

namespace {
// Whether the machine has a graphics device (a DRM card or render node). Without one, a GPU
// renderer is the graphics library's own emulation, far slower to start than SDL's software
// renderer and no faster at drawing this game.
bool hasGraphicsDevice() {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
    }
    return false;
}
}  // namespace

bool Window::open(std::string* err) {
    if (impl_->window) return true;
    const bool accelerated = options_.accelerated && hasGraphicsDevice();
    // The quit signals are ours to handle, in the loop.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Without acceleration nothing may touch the GPU driver, not even to show the software
    // renderer's frames.
    if (!accelerated) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Unless a driver is asked for, the display is looked for here: with none, SDL is not started,
    // and with X alone SDL does not try Wayland, so that nothing but our own message is told.
    if (!given("SDL_VIDEODRIVER")) {
        const bool wayland = waylandReachable();
        if (!wayland && !given("DISPLAY")) {
            if (err) *err = kNoDisplay;
            return false;
        }
        if (wayland)
            SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        else
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (err) *err = std::string("cannot start SDL video: ") + SDL_GetError();
        return false;
    }
    impl_->videoInit = true;
    // With no display SDL falls back to drivers that show nothing; unless asked for by name, that
    // is no window at all.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
        !(asked && SDL_strcasecmp(asked, driver) == 0)) {
        if (err) *err = kNoDisplay;
        return false;
    }
    impl_->window = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     std::max(1, options_.width), std::max(1, options_.height),
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl_->window) {
        if (err) *err = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    impl_->id = SDL_GetWindowID(impl_->window);
    SDL_SetWindowMinimumSize(impl_->window, 160, 96);
    if (accelerated) impl_->sdl = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_ACCELERATED);
    if (!impl_->sdl) impl_->sdl = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl_->sdl) {
        if (err) *err = std::string("cannot make a renderer: ") + SDL_GetError();
        return false;
    }
    renderer_ = std::make_unique<Renderer>(impl_->sdl, options_.render);
    impl_->arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    impl_->hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);

    if (options_.handleSignals) {
        gQuitSignal = 0;
        struct sigaction sa {};
        sa.sa_handler = onQuitSignal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        sigaction(SIGTERM, &sa, &impl_->oldTerm);
        sigaction(SIGINT, &sa, &impl_->oldInt);
        impl_->signalsInstalled = true;
    }
    pacer_.start(realNow(), stage_.clock().now());
    return true;
}

int Window::windowWidth() const {
    int w = 0, h = 0;
    if (impl_->window) SDL_GetWindowSize(impl_->window, &w, &h);
    return w;
}

int Window::windowHeight() const {
    int w = 0, h = 0;
    if (impl_->window) SDL_GetWindowSize(impl_->window, &w, &h);
    return h;
}

void Window::resize(int w, int h) {
    if (!impl_->window) return;
    SDL_SetWindowSize(impl_->window, std::max(1, w), std::max(1, h));
    renderer_->invalidate();
}

int Window::run() {
    while (!life_.quitting()) turn();
    finishScreenshot();
    return 0;
}

void Window::turn() {
    if (!impl_->window || life_.quitting()) return;
    Clock& clock = stage_.clock();

    auto pointer = [&](Pointer what, double sx, double sy) {
        impl_->pointerKnown = true;
        impl_->pointerX = sx;
        impl_->pointerY = sy;
        impl_->cursorStale = true;
        OverlayState ov = host_.overlays();
        // A full-window advertisement takes every pointer event; so does the banner for the
        // presses that begin on it.
        if (overlayTakesInput(ov)) return;
        if (what == Pointer::Down) {
            impl_->pressOnBanner = inBanner(ov, sx, sy);
            if (impl_->pressOnBanner) return;
            stage_.pointerDown(sx, sy);
        } else if (what == Pointer::Move) {
            if (!impl_->pressOnBanner) stage_.pointerMove(sx, sy);
        } else {
            bool banner = impl_->pressOnBanner;
            impl_->pressOnBanner = false;
            if (!banner) stage_.pointerUp(sx, sy);
        }
    };
    auto fromWindow = [&](Sint32 x, Sint32 y) {
        int w = 0, h = 0;
        SDL_GetWindowSize(impl_->window, &w, &h);
        return windowToStage(x, y, w, h);
    };

    auto handle = [&](const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT: life_.quit(); break;
            case SDL_WINDOWEVENT:
                if (e.window.windowID != impl_->id) break;
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE: life_.quit(); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: life_.deactivate(); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: life_.activate(); break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        impl_->minimised = true;
                        life_.deactivate();
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        if (impl_->minimised) {
                            impl_->minimised = false;
                            life_.activate();
                        }
                        renderer_->invalidate();
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED: renderer_->invalidate(); break;
                    case SDL_WINDOWEVENT_LEAVE:
                        impl_->pointerKnown = false;
                        impl_->cursorStale = true;
                        break;
                    default: break;
                }
                break;
            case SDL_RENDER_TARGETS_RESET: renderer_->targetsReset(); break;
            case SDL_RENDER_DEVICE_RESET: renderer_->releaseTextures(); break;
            // The mouse events SDL makes from touches are dropped: the finger events count.
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                if (e.button.windowID != impl_->id) break;
                {
                    Point p = fromWindow(e.button.x, e.button.y);
                    pointer(e.type == SDL_MOUSEBUTTONDOWN ? Pointer::Down : Pointer::Up, p.x, p.y);
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID || e.motion.windowID != impl_->id) break;
                {
                    Point p = fromWindow(e.motion.x, e.motion.y);
                    pointer(Pointer::Move, p.x, p.y);
                }
                break;
            // One finger drives the pointer; others that touch meanwhile are ignored.
            case SDL_FINGERDOWN:
                if (impl_->fingerDown) break;
                impl_->fingerDown = true;
                impl_->finger = e.tfinger.fingerId;
                pointer(Pointer::Down, e.tfinger.x * Stage::kWidth, e.tfinger.y * Stage::kHeight);
                break;
            case SDL_FINGERMOTION:
                if (!impl_->fingerDown || e.tfinger.fingerId != impl_->finger) break;
                pointer(Pointer::Move, e.tfinger.x * Stage::kWidth, e.tfinger.y * Stage::kHeight);
                break;
            case SDL_FINGERUP:
                if (!impl_->fingerDown || e.tfinger.fingerId != impl_->finger) break;
                impl_->fingerDown = false;
                pointer(Pointer::Up, e.tfinger.x * Stage::kWidth, e.tfinger.y * Stage::kHeight);
                impl_->pointerKnown = false;  // a lifted finger points at nothing
                break;
            case SDL_KEYDOWN:
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_F12) {
                    screenshot();
                    break;
                }
                if (int k = mapKey(e.key.keysym.sym)) host_.keyPressed(k);
                break;
            default: break;
        }
    };

    Micros wait = pacer_.untilNextTick(realNow(), clock);
    int ms = static_cast<int>(std::min<Micros>((wait + 999) / 1000, 1000 / Clock::kFps + 1));
    SDL_Event e;
    if (ms > 0 ? SDL_WaitEventTimeout(&e, ms) : SDL_PollEvent(&e)) {
        handle(e);
        while (!life_.quitting() && SDL_PollEvent(&e)) handle(e);
    }
    if (gQuitSignal) {
        gQuitSignal = 0;
        life_.quit();
    }
    if (life_.quitting()) return;

    Micros t = pacer_.target(realNow(), clock.now());
    if (t > clock.now()) clock.advanceTo(t);
    host_.eachFrame();
    if (life_.quitting()) return;

    OverlayState ov = host_.overlays();
    // The hand shows over a clip (or a child of one) that asks for it. Looked up again when the
    // pointer moves, the picture changes, or what takes input changes (code may ask for the hand
    // without any visible change).
    const bool onStage =
        impl_->pointerKnown && !overlayTakesInput(ov) && !inBanner(ov, impl_->pointerX, impl_->pointerY);
    if (impl_->cursorStale || impl_->cursorRevision != stage_.revision() ||
        impl_->cursorInputRevision != stage_.inputRevision() || impl_->cursorOnStage != onStage) {
        impl_->cursorStale = false;
        impl_->cursorRevision = stage_.revision();
        impl_->cursorInputRevision = stage_.inputRevision();
        impl_->cursorOnStage = onStage;
        bool want = false;
        if (onStage)
            for (Clip* c = stage_.hitTarget(impl_->pointerX, impl_->pointerY); c; c = c->parent())
                if (c->handCursor()) {
                    want = true;
                    break;
                }
        if (want != hand_) {
            hand_ = want;
            SDL_SetCursor(want ? impl_->hand : impl_->arrow);
        }
    }
    if (!impl_->minimised && renderer_->draw(stage_, ov)) SDL_RenderPresent(impl_->sdl);
}

// ---------------------------------------------------------------- screenshots

std::string Window::screenshot() {
    if (!impl_->shotCanvas)
        impl_->shotCanvas = std::make_unique<SoftwareCanvas>(static_cast<int>(Stage::kWidth),
                                                             static_cast<int>(Stage::kHeight), options_.render);
    if (!impl_->shotCanvas->ok()) {
        std::fprintf(stderr, "escape: screenshot: %s\n", impl_->shotCanvas->error().c_str());
        return {};
    }
    impl_->shotCanvas->render(stage_, host_.overlays(), true);
    Pixels px;
    impl_->shotCanvas->copyPixels(&px);
    finishScreenshot();
    std::string name = (options_.screenshotDir.empty() ? std::string(".") : options_.screenshotDir) + "/escape-" +
                       timestamp() + ".png";
    // Encoding and writing happen on their own thread, so the loop goes on.
    impl_->shotThread = std::thread([px = std::move(px), name] {
        std::string err;
        if (writePng(px, name, &err))
            std::fprintf(stderr, "escape: screenshot %s\n", name.c_str());
        else
            std::fprintf(stderr, "escape: screenshot: %s\n", err.c_str());
    });
    return name;
}

void Window::finishScreenshot() {
    if (impl_->shotThread.joinable()) impl_->shotThread.join();
}

// ---------------------------------------------------------------- synthetic events

void Window::pushMouse(Pointer what, int wx, int wy, bool fromTouch) {
    SDL_Event e{};
    Uint32 which = fromTouch ? SDL_TOUCH_MOUSEID : 0;
    if (what == Pointer::Move) {
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = impl_->id;
        e.motion.which = which;
        e.motion.x = wx;
        e.motion.y = wy;
    } else {
        e.type = what == Pointer::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = impl_->id;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = what == Pointer::Down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = wx;
        e.button.y = wy;
    }
    e.common.timestamp = SDL_GetTicks();
    SDL_PushEvent(&e);
}

void Window::pushFinger(Pointer what, double nx, double ny, std::int64_t finger) {
    SDL_Event e{};
    e.type = what == Pointer::Down ? SDL_FINGERDOWN : what == Pointer::Move ? SDL_FINGERMOTION : SDL_FINGERUP;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = static_cast<float>(nx);
    e.tfinger.y = static_cast<float>(ny);
    e.tfinger.pressure = what == Pointer::Up ? 0.f : 1.f;
    e.tfinger.windowID = impl_->id;
    e.common.timestamp = SDL_GetTicks();
    SDL_PushEvent(&e);
}

namespace {
void pushWindowEvent(Uint32 id, Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = id;
    e.window.event = what;
    e.common.timestamp = SDL_GetTicks();
    SDL_PushEvent(&e);
}
}  // namespace

void Window::pushClose() { pushWindowEvent(impl_->id, SDL_WINDOWEVENT_CLOSE); }

void Window::pushFocus(bool gained) {
    pushWindowEvent(impl_->id, gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
}

void Window::pushMinimised(bool minimised) {
    pushWindowEvent(impl_->id, minimised ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED);
}

void Window::pushKey(int sdlKeycode) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = impl_->id;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sdlKeycode;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sdlKeycode);
    e.common.timestamp = SDL_GetTicks();
    SDL_PushEvent(&e);
}

int sdlKeyF12() { return SDLK_F12; }
int sdlKeyEscape() { return SDLK_ESCAPE; }

}  // namespace plat::sdl
