#pragma once
// Globe5: level 5's state record. Completion per hotspot (hotspots 12, 18 and 35 start locked until
// their in-room clip opens them), the steps, the items taken, the slots of m3's three-item target,
// the inventory and the counters of the counted item 4 (four copies, placed on m37's target).
// Class-level storage; the shell and the level's scripts reach it through MainClass::reg.ClassRef while
// level 5 is current. The fields are described once, in `record()`.
#include "Globe/Record.h"
#include "com/level5/Level5Facts.h"
#include "platform/tables.h"

struct Globe5 : rec::Fields<Globe5, level5::kHotspots, 66, level5::kItems>,
                rec::CountedItem4<Globe5, level5::kCountedCopies>,
                rec::Ops<Globe5> {
    static constexpr int kLocked[3] = {12, 18, 35};  // opened by the bomb machine, the chain, the chair
    static constexpr const char* kStoreName = "level5shared";

    // ---- level 5's own fields: the slot tables of m3_1 (the common fields and the counted item's
    // counters come with the bases)
    inline static tbl::Ints MHitArr = tbl::zeros(3);
    inline static tbl::Ints MHitObjArr = level5::MHitObjArr;  // m3's answer: the item each slot takes

    // The table of the fields and of the completion rows.
    static const rec::Record& record();
    // Its operations (UpdateFun, SAVEFUN, LOADFUN, CLEARFUN, reset_fun) come from rec::Ops.
};
