#pragma once
// The headless script driver: runs a game on a virtual clock and plays a script against it.
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "platform/game.h"

#include "platform/overlay.h"

namespace plat {
class Platform;
class Stage;
}  // namespace plat

namespace escape {

// Renders the stage (and what the services show over it) to a PNG file.
using ScreenshotFn =
    std::function<bool(plat::Stage&, const plat::OverlayState&, const std::string& path, std::string* err)>;

// Renders the stage with the window's renderer, in software, to a PNG file.
ScreenshotFn softwareScreenshot(const std::string& assetsDir, const std::string& fontFile);

// Told of every command line as it runs (a benchmark times them): the file it stands in (as the
// driver names it in its messages), its line number and its words.
struct LineObserver {
    virtual ~LineObserver() = default;
    virtual void lineStarts(const std::string& file, int line, const std::vector<std::string>& words) = 0;
    virtual void lineEnds() = 0;
};

struct DriverOptions {
    std::string script;
    std::string saveDir;
    std::string settingsFile;
    std::string assetsDir;
    std::vector<std::string> extraAssetsDirs;  // loaded on top of assetsDir, in order
    ScreenshotFn screenshot;
    LineObserver* observer = nullptr;
};

using GameFactory = std::function<std::unique_ptr<plat::Game>()>;

// Why the game cannot start on the loaded clip tables: every symbol, child and label its code
// names that they lack, in one line. Empty when nothing is missing.
std::string missingClipsMessage(const plat::Platform& p, const plat::Game& game);
// The start-up warnings of the platform (settings ignored, a save folder that cannot be written),
// one line each on standard error.
void printWarnings(const plat::Platform& p);

// Exit codes: 0 every line passed, 1 a failed expectation, 2 a script error (bad command or clip path,
// unreadable script, assets that do not load).
int runScript(const DriverOptions& opt, const GameFactory& makeGame, std::ostream& out);
int runScriptText(const std::string& text, const std::string& scriptName, const DriverOptions& opt,
                  const GameFactory& makeGame, std::ostream& out);

}  // namespace escape
