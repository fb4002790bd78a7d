#pragma once
// Globe1: level 1's state record. Everything of level 1 that must survive leaving the level and
// continuing it: completion per hotspot, the steps, the items taken, the inventory, the counters
// of the counted item 4 and the tables of the four-slot target and the clue viewer. Class-level
// storage, like the shell; the shell and the level's scripts reach it through MainClass::reg.ClassRef
// while level 1 is current. The fields are described once, in `record()`.
#include "Globe/Record.h"
#include "com/level1/Level1Facts.h"
#include "platform/tables.h"

struct Globe1 : rec::Fields<Globe1, level1::kHotspots, 53, level1::kItems>,
                rec::CountedItem4<Globe1, level1::kCountedCopies>,
                rec::Ops<Globe1> {
    static constexpr int kSlots = 4;
    static constexpr const char* kStoreName = "level1shared";

    // ---- level 1's own fields: the four-slot target m10_1 and the clue viewer m7_1 (the common
    // fields and the counted item's counters come with the bases)
    inline static tbl::Ints MHitArr = tbl::zeros(kSlots);
    inline static tbl::Ints MPHitArr = tbl::zeros(kSlots);
    inline static tbl::Ints MHitObjArr = level1::MHitObjArr;  // m10's answer: the item each slot takes
    inline static tbl::Ints MHitValArr = tbl::one({40, 41, 42, 43});

    // The table of the fields and of the completion rows; its store "level1shared" (LEVELS1_SO) is
    // taken from the platform's stores at each use.
    static const rec::Record& record();
    // Its operations (UpdateFun, SAVEFUN, LOADFUN, CLEARFUN, reset_fun) come from rec::Ops.
};
