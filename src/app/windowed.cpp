/*
 * Builds the platform and the game, opens a window and turns it until the window or the game asks
 * to quit. The order of the steps decides the exit code: 2 when the platform cannot be made or
 * clips are missing, 1 when the window does not open, 0 after a normal run.
 */
#include "app/windowed.h"

#include <iostream>

#include "assets/start.h"
#include "platform/platform.h"
#include "platform/sdl/render.h"
#include "platform/sdl/window.h"

namespace escape {

namespace {

// Shows why the game cannot start, until the window is closed.
void showProblem(plat::Platform& p, plat::sdl::Window& window, const std::string& message) {
    plat::TextFieldDef def;
    def.box = {40, 40, 720, 400};
    def.size = 18;
    def.text = "The game cannot start.\n\n" + message;
    p.stage.root().addChild(plat::Clip::createText(def, "problem"));
    while (!window.quitting() && !p.app.quitRequested()) window.turn();
}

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
    printWarnings(*p);
    std::unique_ptr<plat::Game> game = makeGame();
    const std::string missing = missingClipsMessage(*p, *game);
    // Told here as well as in the window, so the reason is not lost if the window fails to open.
    if (!missing.empty()) std::cerr << "escape: " << missing << "\n";
    // Locals are destroyed in reverse order: the window goes first, then the host it was given,
    // then the game, and the platform they use last.
    PlatformHost host(*p);
    plat::sdl::WindowOptions wo;
    wo.render.fontPath = p->settings.fontFile;
    wo.render.assetDir = opt.assetsDir;
    plat::sdl::Window window(p->stage, host, wo);
    if (!window.open(&err)) {
        std::cerr << "escape: cannot open the window: " << err << "\n";
        return 1;
    }
    if (!missing.empty()) {
        showProblem(*p, window, missing);
        return 2;
    }
    // Started only once the window is open and the clips are complete, so the early returns above
    // have no started game to stop.
    game->start(*p);
    bool fontTold = false;
    while (!window.quitting() && !p->app.quitRequested()) {
        window.turn();
        // Text that cannot be drawn (a font file that is no font) is told once.
        if (!fontTold && window.renderer() && !window.renderer()->fontError().empty()) {
            std::cerr << "escape: text cannot be shown: " << window.renderer()->fontError() << "\n";
            fontTold = true;
        }
    }
    window.finishScreenshot();
    game->stop();
    return 0;
}

}  // namespace escape
