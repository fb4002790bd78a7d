// The game: in a window for players, or headless on a virtual clock running a script.
#include <iostream>
#include <memory>

#include "app/driver.h"
#include "app/options.h"
#include "app/windowed.h"
#include "com/Game.h"

int main(int argc, char** argv) {
    escape::CommandLine cl = escape::parseCommandLine(argc, argv, ESCAPE_ASSET_DIR);
    if (cl.help) {
        std::cout << escape::usageText(ESCAPE_ASSET_DIR);
        return 0;
    }
    if (!cl.error.empty()) {
        std::cerr << "escape: " << cl.error << "\n" << escape::usageText(ESCAPE_ASSET_DIR);
        return 2;
    }
    auto make = [] { return escape::createGame(); };
    if (cl.headless) {
        cl.driver.screenshot = escape::softwareScreenshot(cl.driver.assetsDir, "");
        return escape::runScript(cl.driver, make, std::cout);
    }
    return escape::runWindowed(cl.driver, make);
}
