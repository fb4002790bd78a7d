// What the shell leaves in the save folder after each road that saves: new game, home from play
// and from the selection panel, the app going to the background in play and on the finish page,
// the finish, play again; with restarts in between. And damaged or ill-shaped store files before
// start. The game runs on the test level in slot 1, driven by scripts; the files are read back as
// JSON after the run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/driver.h"
#include "com/Game.h"
#include "com/shell/MainClass.h"
#include "platform/value.h"
#include "testlevel/TestLevel.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// ---- script pieces

const std::string kToChooser =
    "frames 2\nsettle 3000\ntap play_btn\ntap next_btns\n"
    "tap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\n"
    "expect LevelSelectMc frame 5\n";
// Level 1 sits on the chooser's fifth page, which kToChooser reaches with four taps on RArr, so
// this piece has to follow it or a road that ends with the chooser still on that page.
const std::string kChoose = "tap LevelSelectMc.l1\nsettle 3000\n";
// Needs the selection panel open, so it comes after kChoose. Pressing play_btn discards whatever
// is saved for the level.
const std::string kNewGame = "tap SelectionMc.play_btn\nframes 1\n";
// Used where loadbtn stands on frame 2, the frame that offers continue. On frame 1 the button is
// expected unarmed and there is nothing to go on from.
const std::string kContinue = "tap SelectionMc.loadbtn\nframes 2\n";
// SC names the scene clip itself, for its own label; S below adds the dot that leads to its
// children.
const std::string SC = "MCClip.TestLevelMClip";
const std::string S = SC + ".";
// The cabinet's lever pulled down (step 2), then the box's close-up opened and left open.
const std::string kLeverThenBox =
    "tap " + S + "Clip1.m2\nframes 1\ntap " + S + "Clip1.m2.m2_1.doorMc\n" +
    "tap " + S + "Clip1.m2.m2_1.leverMc\ntap " + S + "Clip1.m2.m2_1.leverMc\ntap " + S + "Clip1.m2.m2_1.leverMc\n" +
    "expect step 2 set\ntap " + S + "DownBtn\nframes 1\n" +
    "tap " + S + "Clip1.m3\nframes 1\nexpect " + S + "Clip1.m3.m3_1 label a1\n";
// The same hm_btn serves in play and on the untouched selection panel. The closing expect makes
// the script fail at this point if the panel stayed open, and not later with a puzzling file.
const std::string kHomeYes = "tap SelectionMc.hm_btn\ntap HomeMc.hmeYesBtn\nexpect SelectionMc label empty\n";
// From the box's close-up to the finish page.
const std::string kToFinish =
    "tap " + S + "DownBtn\nframes 1\ntap " + S + "LeftBtn\nframes 1\ntap " + S + "Clip3.m11\nframes 1\n" +
    "tap " + S + "Clip3.m11.m11_1.doorMc\nsettle 5000\nexpect FinPage label a1\n";
// The save folder is the same after the restart, so what follows sees what the first start stored.
// It ends on the chooser with no level chosen; callers add kChoose.
const std::string kRestart = "app restart\n" + kToChooser;

// The other levels' rows, stored before the game starts; every road must leave them.
const json kOtherRows = json::parse(R"(["", ["", 0, 0, 0, false], ["", 3, 1, 4, true], ["", 2, 0, 0, false],
                                           ["", 0, 0, 0, false], ["", 5, 2, 9, true]])");

// Each test plants store files if it needs them, plays one script to its end and then reads the
// folder. Planting has to come before run(), since the stores are read by the game that run()
// starts.
class ShellSaving : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The suite, the test and the process id are all in the folder's name, so that tests
        // running side by side don't share a folder.
        dir_ = fs::temp_directory_path() /
               ("escape-saving-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                std::to_string(::getpid()));
        // A folder left by a broken run of an earlier process with the same id would otherwise
        // count as saved data. It is made again at once because plant() opens files and an
        // ofstream creates no folders.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs a script; false, with the driver's output, unless every line passed.
    ::testing::AssertionResult run(const std::string& script) {
        // The result is an AssertionResult and not a bool, so that ASSERT_TRUE(run(...)) prints
        // the driver's own output beside the exit code when a line of the script fails.
        escape::DriverOptions o;
        o.assetsDir = ESCAPE_ASSET_DIR;
        o.extraAssetsDirs = {std::string(ESCAPE_TEST_DIR) + "/testlevel/assets"};
        o.saveDir = dir_.string();
        std::ostringstream out;
        const int rc = escape::runScriptText(script, "road", o, [] { return escape::createGame(TestLevel::levels()); }, out);
        if (rc == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "exit code " << rc << ": " << out.str();
    }

    fs::path path(const std::string& store) const { return dir_ / (store + ".json"); }
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before the game can look for it.
    void plant(const std::string& store, const std::string& text) const { std::ofstream(path(store)) << text; }
    std::string raw(const std::string& store) const {
        std::ifstream in(path(store));
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The stored object; null when the store has no file.
    json stored(const std::string& store) const {
        // Null stands for "no file" and is how the tests see that a store was emptied. A file that
        // is there but broken makes parse throw, which fails the test.
        if (!fs::exists(path(store))) return nullptr;
        return json::parse(raw(store));
    }
    // Entry 0 of FrameArr is a placeholder, so n is the level's number: row(1) is level 1. With no
    // main store, at() throws on the null and the test fails.
    json row(int n) const { return stored("mainsharedshhh").at("FrameArr").at(static_cast<std::size_t>(n)); }

    // Level 1's own row is zero here, so these tests begin with no continue offered for it.
    void plantOtherRows() const { plant("mainsharedshhh", json{{"FrameArr", kOtherRows}}.dump()); }
    // Rows 2 to 5 are compared whole with what was planted. Row 1 is left to each test, because it
    // is the one that the roads change.
    void expectOtherRowsKept() const {
        for (int n = 2; n <= 5; ++n) EXPECT_EQ(row(n), kOtherRows[static_cast<std::size_t>(n)]) << "row " << n;
    }
    void expectTimerStoreWritten() const {
        json t = stored("sublevel1shared");
        // A failed ASSERT leaves this helper and not the test that called it. Below it the keys
        // are checked for being there, not for their values.
        ASSERT_TRUE(t.is_object());
        for (const char* k : {"timeCnt", "score", "gametimeStart", "gameStatus"}) EXPECT_TRUE(t.contains(k)) << k;
    }
    // The state record as a new game has it.
    void expectStateAtStart() const {
        // A reset level may be stored in two ways: the file is gone, or it holds a full record of
        // starting values. This checks the second; the tests for the first look for a null store.
        json s = stored("level1shared");
        ASSERT_TRUE(s.is_object());
        EXPECT_EQ(s.size(), 16u);
        EXPECT_EQ(s.at("HitProcessArr").size(), 54u);
        // Entry 0 is the placeholder, so the 54 entries are 53 steps, and the loop starts at 1.
        for (std::size_t i = 1; i < s.at("HitProcessArr").size(); ++i) EXPECT_EQ(s["HitProcessArr"][i], 0) << i;
        EXPECT_EQ(s.at("array"), json::array());
        EXPECT_EQ(s.at("total"), 32);
        EXPECT_EQ(s.at("MHitObjArr"), json::parse(R"(["", 8, 3, 7, 19])"));
    }

    fs::path dir_;
};

// After the placeholder a row holds the view's frame, the depth index of the open close-up, its
// hotspot's number and whether one is open. Frame 0 means the level is not started, so this row
// offers no continue.
const json kZeroRow = json::parse(R"(["", 0, 0, 0, false])");

// A stored state record of the test level with only step 2 set.
std::string recordWithStep2() {
    // The leading text fills entry 0 so that step n lands at index n: the table begins "", 0, 1,
    // 0. The record has this one field and leaves the others out.
    json steps = json::array({""});
    for (int n = 1; n <= TestGlobe::kSteps; ++n) steps.push_back(n == 2 ? 1 : 0);
    return json{{"HitProcessArr", steps}}.dump();
}

}  // namespace

// The expect on loadbtn frame 2 shows that a saved game was really on offer before play_btn is
// pressed; without it the emptying could pass on a level that had nothing stored. Afterwards both
// level stores must have no file at all, not just an empty object.
TEST_F(ShellSaving, NewGameEmptiesTheLevelsStoresAndStoresItsRowAsZeroKeepingTheOthers) {
    plant("mainsharedshhh", json{{"FrameArr", json::parse(R"(["", ["", 2, 1, 3, true], ["", 3, 1, 4, true],
        ["", 2, 0, 0, false], ["", 0, 0, 0, false], ["", 5, 2, 9, true]])")}}.dump());
    plant("level1shared", recordWithStep2());
    plant("sublevel1shared", R"({"timeCnt": 200.0, "score": 140})");
    ASSERT_TRUE(run(kToChooser + kChoose + "expect SelectionMc.loadbtn frame 2\n" + kNewGame + "expect step 2 unset\n"));
    EXPECT_EQ(row(1), kZeroRow);
    expectOtherRowsKept();
    EXPECT_TRUE(stored("level1shared").is_null());
    EXPECT_TRUE(stored("sublevel1shared").is_null());
}

// The script sets step 2 at the cabinet, closes it and opens the box, so the row has to name the
// box (hotspot 3 in view 1) and the record has to hold step 2 but not step 3.
TEST_F(ShellSaving, HomeYesDuringPlayStoresThePositionWithTheOpenCloseUpAndBothLevelStores) {
    plantOtherRows();
    ASSERT_TRUE(run(kToChooser + kChoose + kNewGame + kLeverThenBox + kHomeYes));
    // View 1 is frame 1; the box m3 was the third child of its view before it was raised.
    EXPECT_EQ(row(1), json::parse(R"(["", 1, 2, 3, true])"));
    expectOtherRowsKept();
    json s = stored("level1shared");
    ASSERT_TRUE(s.is_object());
    EXPECT_EQ(s.at("HitProcessArr").at(2), 1);
    EXPECT_EQ(s.at("HitProcessArr").at(3), 0);
    EXPECT_EQ(s.at("CompleteArr").size(), 12u);
    expectTimerStoreWritten();
}

// Nothing was played, so the position must stay as it was.
TEST_F(ShellSaving, HomeYesFromTheSelectionPanelWritesTheLevelStoresButNotTheMainStore) {
    const std::string main = json{{"FrameArr", json::parse(R"(["", ["", 1, 0, 0, false], ["", 3, 1, 4, true],
        ["", 2, 0, 0, false], ["", 0, 0, 0, false], ["", 5, 2, 9, true]])")}}.dump();
    plant("mainsharedshhh", main);
    plant("level1shared", recordWithStep2());
    ASSERT_TRUE(run(kToChooser + kChoose + "expect SelectionMc.loadbtn frame 2\n" + kHomeYes));
    // The raw text is compared, not the parsed value, so even a rewrite of the same rows in
    // another layout would fail here.
    EXPECT_EQ(raw("mainsharedshhh"), main);
    json s = stored("level1shared");
    ASSERT_TRUE(s.is_object());
    EXPECT_EQ(s.size(), 16u);  // every field, with what the panel read
    EXPECT_EQ(s.at("HitProcessArr").at(2), 1);
    expectTimerStoreWritten();
}

// The box is closed with DownBtn before going right, so the row has a view and no close-up. The
// files are read after the restart and the continue, so the position must also outlast being
// loaded.
TEST_F(ShellSaving, DeactivationDuringPlaySavesAndARestartContinuesThere) {
    plantOtherRows();
    ASSERT_TRUE(run(kToChooser + kChoose + kNewGame + kLeverThenBox + "tap " + S + "DownBtn\nframes 1\ntap " + S +
        "RightBtn\nframes 1\napp deactivate\n" + kRestart + kChoose + "expect SelectionMc.loadbtn frame 2\n" +
        kContinue + "expect " + SC + " label a4\nexpect step 2 set\nexpect " + S + "LeftBtn visible\n"));
    // The study is the scene's frame 3; no close-up was open.
    EXPECT_EQ(row(1), json::parse(R"(["", 3, 0, 0, false])"));
    expectOtherRowsKept();
    EXPECT_EQ(stored("level1shared").at("HitProcessArr").at(2), 1);
    expectTimerStoreWritten();
}

// The finish keeps both level files: the state record is written back at its starting values. It
// is the zero row that marks the level as not started.
TEST_F(ShellSaving, TheFinishStoresTheRowAsZeroAndTheRecordAtItsStartValues) {
    plantOtherRows();
    ASSERT_TRUE(run(kToChooser + kChoose + kNewGame + kLeverThenBox + kToFinish));
    EXPECT_EQ(row(1), kZeroRow);
    expectOtherRowsKept();
    expectStateAtStart();
    expectTimerStoreWritten();
}

// Unlike the finish alone, going to the background from the finish page removes both level files.
// The second start then has to cope with a zero row and no record.
TEST_F(ShellSaving, DeactivationOnTheFinishPageEmptiesTheLevelsStores) {
    plantOtherRows();
    ASSERT_TRUE(run(kToChooser + kChoose + kNewGame + kLeverThenBox + kToFinish + "app deactivate\n" + kRestart + kChoose +
        "expect SelectionMc.loadbtn frame 1\n"));
    EXPECT_EQ(row(1), kZeroRow);
    expectOtherRowsKept();
    EXPECT_TRUE(stored("level1shared").is_null());
    EXPECT_TRUE(stored("sublevel1shared").is_null());
}

// A full state record stays in the folder here, yet no continue may be offered after the restart:
// the row with frame 0 decides. loadbtn is looked at before the restart too, when the reset state
// is still the one in memory.
TEST_F(ShellSaving, PlayAgainStoresTheResetLevelAndOffersNoContinueAfterARestart) {
    plantOtherRows();
    ASSERT_TRUE(run(kToChooser + kChoose + kNewGame + kLeverThenBox + kToFinish + "tap FinPage.again_btn\n" +
        "expect SelectionMc.loadbtn frame 1\n" + kRestart + kChoose + "expect SelectionMc.loadbtn frame 1\n" +
        "expect SelectionMc.loadbtn unarmed\n"));
    EXPECT_EQ(row(1), kZeroRow);
    expectOtherRowsKept();
    expectStateAtStart();
    expectTimerStoreWritten();
}

// The finish page has its own hm_btn but leads to the same HomeMc dialog. kChoose follows at once
// without kToChooser, so the chooser must come back on level 1's page.
TEST_F(ShellSaving, HomeYesOnTheFinishPageStoresTheRowAsZero) {
    plantOtherRows();
    ASSERT_TRUE(run(kToChooser + kChoose + kNewGame + kLeverThenBox + kToFinish + "tap FinPage.hm_btn\ntap HomeMc.hmeYesBtn\n" +
        "expect FinPage label empty\n" + kChoose + "expect SelectionMc.loadbtn frame 1\n"));
    EXPECT_EQ(row(1), kZeroRow);
    expectOtherRowsKept();
    expectStateAtStart();
}

// Opening a close-up raises its hotspot above its siblings. After a continue the box is raised
// again, and the second save must still store its old depth index 2, not the raised one, or the
// position would drift with each restart.
TEST_F(ShellSaving, LeavingAgainAfterARestartStoresTheSamePosition) {
    plantOtherRows();
    ASSERT_TRUE(run(kToChooser + kChoose + kNewGame + kLeverThenBox + kHomeYes + kRestart + kChoose + kContinue + "expect " + S +
        "Clip1.m3 frame 2\nexpect " + S + "DownBtn visible\n" + kHomeYes + kRestart + kChoose + kContinue + "expect " +
        S + "Clip1.m3.m3_1 label a1\n"));
    EXPECT_EQ(row(1), json::parse(R"(["", 1, 2, 3, true])"));
    expectOtherRowsKept();
}

// ---- damaged and ill-shaped stores before start

TEST_F(ShellSaving, GarbageAndCutShortStoresStartTheGameWithStartingValues) {
    // The main store is cut off inside row 1, the state store opens with control bytes and the
    // timer store lacks its closing brace. None of the three parses.
    plant("mainsharedshhh", "{\"FrameArr\": [\"\", [\"\", 1, 0");
    plant("level1shared", "\x01\x02 not a store at all");
    plant("sublevel1shared", "{\"timeCnt\": 12");
    // Beyond starting up, the level has to be playable: the script goes through the cabinet and
    // the box and saves by the home dialog, which writes all the stores anew.
    ASSERT_TRUE(run(kToChooser + kChoose + "expect SelectionMc.loadbtn frame 1\nexpect SelectionMc.loadbtn unarmed\n" + kNewGame +
        "expect step 2 unset\nexpect inventory\nexpect " + S + "Clip1.m1 armed\n" + kLeverThenBox + kHomeYes));
    // The unreadable files were kept aside, and the stores written anew are whole.
    EXPECT_TRUE(fs::exists(path("mainsharedshhh").string() + ".bad"));
    EXPECT_EQ(row(1), json::parse(R"(["", 1, 2, 3, true])"));
    // The other levels' rows were lost with the unreadable table, so level 2 is back at zero.
    EXPECT_EQ(row(2), kZeroRow);
    EXPECT_EQ(stored("level1shared").at("HitProcessArr").at(2), 1);
}

// These files are valid JSON; it is the values inside that have the wrong type, length or range.
TEST_F(ShellSaving, IllTypedStoredValuesGiveTheirFieldsStartingValues) {
    // A progress table of the wrong shape is refused as a whole.
    plant("mainsharedshhh", R"({"FrameArr": ["", ["", "1", 0, 3, true], ["", 3, 1, 4, true]]})");
    // Each field is off in its own way: a text in place of a table, a number past the int range
    // (1e12 against 2147483647), tables with unfit entries, and a CompleteArr of 3 entries where a
    // saved record has 12.
    plant("level1shared",
          R"({"HitProcessArr": "everything", "array": [4, 999, "a"], "OBJECT4COUNT": 1e12,
              "CompleteArr": ["", 1, 1], "ObjectTakeArr": ["", 2, 7]})");
    plant("sublevel1shared", R"({"timeCnt": "NaN", "score": -5, "gametimeStart": 1})");
    // The level is looked at while the selection panel is still open; neither play nor continue is
    // pressed, so what shows is what loading alone made of the files.
    ASSERT_TRUE(run(kToChooser + kChoose + "expect SelectionMc.loadbtn frame 1\nexpect step 2 unset\nexpect inventory\n" +
        "frames 1\nexpect " + S + "Clip1.m1 armed\nexpect " + S + "Clip1.m2 armed\n"));
}

// The frame is brought back to the last view, frame 3 with label a4, and the unknown hotspot opens
// nothing. The script then opens and closes m7 to show that the view still works, and leaving
// stores the corrected row 3, 0, 0, false in place of the planted one.
TEST_F(ShellSaving, AStoredCloseUpThatTheViewDoesNotHoldOpensNothing) {
    // Frame 1000 is past the scene's last view (the study); hotspot 99 does not exist.
    plant("mainsharedshhh", R"({"FrameArr": ["", ["", 1000, 2147483647, 99, true], ["", 0, 0, 0, false],
        ["", 0, 0, 0, false], ["", 0, 0, 0, false], ["", 0, 0, 0, false]]})");
    // Without a state record no continue would be offered, and the planted row would not be tried.
    plant("level1shared", recordWithStep2());
    ASSERT_TRUE(run(kToChooser + kChoose + "expect SelectionMc.loadbtn frame 2\n" + kContinue + "expect " + SC + " label a4\n" +
        "expect " + S + "DownBtn hidden\nexpect " + S + "LeftBtn visible\nexpect " + S + "Clip4.m7 armed\n" +
        "expect " + S + "Clip4.m7 frame 1\ntap " + S + "Clip4.m7\nframes 1\nexpect " + S + "Clip4.m7 frame 2\n" +
        "tap " + S + "DownBtn\nframes 1\nexpect " + S + "Clip4.m7 frame 1\n" + kHomeYes));
    EXPECT_EQ(row(1), json::parse(R"(["", 3, 0, 0, false])"));
}

// View and hotspot are good here and the depth index alone is wrong, so the box must reopen on
// frame 2. The index matters when DownBtn puts the hotspot back: m3 must return to frame 1, with
// m1 and the right arrow usable again.
TEST_F(ShellSaving, AStoredDepthIndexOutOfRangeClosesTheCloseUpOnTop) {
    plant("mainsharedshhh", R"({"FrameArr": ["", ["", 1, 2147483647, 3, true], ["", 0, 0, 0, false],
        ["", 0, 0, 0, false], ["", 0, 0, 0, false], ["", 0, 0, 0, false]]})");
    plant("level1shared", recordWithStep2());
    ASSERT_TRUE(run(kToChooser + kChoose + kContinue + "expect " + S + "Clip1.m3 frame 2\nexpect " + S + "DownBtn visible\n" +
        "tap " + S + "DownBtn\nframes 1\nexpect " + S + "Clip1.m3 frame 1\nexpect " + S + "Clip1.m1 armed\n" +
        "expect " + S + "RightBtn visible\n"));
}

// A row that offers continue, with the level's stores as a kill between two saves, a file kept
// aside or a stored number out of range leave them: continue is offered only onto a stored state
// record, and the countdown it goes on from is one play leaves.
TEST_F(ShellSaving, AContinueOntoMissingOrUnreadableLevelStoresStartsTheLevelAsNew) {
    struct Case {
        const char* what;
        // An empty optional means that the file is not planted at all, which differs from a file
        // with unreadable text.
        std::optional<std::string> state, timer;
        bool offered;
        const char* countdownAfterASecond;  // after continue
    };
    // After one second of play a countdown of 200 shows 199. A countdown at its start shows 479,
    // which is how the cases tell a stored countdown from a fresh one.
    const std::string timer = R"({"timeCnt": 200.0, "score": 140, "gametimeStart": true, "gameStatus": false})";
    const Case cases[] = {
        {"both stores", recordWithStep2(), timer, true, "199"},
        {"no state store", std::nullopt, timer, false, ""},
        {"no stores at all", std::nullopt, std::nullopt, false, ""},
        {"an unreadable state store", std::string("{\"HitProcessArr\": [\"\", 1"), timer, false, ""},
        {"no timer store", recordWithStep2(), std::nullopt, true, "479"},
        {"a countdown out of range", recordWithStep2(), std::string(R"({"timeCnt": 1e308, "score": 140})"), true,
         "479"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each run saves into the folder, so it is emptied first; otherwise a case without a store
        // would find the one left by the case before.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        plant("mainsharedshhh", json{{"FrameArr", json::parse(R"(["", ["", 1, 2, 3, true], ["", 0, 0, 0, false],
            ["", 0, 0, 0, false], ["", 0, 0, 0, false], ["", 0, 0, 0, false]])")}}.dump());
        if (c.state) plant("level1shared", *c.state);
        if (c.timer) plant("sublevel1shared", *c.timer);
        std::string script = kToChooser + kChoose;
        // Where continue is offered, step 2 and the open box must come back even if the timer
        // store is missing or unusable: the countdown falls back alone, not the whole position.
        if (c.offered) {
            script += "expect SelectionMc.loadbtn frame 2\n" + kContinue + "expect step 2 set\nexpect " + S +
                      "Clip1.m3 frame 2\nwait 1000\nexpect timetxt text \"" + c.countdownAfterASecond + "\"\n" +
                      "expect nMc label a1\n";
        } else {
            script += "expect SelectionMc.loadbtn frame 1\nexpect SelectionMc.loadbtn unarmed\n" + kNewGame +
                      "expect step 2 unset\nexpect inventory\nwait 1000\nexpect timetxt text \"479\"\n";
        }
        // EXPECT and not ASSERT, so that one failing case does not hide the results of the others.
        EXPECT_TRUE(run(script));
    }
}

// ---- the progress table as the store keeps it

TEST(ShellFrameArr, OnlyATableOfTheRightShapeReplacesTheRows) {
    LevelTable::registerLevels(escape::levels());  // a row for each of the five levels
    MainClass::resetAllState();
    // Level 3 gets values unlike the starting ones. After the reset below they can come back only
    // through the converted table.
    MainClass::reg.FrameArr[3] = PosRow{7, 2, 12, true};
    const plat::Value good = MainClass::frameArrToValue();
    MainClass::resetAllState();
    ASSERT_TRUE(MainClass::frameArrFromValue(good));
    EXPECT_EQ(MainClass::reg.FrameArr[3].TopCount, 12);
    EXPECT_TRUE(MainClass::reg.FrameArr[3].DOWNPRESSED);

    using plat::Value;
    const Value::Array zero{Value(""), Value(0), Value(0), Value(0), Value(false)};
    // The row under test goes in as level 3 among zero rows, so that the verdict on the table
    // depends on that row alone.
    auto table = [&](Value::Array r3) {
        Value::Array t{Value(""), Value(zero), Value(zero), Value(std::move(r3)), Value(zero), Value(zero)};
        return Value(std::move(t));
    };
    struct Case {
        const char* what;
        Value v;
        bool accepted;
    };
    // Real numbers are cut to int, so 4.9 passes as frame 4, while 1e12 has no int and is refused.
    // Depth 0 with a close-up open is fine, since the hotspot may be its view's first child; it is
    // hotspot 0 that means none.
    const Case cases[] = {
        {"a real frame is cut", table({Value(""), Value(4.9), Value(0), Value(0), Value(false)}), true},
        {"longer rows are fine", table({Value(""), Value(1), Value(0), Value(0), Value(false), Value(9)}), true},
        {"not an array", Value("FrameArr"), false},
        {"too few rows", Value(Value::Array{Value(""), Value(zero)}), false},
        {"a row cut short", table({Value(""), Value(1), Value(0)}), false},
        {"a negative frame", table({Value(""), Value(-1), Value(0), Value(0), Value(false)}), false},
        {"a text for a number", table({Value(""), Value("1"), Value(0), Value(0), Value(false)}), false},
        {"a number for the flag", table({Value(""), Value(1), Value(0), Value(0), Value(1)}), false},
        {"a frame past int", table({Value(""), Value(1e12), Value(0), Value(0), Value(false)}), false},
        {"a row that is no array", Value(Value::Array{Value(""), Value(zero), Value(zero), Value(3), Value(zero),
                                                      Value(zero)}), false},
        // Rows whose entries contradict each other.
        {"a close-up open at depth 0", table({Value(""), Value(2), Value(0), Value(5), Value(true)}), true},
        {"open with no close-up", table({Value(""), Value(2), Value(0), Value(0), Value(true)}), false},
        {"a close-up not open", table({Value(""), Value(2), Value(1), Value(5), Value(false)}), false},
        {"a depth index with nothing open", table({Value(""), Value(2), Value(3), Value(0), Value(false)}), false},
        {"a close-up in a level not started", table({Value(""), Value(0), Value(1), Value(5), Value(true)}), false},
    };
    for (const Case& c : cases) {
        MainClass::resetAllState();
        // Row 5 serves as a marker. Each table here has zeros or nothing for level 5, so a refused
        // table that was partly taken over would show as a changed frame.
        MainClass::reg.FrameArr[5] = PosRow{9, 9, 9, true};
        EXPECT_EQ(MainClass::frameArrFromValue(c.v), c.accepted) << c.what;
        if (!c.accepted) {
            EXPECT_EQ(MainClass::reg.FrameArr[5].CurFrame, 9) << c.what << ": the rows in memory stay";
        }
    }
    // The rows and the level list are class-level state shared by the whole test program, so both
    // are put back for the tests that run later.
    MainClass::resetAllState();
    LevelTable::clearAll();
}
