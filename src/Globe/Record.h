#pragma once
// A level's state record as one table of fields.
//
// Each `Globe<n>` keeps its fields as class-level variables under the game's names and describes
// them once, in a `Record`: per field its store key, kind, bounds and start value, and per hotspot
// the flags its completion row needs. Saving, loading, resetting, emptying the store and
// rebuilding completion (`UpdateFun`) all walk that table, so a field is listed once.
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
