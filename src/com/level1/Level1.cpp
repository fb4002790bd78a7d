// Level 1 as rows of the kit's step forms: views, hotspots and window pages, each state under
// its game name; and the few scripts that depart from the forms.
#include "com/level1/Level1.h"
#include "com/level1/Level1Facts.h"

#include "com/level1/Globe1.h"
#include "com/level/LevelKit.h"

using plat::ClipRef;
using namespace lvl;
using K = Opener::Kind;

namespace {

// ---- tap openers: one row each, named as the game names the handler
const Opener M1DoorMcFun{"M1DoorMcFun", "doorMc", K::Nested};
const Opener LEVEL1_FRAMEMC2_SUB6_M6_DOORMCFUN{"LEVEL1_FRAMEMC2_SUB6_M6_DOORMCFUN", "doorMc", K::Nested};
const Opener LEVEL1_FRAMEMC2_SUB9_M9_DOORFUN{"LEVEL1_FRAMEMC2_SUB9_M9_DOORFUN", "doorMc", K::Nested};
const Opener LEVEL1_FRAMEMC3_SUB11_M11_DoorMcFun{"LEVEL1_FRAMEMC3_SUB11_M11_DoorMcFun", "doorMc", K::Nested};
const Opener LEVEL1_FRAMEMC3_SUB11_M11_DoorMcFun1{"LEVEL1_FRAMEMC3_SUB11_M11_DoorMcFun1", "doorMc1", K::RecordShow, 14, "a3"};
const Opener LEVEL1_FRAMEMC4_SUB16_M16_DOORFUN{"LEVEL1_FRAMEMC4_SUB16_M16_DOORFUN", "doorMc", K::Play, 0, "a2"};
const Opener LEVEL1_FRAMEMC4_SUB17_M17_DoorMcFun{"LEVEL1_FRAMEMC4_SUB17_M17_DoorMcFun", "doorMc", K::Nested};
const Opener LEVEL1_FRAMEMC4_SUB18_M18_DOORMCFUN{"LEVEL1_FRAMEMC4_SUB18_M18_DOORMCFUN", "doorMc", K::Nested};
const Opener LEVEL1_FRAMEMC4_SUB20_M20_DOORMCFUN{"LEVEL1_FRAMEMC4_SUB20_M20_DOORMCFUN", "doorMc", K::Nested};
const Opener LEVEL1_FRAMEMC5_SUB22_M22_DoorMcFun{"LEVEL1_FRAMEMC5_SUB22_M22_DoorMcFun", "doorMc", K::RecordShow, 15, "a2"};
const Opener LEVEL1_FRAMEMC5_SUB25_M25_DoorMcFun{"LEVEL1_FRAMEMC5_SUB25_M25_DoorMcFun", "doorMc", K::Nested};
const Opener LEVEL1_FRAMEMC5_SUB25_M25_DoorMcFun1{"LEVEL1_FRAMEMC5_SUB25_M25_DoorMcFun1", "doorMc1", K::RecordShow, 16, "a3"};
const Opener LEVEL1_FRAMEMC6_SUB27_M27_DoorMCFun{"LEVEL1_FRAMEMC6_SUB27_M27_DoorMCFun", "DoorMC", K::Play, 0, "a2"};
const Opener LEVEL1_FRAMEMC6_SUB29_M29_DOORFUN{"LEVEL1_FRAMEMC6_SUB29_M29_DOORFUN", "doorMc", K::Nested};
const Opener LEVEL1_INNERWINDOWMC_IN1_DoorMcFun{"LEVEL1_INNERWINDOWMC_IN1_DoorMcFun", "doorMc", K::RecordShow, 9, "a2"};
const Opener LEVEL1_INNERWINDOWMC_IN2_DoorMcFun{"LEVEL1_INNERWINDOWMC_IN2_DoorMcFun", "doorMc", K::RecordPlay, 24, "a3"};
const Opener LEVEL1_INNERWINDOWMC_IN4_DoorMcFun{"LEVEL1_INNERWINDOWMC_IN4_DoorMcFun", "doorMc", K::RecordPlay, 30, "a4"};
const Opener LEVEL1_INNERWINDOWMC_IN4_DoorMcFun1{"LEVEL1_INNERWINDOWMC_IN4_DoorMcFun1", "doorMc1", K::Play, 0, "a7"};
const Opener LEVEL1_INNERWINDOWMC_IN5_DoorMcFun{"LEVEL1_INNERWINDOWMC_IN5_DoorMcFun", "doorMc", K::Play, 0, "a3"};
const Opener LEVEL1_INNERWINDOWMC_IN6_DoorMcFun{"LEVEL1_INNERWINDOWMC_IN6_DoorMcFun", "doorMc", K::Show, 0, "a2"};

using L = Level1;

std::vector<Hotspot> hotspots() {
    return {
        // ---- view 1 (Clip1)
        // m1 (LEVEL1_FRAMEMC1_SUB1_M1): the door to the dot-and-line puzzle; gives item 1
        {1, "LEVEL1_M1Fun", "LEVEL1_FRAMEMC1_SUB1", "LEVEL1_FRAMEMC1_SUB1FUN_2",
         look("LEVEL1_FRAMEMC1_SUB1FUN_1").shows(13),
         {S("LEVEL1_FRAMEMC1_SUB1FUN_2_1").jump(13, "a3").then({open(M1DoorMcFun)}),
          S("LEVEL1_FRAMEMC1_SUB1FUN_2_2").jump(13, "a3").then({arm(L::LEVEL1_FRAMEMC1_SUB1_M1)}),
          S("LEVEL1_FRAMEMC1_SUB1FUN_2_3").then({give(1)})}},
        // m2 (LEVEL1_FRAMEMC1_SUB2_M2): the counted-item target for the four copies of item 4
        {2, "LEVEL1_M2Fun", "LEVEL1_FRAMEMC1_SUB2", "LEVEL1_FRAMEMC1_SUB2FUN_2", look("LEVEL1_FRAMEMC1_SUB2FUN_1"),
         {S("LEVEL1_FRAMEMC1_SUB2FUN_2_1").jump(22, "a2").then({counted()}),
          S("LEVEL1_FRAMEMC1_SUB2FUN_2_2").sets(22)}},
        // m3 (LEVEL1_FRAMEMC1_SUB3_M3): the door to view 3, items 25 then 31; closes itself once the door is open
        {3, "LEVEL1_M3Fun", "LEVEL1_FRAMEMC1_SUB3", "LEVEL1_FRAMEMC1_SUB3FUN_2",
         look("LEVEL1_FRAMEMC1_SUB3FUN_1").shows(33).follow(35),
         {S("LEVEL1_FRAMEMC1_SUB3FUN_2_1").jump(32, "a3").then({drop(25)}),
          stepState("LEVEL1_FRAMEMC1_SUB3FUN_2_2", 32),
          S("LEVEL1_FRAMEMC1_SUB3FUN_2_3").on().jump(33, "a5").then({drop(31)}),
          stepState("LEVEL1_FRAMEMC1_SUB3FUN_2_4", 33),
          S("LEVEL1_FRAMEMC1_SUB3FUN_2_5").on().then({closesSelf(35)})}},
        // m4 (LEVEL1_FRAMEMC1_SUB4_M4): the neighbour-swap puzzle, open at once (the hotspot moves by frame number)
        {4, "LEVEL1_M4Fun", "LEVEL1_FRAMEMC1_SUB4", "LEVEL1_FRAMEMC1_SUB4FUN_2", look("LEVEL1_FRAMEMC1_SUB4FUN_1"),
         {S("LEVEL1_FRAMEMC1_SUB4FUN_2_1").jump(8, "a2").then({arm(L::LEVEL1_FRAMEMC2_SUB6_M4)}),
          S("LEVEL1_FRAMEMC1_SUB4FUN_2_2").then({give(2)})},
         true},
        // m5 (LEVEL1_FRAMEMC1_SUB5_M5): items 20 then 29; the second registration waits 300 ms with input off, since the
        // shell clears the registers only after the close-up has gone on from the first drop
        {5, "LEVEL1_M5Fun", "LEVEL1_FRAMEMC1_SUB5", "LEVEL1_FRAMEMC1_SUB5FUN_2",
         look("LEVEL1_FRAMEMC1_SUB5FUN_1").shows(39),
         {S("LEVEL1_FRAMEMC1_SUB5FUN_2_1").jump(38, "a2").then({drop(20)}),
          S("LEVEL1_FRAMEMC1_SUB5FUN_2_2").sets(38).on().jump(39, "a4").then({dropLater(29)}),
          stepState("LEVEL1_FRAMEMC1_SUB5FUN_2_3", 39),
          S("LEVEL1_FRAMEMC1_SUB5FUN_2_4").on().then({give(3)})}},

        // ---- view 2 (Clip2)
        // m6 (LEVEL1_FRAMEMC2_SUB6_M6): the door to the tap-order puzzle; gives copies 1 and 2 of item 4. Its last state does
        // not stop: the close-up plays past its last frame to "a1", which comes back to rest there.
        {6, "LEVEL1_M6Fun", "LEVEL1_FRAMEMC2_SUB6", "LEVEL1_FRAMEMC2_SUB6FUN_2", look("LEVEL1_FRAMEMC2_SUB6FUN_1").shows(6),
         {S("LEVEL1_FRAMEMC2_SUB6FUN_2_1").jump(6, "a4").then({open(LEVEL1_FRAMEMC2_SUB6_M6_DOORMCFUN)}),
          S("LEVEL1_FRAMEMC2_SUB6FUN_2_2").jump(6, "a4").then({arm(L::LEVEL1_FRAMEMC2_SUB6_M6)}),
          stepState("LEVEL1_FRAMEMC2_SUB6FUN_2_3", 6),
          S("LEVEL1_FRAMEMC2_SUB6FUN_2_4").on().plays().then({giveCopy(4, 1), giveCopy(4, 2)})}},
        // m7 (LEVEL1_FRAMEMC2_SUB7_M7): the clue viewer; items 8, 3, 7 and 19 come in by their slots
        {7, "LEVEL1_M7Fun", "LEVEL1_FRAMEMC2_SUB7", "LEVEL1_FRAMEMC2_SUB7FUN_2", look("LEVEL1_FRAMEMC2_SUB7FUN_1"),
         viewerStates(3, {"LEVEL1_FRAMEMC2_SUB7FUN_2_1", "LEVEL1_FRAMEMC2_SUB7FUN_2_2", "LEVEL1_FRAMEMC2_SUB7FUN_2_3",
                          "LEVEL1_FRAMEMC2_SUB7FUN_2_4", "LEVEL1_FRAMEMC2_SUB7FUN_2_5", "LEVEL1_FRAMEMC2_SUB7FUN_2_6",
                          "LEVEL1_FRAMEMC2_SUB7FUN_2_7", "LEVEL1_FRAMEMC2_SUB7FUN_2_8", "LEVEL1_FRAMEMC2_SUB7FUN_2_9"})},
        // m8 (LEVEL1_FRAMEMC2_SUB8_M8): the clue spot of m4's puzzle: opening it sets the clue
        {8, "LEVEL1_M8Fun", "LEVEL1_FRAMEMC2_SUB8", "LEVEL1_FRAMEMC2_SUB8FUN_2", look("LEVEL1_FRAMEMC2_SUB8FUN_1"),
         {S("LEVEL1_FRAMEMC2_SUB8FUN_2_1").sets(7).plays()}},
        // m9 (LEVEL1_FRAMEMC2_SUB9_M9): the door to the code of four ten-face dials (answer 10, 9, 2, 4; clue step 11)
        {9, "LEVEL1_M9Fun", "LEVEL1_FRAMEMC2_SUB9", "LEVEL1_FRAMEMC2_SUB9FUN_2",
         look("LEVEL1_FRAMEMC2_SUB9FUN_1").shows(12),
         {S("LEVEL1_FRAMEMC2_SUB9FUN_2_1").jump(12, "a4").then({open(LEVEL1_FRAMEMC2_SUB9_M9_DOORFUN)}),
          S("LEVEL1_FRAMEMC2_SUB9FUN_2_2").then({arm(L::LEVEL1_FRAMEMC2_SUB9_M9)}),
          S("LEVEL1_FRAMEMC2_SUB9FUN_2_3").plays().then({endsNested()}),
          S("LEVEL1_FRAMEMC2_SUB9FUN_2_4").on().then({give(5)})}},
        // m10 (LEVEL1_FRAMEMC2_SUB10_M10): the four-slot target for items 8, 3, 7 and 19; the shell fills the slots
        {10, "LEVEL1_M10Fun", "LEVEL1_FRAMEMC2_SUB10", "LEVEL1_FRAMEMC2_SUB10FUN_2",
         look("LEVEL1_FRAMEMC2_SUB10FUN_1").shows(44),
         {S("LEVEL1_FRAMEMC2_SUB10FUN_2_1").jump(44, "a2").then({slots(4)}),
          S("LEVEL1_FRAMEMC2_SUB10FUN_2_2").sets(44).then({give(6)})}},

        // ---- view 3 (Clip3)
        // m11 (LEVEL1_FRAMEMC3_SUB11_M11): an outer door (a nested close-up, never cleared here), then an inner door
        {11, "LEVEL1_M11Fun", "LEVEL1_FRAMEMC3_SUB11", "LEVEL1_FRAMEMC3_SUB11FUN_2", look("LEVEL1_FRAMEMC3_SUB11FUN_1"),
         {S("LEVEL1_FRAMEMC3_SUB11FUN_2_1").then({open(LEVEL1_FRAMEMC3_SUB11_M11_DoorMcFun)}),
          S("LEVEL1_FRAMEMC3_SUB11FUN_2_2").jump(14, "a3").then({open(LEVEL1_FRAMEMC3_SUB11_M11_DoorMcFun1)}),
          S("LEVEL1_FRAMEMC3_SUB11FUN_2_3").then({give(7), give(8)})}},
        // m12 (LEVEL1_FRAMEMC3_SUB12_M12): item 21 gives item 9 (the last state comes to rest through "a1")
        {12, "LEVEL1_M12Fun", "LEVEL1_FRAMEMC3_SUB12", "LEVEL1_FRAMEMC3_SUB12FUN_2", look("LEVEL1_FRAMEMC3_SUB12FUN_1"),
         {S("LEVEL1_FRAMEMC3_SUB12FUN_2_1").jump(28, "a3").then({drop(21)}),
          stepState("LEVEL1_FRAMEMC3_SUB12FUN_2_2", 28),
          S("LEVEL1_FRAMEMC3_SUB12FUN_2_3").on().plays().then({give(9)})}},
        // m13 (LEVEL1_FRAMEMC3_SUB13_M13): items 6 then 17 give item 10
        {13, "LEVEL1_M13Fun", "LEVEL1_FRAMEMC3_SUB13", "LEVEL1_FRAMEMC3_SUB13FUN_2",
         look("LEVEL1_FRAMEMC3_SUB13FUN_1").shows(46),
         {S("LEVEL1_FRAMEMC3_SUB13FUN_2_1").jump(45, "a3").then({drop(6)}),
          stepState("LEVEL1_FRAMEMC3_SUB13FUN_2_2", 45),
          S("LEVEL1_FRAMEMC3_SUB13FUN_2_3").on().jump(46, "a5").then({drop(17)}),
          stepState("LEVEL1_FRAMEMC3_SUB13FUN_2_4", 46),
          S("LEVEL1_FRAMEMC3_SUB13FUN_2_5").on().then({give(10)})}},
        // m14 (LEVEL1_FRAMEMC3_SUB14_M14): item 26 gives item 11 (the last state comes to rest through "a1")
        {14, "LEVEL1_M14Fun", "LEVEL1_FRAMEMC3_SUB14", "LEVEL1_FRAMEMC3_SUB14FUN_2", look("LEVEL1_FRAMEMC3_SUB14FUN_1"),
         {S("LEVEL1_FRAMEMC3_SUB14FUN_2_1").jump(26, "a3").then({drop(26)}),
          stepState("LEVEL1_FRAMEMC3_SUB14FUN_2_2", 26),
          S("LEVEL1_FRAMEMC3_SUB14FUN_2_3").on().plays().then({give(11)})}},
        // m15 (LEVEL1_FRAMEMC3_SUB15_M15): item 30 shows the clue of m18's code
        {15, "LEVEL1_M15Fun", "LEVEL1_FRAMEMC3_SUB15", "LEVEL1_FRAMEMC3_SUB15FUN_2",
         look("LEVEL1_FRAMEMC3_SUB15FUN_1").shows(49),
         {S("LEVEL1_FRAMEMC3_SUB15FUN_2_1").jump(49, "a3").then({drop(30)}),
          stepState("LEVEL1_FRAMEMC3_SUB15FUN_2_2", 49), S("LEVEL1_FRAMEMC3_SUB15FUN_2_3").on()}},

        // ---- view 4 (Clip4)
        // m16 (LEVEL1_FRAMEMC4_SUB16_M16): a door; opening it is the clue of m9's code
        {16, "LEVEL1_M16Fun", "LEVEL1_FRAMEMC4_SUB16", "LEVEL1_FRAMEMC4_SUB16FUN_2", look("LEVEL1_FRAMEMC4_SUB16FUN_1"),
         {S("LEVEL1_FRAMEMC4_SUB16FUN_2_1").jump(11, "a3").then({open(LEVEL1_FRAMEMC4_SUB16_M16_DOORFUN)}),
          stepState("LEVEL1_FRAMEMC4_SUB16FUN_2_2", 11), S("LEVEL1_FRAMEMC4_SUB16FUN_2_3").on()}},
        // m17 (LEVEL1_FRAMEMC4_SUB17_M17): the door to the ball-and-rods sequence, which rests on "a2" while it runs and plays
        // on from "a3" at its end; gives item 12
        {17, "LEVEL1_M17Fun", "LEVEL1_FRAMEMC4_SUB17", "LEVEL1_FRAMEMC4_SUB17FUN_2",
         look("LEVEL1_FRAMEMC4_SUB17FUN_1").shows(17),
         {S("LEVEL1_FRAMEMC4_SUB17FUN_2_1").jump(17, "a4").then({open(LEVEL1_FRAMEMC4_SUB17_M17_DoorMcFun)}),
          S("LEVEL1_FRAMEMC4_SUB17FUN_2_2").jump(17, "a4").then({arm(L::LEVEL1_FRAMEMC4_SUB17_M17)}),
          S("LEVEL1_FRAMEMC4_SUB17FUN_2_3").sets(17).plays(),
          S("LEVEL1_FRAMEMC4_SUB17FUN_2_4").on().then({give(12)})}},
        // m18 (LEVEL1_FRAMEMC4_SUB18_M18): the code of four ten-face dials (answer 9, 7, 1, 8; clue step 49); gives item 13
        {18, "LEVEL1_M18Fun", "LEVEL1_FRAMEMC4_SUB18", "LEVEL1_FRAMEMC4_SUB18FUN_2",
         look("LEVEL1_FRAMEMC4_SUB18FUN_1").shows(50),
         {S("LEVEL1_FRAMEMC4_SUB18FUN_2_1").jump(50, "a4").then({open(LEVEL1_FRAMEMC4_SUB18_M18_DOORMCFUN)}),
          S("LEVEL1_FRAMEMC4_SUB18FUN_2_2").jump(50, "a4").then({arm(L::LEVEL1_FRAMEMC4_SUB18_M18)}),
          S("LEVEL1_FRAMEMC4_SUB18FUN_2_3").plays().then({endsNested()}),
          S("LEVEL1_FRAMEMC4_SUB18FUN_2_4").on().then({give(13)})}},
        // m19 (LEVEL1_FRAMEMC4_SUB19_M19): two loose items, 14 and 16
        {19, "LEVEL1_M19Fun", "LEVEL1_FRAMEMC4_SUB19", "LEVEL1_FRAMEMC4_SUB19FUN_2",
         look("LEVEL1_FRAMEMC4_SUB19FUN_1"),
         {S("LEVEL1_FRAMEMC4_SUB19FUN_2_1").then({give(14), give(16)})}},
        // m20 (LEVEL1_FRAMEMC4_SUB20_M20): the code of four seven-face dials (answer 1, 3, 4, 6; clue step 22); gives item 17
        {20, "LEVEL1_M20Fun", "LEVEL1_FRAMEMC4_SUB20", "LEVEL1_FRAMEMC4_SUB20FUN_2",
         look("LEVEL1_FRAMEMC4_SUB20FUN_1").shows(23),
         {S("LEVEL1_FRAMEMC4_SUB20FUN_2_1").jump(23, "a4").then({open(LEVEL1_FRAMEMC4_SUB20_M20_DOORMCFUN)}),
          S("LEVEL1_FRAMEMC4_SUB20FUN_2_2").jump(23, "a4").then({arm(L::LEVEL1_FRAMEMC4_SUB20_M20)}),
          S("LEVEL1_FRAMEMC4_SUB20FUN_2_3").plays().then({endsNested()}),
          S("LEVEL1_FRAMEMC4_SUB20FUN_2_4").on().then({give(17)})}},
        // m21 (LEVEL1_FRAMEMC4_SUB21_M21): item 23 gives item 18
        {21, "LEVEL1_M21Fun", "LEVEL1_FRAMEMC4_SUB21", "LEVEL1_FRAMEMC4_SUB21FUN_2", look("LEVEL1_FRAMEMC4_SUB21FUN_1").shows(2),
         {S("LEVEL1_FRAMEMC4_SUB21FUN_2_1").jump(2, "a3").then({drop(23)}),
          stepState("LEVEL1_FRAMEMC4_SUB21FUN_2_2", 2),
          S("LEVEL1_FRAMEMC4_SUB21FUN_2_3").on().then({give(18)})}},

        // ---- view 5 (Clip5)
        // m22 (LEVEL1_FRAMEMC5_SUB22_M22): a door that opens with a tap; gives item 19
        {22, "LEVEL1_M22Fun", "LEVEL1_FRAMEMC5_SUB22", "LEVEL1_FRAMEMC5_SUB22FUN_2",
         look("LEVEL1_FRAMEMC5_SUB22FUN_1").shows(15),
         {S("LEVEL1_FRAMEMC5_SUB22FUN_2_1").jump(15, "a2").then({open(LEVEL1_FRAMEMC5_SUB22_M22_DoorMcFun)}),
          S("LEVEL1_FRAMEMC5_SUB22FUN_2_2").then({give(19)})}},
        // m23 (LEVEL1_FRAMEMC5_SUB23_M23): the clue spot of m6's puzzle: opening it sets the clue
        {23, "LEVEL1_M23Fun", "LEVEL1_FRAMEMC5_SUB23", "LEVEL1_FRAMEMC5_SUB23FUN_2", look("LEVEL1_FRAMEMC5_SUB23FUN_1"),
         {S("LEVEL1_FRAMEMC5_SUB23FUN_2_1").sets(5).plays()}},
        // m24 (LEVEL1_FRAMEMC5_SUB24_M24): item 11 gives item 20 (the last state comes to rest through "a1")
        {24, "LEVEL1_M24Fun", "LEVEL1_FRAMEMC5_SUB24", "LEVEL1_FRAMEMC5_SUB24FUN_2",
         look("LEVEL1_FRAMEMC5_SUB24FUN_1").shows(27),
         {S("LEVEL1_FRAMEMC5_SUB24FUN_2_1").jump(27, "a3").then({drop(11)}),
          stepState("LEVEL1_FRAMEMC5_SUB24FUN_2_2", 27),
          S("LEVEL1_FRAMEMC5_SUB24FUN_2_3").on().plays().then({give(20)})}},
        // m25 (LEVEL1_FRAMEMC5_SUB25_M25): the outer door (a nested close-up, never cleared here) and the inner door
        {25, "LEVEL1_M25Fun", "LEVEL1_FRAMEMC5_SUB25", "LEVEL1_FRAMEMC5_SUB25FUN_2", look("LEVEL1_FRAMEMC5_SUB25FUN_1"),
         {S("LEVEL1_FRAMEMC5_SUB25FUN_2_1").then({open(LEVEL1_FRAMEMC5_SUB25_M25_DoorMcFun)}),
          S("LEVEL1_FRAMEMC5_SUB25FUN_2_2").jump(16, "a3").then({open(LEVEL1_FRAMEMC5_SUB25_M25_DoorMcFun1)}),
          S("LEVEL1_FRAMEMC5_SUB25FUN_2_3").then({give(21)})}},
        // m26 (LEVEL1_FRAMEMC5_SUB26_M26): the exit. Item 24 sets step 52 and the close-up closes itself (input stays off); the
        // room look then sets step 53 and plays the thank-you clip, whose end shows the finish page.
        {26, "LEVEL1_M26Fun", "LEVEL1_FRAMEMC5_SUB26", "LEVEL1_FRAMEMC5_SUB26FUN_2",
         look("LEVEL1_FRAMEMC5_SUB26FUN_1").shows(52).follow(53).thankYou("LEVEL1_THANKYOUMC", "LEVEL1_THANKYOUMC_1", "LEVEL1_THANKYOUMC_2"),
         {S("LEVEL1_FRAMEMC5_SUB26FUN_2_1").jump(52, "a3").then({drop(24)}),
          stepState("LEVEL1_FRAMEMC5_SUB26FUN_2_2", 52),
          S("LEVEL1_FRAMEMC5_SUB26FUN_2_3").then({closesSelf(53)})}},

        // ---- view 6 (Clip6)
        // m27 (LEVEL1_FRAMEMC6_SUB27_M27): a door that opens with one tap; gives item 23
        {27, "LEVEL1_M27Fun", "LEVEL1_FRAMEMC6_SUB27", "LEVEL1_FRAMEMC6_SUB27FUN_2",
         look("LEVEL1_FRAMEMC6_SUB27FUN_1").shows(1),
         {S("LEVEL1_FRAMEMC6_SUB27FUN_2_1").jump(1, "a3").then({open(LEVEL1_FRAMEMC6_SUB27_M27_DoorMCFun)}),
          stepState("LEVEL1_FRAMEMC6_SUB27FUN_2_2", 1),
          S("LEVEL1_FRAMEMC6_SUB27FUN_2_3").on().then({give(23)})}},
        // m28 (LEVEL1_FRAMEMC6_SUB28_M28): item 27 gives item 24
        {28, "LEVEL1_M28Fun", "LEVEL1_FRAMEMC6_SUB28", "LEVEL1_FRAMEMC6_SUB28FUN_2",
         look("LEVEL1_FRAMEMC6_SUB28FUN_1").shows(51),
         {S("LEVEL1_FRAMEMC6_SUB28FUN_2_1").jump(51, "a3").then({drop(27)}),
          stepState("LEVEL1_FRAMEMC6_SUB28FUN_2_2", 51),
          S("LEVEL1_FRAMEMC6_SUB28FUN_2_3").on().then({give(24)})}},
        // m29 (LEVEL1_FRAMEMC6_SUB29_M29): the door before the code of five eight-face dials (answer 8, 2, 6, 3, 4; clue step
        // 9); gives copies 3 and 4 of item 4
        {29, "LEVEL1_M29Fun", "LEVEL1_FRAMEMC6_SUB29", "LEVEL1_FRAMEMC6_SUB29FUN_2",
         look("LEVEL1_FRAMEMC6_SUB29FUN_1").shows(10),
         {S("LEVEL1_FRAMEMC6_SUB29FUN_2_1").jump(10, "a4").then({open(LEVEL1_FRAMEMC6_SUB29_M29_DOORFUN)}),
          S("LEVEL1_FRAMEMC6_SUB29FUN_2_2").then({arm(L::LEVEL1_FRAMEMC6_SUB29_M29)}),
          S("LEVEL1_FRAMEMC6_SUB29FUN_2_3").plays().then({endsNested()}),
          S("LEVEL1_FRAMEMC6_SUB29FUN_2_4").on().then({giveCopy(4, 3), giveCopy(4, 4)})}},
        // m30 (LEVEL1_FRAMEMC6_SUB30_M30): the door to view 2, item 18; closes itself once the door is open
        {30, "LEVEL1_M30Fun", "LEVEL1_FRAMEMC6_SUB30", "LEVEL1_FRAMEMC6_SUB30FUN_2",
         look("LEVEL1_FRAMEMC6_SUB30FUN_1").shows(3).follow(4),
         {S("LEVEL1_FRAMEMC6_SUB30FUN_2_1").jump(3, "a3").then({drop(18)}),
          stepState("LEVEL1_FRAMEMC6_SUB30FUN_2_2", 3),
          S("LEVEL1_FRAMEMC6_SUB30FUN_2_3").on().then({closesSelf(4)})}},
    };
}

// The window's pages (the window InWind is LEVEL1_INNERWINDOWMC, clips.window): the shell shows page k when item INWINDArr[1][k] is pressed while the
// window is empty. A page is made anew at each showing, so its state is rebuilt from the steps.
std::vector<Page> pages() {
    return {
        // in_1, opened by item 2: a door; behind it the clue of m29's code (step 9)
        {1, "LEVEL1_INNERWINDOWMC_FUN1", "LEVEL1_INNERWINDOWMC_IN1", false,
         {S("LEVEL1_INNERWINDOWMC_IN1_1").jump(9, "a2").then({open(LEVEL1_INNERWINDOWMC_IN1_DoorMcFun)}),
          S("LEVEL1_INNERWINDOWMC_IN1_2").plays().then({custom(L::LEVEL1_INNERWINDOWMC_IN1_2, 9)})}},
        // in_2, opened by item 12: a door (its label "a2" is not used); gives item 25
        {2, "LEVEL1_INNERWINDOWMC_FUN2", "LEVEL1_INNERWINDOWMC_IN2", true,
         {S("LEVEL1_INNERWINDOWMC_IN2_1").jump(24, "a3").then({open(LEVEL1_INNERWINDOWMC_IN2_DoorMcFun)}), S(nullptr),
          S("LEVEL1_INNERWINDOWMC_IN2_3").then({give(25)})}},
        // in_3, opened by item 22: item 5 gives item 26 (the last state comes to rest through "a1")
        {3, "LEVEL1_INNERWINDOWMC_FUN3", "LEVEL1_INNERWINDOWMC_IN3", true,
         {S("LEVEL1_INNERWINDOWMC_IN3_1").jump(25, "a3").then({drop(5)}), stepState("LEVEL1_INNERWINDOWMC_IN3_2", 25),
          S("LEVEL1_INNERWINDOWMC_IN3_3").on().plays().then({give(26)})}},
        // in_4, opened by item 1: item 32, a door, item 16, a second door; gives item 28
        {4, "LEVEL1_INNERWINDOWMC_FUN4", "LEVEL1_INNERWINDOWMC_IN4", true,
         {S("LEVEL1_INNERWINDOWMC_IN4_1").jump(29, "a3").then({drop(32)}), stepState("LEVEL1_INNERWINDOWMC_IN4_2", 29),
          S("LEVEL1_INNERWINDOWMC_IN4_3").on().jump(30, "a5").then({open(LEVEL1_INNERWINDOWMC_IN4_DoorMcFun)}),
          stepState("LEVEL1_INNERWINDOWMC_IN4_4", 30),
          S("LEVEL1_INNERWINDOWMC_IN4_5").on().jump(31, "a6").then({drop(16)}),
          // reached by the drop of item 16 with no animation: records the step itself
          S("LEVEL1_INNERWINDOWMC_IN4_6").sets(31).on().jump(34, "a8").then({open(LEVEL1_INNERWINDOWMC_IN4_DoorMcFun1)}),
          stepState("LEVEL1_INNERWINDOWMC_IN4_7", 34),
          S("LEVEL1_INNERWINDOWMC_IN4_8").on().plays().then({give(28)})}},
        // in_5, opened by item 14: item 28, then a door; gives item 29
        {5, "LEVEL1_INNERWINDOWMC_FUN5", "LEVEL1_INNERWINDOWMC_IN5", true,
         {S("LEVEL1_INNERWINDOWMC_IN5_1").jump(36, "a2").then({drop(28)}),
          S("LEVEL1_INNERWINDOWMC_IN5_2").sets(36).jump(37, "a4").then({open(LEVEL1_INNERWINDOWMC_IN5_DoorMcFun)}),
          stepState("LEVEL1_INNERWINDOWMC_IN5_3", 37),
          S("LEVEL1_INNERWINDOWMC_IN5_4").on().plays().then({give(29)})}},
        // in_6, opened by item 10: a door; gives item 30
        {6, "LEVEL1_INNERWINDOWMC_FUN6", "LEVEL1_INNERWINDOWMC_IN6", true,
         {S("LEVEL1_INNERWINDOWMC_IN6_1").jump(47, "a2").then({open(LEVEL1_INNERWINDOWMC_IN6_DoorMcFun)}),
          S("LEVEL1_INNERWINDOWMC_IN6_2").sets(47).then({give(30)})}},
        // in_7, opened by item 13: item 9 gives item 27
        {7, "LEVEL1_INNERWINDOWMC_FUN7", "LEVEL1_INNERWINDOWMC_IN7", true,
         {S("LEVEL1_INNERWINDOWMC_IN7_1").jump(48, "a2").then({drop(9)}),
          S("LEVEL1_INNERWINDOWMC_IN7_2").sets(48).then({give(27)})}},
    };
}

}  // namespace

const LevelDef& Level1::def() {
    static const LevelDef d = withFacts(level1::facts(), {
        .controller = "Level1",
        .record = "Globe1",
        .timerStore = "sublevel1shared",
        .goName = "LEVEL1_GOFUN",
        .initName = "LevelMC1InitCallFun",
        .inWindName = "LevelMC1InitInWindCallFun",
        .labelName = "LEVEL1_Label",
        // Branching navigation: views 2 and 3 have no right pair.
        .views =
            {
                // the door m3 open (step 35): the left arrow to view 3
                {.v = 1, .name = "LEVEL1_FRAMEMC_FUN1", .ref = "LEVEL1_FRAMEMC1", .right = 4, .left = 3,
                 .arrows = {{35, 2}}},
                {.v = 2, .name = "LEVEL1_FRAMEMC_FUN2", .ref = "LEVEL1_FRAMEMC2",
                 .left = 6},
                {.v = 3, .name = "LEVEL1_FRAMEMC_FUN3", .ref = "LEVEL1_FRAMEMC3", .left = 1},
                {.v = 4, .name = "LEVEL1_FRAMEMC_FUN4", .ref = "LEVEL1_FRAMEMC4",
                 .right = 5, .left = 1},
                {.v = 5, .name = "LEVEL1_FRAMEMC_FUN5", .ref = "LEVEL1_FRAMEMC5",
                 .right = 6, .left = 4},
                // the door m30 open (step 4): the right arrow to view 2
                {.v = 6, .name = "LEVEL1_FRAMEMC_FUN6", .ref = "LEVEL1_FRAMEMC6", .right = 2, .left = 5,
                 .arrows = {{4, 1}}},
            },
        .hotspots = hotspots(),
        .pages = pages(),
        // Row r for view r: right, left, up, down (1 shown). View 1's left opens with step 35,
        // view 6's right with step 4.
        .startButtons = tbl::rows({{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}, {0, 1, 0, 0}}),
        // Item 4's four copies, for m2: steps 18 to 21.
        .counted = {.steps = {18, 19, 20, 21}},
    });
    return d;
}

void Level1::install(LevelHooks& h) {
    lvl::install(h, def(), globeRefOf<Globe1>());
}

void Level1::LEVEL1_INNERWINDOWMC_IN1_2(const ClipRef& page, int step) { goTo(page, lvl::step(step) ? "a2" : "a1"); }
