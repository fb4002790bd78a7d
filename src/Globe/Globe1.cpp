#include "Globe/Globe1.h"

const rec::Record& Globe1::record() {
    using namespace rec;
    static const Record r{
        kStoreName,
        {
            oneBased("CompleteArr", CompleteArr, kHotspots),
            oneBased("HitProcessArr", HitProcessArr, kSteps),
            oneBased("ObjectTakeArr", ObjectTakeArr, kItems),
            oneBased("MHitArr", MHitArr, kSlots),
            oneBased("MPHitArr", MPHitArr, kSlots),
            oneBased("MHitObjArr", MHitObjArr, kSlots, 1, kItems, tbl::one({8, 3, 7, 19})),
            oneBased("MHitValArr", MHitValArr, kSlots, 1, kSteps, tbl::one({40, 41, 42, 43})),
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
        // Completion rows, one per hotspot: complete once every flag listed is 1.
        {
            {},
            {item(1)},             // m1: door with the dot-and-line puzzle
            {step(23)},            // m2: counted-item target, until m20's code is solved
            {step(33)},            // m3: door to view 3
            {item(2)},             // m4: neighbour-swap puzzle
            {item(3)},             // m5: staged drop target
            {copy(1), copy(2)},    // m6: tap-order puzzle, copies 1 and 2 of item 4
            {step(44)},            // m7: clue viewer, until the four-slot target is filled
            {step(8)},             // m8: clue spot of m4
            {item(5)},             // m9: frame-cycle code
            {item(6)},             // m10: four-slot target
            {item(7), item(8)},    // m11: double door
            {item(9)},             // m12: drop target
            {item(10)},            // m13: staged drop target
            {item(11)},            // m14: drop target
            {step(50)},            // m15: drop target and clue spot of m18
            {step(12)},            // m16: door and clue spot of m9
            {item(12)},            // m17: ball-and-rods sequence
            {item(13)},            // m18: frame-cycle code
            {item(14), item(16)},  // m19: two pickups
            {item(17)},            // m20: frame-cycle code
            {item(18)},            // m21: drop target
            {item(19)},            // m22: door
            {step(6)},             // m23: clue spot of m6
            {item(20)},            // m24: drop target
            {item(21)},            // m25: double door
            {step(53)},            // m26: the exit
            {item(23)},            // m27: door
            {item(24)},            // m28: drop target
            {copy(3), copy(4)},    // m29: frame-cycle code, copies 3 and 4 of item 4
            {step(3)},             // m30: door to view 2
        },
        4,
    };
    return r;
}
