#include "com/level2/Globe2.h"

#include "com/level/Facts.h"

const rec::Record& Globe2::record() {
    using namespace rec;
    static const Record r{
        kStoreName,
        table({
            oneBased("MHitArr", MHitArr, 3),
            oneBased("MHitArr1", MHitArr1, 2),
            oneBased("MHitObjArr", MHitObjArr, 3, 1, kItems, tbl::one({12, 13, 37})),
            oneBased("MHitObjArr1", MHitObjArr1, 2, 1, kItems, tbl::one({14, 28})),
        }),
        // Completion rows: a hotspot is complete once every pickup of its close-up is taken (the
        // level's facts); these hotspots need what their row says instead.
        lvl::completionRows(level2::facts(),
                            {
                                {2, {step(54)}},  // m2: drop target, clue spot of m16
                                {3, {item(5), item(12)}},  // m3: tap opener over two pickups, in this order
                                {5, {step(39)}},  // m5: tap-sequence code, clue of m26
                                {7, {step(38)}},  // m7: clue spot of m5
                                {21, {step(23)}},  // m21: drop target, clue spot of m30
                                {22, {step(26)}},  // m22: drop target, clue spot of m31
                                {24, {step(6)}},  // m24: three-stage drop target, the way to view 4
                                {25, {item(28)}},  // m25: drop target; item 29 comes with 28
                                {27, {step(68)}},  // m27: clue spot of m18
                                {37, {step(73)}},  // m37: the exit
                            }),
    };
    return r;
}
