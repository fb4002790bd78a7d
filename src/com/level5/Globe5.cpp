#include "com/level5/Globe5.h"

#include "com/level/Facts.h"

const rec::Record& Globe5::record() {
    using namespace rec;
    static const Record r{
        kStoreName,
        table({
            oneBased("MHitArr", MHitArr, 3, 0, 1),
            oneBased("MHitObjArr", MHitObjArr, 3, 1, kItems, level5::MHitObjArr),
        }) + counters(),
        // Completion rows: a hotspot is complete once every pickup of its close-up is taken (the
        // level's facts); these hotspots need what their row says instead.
        lvl::completionRows(level5::facts(),
                            {
                                {1, {step(12)}},  // m1: clue of m25's code
                                {7, {step(65)}},  // m7: clue of the exit code
                                {11, {step(65)}},  // m11: clue of the exit code
                                {15, {step(65)}},  // m15: clue of the exit code
                                {16, {step(31)}},  // m16: clue of m27's code
                                {19, {step(65)}},  // m19: the exit code
                                {26, {step(13)}},  // m26: item 22 used
                                {30, {step(65)}},  // m30: clue of the exit code
                                {33, {step(49)}},  // m33: clue of m10's code
                                {34, {step(65)}},  // m34: clue of the exit code
                                {36, {step(37)}},  // m36: the lamp's switch
                            }),
        level5::kCountedItem,
    };
    return r;
}
