#include "com/level4/Globe4.h"

#include "com/level/Facts.h"

const rec::Record& Globe4::record() {
    using namespace rec;
    static const Record r{
        kStoreName,
        {
            oneBased("CompleteArr", CompleteArr, kHotspots, -kAny, kAny, startComplete()),
            oneBased("HitProcessArr", HitProcessArr, kSteps),
            oneBased("ObjectTakeArr", ObjectTakeArr, kItems),
            list("array", array, kItems, 1, kItems),
            number("total", total, kItems, 1, kItems),
            number("OBJECT4COUNT", OBJECT4COUNT, 0, 0, kCopies),
            number("OBJECT4HITCOUNT", OBJECT4HITCOUNT, 0, 0, kCopies),
            number("OBJECT4COUNT_1", OBJECT4COUNT_1, 0),
            number("OBJECT4COUNT_2", OBJECT4COUNT_2, 0),
            number("OBJECT4COUNT_3", OBJECT4COUNT_3, 0),
            rows("ZoomCheckArray", ZoomCheckArray, kHotspots),
        },
        // Completion rows: a hotspot is complete once every pickup of its close-up is taken (the
        // level's facts); these hotspots need what their row says instead.
        lvl::completionRows(level4::facts(),
                            {
                                {11, {step(26)}},  // m11: clue spot of m6, until m6 is solved
                                {13, {step(36)}},  // m13: the exit
                                {20, {step(32), step(33), step(34)}},  // m20: the three copies placed
                                {23, {step(1)}},  // m23: locked clue spot of m1, until m1 is solved
                            }),
        level4::kCountedItem,
    };
    return r;
}
