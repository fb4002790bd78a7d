#include "app/options.h"

namespace escape {

CommandLine parseCommandLine(int argc, char** argv, const std::string& defaultAssets) {
    CommandLine c;
    c.driver.assetsDir = defaultAssets;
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
        else if (a == "--assets") value(c.driver.assetsDir);
        else if (a == "--help" || a == "-h") c.help = true;
        else c.error = "unknown option " + a;
        if (!c.error.empty()) return c;
    }
    if (c.headless && c.driver.script.empty()) c.error = "--headless needs --script FILE";
    if (!c.headless && !c.driver.script.empty()) c.error = "--script goes with --headless";
    return c;
}

const char* usageText() {
    return "usage: escape [--save-dir DIR] [--settings FILE] [--assets DIR]\n"
           "       escape --headless --script FILE [--save-dir DIR] [--settings FILE] [--assets DIR]\n";
}

}  // namespace escape
