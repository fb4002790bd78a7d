#pragma once
// The app's lifecycle as the game sees it: going to the background and coming back, key presses,
// the stage becoming active, the screen's idle mode, quitting, and which processor it runs on.
// The window or the headless driver calls the fire functions from its event loop; listeners run
// at once, inside those calls, as each is the delivery of an event.
#include <functional>
#include <string>

#include "platform/events.h"

namespace plat {

class App {
public:
    App();

    Listeners<> activated;       // the app became active (came to the foreground)
    Listeners<> deactivated;     // the app went to the background
    Listeners<int> keyPressed;   // key code
    Listeners<> stageActivated;  // the stage became active

    void fireActivate() { activated.emit(); }
    // The listeners, then the wait set below: an app in the background may be ended without
    // warning, so what they saved must be on the disk before this returns.
    void fireDeactivate() {
        deactivated.emit();
        if (inBackground_) inBackground_();
    }
    // The platform's: waits until what was saved is on the disk. Kept across a restart.
    void setBackgroundWait(std::function<void()> wait) { inBackground_ = std::move(wait); }
    void fireKey(int code) { keyPressed.emit(code); }
    void fireStageActivate() { stageActivated.emit(); }

    // Keep the screen awake instead of the system's idle behaviour.
    void setKeepAwake(bool on) { keepAwake_ = on; }
    bool keepAwake() const { return keepAwake_; }

    // Asks the loop to end the app after the current event.
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // There is no sound in this build; the calls are counted.
    void stopAllSounds() { ++soundsStopped_; }
    int soundsStopped() const { return soundsStopped_; }

    // "ARM" on arm and aarch64 builds, "x86" on x86 and x86_64, "other" elsewhere.
    const std::string& cpuArchitecture() const { return cpu_; }
    void setCpuArchitecture(std::string arch) { cpu_ = std::move(arch); }
    static const char* builtArchitecture();

private:
    std::function<void()> inBackground_;
    bool keepAwake_ = false;
    bool quitRequested_ = false;
    int soundsStopped_ = 0;
    std::string cpu_;
};

}  // namespace plat
