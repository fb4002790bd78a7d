#include "com/level1/Globe1.h"

#include "com/level/Facts.h"

const rec::Record& Globe1::record() {
    using namespace rec;
    static const Record r{
        kStoreName,
        table({
            oneBased("MHitArr", MHitArr, kSlots),
            oneBased("MPHitArr", MPHitArr, kSlots),
            oneBased("MHitObjArr", MHitObjArr, kSlots, 1, kItems, level1::MHitObjArr),
            oneBased("MHitValArr", MHitValArr, kSlots, 1, kSteps, tbl::one({40, 41, 42, 43})),
        }) + counters(),
        // Completion rows: a hotspot is complete once every pickup of its close-up is taken (the
        // level's facts); these hotspots need what their row says instead.
        lvl::completionRows(level1::facts(),
                            {
                                {2, {step(23)}},  // m2: counted-item target, until m20's code is solved
                                {3, {step(33)}},  // m3: door to view 3
                                {7, {step(44)}},  // m7: clue viewer, until the four-slot target is filled
                                {8, {step(8)}},  // m8: clue spot of m4
                                {15, {step(50)}},  // m15: drop target and clue spot of m18
                                {16, {step(12)}},  // m16: door and clue spot of m9
                                {23, {step(6)}},  // m23: clue spot of m6
                                {26, {step(53)}},  // m26: the exit
                                {30, {step(3)}},  // m30: door to view 2
                            }),
        level1::kCountedItem,
    };
    return r;
}
