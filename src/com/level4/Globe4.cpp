#include "com/level4/Globe4.h"

#include "com/level/Facts.h"

const rec::Record& Globe4::record() {
    using namespace rec;
    static const Record r{
        kStoreName,
        table({}) + counters(),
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
