#pragma once
// Globe3: level 3's state record. Completion per hotspot (hotspot 22 starts locked), the steps,
// the items taken, the inventory and the counters of the counted item 4 (two copies, placed on
// window page 2). Class-level storage; the shell and the level's scripts reach it through
// MainClass::reg.ClassRef while level 3 is current. The fields are described once, in `record()`.
#include "Globe/Record.h"
#include "com/level3/Level3Facts.h"
#include "platform/tables.h"

struct Globe3 : rec::Ops<Globe3> {
    static constexpr int kHotspots = level3::kHotspots;
    static constexpr int kSteps = 52;
    static constexpr int kItems = level3::kItems;
    static constexpr int kCopies = level3::kCountedCopies;    // copies of the counted item
    static constexpr int kLocked = 22;   // the hotspot the ladder unlocks
    static constexpr const char* kStoreName = "level3shared";

    // CompleteArr's start: every hotspot open but the locked one.
    static tbl::Ints startComplete() {
        tbl::Ints c = tbl::zeros(kHotspots);
        tbl::set(c, kLocked, 1);
        return c;
    }

    // ---- fields, in the order the store holds them
    inline static tbl::Ints CompleteArr = startComplete();
    inline static tbl::Ints HitProcessArr = tbl::zeros(kSteps);
    inline static tbl::Ints ObjectTakeArr = tbl::zeros(kItems);
    inline static tbl::Ints array;  // the inventory, newest first (plain list)
    inline static int total = kItems;
    inline static int OBJECT4COUNT = 0;
    inline static int OBJECT4HITCOUNT = 0;
    inline static int OBJECT4COUNT_1 = 0;
    inline static int OBJECT4COUNT_2 = 0;
    inline static tbl::IntRows ZoomCheckArray;

    // The table of the fields above and of the completion rows.
    static const rec::Record& record();
    // Its operations (UpdateFun, SAVEFUN, LOADFUN, CLEARFUN, reset_fun) come from rec::Ops.
};
