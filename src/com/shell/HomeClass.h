#pragma once
// HomeClass: the home dialog `HomeMc` (yes `hmeYesBtn`, no `hmeNoBtn`), opened by the home buttons
// of the selection panel, the in-game bar and the finish page. Yes saves the level, unloads it
// and leaves the player at the level chooser; no closes the dialog and lets the timers run again.
// No fields of its own.
//
// All implemented in HomeClass.cpp.
#include "platform/clip.h"

struct HomeClass {
    static void HOMECHECKFUN();               // game screen set-up: HomeMc hidden, both buttons armed for good
    static void HomeYes_Fun(plat::Event& e);  // tap on hmeYesBtn: HomeYesFunc
    static void HomeNo_Fun(plat::Event& e);   // tap on hmeNoBtn: HomeNoFunc
    static void HomeYesFunc();                // leave the level: save, clips removed, back to the chooser
    static void HomeNoFunc();                 // HomeMc hidden; TimerClass::TIMERCHECKFUN

    static void resetAllState() {}  // no state
};
