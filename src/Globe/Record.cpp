/*
 * Keeps a level's saved state by walking one table of fields, each bound by address to a variable
 * of the level, so the operations here work on the live state and hold no copy of it. Saving turns
 * each variable into a store value. Loading first resets the variables, then lets the readers
 * replace those whose stored value passes the checks. Completion is worked out from item, step and
 * copy flags that are looked up by key once and then reused. Both the rebuild of the completion
 * rows and the reset go through that lookup.
 */
#include "Globe/Record.h"

#include <optional>
#include <utility>

#include "platform/platform.h"
#include "platform/store.h"
#include "platform/value.h"

namespace rec {

using plat::Value;

// Keeps the address of `f`, so the table passed in must outlive the record. `size` leaves out
// index 0, while `start`, when given, must include it, because reset copies it whole.
Field oneBased(const char* key, tbl::Ints& f, int size, int lo, int hi, tbl::Ints start) {
    Field d;
    d.key = key;
    d.kind = Field::Kind::OneBased;
    d.ints = &f;
    d.size = size;
    d.lo = lo;
    d.hi = hi;
    d.startInts = std::move(start);
    return d;
}

// Here `size` is an upper limit, not an exact length, and there is no start value because reset
// empties a list.
Field list(const char* key, tbl::Ints& f, int maxSize, int lo, int hi) {
    Field d;
    d.key = key;
    d.kind = Field::Kind::List;
    d.ints = &f;
    d.size = maxSize;
    d.lo = lo;
    d.hi = hi;
    return d;
}

// The bounds are applied only to a value read from the store; `start` is written by reset as it
// stands.
Field number(const char* key, int& f, int start, int lo, int hi) {
    Field d;
    d.key = key;
    d.kind = Field::Kind::Int;
    d.num = &f;
    d.startNum = start;
    d.lo = lo;
    d.hi = hi;
    return d;
}

Field rows(const char* key, tbl::IntRows& f, int size) {
    Field d;
    d.key = key;
    d.kind = Field::Kind::Rows;
    d.rows = &f;
    d.size = size;
    return d;
}

namespace {

// ---- store values: one-based tables keep "" at index 0

Value oneBasedValue(const tbl::Ints& t) {
    Value::Array a;
    a.reserve(t.size());
    // The placeholder keeps stored indexes equal to table indexes. A table of 3 entries is stored
    // as 4 values, the length readOneBased asks for.
    a.emplace_back("");
    for (std::size_t i = 1; i < t.size(); ++i) a.emplace_back(static_cast<std::int32_t>(t[i]));
    return Value(std::move(a));
}

// No placeholder here: the list counts from 0, and an empty list is stored as an empty array.
Value listValue(const tbl::Ints& t) {
    Value::Array a;
    a.reserve(t.size());
    for (int v : t) a.emplace_back(static_cast<std::int32_t>(v));
    return Value(std::move(a));
}

// Each row carries its own placeholder too, since it goes through oneBasedValue.
Value rowsValue(const tbl::IntRows& t) {
    Value::Array a;
    a.reserve(t.size());
    a.emplace_back("");
    for (std::size_t r = 1; r < t.size(); ++r) a.push_back(oneBasedValue(t[r]));
    return Value(std::move(a));
}

// ---- reading back: a value of the wrong shape counts as absent

bool inBounds(const Value& v, int lo, int hi, int& out) {
    // `out` is written only on success, and both bounds are themselves allowed.
    std::optional<std::int32_t> x = v.asInt();
    if (!x || *x < lo || *x > hi) return false;
    out = *x;
    return true;
}

// Entries are checked in a local table that replaces `out` only when all of them pass. With size 3
// and bounds 0 to 1, ["", 0, 1, 1] is taken, while ["", 0, 2, 1] leaves `out` untouched.
bool readOneBased(const Value& v, const Field& f, tbl::Ints& out) {
    const Value::Array* a = v.asArray();
    if (!a || a->size() != static_cast<std::size_t>(f.size) + 1) return false;
    tbl::Ints t(a->size(), 0);
    for (std::size_t i = 1; i < a->size(); ++i)
        if (!inBounds((*a)[i], f.lo, f.hi, t[i])) return false;
    out = std::move(t);
    return true;
}

bool readList(const Value& v, const Field& f, tbl::Ints& out) {
    const Value::Array* a = v.asArray();
    if (!a || a->size() > static_cast<std::size_t>(f.size)) return false;
    tbl::Ints t(a->size(), 0);
    // One bad or repeated entry rejects the whole list: 5, 3, 5 fails at the third entry.
    for (std::size_t i = 0; i < a->size(); ++i) {
        if (!inBounds((*a)[i], f.lo, f.hi, t[i])) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (t[j] == t[i]) return false;  // an item is held once
    }
    out = std::move(t);
    return true;
}

// Rows of flag values: kept only to be saved again, since UpdateFun rebuilds them before use.
bool readRows(const Value& v, const Field& f, tbl::IntRows& out) {
    const Value::Array* a = v.asArray();
    if (!a || a->size() != static_cast<std::size_t>(f.size) + 1) return false;
    tbl::IntRows t(a->size());
    for (std::size_t r = 1; r < a->size(); ++r) {
        const Value::Array* row = (*a)[r].asArray();
        // Even a row without flags has its placeholder, so an empty row is malformed.
        if (!row || row->empty()) return false;
        tbl::Ints vals(row->size(), 0);
        for (std::size_t i = 1; i < row->size(); ++i)
            if (!inBounds((*row)[i], -kAny, kAny, vals[i])) return false;
        t[r] = std::move(vals);
    }
    out = std::move(t);
    return true;
}

}  // namespace

// Looks only at fields that hold a table, so the key of a single number gives null.
tbl::Ints* Record::ints(const std::string& key) const {
    for (const Field& f : fields)
        if (f.ints && key == f.key) return f.ints;
    return nullptr;
}

int* Record::num(const std::string& key) const {
    for (const Field& f : fields)
        if (f.num && key == f.key) return f.num;
    return nullptr;
}

// Found on first use and cached, so the field table must not change afterwards.
const Record::Resolved& Record::resolved() const {
    if (resolved_.done) return resolved_;
    Resolved r;
    r.complete = ints("CompleteArr");
    r.steps = ints("HitProcessArr");
    r.taken = ints("ObjectTakeArr");
    for (const Field& f : fields)
        if (f.rows) r.zoom = f.rows;
    r.copies.push_back(nullptr);
    // Slot 0 is null so that copy numbers index directly. The search stops at the first key the
    // table lacks: with OBJECT4COUNT_1 and OBJECT4COUNT_2 listed, `copies` has 3 slots.
    for (int c = 1; countedItem > 0; ++c) {
        const int* flag = num("OBJECT" + std::to_string(countedItem) + "COUNT_" + std::to_string(c));
        if (!flag) break;
        r.copies.push_back(flag);
    }
    r.done = true;
    resolved_ = std::move(r);
    return resolved_;
}

int Record::need(const Resolved& r, const Need& n) const {
    switch (n.kind) {
        case Need::Kind::Item: return tbl::at(r.taken, n.n);
        case Need::Kind::Step: return tbl::at(r.steps, n.n);
        case Need::Kind::Copy:
            // A copy number without a flag reads as 0, so its row cannot become complete.
            return n.n >= 1 && static_cast<std::size_t>(n.n) < r.copies.size() ? *r.copies[static_cast<std::size_t>(n.n)] : 0;
    }
    return 0;
}

tbl::Ints Record::completionValues(int k) const {
    if (k < 1 || k >= static_cast<int>(completion.size())) return {};
    const std::vector<Need>& row = completion[static_cast<std::size_t>(k)];
    const Resolved& r = resolved();
    tbl::Ints vals = tbl::zeros(static_cast<int>(row.size()));
    // Needs count from 0 in the row but from 1 in the result, hence the shift.
    for (std::size_t i = 0; i < row.size(); ++i) vals[i + 1] = need(r, row[i]);
    return vals;
}

// Marks are only added: CompleteArr[k] stays 1 even if a flag later drops. A row with no needs is
// marked at once, since 0 ones equals its size of 0.
void Record::update() const {
    const Resolved& r = resolved();
    const int n = static_cast<int>(completion.size()) - 1;
    if (r.zoom && static_cast<int>(r.zoom->size()) != n + 1) r.zoom->assign(static_cast<std::size_t>(n < 0 ? 1 : n + 1), {});
    for (int k = 1; k <= n; ++k) {
        const std::vector<Need>& row = completion[static_cast<std::size_t>(k)];
        int ones = 0;
        tbl::Ints* out = r.zoom ? &(*r.zoom)[static_cast<std::size_t>(k)] : nullptr;
        if (out) out->assign(row.size() + 1, 0);
        for (std::size_t i = 0; i < row.size(); ++i) {
            const int v = need(r, row[i]);
            if (out) (*out)[i + 1] = v;
            if (v == 1) ++ones;
        }
        if (ones == static_cast<int>(row.size())) tbl::set(r.complete, k, 1);
    }
}

std::shared_ptr<plat::Store> Record::store() const { return plat::P().stores->open(storeName); }

void Record::save() const {
    std::shared_ptr<plat::Store> st = store();
    for (const Field& f : fields) {
        switch (f.kind) {
            case Field::Kind::OneBased: st->set(f.key, oneBasedValue(*f.ints)); break;
            case Field::Kind::List: st->set(f.key, listValue(*f.ints)); break;
            case Field::Kind::Int: st->set(f.key, Value(static_cast<std::int32_t>(*f.num))); break;
            case Field::Kind::Rows: st->set(f.key, rowsValue(*f.rows)); break;
        }
    }
    // Flushed once, after the last field has been set.
    st->flush();
}

void Record::load() const {
    std::shared_ptr<plat::Store> st = store();
    // Every field starts from its start value and takes the stored one when it is well formed.
    reset();
    for (const Field& f : fields) {
        std::optional<Value> v = st->get(f.key);
        if (!v) continue;
        // The readers' results can be ignored, because a rejected value leaves the field at the
        // start value reset gave it.
        switch (f.kind) {
            case Field::Kind::OneBased: readOneBased(*v, f, *f.ints); break;
            case Field::Kind::List: readList(*v, f, *f.ints); break;
            case Field::Kind::Int: inBounds(*v, f.lo, f.hi, *f.num); break;
            case Field::Kind::Rows: readRows(*v, f, *f.rows); break;
        }
    }
}

// Empties only the store; the variables in memory keep their values until reset or load.
void Record::clear() const { store()->clear(); }

void Record::reset() const {
    for (const Field& f : fields) {
        switch (f.kind) {
            case Field::Kind::OneBased:
                *f.ints = f.startInts.empty() ? tbl::zeros(f.size) : f.startInts;
                break;
            case Field::Kind::List: *f.ints = tbl::Ints{}; break;
            case Field::Kind::Int: *f.num = f.startNum; break;
            case Field::Kind::Rows: break;  // rebuilt below, from the start flags
        }
    }
    const int n = static_cast<int>(completion.size()) - 1;
    // Needs a second pass: completionValues reads the step, item and copy flags, which must all be
    // at their start values by now, wherever the rows stand in the table.
    for (const Field& f : fields) {
        if (f.kind != Field::Kind::Rows) continue;
        tbl::IntRows built(static_cast<std::size_t>(n < 0 ? 1 : n + 1));
        for (int k = 1; k <= n; ++k) built[static_cast<std::size_t>(k)] = completionValues(k);
        *f.rows = std::move(built);
    }
}

}  // namespace rec
