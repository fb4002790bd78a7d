// The test level as rows of the kit's step forms: views, hotspots and window pages, each state
// under its name; the few scripts that depart from the forms; and its state record.
#include "testlevel/TestLevel.h"

#include "com/shell/MainClass.h"
#include "com/Game.h"
#include "com/level/LevelKit.h"
#include "com/puzzles/PuzzleKit.h"

using plat::ClipRef;
using namespace lvl;
using K = Opener::Kind;

namespace {

constexpr const char* kStateStore = "level1shared";
constexpr int kLeverPulls = 3;

// ---- tap openers
const Opener CabinetDoorFun{"CabinetDoorFun", "doorMc", K::Nested};
const Opener ExitHandleFun{"ExitHandleFun", "doorMc", K::Play, 0, "a2"};
const Opener NoteFlapFun{"NoteFlapFun", "doorMc", K::RecordShow, 9, "a2"};

using T = TestLevel;

std::vector<Hotspot> hotspots() {
    return {
        // ---- the hall (Clip1)
        // m1: the desk, pickups only
        {1, "TESTLEVEL_M1Fun", "TESTLEVEL_FRAMEMC1_SUB1", "TESTLEVEL_FRAMEMC1_SUB1FUN_2",
         look("TESTLEVEL_FRAMEMC1_SUB1FUN_1"),
         {S("TESTLEVEL_FRAMEMC1_SUB1FUN_2_1").then({give(2), give(5), give(12), giveCopy(4, 1), giveCopy(4, 2)})}},
        // m2: the cabinet: its door opens a nested close-up with the lever; gives item 8
        {2, "TESTLEVEL_M2Fun", "TESTLEVEL_FRAMEMC1_SUB2", "TESTLEVEL_FRAMEMC1_SUB2FUN_2",
         look("TESTLEVEL_FRAMEMC1_SUB2FUN_1").shows(2),
         {S("TESTLEVEL_FRAMEMC1_SUB2FUN_2_1").jump(2, "a3").then({open(CabinetDoorFun)}),
          S("TESTLEVEL_FRAMEMC1_SUB2FUN_2_2").jump(2, "a3").then({arm(T::TESTLEVEL_LEVER)}),
          S("TESTLEVEL_FRAMEMC1_SUB2FUN_2_3").then({give(8)})}},
        // m3: the box: item 5 gives item 19
        {3, "TESTLEVEL_M3Fun", "TESTLEVEL_FRAMEMC1_SUB3", "TESTLEVEL_FRAMEMC1_SUB3FUN_2",
         look("TESTLEVEL_FRAMEMC1_SUB3FUN_1"),
         {S("TESTLEVEL_FRAMEMC1_SUB3FUN_2_1").jump(3, "a3").then({drop(5)}),
          stepState("TESTLEVEL_FRAMEMC1_SUB3FUN_2_2", 3),
          S("TESTLEVEL_FRAMEMC1_SUB3FUN_2_3").on().then({give(19)})}},
        // m4: the chest, the counted-item target for the four copies of item 4; gives item 7
        {4, "TESTLEVEL_M4Fun", "TESTLEVEL_FRAMEMC1_SUB4", "TESTLEVEL_FRAMEMC1_SUB4FUN_2",
         look("TESTLEVEL_FRAMEMC1_SUB4FUN_1"),
         {S("TESTLEVEL_FRAMEMC1_SUB4FUN_2_1").jump(22, "a2").then({counted()}),
          S("TESTLEVEL_FRAMEMC1_SUB4FUN_2_2").sets(22).then({give(7)})}},

        // ---- the study (Clip4)
        // m6: the shelf, pickups only
        {6, "TESTLEVEL_M6Fun", "TESTLEVEL_FRAMEMC4_SUB6", "TESTLEVEL_FRAMEMC4_SUB6FUN_2",
         look("TESTLEVEL_FRAMEMC4_SUB6FUN_1"),
         {S("TESTLEVEL_FRAMEMC4_SUB6FUN_2_1").then({giveCopy(4, 3), giveCopy(4, 4), give(3)})}},
        // m7: the clue viewer; items 8, 3, 7 and 19 come in by their slots
        {7, "TESTLEVEL_M7Fun", "TESTLEVEL_FRAMEMC4_SUB7", "TESTLEVEL_FRAMEMC4_SUB7FUN_2",
         look("TESTLEVEL_FRAMEMC4_SUB7FUN_1"),
         viewerStates(3, {"TESTLEVEL_FRAMEMC4_SUB7FUN_2_1", "TESTLEVEL_FRAMEMC4_SUB7FUN_2_2",
                               "TESTLEVEL_FRAMEMC4_SUB7FUN_2_3", "TESTLEVEL_FRAMEMC4_SUB7FUN_2_4",
                               "TESTLEVEL_FRAMEMC4_SUB7FUN_2_5", "TESTLEVEL_FRAMEMC4_SUB7FUN_2_6",
                               "TESTLEVEL_FRAMEMC4_SUB7FUN_2_7", "TESTLEVEL_FRAMEMC4_SUB7FUN_2_8",
                               "TESTLEVEL_FRAMEMC4_SUB7FUN_2_9"})},
        // m10: the pedestal, the four-slot target for items 8, 3, 7 and 19, whose slots the shell
        // fills; gives item 6
        {10, "TESTLEVEL_M10Fun", "TESTLEVEL_FRAMEMC4_SUB10", "TESTLEVEL_FRAMEMC4_SUB10FUN_2",
         look("TESTLEVEL_FRAMEMC4_SUB10FUN_1"),
         {S("TESTLEVEL_FRAMEMC4_SUB10FUN_2_1").jump(44, "a2").then({slots(4)}),
          S("TESTLEVEL_FRAMEMC4_SUB10FUN_2_2").sets(44).then({give(6)})}},

        // ---- the exit hall (Clip3)
        // m11: the way out. A tap on the handle sets step 52 and the close-up closes itself (input
        // stays off); the room look then sets step 53 and plays the thank-you clip, whose end
        // shows the finish page: level 1's exit.
        {11, "TESTLEVEL_M11Fun", "TESTLEVEL_FRAMEMC3_SUB11", "TESTLEVEL_FRAMEMC3_SUB11FUN_2",
         look("TESTLEVEL_FRAMEMC3_SUB11FUN_1").shows(52).follow(53).thankYou("TESTLEVEL_THANKYOUMC", "TESTLEVEL_THANKYOUMC_1", "TESTLEVEL_THANKYOUMC_2"),
         {S("TESTLEVEL_FRAMEMC3_SUB11FUN_2_1").jump(52, "a3").then({open(ExitHandleFun)}),
          stepState("TESTLEVEL_FRAMEMC3_SUB11FUN_2_2", 52),
          S("TESTLEVEL_FRAMEMC3_SUB11FUN_2_3").then({closesSelf(53)})}},
    };
}

// The window's pages, shown by level 1's items (each page's item is the test level's INWINDArr row).
std::vector<Page> pages() {
    return {
        // in_1, the note (item 2): a flap to unfold; gives item 13
        {1, "TESTLEVEL_INNERWINDOWMC_FUN1", "TESTLEVEL_INNERWINDOWMC_IN1", false,
         {S("TESTLEVEL_INNERWINDOWMC_IN1_1").jump(9, "a2").then({open(NoteFlapFun)}),
          S("TESTLEVEL_INNERWINDOWMC_IN1_2").then({give(13)})}},
        // in_2, the lens (item 12): gives item 14, takes item 13 on its own hitMc
        {2, "TESTLEVEL_INNERWINDOWMC_FUN2", "TESTLEVEL_INNERWINDOWMC_IN2", true,
         {S("TESTLEVEL_INNERWINDOWMC_IN2_1").jump(10, "a2").then({give(14), drop(13)}),
          S("TESTLEVEL_INNERWINDOWMC_IN2_2").sets(10).then({give(14)})}},
        {3, "TESTLEVEL_INNERWINDOWMC_FUN3", "TESTLEVEL_INNERWINDOWMC_IN3", true, {S("TESTLEVEL_INNERWINDOWMC_IN3_1")}},
        {4, "TESTLEVEL_INNERWINDOWMC_FUN4", "TESTLEVEL_INNERWINDOWMC_IN4", true, {S("TESTLEVEL_INNERWINDOWMC_IN4_1")}},
        // in_5, the coin tray (item 14): a target for the counted item inside the window, where
        // level 1 takes no copy
        {5, "TESTLEVEL_INNERWINDOWMC_FUN5", "TESTLEVEL_INNERWINDOWMC_IN5", true,
         {S("TESTLEVEL_INNERWINDOWMC_IN5_1").then({drop(4)})}},
        {6, "TESTLEVEL_INNERWINDOWMC_FUN6", "TESTLEVEL_INNERWINDOWMC_IN6", true, {S("TESTLEVEL_INNERWINDOWMC_IN6_1")}},
        {7, "TESTLEVEL_INNERWINDOWMC_FUN7", "TESTLEVEL_INNERWINDOWMC_IN7", true, {S("TESTLEVEL_INNERWINDOWMC_IN7_1")}},
    };
}


// The test level's facts (its clips are written by hand in tests/testlevel/assets).
const lvl::Facts& facts() {
    static const lvl::Facts f{
        .level = 1,
        .scene = "TestLevelMClip",
        .items = TestGlobe::kTotal,
        .hotspots = TestGlobe::kHotspots,
        .countedItem = 4,
        .countedCopies = 4,
        .views = {{1, 1, 4, {}}, {3, 11, 11, {}}, {4, 6, 10, {}}},
        .pages = {{1, 2}, {2, 12}, {3, 22}, {4, 1}, {5, 14}, {6, 10}, {7, 13}},
        .prizes = std::vector<std::vector<lvl::Pickup>>(TestGlobe::kHotspots + 1),
    };
    return f;
}

}  // namespace

const LevelDef& TestLevel::def() {
    static const LevelDef d = withFacts(facts(), {
        .controller = "TestLevel",
        .record = "TestGlobe",
        .timerStore = "sublevel1shared",
        .goName = "TESTLEVEL_GOFUN",
        .initName = "TestLevelInitCallFun",
        .inWindName = "TestLevelInitInWindCallFun",
        .labelName = "TESTLEVEL_Label",
        .views =
            {
                // the lever pulled (step 2): the left arrow to the exit hall
                {.v = 1, .name = "TESTLEVEL_FRAMEMC_FUN1", .ref = "TESTLEVEL_FRAMEMC1", .right = 4, .left = 3,
                 .arrows = {{2, 2}}},
                {.v = 3, .name = "TESTLEVEL_FRAMEMC_FUN3", .ref = "TESTLEVEL_FRAMEMC3", .left = 1},
                {.v = 4, .name = "TESTLEVEL_FRAMEMC_FUN4", .ref = "TESTLEVEL_FRAMEMC4", .left = 1},
            },
        .hotspots = hotspots(),
        .pages = pages(),
        // Rows by view label (views 2, 5 and 6 are not built): right, left, up, down.
        .startButtons = tbl::rows({{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}, {0, 1, 0, 0}}),
        // Item 4's four copies, for the chest m4: steps 18 to 21.
        .counted = {.steps = {18, 19, 20, 21}},
    });
    return d;
}

std::vector<void (*)(LevelHooks&)> TestLevel::levels() {
    std::vector<void (*)(LevelHooks&)> list = escape::levels();
    list[0] = install;
    return list;
}

void TestLevel::install(LevelHooks& h) {
    lvl::install(h, def(), globeRefOf<TestGlobe>());
}

// ---------------------------------------------------------------- the cabinet's lever

TestLevel::Lever TestLevel::TESTLEVEL_LEVER;

namespace {
plat::Handler leverHandler(const TestLevel::Lever* lever) {
    return puzzles::bound<TestLevel::Lever, &TestLevel::Lever::pull>(lever);
}
}  // namespace

void TestLevel::Lever::arm(const ClipRef& cabinet) {
    if (cabinet) armControl(cabinet->child("leverMc"), leverHandler(this));
}

// Pulled three times: step 2, the nested close-up closed, the cabinet open.
void TestLevel::Lever::pull(plat::Event&) {
    ClipRef cabinet = closeUp(def(), 2);
    ClipRef lever = cabinet ? cabinet->child("leverMc") : nullptr;
    ++state.pulls;
    if (state.pulls < kLeverPulls) {
        if (lever) lever->gotoAndStop(state.pulls + 1);
        return;
    }
    setStep(2);
    disarmControl(lever, leverHandler(this));
    clearNested();
    goTo(cabinet, "a3");
}

// ---------------------------------------------------------------- the state record

const rec::Record& TestGlobe::record() {
    using namespace rec;
    static const Record r{
        kStateStore,
        table({
            oneBased("MHitArr", MHitArr, 4, 0, 1),
            oneBased("MPHitArr", MPHitArr, 4, 0, 1),
            oneBased("MHitObjArr", MHitObjArr, 4, 1, kTotal, tbl::one({8, 3, 7, 19})),
            oneBased("MHitValArr", MHitValArr, 4, 1, kSteps, tbl::one({40, 41, 42, 43})),
        }) + counters(),
        {
            {},
            {item(2), item(5), item(12), copy(1), copy(2)},
            {item(8)},
            {item(19)},
            {rec::step(22), item(7)},
            {},
            {copy(3), copy(4), item(3)},
            {rec::step(44)},
            {},
            {},
            {item(6)},
            {rec::step(53)},
        },
        4,
    };
    return r;
}
