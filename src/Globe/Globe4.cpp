#include "Globe/Globe4.h"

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
        // Completion rows: a hotspot with a prize is complete once its prize is taken (m8 once both
        // are); a clue spot once the puzzle it serves is solved; m20 once every copy is placed.
        {
            {},
            {item(1)},                            // m1: frame-cycle code
            {item(2)},                            // m2: pickup close-up
            {item(3)},                            // m3: drop close-up
            {item(6)},                            // m4: frame-cycle code
            {copy(1)},                            // m5: drop close-up, copy 1 of item 4
            {item(9)},                            // m6: click-count puzzle
            {item(8)},                            // m7: drop close-up
            {item(10), item(11)},                 // m8: drop close-up, two prizes
            {copy(2)},                            // m9: drop close-up, copy 2 of item 4
            {item(14)},                           // m10: drop close-up
            {step(26)},                           // m11: clue spot of m6, until m6 is solved
            {item(16)},                           // m12: drop close-up
            {step(36)},                           // m13: the exit
            {item(19)},                           // m14: staged drop target
            {item(20)},                           // m15: the turning ring
            {item(21)},                           // m16: drop close-up
            {item(15)},                           // m17: drop close-up
            {item(12)},                           // m18: staged, item then tap
            {item(5)},                            // m19: drop close-up
            {step(32), step(33), step(34)},       // m20: the three copies placed
            {item(22)},                           // m21: locked; staged drop target
            {item(17)},                           // m22: locked; staged, item then tap
            {step(1)},                            // m23: locked clue spot of m1, until m1 is solved
        },
        4,
    };
    return r;
}
