#pragma once
// Level4: the controller of level 4. A house of five views in a line (the scene clip LevelMClip4,
// labels "a1" to "a5", view clips Clip1 to Clip5) with 23 hotspots m1 to m23 (m21 to m23 locked
// until the counted-item target m20 holds the three copies of item 4), loose pickups in views 1, 2
// and 5 (item 18 held back until m20 is full), an inspection window InWind with five pages in_1 to
// in_5, and the exit m13, whose last state shows the finish page "a1" at once.
//
// The level is its description (`def()`, in Level4.cpp: views, hotspots and pages as rows of the
// kit's step forms, see com/level/LevelDef.h), run by the kit; what stays here is what departs
// from the forms: the puzzles (two frame-cycle codes, the click count of m6 and the turning ring of
// m15), m20's markers and unlocking, the held-back pickup and the exit.
#include <vector>

#include "com/level/LevelDef.h"
#include "com/puzzles/ClickCount.h"
#include "com/puzzles/FrameCycleCode.h"
#include "com/puzzles/TurningRing.h"
#include "platform/clip.h"
#include "platform/tables.h"

struct Level4 {
    // Fills level 4's slot of the level table.
    static void install(LevelHooks& h);
    // The description the kit runs.
    static const lvl::LevelDef& def();

    // What the level holds while played (its clips, play record "sublevel4shared", BtnVisibleArray
    // and LEVEL4_Label) the kit keeps: lvl::stateOf(def()). The references of the scene (LevelMC4,
    // LEVEL4_FRAMEMC), its InWind (LEVEL4_INNERWINDOWMC), views, hotspots, close-ups and pages are
    // found by their game names (lvl::clipNamed).

    // ---- m20, the counted-item target: the step that tells copy k is placed, for marker same<k>
    // (the level's counted item: def().counted.steps)
    static const std::vector<int>& LEVEL4_FRAMEMC5_SUB20_M20_ARR() { return def().counted.steps; }

    // ---- the answers (constants: never changed, saved or reset)

    // ---- the puzzles: the "a2" state of m1, m4 and m6 and the "a3" state of m15 arm their pieces
    // The codes of m1 and m4 (tap handlers LEVEL4_FRAMEMC1_SUB1_M1_changefun, LEVEL4_FRAMEMC1_SUB4_M4_changefun).
    static puzzles::FrameCycleCode LEVEL4_FRAMEMC1_SUB1_M1;
    static puzzles::FrameCycleCode LEVEL4_FRAMEMC1_SUB4_M4;
    // The click count of m6 (tap handler LEVEL4_FRAMEMC2_SUB6_M6_changefun).
    static puzzles::ClickCount LEVEL4_FRAMEMC2_SUB6_M6;

    // ---- m15, the turning ring: the tiles m1 … m8 (m1 … m4 the ring), the button r1, the pointer ss.
    // Armed by the puzzle state "a3" (Movefun3, then fun1); a tap on a tile fun3, on the button fun2;
    // the end of a turn endFun, of one of a swap's two slides endFun1; the completion test at a
    // swap's end checkFun1 counts the tiles on their target faces (seven or more solve it: faces
    // only move between tiles), its solution: the button disarmed, input off, the nested close-up
    // closed and "a4" 300 ms later. Its working fields (temp, secondclip, correctCount, clip and the
    // work lists mArr1, tArr1, eArr1, mArr2, tArr2, eArr2, the pointer's place) are the instance's
    // state, set back on every entry of the puzzle state and by the shell's puzzle reset (on every
    // press of the down button).
    inline static const tbl::Ints numArr = tbl::one({5, 5, 5, 5, 4, 1, 2, 3});   // start faces
    inline static const tbl::Ints crctArr = tbl::one({5, 5, 5, 5, 1, 2, 3, 4});  // target faces
    inline static const tbl::IntRows nextArr = tbl::rows({{5}, {6}, {7}, {8}, {1}, {2}, {3}, {4}});  // partners
    inline static const tbl::Ints rotArr1 = tbl::one({1, 2, 3, 4});  // the tiles a turn moves, in order
    inline static const tbl::Ints sArr1 = tbl::one({2, 3, 4, 1});    // the tiles to whose places they slide
    inline static const tbl::Ints frmArr1 = tbl::one({4, 1, 2, 3});  // the tiles whose faces they take
    static puzzles::TurningRing LEVEL4_FRAMEMC4_SUB15_M15;
    // The level's glow of a selected tile (colour 0x99FF00, blur 15 by 15, medium quality).
    static const plat::Glow& glow();

    // ---- view 5's item 18 waits for m20
    // View 5's pickup of item 18, offered once steps 32 to 34 are set; with them, hotspots 21 to 23
    // are unlocked too (so that a game saved while m20 played its last animation opens them).
    static void funs1(const plat::ClipRef& view);
    // m20's look: its markers by the copies placed.
    static void m20Look(const plat::ClipRef& look);
    // m20's "a2": item 18 offered (its row then unlocks hotspots 21 to 23 and arms view 5 again).
    static void m20Full(const plat::ClipRef& closeUp, int);

    // ---- the exit: m13's "a4" (LEVEL4_FRAMEMC3_SUB13FUN_2_4) shows the finish page "a1" and ends
    // the level: the kit's form
};
