// Level 2's two multi-item targets found full with their step not recorded (a state the level no
// longer lets a player make, kept by a store written before): shown again, each goes on to the
// state that records its step instead of waiting for items no longer held. The stores are written
// by hand and the level continued through the shell.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/driver.h"
#include "com/Game.h"
#include "com/LevelApi.h"
#include "com/level2/Level2.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

TEST(Level2FilledTargets, FullTargetsGoOnToTheirRecordingStateWhenShownAgain) {
    const fs::path dir = fs::temp_directory_path() / ("escape-level2-filled-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // view 2 shown, no close-up open; both targets full, steps 44 and 21 not set; the way to view 3 open
    std::ofstream(dir / "mainsharedshhh.json")
        << json{{"FrameArr", json::parse(R"(["", ["", 0, 0, 0, false], ["", 2, 0, 0, false], ["", 0, 0, 0, false],
                                              ["", 0, 0, 0, false], ["", 0, 0, 0, false]])")}}.dump();
    json steps = json::array({""});
    for (int n = 1; n <= 74; ++n) steps.push_back(n == 6 || n == 7 ? 1 : 0);
    std::ofstream(dir / "level2shared.json")
        << json{{"HitProcessArr", steps}, {"MHitArr", json::parse(R"(["", 1, 1, 1])")},
                {"MHitArr1", json::parse(R"(["", 1, 1])")}}.dump();
    std::ofstream(dir / "sublevel2shared.json")
        << json{{"timeCnt", 400}, {"score", 70}, {"gametimeStart", true}, {"gameStatus", false}}.dump();

    const std::string S = "MCClip.LevelMClip2";
    const std::string m20 = S + ".Clip2.m20", m28 = S + ".Clip3.m28";
    const std::string script = "frames 2\nsettle 3000\ntap play_btn\ntap next_btns\n"
                               "tap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\n"
                               "tap LevelSelectMc.l2\nframes 31\nsettle 3000\nwait 3000\n"
                               "expect SelectionMc.loadbtn frame 2\ntap SelectionMc.loadbtn\nframes 2\nsettle\nframes 1\n"
                               "expect " + S + " label a2\n"
                               "tap " + m20 + "\nframes 2\nsettle\nframes 1\n"
                               "tap " + m20 + ".m20_1.ClickMc\nframes 2\nsettle\nframes 1\n"
                               "expect step 44 set\nexpect " + m20 + ".m20_1 label a3\nexpect input on\n"
                               "expect " + m20 + ".m20_1.m1 armed\n"
                               "tap " + S + ".DownBtn\nframes 2\nsettle\nframes 1\n"
                               "tap " + S + ".DownBtn\nframes 2\nsettle\nframes 1\n"
                               "tap " + S + ".RightBtn\nframes 2\nsettle\nframes 1\nexpect " + S + " label a3\n"
                               "expect " + m28 + ".m28_2 frame 1\n"
                               "tap " + m28 + "\nframes 2\nsettle\nframes 1\n"
                               "expect step 21 set\nexpect " + m28 + ".m28_1 label a3\nexpect input on\n"
                               "tap " + m28 + ".m28_1.obj31_0\nframes 2\nsettle\nframes 1\nexpect inventory 31\n";
    LevelTable::clearAll();
    Level2::install(LevelTable::levels[2]);
    escape::DriverOptions o;
    o.assetsDir = ESCAPE_ASSET_DIR;
    o.saveDir = dir.string();
    std::ostringstream out;
    const int rc = escape::runScriptText(script, "level2 filled targets", o, [] { return escape::createGame(); }, out);
    LevelTable::clearAll();
    EXPECT_EQ(rc, 0) << out.str();
    fs::remove_all(dir);
}
