#pragma once
// Level1: the controller of level 1. A house of six views (the scene clip LevelMClip1, labels
// "a1" to "a6", view clips Clip1 to Clip6) with 30 hotspots m1 to m30, loose pickups in views 2, 4
// and 5, an inspection window InWind with seven pages in_1 to in_7, and the exit through the
// thank-you clip to the finish page.
//
// Everything it keeps is class-level: an instance is only the clip that the shell places beside
// the scene clip, whose arrival on the stage runs the go-function. Its clip references are named
// after the path of the clip they hold (LEVEL1_FRAMEMC4_SUB17 is hotspot m17 of view 4,
// LEVEL1_FRAMEMC4_SUB17_M17 its close-up m17_1), its scripts after the clip they belong to
// (LEVEL1_FRAMEMC4_SUB17FUN_2_3 is the script of m17_1's label "a3").
//
// The puzzles' fields and operations come from Level1Puzzles; the puzzles reach the close-up
// references below as Level1::NAME.
#include <memory>
#include <vector>

#include "com/LevelApi.h"
#include "com/Tables.h"
#include "com/level1/Level1Puzzles.h"
#include "platform/clip.h"

namespace plat {
class Store;
}

struct Level1 : Level1Puzzles {
    static constexpr int kViews = 6;
    static constexpr int kPages = 7;
    static constexpr const char* kStoreName = "sublevel1shared";

    // ======================================================================================
    // The level controller interface
    // ======================================================================================
    // Fills level 1's slot of the level table.
    static void install(LevelHooks& h);
    // The scene clip LevelMClip1 (level choice and new game).
    static plat::ClipRef createScene();
    // The constructor: takes MainClass::currentMovieClip as the scene clip, builds BtnMcArray and
    // returns the controller clip "Level1", which runs LEVEL1_GOFUN when it is placed on the stage.
    static plat::ClipRef createController();
    static void init(plat::Event& e);  // placed on the stage: LEVEL1_GOFUN, once per instance
    static void LEVEL1_GOFUN();
    static void LevelMC1InitCallFun();        // window to "empty"; view scripts at "a1" … "a6"
    static void LevelMC1InitInWindCallFun();  // page scripts at the window's "a1" … "a7"
    static void ZoomScriptFun();              // hotspot scripts of the view shown
    static void BtnVisibleFun();              // the five buttons shown and armed
    static void LEVELSAVEFUN();               // play record into "sublevel1shared", written out
    static void LEVELLOADFUN();               // play record from "sublevel1shared"
    static void LEVELCLEARFUN();              // "sublevel1shared" emptied
    static void resetAllState();              // in-process restart: every field back to its start

    // ---- the level play record
    inline static double timeCnt = 0;
    inline static int score = 0;
    inline static bool gametimeStart = false;
    inline static bool gameStatus = false;
    inline static std::shared_ptr<plat::Store> SUBLEVEL_SO;  // "sublevel1shared", taken at each use

    // ---- view buttons
    // One-based: 1 RightBtn, 2 LeftBtn, 3 UpBtn, 4 DownBtn.
    inline static std::vector<plat::ClipRef> BtnMcArray;
    // Row r for view r: right, left, up, down (1 shown). View 1's left opens with step 35,
    // view 6's right with step 4.
    static tbl::IntRows startBtnVisibleArray() {
        return tbl::rows({{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}, {0, 1, 0, 0}});
    }
    inline static tbl::IntRows BtnVisibleArray = startBtnVisibleArray();
    inline static double LEVEL1_Label = 0;  // the view shown, from the scene clip's label

    // ---- the counted-item target m2: the steps that tell copies 1 to 4 lie there
    inline static const tbl::Ints LEVEL1_FRAMEMC1_SUB2_M2_ARR = tbl::one({18, 19, 20, 21});

    // ======================================================================================
    // Clip references and scripts
    // ======================================================================================
    inline static plat::ClipRef LevelMC1;              // the scene clip, from the constructor
    inline static plat::ClipRef LEVEL1_FRAMEMC;        // the same, set by every LevelMC1InitCallFun
    inline static plat::ClipRef LEVEL1_INNERWINDOWMC;  // the inspection window InWind
    inline static plat::ClipRef LEVEL1_THANKYOUMC;     // the thank-you clip in m26's room look

    // ---- views
    inline static plat::ClipRef LEVEL1_FRAMEMC1, LEVEL1_FRAMEMC2, LEVEL1_FRAMEMC3, LEVEL1_FRAMEMC4, LEVEL1_FRAMEMC5,
        LEVEL1_FRAMEMC6;
    static void LEVEL1_FRAMEMC_FUN1();
    static void LEVEL1_FRAMEMC_FUN2();
    static void LEVEL1_FRAMEMC_FUN3();
    static void LEVEL1_FRAMEMC_FUN4();
    static void LEVEL1_FRAMEMC_FUN5();
    static void LEVEL1_FRAMEMC_FUN6();

    // ---- view 1 (Clip1): hotspots m1 to m5
    // m1: door with the dot-and-line puzzle
    inline static plat::ClipRef LEVEL1_FRAMEMC1_SUB1;     // hotspot m1
    inline static plat::ClipRef LEVEL1_FRAMEMC1_SUB1_M1;  // its close-up m1_1
    static void LEVEL1_M1Fun();
    static void LEVEL1_FRAMEMC1_SUB1FUN_1();
    static void LEVEL1_FRAMEMC1_SUB1FUN_2();
    static void LEVEL1_FRAMEMC1_SUB1FUN_2_1();
    static void LEVEL1_FRAMEMC1_SUB1FUN_2_2();
    static void LEVEL1_FRAMEMC1_SUB1FUN_2_3();
    // m2: counted-item target for the four copies of item 4
    inline static plat::ClipRef LEVEL1_FRAMEMC1_SUB2;     // hotspot m2
    inline static plat::ClipRef LEVEL1_FRAMEMC1_SUB2_M2;  // its close-up m2_1
    static void LEVEL1_M2Fun();
    static void LEVEL1_FRAMEMC1_SUB2FUN_1();
    static void LEVEL1_FRAMEMC1_SUB2FUN_2();
    static void LEVEL1_FRAMEMC1_SUB2FUN_2_1();
    static void LEVEL1_FRAMEMC1_SUB2FUN_2_2();
    // m3: door to view 3 (self-closing)
    inline static plat::ClipRef LEVEL1_FRAMEMC1_SUB3;     // hotspot m3
    inline static plat::ClipRef LEVEL1_FRAMEMC1_SUB3_M3;  // its close-up m3_1
    static void LEVEL1_M3Fun();
    static void LEVEL1_FRAMEMC1_SUB3FUN_1();
    static void LEVEL1_FRAMEMC1_SUB3FUN_2();
    static void LEVEL1_FRAMEMC1_SUB3FUN_2_1();
    static void LEVEL1_FRAMEMC1_SUB3FUN_2_2();
    static void LEVEL1_FRAMEMC1_SUB3FUN_2_3();
    static void LEVEL1_FRAMEMC1_SUB3FUN_2_4();
    static void LEVEL1_FRAMEMC1_SUB3FUN_2_5();
    // m4: neighbour-swap puzzle
    inline static plat::ClipRef LEVEL1_FRAMEMC1_SUB4;     // hotspot m4
    inline static plat::ClipRef LEVEL1_FRAMEMC1_SUB4_M4;  // its close-up m4_1
    static void LEVEL1_M4Fun();
    static void LEVEL1_FRAMEMC1_SUB4FUN_1();
    static void LEVEL1_FRAMEMC1_SUB4FUN_2();
    static void LEVEL1_FRAMEMC1_SUB4FUN_2_1();
    static void LEVEL1_FRAMEMC1_SUB4FUN_2_2();
    // m5: staged drop target, items 20 and 29
    inline static plat::ClipRef LEVEL1_FRAMEMC1_SUB5;     // hotspot m5
    inline static plat::ClipRef LEVEL1_FRAMEMC1_SUB5_M5;  // its close-up m5_1
    static void LEVEL1_M5Fun();
    static void LEVEL1_FRAMEMC1_SUB5FUN_1();
    static void LEVEL1_FRAMEMC1_SUB5FUN_2();
    static void LEVEL1_FRAMEMC1_SUB5FUN_2_1();
    static void LEVEL1_FRAMEMC1_SUB5FUN_2_2();
    static void LEVEL1_FRAMEMC1_SUB5FUN_2_3();
    static void LEVEL1_FRAMEMC1_SUB5FUN_2_4();
    // ---- view 2 (Clip2): hotspots m6 to m10
    // m6: door with the tap-order puzzle
    inline static plat::ClipRef LEVEL1_FRAMEMC2_SUB6;     // hotspot m6
    inline static plat::ClipRef LEVEL1_FRAMEMC2_SUB6_M6;  // its close-up m6_1
    static void LEVEL1_M6Fun();
    static void LEVEL1_FRAMEMC2_SUB6FUN_1();
    static void LEVEL1_FRAMEMC2_SUB6FUN_2();
    static void LEVEL1_FRAMEMC2_SUB6FUN_2_1();
    static void LEVEL1_FRAMEMC2_SUB6FUN_2_2();
    static void LEVEL1_FRAMEMC2_SUB6FUN_2_3();
    static void LEVEL1_FRAMEMC2_SUB6FUN_2_4();
    // m7: clue viewer
    inline static plat::ClipRef LEVEL1_FRAMEMC2_SUB7;     // hotspot m7
    inline static plat::ClipRef LEVEL1_FRAMEMC2_SUB7_M7;  // its close-up m7_1
    static void LEVEL1_M7Fun();
    static void LEVEL1_FRAMEMC2_SUB7FUN_1();
    static void LEVEL1_FRAMEMC2_SUB7FUN_2();
    static void LEVEL1_FRAMEMC2_SUB7FUN_2_1();
    static void LEVEL1_FRAMEMC2_SUB7FUN_2_2();
    static void LEVEL1_FRAMEMC2_SUB7FUN_2_3();
    static void LEVEL1_FRAMEMC2_SUB7FUN_2_4();
    static void LEVEL1_FRAMEMC2_SUB7FUN_2_5();
    static void LEVEL1_FRAMEMC2_SUB7FUN_2_6();
    static void LEVEL1_FRAMEMC2_SUB7FUN_2_7();
    static void LEVEL1_FRAMEMC2_SUB7FUN_2_8();
    static void LEVEL1_FRAMEMC2_SUB7FUN_2_9();
    // m8: clue spot of m4
    inline static plat::ClipRef LEVEL1_FRAMEMC2_SUB8;     // hotspot m8
    inline static plat::ClipRef LEVEL1_FRAMEMC2_SUB8_M8;  // its close-up m8_1
    static void LEVEL1_M8Fun();
    static void LEVEL1_FRAMEMC2_SUB8FUN_1();
    static void LEVEL1_FRAMEMC2_SUB8FUN_2();
    static void LEVEL1_FRAMEMC2_SUB8FUN_2_1();
    // m9: door with a code of four ten-face dials
    inline static plat::ClipRef LEVEL1_FRAMEMC2_SUB9;     // hotspot m9
    inline static plat::ClipRef LEVEL1_FRAMEMC2_SUB9_M9;  // its close-up m9_1
    static void LEVEL1_M9Fun();
    static void LEVEL1_FRAMEMC2_SUB9FUN_1();
    static void LEVEL1_FRAMEMC2_SUB9FUN_2();
    static void LEVEL1_FRAMEMC2_SUB9FUN_2_1();
    static void LEVEL1_FRAMEMC2_SUB9FUN_2_2();
    static void LEVEL1_FRAMEMC2_SUB9FUN_2_3();
    static void LEVEL1_FRAMEMC2_SUB9FUN_2_4();
    // m10: four-slot target
    inline static plat::ClipRef LEVEL1_FRAMEMC2_SUB10;      // hotspot m10
    inline static plat::ClipRef LEVEL1_FRAMEMC2_SUB10_M10;  // its close-up m10_1
    static void LEVEL1_M10Fun();
    static void LEVEL1_FRAMEMC2_SUB10FUN_1();
    static void LEVEL1_FRAMEMC2_SUB10FUN_2();
    static void LEVEL1_FRAMEMC2_SUB10FUN_2_1();
    static void LEVEL1_FRAMEMC2_SUB10FUN_2_2();
    // ---- view 3 (Clip3): hotspots m11 to m15
    // m11: double door
    inline static plat::ClipRef LEVEL1_FRAMEMC3_SUB11;      // hotspot m11
    inline static plat::ClipRef LEVEL1_FRAMEMC3_SUB11_M11;  // its close-up m11_1
    static void LEVEL1_M11Fun();
    static void LEVEL1_FRAMEMC3_SUB11FUN_1();
    static void LEVEL1_FRAMEMC3_SUB11FUN_2();
    static void LEVEL1_FRAMEMC3_SUB11FUN_2_1();
    static void LEVEL1_FRAMEMC3_SUB11FUN_2_2();
    static void LEVEL1_FRAMEMC3_SUB11FUN_2_3();
    // m12: drop target, item 21
    inline static plat::ClipRef LEVEL1_FRAMEMC3_SUB12;      // hotspot m12
    inline static plat::ClipRef LEVEL1_FRAMEMC3_SUB12_M12;  // its close-up m12_1
    static void LEVEL1_M12Fun();
    static void LEVEL1_FRAMEMC3_SUB12FUN_1();
    static void LEVEL1_FRAMEMC3_SUB12FUN_2();
    static void LEVEL1_FRAMEMC3_SUB12FUN_2_1();
    static void LEVEL1_FRAMEMC3_SUB12FUN_2_2();
    static void LEVEL1_FRAMEMC3_SUB12FUN_2_3();
    // m13: staged drop target, items 6 and 17
    inline static plat::ClipRef LEVEL1_FRAMEMC3_SUB13;      // hotspot m13
    inline static plat::ClipRef LEVEL1_FRAMEMC3_SUB13_M13;  // its close-up m13_1
    static void LEVEL1_M13Fun();
    static void LEVEL1_FRAMEMC3_SUB13FUN_1();
    static void LEVEL1_FRAMEMC3_SUB13FUN_2();
    static void LEVEL1_FRAMEMC3_SUB13FUN_2_1();
    static void LEVEL1_FRAMEMC3_SUB13FUN_2_2();
    static void LEVEL1_FRAMEMC3_SUB13FUN_2_3();
    static void LEVEL1_FRAMEMC3_SUB13FUN_2_4();
    static void LEVEL1_FRAMEMC3_SUB13FUN_2_5();
    // m14: drop target, item 26
    inline static plat::ClipRef LEVEL1_FRAMEMC3_SUB14;      // hotspot m14
    inline static plat::ClipRef LEVEL1_FRAMEMC3_SUB14_M14;  // its close-up m14_1
    static void LEVEL1_M14Fun();
    static void LEVEL1_FRAMEMC3_SUB14FUN_1();
    static void LEVEL1_FRAMEMC3_SUB14FUN_2();
    static void LEVEL1_FRAMEMC3_SUB14FUN_2_1();
    static void LEVEL1_FRAMEMC3_SUB14FUN_2_2();
    static void LEVEL1_FRAMEMC3_SUB14FUN_2_3();
    // m15: drop target, item 30; clue spot of m18
    inline static plat::ClipRef LEVEL1_FRAMEMC3_SUB15;      // hotspot m15
    inline static plat::ClipRef LEVEL1_FRAMEMC3_SUB15_M15;  // its close-up m15_1
    static void LEVEL1_M15Fun();
    static void LEVEL1_FRAMEMC3_SUB15FUN_1();
    static void LEVEL1_FRAMEMC3_SUB15FUN_2();
    static void LEVEL1_FRAMEMC3_SUB15FUN_2_1();
    static void LEVEL1_FRAMEMC3_SUB15FUN_2_2();
    static void LEVEL1_FRAMEMC3_SUB15FUN_2_3();
    // ---- view 4 (Clip4): hotspots m16 to m21
    // m16: door; clue spot of m9
    inline static plat::ClipRef LEVEL1_FRAMEMC4_SUB16;      // hotspot m16
    inline static plat::ClipRef LEVEL1_FRAMEMC4_SUB16_M16;  // its close-up m16_1
    static void LEVEL1_M16Fun();
    static void LEVEL1_FRAMEMC4_SUB16FUN_1();
    static void LEVEL1_FRAMEMC4_SUB16FUN_2();
    static void LEVEL1_FRAMEMC4_SUB16FUN_2_1();
    static void LEVEL1_FRAMEMC4_SUB16FUN_2_2();
    static void LEVEL1_FRAMEMC4_SUB16FUN_2_3();
    // m17: door with the ball-and-rods sequence
    inline static plat::ClipRef LEVEL1_FRAMEMC4_SUB17;      // hotspot m17
    inline static plat::ClipRef LEVEL1_FRAMEMC4_SUB17_M17;  // its close-up m17_1
    static void LEVEL1_M17Fun();
    static void LEVEL1_FRAMEMC4_SUB17FUN_1();
    static void LEVEL1_FRAMEMC4_SUB17FUN_2();
    static void LEVEL1_FRAMEMC4_SUB17FUN_2_1();
    static void LEVEL1_FRAMEMC4_SUB17FUN_2_2();
    static void LEVEL1_FRAMEMC4_SUB17FUN_2_3();
    static void LEVEL1_FRAMEMC4_SUB17FUN_2_4();
    // m18: door with a code of four ten-face dials
    inline static plat::ClipRef LEVEL1_FRAMEMC4_SUB18;      // hotspot m18
    inline static plat::ClipRef LEVEL1_FRAMEMC4_SUB18_M18;  // its close-up m18_1
    static void LEVEL1_M18Fun();
    static void LEVEL1_FRAMEMC4_SUB18FUN_1();
    static void LEVEL1_FRAMEMC4_SUB18FUN_2();
    static void LEVEL1_FRAMEMC4_SUB18FUN_2_1();
    static void LEVEL1_FRAMEMC4_SUB18FUN_2_2();
    static void LEVEL1_FRAMEMC4_SUB18FUN_2_3();
    static void LEVEL1_FRAMEMC4_SUB18FUN_2_4();
    // m19: two loose items
    inline static plat::ClipRef LEVEL1_FRAMEMC4_SUB19;      // hotspot m19
    inline static plat::ClipRef LEVEL1_FRAMEMC4_SUB19_M19;  // its close-up m19_1
    static void LEVEL1_M19Fun();
    static void LEVEL1_FRAMEMC4_SUB19FUN_1();
    static void LEVEL1_FRAMEMC4_SUB19FUN_2();
    static void LEVEL1_FRAMEMC4_SUB19FUN_2_1();
    // m20: door with a code of four seven-face dials
    inline static plat::ClipRef LEVEL1_FRAMEMC4_SUB20;      // hotspot m20
    inline static plat::ClipRef LEVEL1_FRAMEMC4_SUB20_M20;  // its close-up m20_1
    static void LEVEL1_M20Fun();
    static void LEVEL1_FRAMEMC4_SUB20FUN_1();
    static void LEVEL1_FRAMEMC4_SUB20FUN_2();
    static void LEVEL1_FRAMEMC4_SUB20FUN_2_1();
    static void LEVEL1_FRAMEMC4_SUB20FUN_2_2();
    static void LEVEL1_FRAMEMC4_SUB20FUN_2_3();
    static void LEVEL1_FRAMEMC4_SUB20FUN_2_4();
    // m21: drop target, item 23
    inline static plat::ClipRef LEVEL1_FRAMEMC4_SUB21;      // hotspot m21
    inline static plat::ClipRef LEVEL1_FRAMEMC4_SUB21_M21;  // its close-up m21_1
    static void LEVEL1_M21Fun();
    static void LEVEL1_FRAMEMC4_SUB21FUN_1();
    static void LEVEL1_FRAMEMC4_SUB21FUN_2();
    static void LEVEL1_FRAMEMC4_SUB21FUN_2_1();
    static void LEVEL1_FRAMEMC4_SUB21FUN_2_2();
    static void LEVEL1_FRAMEMC4_SUB21FUN_2_3();
    // ---- view 5 (Clip5): hotspots m22 to m26
    // m22: door
    inline static plat::ClipRef LEVEL1_FRAMEMC5_SUB22;      // hotspot m22
    inline static plat::ClipRef LEVEL1_FRAMEMC5_SUB22_M22;  // its close-up m22_1
    static void LEVEL1_M22Fun();
    static void LEVEL1_FRAMEMC5_SUB22FUN_1();
    static void LEVEL1_FRAMEMC5_SUB22FUN_2();
    static void LEVEL1_FRAMEMC5_SUB22FUN_2_1();
    static void LEVEL1_FRAMEMC5_SUB22FUN_2_2();
    // m23: clue spot of m6
    inline static plat::ClipRef LEVEL1_FRAMEMC5_SUB23;      // hotspot m23
    inline static plat::ClipRef LEVEL1_FRAMEMC5_SUB23_M23;  // its close-up m23_1
    static void LEVEL1_M23Fun();
    static void LEVEL1_FRAMEMC5_SUB23FUN_1();
    static void LEVEL1_FRAMEMC5_SUB23FUN_2();
    static void LEVEL1_FRAMEMC5_SUB23FUN_2_1();
    // m24: drop target, item 11
    inline static plat::ClipRef LEVEL1_FRAMEMC5_SUB24;      // hotspot m24
    inline static plat::ClipRef LEVEL1_FRAMEMC5_SUB24_M24;  // its close-up m24_1
    static void LEVEL1_M24Fun();
    static void LEVEL1_FRAMEMC5_SUB24FUN_1();
    static void LEVEL1_FRAMEMC5_SUB24FUN_2();
    static void LEVEL1_FRAMEMC5_SUB24FUN_2_1();
    static void LEVEL1_FRAMEMC5_SUB24FUN_2_2();
    static void LEVEL1_FRAMEMC5_SUB24FUN_2_3();
    // m25: outer and inner door
    inline static plat::ClipRef LEVEL1_FRAMEMC5_SUB25;      // hotspot m25
    inline static plat::ClipRef LEVEL1_FRAMEMC5_SUB25_M25;  // its close-up m25_1
    static void LEVEL1_M25Fun();
    static void LEVEL1_FRAMEMC5_SUB25FUN_1();
    static void LEVEL1_FRAMEMC5_SUB25FUN_2();
    static void LEVEL1_FRAMEMC5_SUB25FUN_2_1();
    static void LEVEL1_FRAMEMC5_SUB25FUN_2_2();
    static void LEVEL1_FRAMEMC5_SUB25FUN_2_3();
    // m26: the exit (self-closing)
    inline static plat::ClipRef LEVEL1_FRAMEMC5_SUB26;      // hotspot m26
    inline static plat::ClipRef LEVEL1_FRAMEMC5_SUB26_M26;  // its close-up m26_1
    static void LEVEL1_M26Fun();
    static void LEVEL1_FRAMEMC5_SUB26FUN_1();
    static void LEVEL1_FRAMEMC5_SUB26FUN_2();
    static void LEVEL1_FRAMEMC5_SUB26FUN_2_1();
    static void LEVEL1_FRAMEMC5_SUB26FUN_2_2();
    static void LEVEL1_FRAMEMC5_SUB26FUN_2_3();
    // ---- view 6 (Clip6): hotspots m27 to m30
    // m27: door
    inline static plat::ClipRef LEVEL1_FRAMEMC6_SUB27;      // hotspot m27
    inline static plat::ClipRef LEVEL1_FRAMEMC6_SUB27_M27;  // its close-up m27_1
    static void LEVEL1_M27Fun();
    static void LEVEL1_FRAMEMC6_SUB27FUN_1();
    static void LEVEL1_FRAMEMC6_SUB27FUN_2();
    static void LEVEL1_FRAMEMC6_SUB27FUN_2_1();
    static void LEVEL1_FRAMEMC6_SUB27FUN_2_2();
    static void LEVEL1_FRAMEMC6_SUB27FUN_2_3();
    // m28: drop target, item 27
    inline static plat::ClipRef LEVEL1_FRAMEMC6_SUB28;      // hotspot m28
    inline static plat::ClipRef LEVEL1_FRAMEMC6_SUB28_M28;  // its close-up m28_1
    static void LEVEL1_M28Fun();
    static void LEVEL1_FRAMEMC6_SUB28FUN_1();
    static void LEVEL1_FRAMEMC6_SUB28FUN_2();
    static void LEVEL1_FRAMEMC6_SUB28FUN_2_1();
    static void LEVEL1_FRAMEMC6_SUB28FUN_2_2();
    static void LEVEL1_FRAMEMC6_SUB28FUN_2_3();
    // m29: door with a code of five eight-face dials
    inline static plat::ClipRef LEVEL1_FRAMEMC6_SUB29;      // hotspot m29
    inline static plat::ClipRef LEVEL1_FRAMEMC6_SUB29_M29;  // its close-up m29_1
    static void LEVEL1_M29Fun();
    static void LEVEL1_FRAMEMC6_SUB29FUN_1();
    static void LEVEL1_FRAMEMC6_SUB29FUN_2();
    static void LEVEL1_FRAMEMC6_SUB29FUN_2_1();
    static void LEVEL1_FRAMEMC6_SUB29FUN_2_2();
    static void LEVEL1_FRAMEMC6_SUB29FUN_2_3();
    static void LEVEL1_FRAMEMC6_SUB29FUN_2_4();
    // m30: door to view 2 (self-closing)
    inline static plat::ClipRef LEVEL1_FRAMEMC6_SUB30;      // hotspot m30
    inline static plat::ClipRef LEVEL1_FRAMEMC6_SUB30_M30;  // its close-up m30_1
    static void LEVEL1_M30Fun();
    static void LEVEL1_FRAMEMC6_SUB30FUN_1();
    static void LEVEL1_FRAMEMC6_SUB30FUN_2();
    static void LEVEL1_FRAMEMC6_SUB30FUN_2_1();
    static void LEVEL1_FRAMEMC6_SUB30FUN_2_2();
    static void LEVEL1_FRAMEMC6_SUB30FUN_2_3();

    // ---- tap openers and the clue viewer
    static void M1DoorMcFun(plat::Event& e);
    static void LEVEL1_FRAMEMC2_SUB6_M6_DOORMCFUN(plat::Event& e);
    static void NumOpenClipFun(plat::Event& e);
    static void LEVEL1_FRAMEMC2_SUB9_M9_DOORFUN(plat::Event& e);
    static void LEVEL1_FRAMEMC3_SUB11_M11_DoorMcFun(plat::Event& e);
    static void LEVEL1_FRAMEMC3_SUB11_M11_DoorMcFun1(plat::Event& e);
    static void LEVEL1_FRAMEMC4_SUB16_M16_DOORFUN(plat::Event& e);
    static void LEVEL1_FRAMEMC4_SUB17_M17_DoorMcFun(plat::Event& e);
    static void LEVEL1_FRAMEMC4_SUB18_M18_DOORMCFUN(plat::Event& e);
    static void LEVEL1_FRAMEMC4_SUB20_M20_DOORMCFUN(plat::Event& e);
    static void LEVEL1_FRAMEMC5_SUB22_M22_DoorMcFun(plat::Event& e);
    static void LEVEL1_FRAMEMC5_SUB25_M25_DoorMcFun(plat::Event& e);
    static void LEVEL1_FRAMEMC5_SUB25_M25_DoorMcFun1(plat::Event& e);
    static void LEVEL1_FRAMEMC6_SUB27_M27_DoorMCFun(plat::Event& e);
    static void LEVEL1_FRAMEMC6_SUB29_M29_DOORFUN(plat::Event& e);

    // ---- the exit: the thank-you clip
    static void LEVEL1_THANKYOUMC_1();
    static void LEVEL1_THANKYOUMC_2();

    // ---- inspection-window pages
    inline static plat::ClipRef LEVEL1_INNERWINDOWMC_IN1, LEVEL1_INNERWINDOWMC_IN2, LEVEL1_INNERWINDOWMC_IN3,
        LEVEL1_INNERWINDOWMC_IN4, LEVEL1_INNERWINDOWMC_IN5, LEVEL1_INNERWINDOWMC_IN6, LEVEL1_INNERWINDOWMC_IN7;
    static void LEVEL1_INNERWINDOWMC_FUN1();
    static void LEVEL1_INNERWINDOWMC_FUN2();
    static void LEVEL1_INNERWINDOWMC_FUN3();
    static void LEVEL1_INNERWINDOWMC_FUN4();
    static void LEVEL1_INNERWINDOWMC_FUN5();
    static void LEVEL1_INNERWINDOWMC_FUN6();
    static void LEVEL1_INNERWINDOWMC_FUN7();
    // in_1, opened by item 2: a door that shows the clue of m29
    static void LEVEL1_INNERWINDOWMC_IN1_1();
    static void LEVEL1_INNERWINDOWMC_IN1_2();
    static void LEVEL1_INNERWINDOWMC_IN1_DoorMcFun(plat::Event& e);
    // in_2, opened by item 12: a door (its label "a2" is not used)
    static void LEVEL1_INNERWINDOWMC_IN2_1();
    static void LEVEL1_INNERWINDOWMC_IN2_3();
    static void LEVEL1_INNERWINDOWMC_IN2_DoorMcFun(plat::Event& e);
    // in_3, opened by item 22: a place for item 5
    static void LEVEL1_INNERWINDOWMC_IN3_1();
    static void LEVEL1_INNERWINDOWMC_IN3_2();
    static void LEVEL1_INNERWINDOWMC_IN3_3();
    // in_4, opened by item 1: item 32, a door, item 16, a second door
    static void LEVEL1_INNERWINDOWMC_IN4_1();
    static void LEVEL1_INNERWINDOWMC_IN4_2();
    static void LEVEL1_INNERWINDOWMC_IN4_3();
    static void LEVEL1_INNERWINDOWMC_IN4_4();
    static void LEVEL1_INNERWINDOWMC_IN4_5();
    static void LEVEL1_INNERWINDOWMC_IN4_6();
    static void LEVEL1_INNERWINDOWMC_IN4_7();
    static void LEVEL1_INNERWINDOWMC_IN4_8();
    static void LEVEL1_INNERWINDOWMC_IN4_DoorMcFun(plat::Event& e);
    static void LEVEL1_INNERWINDOWMC_IN4_DoorMcFun1(plat::Event& e);
    // in_5, opened by item 14: item 28, then a door
    static void LEVEL1_INNERWINDOWMC_IN5_1();
    static void LEVEL1_INNERWINDOWMC_IN5_2();
    static void LEVEL1_INNERWINDOWMC_IN5_3();
    static void LEVEL1_INNERWINDOWMC_IN5_4();
    static void LEVEL1_INNERWINDOWMC_IN5_DoorMcFun(plat::Event& e);
    // in_6, opened by item 10: a door
    static void LEVEL1_INNERWINDOWMC_IN6_1();
    static void LEVEL1_INNERWINDOWMC_IN6_2();
    static void LEVEL1_INNERWINDOWMC_IN6_DoorMcFun(plat::Event& e);
    // in_7, opened by item 13: a place for item 9
    static void LEVEL1_INNERWINDOWMC_IN7_1();
    static void LEVEL1_INNERWINDOWMC_IN7_2();
};
