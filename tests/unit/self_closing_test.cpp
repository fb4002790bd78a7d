// The self-closing close-ups of every level, on the real game through the headless driver: a
// close-up saved open during its last animation (the app sent to the background, then killed) is
// reopened by continue and closes itself, though the view's own scripts, which run before it
// reopens, may already have set its follow-up step; one reopened while it still waits closes
// itself once its step is done, and stays closed when the level is continued again.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "com/level1/Globe1.h"
#include "com/level2/Globe2.h"
#include "com/level3/Globe3.h"
#include "com/level4/Globe4.h"
#include "com/level5/Globe5.h"
#include "app/driver.h"
#include "com/Game.h"
#include "com/shell/LevelApi.h"
#include "temp_dir.h"

using json = nlohmann::json;

namespace {

struct Sizes {
    int steps, items;
};
const Sizes kSizes[] = {{0, 0},
                        {Globe1::kSteps, Globe1::kItems},
                        {Globe2::kSteps, Globe2::kItems},
                        {Globe3::kSteps, Globe3::kItems},
                        {Globe4::kSteps, Globe4::kItems},
                        {Globe5::kSteps, Globe5::kItems}};

const std::string kSettle = "frames 2\nsettle\nframes 1\n";

std::string scene(int level) { return "MCClip.LevelMClip" + std::to_string(level); }

// Level n chosen on the chooser's page that shows it: its selection panel.
std::string choose(int level) {
    return "tap LevelSelectMc.l" + std::to_string(level) + "\nframes 31\nsettle 3000\nwait 3000\n";
}
// From the title page to level n's selection panel (the chooser opens on level 5's button).
std::string toPanel(int level) {
    std::string s = "frames 2\nsettle 3000\ntap play_btn\ntap next_btns\n";
    for (int i = level; i < 5; ++i) s += "tap LevelSelectMc.RArr\n";
    return s + choose(level);
}
const std::string kContinue = "expect SelectionMc.loadbtn frame 2\ntap SelectionMc.loadbtn\n" + kSettle;
std::string continueLevel(int level) { return toPanel(level) + kContinue; }
const std::string kHomeYes = "tap SelectionMc.hm_btn\n" + kSettle + "tap HomeMc.hmeYesBtn\n" + kSettle;

struct Case {
    const char* what;
    int level, view, k;
    int idNum;                 // the hotspot's depth in its view, as the position row keeps it
    std::vector<int> steps;    // saved during the last animation: the close-up's step set
    int followUp;
    std::string closedShows;   // what the game shows once the close-up has closed itself
    int exit = 0;              // an exit: 1 ends the level when continued, 2 as soon as it is chosen
    // Saved while the close-up waits: its steps and inventory; then item `item` dropped on its
    // child `on` does its step (0: a tap on `on`). No child: the case has no such run.
    std::vector<int> waiting = {};
    std::vector<int> inventory = {};
    int item = 0;
    const char* on = nullptr;

    std::string hotspot() const { return scene(level) + ".Clip" + std::to_string(view) + ".m" + std::to_string(k); }
    std::string closeUp() const { return hotspot() + ".m" + std::to_string(k) + "_1"; }
    std::string act() const {
        if (!item) return "tap " + closeUp() + "." + on + "\n" + kSettle;
        return "drag pannals.content" + std::to_string(level) + ".md" + std::to_string(item) + " " + closeUp() + "." +
               on + "\n" + kSettle;
    }
    std::string closed() const {
        const std::string shut = "expect " + closeUp() + " absent\nexpect " + hotspot() + " frame 1\n";
        // The finished level is reset: its steps are 0 again.
        if (exit) return shut + closedShows;
        return shut + "expect step " + std::to_string(followUp) + " set\n" + closedShows;
    }
};

struct SelfClosing : ::testing::Test {
    TempDir dir;

    // Level n saved at view `c.view` with close-up k open and these steps, items and inventory.
    void save(const Case& c, const std::vector<int>& steps, const std::vector<int>& inventory) {
        json frameArr = json::array({""});
        for (int n = 1; n <= 5; ++n)
            frameArr.push_back(n == c.level ? json::array({"", c.view, c.idNum, c.k, true})
                                            : json::array({"", 0, 0, 0, false}));
        dir.write("mainsharedshhh.json", json{{"FrameArr", frameArr}}.dump());
        const Sizes& z = kSizes[c.level];
        json hit = json::array({""}), taken = json::array({""});
        for (int n = 1; n <= z.steps; ++n) hit.push_back(std::count(steps.begin(), steps.end(), n) ? 1 : 0);
        for (int n = 1; n <= z.items; ++n) taken.push_back(std::count(inventory.begin(), inventory.end(), n) ? 1 : 0);
        const std::string n = std::to_string(c.level);
        dir.write("level" + n + "shared.json",
                  json{{"HitProcessArr", hit}, {"ObjectTakeArr", taken}, {"array", inventory}}.dump());
        dir.write("sublevel" + n + "shared.json",
                  json{{"timeCnt", 480}, {"score", 0}, {"gametimeStart", true}, {"gameStatus", false}}.dump());
    }

    void play(const std::string& script, const std::string& name) {
        LevelTable::clearAll();
        escape::DriverOptions o;
        o.assetsDir = ESCAPE_ASSET_DIR;
        o.saveDir = dir.str();
        std::ostringstream out;
        const int rc = escape::runScriptText(script, name, o, [] { return escape::createGame(); }, out);
        LevelTable::clearAll();
        EXPECT_EQ(rc, 0) << out.str();
    }
};

// Every self-closing close-up of the five levels; the exits end the level instead of showing a way on.
std::vector<Case> cases() {
    auto arrow = [](int level, const char* button) { return "expect " + scene(level) + "." + button + " visible\n"; };
    auto finished = [](const char* label) { return std::string("expect FinPage label ") + label + "\n"; };
    return {
        {"level 1's m3, the door to view 3", 1, 1, 3, 2, {32, 33}, 35, arrow(1, "LeftBtn"), 0, {32}, {31}, 31, "hitMc"},
        {"level 1's m30, the door to view 2", 1, 6, 30, 3, {3}, 4, arrow(1, "RightBtn"), 0, {}, {18}, 18, "hitMc"},
        {"level 1's m26, the exit", 1, 5, 26, 4, {52}, 53, finished("a1"), 2},
        {"level 2's m24, the way to view 4", 2, 3, 24, 1, {4, 5, 6}, 7, arrow(2, "RightBtn"), 0, {4, 5}, {6}, 6, "hitMc2"},
        {"level 2's m37, the exit", 2, 4, 37, 8, {73}, 74, finished("a2"), 2},
        {"level 3's m21, its pickup in the look", 3, 4, 21, 4, {39}, 40,
         "expect " + scene(3) + ".Clip4.m21.m21_2.obj25_0 armed\n", 0, {}, {14}, 14, "hitMc"},
        {"level 3's m27, the exit", 3, 5, 27, 5, {50, 51}, 52, finished("a3"), 2},
        {"level 5's m19, the exit code", 5, 3, 19, 2, {65}, 66, finished("a1"), 1},
        {"level 5's m26, the way to view 5", 5, 4, 26, 3, {13}, 14, arrow(5, "RightBtn"), 0, {}, {22}, 22, "hitMc"},
        {"level 5's m36, the lamp's switch", 5, 5, 36, 4, {37}, 38,
         "expect " + scene(5) + ".Clip5.lamp label a2\nexpect " + scene(5) + ".Clip5.m36 unarmed\n", 0, {}, {}, 0, "ClickMc"},
    };
}

}  // namespace

// Saved during its last animation and continued after a restart: the close-up reopens in its last
// state and closes itself at once.
TEST_F(SelfClosing, ACloseUpSavedDuringItsLastAnimationClosesItselfAfterContinue) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        save(c, c.steps, {});
        play((c.exit == 2 ? toPanel(c.level) : continueLevel(c.level)) + "settle 10000\n" + c.closed(), c.what);
    }
}

// Reopened by continue while it waits: its step done, it closes itself once; continued again, the
// level shows it closed and the hotspot is not armed again.
TEST_F(SelfClosing, ACloseUpReopenedWhileWaitingClosesItselfOnceItsStepIsDone) {
    for (const Case& c : cases()) {
        if (!c.on) continue;
        SCOPED_TRACE(c.what);
        save(c, c.waiting, c.inventory);
        // Home -> Yes leaves the chooser on the level's page.
        play(continueLevel(c.level) + "expect " + c.closeUp() + " visible\n" + c.act() + c.closed() + kHomeYes +
                 choose(c.level) + kContinue + "expect " + c.hotspot() + " frame 1\nexpect " + c.hotspot() +
                 " unarmed\n" + c.closedShows,
             c.what);
    }
}
