#pragma once
// Level 2's facts, as tools/levels/level2.json gives them. Written by tools/level_facts.py:
// change the facts file and run it again (the test generated.level2 fails on any difference).
#include <string>

#include "com/level/Facts.h"
#include "platform/tables.h"

namespace level2 {

constexpr int kItems = 48;     // item ids 1 to 48
constexpr int kHotspots = 37;  // hotspots m1 to m37
constexpr int kPages = 10;     // window pages in_1 to in_10
constexpr int kCountedItem = 0, kCountedCopies = 0;  // the counted item (0: none)

// The answers the level's puzzles check (a code's faces from the first piece on, an order,
// the item each slot takes, a tap sequence's text).
inline const std::string LEVEL2_FRAMEMC1_SUB5_M5_str1 = "d2d3";  // m5
inline const tbl::Ints LEVEL2_FRAMEMC2_SUB16_M16_FINARRAY = tbl::one({1, 2, 2, 1, 1, 1, 1, 2, 1, 1, 1, 2, 2, 1, 1, 1, 1, 2, 1, 1, 2});  // m16
inline const tbl::Ints LEVEL2_FRAMEMC2_SUB17_M17_FINARRAY = tbl::one({4, 2, 3, 1});  // m17
inline const tbl::Ints LEVEL2_FRAMEMC2_SUB18_M18_FINARRAY = tbl::one({3, 2, 1});  // m18
inline const tbl::Ints LEVEL2_FRAMEMC3_SUB26_M26_FINARRAY = tbl::one({2, 5, 4, 3});  // m26
inline const std::string LEVEL2_FRAMEMC4_SUB29_M29_str1 = "d13d20d21d16d11";  // m29
inline const tbl::Ints LEVEL2_FRAMEMC4_SUB30_M30_FINARRAY = tbl::one({2, 1, 6, 5, 3, 4});  // m30
inline const tbl::Ints LEVEL2_FRAMEMC4_SUB31_M31_FINARRAY = tbl::one({5, 6, 2, 7});  // m31
inline const tbl::Ints LEVEL2_FRAMEMC4_SUB32_M32_FINARRAY = tbl::one({6, 2, 4});  // m32

inline const lvl::Facts& facts() {
    static const lvl::Facts f{
        .level = 2,
        .scene = "LevelMClip2",
        .items = kItems,
        .hotspots = kHotspots,
        .countedItem = kCountedItem,
        .countedCopies = kCountedCopies,
        // view v: its hotspots first to last, its loose pickups {item, copy}
        .views =
            {
                {1, 1, 11, {{1, 0}, {2, 0}, {3, 0}}},  // Hall
                {2, 12, 22, {{18, 0}}},  // Library
                {3, 23, 28, {{32, 0}, {27, 0}}},  // Kitchen
                {4, 29, 37, {}},  // Study
            },
        // page i: the item that opens it
        .pages = {{1, 21}, {2, 38}, {3, 7}, {4, 24}, {5, 33}, {6, 27}, {7, 11}, {8, 19}, {9, 4}, {10, 26}},
        // hotspot k (index k): the prize pictures {item, copy} of its room look
        .prizes =
            {
                {},
                {},  // m1
                {},  // m2
                {{12, 0}, {5, 0}},  // m3
                {{11, 0}},  // m4
                {},  // m5
                {},  // m6
                {},  // m7
                {},  // m8
                {},  // m9
                {{10, 0}},  // m10
                {{8, 0}},  // m11
                {{14, 0}},  // m12
                {},  // m13
                {},  // m14
                {},  // m15
                {{20, 0}},  // m16
                {{21, 0}, {22, 0}},  // m17
                {{23, 0}},  // m18
                {{24, 0}},  // m19
                {{25, 0}},  // m20
                {},  // m21
                {},  // m22
                {{26, 0}},  // m23
                {},  // m24
                {{28, 0}, {29, 0}},  // m25
                {{30, 0}},  // m26
                {},  // m27
                {{31, 0}},  // m28
                {{33, 0}},  // m29
                {{34, 0}},  // m30
                {{35, 0}},  // m31
                {{36, 0}},  // m32
                {{38, 0}},  // m33
                {{39, 0}},  // m34
                {},  // m35
                {{40, 0}},  // m36
                {},  // m37
            },
        // hotspot k (index k): the pickups {item, copy} of its close-up
        .gives =
            {
                {},
                {{4, 0}},  // m1
                {},  // m2
                {{12, 0}, {5, 0}},  // m3
                {{11, 0}},  // m4
                {},  // m5
                {{6, 0}},  // m6
                {},  // m7
                {{13, 0}},  // m8
                {{7, 0}},  // m9
                {{10, 0}},  // m10
                {{8, 0}},  // m11
                {{14, 0}},  // m12
                {{15, 0}},  // m13
                {{16, 0}, {17, 0}},  // m14
                {{19, 0}},  // m15
                {{20, 0}},  // m16
                {{21, 0}, {22, 0}},  // m17
                {{23, 0}},  // m18
                {{24, 0}},  // m19
                {{25, 0}},  // m20
                {},  // m21
                {},  // m22
                {{26, 0}},  // m23
                {},  // m24
                {{28, 0}, {29, 0}},  // m25
                {{30, 0}},  // m26
                {},  // m27
                {{31, 0}},  // m28
                {{33, 0}},  // m29
                {{34, 0}},  // m30
                {{35, 0}},  // m31
                {{36, 0}},  // m32
                {{38, 0}},  // m33
                {{39, 0}},  // m34
                {{37, 0}},  // m35
                {{40, 0}},  // m36
                {},  // m37
            },
    };
    return f;
}

}  // namespace level2
