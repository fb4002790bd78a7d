#pragma once
// ResetClass: the one place where the shell's behaviour depends on which level is played. Every
// operation takes the current level number (MainClass::levelNum()), finds the level's slot by the
// chain of tests in LevelTable::at, and calls that level's controller or state record; a number
// outside 1 to 5, or a level not built, does nothing. It also holds the reset of a whole level
// (with the levels' initial arrow-button tables), the puzzle reset, the saving chains, and the
// level-specific rules of the multi-item targets and the clue viewer.
//
// ResetClass keeps no state of its own.
#include <vector>

#include "com/shell/LevelApi.h"
#include "com/shell/MainClass.h"
#include "platform/tables.h"

struct ResetClass {
    // The current level's slot; null when no level is chosen or its slot is empty.
    static LevelHooks* level() { return LevelTable::at(MainClass::levelNum()); }

    // Initial BtnVisibleArray of each level (index n; rows per view, one-based: right, left, up,
    // down). RESETFUN puts these rows back. Each controller declares the same rows as the start
    // value of its own BtnVisibleArray (written out there, not copied from here).
    inline static const std::vector<tbl::IntRows> InitBtnVisibleArr = {
        {},
        tbl::rows({{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}, {0, 1, 0, 0}}),
        tbl::rows({{1, 0, 0, 0}, {1, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}}),
        tbl::rows({{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}, {0, 1, 0, 0}}),
        tbl::rows({{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}, {0, 1, 0, 0}}),
        tbl::rows({{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}}),
    };

    // ---- dispatch  [ResetClass.cpp]
    static void LEVELSFun();          // ZoomScriptFun, LevelMC<n>InitCallFun, LevelMC<n>InitInWindCallFun, BtnVisibleFun
    static void LEVELSBTNFun();       // BtnVisibleFun
    static void LEVELSInitCallFun();  // LevelMC<n>InitCallFun, then LevelMC<n>InitInWindCallFun
    static void ZOOMSCRIPTCALLFUN();  // ZoomScriptFun
    static void InCallFun();          // LevelMC<n>InitInWindCallFun
    static void ZOOMCHECKFUN();       // the state record's UpdateFun (ClassRef)
    static void SameObjectFun();      // levels 1, 3, 4, 5: OBJECT4COUNT, when not 0, into md4's stxt on ContentClip

    // ---- level reset  [ResetClass.cpp]
    // Intervals stopped; play record 0/false/0/false; BtnVisibleArray = InitBtnVisibleArr[n];
    // row n of FrameArr zero; the record's reset_fun and CLEARFUN; the controller's LEVELCLEARFUN.
    // Leaves CurFrame, IdNum, TopCount, DOWNPRESSED, GAME_LOADED, the main store and the puzzle
    // fields alone.
    static void RESETFUN();
    static void ResetVariableFun();   // the level's ResetVariableFun hook (puzzle fields to start values)

    // ---- saving chains  [ResetClass.cpp]
    static void LEVELSSAVEFUNC();   // TimerClass::TIMERSAVEFUN, the record's SAVEFUN, the controller's LEVELSAVEFUN
    static void LEVELSLOADFUNC();   // the record's LOADFUN, then the controller's LEVELLOADFUN
    static void LEVELSCLEARFUNC();  // the record's CLEARFUN, then the controller's LEVELCLEARFUN
    // The current level's state store (LevelStoreArr) holds something: what a row that offers
    // continue restores into. (A timer store missing alone costs the countdown and score only:
    // they take their start values.)
    static bool LEVELSTATEHELDFUNC();
    inline static const tbl::Texts LevelStoreArr =
        tbl::oneText({"level1shared", "level2shared", "level3shared", "level4shared", "level5shared"});

    // ---- multi-item targets and the clue viewer  [ResetItems.cpp]
    static void EachLevelCheckFun();        // first step of a release: may set HIT_ID, PanNum, HIT_MOVE_CLIP
    static void LevelGoCheckFun(int slot);  // level 1, m10_1: the overlap clip hitMc<slot> once its clue is seen
    static void LevelPlayCheckFun(int slot);  // a good single-item drop: the target goes on (slot fill, clue viewer, next frame)
    // LevelPlayCheckFun's first matching case, run; false when no case of the level takes the drop
    // (the release then refuses it and the item stays in the inventory).
    static bool LevelPlayCheckTakeFun(int slot);
    static void LevelsObjCallFun();         // down button's close: level 1's clue viewer gives its items back; funloop

    static void resetAllState() {}  // no state
};
