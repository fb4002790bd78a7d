#pragma once
// ResetClass: the one place where the shell's behaviour depends on which level is played. Every
// operation takes the current level number (MainClass::levelNum()), finds the level's slot
// (LevelTable::at), and calls that level's controller or state record; a number that is no
// registered level does nothing. It also holds the reset of a whole level (with the levels'
// initial arrow-button tables), the puzzle reset, the saving chains, and the rules of the
// multi-item targets and the clue viewer, which read each level's targets from its facts.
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
    // down), from the levels' facts. RESETFUN puts these rows back.
    inline static std::vector<tbl::IntRows> InitBtnVisibleArr;

    // ---- dispatch  [ResetClass.cpp]
    static void LEVELSFun();          // ZoomScriptFun, LevelMC<n>InitCallFun, LevelMC<n>InitInWindCallFun, BtnVisibleFun
    static void LEVELSBTNFun();       // BtnVisibleFun
    static void LEVELSInitCallFun();  // LevelMC<n>InitCallFun, then LevelMC<n>InitInWindCallFun
    static void ZOOMSCRIPTCALLFUN();  // ZoomScriptFun
    static void InCallFun();          // LevelMC<n>InitInWindCallFun
    static void ZOOMCHECKFUN();       // the state record's UpdateFun (ClassRef)
    static void SameObjectFun();      // a level with a counted item: its held count (OBJECT4COUNT), when not 0, into its icon's stxt on ContentClip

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
    inline static tbl::Texts LevelStoreArr;  // level n's state store, from its record

    // ---- multi-item targets and the clue viewer  [ResetItems.cpp]
    static void EachLevelCheckFun();        // first step of a release: may set HIT_ID, PanNum, HIT_MOVE_CLIP
    static void LevelGoCheckFun(int slot);  // a target whose markers are its overlap clips: hitMc<slot> once its clue is seen
    static void LevelPlayCheckFun(int slot);  // a good single-item drop: the target goes on (slot fill, clue viewer, next frame)
    // LevelPlayCheckFun's first matching case, run; false when no case of the level takes the drop
    // (the release then refuses it and the item stays in the inventory).
    static bool LevelPlayCheckTakeFun(int slot);
    static void LevelsObjCallFun();         // down button's close: the clue viewer gives its items back; funloop
    // An accepted target goes on from the frame after the one it shows; its step counts as
    // recorded from then on (the level's dropAccepted hook), with input off until its recording
    // state has run. Every accepted drop, single or counted, goes through here.
    static void playAccepted(const plat::ClipRef& target);

    static void resetAllState() {}  // no state
};
