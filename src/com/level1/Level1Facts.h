#pragma once
// Level 1's facts, as tools/levels/level1.json gives them. Written by tools/level_facts.py:
// change the facts file and run it again (the test generated.level1 fails on any difference).
#include <string>

#include "com/level/Facts.h"
#include "platform/tables.h"

namespace level1 {

constexpr int kItems = 32;     // item ids 1 to 32
constexpr int kHotspots = 30;  // hotspots m1 to m30
constexpr int kPages = 7;     // window pages in_1 to in_7
constexpr int kCountedItem = 4, kCountedCopies = 4;  // the counted item (0: none)

// The answers the level's puzzles check (a code's faces from the first piece on, an order,
// the item each slot takes, a tap sequence's text).
inline const tbl::Ints LEVEL1_FRAMEMC2_SUB6_M4_FINARRAY = tbl::one({5, 3, 4, 2, 1});  // m4
inline const tbl::Ints LEVEL1_FRAMEMC2_SUB6_M6_ORDERARRAY = tbl::one({7, 2, 5, 1, 3});  // m6
inline const tbl::Ints LEVEL1_FRAMEMC2_SUB9_M9_FINARRAY = tbl::one({10, 9, 2, 4});  // m9
inline const tbl::Ints MHitObjArr = tbl::one({8, 3, 7, 19});  // m10
inline const tbl::Ints LEVEL1_FRAMEMC4_SUB18_M18_FINARRAY = tbl::one({9, 7, 1, 8});  // m18
inline const tbl::Ints LEVEL1_FRAMEMC4_SUB20_M20_FINARRAY = tbl::one({1, 3, 4, 6});  // m20
inline const tbl::Ints LEVEL1_FRAMEMC6_SUB29_M29_FINARRAY = tbl::one({8, 2, 6, 3, 4});  // m29

inline const lvl::Facts& facts() {
    static const lvl::Facts f{
        .level = 1,
        .scene = "LevelMClip1",
        .items = kItems,
        .hotspots = kHotspots,
        .countedItem = kCountedItem,
        .countedCopies = kCountedCopies,
        // view v: its hotspots first to last, its loose pickups {item, copy}
        .views =
            {
                {1, 1, 5, {}},  // Living room
                {2, 6, 10, {{32, 0}}},  // Hall
                {3, 11, 15, {}},  // Study
                {4, 16, 21, {{31, 0}}},  // Kitchen
                {5, 22, 26, {{22, 0}}},  // Workshop
                {6, 27, 30, {}},  // Corridor
            },
        // page i: the item that opens it
        .pages = {{1, 2}, {2, 12}, {3, 22}, {4, 1}, {5, 14}, {6, 10}, {7, 13}},
        // hotspot k (index k): the prize pictures {item, copy} of its room look
        .prizes =
            {
                {},
                {{1, 0}},  // m1
                {},  // m2
                {},  // m3
                {},  // m4
                {{3, 0}},  // m5
                {},  // m6
                {},  // m7
                {},  // m8
                {{5, 0}},  // m9
                {{6, 0}},  // m10
                {},  // m11
                {},  // m12
                {{10, 0}},  // m13
                {},  // m14
                {},  // m15
                {},  // m16
                {{12, 0}},  // m17
                {{13, 0}},  // m18
                {{14, 0}, {16, 0}},  // m19
                {{17, 0}},  // m20
                {},  // m21
                {{19, 0}},  // m22
                {},  // m23
                {{20, 0}},  // m24
                {},  // m25
                {},  // m26
                {{23, 0}},  // m27
                {{24, 0}},  // m28
                {{4, 3}, {4, 4}},  // m29
                {},  // m30
            },
        // hotspot k (index k): the pickups {item, copy} of its close-up
        .gives =
            {
                {},
                {{1, 0}},  // m1
                {},  // m2
                {},  // m3
                {{2, 0}},  // m4
                {{3, 0}},  // m5
                {{4, 1}, {4, 2}},  // m6
                {},  // m7
                {},  // m8
                {{5, 0}},  // m9
                {{6, 0}},  // m10
                {{7, 0}, {8, 0}},  // m11
                {{9, 0}},  // m12
                {{10, 0}},  // m13
                {{11, 0}},  // m14
                {},  // m15
                {},  // m16
                {{12, 0}},  // m17
                {{13, 0}},  // m18
                {{14, 0}, {16, 0}},  // m19
                {{17, 0}},  // m20
                {{18, 0}},  // m21
                {{19, 0}},  // m22
                {},  // m23
                {{20, 0}},  // m24
                {{21, 0}},  // m25
                {},  // m26
                {{23, 0}},  // m27
                {{24, 0}},  // m28
                {{4, 3}, {4, 4}},  // m29
                {},  // m30
            },
    };
    return f;
}

}  // namespace level1
