#pragma once
// Globe3: level 3's state record. Completion per hotspot (hotspot 22 starts locked), the steps,
// the items taken, the inventory and the counters of the counted item 4 (two copies, placed on
// window page 2). Class-level storage; the shell and the level's scripts reach it through
// MainClass::reg.ClassRef while level 3 is current. The fields are described once, in `record()`.
#include "Globe/Record.h"
#include "com/level3/Level3Facts.h"
#include "platform/tables.h"

struct Globe3 : rec::Fields<Globe3, level3::kHotspots, 52, level3::kItems>,
                rec::CountedItem4<Globe3, level3::kCountedCopies>,
                rec::Ops<Globe3> {
    static constexpr int kLocked[] = {22};  // the hotspot the ladder unlocks
    static constexpr const char* kStoreName = "level3shared";

    // The table of the fields (the common ones and the counted item's counters, from the bases) and
    // of the completion rows.
    static const rec::Record& record();
    // Its operations (UpdateFun, SAVEFUN, LOADFUN, CLEARFUN, reset_fun) come from rec::Ops.
};
