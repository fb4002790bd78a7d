// Level 2 as rows of the kit's step forms: views, hotspots and window pages, each state under
// its game name; and the few scripts that depart from the forms.
#include "com/level2/Level2.h"
#include "com/level2/Level2Facts.h"

#include "com/level2/Globe2.h"
#include "com/level/LevelKit.h"

using plat::ClipRef;
using namespace lvl;
using K = Opener::Kind;

namespace {

// ---- tap openers: one row each, named as the game names the handler
const Opener LEVEL2_FRAMEMC1_SUB2_M2_Clickfun{"LEVEL2_FRAMEMC1_SUB2_M2_Clickfun", "ClickMc", K::RecordShow, 53, "a4"};
const Opener LEVEL2_FRAMEMC1_SUB3_M3_Clickfun{"LEVEL2_FRAMEMC1_SUB3_M3_Clickfun", "ClickMc", K::RecordShow, 16, "a2"};
const Opener LEVEL2_FRAMEMC1_SUB5_M5_Clickfun{"LEVEL2_FRAMEMC1_SUB5_M5_Clickfun", "ClickMc", K::RecordPlay, 36, "a2"};
const Opener LEVEL2_FRAMEMC1_SUB5_M5_Clickfun1{"LEVEL2_FRAMEMC1_SUB5_M5_Clickfun1", "ClickMc1", K::Nested, 0, "a4"};
const Opener LEVEL2_FRAMEMC1_SUB6_M6_Clickfun{"LEVEL2_FRAMEMC1_SUB6_M6_Clickfun", "ClickMc", K::RecordShow, 1, "a2"};
const Opener LEVEL2_FRAMEMC2_SUB13_M13_Clickfun{"LEVEL2_FRAMEMC2_SUB13_M13_Clickfun", "ClickMc", K::RecordPlay, 3, "a3"};
const Opener LEVEL2_FRAMEMC2_SUB15_M15_Clickfun{"LEVEL2_FRAMEMC2_SUB15_M15_Clickfun", "ClickMc", K::RecordPlay, 55, "a2"};
const Opener LEVEL2_FRAMEMC2_SUB15_M15_Clickfun1{"LEVEL2_FRAMEMC2_SUB15_M15_Clickfun1", "ClickMc1", K::RecordPlay, 56, "a4"};
const Opener LEVEL2_FRAMEMC2_SUB15_M15_Clickfun2{"LEVEL2_FRAMEMC2_SUB15_M15_Clickfun2", "ClickMc2", K::RecordPlay, 57, "a6"};
const Opener LEVEL2_FRAMEMC2_SUB16_M16_Clickfun{"LEVEL2_FRAMEMC2_SUB16_M16_Clickfun", "ClickMc", K::Nested};
const Opener LEVEL2_FRAMEMC2_SUB17_M17_Clickfun{"LEVEL2_FRAMEMC2_SUB17_M17_Clickfun", "ClickMc", K::Nested};
const Opener LEVEL2_FRAMEMC2_SUB18_M18_Clickfun{"LEVEL2_FRAMEMC2_SUB18_M18_Clickfun", "ClickMc", K::Nested};
const Opener LEVEL2_FRAMEMC2_SUB20_M20_Clickfun{"LEVEL2_FRAMEMC2_SUB20_M20_Clickfun", "ClickMc", K::Nested};
const Opener LEVEL2_FRAMEMC2_SUB22_M22_Clickfun{"LEVEL2_FRAMEMC2_SUB22_M22_Clickfun", "ClickMc", K::RecordShow, 25, "a3"};
const Opener LEVEL2_FRAMEMC3_SUB23_M23_Clickfun{"LEVEL2_FRAMEMC3_SUB23_M23_Clickfun", "ClickMc", K::RecordPlay, 70, "a2"};
const Opener LEVEL2_FRAMEMC3_SUB26_M26_Clickfun{"LEVEL2_FRAMEMC3_SUB26_M26_Clickfun", "ClickMc", K::Nested};
const Opener LEVEL2_FRAMEMC4_SUB29_M29_Clickfun{"LEVEL2_FRAMEMC4_SUB29_M29_Clickfun", "ClickMc", K::Nested};
const Opener LEVEL2_FRAMEMC4_SUB30_M30_Clickfun{"LEVEL2_FRAMEMC4_SUB30_M30_Clickfun", "ClickMc", K::Nested};
const Opener LEVEL2_FRAMEMC4_SUB31_M31_Clickfun{"LEVEL2_FRAMEMC4_SUB31_M31_Clickfun", "ClickMc", K::Nested};
const Opener LEVEL2_FRAMEMC4_SUB32_M32_Clickfun{"LEVEL2_FRAMEMC4_SUB32_M32_Clickfun", "ClickMc", K::Nested};
const Opener LEVEL2_FRAMEMC4_SUB33_M33_Clickfun{"LEVEL2_FRAMEMC4_SUB33_M33_Clickfun", "ClickMc", K::RecordShow, 60, "a2"};
const Opener LEVEL2_FRAMEMC4_SUB34_M34_Clickfun{"LEVEL2_FRAMEMC4_SUB34_M34_Clickfun", "ClickMc", K::RecordShow, 17, "a2"};
const Opener LEVEL2_FRAMEMC4_SUB36_M36_Clickfun{"LEVEL2_FRAMEMC4_SUB36_M36_Clickfun", "ClickMc", K::RecordShow, 18, "a2"};
const Opener LEVEL2_INNERWINDOWMC_IN2_bottelemc_N1_Clickfun{"LEVEL2_INNERWINDOWMC_IN2_bottelemc_N1_Clickfun", "ClickMc", K::RecordShow, 62, "a2"};
const Opener LEVEL2_INNERWINDOWMC_IN2_bottelemc_N2_Clickfun{"LEVEL2_INNERWINDOWMC_IN2_bottelemc_N2_Clickfun", "ClickMc", K::RecordShow, 63, "a2"};
const Opener LEVEL2_INNERWINDOWMC_IN2_bottelemc_N3_Clickfun{"LEVEL2_INNERWINDOWMC_IN2_bottelemc_N3_Clickfun", "ClickMc", K::RecordShow, 64, "a2"};
const Opener LEVEL2_INNERWINDOWMC_IN4_Clickfun{"LEVEL2_INNERWINDOWMC_IN4_Clickfun", "ClickMc", K::RecordShow, 42, "a2"};
const Opener LEVEL2_INNERWINDOWMC_IN6_Clickfun{"LEVEL2_INNERWINDOWMC_IN6_Clickfun", "ClickMc", K::RecordShow, 29, "a2"};
const Opener LEVEL2_INNERWINDOWMC_IN6_Clickfun1{"LEVEL2_INNERWINDOWMC_IN6_Clickfun1", "ClickMc1", K::RecordPlay, 33, "a8"};
const Opener LEVEL2_INNERWINDOWMC_IN6_Clickfun2{"LEVEL2_INNERWINDOWMC_IN6_Clickfun2", "ClickMc2", K::RecordShow, 34, "a10"};
const Opener LEVEL2_INNERWINDOWMC_IN7_Clickfun{"LEVEL2_INNERWINDOWMC_IN7_Clickfun", "ClickMc", K::RecordShow, 48, "a4"};
const Opener LEVEL2_INNERWINDOWMC_IN8_Clickfun{"LEVEL2_INNERWINDOWMC_IN8_Clickfun", "ClickMc", K::RecordShow, 58, "a2"};

using L = Level2;

// ---- room looks of their own
// m24: with the way open too, the follow-up step of the self-closing close-up
void LEVEL2_FRAMEMC3_SUB24FUN_1(const ClipRef&) {
    if (step(5) && step(6)) setStep(7);
}

// ---- departures of close-up states
// m25's picture of item 29 is never armed: it comes with item 28, and hides once taken
void m25HidesItem29(const ClipRef& c, int) {
    if (ClipRef p = c ? c->child("obj29_0") : nullptr) p->setVisible(!taken(29));
}

std::vector<Hotspot> hotspots() {
    return {
        // ---- view 1 (Clip1)
        // m1: a pickup, item 4
        {1, "LEVEL2_M1Fun", "LEVEL2_FRAMEMC1_SUB1", "LEVEL2_FRAMEMC1_SUB1FUN_2",
         look("LEVEL2_FRAMEMC1_SUB1FUN_1").showsTaken(4), {S("LEVEL2_FRAMEMC1_SUB1FUN_2_1").then({give(4)})}},
        // m2: item 8, then a tap opener: the clue of m16's switches (step 53)
        {2, "LEVEL2_M2Fun", "LEVEL2_FRAMEMC1_SUB2", "LEVEL2_FRAMEMC1_SUB2FUN_2", look("LEVEL2_FRAMEMC1_SUB2FUN_1").shows(52),
         {S("LEVEL2_FRAMEMC1_SUB2FUN_2_1").jump(52, "a3").then({drop(8)}), stepState("LEVEL2_FRAMEMC1_SUB2FUN_2_2", 52),
          S("LEVEL2_FRAMEMC1_SUB2FUN_2_3").on().jump(53, "a4").then({open(LEVEL2_FRAMEMC1_SUB2_M2_Clickfun)}),
          S("LEVEL2_FRAMEMC1_SUB2FUN_2_4")}},
        // m3: a tap opener over items 12 and 5
        {3, "LEVEL2_M3Fun", "LEVEL2_FRAMEMC1_SUB3", "LEVEL2_FRAMEMC1_SUB3FUN_2",
         look("LEVEL2_FRAMEMC1_SUB3FUN_1").shows(16),
         {S("LEVEL2_FRAMEMC1_SUB3FUN_2_1").jump(16, "a2").then({open(LEVEL2_FRAMEMC1_SUB3_M3_Clickfun)}),
          S("LEVEL2_FRAMEMC1_SUB3FUN_2_2").then({give(12), give(5)})}},
        // m4: items 41 then 2 give item 11
        {4, "LEVEL2_M4Fun", "LEVEL2_FRAMEMC1_SUB4", "LEVEL2_FRAMEMC1_SUB4FUN_2",
         look("LEVEL2_FRAMEMC1_SUB4FUN_1").shows(14).thenShows(15),
         {S("LEVEL2_FRAMEMC1_SUB4FUN_2_1").jump(14, "a3").then({drop(41)}), stepState("LEVEL2_FRAMEMC1_SUB4FUN_2_2", 14),
          S("LEVEL2_FRAMEMC1_SUB4FUN_2_3").on().jump(15, "a5").then({drop(2, "hitMc1")}),
          stepState("LEVEL2_FRAMEMC1_SUB4FUN_2_4", 15), S("LEVEL2_FRAMEMC1_SUB4FUN_2_5").on().then({give(11)})}},
        // m5: a door, then a nested close-up: item 46, then the prefix-form tap sequence (clue 35)
        {5, "LEVEL2_M5Fun", "LEVEL2_FRAMEMC1_SUB5", "LEVEL2_FRAMEMC1_SUB5FUN_2", look("LEVEL2_FRAMEMC1_SUB5FUN_1").shows(36),
         {S("LEVEL2_FRAMEMC1_SUB5FUN_2_1").jump(36, "a3").then({open(LEVEL2_FRAMEMC1_SUB5_M5_Clickfun)}),
          stepState("LEVEL2_FRAMEMC1_SUB5FUN_2_2", 36),
          S("LEVEL2_FRAMEMC1_SUB5FUN_2_3").on().then({open(LEVEL2_FRAMEMC1_SUB5_M5_Clickfun1)}),
          S("LEVEL2_FRAMEMC1_SUB5FUN_2_4").jump(37, "a5").then({drop(46)}),
          S("LEVEL2_FRAMEMC1_SUB5FUN_2_5").sets(37).jump(38, "a6").then({arm(L::LEVEL2_FRAMEMC1_SUB5_M5)}),
          S("LEVEL2_FRAMEMC1_SUB5FUN_2_6")}},
        // m6: a tap opener over item 6
        {6, "LEVEL2_M6Fun", "LEVEL2_FRAMEMC1_SUB6", "LEVEL2_FRAMEMC1_SUB6FUN_2", look("LEVEL2_FRAMEMC1_SUB6FUN_1").shows(1),
         {S("LEVEL2_FRAMEMC1_SUB6FUN_2_1").jump(1, "a2").then({open(LEVEL2_FRAMEMC1_SUB6_M6_Clickfun)}),
          S("LEVEL2_FRAMEMC1_SUB6FUN_2_2").then({give(6)})}},
        // m7: the clue spot of m5's code: opening it sets the clue
        {7, "LEVEL2_M7Fun", "LEVEL2_FRAMEMC1_SUB7", "LEVEL2_FRAMEMC1_SUB7FUN_2", look("LEVEL2_FRAMEMC1_SUB7FUN_1"),
         {S("LEVEL2_FRAMEMC1_SUB7FUN_2_1").sets(35)}},
        // m8: items 40 then 39 (the second awaited after 300 ms) give item 13
        {8, "LEVEL2_M8Fun", "LEVEL2_FRAMEMC1_SUB8", "LEVEL2_FRAMEMC1_SUB8FUN_2",
         look("LEVEL2_FRAMEMC1_SUB8FUN_1").shows(19).thenShows(20),
         {S("LEVEL2_FRAMEMC1_SUB8FUN_2_1").jump(19, "a2").then({drop(40)}),
          S("LEVEL2_FRAMEMC1_SUB8FUN_2_2").sets(19).jump(20, "a4").then({dropLater(39, "hitMc1")}),
          stepState("LEVEL2_FRAMEMC1_SUB8FUN_2_3", 20), S("LEVEL2_FRAMEMC1_SUB8FUN_2_4").on().then({give(13)})}},
        // m9: the locked hotspot over item 7 (the rope opens it)
        {9, "LEVEL2_M9Fun", "LEVEL2_FRAMEMC1_SUB9", "LEVEL2_FRAMEMC1_SUB9FUN_2", look("LEVEL2_FRAMEMC1_SUB9FUN_1"),
         {S("LEVEL2_FRAMEMC1_SUB9FUN_2_1").then({give(7)})}},
        // m10: item 30 gives item 10
        {10, "LEVEL2_M10Fun", "LEVEL2_FRAMEMC1_SUB10", "LEVEL2_FRAMEMC1_SUB10FUN_2",
         look("LEVEL2_FRAMEMC1_SUB10FUN_1").shows(40),
         {S("LEVEL2_FRAMEMC1_SUB10FUN_2_1").jump(40, "a3").then({drop(30)}), stepState("LEVEL2_FRAMEMC1_SUB10FUN_2_2", 40),
          S("LEVEL2_FRAMEMC1_SUB10FUN_2_3").on().then({give(10)})}},
        // m11: items 36 then 3 give item 8
        {11, "LEVEL2_M11Fun", "LEVEL2_FRAMEMC1_SUB11", "LEVEL2_FRAMEMC1_SUB11FUN_2",
         look("LEVEL2_FRAMEMC1_SUB11FUN_1").shows(50).thenShows(51),
         {S("LEVEL2_FRAMEMC1_SUB11FUN_2_1").jump(50, "a3").then({drop(36)}), stepState("LEVEL2_FRAMEMC1_SUB11FUN_2_2", 50),
          S("LEVEL2_FRAMEMC1_SUB11FUN_2_3").on().jump(51, "a5").then({drop(3, "hitMc1")}),
          stepState("LEVEL2_FRAMEMC1_SUB11FUN_2_4", 51), S("LEVEL2_FRAMEMC1_SUB11FUN_2_5").on().then({give(8)})}},

        // ---- view 2 (Clip2)
        // m12: item 5 gives item 14
        {12, "LEVEL2_M12Fun", "LEVEL2_FRAMEMC2_SUB12", "LEVEL2_FRAMEMC2_SUB12FUN_2",
         look("LEVEL2_FRAMEMC2_SUB12FUN_1").shows(28),
         {S("LEVEL2_FRAMEMC2_SUB12FUN_2_1").jump(28, "a3").then({drop(5)}), stepState("LEVEL2_FRAMEMC2_SUB12FUN_2_2", 28),
          S("LEVEL2_FRAMEMC2_SUB12FUN_2_3").on().then({give(14)})}},
        // m13: item 1, then a tap opener that plays; gives item 15
        {13, "LEVEL2_M13Fun", "LEVEL2_FRAMEMC2_SUB13", "LEVEL2_FRAMEMC2_SUB13FUN_2", look("LEVEL2_FRAMEMC2_SUB13FUN_1"),
         {S("LEVEL2_FRAMEMC2_SUB13FUN_2_1").jump(2, "a2").then({drop(1)}),
          S("LEVEL2_FRAMEMC2_SUB13FUN_2_2").sets(2).jump(3, "a4").then({open(LEVEL2_FRAMEMC2_SUB13_M13_Clickfun)}),
          S("LEVEL2_FRAMEMC2_SUB13FUN_2_3").plays().off(), S("LEVEL2_FRAMEMC2_SUB13FUN_2_4").on().then({give(15)})}},
        // m14: item 35 gives items 16 and 17
        {14, "LEVEL2_M14Fun", "LEVEL2_FRAMEMC2_SUB14", "LEVEL2_FRAMEMC2_SUB14FUN_2", look("LEVEL2_FRAMEMC2_SUB14FUN_1").shows(27),
         {S("LEVEL2_FRAMEMC2_SUB14FUN_2_1").jump(27, "a3").then({drop(35)}), stepState("LEVEL2_FRAMEMC2_SUB14FUN_2_2", 27),
          S("LEVEL2_FRAMEMC2_SUB14FUN_2_3").on().then({give(16), give(17)})}},
        // m15: three tap openers in a row, each playing; gives item 19
        {15, "LEVEL2_M15Fun", "LEVEL2_FRAMEMC2_SUB15", "LEVEL2_FRAMEMC2_SUB15FUN_2", look("LEVEL2_FRAMEMC2_SUB15FUN_1"),
         {S("LEVEL2_FRAMEMC2_SUB15FUN_2_1").jump(55, "a3").then({open(LEVEL2_FRAMEMC2_SUB15_M15_Clickfun)}),
          S("LEVEL2_FRAMEMC2_SUB15FUN_2_2").plays().off(),
          S("LEVEL2_FRAMEMC2_SUB15FUN_2_3").on().jump(56, "a5").then({open(LEVEL2_FRAMEMC2_SUB15_M15_Clickfun1)}),
          S("LEVEL2_FRAMEMC2_SUB15FUN_2_4").plays().off(),
          S("LEVEL2_FRAMEMC2_SUB15FUN_2_5").on().jump(57, "a7").then({open(LEVEL2_FRAMEMC2_SUB15_M15_Clickfun2)}),
          S("LEVEL2_FRAMEMC2_SUB15FUN_2_6").plays().off(), S("LEVEL2_FRAMEMC2_SUB15FUN_2_7").on().then({give(19)})}},
        // m16: the code of 21 two-face switches (clue step 53); gives item 20
        {16, "LEVEL2_M16Fun", "LEVEL2_FRAMEMC2_SUB16", "LEVEL2_FRAMEMC2_SUB16FUN_2",
         look("LEVEL2_FRAMEMC2_SUB16FUN_1").shows(54),
         {S("LEVEL2_FRAMEMC2_SUB16FUN_2_1").jump(54, "a4").then({open(LEVEL2_FRAMEMC2_SUB16_M16_Clickfun)}),
          S("LEVEL2_FRAMEMC2_SUB16FUN_2_2").jump(54, "a4").then({arm(L::LEVEL2_FRAMEMC2_SUB16_M16)}),
          S("LEVEL2_FRAMEMC2_SUB16FUN_2_3").plays().then({endsNested()}), S("LEVEL2_FRAMEMC2_SUB16FUN_2_4").on().then({give(20)})}},
        // m17: the code of four four-face dials (clue step 11; item 33 out); gives items 21 and 22
        {17, "LEVEL2_M17Fun", "LEVEL2_FRAMEMC2_SUB17", "LEVEL2_FRAMEMC2_SUB17FUN_2",
         look("LEVEL2_FRAMEMC2_SUB17FUN_1").shows(12),
         {S("LEVEL2_FRAMEMC2_SUB17FUN_2_1").jump(12, "a4").then({open(LEVEL2_FRAMEMC2_SUB17_M17_Clickfun)}),
          S("LEVEL2_FRAMEMC2_SUB17FUN_2_2").jump(12, "a4").then({arm(L::LEVEL2_FRAMEMC2_SUB17_M17)}),
          S("LEVEL2_FRAMEMC2_SUB17FUN_2_3").plays().then({endsNested()}),
          S("LEVEL2_FRAMEMC2_SUB17FUN_2_4").on().then({give(21), give(22)})}},
        // m18: the code of three three-face dials (clue steps 67 and 69; item 7 out); gives item 23
        {18, "LEVEL2_M18Fun", "LEVEL2_FRAMEMC2_SUB18", "LEVEL2_FRAMEMC2_SUB18FUN_2",
         look("LEVEL2_FRAMEMC2_SUB18FUN_1").shows(68),
         {S("LEVEL2_FRAMEMC2_SUB18FUN_2_1").jump(68, "a4").then({open(LEVEL2_FRAMEMC2_SUB18_M18_Clickfun)}),
          S("LEVEL2_FRAMEMC2_SUB18FUN_2_2").jump(68, "a4").then({arm(L::LEVEL2_FRAMEMC2_SUB18_M18)}),
          S("LEVEL2_FRAMEMC2_SUB18FUN_2_3").plays().then({endsNested()}), S("LEVEL2_FRAMEMC2_SUB18FUN_2_4").on().then({give(23)})}},
        // m19: item 10 gives item 24
        {19, "LEVEL2_M19Fun", "LEVEL2_FRAMEMC2_SUB19", "LEVEL2_FRAMEMC2_SUB19FUN_2",
         look("LEVEL2_FRAMEMC2_SUB19FUN_1").shows(41),
         {S("LEVEL2_FRAMEMC2_SUB19FUN_2_1").jump(41, "a3").then({drop(10)}), stepState("LEVEL2_FRAMEMC2_SUB19FUN_2_2", 41),
          S("LEVEL2_FRAMEMC2_SUB19FUN_2_3").on().then({give(24)})}},
        // m20: a nested close-up: the two-item target (items 14, 28; the shell fills the slots s1,
        // s2), then the link swap; after it item 29 gives item 25
        {20, "LEVEL2_M20Fun", "LEVEL2_FRAMEMC2_SUB20", "LEVEL2_FRAMEMC2_SUB20FUN_2",
         look("LEVEL2_FRAMEMC2_SUB20FUN_1").shows(45).thenShows(46),
         {S("LEVEL2_FRAMEMC2_SUB20FUN_2_1").jump(45, "a5").then({marksSlots("n", 2, true), open(LEVEL2_FRAMEMC2_SUB20_M20_Clickfun)}),
          S("LEVEL2_FRAMEMC2_SUB20FUN_2_2").jump(44, "a3").then({slotsMarked(2, "s", true).singleDropOnce(45)}),
          S("LEVEL2_FRAMEMC2_SUB20FUN_2_3").sets(44).jump(45, "a5").then({arm(L::LEVEL2_FRAMEMC2_SUB20_M20)}),
          S("LEVEL2_FRAMEMC2_SUB20FUN_2_4").plays().then({endsNested()}),
          S("LEVEL2_FRAMEMC2_SUB20FUN_2_5").on().jump(46, "a7").then({drop(29, "hitMc1")}),
          stepState("LEVEL2_FRAMEMC2_SUB20FUN_2_6", 46), S("LEVEL2_FRAMEMC2_SUB20FUN_2_7").on().then({give(25)})}},
        // m21: item 31 shows the clue of m30's code (step 22)
        {21, "LEVEL2_M21Fun", "LEVEL2_FRAMEMC2_SUB21", "LEVEL2_FRAMEMC2_SUB21FUN_2", look("LEVEL2_FRAMEMC2_SUB21FUN_1").shows(22),
         {S("LEVEL2_FRAMEMC2_SUB21FUN_2_1").jump(22, "a3").then({drop(31)}), stepState("LEVEL2_FRAMEMC2_SUB21FUN_2_2", 22),
          S("LEVEL2_FRAMEMC2_SUB21FUN_2_3").on()}},
        // m22: item 34, then a tap opener: the clue of m31's code (step 25)
        {22, "LEVEL2_M22Fun", "LEVEL2_FRAMEMC2_SUB22", "LEVEL2_FRAMEMC2_SUB22FUN_2", look("LEVEL2_FRAMEMC2_SUB22FUN_1").shows(24),
         {S("LEVEL2_FRAMEMC2_SUB22FUN_2_1").jump(24, "a2").then({drop(34)}),
          S("LEVEL2_FRAMEMC2_SUB22FUN_2_2").sets(24).jump(25, "a3").then({open(LEVEL2_FRAMEMC2_SUB22_M22_Clickfun)}),
          S("LEVEL2_FRAMEMC2_SUB22FUN_2_3")}},

        // ---- view 3 (Clip3)
        // m23: a tap opener that plays; gives item 26
        {23, "LEVEL2_M23Fun", "LEVEL2_FRAMEMC3_SUB23", "LEVEL2_FRAMEMC3_SUB23FUN_2",
         look("LEVEL2_FRAMEMC3_SUB23FUN_1").shows(70),
         {S("LEVEL2_FRAMEMC3_SUB23FUN_2_1").jump(70, "a3").then({open(LEVEL2_FRAMEMC3_SUB23_M23_Clickfun)}),
          S("LEVEL2_FRAMEMC3_SUB23FUN_2_2").plays().off(), S("LEVEL2_FRAMEMC3_SUB23FUN_2_3").on().then({give(26)})}},
        // m24: items 32, 15 and 6 (each after 300 ms) open the way to view 4; closes itself
        {24, "LEVEL2_M24Fun", "LEVEL2_FRAMEMC3_SUB24", "LEVEL2_FRAMEMC3_SUB24FUN_2",
         look("LEVEL2_FRAMEMC3_SUB24FUN_1").shows(4).thenShows(5).then(LEVEL2_FRAMEMC3_SUB24FUN_1),
         {S("LEVEL2_FRAMEMC3_SUB24FUN_2_1").jump(4, "a2").then({drop(32)}),
          S("LEVEL2_FRAMEMC3_SUB24FUN_2_2").sets(4).jump(5, "a3").then({dropLater(15, "hitMc1")}),
          S("LEVEL2_FRAMEMC3_SUB24FUN_2_3").sets(5).jump(6, "a5").then({dropLater(6, "hitMc2")}),
          stepState("LEVEL2_FRAMEMC3_SUB24FUN_2_4", 6), S("LEVEL2_FRAMEMC3_SUB24FUN_2_5").on().then({closesSelf(7)})}},
        // m25: item 45 gives item 28 (item 29 comes with it)
        {25, "LEVEL2_M25Fun", "LEVEL2_FRAMEMC3_SUB25", "LEVEL2_FRAMEMC3_SUB25FUN_2",
         look("LEVEL2_FRAMEMC3_SUB25FUN_1").shows(43),
         {S("LEVEL2_FRAMEMC3_SUB25FUN_2_1").jump(43, "a3").then({drop(45)}), stepState("LEVEL2_FRAMEMC3_SUB25FUN_2_2", 43),
          S("LEVEL2_FRAMEMC3_SUB25FUN_2_3").on().then({give(28), custom(m25HidesItem29)})}},
        // m26: the code of four five-face dials (clue step 38); gives item 30
        {26, "LEVEL2_M26Fun", "LEVEL2_FRAMEMC3_SUB26", "LEVEL2_FRAMEMC3_SUB26FUN_2",
         look("LEVEL2_FRAMEMC3_SUB26FUN_1").shows(39),
         {S("LEVEL2_FRAMEMC3_SUB26FUN_2_1").jump(39, "a4").then({open(LEVEL2_FRAMEMC3_SUB26_M26_Clickfun)}),
          S("LEVEL2_FRAMEMC3_SUB26FUN_2_2").jump(39, "a4").then({arm(L::LEVEL2_FRAMEMC3_SUB26_M26)}),
          S("LEVEL2_FRAMEMC3_SUB26FUN_2_3").plays().then({endsNested()}), S("LEVEL2_FRAMEMC3_SUB26FUN_2_4").on().then({give(30)})}},
        // m27: the clue spot of m18's code: opening it sets the clue
        {27, "LEVEL2_M27Fun", "LEVEL2_FRAMEMC3_SUB27", "LEVEL2_FRAMEMC3_SUB27FUN_2", look("LEVEL2_FRAMEMC3_SUB27FUN_1"),
         {S("LEVEL2_FRAMEMC3_SUB27FUN_2_1").sets(69)}},
        // m28: the three-item target (items 12, 13, 37; the shell fills the slots s1 … s3); gives item 31
        {28, "LEVEL2_M28Fun", "LEVEL2_FRAMEMC3_SUB28", "LEVEL2_FRAMEMC3_SUB28FUN_2",
         look("LEVEL2_FRAMEMC3_SUB28FUN_1").shows(21).marksSlots("s", 3),
         {S("LEVEL2_FRAMEMC3_SUB28FUN_2_1").jump(21, "a3").then({slotsMarked(3, "s")}),
          stepState("LEVEL2_FRAMEMC3_SUB28FUN_2_2", 21), S("LEVEL2_FRAMEMC3_SUB28FUN_2_3").on().then({give(31)})}},

        // ---- view 4 (Clip4)
        // m29: the exact-form tap sequence of 30 buttons (clue step 9; item 4 out); gives item 33
        {29, "LEVEL2_M29Fun", "LEVEL2_FRAMEMC4_SUB29", "LEVEL2_FRAMEMC4_SUB29FUN_2",
         look("LEVEL2_FRAMEMC4_SUB29FUN_1").shows(10),
         {S("LEVEL2_FRAMEMC4_SUB29FUN_2_1").jump(10, "a4").then({open(LEVEL2_FRAMEMC4_SUB29_M29_Clickfun)}),
          S("LEVEL2_FRAMEMC4_SUB29FUN_2_2").jump(10, "a4").then({arm(L::LEVEL2_FRAMEMC4_SUB29_M29)}),
          S("LEVEL2_FRAMEMC4_SUB29FUN_2_3").plays().then({endsNested()}), S("LEVEL2_FRAMEMC4_SUB29FUN_2_4").on().then({give(33)})}},
        // m30: the code of six six-face dials (clue step 22); gives item 34
        {30, "LEVEL2_M30Fun", "LEVEL2_FRAMEMC4_SUB30", "LEVEL2_FRAMEMC4_SUB30FUN_2",
         look("LEVEL2_FRAMEMC4_SUB30FUN_1").shows(23),
         {S("LEVEL2_FRAMEMC4_SUB30FUN_2_1").jump(23, "a4").then({open(LEVEL2_FRAMEMC4_SUB30_M30_Clickfun)}),
          S("LEVEL2_FRAMEMC4_SUB30FUN_2_2").jump(23, "a4").then({arm(L::LEVEL2_FRAMEMC4_SUB30_M30)}),
          S("LEVEL2_FRAMEMC4_SUB30FUN_2_3").plays().then({endsNested()}), S("LEVEL2_FRAMEMC4_SUB30FUN_2_4").on().then({give(34)})}},
        // m31: the code of four eight-face dials (clue step 25); gives item 35
        {31, "LEVEL2_M31Fun", "LEVEL2_FRAMEMC4_SUB31", "LEVEL2_FRAMEMC4_SUB31FUN_2",
         look("LEVEL2_FRAMEMC4_SUB31FUN_1").shows(26),
         {S("LEVEL2_FRAMEMC4_SUB31FUN_2_1").jump(26, "a4").then({open(LEVEL2_FRAMEMC4_SUB31_M31_Clickfun)}),
          S("LEVEL2_FRAMEMC4_SUB31FUN_2_2").jump(26, "a4").then({arm(L::LEVEL2_FRAMEMC4_SUB31_M31)}),
          S("LEVEL2_FRAMEMC4_SUB31FUN_2_3").plays().then({endsNested()}), S("LEVEL2_FRAMEMC4_SUB31FUN_2_4").on().then({give(35)})}},
        // m32: the code of three six-face dials (clue step 48; item 11 out); gives item 36
        {32, "LEVEL2_M32Fun", "LEVEL2_FRAMEMC4_SUB32", "LEVEL2_FRAMEMC4_SUB32FUN_2",
         look("LEVEL2_FRAMEMC4_SUB32FUN_1").shows(49),
         {S("LEVEL2_FRAMEMC4_SUB32FUN_2_1").jump(49, "a4").then({open(LEVEL2_FRAMEMC4_SUB32_M32_Clickfun)}),
          S("LEVEL2_FRAMEMC4_SUB32FUN_2_2").jump(49, "a4").then({arm(L::LEVEL2_FRAMEMC4_SUB32_M32)}),
          S("LEVEL2_FRAMEMC4_SUB32FUN_2_3").plays().then({endsNested()}), S("LEVEL2_FRAMEMC4_SUB32FUN_2_4").on().then({give(36)})}},
        // m33, m34, m36: a tap opener over a pickup; m35: a pickup
        {33, "LEVEL2_M33Fun", "LEVEL2_FRAMEMC4_SUB33", "LEVEL2_FRAMEMC4_SUB33FUN_2",
         look("LEVEL2_FRAMEMC4_SUB33FUN_1").shows(60),
         {S("LEVEL2_FRAMEMC4_SUB33FUN_2_1").jump(60, "a2").then({open(LEVEL2_FRAMEMC4_SUB33_M33_Clickfun)}),
          S("LEVEL2_FRAMEMC4_SUB33FUN_2_2").then({give(38)})}},
        {34, "LEVEL2_M34Fun", "LEVEL2_FRAMEMC4_SUB34", "LEVEL2_FRAMEMC4_SUB34FUN_2",
         look("LEVEL2_FRAMEMC4_SUB34FUN_1").shows(17),
         {S("LEVEL2_FRAMEMC4_SUB34FUN_2_1").jump(17, "a2").then({open(LEVEL2_FRAMEMC4_SUB34_M34_Clickfun)}),
          S("LEVEL2_FRAMEMC4_SUB34FUN_2_2").then({give(39)})}},
        {35, "LEVEL2_M35Fun", "LEVEL2_FRAMEMC4_SUB35", "LEVEL2_FRAMEMC4_SUB35FUN_2", look("LEVEL2_FRAMEMC4_SUB35FUN_1"),
         {S("LEVEL2_FRAMEMC4_SUB35FUN_2_1").then({give(37)})}},
        {36, "LEVEL2_M36Fun", "LEVEL2_FRAMEMC4_SUB36", "LEVEL2_FRAMEMC4_SUB36FUN_2",
         look("LEVEL2_FRAMEMC4_SUB36FUN_1").shows(18),
         {S("LEVEL2_FRAMEMC4_SUB36FUN_2_1").jump(18, "a2").then({open(LEVEL2_FRAMEMC4_SUB36_M36_Clickfun)}),
          S("LEVEL2_FRAMEMC4_SUB36FUN_2_2").then({give(40)})}},
        // m37: the exit. Item 48 sets step 73 and the close-up closes itself (input stays off); the
        // room look then sets step 74 and plays the thank-you clip, whose end shows the finish page.
        {37, "LEVEL2_M37Fun", "LEVEL2_FRAMEMC4_SUB37", "LEVEL2_FRAMEMC4_SUB37FUN_2",
         look("LEVEL2_FRAMEMC4_SUB37FUN_1").shows(73).follow(74).thankYou("LEVEL2_THANKYOUMC", "LEVEL2_THANKYOUMC_1", "LEVEL2_THANKYOUMC_2"),
         {S("LEVEL2_FRAMEMC4_SUB37FUN_2_1").jump(73, "a3").then({drop(48)}), stepState("LEVEL2_FRAMEMC4_SUB37FUN_2_2", 73),
          S("LEVEL2_FRAMEMC4_SUB37FUN_2_3").then({closesSelf(74)})}},
    };
}

// The window's pages: the shell shows page k when item INWINDArr[2][k] is pressed while the
// window is empty. A page is made anew at each showing, so its state is rebuilt from the steps.
std::vector<Page> pages() {
    return {
        // in_1, opened by item 21: item 22 gives item 41
        {1, "LEVEL2_INNERWINDOWMC_FUN1", "LEVEL2_INNERWINDOWMC_IN1", true,
         {S("LEVEL2_INNERWINDOWMC_IN1_1").jump(13, "a3").then({drop(22)}), stepState("LEVEL2_INNERWINDOWMC_IN1_2", 13),
          S("LEVEL2_INNERWINDOWMC_IN1_3").on().then({give(41)})}},
        // in_2, opened by item 38: three bottles, each opened with a tap, give items 42, 43, 44
        {2, "LEVEL2_INNERWINDOWMC_FUN2", "LEVEL2_INNERWINDOWMC_IN2", true,
         {S("LEVEL2_INNERWINDOWMC_IN2_1").then({custom(L::LEVEL2_INNERWINDOWMC_IN2_bottelemcFun)})},
         // item 38 is used up only once all three bottles' items are taken
         {42, 43, 44}},
        // in_3, opened by item 7: items 42, 43 and 44 in this order (the clue of m18's code)
        {3, "LEVEL2_INNERWINDOWMC_FUN3", "LEVEL2_INNERWINDOWMC_IN3", false,
         {S("LEVEL2_INNERWINDOWMC_IN3_1").jump(65, "a3").then({drop(42)}), stepState("LEVEL2_INNERWINDOWMC_IN3_2", 65),
          S("LEVEL2_INNERWINDOWMC_IN3_3").on().jump(66, "a5").then({drop(43, "hitMc1")}),
          stepState("LEVEL2_INNERWINDOWMC_IN3_4", 66),
          S("LEVEL2_INNERWINDOWMC_IN3_5").on().jump(67, "a7").then({drop(44, "hitMc2")}),
          stepState("LEVEL2_INNERWINDOWMC_IN3_6", 67), S("LEVEL2_INNERWINDOWMC_IN3_7").on()}},
        // in_4, opened by item 24: a door; gives item 45
        {4, "LEVEL2_INNERWINDOWMC_FUN4", "LEVEL2_INNERWINDOWMC_IN4", true,
         {S("LEVEL2_INNERWINDOWMC_IN4_1").jump(42, "a2").then({open(LEVEL2_INNERWINDOWMC_IN4_Clickfun)}),
          S("LEVEL2_INNERWINDOWMC_IN4_2").then({give(45)})}},
        // in_5, opened by item 33: the clue of m17's code, set at every showing
        {5, "LEVEL2_INNERWINDOWMC_FUN5", "LEVEL2_INNERWINDOWMC_IN5", false, {S("LEVEL2_INNERWINDOWMC_IN5_1").sets(11)}},
        // in_6, opened by item 27: a door, items 18, 17 (after 300 ms) and 16, two more doors; gives item 46
        {6, "LEVEL2_INNERWINDOWMC_FUN6", "LEVEL2_INNERWINDOWMC_IN6", true,
         {S("LEVEL2_INNERWINDOWMC_IN6_1").jump(29, "a2").then({open(LEVEL2_INNERWINDOWMC_IN6_Clickfun)}),
          S("LEVEL2_INNERWINDOWMC_IN6_2").jump(30, "a3").then({drop(18)}),
          S("LEVEL2_INNERWINDOWMC_IN6_3").sets(30).jump(31, "a5").then({dropLater(17, "hitMc1")}),
          stepState("LEVEL2_INNERWINDOWMC_IN6_4", 31),
          S("LEVEL2_INNERWINDOWMC_IN6_5").on().jump(32, "a7").then({drop(16, "hitMc2")}),
          stepState("LEVEL2_INNERWINDOWMC_IN6_6", 32),
          S("LEVEL2_INNERWINDOWMC_IN6_7").on().jump(33, "a9").then({open(LEVEL2_INNERWINDOWMC_IN6_Clickfun1)}),
          S("LEVEL2_INNERWINDOWMC_IN6_8").plays().off(),
          S("LEVEL2_INNERWINDOWMC_IN6_9").on().jump(34, "a10").then({open(LEVEL2_INNERWINDOWMC_IN6_Clickfun2)}),
          S("LEVEL2_INNERWINDOWMC_IN6_10").then({give(46)})}},
        // in_7, opened by item 11: item 25, then a door over the clue of m32's code
        {7, "LEVEL2_INNERWINDOWMC_FUN7", "LEVEL2_INNERWINDOWMC_IN7", false,
         {S("LEVEL2_INNERWINDOWMC_IN7_1").jump(47, "a3").then({drop(25)}), stepState("LEVEL2_INNERWINDOWMC_IN7_2", 47),
          S("LEVEL2_INNERWINDOWMC_IN7_3").on().jump(48, "a4").then({open(LEVEL2_INNERWINDOWMC_IN7_Clickfun)}),
          S("LEVEL2_INNERWINDOWMC_IN7_4")}},
        // in_8, opened by item 19: a door, then item 20 gives item 47
        {8, "LEVEL2_INNERWINDOWMC_FUN8", "LEVEL2_INNERWINDOWMC_IN8", true,
         {S("LEVEL2_INNERWINDOWMC_IN8_1").jump(58, "a2").then({open(LEVEL2_INNERWINDOWMC_IN8_Clickfun)}),
          S("LEVEL2_INNERWINDOWMC_IN8_2").jump(59, "a3").then({drop(20)}),
          S("LEVEL2_INNERWINDOWMC_IN8_3").sets(59).then({give(47)})}},
        // in_9, opened by item 4: the clue of m29's code, set at every showing
        {9, "LEVEL2_INNERWINDOWMC_FUN9", "LEVEL2_INNERWINDOWMC_IN9", false, {S("LEVEL2_INNERWINDOWMC_IN9_1").sets(9)}},
        // in_10, opened by item 26: item 23, then the key-piece drag; gives item 48
        {10, "LEVEL2_INNERWINDOWMC_FUN10", "LEVEL2_INNERWINDOWMC_IN10", true,
         {S("LEVEL2_INNERWINDOWMC_IN10_1").jump(71, "a2").then({drop(23)}),
          S("LEVEL2_INNERWINDOWMC_IN10_2").sets(71).jump(72, "a4").then({arm(L::LEVEL2_INNERWINDOWMC_IN10)}),
          S("LEVEL2_INNERWINDOWMC_IN10_3").plays().off(), S("LEVEL2_INNERWINDOWMC_IN10_4").on().then({give(48)})}},
    };
}

// ---- view 1's own clips
// The rope: waits for item 47 while step 61 is 0; its last state records the step and opens m9.
const std::vector<State>& ropeStates() {
    static const std::vector<State> s{
        S("LEVEL2_FRAMEMC1_ropemc_1").jump(61, "a2").then({drop(47).inRoom()}),
        S("LEVEL2_FRAMEMC1_ropemc_2").sets(61).then({unlocks(Globe2::kLocked)}),
    };
    return s;
}
// The decoration n1 follows m8's second drop (step 20).
const std::vector<State>& n1States() {
    static const std::vector<State> s{S("LEVEL2_FRAMEMC1_SUB_N1_1").jump(20, "a2"), S("LEVEL2_FRAMEMC1_SUB_N1_2")};
    return s;
}
// Page 2's bottles n1, n2, n3: closed with a tap opener, open with the bottle's item.
const std::vector<State>& bottleStates(int k) {
    static const std::vector<State> s[3] = {
        {S("LEVEL2_INNERWINDOWMC_IN2_bottelemc_N1_1").jump(62, "a2").then({open(LEVEL2_INNERWINDOWMC_IN2_bottelemc_N1_Clickfun)}),
         S("LEVEL2_INNERWINDOWMC_IN2_bottelemc_N1_2").then({give(42)})},
        {S("LEVEL2_INNERWINDOWMC_IN2_bottelemc_N2_1").jump(63, "a2").then({open(LEVEL2_INNERWINDOWMC_IN2_bottelemc_N2_Clickfun)}),
         S("LEVEL2_INNERWINDOWMC_IN2_bottelemc_N2_2").then({give(43)})},
        {S("LEVEL2_INNERWINDOWMC_IN2_bottelemc_N3_1").jump(64, "a2").then({open(LEVEL2_INNERWINDOWMC_IN2_bottelemc_N3_Clickfun)}),
         S("LEVEL2_INNERWINDOWMC_IN2_bottelemc_N3_2").then({give(44)})},
    };
    return s[k - 1];
}

}  // namespace

const LevelDef& Level2::def() {
    static const LevelDef d = withFacts(level2::facts(), {
        .controller = "Level2",
        .record = "Globe2",
        .timerStore = "sublevel2shared",
        .goName = "LEVEL2_GOFUN",
        .initName = "LevelMC2InitCallFun",
        .inWindName = "LevelMC2InitInWindCallFun",
        .labelName = "LEVEL2_Label",
        .views =
            {
                {.v = 1, .name = "LEVEL2_FRAMEMC_FUN1", .ref = "LEVEL2_FRAMEMC1",
                 .right = 2, .setUp = ropemcFun},
                {.v = 2, .name = "LEVEL2_FRAMEMC_FUN2", .ref = "LEVEL2_FRAMEMC2",
                 .right = 3, .left = 1},
                // m24 done (step 6): the right arrow to view 4
                {.v = 3, .name = "LEVEL2_FRAMEMC_FUN3", .ref = "LEVEL2_FRAMEMC3",
                 .right = 4, .left = 2, .arrows = {{6, 1}}},
                {.v = 4, .name = "LEVEL2_FRAMEMC_FUN4", .ref = "LEVEL2_FRAMEMC4", .left = 3},
            },
        .hotspots = hotspots(),
        .pages = pages(),
        // Row r for view r: right, left, up, down (1 shown). View 3's right opens with step 6.
        .startButtons = tbl::rows({{1, 0, 0, 0}, {1, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}}),
        .itemRules = itemRules,
    });
    return d;
}

void Level2::install(LevelHooks& h) {
    lvl::install(h, def(), globeRefOf<Globe2>());
}

// ---------------------------------------------------------------- view 1's own clips

void Level2::ropemcFun(const ClipRef& view) {
    attachRoomClip(view, "ropemc", ropeStates());
    LEVEL2_N1Fun(view);
}

void Level2::LEVEL2_N1Fun(const ClipRef& view) { attachRoomClip(view, "n1", "LEVEL2_FRAMEMC1_SUB_N1", n1States()); }

// ---------------------------------------------------------------- page 2's bottles

void Level2::LEVEL2_INNERWINDOWMC_IN2_bottelemcFun(const ClipRef& page, int) {
    attachRoomClip(page, "n1", "LEVEL2_INNERWINDOWMC_IN2_bottelemc_N1", bottleStates(1));
    attachRoomClip(page, "n2", "LEVEL2_INNERWINDOWMC_IN2_bottelemc_N2", bottleStates(2));
    attachRoomClip(page, "n3", "LEVEL2_INNERWINDOWMC_IN2_bottelemc_N3", bottleStates(3));
}

// ---------------------------------------------------------------- item 29

// Item 29 comes with a pickup of item 28, and its clip beside 28's in close-up m25 is hidden. The
// shell's last pickup is cleared whenever the level is chosen or started anew, so only a pickup of
// 28 made in this visit gives it.
bool Level2::itemRules(const LevelHooks& h) {
    if (lastPickup() != 28 || taken(29)) return false;
    if (ClipRef inner = h.clip("LEVEL2_FRAMEMC3_SUB25_M25"))
        if (ClipRef pick = inner->child("obj29_0")) pick->setVisible(false);
    putInInventory(29);
    return true;
}
