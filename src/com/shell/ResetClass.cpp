// The per-level dispatch: every operation finds the current level's slot by its number and calls
// that level's controller or state record; the reset of a whole level; the saving chains.
#include "com/shell/ResetClass.h"

#include <string>

#include "com/shell/TimerClass.h"
#include "platform/platform.h"

void ResetClass::LEVELSFun() {
    if (LevelHooks* h = level()) {
        call(h->ZoomScriptFun);
        call(h->LevelMCInitCallFun);
        call(h->LevelMCInitInWindCallFun);
        call(h->BtnVisibleFun);
    }
}

void ResetClass::LEVELSBTNFun() {
    if (LevelHooks* h = level()) call(h->BtnVisibleFun);
}

void ResetClass::LEVELSInitCallFun() {
    if (LevelHooks* h = level()) {
        call(h->LevelMCInitCallFun);
        call(h->LevelMCInitInWindCallFun);
    }
}

void ResetClass::ZOOMSCRIPTCALLFUN() {
    if (LevelHooks* h = level()) call(h->ZoomScriptFun);
}

void ResetClass::InCallFun() {
    if (LevelHooks* h = level()) call(h->LevelMCInitInWindCallFun);
}

void ResetClass::ZOOMCHECKFUN() {
    if (level()) call(MainClass::ClassRef.UpdateFun);
}

void ResetClass::SameObjectFun() {
    const int n = MainClass::levelNum();
    if (!level() || (n != 1 && n != 3 && n != 4 && n != 5)) return;
    const int* held = MainClass::ClassRef.counter("OBJECT4COUNT");
    if (!held || *held == 0 || !MainClass::ContentClip) return;
    if (plat::ClipRef icon = MainClass::ContentClip->child("md4"))
        if (plat::ClipRef count = icon->child("stxt")) count->setText(std::to_string(*held));
}

void ResetClass::RESETFUN() {
    LevelHooks* h = level();
    if (!h) return;
    const int n = MainClass::levelNum();
    TimerClass::TIMERCLEARFUN();
    if (h->timeCnt) *h->timeCnt = 0;
    if (h->gametimeStart) *h->gametimeStart = false;
    if (h->score) *h->score = 0;
    if (h->gameStatus) *h->gameStatus = false;
    if (h->BtnVisibleArray && tbl::has(InitBtnVisibleArr, n))
        *h->BtnVisibleArray = InitBtnVisibleArr[static_cast<std::size_t>(n)];
    if (PosRow* r = MainClass::rowOf(n)) *r = PosRow{};
    call(h->Globe.reset_fun);
    call(h->Globe.CLEARFUN);
    call(h->LEVELCLEARFUN);
}

void ResetClass::ResetVariableFun() {
    if (LevelHooks* h = level()) call(h->ResetVariableFun);
}

void ResetClass::LEVELSSAVEFUNC() {
    LevelHooks* h = level();
    if (!h) return;
    TimerClass::TIMERSAVEFUN();
    call(h->Globe.SAVEFUN);
    call(h->LEVELSAVEFUN);
}

void ResetClass::LEVELSLOADFUNC() {
    if (LevelHooks* h = level()) {
        call(h->Globe.LOADFUN);
        call(h->LEVELLOADFUN);
    }
}

void ResetClass::LEVELSCLEARFUNC() {
    if (LevelHooks* h = level()) {
        call(h->Globe.CLEARFUN);
        call(h->LEVELCLEARFUN);
    }
}

bool ResetClass::LEVELSTATEHELDFUNC() {
    const std::string& name = tbl::at(LevelStoreArr, MainClass::levelNum());
    if (!level() || name.empty() || !plat::hasPlatform() || !plat::P().stores) return false;
    return plat::P().stores->open(name)->holdsAnything();
}
