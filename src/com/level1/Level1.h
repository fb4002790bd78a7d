#pragma once
// Level1: the controller of level 1. A house of six views (the scene clip LevelMClip1, labels
// "a1" to "a6", view clips Clip1 to Clip6) with 30 hotspots m1 to m30, loose pickups in views 2, 4
// and 5, an inspection window InWind with seven pages in_1 to in_7, and the exit through the
// thank-you clip to the finish page.
//
// The level is its description (`def()`, in Level1.cpp: views, hotspots and pages as rows of the
// kit's step forms, see com/level/LevelDef.h), run by the kit; what stays here is what departs
// from the forms: the clue viewer m7, the thank-you clip and the puzzles (Level1Puzzles).
#include <initializer_list>
#include <vector>

#include "com/level/LevelDef.h"
#include "com/level1/Level1Puzzles.h"
#include "platform/clip.h"
#include "platform/tables.h"

struct Level1 : Level1Puzzles {
    // Fills level 1's slot of the level table.
    static void install(LevelHooks& h);
    // The description the kit runs.
    static const lvl::LevelDef& def();

    // What the level holds while played the kit keeps (lvl::stateOf(def())): its clips (the scene
    // LevelMC1, the window LEVEL1_INNERWINDOWMC, BtnMcArray, hotspot k and its close-up:
    // LEVEL1_FRAMEMC<v>_SUB<k> and LEVEL1_FRAMEMC<v>_SUB<k>_M<k>, found by name through
    // lvl::clipNamed), its play record (timeCnt, score, gametimeStart, gameStatus, kept in
    // "sublevel1shared", SUBLEVEL_SO, by TimerClass's play-record operations), BtnVisibleArray and
    // LEVEL1_Label.

    // ---- the counted-item target m2: the steps that tell copies 1 to 4 lie there (the level's
    // counted item: def().counted.steps)
    static const std::vector<int>& LEVEL1_FRAMEMC1_SUB2_M2_ARR() { return def().counted.steps; }

    // ---- the clue viewer m7 (the kit's form, lvl::viewerStates): the shell sends an item in by its
    // slot and gives it back on closing; its clue opens by NumOpenClipFun and stays armed

    // ---- in_1's second state: shows the open door only once its step is set
    static void LEVEL1_INNERWINDOWMC_IN1_2(const plat::ClipRef& page, int step);

    // ---- the exit: the thank-you clip in m26's room look (LEVEL1_THANKYOUMC, its scripts
    // LEVEL1_THANKYOUMC_1 and _2: the kit's form), then the finish page
};
