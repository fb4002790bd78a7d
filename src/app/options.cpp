#include "app/options.h"

namespace escape {

CommandLine parseCommandLine(int argc, char** argv, const std::string& defaultAssets) {
    CommandLine c;
    c.driver.assetsDir = defaultAssets;
    bool assetsGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                c.error = a + " needs a value";
                return;
            }
            into = argv[++i];
        };
        if (a == "--headless") c.headless = true;
        else if (a == "--script") value(c.driver.script);
        else if (a == "--save-dir") value(c.driver.saveDir);
        else if (a == "--settings") value(c.driver.settingsFile);
        else if (a == "--assets") {
            // The first folder replaces the default one; each later one is loaded on top.
            std::string dir;
            value(dir);
            if (!assetsGiven) c.driver.assetsDir = dir;
            else c.driver.extraAssetsDirs.push_back(dir);
            assetsGiven = true;
        }
        else if (a == "--help" || a == "-h") c.help = true;
        else c.error = "unknown option " + a;
        if (!c.error.empty()) return c;
    }
    if (c.headless && c.driver.script.empty()) c.error = "--headless needs --script FILE";
    if (!c.headless && !c.driver.script.empty()) c.error = "--script goes with --headless";
    return c;
}

const char* usageText() {
    return "usage: escape [--save-dir DIR] [--settings FILE] [--assets DIR]...\n"
           "       escape --headless --script FILE [--save-dir DIR] [--settings FILE] [--assets DIR]...\n"
           "  --assets DIR  the clip folder; given again, each further folder is loaded on top\n";
}

}  // namespace escape
