#pragma once
// Globe2: level 2's state record. Everything of level 2 that must survive leaving the level and
// continuing it: completion per hotspot (hotspot 9 starts locked), the steps, the items taken, the
// inventory and the slot tables of the two multi-item targets (m28: MHitArr/MHitObjArr, m20:
// MHitArr1/MHitObjArr1). Level 2 has no counted item. Class-level storage; the shell and the
// level's scripts reach it through MainClass::reg.ClassRef while level 2 is current. The fields are
// described once, in `record()`.
#include "Globe/Record.h"
#include "com/level2/Level2Facts.h"
#include "platform/tables.h"

struct Globe2 : rec::Fields<Globe2, level2::kHotspots, 74, level2::kItems>, rec::Ops<Globe2> {
    static constexpr int kLocked[] = {9};  // the locked hotspot: its entry starts at 1, the rope opens it
    static constexpr const char* kStoreName = "level2shared";  // LEVELS2_SO

    // ---- level 2's own fields: the slot tables of m28_1 (MHitArr, MHitObjArr) and m20_1 (MHitArr1,
    // MHitObjArr1); the common fields come with the base
    inline static tbl::Ints MHitArr = tbl::zeros(3);
    inline static tbl::Ints MHitArr1 = tbl::zeros(2);
    inline static tbl::Ints MHitObjArr = tbl::one({12, 13, 37});
    inline static tbl::Ints MHitObjArr1 = tbl::one({14, 28});

    // The table of the fields and of the completion rows.
    static const rec::Record& record();
    // Its operations (UpdateFun, SAVEFUN, LOADFUN, CLEARFUN, reset_fun) come from rec::Ops.
};
