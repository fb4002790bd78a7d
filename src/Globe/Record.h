#pragma once
// A level's state record as one table of fields.
//
// Each `Globe<n>` keeps its fields as class-level variables under the game's names and describes
// them once, in a `Record`: per field its store key, kind, bounds and start value, and per hotspot
// the flags its completion row needs. Saving, loading, resetting, emptying the store and
// rebuilding completion (`UpdateFun`) all walk that table, so a field is listed once. The fields
// every record has (`Fields`) and the counted item's counters (`CountedItem4`) come as bases with
// their rows of the table, so a record writes only its own.
//
// Loading is checked: a stored value of the wrong type or shape, or with an entry out of its
// bounds, gives that field its start value and the other fields still load; a missing key gives
// the start value too. So no table read from a store can index out of range or name an item the
// level does not have.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/tables.h"

namespace plat {
class Store;
}

namespace rec {

constexpr int kAny = 1 << 30;  // "no bound" for flags that the game only ever sets to 0 or 1

struct Field {
    enum class Kind {
        OneBased,   // a one-based table of `size` entries from lo to hi ("" at index 0 in the store)
        List,       // a plain list from 0 of at most `size` distinct entries from lo to hi (the inventory)
        Int,        // one number from lo to hi
        Rows,       // one-based rows of one-based flags, `size` rows (ZoomCheckArray)
    };
    const char* key = "";
    Kind kind = Kind::Int;
    tbl::Ints* ints = nullptr;     // OneBased, List
    int* num = nullptr;            // Int
    tbl::IntRows* rows = nullptr;  // Rows
    int size = 0;
    int lo = -kAny, hi = kAny;
    tbl::Ints startInts;  // OneBased: the start entries (one-based); empty means all 0
    int startNum = 0;     // Int
};

// Field makers, one per kind.
Field oneBased(const char* key, tbl::Ints& f, int size, int lo = -kAny, int hi = kAny, tbl::Ints start = {});
Field list(const char* key, tbl::Ints& f, int maxSize, int lo, int hi);
Field number(const char* key, int& f, int start, int lo = -kAny, int hi = kAny);
Field rows(const char* key, tbl::IntRows& f, int size);

// What a hotspot's completion row needs: an item taken, a step, or a copy of the counted item
// picked up (its flag `OBJECT<item>COUNT_<copy>`).
struct Need {
    enum class Kind { Item, Step, Copy } kind;
    int n;
};
constexpr Need item(int n) { return {Need::Kind::Item, n}; }
constexpr Need step(int n) { return {Need::Kind::Step, n}; }
constexpr Need copy(int c) { return {Need::Kind::Copy, c}; }

struct Record {
    Record(const char* store, std::vector<Field> fieldTable, std::vector<std::vector<Need>> rows, int counted = 0)
        : storeName(store), fields(std::move(fieldTable)), completion(std::move(rows)), countedItem(counted) {}

    const char* storeName;  // "level1shared"
    std::vector<Field> fields;
    // Row k (index 0 unused): what hotspot k needs to be complete.
    std::vector<std::vector<Need>> completion;
    int countedItem = 0;  // the item whose copies `copy(c)` names (0: none)

    // The fields the shell reads, found in the table by their keys.
    tbl::Ints* ints(const std::string& key) const;
    int* num(const std::string& key) const;

    // Row k of the completion table as the current flag values (empty for k out of range).
    tbl::Ints completionValues(int k) const;
    // UpdateFun: ZoomCheckArray rebuilt from the flags; CompleteArr[k] = 1 where row k is all 1.
    void update() const;
    void save() const;   // every field into the store, written out at once
    void load() const;   // every field back (start value where missing or ill-formed)
    void clear() const;  // the store emptied
    void reset() const;  // every field back to its start value, as new tables

    std::shared_ptr<plat::Store> store() const;  // taken from the platform's stores at each use

private:
    // The fields that completion reads, found once (their addresses never change).
    struct Resolved {
        bool done = false;
        tbl::Ints *complete = nullptr, *steps = nullptr, *taken = nullptr;
        tbl::IntRows* zoom = nullptr;
        std::vector<const int*> copies;  // index c: the flag of copy c
    };
    mutable Resolved resolved_;
    const Resolved& resolved() const;
    int need(const Resolved& r, const Need& n) const;
};

// Two parts of a field table, one after the other.
inline std::vector<Field> operator+(std::vector<Field> a, const std::vector<Field>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The fields every state record has, under the game's names, for a record `G` of `Hotspots`
// hotspots, `Steps` steps and `Items` items (ids 1 to Items), which derives from it:
// `struct Globe4 : rec::Fields<Globe4, 23, 38, 26>, …`. Hotspots locked at start (their entries of
// CompleteArr start at 1) are the record's `static constexpr int kLocked[]`, when it has any.
template <class G, int Hotspots, int Steps, int Items>
struct Fields {
    static constexpr int kHotspots = Hotspots;
    static constexpr int kSteps = Steps;
    static constexpr int kItems = Items;

    // CompleteArr's start: every hotspot open but the locked ones.
    static tbl::Ints startComplete() {
        tbl::Ints c = tbl::zeros(kHotspots);
        if constexpr (requires { G::kLocked; })
            for (int k : G::kLocked) tbl::set(c, k, 1);
        return c;
    }

    inline static tbl::Ints CompleteArr = startComplete();
    inline static tbl::Ints HitProcessArr = tbl::zeros(kSteps);
    inline static tbl::Ints ObjectTakeArr = tbl::zeros(kItems);
    inline static tbl::Ints array;  // the inventory, newest first (plain list)
    inline static int total = kItems;
    inline static tbl::IntRows ZoomCheckArray;

    // The field table: these fields, with the record's own (`own`) beside them. CompleteArr's
    // entries are 0 or 1 unless the record says otherwise (`completeHi`).
    static std::vector<Field> table(std::vector<Field> own, int completeHi = 1) {
        std::vector<Field> t{
            oneBased("CompleteArr", CompleteArr, kHotspots, 0, completeHi, startComplete()),
            oneBased("HitProcessArr", HitProcessArr, kSteps),
            oneBased("ObjectTakeArr", ObjectTakeArr, kItems),
            list("array", array, kItems, 1, kItems),
            number("total", total, kItems, 1, kItems),
            rows("ZoomCheckArray", ZoomCheckArray, kHotspots),
        };
        t.insert(t.end(), own.begin(), own.end());
        return t;
    }
};

// The counters of the counted item 4 (levels 1, 3, 4 and 5), under the game's names: the copies
// held (OBJECT4COUNT), placed (OBJECT4HITCOUNT), and copy k picked up (OBJECT4COUNT_<k>, for the
// item's `Copies` copies). The shell finds them by these names, built from the item id.
template <class G, int Copies>
struct CountedItem4 {
    static constexpr int kCopies = Copies;
    static_assert(Copies >= 1 && Copies <= 4, "a counted item of one to four copies");

    inline static int OBJECT4COUNT = 0;
    inline static int OBJECT4HITCOUNT = 0;
    inline static int OBJECT4COUNT_1 = 0;
    inline static int OBJECT4COUNT_2 = 0;
    inline static int OBJECT4COUNT_3 = 0;
    inline static int OBJECT4COUNT_4 = 0;

    static std::vector<Field> counters() {
        std::vector<Field> t{number("OBJECT4COUNT", OBJECT4COUNT, 0, 0, kCopies),
                             number("OBJECT4HITCOUNT", OBJECT4HITCOUNT, 0, 0, kCopies)};
        int* flags[] = {&OBJECT4COUNT_1, &OBJECT4COUNT_2, &OBJECT4COUNT_3, &OBJECT4COUNT_4};
        const char* keys[] = {"OBJECT4COUNT_1", "OBJECT4COUNT_2", "OBJECT4COUNT_3", "OBJECT4COUNT_4"};
        for (int k = 0; k < kCopies; ++k) t.push_back(number(keys[k], *flags[k], 0));
        return t;
    }
};

// The operations every state record has, under the game's names, from the record's table: a record
// `G` with `static const Record& record()` derives from `Ops<G>` (`struct Globe1 : rec::Ops<Globe1>`).
template <class G>
struct Ops {
    static void UpdateFun() { G::record().update(); }  // ZoomCheckArray rebuilt; complete rows marked
    static void SAVEFUN() { G::record().save(); }      // every field into "level<n>shared", written out
    static void LOADFUN() { G::record().load(); }      // every field back (missing or ill-formed: start value)
    static void CLEARFUN() { G::record().clear(); }    // "level<n>shared" emptied
    static void reset_fun() { G::record().reset(); }   // every field back to its start value
    static void resetAllState() { reset_fun(); }       // in-process restart
    static tbl::Ints completionValues(int k) { return G::record().completionValues(k); }
};

}  // namespace rec
