#pragma once
// The game's window: a resizable SDL window that shows the stage stretched to fill it, runs the
// clock on real time at 30 frames a second, turns mouse and touch into stage pointer events,
// and reports focus, minimising, closing and the quit signals to its host.
//
// This header does not include SDL.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/sdl/render.h"
#include "platform/stage.h"

namespace plat::sdl {

// Keys passed to WindowHost::keyPressed: printable keys as their character (letters lower
// case), Enter 13, Space 32, and these for the rest. Escape and the Android back key are both Back.
namespace keys {
constexpr int Enter = 13;
constexpr int Back = 0x10000;
constexpr int Left = 0x10001;
constexpr int Right = 0x10002;
constexpr int Up = 0x10003;
constexpr int Down = 0x10004;
constexpr int Menu = 0x10005;
}  // namespace keys

// What the window tells the game, and asks it.
struct WindowHost {
    virtual ~WindowHost() = default;
    virtual void appActivated() = 0;    // back in front (after appDeactivated)
    virtual void appDeactivated() = 0;  // lost focus, minimised, or about to quit
    virtual void stageActivated() = 0;  // follows appActivated
    virtual void quitRequested() = 0;   // the window was closed or a quit signal came; the loop ends
    virtual void keyPressed(int key) = 0;
    virtual void eachFrame() = 0;       // once per loop turn (poll the network, say)
    virtual OverlayState overlays() = 0;
};

struct WindowOptions {
    std::string title = "Escape";
    int width = 800, height = 480;
    RenderSettings render;
    bool handleSignals = true;          // SIGTERM and SIGINT quit the loop like a close
    std::string screenshotDir = ".";    // where F12 writes its PNG files
    // The GPU renderer where the machine has a graphics device; false: SDL's software renderer, no
    // GPU driver at all.
    bool accelerated = true;
};

// Maps window pixels to stage units through the stretch.
Point windowToStage(double wx, double wy, int windowW, int windowH);

// Keeps the clock on real time. Real time runs from the pacer's start; when the loop falls far
// behind (the machine slept, a long stall) the clock moves one frame and the rest is skipped.
class FramePacer {
public:
    static constexpr Micros kFrame = 1000000 / Clock::kFps;
    static constexpr Micros kMaxStep = 4 * kFrame;  // further behind than this counts as a stall

    // Starts at real time realNow with the clock at clockNow.
    void start(Micros realNow, Micros clockNow);
    // The clock time that belongs to real time realNow (never before clockNow).
    Micros target(Micros realNow, Micros clockNow);
    // Real microseconds from realNow until the clock's next frame tick is due (0 if due).
    Micros untilNextTick(Micros realNow, const Clock& clock) const;
    Micros skipped() const { return lag_; }

private:
    Micros realStart_ = 0, clockStart_ = 0, lag_ = 0;
};

// Whether the app is in front; turns the window's events into host calls without repeats.
class Lifecycle {
public:
    explicit Lifecycle(WindowHost& host) : host_(host) {}
    void deactivate();
    void activate();
    // A deactivation (if active) and then quitRequested, once.
    void quit();
    bool active() const { return active_; }
    bool quitting() const { return quitting_; }

private:
    WindowHost& host_;
    bool active_ = true;  // the app starts in front
    bool quitting_ = false;
};

class Window {
public:
    Window(Stage& stage, WindowHost& host, WindowOptions options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window (initialising SDL video). False with a reason when there is no display.
    bool open(std::string* err);
    // Runs loop turns until quit; returns 0.
    int run();
    // One loop turn: waits for events at most until the next frame tick, handles them, moves
    // the clock to real time, calls eachFrame and draws when anything changed.
    void turn();
    bool quitting() const { return life_.quitting(); }

    // Writes a screenshot of the stage as <dir>/escape-YYYYMMDD-HHMMSS-mmm.png on a worker
    // thread, as F12 does. Returns the file name it will write.
    std::string screenshot();
    // Waits for a screenshot being written (if any).
    void finishScreenshot();

    bool handCursorShown() const { return hand_; }
    const Renderer* renderer() const { return renderer_.get(); }
    int windowWidth() const;
    int windowHeight() const;
    void resize(int w, int h);

    // Synthetic events through SDL's own queue, handled by the next turn as real ones would be.
    enum class Pointer { Down, Move, Up };
    void pushMouse(Pointer what, int wx, int wy, bool fromTouch = false);
    // A finger at normalised window coordinates (0..1).
    void pushFinger(Pointer what, double nx, double ny, std::int64_t finger = 1);
    void pushClose();
    void pushFocus(bool gained);
    void pushMinimised(bool minimised);
    void pushKey(int sdlKeycode);

private:
    struct Impl;
    Stage& stage_;
    WindowHost& host_;
    WindowOptions options_;
    Lifecycle life_;
    FramePacer pacer_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Impl> impl_;
    bool hand_ = false;
};

// SDL's keycode of F12 and Escape, for tests that push keys.
int sdlKeyF12();
int sdlKeyEscape();

}  // namespace plat::sdl
