#pragma once
// Level3: the controller of level 3. A house of five views in a line (the scene clip LevelMClip3,
// labels "a1" to "a5", view clips Clip1 to Clip5) with 27 hotspots m1 to m27 (m22 locked until
// the ladder of view 5 takes its item), loose pickups in views 1 to 4, the rope of view 2 and the
// ladder of view 5, an inspection window InWind with ten pages in_1 to in_10 (page 2 takes both
// copies of the counted item 4), and the exit m27 through the thank-you clip to the finish page.
//
// The level is its description (`def()`, in Level3.cpp: views, hotspots, pages and the two
// in-room clips as rows of the kit's step forms, see com/level/LevelDef.h), run by the kit; what
// stays here is what departs from the forms: the puzzles (five frame-cycle codes and the switches
// of m15), the ladder's unlocking of m22 and the thank-you clip.
#include <vector>

#include "com/level/LevelDef.h"
#include "com/puzzles/AllSwitches.h"
#include "com/puzzles/FrameCycleCode.h"
#include "platform/clip.h"
#include "platform/tables.h"

struct Level3 {
    // Fills level 3's slot of the level table.
    static void install(LevelHooks& h);
    // The description the kit runs.
    static const lvl::LevelDef& def();

    // What the level holds while played (its clips, play record "sublevel3shared", BtnVisibleArray
    // and LEVEL3_Label) the kit keeps: lvl::stateOf(def()). The references of the scene (LevelMC3,
    // LEVEL3_FRAMEMC), its InWind (LEVEL3_INNERWINDOWMC), views, hotspots, close-ups and pages are
    // found by their game names (lvl::clipNamed).

    // ---- page 2's counted-item target: the steps that tell copies 1 and 2 lie there (the level's
    // counted item: def().counted.steps)
    static const std::vector<int>& LEVEL3_INNERWINDOWMC_IN2_ARR() { return def().counted.steps; }

    // ---- the code answers (constants: never changed, saved or reset)

    // ---- the puzzles: the "a2" state of each puzzle close-up arms its pieces
    // The codes of m13, m18, m20, m23 and m24 (tap handlers LEVEL3_FRAMEMC3_SUB13_M13_changefun, …).
    static puzzles::FrameCycleCode LEVEL3_FRAMEMC3_SUB13_M13;
    static puzzles::FrameCycleCode LEVEL3_FRAMEMC4_SUB18_M18;
    static puzzles::FrameCycleCode LEVEL3_FRAMEMC4_SUB20_M20;
    static puzzles::FrameCycleCode LEVEL3_FRAMEMC5_SUB23_M23;
    static puzzles::FrameCycleCode LEVEL3_FRAMEMC5_SUB24_M24;
    // The switches of m15 (tap handler LEVEL3_FRAMEMC3_SUB15_M15_changefun; its check 600 ms after
    // each tap, news).
    static puzzles::AllSwitches LEVEL3_FRAMEMC3_SUB15_M15;

    // ---- the in-room clips (LEVEL3_FRAMEMC2_ROPE, LEVEL3_FRAMEMC5_LADDER, kept by the kit under
    // those names), set up by the view scripts of views 2 and 5: their states at the labels "a1", …
    static const std::vector<lvl::State>& ropeStates();
    static const std::vector<lvl::State>& ladderStates();
    static void ropeSetUp(const plat::ClipRef& view);
    static void ladderSetUp(const plat::ClipRef& view);

    // ---- m21's look: its pickup (item 25) lies in the room look once the close-up has closed
    static void m21Look(const plat::ClipRef& look);

    // ---- the exit: the thank-you clip in m27's room look (LEVEL3_THANKYOUMC, its scripts
    // LEVEL3_THANKYOUMC_1 and _2: the kit's form), then the finish page
};
