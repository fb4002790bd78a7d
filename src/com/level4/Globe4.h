#pragma once
// Globe4: level 4's state record. Completion per hotspot (hotspots 21 to 23 start locked until the
// counted-item target of m20 is full), the steps, the items taken, the inventory and the counters of
// the counted item 4 (three copies, placed on m20). Class-level storage; the shell and the level's
// scripts reach it through MainClass::reg.ClassRef while level 4 is current. The fields are described
// once, in `record()`.
#include "Globe/Record.h"
#include "com/level4/Level4Facts.h"
#include "platform/tables.h"

struct Globe4 : rec::Ops<Globe4> {
    static constexpr int kHotspots = level4::kHotspots;
    static constexpr int kSteps = 38;
    static constexpr int kItems = level4::kItems;
    static constexpr int kCopies = level4::kCountedCopies;        // copies of the counted item
    static constexpr int kFirstLocked = 21;  // hotspots 21 to 23 wait for m20
    static constexpr int kLastLocked = 23;
    static constexpr const char* kStoreName = "level4shared";

    // CompleteArr's start: every hotspot open but the locked ones.
    static tbl::Ints startComplete() {
        tbl::Ints c = tbl::zeros(kHotspots);
        for (int k = kFirstLocked; k <= kLastLocked; ++k) tbl::set(c, k, 1);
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
    inline static int OBJECT4COUNT_3 = 0;
    inline static tbl::IntRows ZoomCheckArray;

    // The table of the fields above and of the completion rows.
    static const rec::Record& record();
    // Its operations (UpdateFun, SAVEFUN, LOADFUN, CLEARFUN, reset_fun) come from rec::Ops.
};
