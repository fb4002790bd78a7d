#pragma once
// How the shell reaches the level controllers `Level1`…`Level5` and their state records
// `Globe1`…`Globe5`.
//
// The shell knows no level. The game registers its levels once, in one list (`LevelTable::
// registerLevels`): entry n fills level n's slot (`LevelHooks`) with the level's facts, its
// operations and pointers to its fields. The shell's per-level tables (MainClass::SWCArr,
// INWINDArr, RIGHTArr, …, ResetClass::InitBtnVisibleArr, LevelStoreArr, TimerClass::
// SubLevelStoreArr) are filled from the slots' facts at that moment and never change afterwards;
// the shell's rules (the inspection window, the counted item, the multi-item targets and the clue
// viewer) read only those tables and facts.
//
// Rules of the contract:
// - Every pointer in a slot points at storage that lives for the whole run. A level that starts a
//   table afresh assigns a new value to the same variable; it never makes the pointer point
//   elsewhere.
// - Every operation may be null; the shell tests before it calls (`h->run(h->ZoomScriptFun)`) and
//   before it reads a field. An operation is given its own slot, so that one function can serve
//   every level (the level kit finds the level's description through `owner`).
// - Field names are the game's own: the shell reads `Globe.CompleteArr`, `Globe.counter(
//   "OBJECT4COUNT")`, `clip("LEVEL1_FRAMEMC2_SUB10_M10")`, so the level's names and the shell's
//   stay the same.
#include <initializer_list>
#include <string>
#include <vector>

#include "Globe/Record.h"
#include "platform/clip.h"
#include "platform/game.h"
#include "platform/tables.h"

// A named int field of a state record: the counted item's counters, found by names built from
// the item id ("OBJECT4COUNT", "OBJECT4HITCOUNT", "OBJECT4COUNT_1", …).
struct NamedInt {
    const char* name = "";
    int* field = nullptr;
};

// A named clip reference of a level that the shell's level rules use (the multi-item targets'
// close-ups, "LEVEL1_FRAMEMC2_SUB10_M10", …).
struct NamedClip {
    const char* name = "";
    plat::ClipRef* field = nullptr;
};

// The current level's state record as the shell sees it (`MainClass::reg.ClassRef`): the record's
// operations and pointers to its fields. An empty `GlobeRef` (all null) means no record is current.
struct GlobeRef {
    // --- operations of the record
    void (*UpdateFun)() = nullptr;  // rebuild ZoomCheckArray; set CompleteArr[k] = 1 where row k is all 1
    void (*SAVEFUN)() = nullptr;    // write every field to its store and flush
    void (*LOADFUN)() = nullptr;    // read every field back (a missing key: start value)
    void (*CLEARFUN)() = nullptr;   // empty its store
    void (*reset_fun)() = nullptr;  // every field back to its start value, with new lists
    const char* storeName = "";     // its store ("level1shared")

    // --- fields every record has
    std::vector<int>* CompleteArr = nullptr;    // one-based, per hotspot: 1 complete (or locked)
    std::vector<int>* HitProcessArr = nullptr;  // one-based, per step: 1 once it happened
    std::vector<int>* ObjectTakeArr = nullptr;  // one-based, per item id: 1 once taken
    std::vector<int>* array = nullptr;          // the inventory: plain list from 0, newest first
    int* total = nullptr;                       // number of icons md1…md<total>
    std::vector<std::vector<int>>* ZoomCheckArray = nullptr;  // one-based rows of one-based flags

    // --- multi-item targets and the clue viewer (null where the level has none)
    std::vector<int>* MHitArr = nullptr;      // slot k of the first multi-item target filled
    std::vector<int>* MHitObjArr = nullptr;   // the item slot k takes
    std::vector<int>* MHitArr1 = nullptr;     // the second target's (level 2)
    std::vector<int>* MHitObjArr1 = nullptr;
    std::vector<int>* MHitValArr = nullptr;   // the step needed before slot k accepts (level 1)
    std::vector<int>* MPHitArr = nullptr;     // slot k's item lies in the clue viewer (level 1)

    // --- counted-item counters, by their own names (empty where the level has no counted item)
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
    g.storeName = r.storeName;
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

// A multi-item target: the close-up "m<hotspot>_1", which takes one item per slot, in any order,
// and goes on once every slot is filled. Slot k takes the item in entry k of the record's item
// table (MHitObjArr, or MHitObjArr1 for the second pair); entry k of its fill table (MHitArr,
// MHitArr1) becomes 1 as it is filled, and its marker "<marker><k>" moves to frame 2.
struct SlotTarget {
    int hotspot = 0;
    std::string target;     // the close-up's clip name ("m28_1")
    std::string clip;       // the level's name of that close-up, which the shell registers again
                            // after a partial fill ("LEVEL2_FRAMEMC3_SUB28_M28")
    int slots = 0;
    std::string marker = "s";
    bool second = false;    // the record's second pair of slot tables (MHitArr1, MHitObjArr1)
    // Slot k lands only over its own marker "hitMc<k>" (the markers are the overlap clips), and
    // only once step MHitValArr[k] is set; otherwise every slot lands over the target's "hitMc".
    bool markerIsOverlap = false;
    // Once this step is set, the target also takes a single drop that it registered itself and
    // plays on (a target that waits for one more item after its slots); 0: never.
    int singleDropAfter = 0;
};

// The clue viewer: the close-up "m<hotspot>_1", which takes any one item of the record's item
// table MHitObjArr (slot k's item), shows that item's clue and gives the item back when the
// player closes the hotspot with the down button while the item's slot is still empty. Slot k's
// item plays the viewer on from "a<2k>"; the first slot's item is its ordinary drop.
struct ClueViewer {
    int hotspot = 0;
    std::string target;  // "m7_1"
    std::string look;    // the hotspot's name "m7", closed by the down button
    int slots = 0;
};

// What the shell's engine knows of a level, written once in the level's description and given to
// the shell when the level is registered.
struct LevelFacts {
    std::string scene;       // SWCArr: the scene symbol, also its clip's name ("LevelMClip1")
    std::string controller;  // SWCClassArr: the controller clip's name ("Level1")
    std::string record;      // CLASSArr: the state record ("Globe1")
    std::string timerStore;  // SubLevelStoreArr: the store of the play record ("sublevel1shared")
    // Arrow navigation: from view `from` the button leads to view `to` (RIGHTArr/RIGHTGOArr,
    // LEFTArr/LEFTGOArr hold them as labels "a<v>").
    struct Arrow {
        int from = 0, to = 0;
    };
    std::vector<Arrow> right, left;
    // Per view, which of the right, left, up and down buttons show at start (InitBtnVisibleArr;
    // one-based rows of one-based flags).
    tbl::IntRows startButtons;
    // The inspection window's pages, page k at index k - 1: the item that opens it (INWINDArr) and
    // whether that item is used up once a new item is picked up from the page (INWSPLICEINDArr);
    // `usedUpOnce`: used up only once every item listed there is taken too.
    struct Page {
        int item = 0;
        bool usedUp = false;
        std::vector<int> usedUpOnce = {};
    };
    std::vector<Page> pages;
    // The counted item (SAMEOBJArr, SAMEOBJHITArr, SAMEOBJHITVALArr): its id, the copies its
    // target needs and the step each placed copy sets; `insideWindow`: its target lies on a window
    // page, and copies are taken only there (0: no counted item).
    struct Counted {
        int item = 0;
        int copies = 0;
        std::vector<int> steps = {};
        bool insideWindow = false;
    };
    Counted counted;
    std::vector<SlotTarget> slotTargets;
    ClueViewer viewer;  // hotspot 0: none
};

// One level's slot: its facts, its controller's operations and fields, and its state record.
struct LevelHooks {
    using Op = void (*)(const LevelHooks&);

    int n = 0;  // its number: its place in the list of levels (set by the registration)
    LevelFacts facts;
    // The level's own data, handed back to its operations (the kit's level; null for others).
    const void* owner = nullptr;

    // --- creating the level's clips (level choice and new game)
    // The scene clip: a new instance of the level's scene symbol, named after it ("LevelMClip1").
    plat::ClipRef (*createScene)(const LevelHooks&) = nullptr;
    // The controller clip, named after its class ("Level1"). Called right after the scene clip has
    // become `MainClass::reg.currentMovieClip`, which the controller takes as its own; once the shell
    // adds it to the play container it runs its go-function (`LEVEL1_GOFUN`) on being added to the
    // stage.
    plat::ClipRef (*createController)(const LevelHooks&) = nullptr;

    // --- controller operations
    Op ZoomScriptFun = nullptr;             // hotspot scripts of the view shown
    Op LevelMCInitCallFun = nullptr;        // LevelMC<n>InitCallFun: InWind to "empty", view scripts
    Op LevelMCInitInWindCallFun = nullptr;  // LevelMC<n>InitInWindCallFun: window-page scripts
    Op BtnVisibleFun = nullptr;             // refresh the five buttons of the scene clip
    Op LEVELSAVEFUN = nullptr;              // play record into its store (facts.timerStore), flush
    Op LEVELLOADFUN = nullptr;              // play record back from it (a missing key: start value)
    Op LEVELCLEARFUN = nullptr;             // empty it
    Op ResetVariableFun = nullptr;          // the level's puzzle working fields back to their start values
    // Everything the level keeps, and its record, back to the start (the app restarted
    // in-process). Touches no clip and no store.
    Op resetAllState = nullptr;
    // The level left while shown (the app sent to the background, or the home dialog confirmed):
    // what the level drops then, such as a pending timed step of a puzzle.
    Op leaving = nullptr;
    // An accepted drop target is about to go on (the shell's drop rule): the level may count the
    // step its next state records as recorded from now on, with input off until that state runs.
    void (*dropAccepted)(const LevelHooks&, const plat::ClipRef& target) = nullptr;
    // After a pickup the inventory is laid out; a level with an item that comes with another one
    // puts it into the inventory here. True when it added an item (the layout then runs again).
    bool (*itemRules)(const LevelHooks&) = nullptr;

    // --- controller fields
    double* timeCnt = nullptr;       // play record: seconds of countdown left
    int* score = nullptr;            // play record: the score
    bool* gametimeStart = nullptr;   // play record: started and not left since
    bool* gameStatus = nullptr;      // play record: finished flag (never set true)
    std::vector<std::vector<int>>* BtnVisibleArray = nullptr;  // one-based rows per view: right, left, up, down
    std::vector<NamedClip> clips;    // clip references that the shell's level rules name
    // The same, for a level run by the kit: its clips by their game names (null when not shown).
    plat::ClipRef (*named)(const LevelHooks&, const std::string& name) = nullptr;
    // What the level's own code names in the clip tables, checked before the game starts (the
    // shell adds the scene symbol with its views, the inventory and picture pages: ClipNeeds.cpp).
    std::vector<plat::ClipNeed> needs;

    // --- the state record (`Globe<n>`)
    GlobeRef Globe;

    // Runs an operation when it is set.
    void run(Op op) const {
        if (op) op(*this);
    }

    // The clip reference of that name (null when the level has none, or it is not set).
    plat::ClipRef clip(const std::string& name) const {
        if (named)
            if (plat::ClipRef c = named(*this, name)) return c;
        for (const auto& c : clips)
            if (c.field && name == c.name) return *c.field;
        return nullptr;
    }
};

// Calls a hook when it is set.
inline void call(void (*hook)()) {
    if (hook) hook();
}

// The registry of levels: level n is entry n of the list the game registers (index 0 unused).
struct LevelTable {
    // One entry of the list: fills the level's slot.
    using Entry = void (*)(LevelHooks&);

    inline static std::vector<LevelHooks> levels;

    // The levels registered (`kLevels` of the list).
    static int size() { return levels.empty() ? 0 : static_cast<int>(levels.size()) - 1; }

    // The slot of level n; null for a number that is not a registered level.
    static LevelHooks* at(int n) {
        return n >= 1 && n <= size() ? &levels[static_cast<std::size_t>(n)] : nullptr;
    }

    // Registers the levels: entry k of the list is level k. Every slot is filled afresh, the
    // shell's per-level tables are made from the slots' facts, and the progress table gets one
    // row per level. A slot must be able to make its level and reach its record: a slot that
    // cannot is a mistake in the list, told on standard error, and the program stops.
    static void registerLevels(std::initializer_list<Entry> list);
    static void registerLevels(const std::vector<Entry>& list);

    // The list as the slots hold it now, made into the shell's tables again (after a test has
    // changed a slot by hand).
    static void tablesFromSlots();

    // Empties every slot and the shell's tables (tests).
    static void clearAll();

    // Runs every slot's resetAllState (the app restarted in-process).
    static void resetAllLevels() {
        for (int n = 1; n <= size(); ++n) levels[static_cast<std::size_t>(n)].run(levels[static_cast<std::size_t>(n)].resetAllState);
    }
};
