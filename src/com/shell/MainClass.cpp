// The main clip: start-up and lifecycle, the front screens, the level chooser, the selection panel
// and in-game bar (new game, continue), views and close-ups with the arrow buttons, the finish page
// and play again, and the progress table in the main store.
#include "com/shell/MainClass.h"

#include <charconv>
#include <string>
#include <utility>

#include "com/shell/Ads.h"
#include "com/shell/HomeClass.h"
#include "com/shell/InternetClass.h"
#include "com/shell/ResetClass.h"
#include "com/shell/TimerClass.h"
#include "com/shell/WalkClass.h"
#include "platform/platform.h"
#include "platform/value.h"

using plat::ClipRef;
using plat::Value;

namespace {

constexpr const char* kMainStore = "mainsharedshhh";
constexpr const char* kFrameArrKey = "FrameArr";
constexpr const char* kEmpty = "empty";

// A screen clip of the game screen (a child of the main clip), or null.
ClipRef screen(const char* name) { return MainClass::reg.FrameClip ? MainClass::reg.FrameClip->child(name) : nullptr; }

// The countdown and the score belong to the in-game bar (the selection panel's "a2"): they keep
// their values off it, but only the bar shows them, never the chooser, the selection panel or the
// finish page.
void showPlayTexts(bool shown) {
    for (const char* name : {"timetxt", "scoretxt"})
        if (ClipRef t = screen(name)) t->setVisible(shown);
}

// A child of a clip that may be null.
ClipRef childOf(const ClipRef& parent, const std::string& name) { return parent ? parent->child(name) : nullptr; }

void toLabel(const ClipRef& c, const std::string& label) {
    if (c) c->gotoAndStop(label);
}

bool showsLabel(const ClipRef& c, const std::string& label) { return c && c->currentLabel() == label; }

// The script runs when the clip enters the frame of that label (on the next frame when the clip
// shows it now). A clip without the label gets nothing.
void attachAt(const ClipRef& c, const std::string& label, plat::FrameScript script) {
    if (!c) return;
    const int frame = c->frameOf(label);
    if (frame > 0) c->addFrameScript(frame, std::move(script));
}

// The shell's position variables into the current level's row of the progress table.
void writeRow() {
    if (PosRow* r = MainClass::row()) *r = PosRow{MainClass::reg.CurFrame, MainClass::reg.IdNum, MainClass::reg.TopCount,
                                                  MainClass::reg.DOWNPRESSED};
}

// The row of the current level into the shell's position variables (zeros without a level).
void readRow() {
    const PosRow r = MainClass::row() ? *MainClass::row() : PosRow{};
    MainClass::reg.CurFrame = r.CurFrame;
    MainClass::reg.IdNum = r.IdNum;
    MainClass::reg.TopCount = r.TopCount;
    MainClass::reg.DOWNPRESSED = r.DOWNPRESSED;
}

// The current level's row stored as zero. Every road that empties a level's stores does this
// first: a row is rewritten before what it pointed to is emptied, so that a kill in between never
// leaves a row that offers continue onto an emptied level.
void storeRowAsZero() {
    if (PosRow* r = MainClass::row()) *r = PosRow{};
    MainClass::MainClearFun();
}

void zeroPosition() {
    MainClass::reg.TopCount = 0;
    MainClass::reg.DOWNPRESSED = false;
    MainClass::reg.IdNum = 0;
    MainClass::reg.CurFrame = 0;
    writeRow();
}

// The shell forgets the inspection window: no page item, no registers set aside.
void forgetWindow() {
    MainClass::reg.INWIND_INT = 0;
    MainClass::reg.TEMP_HIT_MOVE_CLIP = nullptr;
    MainClass::reg.TEMP_HIT_PARENT_CLIP = nullptr;
    MainClass::reg.TEMP_HIT_ID = 0;
}

void clearHitRegisters() {
    MainClass::reg.HIT_MOVE_CLIP = nullptr;
    MainClass::reg.HIT_PARENT_CLIP = nullptr;
    MainClass::reg.HIT_ID = 0;
}

// A new scene clip and controller of the level, the scene clip first (the controller takes it
// as its own); ClassRef follows.
void createLevelClips(LevelHooks& h) {
    MainClass::reg.currentMovieClip = h.createScene ? h.createScene(h) : nullptr;
    MainClass::reg.currentClassClip = h.createController ? h.createController(h) : nullptr;
    MainClass::reg.ClassRef = h.Globe;
}

// The scene clip, then the controller, into the play container; the controller's go-function
// runs as it arrives on the stage.
void addLevelClips() {
    ClipRef box = screen("MCClip");
    if (!box) return;
    if (MainClass::reg.currentMovieClip) box->addChild(MainClass::reg.currentMovieClip);
    if (MainClass::reg.currentClassClip) box->addChild(MainClass::reg.currentClassClip);
}

void removeLevelClips() {
    if (MainClass::reg.currentMovieClip) MainClass::reg.currentMovieClip->removeFromParent();
    if (MainClass::reg.currentClassClip) MainClass::reg.currentClassClip->removeFromParent();
}

// The clip that holds a hotspot: the view's hotspot container, or (while the view script has
// not yet set it again) the hotspot's own parent. A hotspot no longer shown may have outlived its
// view, so its parent is asked only while it is on the stage.
plat::Clip* holderOf(const ClipRef& hotspot) {
    if (!hotspot) return nullptr;
    if (MainClass::reg.ZoomMC && MainClass::reg.ZoomMC->childIndex(*hotspot) >= 0) return MainClass::reg.ZoomMC.lock().get();
    return hotspot->onStage() ? hotspot->parent() : nullptr;
}

std::string hotspotName(int k) {
    char name[12] = {'m'};
    return std::string(name, std::to_chars(name + 1, name + sizeof name, k).ptr);
}

// The first close steps shared by the down button and a level closing its own close-up: the
// hotspot back at its depth, the row written, the hotspot closed. A hotspot left from a scene no
// longer shown (the level left with it open) is not moved.
void closeSteps123() {
    const bool shown = MainClass::reg.MClip && MainClass::reg.MClip->onStage();
    if (shown)
        if (plat::Clip* holder = holderOf(MainClass::reg.MClip)) holder->setChildIndex(*MainClass::reg.MClip.lock(), MainClass::reg.IdNum);
    MainClass::reg.DOWNPRESSED = false;
    MainClass::reg.IdNum = 0;
    MainClass::reg.TopCount = 0;
    if (PosRow* r = MainClass::row()) {
        r->DOWNPRESSED = false;
        r->IdNum = 0;
        r->TopCount = 0;
    }
    if (shown) MainClass::reg.MClip->gotoAndStop(1);
}

void closeStep5() {
    MainClass::reg.MClip = nullptr;
    MainClass::reg.ZoomMC = nullptr;
    clearHitRegisters();
    forgetWindow();
}

// Turning by the arrow tables of the current level.
void turn(const tbl::TextRows& from, const tbl::TextRows& to) {
    ClipRef scene = MainClass::reg.currentMovieClip;
    if (!scene) return;
    const int n = MainClass::levelNum();
    const tbl::Texts& labels = tbl::row(from, n);
    const std::string& shown = scene->currentLabel();
    for (std::size_t i = 1; i < labels.size(); ++i) {
        if (labels[i] == shown) {
            scene->gotoAndStop(tbl::at(to, n, static_cast<int>(i)));
            break;
        }
    }
    MainClass::reg.CurFrame = scene->currentFrame();
    if (PosRow* r = MainClass::row()) r->CurFrame = MainClass::reg.CurFrame;
    forgetWindow();
    ResetClass::LEVELSInitCallFun();
}

}  // namespace

// =============================================================================================
// Start-up, lifecycle and front screens
// =============================================================================================

void MainClass::construct() {
    plat::Platform& p = plat::P();
    reg.MainMC = p.make("MainTimeline", "main");
    reg.MainMC->gotoAndStop(1);
    reg.MainMC->stop();
    reg.MainMC->setPos(0, 0);
    reg.MainMC->addListener(plat::EventType::AddedToStage, init);
    reg.Main_SO = p.stores->open(kMainStore);
    reg.bta = p.settings.bannerUnitId;
    reg.ita = p.settings.interstitialUnitId;
    reg.android_app_id = p.settings.videoAppId;
    reg.android_video_zone = p.settings.videoZoneId;
    reg.PUSH_APP_ID = p.settings.pushAppId;
    reg.PUSH_SENDER_NUMBER = p.settings.pushSenderNumber;
}

void MainClass::startServices() {
    Ads::BannerAdsSetup();
    Ads::PushSetup();
    Ads::RatePromptSetup();
    Ads::VideoAdsSetup();
    Ads::preloadInterstitialAd();
    Ads::VideoAdRequestFun();
}

void MainClass::init(plat::Event&) {
    plat::Platform& p = plat::P();
    // The stage is always the 800 by 480 stage stretched over the whole window, origin top left.
    p.app.stageActivated.add([] { onResume(); });
    // Listened for on every processor: otherwise a desktop would save nothing when the game goes
    // to the background or its window closes.
    p.app.activated.add([] { handleActivate(); });
    p.app.deactivated.add([] { handleDeactivate(); });
    p.app.keyPressed.add([](int code) { handleKeys(code); });
    startServices();
    if (reg.MainMC) reg.MainMC->removeListener(plat::EventType::AddedToStage, init);
    LevelStartFun();
}

void MainClass::LevelStartFun() {
    reg.FrameClip = reg.MainMC;
    attachAt(reg.FrameClip, "a1", LOADERFUN);
    attachAt(reg.FrameClip, "a2", LDOORPLAYPAGE);
    attachAt(reg.FrameClip, "a3", INSTRUCTIONPAGE);
    attachAt(reg.FrameClip, "a4", LdoorFunMain);
}

void MainClass::LOADERFUN() {
    reg.LOADCLIP = screen("Load_Mc");
    attachAt(reg.LOADCLIP, "a1", LOADERFUN_1);
    attachAt(reg.LOADCLIP, "a2", LOADERFUN_2);
    attachAt(reg.LOADCLIP, "a3", LOADERFUN_3);
}

void MainClass::LOADERFUN_1() {
    if (reg.LOADCLIP) reg.LOADCLIP->gotoAndPlay("a2");
}

void MainClass::LOADERFUN_2() { DisabledFunc(); }

void MainClass::LOADERFUN_3() {
    EnabledFunc();
    toLabel(reg.FrameClip, "a2");
}

void MainClass::LDOORPLAYPAGE() {
    arm(screen("play_btn"), playBtnFun);
    arm(screen("rateBtn"), rateBtnFun);
}

void MainClass::playBtnFun(plat::Event&) {
    disarm(screen("play_btn"), playBtnFun);
    toLabel(reg.FrameClip, "a3");
}

void MainClass::rateBtnFun(plat::Event& e) {
    disarm(e.currentTarget ? e.currentTarget->ref() : screen("rateBtn"), rateBtnFun);
    Ads::showRatingsPageNow();
}

void MainClass::INSTRUCTIONPAGE() {
    arm(screen("PrivacyClip"), PrivacyBtnFun);
    arm(screen("next_btns"), nextBtnFun);
    arm(screen("rateBtn"), rateBtnFun);
}

void MainClass::PrivacyBtnFun(plat::Event&) {
    disarm(screen("PrivacyClip"), PrivacyBtnFun);
    plat::Platform& p = plat::P();
    if (p.browser) p.browser->open(p.settings.privacyUrl, "_blank");
}

void MainClass::nextBtnFun(plat::Event&) {
    reg.gametimeStart = true;
    if (reg.Main_SO && reg.Main_SO->holdsAnything()) MainLoadFun();
    else reg.GAME_LOADED = false;
    disarm(screen("next_btns"), nextBtnFun);
    toLabel(reg.FrameClip, "a4");
}

void MainClass::LdoorFunMain() {
    if (reg.FrameClip) reg.FrameClip->gotoAndStop("a4");
    InternetClass::INTERNETCHECKFUN();
    InternetClass::isConnectionOn();
    WalkClass::WALKCHECKFUN();
    HomeClass::HOMECHECKFUN();
    reg.LOADPANCLIP = screen("Loadpan_mc");
    toLabel(reg.LOADPANCLIP, "a1");
    toLabel(screen("PalImg"), kEmpty);
    toLabel(screen("SelectionMc"), kEmpty);
    toLabel(screen("FinPage"), kEmpty);
    toLabel(screen("nMc"), "a1");
    attachAt(reg.LOADPANCLIP, "a1", LOADPANCLIP_1);
    attachAt(reg.LOADPANCLIP, "a2", LOADPANCLIP_2);
    attachAt(reg.LOADPANCLIP, "a3", LOADPANCLIP_3);
    attachAt(reg.LOADPANCLIP, "a4", LOADPANCLIP_4);
    reg.SELECTIONCLIP = screen("SelectionMc");
    attachAt(reg.SELECTIONCLIP, kEmpty, [] { showPlayTexts(false); });
    attachAt(reg.SELECTIONCLIP, "a1", SELECTIONCLIP_1);
    attachAt(reg.SELECTIONCLIP, "a2", SELECTIONCLIP_2);
    showPlayTexts(false);
    toLabel(screen("pannals"), kEmpty);
    toLabel(screen("called"), kEmpty);
    toLabel(screen("LevelSelectMc"), "a1");
    LevelSelectClipFun();
    LevelsArrFun();
    AdsFun();
}

void MainClass::handleActivate() { plat::P().app.setKeepAwake(true); }

void MainClass::handleDeactivate() {
    const bool gameScreen = showsLabel(reg.FrameClip, "a4");
    TimerClass::ADSFREEZEFUN();  // a running ad break stops where it is
    if (gameScreen) reg.timedeactive = true;
    if (reg.currentMovieClip && reg.FrameClip && reg.FrameClip->currentFrame() >= 4) {
        if (LevelHooks* h = LevelTable::at(levelNum())) h->run(h->leaving);
        ClipRef fin = screen("FinPage");
        if (fin && fin->currentLabel() != kEmpty) {
            storeRowAsZero();
            ResetClass::RESETFUN();
            TimerClass::TIMERSTARTFUN();
            ResetClass::LEVELSCLEARFUNC();
        } else {
            // What the row points to is written before the row.
            ResetClass::LEVELSSAVEFUNC();
            MainSaveFun();
        }
    }
}

void MainClass::handleKeys(int) {}

void MainClass::onResume() {
    reg.timedeactive = false;
    TimerClass::ADSRESUMEFUN();
}

// =============================================================================================
// Level chooser, selection panel, new game and continue
// =============================================================================================

void MainClass::LevelSelectClipFun() {
    ClipRef chooser = screen("LevelSelectMc");
    if (!chooser) return;
    const int n = tbl::at(ItemClipArr, chooser->currentFrame());
    ClipRef button = chooser->child("l" + std::to_string(n));
    if (!button) return;
    button->setField("num", n);
    arm(button, LevelSelectFun);
}

void MainClass::LevelsArrFun() {
    ClipRef chooser = screen("LevelSelectMc");
    arm(childOf(chooser, "LArr"), LArrFun);
    arm(childOf(chooser, "RArr"), RArrFun);
}

void MainClass::LArrFun(plat::Event&) {
    ClipRef chooser = screen("LevelSelectMc");
    if (chooser && chooser->currentFrame() > 1) chooser->gotoAndStop(chooser->currentFrame() - 1);
    LevelSelectClipFun();
    LevelsArrFun();
}

void MainClass::RArrFun(plat::Event&) {
    ClipRef chooser = screen("LevelSelectMc");
    const int last = static_cast<int>(ItemClipArr.size()) - 1;
    if (chooser && chooser->currentFrame() < last) chooser->gotoAndStop(chooser->currentFrame() + 1);
    LevelSelectClipFun();
    LevelsArrFun();
}

void MainClass::LevelSelectFun(plat::Event& e) {
    ClipRef button = e.currentTarget ? e.currentTarget->ref() : nullptr;
    if (!button) return;
    const int n = tbl::toInt(button->field("num"));
    LevelHooks* h = LevelTable::at(n);
    if (!h) return;  // no level of that number
    reg.LevelClip = button;
    removeLevelClips();
    createLevelClips(*h);
    readRow();
    forgetWindow();
    addLevelClips();
    TimerClass::TIMERVALCHECKFUN();
    if (reg.LOADPANCLIP) reg.LOADPANCLIP->gotoAndPlay("a2");
    toLabel(screen("PalImg"), tbl::label(n));
    toLabel(screen("SelectionMc"), "a1");
}

void MainClass::LOADPANCLIP_1() {
    if (!reg.LOADPANCLIP) return;
    reg.LOADPANCLIP->gotoAndStop("a1");
    reg.LOADPANCLIP->stop();
}

void MainClass::LOADPANCLIP_2() { DisabledFunc(); }

void MainClass::LOADPANCLIP_3() {
    EnabledFunc();
    Ads::showPendingInterstitial();
}

void MainClass::LOADPANCLIP_4() { toLabel(reg.LOADPANCLIP, "a1"); }

void MainClass::SELECTIONCLIP_1() {
    showPlayTexts(false);
    ResetClass::LEVELSLOADFUNC();
    // A row that offers continue onto a level state store that is missing or was unreadable (kept
    // aside) would restore a position into nothing: the level starts as new instead.
    if (PosRow* r = row(); r && r->CurFrame > 0 && !ResetClass::LEVELSTATEHELDFUNC()) {
        *r = PosRow{};
        readRow();
    }
    TimerClass::TIMERVALCHECKFUN();
    arm(childOf(reg.SELECTIONCLIP, "rateBtn"), SelectionrateBtnFun);
    arm(childOf(reg.SELECTIONCLIP, "play_btn"), SelectplayBtnFun);
    if (ClipRef load = childOf(reg.SELECTIONCLIP, "loadbtn")) {
        const PosRow* r = row();
        if ((r && r->CurFrame > 0) || reg.GAME_LOADED) {
            load->gotoAndStop(2);
            arm(load, SelectloadbtnFun);
        } else {
            load->gotoAndStop(1);
            disarm(load, SelectloadbtnFun);
        }
    }
    arm(childOf(reg.SELECTIONCLIP, "hm_btn"), SelecthmbtnFun);
}

void MainClass::SELECTIONCLIP_2() {
    showPlayTexts(true);
    arm(childOf(reg.SELECTIONCLIP, "hm_btn"), SelecthmbtnFun);
    arm(childOf(reg.SELECTIONCLIP, "rateBtn"), SelectionrateBtnFun);
    arm(childOf(reg.SELECTIONCLIP, "hint"), hintBtnFun);
}

void MainClass::SelectplayBtnFun(plat::Event&) {
    LevelHooks* h = ResetClass::level();
    if (!h) return;
    TimerClass::TIMERLOADFUN();
    TimerClass::TIMERVALCHECKFUN();
    removeLevelClips();
    storeRowAsZero();
    ResetClass::RESETFUN();
    ResetClass::LEVELSCLEARFUNC();
    readRow();
    forgetWindow();
    // A new game starts on a fresh inventory page: sending the panel and the flying picture to
    // "empty" drops the pages of the last run, and the go-function makes them anew (no icons in
    // place, no count text, offset 0), also when the new game comes after play again.
    toLabel(screen("pannals"), kEmpty);
    toLabel(screen("called"), kEmpty);
    createLevelClips(*h);
    addLevelClips();
    reg.GAME_LOADED = true;
    TimerClass::TIMERSTARTFUN();
    TimerClass::TIMERLOADFUN();
    TimerClass::TIMERCLEARFUN();
    TimerClass::TIMERVALCHECKFUN();
    TimerClass::TIMERCHECKFUN();
    disarm(childOf(reg.SELECTIONCLIP, "play_btn"), SelectplayBtnFun);
    toLabel(screen("PalImg"), kEmpty);
    toLabel(reg.SELECTIONCLIP, "a2");
    if (reg.currentMovieClip) reg.CurFrame = reg.currentMovieClip->currentFrame();
    if (PosRow* r = row()) r->CurFrame = reg.CurFrame;
}

void MainClass::SelectloadbtnFun(plat::Event&) {
    if (!ResetClass::level()) return;
    readRow();
    TimerClass::TIMERLOADFUN();
    TimerClass::TIMERVALCHECKFUN();
    // A countdown no play leaves (the record's start value 0, where a stored one was refused)
    // begins afresh rather than show -1 and start an ad break at the first tick.
    if (!(TimerClass::reg.TtimeCnt >= 1)) TimerClass::reg.TtimeCnt = TimerClass::kCountdownStart;
    TimerClass::TIMERLOADFUN();
    disarm(childOf(reg.SELECTIONCLIP, "loadbtn"), SelectloadbtnFun);
    toLabel(reg.SELECTIONCLIP, "a2");
    TimerClass::TIMERCLEARFUN();
    TimerClass::TIMERCHECKFUN();
    toLabel(screen("PalImg"), kEmpty);
    if (reg.currentMovieClip) reg.currentMovieClip->gotoAndStop(reg.CurFrame > 0 ? reg.CurFrame : 1);
    forgetWindow();
    ResetClass::ZOOMSCRIPTCALLFUN();
    ResetClass::SameObjectFun();
    funloop();
    ResetClass::LEVELSFun();
}

void MainClass::SelecthmbtnFun(plat::Event&) {
    TimerClass::TIMERCLEARFUN();
    if (ClipRef home = screen("HomeMc")) home->setVisible(true);
}

void MainClass::SelectionrateBtnFun(plat::Event&) { Ads::showRatingsPageNow(); }

// =============================================================================================
// Views, close-ups and arrow navigation
// =============================================================================================

void MainClass::ZoomCallFun(int first, int last) {
    ResetClass::ZOOMCHECKFUN();
    ClipRef view = reg.ZoomMC;
    if (!view) return;
    if (reg.TopCount != 0) {
        for (int k = first; k <= last; ++k)
            if (ClipRef hs = view->child(hotspotName(k))) hs->stop();
        reg.MClip = view->child(hotspotName(reg.TopCount));
        if (reg.MClip) {
            reg.MClip->stop();
            view->raiseToTop(*reg.MClip.lock());
            reg.ZoomReopening = true;
            reg.MClip->gotoAndStop(2);
            reg.ZoomReopening = false;
            ResetClass::LEVELSBTNFun();
            return;
        }
        // A saved row naming a hotspot this view does not hold opens nothing: the view is shown
        // with no close-up open.
        reg.TopCount = 0;
        reg.IdNum = 0;
        reg.DOWNPRESSED = false;
        writeRow();
        ResetClass::LEVELSBTNFun();
    }
    // Every hotspot of the range stopped, numbered and armed unless complete or open.
    // (By plain pointer: the view holds its hotspots meanwhile.)
    for (int k = first; k <= last; ++k) {
        plat::Clip* hs = view->childPtr(hotspotName(k));
        if (!hs) continue;
        hs->setField("pid", k);
        hs->stop();
        hs->setField("ind", view->childIndex(*hs));
        const bool opens = hs->currentFrame() == 1 && tbl::at(reg.ClassRef.CompleteArr, k) == 0;
        hs->setHandCursor(opens);
        if (opens) hs->addListener(plat::EventType::Tap, ZoomPressedFun);
        else hs->removeListener(plat::EventType::Tap, ZoomPressedFun);
    }
}

void MainClass::ZoomPressedFun(plat::Event& e) {
    ClipRef hs = e.currentTarget ? e.currentTarget->ref() : nullptr;
    if (!hs) return;
    reg.MClip = hs;
    disarm(hs, ZoomPressedFun);
    if (plat::Clip* holder = holderOf(hs)) holder->raiseToTop(*hs);
    reg.DOWNPRESSED = true;
    if (reg.currentMovieClip) reg.CurFrame = reg.currentMovieClip->currentFrame();
    reg.IdNum = tbl::toInt(hs->field("ind"));
    reg.TopCount = tbl::toInt(hs->field("pid"));
    writeRow();
    hs->gotoAndStop(2);
    ResetClass::LEVELSBTNFun();
}

void MainClass::ZoomResetFun() {
    closeSteps123();
    closeStep5();
    ResetClass::LEVELSFun();
}

void MainClass::RightBtnFun(plat::Event&) { turn(RIGHTArr, RIGHTGOArr); }

void MainClass::LeftBtnFun(plat::Event&) { turn(LEFTArr, LEFTGOArr); }

void MainClass::UpBtnFun(plat::Event&) {}

void MainClass::DownBtnFun(plat::Event&) {
    if (reg.DOWNPARENT_PRESSED) {
        // A registration can outlive its close-up (the register then reads null once the clip is
        // gone): the press still only forgets it; a clip no longer shown is left where it is.
        ClipRef nested = reg.DOWNPARENT_CLIP;
        if (nested && nested->onStage()) nested->gotoAndStop("a1");
        reg.DOWNPARENT_CLIP = nullptr;
        reg.DOWNPARENT_PRESSED = false;
        ResetClass::ResetVariableFun();
        return;
    }
    closeSteps123();
    ResetClass::LevelsObjCallFun();
    closeStep5();
    ResetClass::ResetVariableFun();
    ResetClass::LEVELSFun();
}

// =============================================================================================
// Finish page and play again
// =============================================================================================

void MainClass::FinLevelFun() {
    reg.GAME_LOADED = false;
    showPlayTexts(false);  // level 5's bar stays up under the finish page
    TimerClass::TIMERCLEARFUN();
    ClipRef fin = screen("FinPage");
    if (ClipRef total = childOf(fin, "total_txt")) total->setText(std::to_string(TimerClass::reg.Tscore));
    zeroPosition();
    MainClearFun();  // the row stored as zero before the level's stores are emptied
    ResetClass::RESETFUN();
    TimerClass::TIMERSTARTFUN();
    ResetClass::LEVELSCLEARFUNC();
    MainSaveFun();
    ResetClass::LEVELSSAVEFUNC();
    arm(childOf(fin, "rateBtn"), FinpagerateBtnFun);
    arm(childOf(fin, "again_btn"), playagainBtnFun);
    arm(childOf(fin, "hm_btn"), SelecthmbtnFun);
}

void MainClass::FinpagerateBtnFun(plat::Event&) { Ads::showRatingsPageNow(); }

void MainClass::playagainBtnFun(plat::Event&) {
    reg.GAME_LOADED = false;
    zeroPosition();
    MainClearFun();
    ClipRef fin = screen("FinPage");
    disarm(childOf(fin, "again_btn"), playagainBtnFun);
    toLabel(fin, kEmpty);
    ResetClass::RESETFUN();
    ResetClass::LEVELSCLEARFUNC();
    MainSaveFun();
    ResetClass::LEVELSSAVEFUNC();
    toLabel(screen("SelectionMc"), "a1");
    toLabel(screen("PalImg"), tbl::label(levelNum()));
}

// =============================================================================================
// The progress table in the main store
// =============================================================================================

void MainClass::MainSaveFun() {
    if (!reg.LevelClip) return;
    writeRow();
    if (!reg.Main_SO) return;
    reg.Main_SO->set(kFrameArrKey, frameArrToValue());
    reg.Main_SO->flush();
}

void MainClass::MainLoadFun() {
    if (!reg.Main_SO) return;
    if (std::optional<Value> v = reg.Main_SO->get(kFrameArrKey)) frameArrFromValue(*v);
}

void MainClass::MainClearFun() {
    // One atomic replace: there is no moment, nor a crash, at which the other levels' rows are
    // not stored.
    if (reg.Main_SO) reg.Main_SO->replaceAll({{kFrameArrKey, frameArrToValue()}});
}

Value MainClass::frameArrToValue() {
    Value::Array table;
    table.reserve(reg.FrameArr.size());
    table.emplace_back("");
    for (std::size_t n = 1; n < reg.FrameArr.size(); ++n) {
        const PosRow& r = reg.FrameArr[n];
        table.emplace_back(Value::Array{Value(""), Value(r.CurFrame), Value(r.IdNum), Value(r.TopCount),
                                        Value(r.DOWNPRESSED)});
    }
    return Value(std::move(table));
}

bool MainClass::frameArrFromValue(const Value& v) {
    const Value::Array* table = v.asArray();
    std::vector<PosRow> rows = startFrameArr();
    if (!table || table->size() < rows.size()) return false;
    for (std::size_t n = 1; n < rows.size(); ++n) {
        const Value::Array* r = (*table)[n].asArray();
        if (!r || r->size() < 5) return false;
        int ints[3] = {0, 0, 0};
        for (std::size_t i = 0; i < 3; ++i) {
            std::optional<std::int32_t> x = (*r)[i + 1].asInt();
            if (!x || *x < 0) return false;
            ints[i] = *x;
        }
        std::optional<bool> open = (*r)[4].asBool();
        if (!open) return false;
        // Entries that contradict each other make no row the game could have saved: a close-up is
        // open exactly when its hotspot is named, a depth index goes only with an open close-up,
        // and a level not started has nothing open.
        if ((ints[2] > 0) != *open || (ints[2] == 0 && ints[1] != 0) || (ints[0] == 0 && ints[2] != 0)) return false;
        rows[n] = PosRow{ints[0], ints[1], ints[2], *open};
    }
    reg.FrameArr = std::move(rows);
    return true;
}

// =============================================================================================
// In-process restart
// =============================================================================================

void MainClass::resetAllState() { reg = Registers{}; }
