#pragma once
// Level2: the controller of level 2. A house of four views in a row (the scene clip LevelMClip2,
// labels "a1" to "a4", view clips Clip1 to Clip4) with 37 hotspots m1 to m37, loose pickups in
// views 1, 2 and 3, the in-room rope `ropemc` and the decoration `n1` in view 1, the locked hotspot
// m9 (the rope opens it), an inspection window InWind with ten pages in_1 to in_10, and the exit
// through the thank-you clip to the finish page.
//
// The level is its description (`def()`, in Level2.cpp: views, hotspots and pages as rows of the
// kit's step forms, see com/level/LevelDef.h), run by the kit; what stays here is what departs
// from the forms: the rope and the decoration, page 2's bottles, item 29 and
// the puzzles (Level2Puzzles).
#include <vector>

#include "com/level/LevelDef.h"
#include "com/level2/Level2Puzzles.h"
#include "platform/clip.h"
#include "platform/tables.h"

struct Level2 : Level2Puzzles {
    // Fills level 2's slot of the level table.
    static void install(LevelHooks& h);
    // The description the kit runs.
    static const lvl::LevelDef& def();

    // What the level holds while played the kit keeps (lvl::stateOf(def())): its clips (the scene
    // LevelMC2, LEVEL2_FRAMEMC; the window LEVEL2_INNERWINDOWMC; BtnMcArray; the views, hotspots,
    // close-ups and pages by their numbers), its play record (SUBLEVEL_SO, "sublevel2shared"),
    // BtnVisibleArray (view 3's right opens with step 6) and LEVEL2_Label.

    // ---- item 29 comes with a pickup of item 28 (the shell's pickup rules ask the level)
    static bool itemRules(const LevelHooks& h);

    // ---- view 1's clips of its own: the rope (item 47 unlocks m9) and the decoration n1
    // (LEVEL2_FRAMEMC1_SUB_N1, kept by the kit under that name)
    static void ropemcFun(const plat::ClipRef& view);  // also attaches n1 (LEVEL2_N1Fun)
    static void LEVEL2_N1Fun(const plat::ClipRef& view);

    // ---- page 2's three bottles, each a clip with its own two states
    // Attaches each bottle's two states (the game's LEVEL2_INNERWINDOWMC_IN2_bottelemc_N1_fun …
    // _N3_fun, in this order); the kit keeps the bottles under their names (…_bottelemc_N1, …).
    static void LEVEL2_INNERWINDOWMC_IN2_bottelemcFun(const plat::ClipRef& page, int);

    // ---- the exit: the thank-you clip in m37's room look (LEVEL2_THANKYOUMC, its scripts
    // LEVEL2_THANKYOUMC_1 and _2: the kit's form), then the finish page
};
