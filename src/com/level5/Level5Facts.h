#pragma once
// Level 5's facts, as tools/levels/level5.json gives them. Written by tools/level_facts.py:
// change the facts file and run it again (the test generated.level5 fails on any difference).
#include <string>

#include "com/level/Facts.h"
#include "platform/tables.h"

namespace level5 {

constexpr int kItems = 33;     // item ids 1 to 33
constexpr int kHotspots = 37;  // hotspots m1 to m37
constexpr int kPages = 4;     // window pages in_1 to in_4
constexpr int kCountedItem = 4, kCountedCopies = 4;  // the counted item (0: none)

// The answers the level's puzzles check (a code's faces from the first piece on, an order,
// the item each slot takes, a tap sequence's text).
inline const tbl::Ints MHitObjArr = tbl::one({18, 9, 28});  // m3
inline const tbl::Ints LEVEL5_FRAMEMC2_SUB10_M10_FINARRAY = tbl::one({1, 1, 2, 1});  // m10
inline const std::string LEVEL5_FRAMEMC3_SUB17_M17_str1 = "d1d1d1d1d1d1d1d2d2d2d3d3d3d3d3";  // m17
inline const std::string LEVEL5_FRAMEMC3_SUB19_M19_str1 = "d2d5d4d1d2";  // m19
inline const tbl::Ints LEVEL5_FRAMEMC4_SUB25_M25_FINARRAY = tbl::one({3, 9, 1, 7});  // m25
inline const tbl::Ints LEVEL5_FRAMEMC4_SUB27_M27_FINARRAY = tbl::one({4, 9, 5, 3});  // m27

inline const lvl::Facts& facts() {
    static const lvl::Facts f{
        .level = 5,
        .scene = "LevelMClip5",
        .items = kItems,
        .hotspots = kHotspots,
        .countedItem = kCountedItem,
        .countedCopies = kCountedCopies,
        // view v: its hotspots first to last, its loose pickups {item, copy}
        .views =
            {
                {1, 1, 8, {}},  // Entrance
                {2, 9, 16, {{12, 0}, {10, 0}, {11, 0}}},  // Study
                {3, 17, 22, {}},  // Gate hall
                {4, 23, 31, {}},  // Workshop
                {5, 32, 37, {}},  // Lamp room
            },
        // page i: the item that opens it
        .pages = {{1, 27}, {2, 10}, {3, 1}, {4, 15}},
        // hotspot k (index k): the prize pictures {item, copy} of its room look
        .prizes =
            {
                {},
                {},  // m1
                {{1, 0}},  // m2
                {{2, 0}},  // m3
                {{4, 1}},  // m4
                {{3, 0}},  // m5
                {{5, 0}},  // m6
                {},  // m7
                {{6, 0}, {7, 0}},  // m8
                {{8, 0}},  // m9
                {{9, 0}},  // m10
                {},  // m11
                {{13, 0}},  // m12
                {{14, 0}},  // m13
                {{15, 0}},  // m14
                {},  // m15
                {},  // m16
                {{16, 0}},  // m17
                {},  // m18
                {},  // m19
                {{19, 0}},  // m20
                {},  // m21
                {{4, 2}},  // m22
                {{21, 0}},  // m23
                {{4, 3}},  // m24
                {{22, 0}},  // m25
                {},  // m26
                {{23, 0}},  // m27
                {},  // m28
                {{33, 0}},  // m29
                {},  // m30
                {{25, 0}},  // m31
                {{26, 0}, {4, 4}},  // m32
                {},  // m33
                {},  // m34
                {{27, 0}},  // m35
                {},  // m36
                {{28, 0}},  // m37
            },
        // hotspot k (index k): the pickups {item, copy} of its close-up
        .gives =
            {
                {},
                {},  // m1
                {{1, 0}},  // m2
                {{2, 0}},  // m3
                {{4, 1}},  // m4
                {{3, 0}},  // m5
                {{5, 0}},  // m6
                {},  // m7
                {{6, 0}, {7, 0}},  // m8
                {{8, 0}},  // m9
                {{9, 0}},  // m10
                {},  // m11
                {{13, 0}},  // m12
                {{14, 0}},  // m13
                {{15, 0}},  // m14
                {},  // m15
                {},  // m16
                {{16, 0}},  // m17
                {{17, 0}, {18, 0}},  // m18
                {},  // m19
                {{19, 0}},  // m20
                {{20, 0}},  // m21
                {{4, 2}},  // m22
                {{21, 0}},  // m23
                {{4, 3}},  // m24
                {{22, 0}},  // m25
                {},  // m26
                {{23, 0}},  // m27
                {{24, 0}},  // m28
                {{33, 0}},  // m29
                {},  // m30
                {{25, 0}},  // m31
                {{26, 0}, {4, 4}},  // m32
                {},  // m33
                {},  // m34
                {{27, 0}},  // m35
                {},  // m36
                {{28, 0}},  // m37
            },
    };
    return f;
}

}  // namespace level5
