#pragma once
// Globe4: level 4's state record. Completion per hotspot (hotspots 21 to 23 start locked until the
// counted-item target of m20 is full), the steps, the items taken, the inventory and the counters of
// the counted item 4 (three copies, placed on m20). Class-level storage; the shell and the level's
// scripts reach it through MainClass::reg.ClassRef while level 4 is current. The fields are described
// once, in `record()`.
#include "Globe/Record.h"
#include "com/level4/Level4Facts.h"
#include "platform/tables.h"

struct Globe4 : rec::Fields<Globe4, level4::kHotspots, 38, level4::kItems>,
                rec::CountedItem4<Globe4, level4::kCountedCopies>,
                rec::Ops<Globe4> {
    static constexpr int kLocked[] = {21, 22, 23};  // hotspots 21 to 23 wait for m20
    static constexpr const char* kStoreName = "level4shared";

    // The table of the fields (the common ones and the counted item's counters, from the bases) and
    // of the completion rows.
    static const rec::Record& record();
    // Its operations (UpdateFun, SAVEFUN, LOADFUN, CLEARFUN, reset_fun) come from rec::Ops.
};
