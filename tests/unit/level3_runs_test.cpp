// Level 3's step mechanisms on the real game, through the headless driver: the item-return guard
// of items 2 and 3 (each item's two users in each order), the all-switches puzzle of m15 (switch
// orders and timings) and the rope's three stages. Each case is a short run from the title page,
// on a save folder that holds the progress the case starts from.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/driver.h"
#include "com/Game.h"
#include "com/shell/LevelApi.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

const std::string S = "MCClip.LevelMClip3";
const std::string INV = "pannals.content3";

std::string view(int v) { return S + ".Clip" + std::to_string(v); }
std::string cu(int v, int k) { return view(v) + ".m" + std::to_string(k) + ".m" + std::to_string(k) + "_1"; }
std::string pg(int i) { return S + ".InWind.in_" + std::to_string(i); }

// The walk from the title page to level 3's selection panel (the chooser opens on level 5's button).
const std::string kToPanel =
    "frames 2\nsettle 3000\ntap play_btn\ntap next_btns\ntap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\n"
    "tap LevelSelectMc.l3\nframes 31\nsettle 3000\nexpect SelectionMc label a1\nwait 3000\n";
const std::string kSettle = "frames 2\nsettle\nframes 1\n";
const std::string kNewGame = kToPanel + "tap SelectionMc.play_btn\n" + kSettle;
const std::string kContinue = kToPanel + "expect SelectionMc.loadbtn frame 2\ntap SelectionMc.loadbtn\n" + kSettle;

std::string tap(const std::string& path) { return "tap " + path + "\n" + kSettle; }
std::string drag(int item, const std::string& target) {
    return "drag " + INV + ".md" + std::to_string(item) + " " + target + "\n" + kSettle;
}
std::string openHotspot(int v, int k) { return tap(view(v) + ".m" + std::to_string(k)); }
std::string down() { return tap(S + ".DownBtn"); }
std::string openPage(int item) { return tap(INV + ".md" + std::to_string(item)); }
std::string closePage() { return tap(S + ".CloseBtn"); }
std::string expectInventory(const std::vector<int>& ids) {
    std::string s = "expect inventory";
    for (int id : ids) s += " " + std::to_string(id);
    return s + "\n";
}
std::string expectStep(int n, bool set) { return "expect step " + std::to_string(n) + (set ? " set\n" : " unset\n"); }

struct Level3Run : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("escape-level3-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Level 3 saved at view `v` with these steps, items taken and inventory: continue starts there.
    void saved(int v, const std::vector<int>& steps, const std::vector<int>& takenItems, const std::vector<int>& inv,
               const json& more = json::object(), int openHotspot = 0) {
        json frameArr = json::array({""});
        for (int n = 1; n <= 5; ++n)
            frameArr.push_back(n == 3 ? json::array({"", v, openHotspot ? 1 : 0, openHotspot, openHotspot != 0})
                                      : json::array({"", 0, 0, 0, false}));
        std::ofstream(dir / "mainsharedshhh.json") << json{{"FrameArr", frameArr}}.dump();
        json hit = json::array({""}), taken = json::array({""});
        for (int n = 1; n <= 52; ++n) hit.push_back(std::find(steps.begin(), steps.end(), n) != steps.end() ? 1 : 0);
        for (int n = 1; n <= 37; ++n)
            taken.push_back(std::find(takenItems.begin(), takenItems.end(), n) != takenItems.end() ? 1 : 0);
        json state{{"HitProcessArr", hit}, {"ObjectTakeArr", taken}, {"array", inv}};
        state.update(more);
        std::ofstream(dir / "level3shared.json") << state.dump();
        std::ofstream(dir / "sublevel3shared.json")
            << json{{"timeCnt", 480}, {"score", 0}, {"gametimeStart", true}, {"gameStatus", false}}.dump();
    }

    // Runs the script on the real game; its exit code (the driver's report in the failure message).
    void play(const std::string& script) {
        LevelTable::clearAll();
        escape::DriverOptions o;
        o.assetsDir = ESCAPE_ASSET_DIR;
        o.saveDir = dir.string();
        std::ostringstream out;
        const int rc = escape::runScriptText(script, "level3 case", o, [] { return escape::createGame(); }, out);
        LevelTable::clearAll();
        EXPECT_EQ(rc, 0) << out.str();
    }
};

}  // namespace

// ---------------------------------------------------------------- the item-return guard

// An item that two drop targets use comes back from the first user and is used up by the second,
// in either order; opening a user again never gives it back a second time.
TEST_F(Level3Run, TheGuardedItemComesBackOnceFromWhicheverUserIsFirst) {
    struct User {
        const char* what;
        std::string open, put, close;  // the script lines that reach the target, drop, and leave
        int guardStep;
    };
    struct Item {
        int id;
        std::vector<int> steps;  // what the case starts from: both users waiting for the item
        std::vector<int> inventory;
        User closeUp, page;
        int closeUpPrize;
    };
    const Item items[] = {
        // item 2: m7 (done step 14, guard 18) and page 2 at its third stage (done 15, guard 19)
        {2, {43, 44, 45}, {2, 9},
         {"m7", openHotspot(1, 7), drag(2, cu(1, 7) + ".hitMc"), down(), 18},
         {"page 2", openPage(9), drag(2, pg(2) + ".hitMc2"), closePage(), 19}, 1},
        // item 3: m8 (done step 10, guard 32) and page 4 (done 11, guard 33)
        {3, {}, {3, 13}, {"m8", openHotspot(1, 8), drag(3, cu(1, 8) + ".hitMc"), down(), 32},
         {"page 4", openPage(13), drag(3, pg(4) + ".hitMc"), closePage(), 33}, 9},
    };
    for (const Item& it : items) {
        for (bool closeUpFirst : {true, false}) {
            const User& first = closeUpFirst ? it.closeUp : it.page;
            const User& second = closeUpFirst ? it.page : it.closeUp;
            SCOPED_TRACE("item " + std::to_string(it.id) + ": " + first.what + " first, then " + second.what);
            saved(1, it.steps, {it.id, it.inventory[1]}, it.inventory);
            std::string s = kContinue;
            // The first user takes the item and gives it back at its end state.
            s += first.open + first.put + expectStep(first.guardStep, true) + expectInventory(it.inventory) + first.close;
            // The second one uses it up.
            s += second.open + second.put + expectStep(second.guardStep, false) +
                 expectInventory({it.inventory[1]}) + second.close;
            // Reopened, neither gives it back again.
            s += first.open + first.close + second.open + second.close + expectInventory({it.inventory[1]});
            play(s);
        }
    }
}

// ---------------------------------------------------------------- the all-switches puzzle

// m15's switches are checked 600 ms after each tap, with input off from the tap to the check; the
// puzzle is solved at the first check that finds all four on their switched state "a3".
TEST_F(Level3Run, TheSwitchesAreSolvedByTheCheckThatFindsAllFourOn) {
    const std::string m15 = cu(3, 15);
    auto sw = [&](int i) { return m15 + ".c" + std::to_string(i); };
    auto tapSwitch = [&](int i) { return "tap " + sw(i) + "\n" + kSettle; };
    const std::string toPuzzle =
        kNewGame + tap(S + ".RightBtn") + tap(S + ".RightBtn") + openHotspot(3, 15) + tap(m15 + ".clickmc");
    const std::string solved = expectStep(13, true) + "expect " + m15 + " label a4\nexpect input on\n" +
                               "expect " + m15 + ".obj2_0 armed\n";
    const std::string open = "expect " + m15 + " label a2\n" + expectStep(13, false);

    struct Case {
        const char* what;
        std::string taps;
    };
    const Case cases[] = {
        {"in order", tapSwitch(1) + tapSwitch(2) + tapSwitch(3) + tapSwitch(4) + solved},
        {"in another order", tapSwitch(4) + tapSwitch(2) + open + tapSwitch(3) + tapSwitch(1) + solved},
        {"a switch tapped again stays on", tapSwitch(2) + tapSwitch(2) + "expect " + sw(2) + " label a3\n" + tapSwitch(1) +
                                               tapSwitch(3) + open + tapSwitch(4) + solved},
        // The check comes 600 ms after the tap, not before; input is off until then, so a tap in
        // between reaches nothing.
        {"input off until the check",
         tapSwitch(1) + tapSwitch(2) + tapSwitch(3) + "tap " + sw(4) + "\nexpect input off\nwait 300\ntap " + sw(3) +
             "\nexpect " + sw(3) + " label a3\nwait 299\nexpect input off\n" + expectStep(13, false) +
             "expect " + m15 + " label a2\nwait 1\n" +
             // solved: the switches are taken away, the nested close-up is closed, input stays off
             // for 300 ms more, then the close-up plays on from "a3"
             "expect " + sw(1) + " unarmed\nexpect input off\nwait 299\nexpect " + m15 + " label a2\n" +
             "wait 1\nframes 1\n" + expectStep(13, true) + "expect input off\n" + kSettle + solved},
        // A switch switched on rests there: it never plays its animation again by itself, however
        // long the player takes over the others.
        {"a switch rests on", tapSwitch(1) + "repeat 10000\nframes 1\nexpect " + sw(1) + " label a3\nend\n" +
                                  tapSwitch(2) + tapSwitch(3) + tapSwitch(4) + solved},
        // Three switches on: the check turns input on again and the player taps on.
        {"three of four", tapSwitch(1) + tapSwitch(2) + tapSwitch(3) + "expect input on\n" + open +
                              "expect " + sw(4) + " frame 1\n" + tapSwitch(4) + solved},
        // Leaving the nested close-up puts every switch back at rest: the switches turned on before
        // count no more.
        {"left and opened again", tapSwitch(1) + tapSwitch(2) + tapSwitch(3) + down() + "expect " + m15 +
                                      " label a1\n" + tap(m15 + ".clickmc") + "expect " + sw(1) + " frame 1\n" +
                                      tapSwitch(4) + open + tapSwitch(1) + tapSwitch(2) + tapSwitch(3) + solved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        play(toPuzzle + c.taps);
    }
}

// ---------------------------------------------------------------- the rope

// The rope takes items 35, 8 and 10 in that order, each 300 ms after its waiting state is reached
// (input off meanwhile); an item out of turn stays in the inventory. Used up, it shows its end at
// once on every later visit.
TEST_F(Level3Run, TheRopeTakesItsThreeItemsInOrder) {
    const std::string rope = view(2) + ".rope";
    saved(2, {}, {35, 8, 10}, {10, 8, 35});
    std::string s = kToPanel + "expect SelectionMc.loadbtn frame 2\ntap SelectionMc.loadbtn\n";
    // Continue shows view 2: the rope waits 300 ms with input off before it takes anything.
    s += "frames 2\nexpect " + rope + " label a1\nexpect input off\nwait 250\nexpect input off\n" + kSettle;
    s += drag(8, rope + ".hitMc") + drag(10, rope + ".hitMc") + expectInventory({10, 8, 35}) + "expect " + rope +
         " label a1\n";
    s += "drag " + INV + ".md35 " + rope + ".hitMc\n" + expectStep(22, true) + kSettle + "expect " + rope + " label a2\n";
    s += drag(10, rope + ".hitMc1") + "expect " + rope + " label a2\n";
    s += drag(8, rope + ".hitMc1") + expectStep(23, true) + "expect " + rope + " label a3\n";
    s += drag(10, rope + ".hitMc2") + expectStep(31, true) + "expect " + rope + " label a5\n" + expectInventory({});
    // Away and back: the rope rests on its end at once, its chest offered until taken.
    s += tap(S + ".RightBtn") + "tap " + S + ".LeftBtn\nframes 2\nexpect " + rope + " label a5\nexpect input on\n" +
         "expect " + rope + ".obj13_0 armed\n" + kSettle + tap(rope + ".obj13_0") + expectInventory({13});
    play(s);
}

// ---------------------------------------------------------------- page 2's copies

// Page 2 takes the two copies of item 4 one at a time, each time 300 ms after it is shown (input off
// meanwhile); closed and opened again between the copies, it shows the placed one and takes the
// other, then plays on to wait for item 25.
TEST_F(Level3Run, PageTwoTakesTheCopiesOverTwoOpenings) {
    saved(1, {}, {4, 9}, {4, 9}, json{{"OBJECT4COUNT", 2}, {"OBJECT4COUNT_1", 1}, {"OBJECT4COUNT_2", 1}});
    const std::string page = pg(2);
    std::string s = kContinue + "expect " + INV + ".md4.stxt text \"2\"\n";
    s += "tap " + INV + ".md9\nframes 2\nexpect " + page + " label a1\nexpect input off\nwait 250\nexpect input off\n" +
         kSettle + "expect input on\n";
    s += drag(4, page + ".hitMc") + expectStep(43, true) + expectStep(44, false) + "expect " + page + ".same1 label a2\n" +
         "expect " + INV + ".md4.stxt text \"1\"\nexpect " + page + " label a1\n" + expectInventory({4, 9});
    s += closePage() + "tap " + INV + ".md9\nframes 2\nexpect input off\n" + kSettle + "expect " + page +
         ".same1 label a2\nexpect " + page + ".same2 label a1\n";
    s += drag(4, page + ".hitMc") + expectStep(44, true) + "expect " + page + " label a2\n" + expectInventory({9});
    // The next stage waits for item 25 on its own overlap clip.
    s += "expect input on\nexpect " + page + ".hitMc1 visible\n";
    play(s);
}

// ---------------------------------------------------------------- the exit

// A level saved once item 32 has arrived at the exit (the app killed while the exit plays) ends as
// soon as view 5 is shown again, that is when level 3 is chosen: with the exit's close-up open (it
// closes itself) or closed. The thank-you clip plays behind the selection panel, and its end shows
// the finish page "a3".
TEST_F(Level3Run, AnExitSavedAfterItsLastItemEndsTheLevelWhenChosenAgain) {
    for (int open : {27, 0}) {
        SCOPED_TRACE(open ? "the exit's close-up open" : "closed");
        fs::remove_all(dir);
        fs::create_directories(dir);
        saved(5, {46, 50, 51}, {31, 32}, {}, json::object(), open);
        std::string s =
            "frames 2\nsettle 3000\ntap play_btn\ntap next_btns\ntap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\n"
            "tap LevelSelectMc.l3\nframes 3\n" +
            expectStep(52, true) + "expect " + view(5) + ".m27.m27_1 absent\nexpect " + view(5) +
            ".m27.m27_2.Thankyoumc visible\nexpect input off\nframes 28\nsettle 5000\nexpect FinPage label a3\n" +
            "expect SelectionMc label empty\nexpect input on\nexpect FinPage.again_btn armed\n" + expectStep(52, false);
        play(s);
    }
}

// ---------------------------------------------------------------- the codes

// Each code is solved by its answer only once its clue flag is set (m20 has none); the arrangement
// is tested after each tap, so the right faces entered before the clue do nothing. m23's tap areas
// step the faces of the same number, and its solution takes item 6 out of the inventory.
TEST_F(Level3Run, TheCodesTakeTheirAnswerOnlyWithTheirClue) {
    struct Code {
        int k, v, clue, done;
        std::vector<int> answer;
        const char* face;  // the pieces whose frames show the faces
    };
    const Code codes[] = {
        {13, 3, 30, 24, {6, 5, 4, 7}, "c"}, {18, 4, 47, 37, {2, 10, 9, 1}, "c"}, {20, 4, 0, 12, {2, 3, 1, 4}, "c"},
        {23, 5, 5, 6, {5, 4, 3, 2}, "b"},   {24, 5, 38, 26, {3, 4, 2}, "c"},
    };
    for (const Code& c : codes) {
        for (bool clue : {false, true}) {
            if (!c.clue && !clue) continue;
            SCOPED_TRACE("m" + std::to_string(c.k) + (clue ? " with its clue" : " without"));
            fs::remove_all(dir);
            fs::create_directories(dir);
            saved(c.v, clue && c.clue ? std::vector<int>{c.clue} : std::vector<int>{}, {6}, {6});
            const std::string cuPath = cu(c.v, c.k);
            std::string s = kContinue + openHotspot(c.v, c.k) + tap(cuPath + ".clickmc");
            for (std::size_t i = 0; i < c.answer.size(); ++i) {
                const std::string n = std::to_string(i + 1);
                s += "expect " + cuPath + "." + c.face + n + " frame 1\n";
                for (int t = 1; t < c.answer[i]; ++t) s += "tap " + cuPath + ".c" + n + "\n";
            }
            if (clue) {
                s += kSettle + expectStep(c.done, true) + "expect " + cuPath + " label a4\n" +
                     expectInventory(c.k == 23 ? std::vector<int>{} : std::vector<int>{6});
            } else {
                s += kSettle + expectStep(c.done, false) + "expect input on\nexpect " + cuPath + " label a2\n" +
                     "expect " + cuPath + ".c1 armed\n";
            }
            play(s);
        }
    }
    // m23: a tap area steps its own face only, through the faces 1 to 5 and back to 1.
    fs::remove_all(dir);
    fs::create_directories(dir);
    saved(5, {}, {}, {});
    const std::string m23 = cu(5, 23);
    std::string s = kContinue + openHotspot(5, 23) + tap(m23 + ".clickmc");
    for (int f : {2, 3, 4, 5, 1}) s += "tap " + m23 + ".c2\nexpect " + m23 + ".b2 frame " + std::to_string(f) + "\n";
    s += "expect " + m23 + ".b1 frame 1\nexpect " + m23 + ".c2 frame 1\n";
    play(s);
}

// ---------------------------------------------------------------- the clue close-ups

// m11 and m22 play their clue again on every opening, until the code they serve is solved; then they
// no longer open. m22 opens only once the ladder has its rung.
TEST_F(Level3Run, TheClueCloseUpsPlayOnEveryOpeningUntilTheirCodeIsSolved) {
    struct Clue {
        int k, v, clue, solved;
        std::vector<int> before;  // what the level holds when the case starts
    };
    const Clue clues[] = {{11, 2, 38, 26, {}}, {22, 5, 47, 37, {46}}};
    for (const Clue& c : clues) {
        SCOPED_TRACE("m" + std::to_string(c.k));
        fs::remove_all(dir);
        fs::create_directories(dir);
        saved(c.v, c.before, {}, {});
        const std::string cuPath = cu(c.v, c.k);
        std::string s = kContinue;
        for (int i = 0; i < 2; ++i)
            s += openHotspot(c.v, c.k) + "expect " + cuPath + " label a1\nexpect " + cuPath + ".clickmc armed\n" +
                 "tap " + cuPath + ".clickmc\nexpect input off\n" + kSettle + expectStep(c.clue, true) + "expect " +
                 cuPath + " label a3\n" + down() + "expect " + view(c.v) + ".m" + std::to_string(c.k) + " armed\n";
        play(s);

        fs::remove_all(dir);
        fs::create_directories(dir);
        std::vector<int> done = c.before;
        done.push_back(c.clue);
        done.push_back(c.solved);
        saved(c.v, done, {}, {});
        play(kContinue + "expect " + view(c.v) + ".m" + std::to_string(c.k) + " unarmed\n");
    }
    // Before the ladder has its rung, m22 does not open.
    fs::remove_all(dir);
    fs::create_directories(dir);
    saved(5, {}, {}, {});
    play(kContinue + "expect " + view(5) + ".m22 unarmed\nexpect " + view(5) + ".m23 armed\n");
}
