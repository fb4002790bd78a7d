// Level 3 as rows of the kit's step forms: views, hotspots, window pages and the two in-room
// clips, each state under its game name; and the few scripts that depart from the forms.
#include "com/level3/Level3.h"
#include "com/level3/Level3Facts.h"

#include "com/level3/Globe3.h"
#include "com/level/LevelKit.h"

using plat::ClipRef;
using namespace lvl;
using K = Opener::Kind;

namespace {

// ---- tap openers: one row each, named as the game names the handler
const Opener LEVEL3_FRAMEMC1_SUB1_M1_clickmcfun{"LEVEL3_FRAMEMC1_SUB1_M1_clickmcfun", "clickmc", K::Play};
const Opener LEVEL3_FRAMEMC1_SUB2_M2_clickmcfun{"LEVEL3_FRAMEMC1_SUB2_M2_clickmcfun", "clickmc", K::Play};
const Opener LEVEL3_FRAMEMC1_SUB3_M3_clickmcfun{"LEVEL3_FRAMEMC1_SUB3_M3_clickmcfun", "clickmc", K::Play};
const Opener LEVEL3_FRAMEMC1_SUB4_M4_clickmcfun{"LEVEL3_FRAMEMC1_SUB4_M4_clickmcfun", "clickmc", K::Play};
const Opener LEVEL3_FRAMEMC2_SUB11_M11_clickmcfun{"LEVEL3_FRAMEMC2_SUB11_M11_clickmcfun", "clickmc", K::Play};
const Opener LEVEL3_FRAMEMC3_SUB13_M13_ClickFun{"LEVEL3_FRAMEMC3_SUB13_M13_ClickFun", "clickmc", K::Nested};
const Opener LEVEL3_FRAMEMC3_SUB15_M15_ClickFun{"LEVEL3_FRAMEMC3_SUB15_M15_ClickFun", "clickmc", K::Nested};
const Opener LEVEL3_FRAMEMC4_SUB17_M17_clickmcfun{"LEVEL3_FRAMEMC4_SUB17_M17_clickmcfun", "clickmc", K::Show, 0, "a3"};
const Opener LEVEL3_FRAMEMC4_SUB18_M18_ClickFun{"LEVEL3_FRAMEMC4_SUB18_M18_ClickFun", "clickmc", K::Nested};
const Opener LEVEL3_FRAMEMC4_SUB20_M20_ClickFun{"LEVEL3_FRAMEMC4_SUB20_M20_ClickFun", "clickmc", K::Nested};
const Opener LEVEL3_FRAMEMC5_SUB22_M22_clickmcfun{"LEVEL3_FRAMEMC5_SUB22_M22_clickmcfun", "clickmc", K::Play};
const Opener LEVEL3_FRAMEMC5_SUB23_M23_ClickFun{"LEVEL3_FRAMEMC5_SUB23_M23_ClickFun", "clickmc", K::Nested};
const Opener LEVEL3_FRAMEMC5_SUB24_M24_ClickFun{"LEVEL3_FRAMEMC5_SUB24_M24_ClickFun", "clickmc", K::Nested};
const Opener LEVEL3_INNERWINDOWMC_IN7_clickmcfun{"LEVEL3_INNERWINDOWMC_IN7_clickmcfun", "clickmc", K::Show};
const Opener LEVEL3_INNERWINDOWMC_IN8_clickmcfun{"LEVEL3_INNERWINDOWMC_IN8_clickmcfun", "clickmc", K::Play};
const Opener LEVEL3_INNERWINDOWMC_IN9_clickmcfun{"LEVEL3_INNERWINDOWMC_IN9_clickmcfun", "clickmc", K::Play};

using L = Level3;

std::vector<Hotspot> hotspots() {
    return {
        // ---- view 1 (Clip1)
        // m1, m2: openers giving copy 2 and copy 1 of item 4
        {1, "LEVEL3_M1Fun", "LEVEL3_FRAMEMC1_SUB1", "LEVEL3_FRAMEMC1_SUB1FUN_2",
         look("LEVEL3_FRAMEMC1_SUB1FUN_1").shows(1),
         {S("LEVEL3_FRAMEMC1_SUB1FUN_2_1").jump(1, "a3").then({open(LEVEL3_FRAMEMC1_SUB1_M1_clickmcfun)}),
          stepState("LEVEL3_FRAMEMC1_SUB1FUN_2_2", 1), S("LEVEL3_FRAMEMC1_SUB1FUN_2_3").on().then({giveCopy(4, 2)})}},
        {2, "LEVEL3_M2Fun", "LEVEL3_FRAMEMC1_SUB2", "LEVEL3_FRAMEMC1_SUB2FUN_2",
         look("LEVEL3_FRAMEMC1_SUB2FUN_1").shows(2),
         {S("LEVEL3_FRAMEMC1_SUB2FUN_2_1").jump(2, "a3").then({open(LEVEL3_FRAMEMC1_SUB2_M2_clickmcfun)}),
          stepState("LEVEL3_FRAMEMC1_SUB2FUN_2_2", 2), S("LEVEL3_FRAMEMC1_SUB2FUN_2_3").on().then({giveCopy(4, 1)})}},
        // m3, m4: openers giving item 5 (for page 1) and item 6 (page 1's key)
        {3, "LEVEL3_M3Fun", "LEVEL3_FRAMEMC1_SUB3", "LEVEL3_FRAMEMC1_SUB3FUN_2",
         look("LEVEL3_FRAMEMC1_SUB3FUN_1").shows(3),
         {S("LEVEL3_FRAMEMC1_SUB3FUN_2_1").jump(3, "a3").then({open(LEVEL3_FRAMEMC1_SUB3_M3_clickmcfun)}),
          stepState("LEVEL3_FRAMEMC1_SUB3FUN_2_2", 3), S("LEVEL3_FRAMEMC1_SUB3FUN_2_3").on().then({give(5)})}},
        {4, "LEVEL3_M4Fun", "LEVEL3_FRAMEMC1_SUB4", "LEVEL3_FRAMEMC1_SUB4FUN_2",
         look("LEVEL3_FRAMEMC1_SUB4FUN_1").shows(4),
         {S("LEVEL3_FRAMEMC1_SUB4FUN_2_1").jump(4, "a3").then({open(LEVEL3_FRAMEMC1_SUB4_M4_clickmcfun)}),
          stepState("LEVEL3_FRAMEMC1_SUB4FUN_2_2", 4), S("LEVEL3_FRAMEMC1_SUB4FUN_2_3").on().then({give(6)})}},
        // m5: item 34 is the clue of m13's code (step 30); offers nothing
        {5, "LEVEL3_M5Fun", "LEVEL3_FRAMEMC1_SUB5", "LEVEL3_FRAMEMC1_SUB5FUN_2", look("LEVEL3_FRAMEMC1_SUB5FUN_1").shows(30),
         {S("LEVEL3_FRAMEMC1_SUB5FUN_2_1").jump(30, "a3").then({drop(34)}), stepState("LEVEL3_FRAMEMC1_SUB5FUN_2_2", 30),
          S("LEVEL3_FRAMEMC1_SUB5FUN_2_3").on()}},
        // m6: item 17 gives item 8
        {6, "LEVEL3_M6Fun", "LEVEL3_FRAMEMC1_SUB6", "LEVEL3_FRAMEMC1_SUB6FUN_2",
         look("LEVEL3_FRAMEMC1_SUB6FUN_1").shows(20),
         {S("LEVEL3_FRAMEMC1_SUB6FUN_2_1").jump(20, "a3").then({drop(17)}), stepState("LEVEL3_FRAMEMC1_SUB6FUN_2_2", 20),
          S("LEVEL3_FRAMEMC1_SUB6FUN_2_3").on().then({give(8)})}},
        // m7: item 2 gives item 1; item 2 comes back while page 2 has not had it (guard step 18)
        {7, "LEVEL3_M7Fun", "LEVEL3_FRAMEMC1_SUB7", "LEVEL3_FRAMEMC1_SUB7FUN_2",
         look("LEVEL3_FRAMEMC1_SUB7FUN_1").shows(14),
         {S("LEVEL3_FRAMEMC1_SUB7FUN_2_1").jump(14, "a3").then({drop(2)}), stepState("LEVEL3_FRAMEMC1_SUB7FUN_2_2", 14),
          S("LEVEL3_FRAMEMC1_SUB7FUN_2_3").on().then({returns(2, {14, 15}, 18), give(1)})}},
        // m8: item 3 gives item 9; item 3 comes back while page 4 has not had it (guard step 32)
        {8, "LEVEL3_M8Fun", "LEVEL3_FRAMEMC1_SUB8", "LEVEL3_FRAMEMC1_SUB8FUN_2",
         look("LEVEL3_FRAMEMC1_SUB8FUN_1").shows(10),
         {S("LEVEL3_FRAMEMC1_SUB8FUN_2_1").jump(10, "a3").then({drop(3)}), stepState("LEVEL3_FRAMEMC1_SUB8FUN_2_2", 10),
          S("LEVEL3_FRAMEMC1_SUB8FUN_2_3").on().then({returns(3, {10, 11}, 32), give(9)})}},

        // ---- view 2 (Clip2)
        // m9: item 11 gives item 12
        {9, "LEVEL3_M9Fun", "LEVEL3_FRAMEMC2_SUB9", "LEVEL3_FRAMEMC2_SUB9FUN_2",
         look("LEVEL3_FRAMEMC2_SUB9FUN_1").shows(9),
         {S("LEVEL3_FRAMEMC2_SUB9FUN_2_1").jump(9, "a3").then({drop(11)}), stepState("LEVEL3_FRAMEMC2_SUB9FUN_2_2", 9),
          S("LEVEL3_FRAMEMC2_SUB9FUN_2_3").on().then({give(12)})}},
        // m10: item 18 gives item 17
        {10, "LEVEL3_M10Fun", "LEVEL3_FRAMEMC2_SUB10", "LEVEL3_FRAMEMC2_SUB10FUN_2",
         look("LEVEL3_FRAMEMC2_SUB10FUN_1").shows(17),
         {S("LEVEL3_FRAMEMC2_SUB10FUN_2_1").jump(17, "a3").then({drop(18)}), stepState("LEVEL3_FRAMEMC2_SUB10FUN_2_2", 17),
          S("LEVEL3_FRAMEMC2_SUB10FUN_2_3").on().then({give(17)})}},
        // m11: the clue of m24's code (step 38), played again on every opening
        {11, "LEVEL3_M11Fun", "LEVEL3_FRAMEMC2_SUB11", "LEVEL3_FRAMEMC2_SUB11FUN_2", look("LEVEL3_FRAMEMC2_SUB11FUN_1"),
         {S("LEVEL3_FRAMEMC2_SUB11FUN_2_1").then({open(LEVEL3_FRAMEMC2_SUB11_M11_clickmcfun)}),
          S("LEVEL3_FRAMEMC2_SUB11FUN_2_2").plays().off(), S("LEVEL3_FRAMEMC2_SUB11FUN_2_3").sets(38).on()}},
        // m12: item 16 gives item 15
        {12, "LEVEL3_M12Fun", "LEVEL3_FRAMEMC2_SUB12", "LEVEL3_FRAMEMC2_SUB12FUN_2",
         look("LEVEL3_FRAMEMC2_SUB12FUN_1").shows(7),
         {S("LEVEL3_FRAMEMC2_SUB12FUN_2_1").jump(7, "a3").then({drop(16)}), stepState("LEVEL3_FRAMEMC2_SUB12FUN_2_2", 7),
          S("LEVEL3_FRAMEMC2_SUB12FUN_2_3").on().then({give(15)})}},

        // ---- view 3 (Clip3)
        // m13: the code of four nine-face pieces (answer 6, 5, 4, 7; clue step 30); gives item 20
        {13, "LEVEL3_M13Fun", "LEVEL3_FRAMEMC3_SUB13", "LEVEL3_FRAMEMC3_SUB13FUN_2",
         look("LEVEL3_FRAMEMC3_SUB13FUN_1").shows(24),
         {S("LEVEL3_FRAMEMC3_SUB13FUN_2_1").jump(24, "a4").then({open(LEVEL3_FRAMEMC3_SUB13_M13_ClickFun)}),
          S("LEVEL3_FRAMEMC3_SUB13FUN_2_2").jump(24, "a4").then({arm(L::LEVEL3_FRAMEMC3_SUB13_M13)}),
          stepState("LEVEL3_FRAMEMC3_SUB13FUN_2_3", 24), S("LEVEL3_FRAMEMC3_SUB13FUN_2_4").on().then({give(20)})}},
        // m14: item 10 at once
        {14, "LEVEL3_M14Fun", "LEVEL3_FRAMEMC3_SUB14", "LEVEL3_FRAMEMC3_SUB14FUN_2",
         look("LEVEL3_FRAMEMC3_SUB14FUN_1").showsTaken(10), {S("LEVEL3_FRAMEMC3_SUB14FUN_2_1").then({give(10)})}},
        // m15: the four switches, all to be on at one check; gives item 2
        {15, "LEVEL3_M15Fun", "LEVEL3_FRAMEMC3_SUB15", "LEVEL3_FRAMEMC3_SUB15FUN_2",
         look("LEVEL3_FRAMEMC3_SUB15FUN_1").shows(13),
         {S("LEVEL3_FRAMEMC3_SUB15FUN_2_1").jump(13, "a4").then({open(LEVEL3_FRAMEMC3_SUB15_M15_ClickFun)}),
          S("LEVEL3_FRAMEMC3_SUB15FUN_2_2").jump(13, "a4").then({arm(L::LEVEL3_FRAMEMC3_SUB15_M15)}),
          stepState("LEVEL3_FRAMEMC3_SUB15FUN_2_3", 13), S("LEVEL3_FRAMEMC3_SUB15FUN_2_4").on().then({give(2)})}},
        // m16: item 7 at once
        {16, "LEVEL3_M16Fun", "LEVEL3_FRAMEMC3_SUB16", "LEVEL3_FRAMEMC3_SUB16FUN_2",
         look("LEVEL3_FRAMEMC3_SUB16FUN_1").showsTaken(7), {S("LEVEL3_FRAMEMC3_SUB16FUN_2_1").then({give(7)})}},

        // ---- view 4 (Clip4)
        // m17: item 30 (registered after 300 ms), then a tap; gives item 24
        {17, "LEVEL3_M17Fun", "LEVEL3_FRAMEMC4_SUB17", "LEVEL3_FRAMEMC4_SUB17FUN_2",
         look("LEVEL3_FRAMEMC4_SUB17FUN_1").shows(35).thenShows(36),
         {S("LEVEL3_FRAMEMC4_SUB17FUN_2_1").jump(35, "a2").then({dropLater(30)}),
          S("LEVEL3_FRAMEMC4_SUB17FUN_2_2").sets(35).jump(36, "a3").then({open(LEVEL3_FRAMEMC4_SUB17_M17_clickmcfun)}),
          S("LEVEL3_FRAMEMC4_SUB17FUN_2_3").sets(36).then({give(24)})}},
        // m18: the code of four ten-face pieces (answer 2, 10, 9, 1; clue step 47); gives item 23
        {18, "LEVEL3_M18Fun", "LEVEL3_FRAMEMC4_SUB18", "LEVEL3_FRAMEMC4_SUB18FUN_2",
         look("LEVEL3_FRAMEMC4_SUB18FUN_1").shows(37),
         {S("LEVEL3_FRAMEMC4_SUB18FUN_2_1").jump(37, "a4").then({open(LEVEL3_FRAMEMC4_SUB18_M18_ClickFun)}),
          S("LEVEL3_FRAMEMC4_SUB18FUN_2_2").jump(37, "a4").then({arm(L::LEVEL3_FRAMEMC4_SUB18_M18)}),
          stepState("LEVEL3_FRAMEMC4_SUB18FUN_2_3", 37), S("LEVEL3_FRAMEMC4_SUB18FUN_2_4").on().then({give(23)})}},
        // m19: item 21 at once
        {19, "LEVEL3_M19Fun", "LEVEL3_FRAMEMC4_SUB19", "LEVEL3_FRAMEMC4_SUB19FUN_2",
         look("LEVEL3_FRAMEMC4_SUB19FUN_1").showsTaken(21), {S("LEVEL3_FRAMEMC4_SUB19FUN_2_1").then({give(21)})}},
        // m20: the code of four four-face pieces (answer 2, 3, 1, 4; no clue); gives item 22
        {20, "LEVEL3_M20Fun", "LEVEL3_FRAMEMC4_SUB20", "LEVEL3_FRAMEMC4_SUB20FUN_2",
         look("LEVEL3_FRAMEMC4_SUB20FUN_1").shows(12),
         {S("LEVEL3_FRAMEMC4_SUB20FUN_2_1").jump(12, "a4").then({open(LEVEL3_FRAMEMC4_SUB20_M20_ClickFun)}),
          S("LEVEL3_FRAMEMC4_SUB20FUN_2_2").jump(12, "a4").then({arm(L::LEVEL3_FRAMEMC4_SUB20_M20)}),
          stepState("LEVEL3_FRAMEMC4_SUB20FUN_2_3", 12), S("LEVEL3_FRAMEMC4_SUB20FUN_2_4").on().then({give(22)})}},
        // m21: item 14; closes itself once (follow-up step 40), its pickup, item 25, lies in the look
        {21, "LEVEL3_M21Fun", "LEVEL3_FRAMEMC4_SUB21", "LEVEL3_FRAMEMC4_SUB21FUN_2",
         look("LEVEL3_FRAMEMC4_SUB21FUN_1").shows(39).follow(40).then(L::m21Look),
         {S("LEVEL3_FRAMEMC4_SUB21FUN_2_1").jump(39, "a3").then({drop(14)}), stepState("LEVEL3_FRAMEMC4_SUB21FUN_2_2", 39),
          S("LEVEL3_FRAMEMC4_SUB21FUN_2_3").on().then({closesSelf(40)})}},

        // ---- view 5 (Clip5)
        // m22: locked until the ladder; the clue of m18's code (step 47), played on every opening
        {22, "LEVEL3_M22Fun", "LEVEL3_FRAMEMC5_SUB22", "LEVEL3_FRAMEMC5_SUB22FUN_2", look("LEVEL3_FRAMEMC5_SUB22FUN_1"),
         {S("LEVEL3_FRAMEMC5_SUB22FUN_2_1").then({open(LEVEL3_FRAMEMC5_SUB22_M22_clickmcfun)}),
          S("LEVEL3_FRAMEMC5_SUB22FUN_2_2").plays().off(), S("LEVEL3_FRAMEMC5_SUB22FUN_2_3").sets(47).on()}},
        // m23: tap areas c1 … c4 step the faces b1 … b4 (answer 5, 4, 3, 2; clue step 5); solving
        // takes item 6 out of the inventory; gives item 31
        {23, "LEVEL3_M23Fun", "LEVEL3_FRAMEMC5_SUB23", "LEVEL3_FRAMEMC5_SUB23FUN_2",
         look("LEVEL3_FRAMEMC5_SUB23FUN_1").shows(6),
         {S("LEVEL3_FRAMEMC5_SUB23FUN_2_1").jump(6, "a4").then({open(LEVEL3_FRAMEMC5_SUB23_M23_ClickFun)}),
          S("LEVEL3_FRAMEMC5_SUB23FUN_2_2").jump(6, "a4").then({arm(L::LEVEL3_FRAMEMC5_SUB23_M23)}),
          stepState("LEVEL3_FRAMEMC5_SUB23FUN_2_3", 6), S("LEVEL3_FRAMEMC5_SUB23FUN_2_4").on().then({give(31)})}},
        // m24: the code of three six-face pieces (answer 3, 4, 2; clue step 38); gives item 26
        {24, "LEVEL3_M24Fun", "LEVEL3_FRAMEMC5_SUB24", "LEVEL3_FRAMEMC5_SUB24FUN_2",
         look("LEVEL3_FRAMEMC5_SUB24FUN_1").shows(26),
         {S("LEVEL3_FRAMEMC5_SUB24FUN_2_1").jump(26, "a4").then({open(LEVEL3_FRAMEMC5_SUB24_M24_ClickFun)}),
          S("LEVEL3_FRAMEMC5_SUB24FUN_2_2").jump(26, "a4").then({arm(L::LEVEL3_FRAMEMC5_SUB24_M24)}),
          stepState("LEVEL3_FRAMEMC5_SUB24FUN_2_3", 26), S("LEVEL3_FRAMEMC5_SUB24FUN_2_4").on().then({give(26)})}},
        // m25: items 24 then 28 give item 29
        {25, "LEVEL3_M25Fun", "LEVEL3_FRAMEMC5_SUB25", "LEVEL3_FRAMEMC5_SUB25FUN_2",
         look("LEVEL3_FRAMEMC5_SUB25FUN_1").shows(41).thenShows(42),
         {S("LEVEL3_FRAMEMC5_SUB25FUN_2_1").jump(41, "a3").then({drop(24)}), stepState("LEVEL3_FRAMEMC5_SUB25FUN_2_2", 41),
          S("LEVEL3_FRAMEMC5_SUB25FUN_2_3").on().jump(42, "a5").then({drop(28, "hitMc1")}),
          stepState("LEVEL3_FRAMEMC5_SUB25FUN_2_4", 42), S("LEVEL3_FRAMEMC5_SUB25FUN_2_5").on().then({give(29)})}},
        // m26: items 29 then 23 give item 32
        {26, "LEVEL3_M26Fun", "LEVEL3_FRAMEMC5_SUB26", "LEVEL3_FRAMEMC5_SUB26FUN_2",
         look("LEVEL3_FRAMEMC5_SUB26FUN_1").shows(48).thenShows(49),
         {S("LEVEL3_FRAMEMC5_SUB26FUN_2_1").jump(48, "a3").then({drop(29)}), stepState("LEVEL3_FRAMEMC5_SUB26FUN_2_2", 48),
          S("LEVEL3_FRAMEMC5_SUB26FUN_2_3").on().jump(49, "a5").then({drop(23, "hitMc1")}),
          stepState("LEVEL3_FRAMEMC5_SUB26FUN_2_4", 49), S("LEVEL3_FRAMEMC5_SUB26FUN_2_5").on().then({give(32)})}},
        // m27: the exit. Items 31 then 32, each registered after 300 ms; the close-up closes itself
        // with input still off, and the room look (follow-up step 52) plays the thank-you clip,
        // whose end shows the finish page.
        {27, "LEVEL3_M27Fun", "LEVEL3_FRAMEMC5_SUB27", "LEVEL3_FRAMEMC5_SUB27FUN_2",
         look("LEVEL3_FRAMEMC5_SUB27FUN_1").shows(51).follow(52).thankYou("LEVEL3_THANKYOUMC", "LEVEL3_THANKYOUMC_1", "LEVEL3_THANKYOUMC_2"),
         {S("LEVEL3_FRAMEMC5_SUB27FUN_2_1").jump(50, "a2").then({dropLater(31)}),
          S("LEVEL3_FRAMEMC5_SUB27FUN_2_2").sets(50).jump(51, "a4").then({dropLater(32, "hitMc1")}),
          stepState("LEVEL3_FRAMEMC5_SUB27FUN_2_3", 51), S("LEVEL3_FRAMEMC5_SUB27FUN_2_4").then({closesSelf(52)})}},
    };
}

// The window's pages: the shell shows page k when item INWINDArr[3][k] is pressed while the
// window is empty. A page is made anew at each showing, so its state is rebuilt from the steps.
std::vector<Page> pages() {
    return {
        // in_1, opened by item 6: item 5 sets the clue of m23's code (step 5); item 6 stays
        {1, "LEVEL3_INNERWINDOWMC_FUN1", "LEVEL3_INNERWINDOWMC_IN1", false,
         {S("LEVEL3_INNERWINDOWMC_IN1_1").jump(5, "a2").then({drop(5)}), S("LEVEL3_INNERWINDOWMC_IN1_2").sets(5)}},
        // in_2, opened by item 9: both copies of item 4, then item 25, then item 2 (each registered
        // after 300 ms); item 2 comes back while m7 has not had it (guard step 19); gives item 27
        {2, "LEVEL3_INNERWINDOWMC_FUN2", "LEVEL3_INNERWINDOWMC_IN2", true,
         {S("LEVEL3_INNERWINDOWMC_IN2_1")
              .then({counted().later()}),
          S("LEVEL3_INNERWINDOWMC_IN2_2").jump(45, "a3").then({dropLater(25, "hitMc1")}),
          S("LEVEL3_INNERWINDOWMC_IN2_3").sets(45).jump(15, "a5").then({dropLater(2, "hitMc2")}),
          stepState("LEVEL3_INNERWINDOWMC_IN2_4", 15),
          S("LEVEL3_INNERWINDOWMC_IN2_5").on().then({returns(2, {14, 15}, 19), give(27)})}},
        // in_3, opened by item 15: item 21 gives item 3
        {3, "LEVEL3_INNERWINDOWMC_FUN3", "LEVEL3_INNERWINDOWMC_IN3", true,
         {S("LEVEL3_INNERWINDOWMC_IN3_1").jump(8, "a2").then({drop(21)}),
          S("LEVEL3_INNERWINDOWMC_IN3_2").sets(8).then({give(3)})}},
        // in_4, opened by item 13: item 3 gives item 33; item 3 comes back while m8 has not had it
        // (guard step 33)
        {4, "LEVEL3_INNERWINDOWMC_FUN4", "LEVEL3_INNERWINDOWMC_IN4", true,
         {S("LEVEL3_INNERWINDOWMC_IN4_1").jump(11, "a3").then({drop(3)}), stepState("LEVEL3_INNERWINDOWMC_IN4_2", 11),
          S("LEVEL3_INNERWINDOWMC_IN4_3").on().then({returns(3, {10, 11}, 33), give(33)})}},
        // in_5, opened by item 33: item 37 gives item 30
        {5, "LEVEL3_INNERWINDOWMC_FUN5", "LEVEL3_INNERWINDOWMC_IN5", true,
         {S("LEVEL3_INNERWINDOWMC_IN5_1").jump(34, "a3").then({drop(37)}), stepState("LEVEL3_INNERWINDOWMC_IN5_2", 34),
          S("LEVEL3_INNERWINDOWMC_IN5_3").on().then({give(30)})}},
        // in_6, opened by item 12: items 36 then 7 give item 34
        {6, "LEVEL3_INNERWINDOWMC_FUN6", "LEVEL3_INNERWINDOWMC_IN6", true,
         {S("LEVEL3_INNERWINDOWMC_IN6_1").jump(28, "a3").then({drop(36)}), stepState("LEVEL3_INNERWINDOWMC_IN6_2", 28),
          S("LEVEL3_INNERWINDOWMC_IN6_3").on().jump(29, "a5").then({drop(7, "hitMc1")}),
          stepState("LEVEL3_INNERWINDOWMC_IN6_4", 29), S("LEVEL3_INNERWINDOWMC_IN6_5").on().then({give(34)})}},
        // in_7, opened by item 22: a tap shows the end at once; gives item 35
        {7, "LEVEL3_INNERWINDOWMC_FUN7", "LEVEL3_INNERWINDOWMC_IN7", true,
         {S("LEVEL3_INNERWINDOWMC_IN7_1").jump(21, "a2").then({open(LEVEL3_INNERWINDOWMC_IN7_clickmcfun)}),
          S("LEVEL3_INNERWINDOWMC_IN7_2").sets(21).then({give(35)})}},
        // in_8, opened by item 26: a tap plays the page open; gives item 36
        {8, "LEVEL3_INNERWINDOWMC_FUN8", "LEVEL3_INNERWINDOWMC_IN8", true,
         {S("LEVEL3_INNERWINDOWMC_IN8_1").jump(27, "a3").then({open(LEVEL3_INNERWINDOWMC_IN8_clickmcfun)}),
          stepState("LEVEL3_INNERWINDOWMC_IN8_2", 27), S("LEVEL3_INNERWINDOWMC_IN8_3").on().then({give(36)})}},
        // in_9, opened by item 20: a tap plays the page open; gives item 37
        {9, "LEVEL3_INNERWINDOWMC_FUN9", "LEVEL3_INNERWINDOWMC_IN9", true,
         {S("LEVEL3_INNERWINDOWMC_IN9_1").jump(25, "a3").then({open(LEVEL3_INNERWINDOWMC_IN9_clickmcfun)}),
          stepState("LEVEL3_INNERWINDOWMC_IN9_2", 25), S("LEVEL3_INNERWINDOWMC_IN9_3").on().then({give(37)})}},
        // in_10, opened by item 19: item 1 gives item 18
        {10, "LEVEL3_INNERWINDOWMC_FUN10", "LEVEL3_INNERWINDOWMC_IN10", true,
         {S("LEVEL3_INNERWINDOWMC_IN10_1").jump(16, "a2").then({drop(1)}),
          S("LEVEL3_INNERWINDOWMC_IN10_2").sets(16).then({give(18)})}},
    };
}

// ---- the in-room clips: the states at their labels "a1", "a2", …

}  // namespace

// view 2's rope, a staged target in the arrival shape: items 35, 8 and 10 (steps 22, 23, 31),
// each registered after 300 ms and only while no close-up is open; gives item 13
const std::vector<State>& Level3::ropeStates() {
    static const std::vector<State> s{
        S("LEVEL3_FRAMEMC2_ROPE_1").jump(22, "a2").then({dropLater(35).inRoom()}),
        S("LEVEL3_FRAMEMC2_ROPE_2").sets(22).jump(23, "a3").then({dropLater(8, "hitMc1").inRoom()}),
        S("LEVEL3_FRAMEMC2_ROPE_3").sets(23).jump(31, "a5").then({dropLater(10, "hitMc2").inRoom()}),
        stepState("LEVEL3_FRAMEMC2_ROPE_4", 31),
        S("LEVEL3_FRAMEMC2_ROPE_5").on().then({give(13)}),
    };
    return s;
}

// view 5's ladder, the short drop form: item 27 (step 46) unlocks m22
const std::vector<State>& Level3::ladderStates() {
    static const std::vector<State> s{
        S("LEVEL3_FRAMEMC5_LADDER_1").jump(46, "a2").then({drop(27).inRoom()}),
        S("LEVEL3_FRAMEMC5_LADDER_2").sets(46).then({unlocks(Globe3::kLocked)}),
    };
    return s;
}

const LevelDef& Level3::def() {
    static const LevelDef d = withFacts(level3::facts(), {
        .controller = "Level3",
        .record = "Globe3",
        .timerStore = "sublevel3shared",
        .goName = "LEVEL3_GOFUN",
        .initName = "LevelMC3InitCallFun",
        .inWindName = "LevelMC3InitInWindCallFun",
        .labelName = "LEVEL3_Label",
        .views =
            {
                {.v = 1, .name = "LEVEL3_FRAMEMC_FUN1", .ref = "LEVEL3_FRAMEMC1", .right = 2},
                {.v = 2, .name = "LEVEL3_FRAMEMC_FUN2", .ref = "LEVEL3_FRAMEMC2", .right = 3,
                 .left = 1, .setUp = ropeSetUp},
                {.v = 3, .name = "LEVEL3_FRAMEMC_FUN3", .ref = "LEVEL3_FRAMEMC3",
                 .right = 4, .left = 2},
                {.v = 4, .name = "LEVEL3_FRAMEMC_FUN4", .ref = "LEVEL3_FRAMEMC4", .right = 5,
                 .left = 3},
                {.v = 5, .name = "LEVEL3_FRAMEMC_FUN5", .ref = "LEVEL3_FRAMEMC5", .left = 4,
                 .setUp = ladderSetUp},
            },
        .hotspots = hotspots(),
        .pages = pages(),
        // Row r for view r: right, left, up, down (1 shown). The level never changes it.
        .startButtons = tbl::rows({{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}, {0, 1, 0, 0}}),
        // Item 4's two copies, placed on window page 2 only: steps 43, 44.
        .counted = {.steps = {43, 44}, .insideWindow = true},
    });
    return d;
}

void Level3::install(LevelHooks& h) {
    lvl::install(h, def(), globeRefOf<Globe3>());
}

// ---------------------------------------------------------------- puzzles

// The codes: the pieces numbered and on face 1 at every arming; the solving tap closes the nested
// close-up and plays on from "a3" after 300 ms, whose state records the done step.
using puzzles::FrameCycleCode;
FrameCycleCode Level3::LEVEL3_FRAMEMC3_SUB13_M13{
    FrameCycleCode::puzzleFrame(4, 10, &level3::LEVEL3_FRAMEMC3_SUB13_M13_FinArray, {30}, "LEVEL3_FRAMEMC3_SUB13_M13_changefun")};
FrameCycleCode Level3::LEVEL3_FRAMEMC4_SUB18_M18{
    FrameCycleCode::puzzleFrame(4, 11, &level3::LEVEL3_FRAMEMC4_SUB18_M18_FinArray, {47}, "LEVEL3_FRAMEMC4_SUB18_M18_changefun")};
FrameCycleCode Level3::LEVEL3_FRAMEMC4_SUB20_M20{
    FrameCycleCode::puzzleFrame(4, 5, &level3::LEVEL3_FRAMEMC4_SUB20_M20_FinArray, {}, "LEVEL3_FRAMEMC4_SUB20_M20_changefun")};
// m23: tap areas c1 … c4 without the hand cursor, faces b1 … b4; item 6 leaves on the solution
FrameCycleCode Level3::LEVEL3_FRAMEMC5_SUB23_M23{[] {
    auto c = FrameCycleCode::puzzleFrame(4, 6, &level3::LEVEL3_FRAMEMC5_SUB23_M23_FinArray, {5}, "LEVEL3_FRAMEMC5_SUB23_M23_changefun");
    c.facePrefix = "b";
    c.handCursor = false;
    c.takeOut = {6};
    return c;
}()};
FrameCycleCode Level3::LEVEL3_FRAMEMC5_SUB24_M24{
    FrameCycleCode::puzzleFrame(3, 7, &level3::LEVEL3_FRAMEMC5_SUB24_M24_FinArray, {38}, "LEVEL3_FRAMEMC5_SUB24_M24_changefun")};

// m15: four switches, checked 600 ms after each tap
puzzles::AllSwitches Level3::LEVEL3_FRAMEMC3_SUB15_M15{{.prefix = "c",
                                                       .switches = 4,
                                                       .onLabel = "a3",
                                                       .checkDelayMs = 600,
                                                       .solveDelayMs = 300,
                                                       .solvedLabel = "a3",
                                                       .handlerName = "LEVEL3_FRAMEMC3_SUB15_M15_changefun",
                                                       .checkName = "news"}};

// ---------------------------------------------------------------- in-room clips

void Level3::ropeSetUp(const ClipRef& view) { attachRoomClip(view, "rope", "LEVEL3_FRAMEMC2_ROPE", ropeStates()); }

void Level3::ladderSetUp(const ClipRef& view) { attachRoomClip(view, "ladder", "LEVEL3_FRAMEMC5_LADDER", ladderStates()); }

// ---------------------------------------------------------------- m21's look

void Level3::m21Look(const ClipRef& look) {
    if (step(39)) give(look, 25);
}
