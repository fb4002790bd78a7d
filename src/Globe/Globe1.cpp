#include "Globe/Globe1.h"

#include <string>
#include <utility>

#include "platform/platform.h"
#include "platform/store.h"
#include "platform/value.h"

using plat::Value;

namespace {

using Flag = Globe1::Flag;

constexpr Globe1::Need item(int n) { return {Flag::Item, n}; }
constexpr Globe1::Need step(int n) { return {Flag::Step, n}; }
constexpr Globe1::Need copy(int c) { return {Flag::Copy, c}; }

// ---- store values: one-based tables keep "" at index 0

Value oneBasedValue(const tbl::Ints& t) {
    Value::Array a;
    a.reserve(t.size());
    a.emplace_back("");
    for (std::size_t i = 1; i < t.size(); ++i) a.emplace_back(static_cast<std::int32_t>(t[i]));
    return Value(std::move(a));
}

Value plainValue(const tbl::Ints& t) {
    Value::Array a;
    a.reserve(t.size());
    for (int v : t) a.emplace_back(static_cast<std::int32_t>(v));
    return Value(std::move(a));
}

Value rowsValue(const tbl::IntRows& t) {
    Value::Array a;
    a.reserve(t.size());
    a.emplace_back("");
    for (std::size_t r = 1; r < t.size(); ++r) a.push_back(oneBasedValue(t[r]));
    return Value(std::move(a));
}

// ---- reading back: a value of the wrong shape counts as absent (the field keeps its start value)

// A one-based table of exactly n entries, each a number; entries from lo to hi only.
bool readOneBased(const plat::Store& st, const char* key, int n, int lo, int hi, tbl::Ints& out) {
    std::optional<Value> v = st.get(key);
    if (!v) return false;
    const Value::Array* a = v->asArray();
    if (!a || a->size() != static_cast<std::size_t>(n) + 1) return false;
    tbl::Ints t(a->size(), 0);
    for (std::size_t i = 1; i < a->size(); ++i) {
        std::optional<std::int32_t> x = (*a)[i].asInt();
        if (!x || *x < lo || *x > hi) return false;
        t[i] = *x;
    }
    out = std::move(t);
    return true;
}

// The inventory: at most `total` item ids, each from 1 to `total`.
bool readInventory(const plat::Store& st, int total, tbl::Ints& out) {
    std::optional<Value> v = st.get("array");
    if (!v) return false;
    const Value::Array* a = v->asArray();
    if (!a || a->size() > static_cast<std::size_t>(total)) return false;
    tbl::Ints t;
    t.reserve(a->size());
    for (const Value& e : *a) {
        std::optional<std::int32_t> x = e.asInt();
        if (!x || *x < 1 || *x > total) return false;
        t.push_back(*x);
    }
    out = std::move(t);
    return true;
}

bool readInt(const plat::Store& st, const char* key, int lo, int hi, int& out) {
    std::optional<Value> v = st.get(key);
    if (!v) return false;
    std::optional<std::int32_t> x = v->asInt();
    if (!x || *x < lo || *x > hi) return false;
    out = *x;
    return true;
}

// Rows of flag values: kept only to be saved again, since UpdateFun rebuilds them before use.
bool readRows(const plat::Store& st, const char* key, int rows, tbl::IntRows& out) {
    std::optional<Value> v = st.get(key);
    if (!v) return false;
    const Value::Array* a = v->asArray();
    if (!a || a->size() != static_cast<std::size_t>(rows) + 1) return false;
    tbl::IntRows t(a->size());
    for (std::size_t r = 1; r < a->size(); ++r) {
        const Value::Array* row = (*a)[r].asArray();
        if (!row || row->empty()) return false;
        tbl::Ints vals(row->size(), 0);
        for (std::size_t i = 1; i < row->size(); ++i) {
            std::optional<std::int32_t> x = (*row)[i].asInt();
            if (!x) return false;
            vals[i] = *x;
        }
        t[r] = std::move(vals);
    }
    out = std::move(t);
    return true;
}

constexpr int kBig = 1 << 30;

}  // namespace

// Completion rows, one per hotspot: complete once every flag listed is 1.
const Globe1::Row Globe1::kCompletion[Globe1::kHotspots + 1] = {
    {0, {}},
    {1, {item(1)}},             // m1: door with the dot-and-line puzzle
    {1, {step(23)}},            // m2: counted-item target, until m20's code is solved
    {1, {step(33)}},            // m3: door to view 3
    {1, {item(2)}},             // m4: neighbour-swap puzzle
    {1, {item(3)}},             // m5: staged drop target
    {2, {copy(1), copy(2)}},    // m6: tap-order puzzle, copies 1 and 2 of item 4
    {1, {step(44)}},            // m7: clue viewer, until the four-slot target is filled
    {1, {step(8)}},             // m8: clue spot of m4
    {1, {item(5)}},             // m9: frame-cycle code
    {1, {item(6)}},             // m10: four-slot target
    {2, {item(7), item(8)}},    // m11: double door
    {1, {item(9)}},             // m12: drop target
    {1, {item(10)}},            // m13: staged drop target
    {1, {item(11)}},            // m14: drop target
    {1, {step(50)}},            // m15: drop target and clue spot of m18
    {1, {step(12)}},            // m16: door and clue spot of m9
    {1, {item(12)}},            // m17: ball-and-rods sequence
    {1, {item(13)}},            // m18: frame-cycle code
    {2, {item(14), item(16)}},  // m19: two pickups
    {1, {item(17)}},            // m20: frame-cycle code
    {1, {item(18)}},            // m21: drop target
    {1, {item(19)}},            // m22: door
    {1, {step(6)}},             // m23: clue spot of m6
    {1, {item(20)}},            // m24: drop target
    {1, {item(21)}},            // m25: double door
    {1, {step(53)}},            // m26: the exit
    {1, {item(23)}},            // m27: door
    {1, {item(24)}},            // m28: drop target
    {2, {copy(3), copy(4)}},    // m29: frame-cycle code, copies 3 and 4 of item 4
    {1, {step(3)}},             // m30: door to view 2
};

tbl::IntRows Globe1::startZoomCheckArray() {
    tbl::IntRows t(kHotspots + 1);
    for (int k = 1; k <= kHotspots; ++k) t[static_cast<std::size_t>(k)] = tbl::zeros(kCompletion[k].count);
    return t;
}

tbl::Ints Globe1::completionValues(int k) {
    if (k < 1 || k > kHotspots) return {};
    const Row& row = kCompletion[k];
    tbl::Ints vals = tbl::zeros(row.count);
    const int copies[kCopies + 1] = {0, OBJECT4COUNT_1, OBJECT4COUNT_2, OBJECT4COUNT_3, OBJECT4COUNT_4};
    for (int i = 0; i < row.count; ++i) {
        const Need& need = row.need[i];
        int v = 0;
        switch (need.flag) {
            case Flag::Item:
                v = tbl::at(ObjectTakeArr, need.n);
                break;
            case Flag::Step:
                v = tbl::at(HitProcessArr, need.n);
                break;
            case Flag::Copy:
                v = need.n >= 1 && need.n <= kCopies ? copies[need.n] : 0;
                break;
        }
        vals[static_cast<std::size_t>(i) + 1] = v;
    }
    return vals;
}

void Globe1::UpdateFun() {
    tbl::IntRows rows(kHotspots + 1);
    for (int k = 1; k <= kHotspots; ++k) rows[static_cast<std::size_t>(k)] = completionValues(k);
    ZoomCheckArray = std::move(rows);
    for (int k = 1; k <= kHotspots; ++k) {
        const tbl::Ints& row = ZoomCheckArray[static_cast<std::size_t>(k)];
        int ones = 0;
        for (std::size_t i = 1; i < row.size(); ++i)
            if (row[i] == 1) ++ones;
        if (ones == static_cast<int>(row.size()) - 1) tbl::set(CompleteArr, k, 1);
    }
}

plat::Store& Globe1::store() {
    LEVELS1_SO = plat::P().stores->open(kStoreName);
    return *LEVELS1_SO;
}

void Globe1::SAVEFUN() {
    plat::Store& st = store();
    st.set("CompleteArr", oneBasedValue(CompleteArr));
    st.set("HitProcessArr", oneBasedValue(HitProcessArr));
    st.set("ObjectTakeArr", oneBasedValue(ObjectTakeArr));
    st.set("MHitArr", oneBasedValue(MHitArr));
    st.set("MPHitArr", oneBasedValue(MPHitArr));
    st.set("MHitObjArr", oneBasedValue(MHitObjArr));
    st.set("MHitValArr", oneBasedValue(MHitValArr));
    st.set("array", plainValue(array));
    st.set("total", Value(static_cast<std::int32_t>(total)));
    st.set("OBJECT4COUNT", Value(static_cast<std::int32_t>(OBJECT4COUNT)));
    st.set("OBJECT4HITCOUNT", Value(static_cast<std::int32_t>(OBJECT4HITCOUNT)));
    st.set("OBJECT4COUNT_1", Value(static_cast<std::int32_t>(OBJECT4COUNT_1)));
    st.set("OBJECT4COUNT_2", Value(static_cast<std::int32_t>(OBJECT4COUNT_2)));
    st.set("OBJECT4COUNT_3", Value(static_cast<std::int32_t>(OBJECT4COUNT_3)));
    st.set("OBJECT4COUNT_4", Value(static_cast<std::int32_t>(OBJECT4COUNT_4)));
    st.set("ZoomCheckArray", rowsValue(ZoomCheckArray));
    st.flush();
}

void Globe1::LOADFUN() {
    const plat::Store& st = store();
    // Every field starts from its start value and takes the stored one when it is well formed.
    reset_fun();
    readOneBased(st, "CompleteArr", kHotspots, -kBig, kBig, CompleteArr);
    readOneBased(st, "HitProcessArr", kSteps, -kBig, kBig, HitProcessArr);
    readOneBased(st, "ObjectTakeArr", kItems, -kBig, kBig, ObjectTakeArr);
    readOneBased(st, "MHitArr", kSlots, -kBig, kBig, MHitArr);
    readOneBased(st, "MPHitArr", kSlots, -kBig, kBig, MPHitArr);
    readOneBased(st, "MHitObjArr", kSlots, 1, kItems, MHitObjArr);
    readOneBased(st, "MHitValArr", kSlots, 1, kSteps, MHitValArr);
    readInt(st, "total", 1, kItems, total);
    readInventory(st, total, array);
    readInt(st, "OBJECT4COUNT", 0, kCopies, OBJECT4COUNT);
    readInt(st, "OBJECT4HITCOUNT", 0, kCopies, OBJECT4HITCOUNT);
    readInt(st, "OBJECT4COUNT_1", -kBig, kBig, OBJECT4COUNT_1);
    readInt(st, "OBJECT4COUNT_2", -kBig, kBig, OBJECT4COUNT_2);
    readInt(st, "OBJECT4COUNT_3", -kBig, kBig, OBJECT4COUNT_3);
    readInt(st, "OBJECT4COUNT_4", -kBig, kBig, OBJECT4COUNT_4);
    readRows(st, "ZoomCheckArray", kHotspots, ZoomCheckArray);
}

void Globe1::CLEARFUN() { store().clear(); }

void Globe1::reset_fun() {
    CompleteArr = tbl::zeros(kHotspots);
    HitProcessArr = tbl::zeros(kSteps);
    ObjectTakeArr = tbl::zeros(kItems);
    MHitArr = tbl::zeros(kSlots);
    MPHitArr = tbl::zeros(kSlots);
    MHitObjArr = tbl::one({8, 3, 7, 19});
    MHitValArr = tbl::one({40, 41, 42, 43});
    array = tbl::Ints{};
    total = kItems;
    OBJECT4COUNT = 0;
    OBJECT4HITCOUNT = 0;
    OBJECT4COUNT_1 = 0;
    OBJECT4COUNT_2 = 0;
    OBJECT4COUNT_3 = 0;
    OBJECT4COUNT_4 = 0;
    tbl::IntRows rows(kHotspots + 1);
    for (int k = 1; k <= kHotspots; ++k) rows[static_cast<std::size_t>(k)] = completionValues(k);
    ZoomCheckArray = std::move(rows);
}

void Globe1::resetAllState() {
    reset_fun();
    LEVELS1_SO = nullptr;
}

GlobeRef Globe1::ref() {
    GlobeRef g = globeRefOf<Globe1>();
    g.MHitArr = &MHitArr;
    g.MHitObjArr = &MHitObjArr;
    g.MHitValArr = &MHitValArr;
    g.MPHitArr = &MPHitArr;
    g.counters = {
        {"OBJECT4COUNT", &OBJECT4COUNT},     {"OBJECT4HITCOUNT", &OBJECT4HITCOUNT}, {"OBJECT4COUNT_1", &OBJECT4COUNT_1},
        {"OBJECT4COUNT_2", &OBJECT4COUNT_2}, {"OBJECT4COUNT_3", &OBJECT4COUNT_3},   {"OBJECT4COUNT_4", &OBJECT4COUNT_4},
    };
    return g;
}
