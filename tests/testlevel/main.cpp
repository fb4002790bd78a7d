// The game with the test level as level 1, on the game's clips and the test level's own, driven by
// the headless script driver.
#include <iostream>
#include <memory>

#include "app/driver.h"
#include "app/options.h"
#include "com/Game.h"
#include "testlevel/TestLevel.h"

int main(int argc, char** argv) {
    escape::CommandLine cl = escape::parseCommandLine(argc, argv, ESCAPE_ASSET_DIR);
    if (!cl.error.empty() || !cl.headless) {
        std::cerr << "escape_testlevel: " << (cl.error.empty() ? "runs headless only" : cl.error) << "\n";
        return 2;
    }
    cl.driver.extraAssetsDirs.push_back(TESTLEVEL_ASSET_DIR);
    cl.driver.screenshot = escape::softwareScreenshot(cl.driver.assetsDir, "");
    // The game's levels with the test level as level 1.
    return escape::runScript(cl.driver, [] { return escape::createGame(TestLevel::levels()); }, std::cout);
}
