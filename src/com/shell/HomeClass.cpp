// The home dialog: yes saves the level, unloads it and leaves the player at the level chooser;
// no closes the dialog and lets the timers run again.
#include "com/shell/HomeClass.h"

#include "com/shell/MainClass.h"
#include "com/shell/ResetClass.h"
#include "com/shell/TimerClass.h"

namespace {

// Looked up afresh on each call; null while there is no frame clip or no such child, which is why
// callers test the result.
plat::ClipRef screen(const char* name) { return MainClass::reg.FrameClip ? MainClass::reg.FrameClip->child(name) : nullptr; }

void toEmpty(const char* name) {
    if (plat::ClipRef c = screen(name)) c->gotoAndStop("empty");
}

void hideDialog() {
    if (plat::ClipRef home = screen("HomeMc")) home->setVisible(false);
}

}  // namespace

void HomeClass::HOMECHECKFUN() {
    hideDialog();
    plat::ClipRef home = screen("HomeMc");
    if (!home) return;
    MainClass::arm(home->child("hmeYesBtn"), HomeYes_Fun);
    MainClass::arm(home->child("hmeNoBtn"), HomeNo_Fun);
}

void HomeClass::HomeYes_Fun(plat::Event&) { HomeYesFunc(); }

void HomeClass::HomeNo_Fun(plat::Event&) { HomeNoFunc(); }

// Kept apart from the tap handler so that the level can be left without an event. Saving comes
// before the level's clips are removed, and their references are dropped last.
void HomeClass::HomeYesFunc() {
    plat::ClipRef fin = screen("FinPage");
    // With the finish page showing, the counters and the level's row go back to their defaults
    // before the saves below run. This must be tested before FinPage is sent to its empty frame
    // further down.
    if (fin && fin->currentLabel() != "empty") {
        MainClass::reg.GAME_LOADED = false;
        MainClass::reg.TopCount = 0;
        MainClass::reg.DOWNPRESSED = false;
        MainClass::reg.IdNum = 0;
        MainClass::reg.CurFrame = 0;
        if (PosRow* r = MainClass::row()) *r = PosRow{};
    }
    // The level's own leaving steps run while its clips are still referenced and not yet removed.
    if (LevelHooks* h = LevelTable::at(MainClass::levelNum())) h->run(h->leaving);
    TimerClass::TIMERRESETFUN();
    toEmpty("pannals");
    toEmpty("called");
    toEmpty("FinPage");
    TimerClass::TIMERCLEARFUN();
    ResetClass::LEVELSSAVEFUNC();
    MainClass::reg.Hint_clicked = false;
    MainClass::reg.yes_Clicked = false;
    MainClass::reg.no_Clicked = false;
    MainClass::reg.screenDismiss = false;
    hideDialog();
    // Must be read before PalImg is itself sent to empty below; after that the test would no
    // longer tell the two cases apart.
    plat::ClipRef pic = screen("PalImg");
    if (pic && pic->currentLabel() == "empty") {
        MainClass::MainSaveFun();
        ResetClass::LEVELSSAVEFUNC();
    }
    // Detached before the references are cleared, since these references are what the removal goes
    // through.
    if (MainClass::reg.currentMovieClip) MainClass::reg.currentMovieClip->removeFromParent();
    if (MainClass::reg.currentClassClip) MainClass::reg.currentClassClip->removeFromParent();
    toEmpty("PalImg");
    toEmpty("SelectionMc");
    MainClass::reg.GAME_LOADED = false;
    MainClass::reg.currentMovieClip = nullptr;
    MainClass::reg.currentClassClip = nullptr;
    TimerClass::reg.TgametimeStart = false;
}

void HomeClass::HomeNoFunc() {
    hideDialog();
    TimerClass::TIMERCHECKFUN();
}
