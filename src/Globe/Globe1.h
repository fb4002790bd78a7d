#pragma once
// Globe1: level 1's state record. Everything of level 1 that must survive leaving the level and
// continuing it: completion per hotspot, the steps, the items taken, the inventory, the counters
// of the counted item 4 and the tables of the four-slot target and the clue viewer. Class-level
// storage, like the shell; the shell and the level's scripts reach it through MainClass::ClassRef
// while level 1 is current (ref() fills that reference).
#include <memory>
#include <vector>

#include "com/LevelApi.h"
#include "com/Tables.h"

namespace plat {
class Store;
}

struct Globe1 {
    static constexpr int kHotspots = 30;
    static constexpr int kSteps = 53;
    static constexpr int kItems = 32;
    static constexpr int kSlots = 4;
    static constexpr int kCopies = 4;  // copies of the counted item 4
    static constexpr const char* kStoreName = "level1shared";

    // What a completion row names: an item taken, a step, or a copy of item 4 picked up.
    enum class Flag { Item, Step, Copy };
    struct Need {
        Flag flag;
        int n;
    };
    // Row k: the flags that hotspot k needs to be complete, in their order (at most two).
    struct Row {
        int count;
        Need need[2];
    };
    static const Row kCompletion[kHotspots + 1];
    // ZoomCheckArray built from the start flags: every value 0.
    static tbl::IntRows startZoomCheckArray();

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
    inline static tbl::IntRows ZoomCheckArray = startZoomCheckArray();

    // "level1shared", taken from the platform's stores at each use (so an app restart, which
    // drops the open stores, never leaves a stale one here).
    inline static std::shared_ptr<plat::Store> LEVELS1_SO;

    // ---- operations
    static void UpdateFun();  // ZoomCheckArray rebuilt; CompleteArr[k] = 1 where row k is all 1
    static void SAVEFUN();    // the 16 fields into "level1shared", written out at once
    static void LOADFUN();    // the 16 fields from "level1shared" (missing or ill-formed: start value)
    static void CLEARFUN();   // "level1shared" emptied
    static void reset_fun();  // every field back to its start value, as new tables

    // The record as the shell sees it (LevelHooks::Globe, MainClass::ClassRef).
    static GlobeRef ref();
    // In-process restart: start values, no store held.
    static void resetAllState();

    // Row k of the completion table as the current flag values (empty for k out of 1..30).
    static tbl::Ints completionValues(int k);

private:
    static plat::Store& store();
};
