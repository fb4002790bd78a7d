#pragma once
// A small level for testing the shell, registered as level 1 of the test programs. Its facts are
// its own (it happens to use level 1's item ids and arrows): the window list, counted item 4, the
// multi-item target m10_1 and the clue viewer m7_1.
//
// Views (scene labels): "a1" hall (Clip1: m1 desk, m2 cabinet, m3 box, m4 chest), "a4" study
// (Clip4: m6 shelf, m7 clue viewer, m10 four-slot pedestal), "a3" exit hall (Clip3: m11 way out).
// From the hall the right button leads to the study and the left one (shown once step 2 is set) to
// the exit hall; both lead back with the left button.
//
// | hotspot | what | takes | sets | gives |
// |---|---|---|---|---|
// | m1 | desk | – | – | items 2 (window page 1), 5, 12 (window page 2), copies 1 and 2 of item 4 |
// | m2 | cabinet: door opens a nested close-up, a lever pulled three times | – | step 2 (left arrow of the hall) | item 8 |
// | m3 | box: drop target on hitMc | item 5 | step 3 | item 19 |
// | m4 | chest: counted-item target, markers same1…same4 | four copies of item 4 | steps 18…21 (the shell), 22 | item 7 |
// | m6 | shelf | – | – | copies 3 and 4 of item 4, item 3 |
// | m7 | clue viewer (NumOpenClip) | one of items 8, 3, 7, 19 | steps 40…43 | – (gives the item back) |
// | m10 | pedestal: four-slot target, markers hitMc1…hitMc4 | items 8, 3, 7, 19 once their clue is seen | step 44 | item 6 |
// | m11 | the way out: a tap on the handle, self-closing, thank-you clip, finish page | – | steps 52, 53 | – |
//
// Window pages: in_1 (item 2): a flap to unfold (step 9), gives item 13; in_2 (item 12): gives
// item 14 and takes item 13 on its own hitMc (step 10); in_5 (item 14): a coin tray registered for
// item 4, a counted-item target inside the window, which level 1 never takes; in_3, in_4, in_6,
// in_7 plain.
//
// The controller is a description (`TestLevel::def()`: views, hotspots and pages as rows of the
// kit's step forms, see com/level/LevelDef.h) that the kit runs, as level 1's is; what stays here
// is what departs from the forms: the cabinet's lever and the clue viewer.
#include <string>
#include <vector>

#include "com/shell/LevelApi.h"
#include "platform/tables.h"
#include "com/level/LevelDef.h"

struct TestGlobe : rec::Fields<TestGlobe, 11, 53, 32>, rec::CountedItem4<TestGlobe, 4>, rec::Ops<TestGlobe> {
    static constexpr int kTotal = kItems;

    // ---- its own fields: the four-slot target m10_1 and the clue viewer m7_1
    inline static std::vector<int> MHitArr = tbl::zeros(4);
    inline static std::vector<int> MPHitArr = tbl::zeros(4);
    inline static std::vector<int> MHitObjArr = tbl::one({8, 3, 7, 19});
    inline static std::vector<int> MHitValArr = tbl::one({40, 41, 42, 43});

    static const rec::Record& record();
};

struct TestLevel {
    // Fills a slot with the test level.
    static void install(LevelHooks& h);
    // The test programs' list of levels: the game's, with the test level as level 1.
    static std::vector<void (*)(LevelHooks&)> levels();
    // The description the kit runs.
    static const lvl::LevelDef& def();

    // What the level holds while played the kit keeps (lvl::stateOf(def())): its clips, its play
    // record ("sublevel1shared") and BtnVisibleArray.

    // ---- the cabinet m2: its lever, pulled three times, a puzzle of the level's own (the kit's
    // puzzle reset, on the down button, sets the count back to 0)
    struct Lever final : lvl::Puzzle {
        struct State {
            int pulls = 0;
        } state;
        void arm(const plat::ClipRef& cabinet) override;  // the lever armed
        void reset() override { state = {}; }
        void pull(plat::Event& e);
    };
    static Lever TESTLEVEL_LEVER;

    // The way out's thank-you clip, then the finish page: the kit's form.
};
