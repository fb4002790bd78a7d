#pragma once
// InternetClass: the connectivity guard. From the game screen on, the game needs an active
// network interface: without one, play pauses at once (MainClass::reg.gameInterPause) and 1000 ms
// later all sounds stop and the no-internet pop-up `popUp` shows; its `okBtn` quits the app.
// When an interface is active again the pop-up hides, the pause ends and, while play time counts,
// the banner is asked for again (MainClass::banner_new).
//
// All implemented in InternetClass.cpp (with MainClass::banner_new and soundFun_new).
#include "platform/clip.h"

// What the connectivity guard keeps, with its start values.
struct InternetRegisters {
    bool hasWifi = false;    // the last check found an active interface
    bool hasMobile = false;  // second result flag: set false by the check, never true
};

struct InternetClass {
    static constexpr double kPopUpDelayMs = 1000;

    inline static InternetRegisters reg;

    static void INTERNETCHECKFUN();         // game screen set-up: popUp hidden, okBtn armed, network changes watched
    static void isConnectionOn();           // the check (right after INTERNETCHECKFUN and on every change)
    static void onNetwork_ChangeHandler();  // a network change: isConnectionOn
    static void okBtnFun(plat::Event& e);   // tap on okBtn: quits the app

    static void resetAllState() { reg = InternetRegisters{}; }
};
