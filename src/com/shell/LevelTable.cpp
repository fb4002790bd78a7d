// The registry of levels and the shell's per-level tables made from the levels' facts.
#include <cstdlib>
#include <iostream>

#include "com/shell/LevelApi.h"
#include "com/shell/MainClass.h"
#include "com/shell/ResetClass.h"
#include "com/shell/TimerClass.h"

namespace {

// A slot the shell cannot play: the list of levels is wrong, which no player can mend.
[[noreturn]] void badEntry(int n, const char* why) {
    std::cerr << "escape: the list of levels: level " << n << " " << why << "\n";
    std::abort();
}

// Entry 0 is a filler, because turn() searches from index 1. Arrows 1→2 and 2→3 give "a1", "a2" at
// indices 1 and 2 with `to` false, and "a2", "a3" with it true, so one index pairs a view with its
// goal.
tbl::Texts viewLabels(const std::vector<LevelFacts::Arrow>& arrows, bool to) {
    tbl::Texts t(1);
    for (const LevelFacts::Arrow& a : arrows) t.push_back(tbl::label(to ? a.to : a.from));
    return t;
}

}  // namespace

void LevelTable::registerLevels(std::initializer_list<Entry> list) { registerLevels(std::vector<Entry>(list)); }

void LevelTable::registerLevels(const std::vector<Entry>& list) {
    // Full size before any entry runs, so the slot reference handed to an entry stays valid while
    // the others are filled. A list of five makes six slots.
    levels.assign(list.size() + 1, LevelHooks{});
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        if (!list[i]) badEntry(n, "has no entry");
        LevelHooks& h = levels[i + 1];
        h.n = n;  // the entry sees its place in the list
        list[i](h);
        // Set again because an entry may assign the whole slot, which would put n back to 0.
        h.n = n;
        if (!h.createScene || !h.createController) badEntry(n, "cannot make its clips");
        // isSet() covers the five core fields only; the other record pointers may stay null.
        if (!h.Globe.isSet()) badEntry(n, "has no state record");
    }
    tablesFromSlots();
}

void LevelTable::tablesFromSlots() {
    for (int n = 1; n <= size(); ++n) levels[static_cast<std::size_t>(n)].n = n;
    MainClass::LEVELTABLESFUN();
    // Replaces the progress rows in memory, so rows read earlier by MainLoadFun are lost; the main
    // store is not touched.
    MainClass::reg.FrameArr = startFrameArr();
}

void LevelTable::clearAll() {
    // With no slots size() is 0, so the per-level tables shrink to their unused entry 0.
    levels.clear();
    tablesFromSlots();
}

void MainClass::LEVELTABLESFUN() {
    const std::size_t rows = static_cast<std::size_t>(LevelTable::size()) + 1;
    SWCArr = SWCClassArr = CLASSArr = ResetClass::LevelStoreArr = TimerClass::SubLevelStoreArr = tbl::Texts(rows);
    INWINDArr = INWSPLICEINDArr = SAMEOBJArr = SAMEOBJHITArr = SAMEOBJHITVALArr = tbl::IntRows(rows);
    RIGHTArr = RIGHTGOArr = LEFTArr = LEFTGOArr = tbl::TextRows(rows);
    ResetClass::InitBtnVisibleArr.assign(rows, {});
    ItemClipArr = tbl::Ints(1);
    // Indexed by the chooser's frame, highest level first: with five levels frame 1 offers level 5
    // and frame 5 level 1. RArrFun takes the last frame from this table's length.
    for (int n = LevelTable::size(); n >= 1; --n) ItemClipArr.push_back(n);
    for (int n = 1; n <= LevelTable::size(); ++n) {
        const std::size_t i = static_cast<std::size_t>(n);
        const LevelHooks& h = LevelTable::levels[i];
        const LevelFacts& f = h.facts;
        SWCArr[i] = f.scene;
        SWCClassArr[i] = f.controller;
        CLASSArr[i] = f.record;
        // A std::string must not be assigned from a null pointer.
        ResetClass::LevelStoreArr[i] = h.Globe.storeName ? h.Globe.storeName : "";
        TimerClass::SubLevelStoreArr[i] = f.timerStore;
        ResetClass::InitBtnVisibleArr[i] = f.startButtons;
        INWINDArr[i] = INWSPLICEINDArr[i] = tbl::Ints(1);
        // Both rows grow together, so page k has its item and its used-up flag at the same index
        // k.
        for (const LevelFacts::Page& p : f.pages) {
            INWINDArr[i].push_back(p.item);
            INWSPLICEINDArr[i].push_back(p.usedUp ? 1 : 0);
        }
        SAMEOBJArr[i] = SAMEOBJHITArr[i] = SAMEOBJHITVALArr[i] = tbl::Ints(1);
        // Without a counted item the three rows keep just their filler entry.
        if (f.counted.item > 0) {
            SAMEOBJArr[i].push_back(f.counted.item);
            SAMEOBJHITArr[i].push_back(f.counted.copies);
            SAMEOBJHITVALArr[i].insert(SAMEOBJHITVALArr[i].end(), f.counted.steps.begin(), f.counted.steps.end());
        }
        RIGHTArr[i] = viewLabels(f.right, false);
        RIGHTGOArr[i] = viewLabels(f.right, true);
        LEFTArr[i] = viewLabels(f.left, false);
        LEFTGOArr[i] = viewLabels(f.left, true);
    }
}
