#pragma once
// How the shell reaches the level controllers `Level1`…`Level5` and their state records
// `Globe1`…`Globe5`.
//
// The levels are modules of class-level variables and operations, like the shell. The shell never
// names them directly: each level fills its slot of `LevelTable::levels` with plain function
// pointers to its operations and plain pointers to its fields (`LevelHooks`), and the shell picks
// the slot by a chain of tests on the level number (`LevelTable::at`). A level that is not built
// yet leaves its slot empty, and every shell operation that would call into it does nothing.
// A small test level can stand in any slot.
//
// Rules of the contract:
// - Every pointer points at a class-level variable of the level (static storage), so it stays
//   valid for the whole run. A level that starts a table afresh assigns a new value to the same
//   variable (`CompleteArr = tbl::zeros(30);`); it never makes the pointer point elsewhere.
// - Every hook may be null; the shell tests before it calls (`call(h.ZoomScriptFun)`) and before
//   it reads a field. A slot counts as filled only with the entries that `filled()` needs.
// - Field names are the game's own: the shell reads `Globe.CompleteArr`, `Globe.counter(
//   "OBJECT4COUNT")`, `clip("LEVEL1_FRAMEMC2_SUB10_M10")`, so the level's names and the shell's
//   stay the same.
#include <string>
#include <vector>

#include "Globe/Record.h"
#include "platform/clip.h"
#include "platform/game.h"

// A named int field of a state record: the counted item's counters, found by names built from
// the item id ("OBJECT4COUNT", "OBJECT4HITCOUNT", "OBJECT4COUNT_1", …).
struct NamedInt {
    const char* name = "";
    int* field = nullptr;
};

// A named clip reference of a level controller that the shell's level rules use
// ("LEVEL1_FRAMEMC2_SUB10_M10", "LEVEL2_FRAMEMC3_SUB28_M28", "LEVEL2_FRAMEMC2_SUB20_M20",
// "LEVEL2_FRAMEMC3_SUB25_M25", "LEVEL5_FRAMEMC1_SUB3_M3").
struct NamedClip {
    const char* name = "";
    plat::ClipRef* field = nullptr;
};

// The current level's state record as the shell sees it (`MainClass::ClassRef`): the record's
// operations and pointers to its fields. An empty `GlobeRef` (all null) means no record is current.
struct GlobeRef {
    // --- operations of the record
    void (*UpdateFun)() = nullptr;  // rebuild ZoomCheckArray; set CompleteArr[k] = 1 where row k is all 1
    void (*SAVEFUN)() = nullptr;    // write every field to "level<n>shared" and flush
    void (*LOADFUN)() = nullptr;    // read every field back (a missing key: start value)
    void (*CLEARFUN)() = nullptr;   // empty "level<n>shared"
    void (*reset_fun)() = nullptr;  // every field back to its start value, with new lists

    // --- fields every record has
    std::vector<int>* CompleteArr = nullptr;    // one-based, per hotspot: 1 complete (or locked)
    std::vector<int>* HitProcessArr = nullptr;  // one-based, per step: 1 once it happened
    std::vector<int>* ObjectTakeArr = nullptr;  // one-based, per item id: 1 once taken
    std::vector<int>* array = nullptr;          // the inventory: plain list from 0, newest first
    int* total = nullptr;                       // number of icons md1…md<total>
    std::vector<std::vector<int>>* ZoomCheckArray = nullptr;  // one-based rows of one-based flags

    // --- multi-item targets and the clue viewer (null where the level has none)
    std::vector<int>* MHitArr = nullptr;      // levels 1, 2, 5: slot k filled
    std::vector<int>* MHitObjArr = nullptr;   // levels 1, 2, 5: the item slot k takes
    std::vector<int>* MHitArr1 = nullptr;     // level 2, second target
    std::vector<int>* MHitObjArr1 = nullptr;  // level 2, second target
    std::vector<int>* MHitValArr = nullptr;   // level 1: step needed before slot k accepts
    std::vector<int>* MPHitArr = nullptr;     // level 1: slot k's item lies in the clue viewer

    // --- counted-item counters, by their own names (empty in level 2)
    std::vector<NamedInt> counters;

    // A record is current when its core fields are reachable.
    bool isSet() const { return CompleteArr && HitProcessArr && ObjectTakeArr && array && total; }

    // The counter of that name ("OBJECT" + id + "COUNT", …); null when the record has none.
    int* counter(const std::string& name) const {
        for (const auto& c : counters)
            if (c.field && name == c.name) return c.field;
        return nullptr;
    }
};

// The record's operations, reached by their own names, and its fields, found by their keys in
// its field table (`R::record()`): a record `R` with static members `UpdateFun`, `SAVEFUN`, …
// gives its GlobeRef with `globeRefOf<R>()`. The multi-item tables and the counted item's
// counters are taken where the record has them.
template <class R>
GlobeRef globeRefOf() {
    GlobeRef g;
    g.UpdateFun = R::UpdateFun;
    g.SAVEFUN = R::SAVEFUN;
    g.LOADFUN = R::LOADFUN;
    g.CLEARFUN = R::CLEARFUN;
    g.reset_fun = R::reset_fun;
    const rec::Record& r = R::record();
    g.CompleteArr = r.ints("CompleteArr");
    g.HitProcessArr = r.ints("HitProcessArr");
    g.ObjectTakeArr = r.ints("ObjectTakeArr");
    g.array = r.ints("array");
    g.total = r.num("total");
    for (const rec::Field& f : r.fields)
        if (f.rows) g.ZoomCheckArray = f.rows;
    g.MHitArr = r.ints("MHitArr");
    g.MHitObjArr = r.ints("MHitObjArr");
    g.MHitArr1 = r.ints("MHitArr1");
    g.MHitObjArr1 = r.ints("MHitObjArr1");
    g.MHitValArr = r.ints("MHitValArr");
    g.MPHitArr = r.ints("MPHitArr");
    for (const rec::Field& f : r.fields)
        if (f.num && std::string(f.key).rfind("OBJECT", 0) == 0) g.counters.push_back({f.key, f.num});
    return g;
}

// One level's slot: its controller's operations and fields, and its state record.
struct LevelHooks {
    // --- creating the level's clips (level choice and new game)
    // The scene clip: a new instance of the level's scene symbol, named after it ("LevelMClip1").
    plat::ClipRef (*createScene)() = nullptr;
    // The controller clip, named after its class ("Level1"). Called right after the scene clip has
    // become `MainClass::currentMovieClip`, which the controller takes as its own; once the shell
    // adds it to the play container it runs its go-function (`LEVEL1_GOFUN`) on being added to the
    // stage.
    plat::ClipRef (*createController)() = nullptr;

    // --- controller operations
    void (*ZoomScriptFun)() = nullptr;             // hotspot scripts of the view shown
    void (*LevelMCInitCallFun)() = nullptr;        // LevelMC<n>InitCallFun: InWind to "empty", view scripts
    void (*LevelMCInitInWindCallFun)() = nullptr;  // LevelMC<n>InitInWindCallFun: window-page scripts
    void (*BtnVisibleFun)() = nullptr;             // refresh the five buttons of the scene clip
    void (*LEVELSAVEFUN)() = nullptr;              // play record into "sublevel<n>shared" ("subLEVEL5shared"), flush
    void (*LEVELLOADFUN)() = nullptr;              // play record back from it (a missing key: start value)
    void (*LEVELCLEARFUN)() = nullptr;             // empty it
    void (*ResetVariableFun)() = nullptr;          // the level's puzzle working fields back to their start values
    // Every class-level variable of the controller and of the record back to its start value
    // (the app restarted in-process). Touches no clip and no store.
    void (*resetAllState)() = nullptr;

    // --- controller fields
    double* timeCnt = nullptr;       // play record: seconds of countdown left
    int* score = nullptr;            // play record: the score
    bool* gametimeStart = nullptr;   // play record: started and not left since
    bool* gameStatus = nullptr;      // play record: finished flag (never set true)
    std::vector<std::vector<int>>* BtnVisibleArray = nullptr;  // one-based rows per view: right, left, up, down
    std::vector<NamedClip> clips;    // clip references that the shell's level rules name
    // The same, for a level run by the kit: its clips by their game names (null when not shown).
    plat::ClipRef (*named)(const std::string& name) = nullptr;
    // What the level's own code names in the clip tables, checked before the game starts (the
    // shell adds the scene symbol with its views, the inventory and picture pages: ClipNeeds.cpp).
    std::vector<plat::ClipNeed> needs;

    // --- the state record (`Globe<n>`)
    GlobeRef Globe;

    // --- the level left while shown (the app sent to the background, or the home dialog confirmed):
    // what the level drops then, such as a pending timed step of a puzzle. Null: nothing.
    void (*leaving)() = nullptr;

    // The clip reference of that name (null when the level has none, or it is not set).
    plat::ClipRef clip(const std::string& name) const {
        if (named)
            if (plat::ClipRef c = named(name)) return c;
        for (const auto& c : clips)
            if (c.field && name == c.name) return *c.field;
        return nullptr;
    }

    // A slot is filled when the level can be created and its record reached.
    bool filled() const { return createScene && createController && Globe.isSet(); }
};

// Calls a hook when it is set.
inline void call(void (*hook)()) {
    if (hook) hook();
}

// The registry of levels, index 1 to 5 (index 0 unused).
struct LevelTable {
    static constexpr int kLevels = 5;

    inline static LevelHooks levels[kLevels + 1] = {};

    // The slot of level n, chosen by a chain of tests on the level number; null for a number
    // outside 1 to 5 and for a slot that is not filled.
    static LevelHooks* at(int n) {
        LevelHooks* h = nullptr;
        if (n == 1) h = &levels[1];
        else if (n == 2) h = &levels[2];
        else if (n == 3) h = &levels[3];
        else if (n == 4) h = &levels[4];
        else if (n == 5) h = &levels[5];
        return h && h->filled() ? h : nullptr;
    }

    // Fills the slot of every level that is built, leaving filled slots as they are (so a test
    // that put its own level into a slot before the game starts keeps it). Defined in
    // LevelRegistry.cpp: one line per level,
    //     if (!levels[1].filled()) Level1::install(levels[1]);
    static void installAll();

    // Empties every slot (tests).
    static void clearAll() {
        for (auto& h : levels) h = LevelHooks{};
    }

    // Runs every filled slot's resetAllState (the app restarted in-process).
    static void resetAllLevels() {
        for (int n = 1; n <= kLevels; ++n)
            if (LevelHooks* h = at(n)) call(h->resetAllState);
    }
};
