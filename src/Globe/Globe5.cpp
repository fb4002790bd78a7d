#include "Globe/Globe5.h"

const rec::Record& Globe5::record() {
    using namespace rec;
    static const Record r{
        kStoreName,
        {
            oneBased("CompleteArr", CompleteArr, kHotspots, -kAny, kAny, startComplete()),
            oneBased("HitProcessArr", HitProcessArr, kSteps),
            oneBased("ObjectTakeArr", ObjectTakeArr, kItems),
            oneBased("MHitArr", MHitArr, 3, 0, 1),
            oneBased("MHitObjArr", MHitObjArr, 3, 1, kItems, startMHitObj()),
            list("array", array, kItems, 1, kItems),
            number("total", total, kItems, 1, kItems),
            number("OBJECT4COUNT", OBJECT4COUNT, 0, 0, kCopies),
            number("OBJECT4HITCOUNT", OBJECT4HITCOUNT, 0, 0, kCopies),
            number("OBJECT4COUNT_1", OBJECT4COUNT_1, 0),
            number("OBJECT4COUNT_2", OBJECT4COUNT_2, 0),
            number("OBJECT4COUNT_3", OBJECT4COUNT_3, 0),
            number("OBJECT4COUNT_4", OBJECT4COUNT_4, 0),
            rows("ZoomCheckArray", ZoomCheckArray, kHotspots),
        },
        // Completion rows: a hotspot with a prize is complete once its prize is taken (a copy of
        // item 4: once that copy is picked up); a clue spot once the code it serves is solved.
        {
            {},
            {step(12)},           // m1: clue of m25's code
            {item(1)},            // m2
            {item(2)},            // m3: the three-item target
            {copy(1)},            // m4: copy 1 of item 4
            {item(3)},            // m5
            {item(5)},            // m6
            {step(65)},           // m7: clue of the exit code
            {item(6), item(7)},   // m8: two prizes
            {item(8)},            // m9
            {item(9)},            // m10: frame-cycle code
            {step(65)},           // m11: clue of the exit code
            {item(13)},           // m12: locked until the bomb machine
            {item(14)},           // m13
            {item(15)},           // m14
            {step(65)},           // m15: clue of the exit code
            {step(31)},           // m16: clue of m27's code
            {item(16)},           // m17: tap-sequence code
            {item(17), item(18)}, // m18: locked until the chain
            {step(65)},           // m19: the exit code
            {item(19)},           // m20
            {item(20)},           // m21
            {copy(2)},            // m22: copy 2 of item 4
            {item(21)},           // m23
            {copy(3)},            // m24: copy 3 of item 4
            {item(22)},           // m25: frame-cycle code
            {step(13)},           // m26: item 22 used
            {item(23)},           // m27: frame-cycle code
            {item(24)},           // m28
            {item(33)},           // m29
            {step(65)},           // m30: clue of the exit code
            {item(25)},           // m31
            {item(26), copy(4)},  // m32: its prize and copy 4 of item 4
            {step(49)},           // m33: clue of m10's code
            {step(65)},           // m34: clue of the exit code
            {item(27)},           // m35: locked until the chair
            {step(37)},           // m36: the lamp's switch
            {item(28)},           // m37: the sliding grid
        },
        4,
    };
    return r;
}
