#include "Globe/Globe3.h"

const rec::Record& Globe3::record() {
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
            rows("ZoomCheckArray", ZoomCheckArray, kHotspots),
        },
        // Completion rows, one flag each: a hotspot with a prize is complete once the prize is
        // taken; a clue spot once the puzzle it serves is solved; a self-closing one by its follow-up.
        {
            {},
            {copy(2)},   // m1: opener, copy 2 of item 4
            {copy(1)},   // m2: opener, copy 1 of item 4
            {item(5)},   // m3: opener
            {item(6)},   // m4: opener
            {step(24)},  // m5: clue spot of m13, until m13 is solved
            {item(8)},   // m6: drop close-up
            {item(1)},   // m7: drop close-up, user of item 2
            {item(9)},   // m8: drop close-up, user of item 3
            {item(12)},  // m9: drop close-up
            {item(17)},  // m10: drop close-up
            {step(26)},  // m11: clue close-up of m24, until m24 is solved
            {item(15)},  // m12: drop close-up
            {item(20)},  // m13: frame-cycle code
            {item(10)},  // m14: pickup close-up
            {item(2)},   // m15: all-switches puzzle
            {item(7)},   // m16: pickup close-up
            {item(24)},  // m17: staged, item then tap
            {item(23)},  // m18: frame-cycle code
            {item(21)},  // m19: pickup close-up
            {item(22)},  // m20: frame-cycle code
            {step(40)},  // m21: self-closing, its pickup in the look
            {step(37)},  // m22: locked clue close-up of m18, until m18 is solved
            {item(31)},  // m23: frame-cycle code with tap areas
            {item(26)},  // m24: frame-cycle code of three pieces
            {item(29)},  // m25: staged drop target
            {item(32)},  // m26: staged drop target
            {step(52)},  // m27: the exit
        },
        4,
    };
    return r;
}
