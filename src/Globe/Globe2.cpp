#include "Globe/Globe2.h"

const rec::Record& Globe2::record() {
    using namespace rec;
    static const Record r{
        kStoreName,
        {
            oneBased("CompleteArr", CompleteArr, kHotspots, 0, 1, startCompleteArr()),
            oneBased("HitProcessArr", HitProcessArr, kSteps),
            oneBased("ObjectTakeArr", ObjectTakeArr, kItems),
            oneBased("MHitArr", MHitArr, 3),
            oneBased("MHitArr1", MHitArr1, 2),
            oneBased("MHitObjArr", MHitObjArr, 3, 1, kItems, tbl::one({12, 13, 37})),
            oneBased("MHitObjArr1", MHitObjArr1, 2, 1, kItems, tbl::one({14, 28})),
            list("array", array, kItems, 1, kItems),
            number("total", total, kItems, 1, kItems),
            rows("ZoomCheckArray", ZoomCheckArray, kHotspots),
        },
        // Completion rows, one per hotspot: complete once every flag listed is 1.
        {
            {},
            {item(4)},              // m1: pickup
            {step(54)},             // m2: drop target, clue spot of m16
            {item(5), item(12)},    // m3: tap opener over two pickups
            {item(11)},             // m4: two-stage drop target
            {step(39)},             // m5: tap-sequence code, clue of m26
            {item(6)},              // m6: tap opener
            {step(38)},             // m7: clue spot of m5
            {item(13)},             // m8: two-stage drop target
            {item(7)},              // m9: the locked hotspot
            {item(10)},             // m10: drop target
            {item(8)},              // m11: two-stage drop target
            {item(14)},             // m12: drop target
            {item(15)},             // m13: drop target and tap opener
            {item(16), item(17)},   // m14: drop target
            {item(19)},             // m15: three tap openers
            {item(20)},             // m16: frame-cycle code of 21 switches
            {item(21), item(22)},   // m17: frame-cycle code
            {item(23)},             // m18: frame-cycle code
            {item(24)},             // m19: drop target
            {item(25)},             // m20: two-item target and link swap
            {step(23)},             // m21: drop target, clue spot of m30
            {step(26)},             // m22: drop target, clue spot of m31
            {item(26)},             // m23: tap opener
            {step(6)},              // m24: three-stage drop target, the way to view 4
            {item(28)},             // m25: drop target
            {item(30)},             // m26: frame-cycle code
            {step(68)},             // m27: clue spot of m18
            {item(31)},             // m28: three-item target
            {item(33)},             // m29: tap-sequence code
            {item(34)},             // m30: frame-cycle code
            {item(35)},             // m31: frame-cycle code
            {item(36)},             // m32: frame-cycle code
            {item(38)},             // m33: tap opener
            {item(39)},             // m34: tap opener
            {item(37)},             // m35: pickup
            {item(40)},             // m36: tap opener
            {step(73)},             // m37: the exit
        },
    };
    return r;
}
