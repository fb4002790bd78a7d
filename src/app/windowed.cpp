#include "app/windowed.h"

#include <iostream>

#include "assets/start.h"
#include "platform/platform.h"
#include "platform/sdl/window.h"

namespace escape {

namespace {

// Passes the window's events on to the platform the game listens to.
class Host : public plat::sdl::WindowHost {
public:
    explicit Host(plat::Platform& p) : p_(p) {}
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

}  // namespace

int runWindowed(const DriverOptions& opt, const GameFactory& makeGame) {
    plat::Platform::Options po;
    po.headless = false;
    po.saveDir = opt.saveDir;
    po.settingsFile = opt.settingsFile;
    po.assetsDir = opt.assetsDir;
    po.extraAssetsDirs = opt.extraAssetsDirs;
    std::string err;
    std::unique_ptr<plat::Platform> p = assets::createPlatform(po, &err);
    if (!p) {
        std::cerr << "escape: " << err << "\n";
        return 2;
    }
    Host host(*p);
    plat::sdl::WindowOptions wo;
    wo.render.fontPath = p->settings.fontFile;
    wo.render.assetDir = opt.assetsDir;
    plat::sdl::Window window(p->stage, host, wo);
    if (!window.open(&err)) {
        std::cerr << "escape: cannot open the window: " << err << "\n";
        return 1;
    }
    std::unique_ptr<plat::Game> game = makeGame();
    game->start(*p);
    while (!window.quitting() && !p->app.quitRequested()) window.turn();
    window.finishScreenshot();
    game->stop();
    return 0;
}

}  // namespace escape
