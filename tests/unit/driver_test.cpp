// The script driver's blocks and includes as it reads them: the checks made before the game starts.
// (The runs themselves are the fixture scripts under tests/scripts/.)
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "app/driver.h"
#include "platform/game.h"
#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;

// A game that only counts how often it was started.
struct CountingGame : plat::Game {
    static inline int starts = 0;
    void start(plat::Platform&) override { ++starts; }
    void stop() override {}
};

struct Case {
    const char* script;
    int code;
    const char* output;  // what the driver's output must contain
    bool starts;         // whether the game starts (a script error found on reading stops it before)
};

TEST(DriverScript, BlocksAndIncludesAreCheckedBeforeTheGameStarts) {
    const Case cases[] = {
        {"repeat 3\n  frames 2\n  repeat 0\n    tap no.such.clip\n  end\nend\n", 0, "", true},
        {"repeat 2.5\nend\n", 2, "s:1: repeat takes a whole number", false},
        {"repeat -1\nend\n", 2, "s:1: repeat takes a whole number", false},
        {"repeat 1e10\nend\n", 2, "s:1: not a number in range: 1e10", false},
        {"repeat nan\nend\n", 2, "s:1: not a number in range: nan", false},
        {"repeat two\nend\n", 2, "s:1: not a number in range: two", false},
        {"repeat\nend\n", 2, "s:1: 'repeat' takes 1 argument(s)", false},
        {"repeat 1 2\nend\n", 2, "s:1: 'repeat' takes 1 argument(s)", false},
        {"repeat 1\nend here\n", 2, "s:2: 'end' takes 0 argument(s)", false},
        {"include\n", 2, "s:1: 'include' takes 1 argument(s)", false},
        {"include a b\n", 2, "s:1: 'include' takes 1 argument(s)", false},
        {"include \"no such file.script\n", 2, "s:1: unclosed quote", false},
        // A failing line before a script error does not run: the error is found first.
        {"expect step 1 set\nframes 1\nend\n", 2, "s:3: 'end' without a 'repeat'", false},
        {"frames 1\nrepeat 2\n  repeat 1\n    wait 10\n  end\n# end\n", 2, "s:2: 'repeat' without an 'end'", false},
        {"expect step 1 set\n", 1, "s:1: expected step 1 set, found no such step", true},
    };
    const fs::path dir = fs::temp_directory_path() / ("escape-driver-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const Case& c : cases) {
        escape::DriverOptions o;
        o.saveDir = dir.string();
        std::ostringstream out;
        CountingGame::starts = 0;
        const int rc = escape::runScriptText(c.script, "s", o, [] { return std::make_unique<CountingGame>(); }, out);
        EXPECT_EQ(rc, c.code) << c.script << out.str();
        EXPECT_NE(out.str().find(c.output), std::string::npos) << c.script << "said: " << out.str();
        EXPECT_EQ(CountingGame::starts > 0, c.starts) << c.script;
    }
    fs::remove_all(dir);
}

}  // namespace
