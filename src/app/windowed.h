#pragma once
// The game in a window on the real clock.
#include "app/driver.h"
#include "platform/platform.h"
#include "platform/sdl/window.h"

namespace escape {

int runWindowed(const DriverOptions& opt, const GameFactory& makeGame);

// Passes the window's events on to the platform the game listens to.
class PlatformHost : public plat::sdl::WindowHost {
public:
    explicit PlatformHost(plat::Platform& p) : p_(p) {}
    void appActivated() override { p_.app.fireActivate(); }
    void appDeactivated() override { p_.app.fireDeactivate(); }
    void stageActivated() override { p_.app.fireStageActivate(); }
    void quitRequested() override {}
    void keyPressed(int key) override { p_.app.fireKey(key); }
    void eachFrame() override {
        p_.network->poll();
        p_.browser->poll();
    }
    plat::OverlayState overlays() override { return p_.overlays(); }

private:
    plat::Platform& p_;
};

}  // namespace escape
