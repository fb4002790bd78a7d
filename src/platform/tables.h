#pragma once
// Checked access to the game's tables.
//
// Most tables of the game are one-based: entry 0 is a dummy (0 for numbers, "" for texts; the
// stores keep "" there) and the entries run from 1. A few are plain lists from index 0 (the
// inventory `array`). Every index that comes from outside data (a clip's name or field, a stored
// value, a level number, a label) goes through these helpers: a read out of range gives the
// fallback, a write out of range writes nothing and says so.
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <charconv>
#include <string>
#include <vector>

namespace tbl {

using Ints = std::vector<int>;
using IntRows = std::vector<std::vector<int>>;
using Texts = std::vector<std::string>;
using TextRows = std::vector<std::vector<std::string>>;

// ---- building start values

// One-based table: {0, values...}.
inline Ints one(std::initializer_list<int> values) {
    Ints v;
    v.reserve(values.size() + 1);
    v.push_back(0);
    v.insert(v.end(), values.begin(), values.end());
    return v;
}

// One-based table of n zeros (size n + 1).
inline Ints zeros(int n) { return Ints(static_cast<std::size_t>(n < 0 ? 1 : n + 1), 0); }

// One-based table of one-based rows: {{}, {0, row1...}, {0, row2...}, ...}.
inline IntRows rows(std::initializer_list<std::initializer_list<int>> values) {
    IntRows t;
    t.reserve(values.size() + 1);
    t.emplace_back();
    for (const auto& r : values) t.push_back(one(r));
    return t;
}

// One-based table of texts: {"", values...}.
inline Texts oneText(std::initializer_list<const char*> values) {
    Texts v;
    v.reserve(values.size() + 1);
    v.emplace_back();
    for (const char* s : values) v.emplace_back(s);
    return v;
}

// ---- reading

template <class T>
inline bool has(const std::vector<T>& v, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < v.size();
}

inline int at(const Ints& v, int i, int fallback = 0) { return has(v, i) ? v[static_cast<std::size_t>(i)] : fallback; }
inline int at(const Ints* v, int i, int fallback = 0) { return v ? at(*v, i, fallback) : fallback; }

// Row r of a table of rows; an empty row when r is out of range.
inline const Ints& row(const IntRows& t, int r) {
    static const Ints none;
    return has(t, r) ? t[static_cast<std::size_t>(r)] : none;
}
inline const Ints& row(const IntRows* t, int r) {
    static const Ints none;
    return t ? row(*t, r) : none;
}
inline int at(const IntRows& t, int r, int c, int fallback = 0) { return at(row(t, r), c, fallback); }
inline int at(const IntRows* t, int r, int c, int fallback = 0) { return t ? at(*t, r, c, fallback) : fallback; }

inline const std::string& at(const Texts& v, int i) {
    static const std::string none;
    return has(v, i) ? v[static_cast<std::size_t>(i)] : none;
}
inline const Texts& row(const TextRows& t, int r) {
    static const Texts none;
    return has(t, r) ? t[static_cast<std::size_t>(r)] : none;
}
inline const std::string& at(const TextRows& t, int r, int c) { return at(row(t, r), c); }

// ---- writing

// Writes v[i] = value when i is in range; false (nothing written) otherwise.
inline bool set(Ints& v, int i, int value) {
    if (!has(v, i)) return false;
    v[static_cast<std::size_t>(i)] = value;
    return true;
}
inline bool set(Ints* v, int i, int value) { return v ? set(*v, i, value) : false; }
inline bool set(IntRows& t, int r, int c, int value) {
    if (!has(t, r)) return false;
    return set(t[static_cast<std::size_t>(r)], c, value);
}
inline bool set(IntRows* t, int r, int c, int value) { return t ? set(*t, r, c, value) : false; }

// ---- searching

// First index from 1 holding value in a one-based table; 0 when none.
inline int find1(const Ints& v, int value) {
    for (std::size_t i = 1; i < v.size(); ++i)
        if (v[i] == value) return static_cast<int>(i);
    return 0;
}
inline int find1(const Ints* v, int value) { return v ? find1(*v, value) : 0; }
inline int find1(const Texts& v, const std::string& value) {
    for (std::size_t i = 1; i < v.size(); ++i)
        if (v[i] == value) return static_cast<int>(i);
    return 0;
}

// First index from 0 holding value in a plain list; -1 when none.
inline int find0(const Ints& v, int value) {
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i] == value) return static_cast<int>(i);
    return -1;
}
inline int find0(const Ints* v, int value) { return v ? find0(*v, value) : -1; }

// Whether entries first to last are all 1 (false when any of them is out of range).
inline bool allOnes(const Ints& v, int first, int last) {
    if (first > last) return true;
    if (!has(v, first) || !has(v, last)) return false;
    for (int i = first; i <= last; ++i)
        if (v[static_cast<std::size_t>(i)] != 1) return false;
    return true;
}
inline bool allOnes(const Ints* v, int first, int last) { return v ? allOnes(*v, first, last) : false; }

// ---- the inventory list (plain, newest first)

inline void pushFront(Ints& list, int id) { list.insert(list.begin(), id); }
inline void pushFront(Ints* list, int id) {
    if (list) pushFront(*list, id);
}
// Removes the first entry equal to id; false when there is none.
inline bool eraseFirst(Ints& list, int id) {
    int i = find0(list, id);
    if (i < 0) return false;
    list.erase(list.begin() + i);
    return true;
}
inline bool eraseFirst(Ints* list, int id) { return list ? eraseFirst(*list, id) : false; }

// ---- numbers and labels

// A clip field or stored real as an int, cut toward zero; the fallback when it is not finite or
// does not fit.
inline int toInt(double d, int fallback = 0) {
    if (!std::isfinite(d)) return fallback;
    if (d >= static_cast<double>(std::numeric_limits<int>::max()) + 1.0) return fallback;
    if (d <= static_cast<double>(std::numeric_limits<int>::min()) - 1.0) return fallback;
    return static_cast<int>(d);
}

// "a" followed by n: the labels of views, states and window pages.
inline std::string label(int n) {
    char buf[16] = {'a'};
    const auto end = std::to_chars(buf + 1, buf + sizeof buf, n).ptr;
    return std::string(buf, end);
}

// The number after "a" in a label such as "a3"; 0 when the label is not of that form.
inline int labelNumber(const std::string& lbl) {
    if (lbl.size() < 2 || lbl.size() > 6 || lbl[0] != 'a') return 0;
    int n = 0;
    for (std::size_t i = 1; i < lbl.size(); ++i) {
        char c = lbl[i];
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace tbl
