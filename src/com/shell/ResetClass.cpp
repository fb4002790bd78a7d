// The per-level dispatch: every operation finds the current level's slot by its number and calls
// that level's controller or state record; the reset of a whole level; the saving chains.
#include "com/shell/ResetClass.h"

#include <string>

#include "com/shell/TimerClass.h"
#include "platform/platform.h"

void ResetClass::LEVELSFun() {
    if (LevelHooks* h = level()) {
        h->run(h->ZoomScriptFun);
        h->run(h->LevelMCInitCallFun);
        h->run(h->LevelMCInitInWindCallFun);
        h->run(h->BtnVisibleFun);
    }
}

void ResetClass::LEVELSBTNFun() {
    if (LevelHooks* h = level()) h->run(h->BtnVisibleFun);
}

void ResetClass::LEVELSInitCallFun() {
    if (LevelHooks* h = level()) {
        h->run(h->LevelMCInitCallFun);
        h->run(h->LevelMCInitInWindCallFun);
    }
}

void ResetClass::ZOOMSCRIPTCALLFUN() {
    if (LevelHooks* h = level()) h->run(h->ZoomScriptFun);
}

void ResetClass::InCallFun() {
    if (LevelHooks* h = level()) h->run(h->LevelMCInitInWindCallFun);
}

// The level slot only acts as the guard here; the function called belongs to the shared ClassRef
// record, so no chosen level means no update.
void ResetClass::ZOOMCHECKFUN() {
    if (level()) call(MainClass::reg.ClassRef.UpdateFun);
}

void ResetClass::SameObjectFun() {
    const LevelHooks* h = level();
    // Item 0 stands for a level without a counted item and ends the call. A held count of 0 also
    // returns early, leaving the icon's text as it was.
    const int item = h ? h->facts.counted.item : 0;
    if (item <= 0) return;
    const int* held = MainClass::reg.ClassRef.counter("OBJECT" + std::to_string(item) + "COUNT");
    if (!held || *held == 0 || !MainClass::reg.ContentClip) return;
    if (plat::ClipRef icon = MainClass::reg.ContentClip->child("md" + std::to_string(item)))
        if (plat::ClipRef count = icon->child("stxt")) count->setText(std::to_string(*held));
}

// The intervals stop first, so no tick runs on a half-reset level. Only the level's own fields
// change here; the working copies in TimerClass::reg keep their values until TIMERVALCHECKFUN
// copies the fields over.
void ResetClass::RESETFUN() {
    LevelHooks* h = level();
    if (!h) return;
    const int n = MainClass::levelNum();
    TimerClass::TIMERCLEARFUN();
    if (h->timeCnt) *h->timeCnt = 0;
    if (h->gametimeStart) *h->gametimeStart = false;
    if (h->score) *h->score = 0;
    if (h->gameStatus) *h->gameStatus = false;
    // The whole table is copied, so later changes to the level's rows leave the initial ones
    // intact for the next reset. A level without an entry keeps its present rows.
    if (h->BtnVisibleArray && tbl::has(InitBtnVisibleArr, n))
        *h->BtnVisibleArray = InitBtnVisibleArr[static_cast<std::size_t>(n)];
    if (PosRow* r = MainClass::rowOf(n)) *r = PosRow{};
    call(h->Globe.reset_fun);
    call(h->Globe.CLEARFUN);
    h->run(h->LEVELCLEARFUN);
}

void ResetClass::ResetVariableFun() {
    if (LevelHooks* h = level()) h->run(h->ResetVariableFun);
}

// TIMERSAVEFUN must come first: it copies the running countdown and score into the level's fields,
// so that the two save functions after it find current values there and not those of the last
// copy.
void ResetClass::LEVELSSAVEFUNC() {
    LevelHooks* h = level();
    if (!h) return;
    TimerClass::TIMERSAVEFUN();
    call(h->Globe.SAVEFUN);
    h->run(h->LEVELSAVEFUN);
}

void ResetClass::LEVELSLOADFUNC() {
    if (LevelHooks* h = level()) {
        call(h->Globe.LOADFUN);
        h->run(h->LEVELLOADFUN);
    }
}

void ResetClass::LEVELSCLEARFUNC() {
    if (LevelHooks* h = level()) {
        call(h->Globe.CLEARFUN);
        h->run(h->LEVELCLEARFUN);
    }
}

bool ResetClass::LEVELSTATEHELDFUNC() {
    const std::string& name = tbl::at(LevelStoreArr, MainClass::levelNum());
    if (!level() || name.empty() || !plat::hasPlatform() || !plat::P().stores) return false;
    return plat::P().stores->open(name)->holdsAnything();
}
