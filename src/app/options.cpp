/*
 * Turns the command line into a CommandLine and supplies the help text. Arguments are read from
 * left to right and the first error ends the reading, so a caller has to look at error before it
 * uses the driver options. Rules that tie two options together are checked after the last
 * argument, which leaves the order of options free.
 */
#include "app/options.h"

namespace escape {

CommandLine parseCommandLine(int argc, char** argv, const std::string& defaultAssets) {
    CommandLine c;
    c.driver.assetsDir = defaultAssets;
    bool assetsGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as the value whatever it looks like: in "--script --headless"
        // the script is named --headless. Advancing i here keeps the loop from reading the value
        // as an option.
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
        // A --help read before the bad option stays set, and main looks at help first, so the help
        // text is printed instead of the error.
        if (!c.error.empty()) return c;
    }
    // With both rules a script is named exactly when headless is set; an empty script name counts
    // as none.
    if (c.headless && c.driver.script.empty()) c.error = "--headless needs --script FILE";
    if (!c.headless && !c.driver.script.empty()) c.error = "--script goes with --headless";
    return c;
}

std::string usageText(const std::string& defaultAssets) {
    return "usage: escape [--save-dir DIR] [--settings FILE] [--assets DIR]...\n"
           "       escape --headless --script FILE [--save-dir DIR] [--settings FILE] [--assets DIR]...\n"
           "\n"
           "Plays the game in a window; with --headless, plays a script on a virtual clock instead, with\n"
           "no window (exit code 0: every line passed, 1: an expectation failed, 2: a script error).\n"
           "\n"
           "  --save-dir DIR   the folder that keeps the progress, one file per store; without it,\n"
           "                   $XDG_DATA_HOME/escape, or ~/.local/share/escape when XDG_DATA_HOME is\n"
           "                   not set\n"
           "  --settings FILE  the settings (service identifiers, page addresses, font) to use instead\n"
           "                   of the clip folder's settings.json\n"
           "  --headless       no window: runs the script of --script\n"
           "  --script FILE    the script for --headless, one command a line\n"
           "  --assets DIR     the clip folder (" + defaultAssets + "); given again, each further\n"
           "                   folder is loaded on top\n"
           "  -h, --help       this text\n"
           "\n"
           "In the window, F12 writes a picture of the screen to escape-<date and time>.png in the\n"
           "current folder.\n";
}

}  // namespace escape
