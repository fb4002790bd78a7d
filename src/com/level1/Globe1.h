#pragma once
// Globe1: level 1's state record. Everything of level 1 that must survive leaving the level and
// continuing it: completion per hotspot, the steps, the items taken, the inventory, the counters
// of the counted item 4 and the tables of the four-slot target and the clue viewer. Class-level
// storage, like the shell; the shell and the level's scripts reach it through MainClass::reg.ClassRef
// while level 1 is current. The fields are described once, in `record()`.
#include "Globe/Record.h"
#include "com/level1/Level1Facts.h"
#include "platform/tables.h"

struct Globe1 : rec::Ops<Globe1> {
    static constexpr int kHotspots = level1::kHotspots;
    static constexpr int kSteps = 53;
    static constexpr int kItems = level1::kItems;
    static constexpr int kSlots = 4;
    static constexpr int kCopies = level1::kCountedCopies;  // copies of the counted item
    static constexpr const char* kStoreName = "level1shared";

    // ---- fields, in the order the store holds them
    inline static tbl::Ints CompleteArr = tbl::zeros(kHotspots);
    inline static tbl::Ints HitProcessArr = tbl::zeros(kSteps);
    inline static tbl::Ints ObjectTakeArr = tbl::zeros(kItems);
    inline static tbl::Ints MHitArr = tbl::zeros(kSlots);
    inline static tbl::Ints MPHitArr = tbl::zeros(kSlots);
    inline static tbl::Ints MHitObjArr = tbl::one({8, 3, 7, 19});
    inline static tbl::Ints MHitValArr = tbl::one({40, 41, 42, 43});
    inline static tbl::Ints array;  // the inventory, newest first (plain list)
    inline static int total = kItems;
    inline static int OBJECT4COUNT = 0;
    inline static int OBJECT4HITCOUNT = 0;
    inline static int OBJECT4COUNT_1 = 0;
    inline static int OBJECT4COUNT_2 = 0;
    inline static int OBJECT4COUNT_3 = 0;
    inline static int OBJECT4COUNT_4 = 0;
    inline static tbl::IntRows ZoomCheckArray;

    // The table of the fields above and of the completion rows; its store "level1shared"
    // (LEVELS1_SO) is taken from the platform's stores at each use.
    static const rec::Record& record();
    // Its operations (UpdateFun, SAVEFUN, LOADFUN, CLEARFUN, reset_fun) come from rec::Ops.
};
