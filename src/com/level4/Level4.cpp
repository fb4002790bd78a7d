// Level 4 as rows of the kit's step forms: views, hotspots and window pages, each state under its
// game name; and the few scripts that depart from the forms.
#include "com/level4/Level4.h"
#include "com/level4/Level4Facts.h"

#include "com/level4/Globe4.h"
#include "com/level/LevelKit.h"

using plat::ClipRef;
using namespace lvl;
using K = Opener::Kind;

namespace {

// ---- tap openers: one row each, named as the game names the handler
const Opener LEVEL4_FRAMEMC1_SUB1_M1_ClickFun{"LEVEL4_FRAMEMC1_SUB1_M1_ClickFun", "clickmc", K::Nested};
const Opener LEVEL4_FRAMEMC1_SUB4_M4_ClickFun{"LEVEL4_FRAMEMC1_SUB4_M4_ClickFun", "clickmc", K::Nested};
const Opener LEVEL4_FRAMEMC2_SUB6_M6_ClickFun{"LEVEL4_FRAMEMC2_SUB6_M6_ClickFun", "clickmc", K::Nested};
const Opener LEVEL4_FRAMEMC3_SUB13_M13_clickmcfun{"LEVEL4_FRAMEMC3_SUB13_M13_clickmcfun", "clickmc", K::Nested};
const Opener LEVEL4_FRAMEMC4_SUB15_M15_ClickFun{"LEVEL4_FRAMEMC4_SUB15_M15_ClickFun", "clickmc", K::Nested};
const Opener LEVEL4_FRAMEMC4_SUB18_M18_clickmcfun{"LEVEL4_FRAMEMC4_SUB18_M18_clickmcfun", "clickmc", K::Play, 0, "a3"};
const Opener LEVEL4_FRAMEMC5_SUB22_M22_clickmcfun{"LEVEL4_FRAMEMC5_SUB22_M22_clickmcfun", "clickmc", K::Play, 0, "a4"};
const Opener LEVEL4_INNERWINDOWMC_IN1_clickmcfun{"LEVEL4_INNERWINDOWMC_IN1_clickmcfun", "clickmc", K::Play};
const Opener LEVEL4_INNERWINDOWMC_IN2_clickmcfun{"LEVEL4_INNERWINDOWMC_IN2_clickmcfun", "clickmc", K::Play};
const Opener LEVEL4_INNERWINDOWMC_IN4_clickmcfun{"LEVEL4_INNERWINDOWMC_IN4_clickmcfun", "clickmc", K::Play};

using L = Level4;

std::vector<Hotspot> hotspots() {
    return {
        // ---- view 1 (Clip1)
        // m1: the code of four nine-face pieces (answer 8, 7, 5, 6; clue step 29); gives item 1
        {1, "LEVEL4_M1Fun", "LEVEL4_FRAMEMC1_SUB1", "LEVEL4_FRAMEMC1_SUB1FUN_2",
         look("LEVEL4_FRAMEMC1_SUB1FUN_1").shows(1),
         {S("LEVEL4_FRAMEMC1_SUB1FUN_2_1").jump(1, "a4").then({open(LEVEL4_FRAMEMC1_SUB1_M1_ClickFun)}),
          S("LEVEL4_FRAMEMC1_SUB1FUN_2_2").jump(1, "a4").then({arm(L::LEVEL4_FRAMEMC1_SUB1_M1)}),
          stepState("LEVEL4_FRAMEMC1_SUB1FUN_2_3", 1), S("LEVEL4_FRAMEMC1_SUB1FUN_2_4").on().then({give(1)})}},
        // m2: item 2 at once
        {2, "LEVEL4_M2Fun", "LEVEL4_FRAMEMC1_SUB2", "LEVEL4_FRAMEMC1_SUB2FUN_2",
         look("LEVEL4_FRAMEMC1_SUB2FUN_1").showsTaken(2), {S("LEVEL4_FRAMEMC1_SUB2FUN_2_1").then({give(2)})}},
        // m3: item 5 gives item 3
        {3, "LEVEL4_M3Fun", "LEVEL4_FRAMEMC1_SUB3", "LEVEL4_FRAMEMC1_SUB3FUN_2",
         look("LEVEL4_FRAMEMC1_SUB3FUN_1").shows(11),
         {S("LEVEL4_FRAMEMC1_SUB3FUN_2_1").jump(11, "a3").then({drop(5)}), stepState("LEVEL4_FRAMEMC1_SUB3FUN_2_2", 11),
          S("LEVEL4_FRAMEMC1_SUB3FUN_2_3").on().then({give(3)})}},
        // m4: the code of four ten-face pieces (answer 10, 5, 8, 6; clue step 25); solving takes
        // item 19 out of the inventory; gives item 6
        {4, "LEVEL4_M4Fun", "LEVEL4_FRAMEMC1_SUB4", "LEVEL4_FRAMEMC1_SUB4FUN_2",
         look("LEVEL4_FRAMEMC1_SUB4FUN_1").shows(2),
         {S("LEVEL4_FRAMEMC1_SUB4FUN_2_1").jump(2, "a4").then({open(LEVEL4_FRAMEMC1_SUB4_M4_ClickFun)}),
          S("LEVEL4_FRAMEMC1_SUB4FUN_2_2").jump(2, "a4").then({arm(L::LEVEL4_FRAMEMC1_SUB4_M4)}),
          stepState("LEVEL4_FRAMEMC1_SUB4FUN_2_3", 2), S("LEVEL4_FRAMEMC1_SUB4FUN_2_4").on().then({give(6)})}},

        // ---- view 2 (Clip2)
        // m5: item 13 gives copy 1 of item 4; item 13 comes back while m21 has not had it (guard step 23)
        {5, "LEVEL4_M5Fun", "LEVEL4_FRAMEMC2_SUB5", "LEVEL4_FRAMEMC2_SUB5FUN_2",
         look("LEVEL4_FRAMEMC2_SUB5FUN_1").shows(21),
         {S("LEVEL4_FRAMEMC2_SUB5FUN_2_1").jump(21, "a3").then({drop(13)}), stepState("LEVEL4_FRAMEMC2_SUB5FUN_2_2", 21),
          S("LEVEL4_FRAMEMC2_SUB5FUN_2_3").on().then({returns(13, {21, 22}, 23), giveCopy(4, 1)})}},
        // m6: the click count (three taps on c1, five on c2; clue step 16); gives item 9
        {6, "LEVEL4_M6Fun", "LEVEL4_FRAMEMC2_SUB6", "LEVEL4_FRAMEMC2_SUB6FUN_2",
         look("LEVEL4_FRAMEMC2_SUB6FUN_1").shows(26),
         {S("LEVEL4_FRAMEMC2_SUB6FUN_2_1").jump(26, "a4").then({open(LEVEL4_FRAMEMC2_SUB6_M6_ClickFun)}),
          S("LEVEL4_FRAMEMC2_SUB6FUN_2_2").jump(26, "a4").then({arm(L::LEVEL4_FRAMEMC2_SUB6_M6)}),
          stepState("LEVEL4_FRAMEMC2_SUB6FUN_2_3", 26), S("LEVEL4_FRAMEMC2_SUB6FUN_2_4").on().then({give(9)})}},
        // m7: item 2 gives item 8
        {7, "LEVEL4_M7Fun", "LEVEL4_FRAMEMC2_SUB7", "LEVEL4_FRAMEMC2_SUB7FUN_2",
         look("LEVEL4_FRAMEMC2_SUB7FUN_1").shows(3),
         {S("LEVEL4_FRAMEMC2_SUB7FUN_2_1").jump(3, "a3").then({drop(2)}), stepState("LEVEL4_FRAMEMC2_SUB7FUN_2_2", 3),
          S("LEVEL4_FRAMEMC2_SUB7FUN_2_3").on().then({give(8)})}},
        // m8: item 12 gives items 10 and 11; item 12 comes back while page 5 has not had it (guard step 8)
        {8, "LEVEL4_M8Fun", "LEVEL4_FRAMEMC2_SUB8", "LEVEL4_FRAMEMC2_SUB8FUN_2",
         look("LEVEL4_FRAMEMC2_SUB8FUN_1").shows(6),
         {S("LEVEL4_FRAMEMC2_SUB8FUN_2_1").jump(6, "a3").then({drop(12)}), stepState("LEVEL4_FRAMEMC2_SUB8FUN_2_2", 6),
          S("LEVEL4_FRAMEMC2_SUB8FUN_2_3").on().then({returns(12, {6, 7}, 8), give(10), give(11)})}},

        // ---- view 3 (Clip3)
        // m9: item 20 gives copy 2 of item 4
        {9, "LEVEL4_M9Fun", "LEVEL4_FRAMEMC3_SUB9", "LEVEL4_FRAMEMC3_SUB9FUN_2",
         look("LEVEL4_FRAMEMC3_SUB9FUN_1").shows(35),
         {S("LEVEL4_FRAMEMC3_SUB9FUN_2_1").jump(35, "a3").then({drop(20)}), stepState("LEVEL4_FRAMEMC3_SUB9FUN_2_2", 35),
          S("LEVEL4_FRAMEMC3_SUB9FUN_2_3").on().then({giveCopy(4, 2)})}},
        // m10: item 24 gives item 14
        {10, "LEVEL4_M10Fun", "LEVEL4_FRAMEMC3_SUB10", "LEVEL4_FRAMEMC3_SUB10FUN_2",
         look("LEVEL4_FRAMEMC3_SUB10FUN_1").shows(17),
         {S("LEVEL4_FRAMEMC3_SUB10FUN_2_1").jump(17, "a3").then({drop(24)}), stepState("LEVEL4_FRAMEMC3_SUB10FUN_2_2", 17),
          S("LEVEL4_FRAMEMC3_SUB10FUN_2_3").on().then({give(14)})}},
        // m11: item 15 is the clue of m6's count (step 16); offers nothing. The step is recorded as
        // the drop's animation starts, so that a save during it keeps the item's use.
        {11, "LEVEL4_M11Fun", "LEVEL4_FRAMEMC3_SUB11", "LEVEL4_FRAMEMC3_SUB11FUN_2", look("LEVEL4_FRAMEMC3_SUB11FUN_1").shows(16),
         {S("LEVEL4_FRAMEMC3_SUB11FUN_2_1").jump(16, "a3").then({drop(15)}), stepState("LEVEL4_FRAMEMC3_SUB11FUN_2_2", 16),
          S("LEVEL4_FRAMEMC3_SUB11FUN_2_3").sets(16).on()}},
        // m12: item 22 gives item 16
        {12, "LEVEL4_M12Fun", "LEVEL4_FRAMEMC3_SUB12", "LEVEL4_FRAMEMC3_SUB12FUN_2",
         look("LEVEL4_FRAMEMC3_SUB12FUN_1").shows(28),
         {S("LEVEL4_FRAMEMC3_SUB12FUN_2_1").jump(28, "a3").then({drop(22)}), stepState("LEVEL4_FRAMEMC3_SUB12FUN_2_2", 28),
          S("LEVEL4_FRAMEMC3_SUB12FUN_2_3").on().then({give(16)})}},
        // m13: the exit. Its tap opener opens a nested close-up that takes item 17; the end state
        // shows the finish page at once. Every opening starts at "a1".
        {13, "LEVEL4_M13Fun", "LEVEL4_FRAMEMC3_SUB13", "LEVEL4_FRAMEMC3_SUB13FUN_2", look("LEVEL4_FRAMEMC3_SUB13FUN_1"),
         {S("LEVEL4_FRAMEMC3_SUB13FUN_2_1").then({open(LEVEL4_FRAMEMC3_SUB13_M13_clickmcfun)}),
          S("LEVEL4_FRAMEMC3_SUB13FUN_2_2").jump(36, "a4").then({drop(17)}),
          stepState("LEVEL4_FRAMEMC3_SUB13FUN_2_3", 36).then({endsNested()}),
          // (the end closes the nested close-up too: a reopened exit whose item had arrived jumps
          // here from "a2", past "a3", and a new game must not find it still open)
          S("LEVEL4_FRAMEMC3_SUB13FUN_2_4").on().then({endsNested(), endsLevel("a1")})}},

        // ---- view 4 (Clip4)
        // m14: item 7, then item 18, each registered after 300 ms; gives item 19
        {14, "LEVEL4_M14Fun", "LEVEL4_FRAMEMC4_SUB14", "LEVEL4_FRAMEMC4_SUB14FUN_2",
         look("LEVEL4_FRAMEMC4_SUB14FUN_1").shows(19).thenShows(20),
         {S("LEVEL4_FRAMEMC4_SUB14FUN_2_1").jump(19, "a2").then({dropLater(7)}),
          S("LEVEL4_FRAMEMC4_SUB14FUN_2_2").sets(19).jump(20, "a4").then({dropLater(18, "hitMc1")}),
          stepState("LEVEL4_FRAMEMC4_SUB14FUN_2_3", 20), S("LEVEL4_FRAMEMC4_SUB14FUN_2_4").on().then({give(19)})}},
        // m15: a lid (nested close-up), item 3 after 300 ms, then the turning ring; gives item 20
        {15, "LEVEL4_M15Fun", "LEVEL4_FRAMEMC4_SUB15", "LEVEL4_FRAMEMC4_SUB15FUN_2",
         look("LEVEL4_FRAMEMC4_SUB15FUN_1").shows(37),
         {S("LEVEL4_FRAMEMC4_SUB15FUN_2_1").jump(37, "a5").then({open(LEVEL4_FRAMEMC4_SUB15_M15_ClickFun)}),
          S("LEVEL4_FRAMEMC4_SUB15FUN_2_2").jump(38, "a3").then({dropLater(3)}),
          S("LEVEL4_FRAMEMC4_SUB15FUN_2_3").sets(38).jump(37, "a5").then({arm(L::LEVEL4_FRAMEMC4_SUB15_M15)}),
          stepState("LEVEL4_FRAMEMC4_SUB15FUN_2_4", 37), S("LEVEL4_FRAMEMC4_SUB15FUN_2_5").on().then({give(20)})}},
        // m16: item 14 gives item 21
        {16, "LEVEL4_M16Fun", "LEVEL4_FRAMEMC4_SUB16", "LEVEL4_FRAMEMC4_SUB16FUN_2",
         look("LEVEL4_FRAMEMC4_SUB16FUN_1").shows(18),
         {S("LEVEL4_FRAMEMC4_SUB16FUN_2_1").jump(18, "a3").then({drop(14)}), stepState("LEVEL4_FRAMEMC4_SUB16FUN_2_2", 18),
          S("LEVEL4_FRAMEMC4_SUB16FUN_2_3").on().then({give(21)})}},
        // m17: item 23 (after 300 ms) gives item 15
        {17, "LEVEL4_M17Fun", "LEVEL4_FRAMEMC4_SUB17", "LEVEL4_FRAMEMC4_SUB17FUN_2",
         look("LEVEL4_FRAMEMC4_SUB17FUN_1").shows(15),
         {S("LEVEL4_FRAMEMC4_SUB17FUN_2_1").jump(15, "a3").then({dropLater(23)}),
          stepState("LEVEL4_FRAMEMC4_SUB17FUN_2_2", 15), S("LEVEL4_FRAMEMC4_SUB17FUN_2_3").on().then({give(15)})}},
        // m18: item 8 (after 300 ms), then a tap; gives item 12
        {18, "LEVEL4_M18Fun", "LEVEL4_FRAMEMC4_SUB18", "LEVEL4_FRAMEMC4_SUB18FUN_2",
         look("LEVEL4_FRAMEMC4_SUB18FUN_1").shows(4).thenShows(5),
         {S("LEVEL4_FRAMEMC4_SUB18FUN_2_1").jump(4, "a2").then({dropLater(8)}),
          S("LEVEL4_FRAMEMC4_SUB18FUN_2_2").sets(4).jump(5, "a4").then({open(LEVEL4_FRAMEMC4_SUB18_M18_clickmcfun)}),
          stepState("LEVEL4_FRAMEMC4_SUB18FUN_2_3", 5), S("LEVEL4_FRAMEMC4_SUB18FUN_2_4").on().then({give(12)})}},

        // ---- view 5 (Clip5)
        // m19: item 25 gives item 5
        {19, "LEVEL4_M19Fun", "LEVEL4_FRAMEMC5_SUB19", "LEVEL4_FRAMEMC5_SUB19FUN_2",
         look("LEVEL4_FRAMEMC5_SUB19FUN_1").shows(10),
         {S("LEVEL4_FRAMEMC5_SUB19FUN_2_1").jump(10, "a3").then({drop(25)}), stepState("LEVEL4_FRAMEMC5_SUB19FUN_2_2", 10),
          S("LEVEL4_FRAMEMC5_SUB19FUN_2_3").on().then({give(5)})}},
        // m20: the counted-item target of the three copies of item 4 (registered after 300 ms). The
        // shell sets steps 32, 33, 34 as copies are placed; "a2" is the recording state of the last
        // (it records step 34 again), so input is off from the third drop until the unlocking.
        {20, "LEVEL4_M20Fun", "LEVEL4_FRAMEMC5_SUB20", "LEVEL4_FRAMEMC5_SUB20FUN_2",
         look("LEVEL4_FRAMEMC5_SUB20FUN_1").then(L::m20Look),
         {S("LEVEL4_FRAMEMC5_SUB20FUN_2_1")
              .then({counted().later()}),
          S("LEVEL4_FRAMEMC5_SUB20FUN_2_2").sets(34).then({custom(L::m20Full), unlocks(Globe4::kLocked)})}},
        // m21: locked; item 13, then item 9, each at once; gives item 22. Its waiting state "a3"
        // runs the guard of item 13 (guard step 24) before it waits for item 9; a reopening with
        // step 27 set goes on to "a5" (the guard ran when "a3" was first shown).
        {21, "LEVEL4_M21Fun", "LEVEL4_FRAMEMC5_SUB21", "LEVEL4_FRAMEMC5_SUB21FUN_2",
         look("LEVEL4_FRAMEMC5_SUB21FUN_1").shows(22).thenShows(27),
         {S("LEVEL4_FRAMEMC5_SUB21FUN_2_1").jump(22, "a3").then({drop(13)}), stepState("LEVEL4_FRAMEMC5_SUB21FUN_2_2", 22),
          S("LEVEL4_FRAMEMC5_SUB21FUN_2_3").on().jump(27, "a5").then({returns(13, {21, 22}, 24), drop(9, "hitMc1")}),
          stepState("LEVEL4_FRAMEMC5_SUB21FUN_2_4", 27), S("LEVEL4_FRAMEMC5_SUB21FUN_2_5").on().then({give(22)})}},
        // m22: locked; item 21, then a tap; gives item 17
        {22, "LEVEL4_M22Fun", "LEVEL4_FRAMEMC5_SUB22", "LEVEL4_FRAMEMC5_SUB22FUN_2",
         look("LEVEL4_FRAMEMC5_SUB22FUN_1").shows(30).thenShows(31),
         {S("LEVEL4_FRAMEMC5_SUB22FUN_2_1").jump(30, "a3").then({drop(21)}), stepState("LEVEL4_FRAMEMC5_SUB22FUN_2_2", 30),
          S("LEVEL4_FRAMEMC5_SUB22FUN_2_3").on().jump(31, "a5").then({open(LEVEL4_FRAMEMC5_SUB22_M22_clickmcfun)}),
          stepState("LEVEL4_FRAMEMC5_SUB22FUN_2_4", 31), S("LEVEL4_FRAMEMC5_SUB22FUN_2_5").on().then({give(17)})}},
        // m23: locked; item 16 is the clue of m1's code (step 29); offers nothing. The step is
        // recorded as the drop's animation starts, so that a save during it keeps the item's use.
        {23, "LEVEL4_M23Fun", "LEVEL4_FRAMEMC5_SUB23", "LEVEL4_FRAMEMC5_SUB23FUN_2", look("LEVEL4_FRAMEMC5_SUB23FUN_1").shows(29),
         {S("LEVEL4_FRAMEMC5_SUB23FUN_2_1").jump(29, "a3").then({drop(16)}), stepState("LEVEL4_FRAMEMC5_SUB23FUN_2_2", 29),
          S("LEVEL4_FRAMEMC5_SUB23FUN_2_3").sets(29).on()}},
    };
}

// The window's pages: the shell shows page k when item INWINDArr[4][k] is pressed while the
// window is empty. A page is made anew at each showing, so its state is rebuilt from the steps.
std::vector<Page> pages() {
    return {
        // in_1, opened by item 6: a tap plays it open (step 13); gives item 23
        {1, "LEVEL4_INNERWINDOWMC_FUN1", "LEVEL4_INNERWINDOWMC_IN1", true,
         {S("LEVEL4_INNERWINDOWMC_IN1_1").jump(13, "a3").then({open(LEVEL4_INNERWINDOWMC_IN1_clickmcfun)}),
          stepState("LEVEL4_INNERWINDOWMC_IN1_2", 13), S("LEVEL4_INNERWINDOWMC_IN1_3").on().then({give(23)})}},
        // in_2, opened by item 1: a tap plays it open (step 14); gives item 24
        {2, "LEVEL4_INNERWINDOWMC_FUN2", "LEVEL4_INNERWINDOWMC_IN2", true,
         {S("LEVEL4_INNERWINDOWMC_IN2_1").jump(14, "a3").then({open(LEVEL4_INNERWINDOWMC_IN2_clickmcfun)}),
          stepState("LEVEL4_INNERWINDOWMC_IN2_2", 14), S("LEVEL4_INNERWINDOWMC_IN2_3").on().then({give(24)})}},
        // in_3, opened by item 26: item 10 gives item 13
        {3, "LEVEL4_INNERWINDOWMC_FUN3", "LEVEL4_INNERWINDOWMC_IN3", true,
         {S("LEVEL4_INNERWINDOWMC_IN3_1").jump(12, "a2").then({drop(10)}),
          S("LEVEL4_INNERWINDOWMC_IN3_2").sets(12).then({give(13)})}},
        // in_4, opened by item 19: the clue of m4's code, seen once its animation has played (step 25)
        {4, "LEVEL4_INNERWINDOWMC_FUN4", "LEVEL4_INNERWINDOWMC_IN4", false,
         {S("LEVEL4_INNERWINDOWMC_IN4_1").jump(25, "a3").then({open(LEVEL4_INNERWINDOWMC_IN4_clickmcfun)}),
          S("LEVEL4_INNERWINDOWMC_IN4_2").plays().off(), S("LEVEL4_INNERWINDOWMC_IN4_3").sets(25).on()}},
        // in_5, opened by item 11: item 12 gives item 25; item 12 comes back while m8 has not had it
        // (guard step 9)
        {5, "LEVEL4_INNERWINDOWMC_FUN5", "LEVEL4_INNERWINDOWMC_IN5", true,
         {S("LEVEL4_INNERWINDOWMC_IN5_1").jump(7, "a3").then({drop(12)}), stepState("LEVEL4_INNERWINDOWMC_IN5_2", 7),
          S("LEVEL4_INNERWINDOWMC_IN5_3").on().then({returns(12, {6, 7}, 9), give(25)})}},
    };
}

}  // namespace

// ---------------------------------------------------------------- the description

const LevelDef& Level4::def() {
    static const LevelDef d = withFacts(level4::facts(), {
        .controller = "Level4",
        .record = "Globe4",
        .timerStore = "sublevel4shared",
        .goName = "LEVEL4_GOFUN",
        .initName = "LevelMC4InitCallFun",
        .inWindName = "LevelMC4InitInWindCallFun",
        .labelName = "LEVEL4_Label",
        .views =
            {
                {.v = 1, .name = "LEVEL4_FRAMEMC_FUN1", .ref = "LEVEL4_FRAMEMC1", .right = 2},
                {.v = 2, .name = "LEVEL4_FRAMEMC_FUN2", .ref = "LEVEL4_FRAMEMC2", .right = 3,
                 .left = 1},
                {.v = 3, .name = "LEVEL4_FRAMEMC_FUN3", .ref = "LEVEL4_FRAMEMC3", .right = 4, .left = 2},
                {.v = 4, .name = "LEVEL4_FRAMEMC_FUN4", .ref = "LEVEL4_FRAMEMC4", .right = 5, .left = 3},
                // item 18 waits for m20
                {.v = 5, .name = "LEVEL4_FRAMEMC_FUN5", .ref = "LEVEL4_FRAMEMC5", .left = 4,
                 .heldBack = {18}, .setUp = funs1},
            },
        .hotspots = hotspots(),
        .pages = pages(),
        // Row r for view r: right, left, up, down (1 shown). The level never changes it.
        .startButtons = tbl::rows({{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}, {0, 1, 0, 0}}),
        // Item 4's three copies, for m20: steps 32, 33, 34.
        .counted = {.steps = {32, 33, 34}},
    });
    return d;
}

void Level4::install(LevelHooks& h) {
    lvl::install(h, def(), globeRefOf<Globe4>());
}

// ---------------------------------------------------------------- codes and the click count

// The codes: the pieces numbered and on face 1 at every arming; the solving tap closes the nested
// close-up and plays on from "a3" after 300 ms, whose state records the done step.
using puzzles::FrameCycleCode;
FrameCycleCode Level4::LEVEL4_FRAMEMC1_SUB1_M1{
    FrameCycleCode::puzzleFrame(4, 10, &level4::LEVEL4_FRAMEMC1_SUB1_M1_FinArray, {29}, "LEVEL4_FRAMEMC1_SUB1_M1_changefun")};
// m4: item 19 (the key of page 4, its clue) leaves the inventory on the solution
FrameCycleCode Level4::LEVEL4_FRAMEMC1_SUB4_M4{[] {
    auto c = FrameCycleCode::puzzleFrame(4, 11, &level4::LEVEL4_FRAMEMC1_SUB4_M4_FinArray, {25}, "LEVEL4_FRAMEMC1_SUB4_M4_changefun");
    c.takeOut = {19};
    return c;
}()};

// m6: three taps on c1 and five on c2, after the clue
puzzles::ClickCount Level4::LEVEL4_FRAMEMC2_SUB6_M6{{.prefix = "c",
                                                    .parts = 2,
                                                    .answer = &level4::LEVEL4_FRAMEMC2_SUB6_M6_FinArray,
                                                    .clueSteps = {16},
                                                    .solveDelayMs = 300,
                                                    .solvedLabel = "a3",
                                                    .handlerName = "LEVEL4_FRAMEMC2_SUB6_M6_changefun"}};

// ---------------------------------------------------------------- the turning ring

const plat::Glow& Level4::glow() {
    static const plat::Glow g = [] {
        plat::Glow w;
        w.color = 0x99FF00;
        w.alpha = 1;
        w.blurX = 15;
        w.blurY = 15;
        w.quality = 2;  // medium
        return w;
    }();
    return g;
}

puzzles::TurningRing Level4::LEVEL4_FRAMEMC4_SUB15_M15{{
    .swap = {.prefix = "m",
             .tokens = 8,
             .startFaces = &numArr,
             .links = &nextArr,
             .targetFaces = &crctArr,
             .faceField = "fm",
             .glow = glow(),
             .slideMs = 400,
             .swapEnd = puzzles::NeighbourSwap::SwapEnd::BothSlidesEnded,
             .notNeighbour = puzzles::NeighbourSwap::NotNeighbour::KeepFirst,
             .solvedAt = 7,  // seven right faces mean eight: faces only move between tiles
             .names = {.arm = "Movefun3",
                       .tap = "fun3",
                       .swapEnd = "endFun1",
                       .check = "checkFun1",
                       .first = "temp",
                       .second = "secondclip",
                       .slidesEnded = "correctCount"}},
    .ring = 4,
    .moves = &rotArr1,
    .slidesTo = &sArr1,
    .facesFrom = &frmArr1,
    .button = "r1",
    .pointer = "ss",
    .turnMs = 20,
    .solveDelayMs = 300,
    .solvedLabel = "a4",
    .names = {.armRing = "fun1",
              .turn = "fun2",
              .turnEnd = "endFun",
              .movesCopy = "mArr1",
              .slidesCopy = "tArr1",
              .facesCopy = "eArr1",
              .moving = "mArr2",
              .towards = "tArr2",
              .facesOf = "eArr2",
              .tapped = "clip",
              .unreadClip = "trclip",
              .unreadCount = "selectCount"},
}};

// ---------------------------------------------------------------- views 1 and 5, m20


namespace {
bool m20IsFull() {
    for (int s : Level4::LEVEL4_FRAMEMC5_SUB20_M20_ARR())
        if (!step(s)) return false;
    return true;
}
}  // namespace

void Level4::funs1(const ClipRef& view) {
    if (!m20IsFull()) return;
    for (int k : Globe4::kLocked) unlock(k);
    give(view, 18);
}

void Level4::m20Look(const ClipRef& look) {
    const std::vector<int>& placed = LEVEL4_FRAMEMC5_SUB20_M20_ARR();
    for (std::size_t k = 0; k < placed.size(); ++k)
        goTo(look ? look->child("same" + std::to_string(k + 1)) : nullptr, step(placed[k]) ? "a2" : "a1");
}

void Level4::m20Full(const ClipRef&, int) { give(clipNamed(def(), "LEVEL4_FRAMEMC5"), 18); }
