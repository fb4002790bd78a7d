#pragma once
// Level5: the controller of level 5. A house of five views in a line (the scene clip LevelMClip5,
// labels "a1" to "a5", view clips Clip1 to Clip5) with 37 hotspots m1 to m37 (m12, m18 and m35
// locked until the bomb machine, the chain and the chair take their items), the loose pickups of
// view 2, five in-room clips (the bomb machine, the chain, the exit gate, the lamp and the chair),
// an inspection window InWind with four pages in_1 to in_4, and the exit gate, which the exit code
// of m19 opens, to the finish page.
//
// The level is its description (`def()`, in Level5.cpp: views, hotspots, pages and the in-room
// clips as rows of the kit's step forms, see com/level/LevelDef.h), run by the kit; what stays here
// is what departs from the forms: the lamp, the pictures of the bomb machine and the chain, the
// gate's wait. The puzzles, each an instance owning its working state, are Level5Puzzles'.
#include <vector>

#include "com/level/LevelDef.h"
#include "com/level5/Level5Puzzles.h"
#include "platform/clip.h"
#include "platform/tables.h"

struct Level5 : Level5Puzzles {
    // Fills level 5's slot of the level table.
    static void install(LevelHooks& h);
    // The description the kit runs.
    static const lvl::LevelDef& def();

    // What the level holds while played (its clips, play record "subLEVEL5shared", BtnVisibleArray
    // and LEVEL5_Label) the kit keeps: lvl::stateOf(def()). The references of the scene (LevelMC5,
    // LEVEL5_FRAMEMC), its InWind (LEVEL5_INNERWINDOWMC), views, hotspots, close-ups and pages
    // (LEVEL5_FRAMEMC1_SUB3_M3 among them, which the shell reads) are found by their game names.

    // ---- m37's counted-item target: the steps that tell copies 1 to 4 lie there (the level's
    // counted item: def().counted.steps)
    static const std::vector<int>& LEVEL5_FRAMEMC5_SUB37_M37_ARR() { return def().counted.steps; }


    // ---- the in-room clips (LEVEL5_FRAMEMC2_bombMC, LEVEL5_FRAMEMC3_chainmc, …_gatemc and
    // LEVEL5_FRAMEMC5_chairmc, kept by the kit under those names), set up by the view scripts of
    // views 2, 3 and 5
    static const std::vector<lvl::State>& bombStates();
    static const std::vector<lvl::State>& chainStates();
    static const std::vector<lvl::State>& gateStates();
    static const std::vector<lvl::State>& chairStates();
    static void bombmachineFun(const plat::ClipRef& view);   // view 2
    static void view3SetUp(const plat::ClipRef& view);       // chainmcFun, then gatemcFun
    static void chainmcFun(const plat::ClipRef& view);
    static void gatemcFun(const plat::ClipRef& view);
    static void view5SetUp(const plat::ClipRef& view);       // the lamp, then chairmcFun
    static void chairmcFun(const plat::ClipRef& view);
    // The departures of their states.
    static void bombUnlocks(const plat::ClipRef& bomb, int);    // part of LEVEL5_FRAMEMC2_bombMC3_3 (before m12 unlocks)
    static void chainUnlocks(const plat::ClipRef& chain, int);  // part of LEVEL5_FRAMEMC3_chainmc_4 (before m18 unlocks)
    static void gateWaits(const plat::ClipRef& gate, int);      // part of LEVEL5_FRAMEMC3_gatemc_1
    static void gateHidesArrows(const plat::ClipRef& gate, int);  // part of LEVEL5_FRAMEMC3_gatemc_2
    // LEVEL5_FRAMEMC3_gatemc_3 ends the level and LEVEL5_FRAMEMC5_chairmc_2 unlocks m35: the kit's forms.
};
