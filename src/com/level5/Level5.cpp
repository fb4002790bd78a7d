// Level 5 as rows of the kit's step forms: views, hotspots, window pages and the in-room clips,
// each state under its game name; and the few scripts that depart from the forms.
#include "com/level5/Level5.h"
#include "com/level5/Level5Facts.h"

#include "com/level5/Globe5.h"
#include "com/level/LevelKit.h"

using plat::ClipRef;
using namespace lvl;
using K = Opener::Kind;

namespace {

// ---- tap openers: one row each, named as the game names the handler. An opener's tap records
// its done step before the close-up plays on (level 5's openers).
const Opener LEVEL5_FRAMEMC1_SUB2_M2_Clickfun{"LEVEL5_FRAMEMC1_SUB2_M2_Clickfun", "ClickMc", K::RecordPlay, 52};
const Opener LEVEL5_FRAMEMC1_SUB5_M5_Clickfun{"LEVEL5_FRAMEMC1_SUB5_M5_Clickfun", "ClickMc", K::RecordPlay, 53};
const Opener LEVEL5_FRAMEMC2_SUB10_M10_Clickfun{"LEVEL5_FRAMEMC2_SUB10_M10_Clickfun", "ClickMc", K::Nested};
const Opener LEVEL5_FRAMEMC2_SUB13_M13_Clickfun{"LEVEL5_FRAMEMC2_SUB13_M13_Clickfun", "ClickMc", K::RecordPlay, 1};
const Opener LEVEL5_FRAMEMC3_SUB17_M17_Clickfun{"LEVEL5_FRAMEMC3_SUB17_M17_Clickfun", "ClickMc", K::Nested};
const Opener LEVEL5_FRAMEMC3_SUB20_M20_Clickfun{"LEVEL5_FRAMEMC3_SUB20_M20_Clickfun", "ClickMc", K::RecordPlay, 21};
const Opener LEVEL5_FRAMEMC3_SUB21_M21_Clickfun{"LEVEL5_FRAMEMC3_SUB21_M21_Clickfun", "ClickMc", K::RecordPlay, 42, "a5"};
const Opener LEVEL5_FRAMEMC4_SUB25_M25_Clickfun{"LEVEL5_FRAMEMC4_SUB25_M25_Clickfun", "ClickMc", K::Nested};
const Opener LEVEL5_FRAMEMC4_SUB27_M27_Clickfun{"LEVEL5_FRAMEMC4_SUB27_M27_Clickfun", "ClickMc", K::Nested};
const Opener LEVEL5_FRAMEMC4_SUB31_M31_Clickfun{"LEVEL5_FRAMEMC4_SUB31_M31_Clickfun", "ClickMc", K::RecordPlay, 15};
const Opener LEVEL5_FRAMEMC5_SUB36_M36_Clickfun{"LEVEL5_FRAMEMC5_SUB36_M36_Clickfun", "ClickMc", K::RecordPlay, 37};
const Opener LEVEL5_FRAMEMC5_SUB37_M37_Clickfun{"LEVEL5_FRAMEMC5_SUB37_M37_Clickfun", "ClickMc", K::Nested};
const Opener LEVEL5_FRAMEMC3_Clickfun{"LEVEL5_FRAMEMC3_Clickfun", "ClickMc", K::RecordPlay, 35, "a3"};
const Opener LEVEL5_INNERWINDOWMC_IN4_Clickfun{"LEVEL5_INNERWINDOWMC_IN4_Clickfun", "ClickMc", K::RecordPlay, 7, "a2"};

using L = Level5;
using P = Level5Puzzles;

std::vector<Hotspot> hotspots() {
    return {
        // ---- view 1 (Clip1)
        // m1: item 32, the clue of m25's code; item 32 comes back while page 2 has not had it
        {1, "LEVEL5_M1Fun", "LEVEL5_FRAMEMC1_SUB1", "LEVEL5_FRAMEMC1_SUB1FUN_2",
         look("LEVEL5_FRAMEMC1_SUB1FUN_1").shows(8),
         {S("LEVEL5_FRAMEMC1_SUB1FUN_2_1").jump(8, "a3").then({drop(32)}), stepState("LEVEL5_FRAMEMC1_SUB1FUN_2_2", 8),
          S("LEVEL5_FRAMEMC1_SUB1FUN_2_3").on().then({returns(32, {8, 9}, 11)})}},
        // m2: opener, item 1
        {2, "LEVEL5_M2Fun", "LEVEL5_FRAMEMC1_SUB2", "LEVEL5_FRAMEMC1_SUB2FUN_2",
         look("LEVEL5_FRAMEMC1_SUB2FUN_1").shows(52),
         {S("LEVEL5_FRAMEMC1_SUB2FUN_2_1").jump(52, "a3").then({open(LEVEL5_FRAMEMC1_SUB2_M2_Clickfun)}),
          S("LEVEL5_FRAMEMC1_SUB2FUN_2_2").plays().off(), S("LEVEL5_FRAMEMC1_SUB2FUN_2_3").on().then({give(1)})}},
        // m3: the three-item target (items 18, 9, 28 in any order; the shell fills the slots s1 … s3); item 2
        {3, "LEVEL5_M3Fun", "LEVEL5_FRAMEMC1_SUB3", "LEVEL5_FRAMEMC1_SUB3FUN_2",
         look("LEVEL5_FRAMEMC1_SUB3FUN_1").shows(63).marksSlots("s", 3),
         {S("LEVEL5_FRAMEMC1_SUB3FUN_2_1").jump(63, "a3").then({slotsMarked(3, "s")}),
          stepState("LEVEL5_FRAMEMC1_SUB3FUN_2_2", 63), S("LEVEL5_FRAMEMC1_SUB3FUN_2_3").on().then({give(2)})}},
        // m4: item 31, then item 6; copy 1 of item 4
        {4, "LEVEL5_M4Fun", "LEVEL5_FRAMEMC1_SUB4", "LEVEL5_FRAMEMC1_SUB4FUN_2",
         look("LEVEL5_FRAMEMC1_SUB4FUN_1").shows(55).thenShows(56),
         {S("LEVEL5_FRAMEMC1_SUB4FUN_2_1").jump(55, "a3").then({drop(31)}), stepState("LEVEL5_FRAMEMC1_SUB4FUN_2_2", 55),
          S("LEVEL5_FRAMEMC1_SUB4FUN_2_3").on().jump(56, "a5").then({drop(6, "hitMc1")}),
          stepState("LEVEL5_FRAMEMC1_SUB4FUN_2_4", 56), S("LEVEL5_FRAMEMC1_SUB4FUN_2_5").on().then({giveCopy(4, 1)})}},
        // m5: opener, item 3
        {5, "LEVEL5_M5Fun", "LEVEL5_FRAMEMC1_SUB5", "LEVEL5_FRAMEMC1_SUB5FUN_2",
         look("LEVEL5_FRAMEMC1_SUB5FUN_1").shows(53),
         {S("LEVEL5_FRAMEMC1_SUB5FUN_2_1").jump(53, "a3").then({open(LEVEL5_FRAMEMC1_SUB5_M5_Clickfun)}),
          S("LEVEL5_FRAMEMC1_SUB5FUN_2_2").plays().off(), S("LEVEL5_FRAMEMC1_SUB5FUN_2_3").on().then({give(3)})}},
        // m6: item 29 gives item 5
        {6, "LEVEL5_M6Fun", "LEVEL5_FRAMEMC1_SUB6", "LEVEL5_FRAMEMC1_SUB6FUN_2",
         look("LEVEL5_FRAMEMC1_SUB6FUN_1").shows(23),
         {S("LEVEL5_FRAMEMC1_SUB6FUN_2_1").jump(23, "a3").then({drop(29)}), stepState("LEVEL5_FRAMEMC1_SUB6FUN_2_2", 23),
          S("LEVEL5_FRAMEMC1_SUB6FUN_2_3").on().then({give(5)})}},
        // m7: item 13, a clue of the exit code
        {7, "LEVEL5_M7Fun", "LEVEL5_FRAMEMC1_SUB7", "LEVEL5_FRAMEMC1_SUB7FUN_2",
         look("LEVEL5_FRAMEMC1_SUB7FUN_1").shows(26),
         {S("LEVEL5_FRAMEMC1_SUB7FUN_2_1").jump(26, "a3").then({drop(13)}), stepState("LEVEL5_FRAMEMC1_SUB7FUN_2_2", 26),
          S("LEVEL5_FRAMEMC1_SUB7FUN_2_3").on()}},
        // m8: item 14 gives items 6 and 7
        {8, "LEVEL5_M8Fun", "LEVEL5_FRAMEMC1_SUB8", "LEVEL5_FRAMEMC1_SUB8FUN_2",
         look("LEVEL5_FRAMEMC1_SUB8FUN_1").shows(2),
         {S("LEVEL5_FRAMEMC1_SUB8FUN_2_1").jump(2, "a3").then({drop(14)}), stepState("LEVEL5_FRAMEMC1_SUB8FUN_2_2", 2),
          S("LEVEL5_FRAMEMC1_SUB8FUN_2_3").on().then({give(6), give(7)})}},

        // ---- view 2 (Clip2)
        // m9: item 21 gives item 8
        {9, "LEVEL5_M9Fun", "LEVEL5_FRAMEMC2_SUB9", "LEVEL5_FRAMEMC2_SUB9FUN_2",
         look("LEVEL5_FRAMEMC2_SUB9FUN_1").shows(29),
         {S("LEVEL5_FRAMEMC2_SUB9FUN_2_1").jump(29, "a3").then({drop(21)}), stepState("LEVEL5_FRAMEMC2_SUB9FUN_2_2", 29),
          S("LEVEL5_FRAMEMC2_SUB9FUN_2_3").on().then({give(8)})}},
        // m10: the code of four four-face pieces (1, 1, 2, 1; clue 48); item 9
        {10, "LEVEL5_M10Fun", "LEVEL5_FRAMEMC2_SUB10", "LEVEL5_FRAMEMC2_SUB10FUN_2",
         look("LEVEL5_FRAMEMC2_SUB10FUN_1").shows(49),
         {S("LEVEL5_FRAMEMC2_SUB10FUN_2_1").jump(49, "a4").then({open(LEVEL5_FRAMEMC2_SUB10_M10_Clickfun)}),
          S("LEVEL5_FRAMEMC2_SUB10FUN_2_2").jump(49, "a4").then({arm(P::LEVEL5_FRAMEMC2_SUB10_M10)}),
          S("LEVEL5_FRAMEMC2_SUB10FUN_2_3").plays().off().then({endsNested()}), S("LEVEL5_FRAMEMC2_SUB10FUN_2_4").on().then({give(9)})}},
        // m11: item 33, a clue of the exit code
        {11, "LEVEL5_M11Fun", "LEVEL5_FRAMEMC2_SUB11", "LEVEL5_FRAMEMC2_SUB11FUN_2",
         look("LEVEL5_FRAMEMC2_SUB11FUN_1").shows(47),
         {S("LEVEL5_FRAMEMC2_SUB11FUN_2_1").jump(47, "a3").then({drop(33)}), stepState("LEVEL5_FRAMEMC2_SUB11FUN_2_2", 47),
          S("LEVEL5_FRAMEMC2_SUB11FUN_2_3").on()}},
        // m12: locked until the bomb machine; item 7 gives item 13 (item 7 back while m14 or m24 needs it)
        {12, "LEVEL5_M12Fun", "LEVEL5_FRAMEMC2_SUB12", "LEVEL5_FRAMEMC2_SUB12FUN_2",
         look("LEVEL5_FRAMEMC2_SUB12FUN_1").shows(4),
         {S("LEVEL5_FRAMEMC2_SUB12FUN_2_1").jump(4, "a3").then({drop(7)}), stepState("LEVEL5_FRAMEMC2_SUB12FUN_2_2", 4),
          S("LEVEL5_FRAMEMC2_SUB12FUN_2_3").on().then({returns(7, {4, 3, 5}, 25), give(13)})}},
        // m13: opener, item 14
        {13, "LEVEL5_M13Fun", "LEVEL5_FRAMEMC2_SUB13", "LEVEL5_FRAMEMC2_SUB13FUN_2",
         look("LEVEL5_FRAMEMC2_SUB13FUN_1").shows(1),
         {S("LEVEL5_FRAMEMC2_SUB13FUN_2_1").jump(1, "a3").then({open(LEVEL5_FRAMEMC2_SUB13_M13_Clickfun)}),
          S("LEVEL5_FRAMEMC2_SUB13FUN_2_2").plays().off(), S("LEVEL5_FRAMEMC2_SUB13FUN_2_3").on().then({give(14)})}},
        // m14: item 7 gives item 15 (item 7 back while m12 or m24 needs it)
        {14, "LEVEL5_M14Fun", "LEVEL5_FRAMEMC2_SUB14", "LEVEL5_FRAMEMC2_SUB14FUN_2",
         look("LEVEL5_FRAMEMC2_SUB14FUN_1").shows(3),
         {S("LEVEL5_FRAMEMC2_SUB14FUN_2_1").jump(3, "a3").then({drop(7)}), stepState("LEVEL5_FRAMEMC2_SUB14FUN_2_2", 3),
          S("LEVEL5_FRAMEMC2_SUB14FUN_2_3").on().then({returns(7, {4, 3, 5}, 6), give(15)})}},
        // m15: item 17, a clue of the exit code
        {15, "LEVEL5_M15Fun", "LEVEL5_FRAMEMC2_SUB15", "LEVEL5_FRAMEMC2_SUB15FUN_2",
         look("LEVEL5_FRAMEMC2_SUB15FUN_1").shows(36),
         {S("LEVEL5_FRAMEMC2_SUB15FUN_2_1").jump(36, "a3").then({drop(17)}), stepState("LEVEL5_FRAMEMC2_SUB15FUN_2_2", 36),
          S("LEVEL5_FRAMEMC2_SUB15FUN_2_3").on()}},
        // m16: item 8, the clue of m27's code
        {16, "LEVEL5_M16Fun", "LEVEL5_FRAMEMC2_SUB16", "LEVEL5_FRAMEMC2_SUB16FUN_2",
         look("LEVEL5_FRAMEMC2_SUB16FUN_1").shows(30),
         {S("LEVEL5_FRAMEMC2_SUB16FUN_2_1").jump(30, "a3").then({drop(8)}), stepState("LEVEL5_FRAMEMC2_SUB16FUN_2_2", 30),
          S("LEVEL5_FRAMEMC2_SUB16FUN_2_3").on()}},

        // ---- view 3 (Clip3)
        // m17: the tap sequence d1 ×7, d2 ×3, d3 ×5 behind a nested close-up (clue 38); item 16
        {17, "LEVEL5_M17Fun", "LEVEL5_FRAMEMC3_SUB17", "LEVEL5_FRAMEMC3_SUB17FUN_2",
         look("LEVEL5_FRAMEMC3_SUB17FUN_1").shows(39),
         {S("LEVEL5_FRAMEMC3_SUB17FUN_2_1").jump(39, "a4").then({open(LEVEL5_FRAMEMC3_SUB17_M17_Clickfun)}),
          S("LEVEL5_FRAMEMC3_SUB17FUN_2_2").jump(39, "a4").then({arm(P::LEVEL5_FRAMEMC3_SUB17_M17)}),
          S("LEVEL5_FRAMEMC3_SUB17FUN_2_3").plays().off().then({endsNested()}),
          S("LEVEL5_FRAMEMC3_SUB17FUN_2_4").on().then({give(16)})}},
        // m18: locked until the chain; items 17 and 18
        {18, "LEVEL5_M18Fun", "LEVEL5_FRAMEMC3_SUB18", "LEVEL5_FRAMEMC3_SUB18FUN_2", look("LEVEL5_FRAMEMC3_SUB18FUN_1"),
         {S("LEVEL5_FRAMEMC3_SUB18FUN_2_1").then({give(17), give(18)})}},
        // m19: the exit code d2, d5, d4, d1, d2 (clues 26, 32, 64, 36, 47). Solved, it closes itself and
        // input stays off until the exit gate has opened.
        {19, "LEVEL5_M19Fun", "LEVEL5_FRAMEMC3_SUB19", "LEVEL5_FRAMEMC3_SUB19FUN_2", look("LEVEL5_FRAMEMC3_SUB19FUN_1"),
         {S("LEVEL5_FRAMEMC3_SUB19FUN_2_1").jump(65, "a3").then({arm(P::LEVEL5_FRAMEMC3_SUB19_M19)}),
          S("LEVEL5_FRAMEMC3_SUB19FUN_2_2").plays().off(), S("LEVEL5_FRAMEMC3_SUB19FUN_2_3").off().then({closesSelf(66)})}},
        // m20: opener, item 19
        {20, "LEVEL5_M20Fun", "LEVEL5_FRAMEMC3_SUB20", "LEVEL5_FRAMEMC3_SUB20FUN_2",
         look("LEVEL5_FRAMEMC3_SUB20FUN_1").shows(21),
         {S("LEVEL5_FRAMEMC3_SUB20FUN_2_1").jump(21, "a3").then({open(LEVEL5_FRAMEMC3_SUB20_M20_Clickfun)}),
          S("LEVEL5_FRAMEMC3_SUB20FUN_2_2").plays().off(), S("LEVEL5_FRAMEMC3_SUB20FUN_2_3").on().then({give(19)})}},
        // m21: item 11, then item 16 (registered after 300 ms), then a tap; item 20
        {21, "LEVEL5_M21Fun", "LEVEL5_FRAMEMC3_SUB21", "LEVEL5_FRAMEMC3_SUB21FUN_2", look("LEVEL5_FRAMEMC3_SUB21FUN_1"),
         {S("LEVEL5_FRAMEMC3_SUB21FUN_2_1").jump(40, "a2").then({drop(11)}),
          S("LEVEL5_FRAMEMC3_SUB21FUN_2_2").sets(40).jump(41, "a4").then({dropLater(16, "hitMc1")}),
          stepState("LEVEL5_FRAMEMC3_SUB21FUN_2_3", 41),
          S("LEVEL5_FRAMEMC3_SUB21FUN_2_4").on().jump(42, "a6").then({open(LEVEL5_FRAMEMC3_SUB21_M21_Clickfun)}),
          S("LEVEL5_FRAMEMC3_SUB21FUN_2_5").plays().off(), S("LEVEL5_FRAMEMC3_SUB21FUN_2_6").on().then({give(20)})}},
        // m22: item 30 gives copy 2 of item 4 (item 30 back while m29 needs it)
        {22, "LEVEL5_M22Fun", "LEVEL5_FRAMEMC3_SUB22", "LEVEL5_FRAMEMC3_SUB22FUN_2",
         look("LEVEL5_FRAMEMC3_SUB22FUN_1").shows(45),
         {S("LEVEL5_FRAMEMC3_SUB22FUN_2_1").jump(45, "a3").then({drop(30)}), stepState("LEVEL5_FRAMEMC3_SUB22FUN_2_2", 45),
          S("LEVEL5_FRAMEMC3_SUB22FUN_2_3").on().then({returns(30, {45, 44}, 51), giveCopy(4, 2)})}},

        // ---- view 4 (Clip4)
        // m23: item 26 gives item 21 (item 26 back while m28 or m35 needs it)
        {23, "LEVEL5_M23Fun", "LEVEL5_FRAMEMC4_SUB23", "LEVEL5_FRAMEMC4_SUB23FUN_2",
         look("LEVEL5_FRAMEMC4_SUB23FUN_1").shows(19),
         {S("LEVEL5_FRAMEMC4_SUB23FUN_2_1").jump(19, "a3").then({drop(26)}), stepState("LEVEL5_FRAMEMC4_SUB23FUN_2_2", 19),
          S("LEVEL5_FRAMEMC4_SUB23FUN_2_3").on().then({returns(26, {19, 27, 18}, 28), give(21)})}},
        // m24: item 7 gives copy 3 of item 4 (item 7 back while m12 or m14 needs it)
        {24, "LEVEL5_M24Fun", "LEVEL5_FRAMEMC4_SUB24", "LEVEL5_FRAMEMC4_SUB24FUN_2",
         look("LEVEL5_FRAMEMC4_SUB24FUN_1").shows(5),
         {S("LEVEL5_FRAMEMC4_SUB24FUN_2_1").jump(5, "a3").then({drop(7)}), stepState("LEVEL5_FRAMEMC4_SUB24FUN_2_2", 5),
          S("LEVEL5_FRAMEMC4_SUB24FUN_2_3").on().then({returns(7, {4, 3, 5}, 50), giveCopy(4, 3)})}},
        // m25: the code of four ten-face pieces (3, 9, 1, 7; clue 8); item 22
        {25, "LEVEL5_M25Fun", "LEVEL5_FRAMEMC4_SUB25", "LEVEL5_FRAMEMC4_SUB25FUN_2",
         look("LEVEL5_FRAMEMC4_SUB25FUN_1").shows(12),
         {S("LEVEL5_FRAMEMC4_SUB25FUN_2_1").jump(12, "a4").then({open(LEVEL5_FRAMEMC4_SUB25_M25_Clickfun)}),
          S("LEVEL5_FRAMEMC4_SUB25FUN_2_2").jump(12, "a4").then({arm(P::LEVEL5_FRAMEMC4_SUB25_M25)}),
          S("LEVEL5_FRAMEMC4_SUB25FUN_2_3").plays().off().then({endsNested()}), S("LEVEL5_FRAMEMC4_SUB25FUN_2_4").on().then({give(22)})}},
        // m26: item 22 opens the way to view 5; closes itself, its look sets step 14
        {26, "LEVEL5_M26Fun", "LEVEL5_FRAMEMC4_SUB26", "LEVEL5_FRAMEMC4_SUB26FUN_2",
         look("LEVEL5_FRAMEMC4_SUB26FUN_1").shows(13).follow(14),
         {S("LEVEL5_FRAMEMC4_SUB26FUN_2_1").jump(13, "a3").then({drop(22)}), stepState("LEVEL5_FRAMEMC4_SUB26FUN_2_2", 13),
          S("LEVEL5_FRAMEMC4_SUB26FUN_2_3").on().then({closesSelf(14)})}},
        // m27: the code of four ten-face pieces (4, 9, 5, 3; clue 30); item 23
        {27, "LEVEL5_M27Fun", "LEVEL5_FRAMEMC4_SUB27", "LEVEL5_FRAMEMC4_SUB27FUN_2",
         look("LEVEL5_FRAMEMC4_SUB27FUN_1").shows(31),
         {S("LEVEL5_FRAMEMC4_SUB27FUN_2_1").jump(31, "a4").then({open(LEVEL5_FRAMEMC4_SUB27_M27_Clickfun)}),
          S("LEVEL5_FRAMEMC4_SUB27FUN_2_2").jump(31, "a4").then({arm(P::LEVEL5_FRAMEMC4_SUB27_M27)}),
          S("LEVEL5_FRAMEMC4_SUB27FUN_2_3").plays().off().then({endsNested()}), S("LEVEL5_FRAMEMC4_SUB27FUN_2_4").on().then({give(23)})}},
        // m28: item 26 gives item 24 (item 26 back while m23 or m35 needs it); its look never changes
        {28, "LEVEL5_M28Fun", "LEVEL5_FRAMEMC4_SUB28", "LEVEL5_FRAMEMC4_SUB28FUN_2",
         look("LEVEL5_FRAMEMC4_SUB28FUN_1"),
         {S("LEVEL5_FRAMEMC4_SUB28FUN_2_1").jump(27, "a3").then({drop(26)}), stepState("LEVEL5_FRAMEMC4_SUB28FUN_2_2", 27),
          S("LEVEL5_FRAMEMC4_SUB28FUN_2_3").on().then({returns(26, {19, 27, 18}, 33), give(24)})}},
        // m29: item 30 gives item 33 (item 30 back while m22 needs it)
        {29, "LEVEL5_M29Fun", "LEVEL5_FRAMEMC4_SUB29", "LEVEL5_FRAMEMC4_SUB29FUN_2",
         look("LEVEL5_FRAMEMC4_SUB29FUN_1").shows(44),
         {S("LEVEL5_FRAMEMC4_SUB29FUN_2_1").jump(44, "a3").then({drop(30)}), stepState("LEVEL5_FRAMEMC4_SUB29FUN_2_2", 44),
          S("LEVEL5_FRAMEMC4_SUB29FUN_2_3").on().then({returns(30, {45, 44}, 46), give(33)})}},
        // m30: item 2, a clue of the exit code
        {30, "LEVEL5_M30Fun", "LEVEL5_FRAMEMC4_SUB30", "LEVEL5_FRAMEMC4_SUB30FUN_2",
         look("LEVEL5_FRAMEMC4_SUB30FUN_1").shows(64),
         {S("LEVEL5_FRAMEMC4_SUB30FUN_2_1").jump(64, "a3").then({drop(2)}), stepState("LEVEL5_FRAMEMC4_SUB30FUN_2_2", 64),
          S("LEVEL5_FRAMEMC4_SUB30FUN_2_3").on()}},
        // m31: opener, item 25
        {31, "LEVEL5_M31Fun", "LEVEL5_FRAMEMC4_SUB31", "LEVEL5_FRAMEMC4_SUB31FUN_2",
         look("LEVEL5_FRAMEMC4_SUB31FUN_1").shows(15),
         {S("LEVEL5_FRAMEMC4_SUB31FUN_2_1").jump(15, "a3").then({open(LEVEL5_FRAMEMC4_SUB31_M31_Clickfun)}),
          S("LEVEL5_FRAMEMC4_SUB31FUN_2_2").plays().off(), S("LEVEL5_FRAMEMC4_SUB31FUN_2_3").on().then({give(25)})}},

        // ---- view 5 (Clip5)
        // m32: item 25 gives item 26 and copy 4 of item 4
        {32, "LEVEL5_M32Fun", "LEVEL5_FRAMEMC5_SUB32", "LEVEL5_FRAMEMC5_SUB32FUN_2",
         look("LEVEL5_FRAMEMC5_SUB32FUN_1").shows(16),
         {S("LEVEL5_FRAMEMC5_SUB32FUN_2_1").jump(16, "a3").then({drop(25)}), stepState("LEVEL5_FRAMEMC5_SUB32FUN_2_2", 16),
          S("LEVEL5_FRAMEMC5_SUB32FUN_2_3").on().then({give(26), giveCopy(4, 4)})}},
        // m33: the clue of m10's code, set by opening it
        {33, "LEVEL5_M33Fun", "LEVEL5_FRAMEMC5_SUB33", "LEVEL5_FRAMEMC5_SUB33FUN_2", look("LEVEL5_FRAMEMC5_SUB33FUN_1"),
         {S("LEVEL5_FRAMEMC5_SUB33FUN_2_1").sets(48)}},
        // m34: item 23, a clue of the exit code
        {34, "LEVEL5_M34Fun", "LEVEL5_FRAMEMC5_SUB34", "LEVEL5_FRAMEMC5_SUB34FUN_2",
         look("LEVEL5_FRAMEMC5_SUB34FUN_1").shows(32),
         {S("LEVEL5_FRAMEMC5_SUB34FUN_2_1").jump(32, "a3").then({drop(23)}), stepState("LEVEL5_FRAMEMC5_SUB34FUN_2_2", 32),
          S("LEVEL5_FRAMEMC5_SUB34FUN_2_3").on()}},
        // m35: locked until the chair; item 26 gives item 27 (item 26 back while m23 or m28 needs it)
        {35, "LEVEL5_M35Fun", "LEVEL5_FRAMEMC5_SUB35", "LEVEL5_FRAMEMC5_SUB35FUN_2",
         look("LEVEL5_FRAMEMC5_SUB35FUN_1").shows(18),
         {S("LEVEL5_FRAMEMC5_SUB35FUN_2_1").jump(18, "a3").then({drop(26)}), stepState("LEVEL5_FRAMEMC5_SUB35FUN_2_2", 18),
          S("LEVEL5_FRAMEMC5_SUB35FUN_2_3").on().then({returns(26, {19, 27, 18}, 20), give(27)})}},
        // m36: the lamp's switch; closes itself until view 5 has shown the lamp lit (step 38)
        {36, "LEVEL5_M36Fun", "LEVEL5_FRAMEMC5_SUB36", "LEVEL5_FRAMEMC5_SUB36FUN_2",
         look("LEVEL5_FRAMEMC5_SUB36FUN_1").shows(37),
         {S("LEVEL5_FRAMEMC5_SUB36FUN_2_1").jump(37, "a3").then({open(LEVEL5_FRAMEMC5_SUB36_M36_Clickfun)}),
          S("LEVEL5_FRAMEMC5_SUB36FUN_2_2").plays().off(), S("LEVEL5_FRAMEMC5_SUB36FUN_2_3").on().then({closesSelf(38)})}},
        // m37: a nested close-up that takes the four copies of item 4, then the sliding grid; item 28
        {37, "LEVEL5_M37Fun", "LEVEL5_FRAMEMC5_SUB37", "LEVEL5_FRAMEMC5_SUB37FUN_2",
         look("LEVEL5_FRAMEMC5_SUB37FUN_1").shows(62),
         {S("LEVEL5_FRAMEMC5_SUB37FUN_2_1").jump(62, "a5").then({open(LEVEL5_FRAMEMC5_SUB37_M37_Clickfun)}),
          S("LEVEL5_FRAMEMC5_SUB37FUN_2_2").jump(61, "a3").then({counted()}),
          S("LEVEL5_FRAMEMC5_SUB37FUN_2_3").sets(61).on().jump(62, "a5").then({arm(L::LEVEL5_FRAMEMC5_SUB37_M37)}),
          S("LEVEL5_FRAMEMC5_SUB37FUN_2_4").plays().then({endsNested()}),
          S("LEVEL5_FRAMEMC5_SUB37FUN_2_5").on().then({give(28)})}},

    };
}

// The window's pages: the shell shows page k when its item is pressed while the window is empty.
std::vector<Page> pages() {
    return {
        // in_1, opened by item 27: item 19 gives item 29
        {1, "LEVEL5_INNERWINDOWMC_FUN1", "LEVEL5_INNERWINDOWMC_IN1", true,
         {S("LEVEL5_INNERWINDOWMC_IN1_1").jump(22, "a2").then({drop(19)}),
          S("LEVEL5_INNERWINDOWMC_IN1_2").sets(22).then({give(29)})}},
        // in_2, opened by item 10: item 20, then item 32; item 30 (item 32 back while m1 has not had it)
        {2, "LEVEL5_INNERWINDOWMC_FUN2", "LEVEL5_INNERWINDOWMC_IN2", true,
         {S("LEVEL5_INNERWINDOWMC_IN2_1").jump(43, "a3").then({drop(20)}), stepState("LEVEL5_INNERWINDOWMC_IN2_2", 43),
          S("LEVEL5_INNERWINDOWMC_IN2_3").on().jump(9, "a5").then({drop(32, "hitMc1")}),
          stepState("LEVEL5_INNERWINDOWMC_IN2_4", 9),
          S("LEVEL5_INNERWINDOWMC_IN2_5").on().then({returns(32, {8, 9}, 10), give(30)})}},
        // in_3, opened by item 1: item 3 gives item 31
        {3, "LEVEL5_INNERWINDOWMC_FUN3", "LEVEL5_INNERWINDOWMC_IN3", true,
         {S("LEVEL5_INNERWINDOWMC_IN3_1").jump(54, "a2").then({drop(3)}),
          S("LEVEL5_INNERWINDOWMC_IN3_2").sets(54).then({give(31)})}},
        // in_4, opened by item 15: a tap gives item 32
        {4, "LEVEL5_INNERWINDOWMC_FUN4", "LEVEL5_INNERWINDOWMC_IN4", true,
         {S("LEVEL5_INNERWINDOWMC_IN4_1").jump(7, "a2").then({open(LEVEL5_INNERWINDOWMC_IN4_Clickfun)}),
          S("LEVEL5_INNERWINDOWMC_IN4_2").on().then({give(32)})}},
    };
}

}  // namespace

// ---------------------------------------------------------------- in-room clips

// view 2's bomb machine: item 5 (step 24) unlocks m12
const std::vector<State>& Level5::bombStates() {
    static const std::vector<State> s{
        S("LEVEL5_FRAMEMC2_bombMC1_1").jump(24, "a3").then({drop(5).inRoom()}),
        stepState("LEVEL5_FRAMEMC2_bombMC2_2", 24),
        S("LEVEL5_FRAMEMC2_bombMC3_3").on().then({custom(L::bombUnlocks), unlocks({Globe5::kLocked[0]})}),
    };
    return s;
}

// view 3's chain: item 24 (step 34), then a tap (step 35) unlocks m18
const std::vector<State>& Level5::chainStates() {
    static const std::vector<State> s{
        S("LEVEL5_FRAMEMC3_chainmc_1").jump(34, "a2").then({drop(24).inRoom()}),
        S("LEVEL5_FRAMEMC3_chainmc_2").sets(34).jump(35, "a4").then({open(LEVEL5_FRAMEMC3_Clickfun)}),
        S("LEVEL5_FRAMEMC3_chainmc_3").plays().off(),
        S("LEVEL5_FRAMEMC3_chainmc_4").on().then({custom(L::chainUnlocks), unlocks({Globe5::kLocked[1]})}),
    };
    return s;
}

// view 3's exit gate: plays once the exit code is solved (step 65), records step 66, ends the level
const std::vector<State>& Level5::gateStates() {
    static const std::vector<State> s{
        S("LEVEL5_FRAMEMC3_gatemc_1").jump(66, "a3").then({custom(L::gateWaits)}),
        S("LEVEL5_FRAMEMC3_gatemc_2").sets(66).plays().off().then({custom(L::gateHidesArrows)}),
        S("LEVEL5_FRAMEMC3_gatemc_3").on().then({endsLevel("a1")}),
    };
    return s;
}

// view 5's chair, the short drop form: item 12 (step 17) unlocks m35
const std::vector<State>& Level5::chairStates() {
    static const std::vector<State> s{
        S("LEVEL5_FRAMEMC5_chairmc_1").jump(17, "a2").then({drop(12).inRoom()}),
        S("LEVEL5_FRAMEMC5_chairmc_2").sets(17).then({unlocks({Globe5::kLocked[2]})}),
    };
    return s;
}

const LevelDef& Level5::def() {
    static const LevelDef d = withFacts(level5::facts(), {
        .controller = "Level5",
        .record = "Globe5",
        .timerStore = "subLEVEL5shared",  // (spelt with capitals)
        .goName = "LEVEL5_GOFUN",
        .initName = "LevelMC5InitCallFun",
        .inWindName = "LevelMC5InitInWindCallFun",
        .labelName = "LEVEL5_Label",
        .views =
            {
                {.v = 1, .name = "LEVEL5_FRAMEMC_FUN1", .ref = "LEVEL5_FRAMEMC1", .right = 2},
                {.v = 2, .name = "LEVEL5_FRAMEMC_FUN2", .ref = "LEVEL5_FRAMEMC2",
                 .right = 3, .left = 1, .setUp = bombmachineFun},
                {.v = 3, .name = "LEVEL5_FRAMEMC_FUN3", .ref = "LEVEL5_FRAMEMC3", .right = 4, .left = 2,
                 .setUp = view3SetUp},
                // m26 done (step 13): the right arrow to view 5
                {.v = 4, .name = "LEVEL5_FRAMEMC_FUN4", .ref = "LEVEL5_FRAMEMC4", .right = 5, .left = 3,
                 .arrows = {{13, 1}}},
                {.v = 5, .name = "LEVEL5_FRAMEMC_FUN5", .ref = "LEVEL5_FRAMEMC5", .left = 4,
                 .setUp = view5SetUp},
            },
        .hotspots = hotspots(),
        .pages = pages(),
        // Row r for view r: right, left, up, down (1 shown); view 4's right shows once step 13 is set.
        .startButtons = tbl::rows({{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}}),
        // Item 4's four copies, for m37: steps 57 to 60.
        .counted = {.steps = {57, 58, 59, 60}},
        .leaving = [] { LEVEL5_FRAMEMC5_SUB37_M37.cancel(); },
    });
    return d;
}

void Level5::install(LevelHooks& h) {
    lvl::install(h, def(), globeRefOf<Globe5>());
}

// ---------------------------------------------------------------- departures

namespace {
void hideWhenTaken(const ClipRef& c, int item) {
    if (ClipRef p = c ? c->child("obj" + std::to_string(item) + "_0") : nullptr)
        if (taken(item)) p->setVisible(false);
}
}  // namespace


void Level5::bombmachineFun(const ClipRef& view) {
    attachRoomClip(view, "bombMC", "LEVEL5_FRAMEMC2_bombMC", bombStates());
}

void Level5::view3SetUp(const ClipRef& view) {
    chainmcFun(view);
    gatemcFun(view);
}

void Level5::chainmcFun(const ClipRef& view) {
    attachRoomClip(view, "chainmc", "LEVEL5_FRAMEMC3_chainmc", chainStates());
}

void Level5::gatemcFun(const ClipRef& view) {
    attachRoomClip(view, "gatemc", "LEVEL5_FRAMEMC3_gatemc", gateStates());
}

void Level5::view5SetUp(const ClipRef& view) {
    // The lamp shows lit once the switch of m36 is used; seeing it lit is the clue of m17 (step 38).
    if (ClipRef lamp = view ? view->child("lamp") : nullptr) {
        if (step(37)) {
            goTo(lamp, "a2");
            setStep(38);
        } else {
            goTo(lamp, "a1");
        }
    }
    chairmcFun(view);
}

void Level5::chairmcFun(const ClipRef& view) {
    attachRoomClip(view, "chairmc", "LEVEL5_FRAMEMC5_chairmc", chairStates());
}

void Level5::bombUnlocks(const ClipRef& bomb, int) {
    if (ClipRef machine = bomb ? bomb->child("machine") : nullptr)
        if (taken(13)) machine->setVisible(false);
}

void Level5::chainUnlocks(const ClipRef& chain, int) {
    hideWhenTaken(chain, 17);
    hideWhenTaken(chain, 18);
}

void Level5::gateWaits(const ClipRef& gate, int) {
    if (step(65)) playFrom(gate, "a2");
}

void Level5::gateHidesArrows(const ClipRef&, int) {
    if (ClipRef scene = sceneOf(def())) {
        if (ClipRef r = scene->child("RightBtn")) r->setVisible(false);
        if (ClipRef l = scene->child("LeftBtn")) l->setVisible(false);
    }
}


