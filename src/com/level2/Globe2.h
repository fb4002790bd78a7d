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

struct Globe2 {
    static constexpr int kHotspots = level2::kHotspots;
    static constexpr int kSteps = 74;
    static constexpr int kItems = level2::kItems;
    static constexpr int kLocked = 9;  // the locked hotspot: its entry starts at 1, the rope opens it
    static constexpr const char* kStoreName = "level2shared";  // LEVELS2_SO

    static tbl::Ints startCompleteArr() {
        tbl::Ints c = tbl::zeros(kHotspots);
        c[kLocked] = 1;
        return c;
    }

    // ---- fields, in the order the store holds them
    inline static tbl::Ints CompleteArr = startCompleteArr();
    inline static tbl::Ints HitProcessArr = tbl::zeros(kSteps);
    inline static tbl::Ints ObjectTakeArr = tbl::zeros(kItems);
    inline static tbl::Ints MHitArr = tbl::zeros(3);
    inline static tbl::Ints MHitArr1 = tbl::zeros(2);
    inline static tbl::Ints MHitObjArr = tbl::one({12, 13, 37});
    inline static tbl::Ints MHitObjArr1 = tbl::one({14, 28});
    inline static tbl::Ints array;  // the inventory, newest first (plain list)
    inline static int total = kItems;
    inline static tbl::IntRows ZoomCheckArray;

    // The table of the fields above and of the completion rows.
    static const rec::Record& record();

    // ---- operations, all from the table
    static void UpdateFun() { record().update(); }  // ZoomCheckArray rebuilt; complete rows marked
    static void SAVEFUN() { record().save(); }      // every field into "level2shared", written out
    static void LOADFUN() { record().load(); }      // every field back (missing or ill-formed: start value)
    static void CLEARFUN() { record().clear(); }    // "level2shared" emptied
    static void reset_fun() { record().reset(); }   // every field back to its start value
    static tbl::Ints completionValues(int k) { return record().completionValues(k); }
};
