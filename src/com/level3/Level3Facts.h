#pragma once
// Level 3's facts, as tools/levels/level3.json gives them. Written by tools/level_facts.py:
// change the facts file and run it again (the test generated.level3 fails on any difference).
#include <string>

#include "com/level/Facts.h"
#include "platform/tables.h"

namespace level3 {

constexpr int kItems = 37;     // item ids 1 to 37
constexpr int kHotspots = 27;  // hotspots m1 to m27
constexpr int kPages = 10;     // window pages in_1 to in_10
constexpr int kCountedItem = 4, kCountedCopies = 2;  // the counted item (0: none)

// The answers the level's puzzles check (a code's faces from the first piece on, an order,
// the item each slot takes, a tap sequence's text).
inline const tbl::Ints LEVEL3_FRAMEMC3_SUB13_M13_FinArray = tbl::one({6, 5, 4, 7});  // m13
inline const tbl::Ints LEVEL3_FRAMEMC4_SUB18_M18_FinArray = tbl::one({2, 10, 9, 1});  // m18
inline const tbl::Ints LEVEL3_FRAMEMC4_SUB20_M20_FinArray = tbl::one({2, 3, 1, 4});  // m20
inline const tbl::Ints LEVEL3_FRAMEMC5_SUB23_M23_FinArray = tbl::one({5, 4, 3, 2});  // m23
inline const tbl::Ints LEVEL3_FRAMEMC5_SUB24_M24_FinArray = tbl::one({3, 4, 2});  // m24

inline const lvl::Facts& facts() {
    static const lvl::Facts f{
        .level = 3,
        .scene = "LevelMClip3",
        .items = kItems,
        .hotspots = kHotspots,
        .countedItem = kCountedItem,
        .countedCopies = kCountedCopies,
        // view v: its hotspots first to last, its loose pickups {item, copy}
        .views =
            {
                {1, 1, 8, {{14, 0}}},  // Hall
                {2, 9, 12, {{28, 0}}},  // Library
                {3, 13, 16, {{11, 0}, {19, 0}}},  // Workshop
                {4, 17, 21, {{16, 0}}},  // Kitchen
                {5, 22, 27, {}},  // Attic stairs
            },
        // page i: the item that opens it
        .pages = {{1, 6}, {2, 9}, {3, 15}, {4, 13}, {5, 33}, {6, 12}, {7, 22}, {8, 26}, {9, 20}, {10, 19}},
        // hotspot k (index k): the prize pictures {item, copy} of its room look
        .prizes =
            {
                {},
                {{4, 2}},  // m1
                {{4, 1}},  // m2
                {{5, 0}},  // m3
                {{6, 0}},  // m4
                {},  // m5
                {{8, 0}},  // m6
                {{1, 0}},  // m7
                {{9, 0}},  // m8
                {{12, 0}},  // m9
                {{17, 0}},  // m10
                {},  // m11
                {{15, 0}},  // m12
                {{20, 0}},  // m13
                {},  // m14
                {{2, 0}},  // m15
                {},  // m16
                {{24, 0}},  // m17
                {{23, 0}},  // m18
                {},  // m19
                {{22, 0}},  // m20
                {{25, 0}},  // m21
                {},  // m22
                {{31, 0}},  // m23
                {{26, 0}},  // m24
                {{29, 0}},  // m25
                {{32, 0}},  // m26
                {},  // m27
            },
        // hotspot k (index k): the pickups {item, copy} of its close-up
        .gives =
            {
                {},
                {{4, 2}},  // m1
                {{4, 1}},  // m2
                {{5, 0}},  // m3
                {{6, 0}},  // m4
                {},  // m5
                {{8, 0}},  // m6
                {{1, 0}},  // m7
                {{9, 0}},  // m8
                {{12, 0}},  // m9
                {{17, 0}},  // m10
                {},  // m11
                {{15, 0}},  // m12
                {{20, 0}},  // m13
                {{10, 0}},  // m14
                {{2, 0}},  // m15
                {{7, 0}},  // m16
                {{24, 0}},  // m17
                {{23, 0}},  // m18
                {{21, 0}},  // m19
                {{22, 0}},  // m20
                {},  // m21
                {},  // m22
                {{31, 0}},  // m23
                {{26, 0}},  // m24
                {{29, 0}},  // m25
                {{32, 0}},  // m26
                {},  // m27
            },
    };
    return f;
}

}  // namespace level3
