#pragma once
// Level 4's facts, as tools/levels/level4.json gives them. Written by tools/level_facts.py:
// change the facts file and run it again (the test generated.level4 fails on any difference).
#include <string>

#include "com/level/Facts.h"
#include "platform/tables.h"

namespace level4 {

constexpr int kItems = 26;     // item ids 1 to 26
constexpr int kHotspots = 23;  // hotspots m1 to m23
constexpr int kPages = 5;     // window pages in_1 to in_5
constexpr int kCountedItem = 4, kCountedCopies = 3;  // the counted item (0: none)

// The answers the level's puzzles check (a code's faces from the first piece on, an order,
// the item each slot takes, a tap sequence's text).
inline const tbl::Ints LEVEL4_FRAMEMC1_SUB1_M1_FinArray = tbl::one({8, 7, 5, 6});  // m1
inline const tbl::Ints LEVEL4_FRAMEMC1_SUB4_M4_FinArray = tbl::one({10, 5, 8, 6});  // m4
inline const tbl::Ints LEVEL4_FRAMEMC2_SUB6_M6_FinArray = tbl::one({3, 5});  // m6

inline const lvl::Facts& facts() {
    static const lvl::Facts f{
        .level = 4,
        .scene = "LevelMClip4",
        .items = kItems,
        .hotspots = kHotspots,
        .countedItem = kCountedItem,
        .countedCopies = kCountedCopies,
        // view v: its hotspots first to last, its loose pickups {item, copy}
        .views =
            {
                {1, 1, 4, {{26, 0}, {4, 3}}},  // Hall
                {2, 5, 8, {{7, 0}}},  // Study
                {3, 9, 13, {}},  // Cellar
                {4, 14, 18, {}},  // Workshop
                {5, 19, 23, {{18, 0}}},  // Attic
            },
        // page i: the item that opens it
        .pages = {{1, 6}, {2, 1}, {3, 26}, {4, 19}, {5, 11}},
        // hotspot k (index k): the prize pictures {item, copy} of its room look
        .prizes =
            {
                {},
                {{1, 0}},  // m1
                {},  // m2
                {{3, 0}},  // m3
                {{6, 0}},  // m4
                {{4, 1}},  // m5
                {{9, 0}},  // m6
                {{8, 0}},  // m7
                {{10, 0}, {11, 0}},  // m8
                {{4, 2}},  // m9
                {{14, 0}},  // m10
                {},  // m11
                {{16, 0}},  // m12
                {},  // m13
                {{19, 0}},  // m14
                {{20, 0}},  // m15
                {{21, 0}},  // m16
                {{15, 0}},  // m17
                {{12, 0}},  // m18
                {{5, 0}},  // m19
                {},  // m20
                {{22, 0}},  // m21
                {{17, 0}},  // m22
                {},  // m23
            },
        // hotspot k (index k): the pickups {item, copy} of its close-up
        .gives =
            {
                {},
                {{1, 0}},  // m1
                {{2, 0}},  // m2
                {{3, 0}},  // m3
                {{6, 0}},  // m4
                {{4, 1}},  // m5
                {{9, 0}},  // m6
                {{8, 0}},  // m7
                {{10, 0}, {11, 0}},  // m8
                {{4, 2}},  // m9
                {{14, 0}},  // m10
                {},  // m11
                {{16, 0}},  // m12
                {},  // m13
                {{19, 0}},  // m14
                {{20, 0}},  // m15
                {{21, 0}},  // m16
                {{15, 0}},  // m17
                {{12, 0}},  // m18
                {{5, 0}},  // m19
                {},  // m20
                {{22, 0}},  // m21
                {{17, 0}},  // m22
                {},  // m23
            },
    };
    return f;
}

}  // namespace level4
