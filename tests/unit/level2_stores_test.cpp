// Level 2's stores: continued from stores written by hand, for states that a play of the level no
// longer makes (kept by a store written before) or cannot reach (the two multi-item targets found
// full with their step not recorded, the rope taking its item under an open close-up); and the
// stores after the scripted play-through's finish.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/driver.h"
#include "com/Game.h"
#include "com/shell/LevelApi.h"
#include "com/level2/Level2.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

const std::string S = "MCClip.LevelMClip2";
const std::string kContinue = "frames 2\nsettle 3000\ntap play_btn\ntap next_btns\n"
                              "tap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\n"
                              "tap LevelSelectMc.l2\nframes 31\nsettle 3000\nwait 3000\n"
                              "expect SelectionMc.loadbtn frame 2\ntap SelectionMc.loadbtn\nframes 2\nsettle\nframes 1\n";
const std::string kSettle = "frames 2\nsettle\nframes 1\n";

fs::path freshDir() {
    const fs::path dir = fs::temp_directory_path() / ("escape-level2-stores-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// The game runs the script on the save folder.
void runGame(const fs::path& dir, const std::string& script) {
    LevelTable::clearAll();
    escape::DriverOptions o;
    o.assetsDir = ESCAPE_ASSET_DIR;
    o.saveDir = dir.string();
    std::ostringstream out;
    const int rc = escape::runScriptText(script, "level2 stores", o, [] { return escape::createGame(); }, out);
    LevelTable::clearAll();
    EXPECT_EQ(rc, 0) << out.str();
}

// Level 2 continued on view `view` from a state store holding `record`; then the script runs.
void continueFrom(int view, const json& record, const std::string& script) {
    const fs::path dir = freshDir();
    json rows = json::parse(R"(["", ["", 0, 0, 0, false], ["", 1, 0, 0, false], ["", 0, 0, 0, false],
                                ["", 0, 0, 0, false], ["", 0, 0, 0, false]])");
    rows[2][1] = view;
    std::ofstream(dir / "mainsharedshhh.json") << json{{"FrameArr", rows}}.dump();
    std::ofstream(dir / "level2shared.json") << record.dump();
    std::ofstream(dir / "sublevel2shared.json")
        << json{{"timeCnt", 400}, {"score", 70}, {"gametimeStart", true}, {"gameStatus", false}}.dump();
    runGame(dir, kContinue + script);
    fs::remove_all(dir);
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

json flags(int size, std::initializer_list<int> ones) {
    json t = json::array({""});
    for (int n = 1; n <= size; ++n) t.push_back(0);
    for (int n : ones) t[static_cast<std::size_t>(n)] = 1;
    return t;
}

}  // namespace

// Shown again, each full target goes on to the state that records its step instead of waiting for
// items no longer held.
TEST(Level2StoredStates, FullTargetsGoOnToTheirRecordingStateWhenShownAgain) {
    const std::string m20 = S + ".Clip2.m20", m28 = S + ".Clip3.m28";
    continueFrom(2, {{"HitProcessArr", flags(74, {6, 7})}, {"MHitArr", flags(3, {1, 2, 3})}, {"MHitArr1", flags(2, {1, 2})}},
                 "expect " + S + " label a2\n"
                 "tap " + m20 + "\n" + kSettle + "tap " + m20 + ".m20_1.ClickMc\n" + kSettle +
                 "expect step 44 set\nexpect " + m20 + ".m20_1 label a3\nexpect input on\nexpect " + m20 + ".m20_1.m1 armed\n"
                 "tap " + S + ".DownBtn\n" + kSettle + "tap " + S + ".DownBtn\n" + kSettle +
                 "tap " + S + ".RightBtn\n" + kSettle + "expect " + S + " label a3\nexpect " + m28 + ".m28_2 frame 1\n"
                 "tap " + m28 + "\n" + kSettle +
                 "expect step 21 set\nexpect " + m28 + ".m28_1 label a3\nexpect input on\n"
                 "tap " + m28 + ".m28_1.obj31_0\n" + kSettle + "expect inventory 31\n");
}

// Item 47 dropped on the rope while a close-up with no target of its own is open counts (the rope's
// registration stands); a down press while the rope plays does nothing, and m9 is armed once the
// close-up is closed. (In a play of the level every other hotspot of view 1 is done by the time item
// 47 is found: the stored state gives the player m7 still to open.)
TEST(Level2StoredStates, TheRopeUnderAnOpenCloseUpLosesNothingToADownPress) {
    const std::string v1 = S + ".Clip1";
    continueFrom(1, {{"ObjectTakeArr", flags(48, {47})}, {"array", json::array({47})}},
                 "expect " + S + " label a1\nexpect " + v1 + ".m9 unarmed\n"
                 "tap " + v1 + ".m7\n" + kSettle + "expect " + v1 + ".m7.m7_1 visible\n"
                 "drag pannals.content2.md47 " + v1 + ".ropemc.hitMc\n"
                 "expect step 61 set\nexpect input off\nexpect inventory\n"
                 "tap " + S + ".DownBtn\nframes 1\nexpect " + v1 + ".m7.m7_1 visible\n"
                 "settle\nexpect " + v1 + ".ropemc label a2\nexpect " + v1 + ".m7.m7_1 visible\nexpect " + v1 + ".m9 unarmed\n"
                 "tap " + S + ".DownBtn\n" + kSettle + "expect " + v1 + ".m9 armed\n"
                 "tap " + v1 + ".m9\n" + kSettle + "tap " + v1 + ".m9.m9_1.obj7_0\n" + kSettle + "expect inventory 7\n");
}

// The stores after the scripted play-through has reached the finish page: the state store holds the
// record's start values (hotspot 9 locked again), the level's row of the progress table is zero and
// the other levels' rows are still stored.
TEST(Level2StoredStates, TheFinishLeavesTheStoresAtTheirStartValuesAndTheRowZero) {
    const json other = json::parse(R"(["", ["", 3, 1, 4, true], ["", 0, 0, 0, false], ["", 2, 0, 0, false],
                                       ["", 0, 0, 0, false], ["", 5, 2, 9, true]])");
    const fs::path dir = freshDir();
    std::ofstream(dir / "mainsharedshhh.json") << json{{"FrameArr", other}}.dump();

    // The play-through up to its finish page (before play again).
    const std::string whole = readFile(fs::path(ESCAPE_TEST_DIR) / "level2" / "level2_playthrough.script");
    const std::size_t end = whole.find("# ---- play again");
    ASSERT_NE(end, std::string::npos);
    runGame(dir, whole.substr(0, end) + "expect FinPage label a2\n");
    if (::testing::Test::HasFailure()) return;

    json main = json::parse(readFile(dir / "mainsharedshhh.json"));
    EXPECT_EQ(main.at("FrameArr").at(2), json::parse(R"(["", 0, 0, 0, false])"));
    for (std::size_t n : {1u, 3u, 4u, 5u}) EXPECT_EQ(main["FrameArr"][n], other[n]) << "row " << n;

    json s = json::parse(readFile(dir / "level2shared.json"));
    EXPECT_EQ(s.size(), 10u);
    json locked = json::array({""});
    for (int k = 1; k <= 37; ++k) locked.push_back(k == 9 ? 1 : 0);
    EXPECT_EQ(s.at("CompleteArr"), locked);
    for (const auto& [key, size] : {std::pair<const char*, int>{"HitProcessArr", 74}, {"ObjectTakeArr", 48},
                                    {"MHitArr", 3}, {"MHitArr1", 2}}) {
        json zeros = json::array({""});
        for (int i = 0; i < size; ++i) zeros.push_back(0);
        EXPECT_EQ(s.at(key), zeros) << key;
    }
    EXPECT_EQ(s.at("MHitObjArr"), json::parse(R"(["", 12, 13, 37])"));
    EXPECT_EQ(s.at("MHitObjArr1"), json::parse(R"(["", 14, 28])"));
    EXPECT_EQ(s.at("array"), json::array());
    EXPECT_EQ(s.at("total"), 48);
    json t = json::parse(readFile(dir / "sublevel2shared.json"));
    EXPECT_GT(t.at("score").get<int>(), 0);
    fs::remove_all(dir);
}
