#include "com/level3/Globe3.h"

#include "com/level/Facts.h"

const rec::Record& Globe3::record() {
    using namespace rec;
    static const Record r{
        kStoreName,
        table({}) + counters(),
        // Completion rows: a hotspot is complete once every pickup of its close-up is taken (the
        // level's facts); these hotspots need what their row says instead.
        lvl::completionRows(level3::facts(),
                            {
                                {5, {step(24)}},  // m5: clue spot of m13, until m13 is solved
                                {11, {step(26)}},  // m11: clue close-up of m24, until m24 is solved
                                {21, {step(40)}},  // m21: self-closing, its pickup in the look
                                {22, {step(37)}},  // m22: locked clue close-up of m18, until m18 is solved
                                {27, {step(52)}},  // m27: the exit
                            }),
        level3::kCountedItem,
    };
    return r;
}
