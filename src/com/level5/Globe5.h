#pragma once
// Globe5: level 5's state record. Completion per hotspot (hotspots 12, 18 and 35 start locked until
// their in-room clip opens them), the steps, the items taken, the slots of m3's three-item target,
// the inventory and the counters of the counted item 4 (four copies, placed on m37's target).
// Class-level storage; the shell and the level's scripts reach it through MainClass::reg.ClassRef while
// level 5 is current. The fields are described once, in `record()`.
#include "Globe/Record.h"
#include "com/level5/Level5Facts.h"
#include "platform/tables.h"

struct Globe5 : rec::Ops<Globe5> {
    static constexpr int kHotspots = level5::kHotspots;
    static constexpr int kSteps = 66;
    static constexpr int kItems = level5::kItems;
    static constexpr int kCopies = level5::kCountedCopies;  // copies of the counted item
    static constexpr int kLocked[3] = {12, 18, 35};  // opened by the bomb machine, the chain, the chair
    static constexpr const char* kStoreName = "level5shared";

    // CompleteArr's start: every hotspot open but the locked ones.
    static tbl::Ints startComplete() {
        tbl::Ints c = tbl::zeros(kHotspots);
        for (int k : kLocked) tbl::set(c, k, 1);
        return c;
    }
    // The items m3's slots take, in slot order.
    static tbl::Ints startMHitObj() { return tbl::one({18, 9, 28}); }

    // ---- fields, in the order the store holds them
    inline static tbl::Ints CompleteArr = startComplete();
    inline static tbl::Ints HitProcessArr = tbl::zeros(kSteps);
    inline static tbl::Ints ObjectTakeArr = tbl::zeros(kItems);
    inline static tbl::Ints MHitArr = tbl::zeros(3);
    inline static tbl::Ints MHitObjArr = startMHitObj();
    inline static tbl::Ints array;  // the inventory, newest first (plain list)
    inline static int total = kItems;
    inline static int OBJECT4COUNT = 0;
    inline static int OBJECT4HITCOUNT = 0;
    inline static int OBJECT4COUNT_1 = 0;
    inline static int OBJECT4COUNT_2 = 0;
    inline static int OBJECT4COUNT_3 = 0;
    inline static int OBJECT4COUNT_4 = 0;
    inline static tbl::IntRows ZoomCheckArray;

    // The table of the fields above and of the completion rows.
    static const rec::Record& record();
    // Its operations (UpdateFun, SAVEFUN, LOADFUN, CLEARFUN, reset_fun) come from rec::Ops.
};
