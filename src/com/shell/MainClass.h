#pragma once
// MainClass: the document class of the game. Its one instance is the main clip; everything the
// shell keeps lives here as class-level variables, and the play engine's operations are its
// class-level operations. Levels read and write the registers below directly.
//
// Each operation says in brackets which source file implements it (see SHELL_NOTES.md).
// Input handlers take the event; tween completions take the tweened clip; frame scripts take
// nothing.
#include <memory>
#include <string>
#include <vector>

#include "com/shell/LevelApi.h"
#include "platform/tables.h"
#include "platform/clip.h"
#include "platform/settings.h"

namespace plat {
class Store;
class Value;
class VideoAdNetwork;
struct VideoAd;
}  // namespace plat

// One position row of the progress table `FrameArr`, stored as ["", CurFrame, IdNum, TopCount,
// DOWNPRESSED]. The shell's variables of the same names mirror the current level's row.
struct PosRow {
    int CurFrame = 0;          // entry 1: scene-clip frame of the view shown; 0 while not started
    int IdNum = 0;             // entry 2: depth index the open hotspot had before it was raised
    int TopCount = 0;          // entry 3: number of the open hotspot; 0 for none
    bool DOWNPRESSED = false;  // entry 4: a close-up is open
};

// Options of the video-advertisement service, made with the program.
struct VideoOptions {
    bool consentRequired = false;
    std::string consentString;
};

// The progress table as it starts: one zero position row per registered level.
inline std::vector<PosRow> startFrameArr() { return std::vector<PosRow>(static_cast<std::size_t>(LevelTable::size()) + 1); }

// Every register, reference, counter and flag the shell keeps while the app runs, in one value with
// its start values: the in-process restart is one assignment (MainClass::resetAllState). The
// members keep the game's names: MainClass::reg.HIT_ID, reg.CurFrame, …
struct MainRegisters {
    // ---- clip and class references (all start empty)
    plat::ClipRef MainMC;            // the main clip; the input lock acts on it, drags listen on it
    plat::ClipRef FrameClip;         // the main clip as holder of the screens (same object)
    plat::ClipRef LevelClip;         // level button last chosen; its field "num" is the level number
    plat::ClipRef currentMovieClip;  // current level's scene clip; empty while no level is loaded
    plat::ClipRef currentClassClip;  // current level's controller clip
    GlobeRef ClassRef;               // current level's state record (empty: none)
    plat::WeakClipRef ZoomMC;            // hotspot container of the view shown (Clip1, Clip2, …)
    plat::WeakClipRef MClip;             // the hotspot whose close-up is open
    plat::ClipRef ContentClip;       // the level's inventory page (content1 … content5)
    plat::ClipRef PannalMoveClip;    // the inventory page that the scroll arrows move
    plat::ClipRef CalledParentClip;  // the flying picture `called`
    plat::ClipRef CalledClip;        // its frame set (called1 … called5)
    plat::ClipRef PannalClip;        // the inventory icon last pressed
    plat::ClipRef LOADCLIP;          // Load_Mc
    plat::ClipRef LOADPANCLIP;       // Loadpan_mc
    plat::ClipRef SELECTIONCLIP;     // SelectionMc
    plat::ClipRef ADSCLIP;           // nMc
    plat::ClipRef ADS_SUBCLIP;       // nMc's ins

    // Fields that the shell sets on authored clips (plat::Clip::setField):
    // level button "num"; hotspot "pid" and "ind"; inventory icon "id".

    // ---- hit-target registers (the one drop target armed at a time)
    plat::WeakClipRef HIT_MOVE_CLIP;    // clip the dragged picture must overlap
    plat::WeakClipRef HIT_PARENT_CLIP;  // target clip that goes on when the right item arrives
    int HIT_ID = 0;                 // item id the target takes; 0 none; kWaitAnyId waiting
    plat::WeakClipRef TEMP_HIT_MOVE_CLIP;    // registers set aside while the window shows a page
    plat::WeakClipRef TEMP_HIT_PARENT_CLIP;
    int TEMP_HIT_ID = 0;

    // ---- nested close-up registers (set by levels, cleared by the down button)
    plat::WeakClipRef DOWNPARENT_CLIP;    // clip the down button first sends back to "a1"
    bool DOWNPARENT_PRESSED = false;  // a nested close-up is open

    // ---- the shell's copy of the current level's position row
    int CurFrame = 0;
    int IdNum = 0;
    int TopCount = 0;
    bool DOWNPRESSED = false;
    // True only while ZoomCallFun reopens the close-up that the position row keeps open (continue):
    // the level's close-up script can tell a close-up restored from one the player opened.
    bool ZoomReopening = false;

    // ---- engine counters and flags
    int CollectNum = 0;            // id of the item of the last pickup
    int INWIND_INT = 0;            // item whose window page shows; 0 while "empty"
    int PanNum = 0;                // slot of a multi-item target for the drop in progress
    bool DragObject = false;       // a drag is in progress
    bool SAMEOBJECT_FOUND = false; // the dragged item is the level's counted item
    int SAME_OBJINT = 0;           // copies the counted item's target needs
    int SAME_OBJVALINT = 0;        // level whose counted-item step list applies
    bool GAME_LOADED = false;      // from new game until finish, play again or leaving

    // ---- flags shared with the service classes
    bool gametimeStart = false;   // play time counts; the banner shows only while true
    bool timedeactive = false;    // app in the background with the game screen showing
    bool adStatus = false;        // a running ad break was frozen by a deactivation
    bool gameInterPause = false;  // play paused for lack of a network
    bool Hint_clicked = false;    // hint dialog open and not yet answered
    bool yes_Clicked = false;
    bool no_Clicked = false;
    bool screenDismiss = false;   // a video ad was shown for the hint and closed in this visit
    bool RequestFilled = false;   // a video advertisement is loaded and ready

    plat::VideoAdNetwork* VideoAds = nullptr;  // the video service, set by Ads::VideoAdsSetup
    std::shared_ptr<plat::VideoAd> interstitialVideoAd;  // last ad reported for our zone
    std::string cur_app_id;       // app id the video service was configured with
    std::string cur_video_zone;   // zone id it was configured with
    std::string zoneStr;          // zone id of the last video event
    VideoOptions options;         // the video service's options

    // ---- store
    std::shared_ptr<plat::Store> Main_SO;  // "mainsharedshhh", opened by construct()

    // ---- identifiers: the game's own values (the settings' defaults); construct() takes them from
    // the settings, which may override them. Never logged.
    std::string bta = plat::Settings{}.bannerUnitId;                          // banner unit
    std::string ita = plat::Settings{}.interstitialUnitId;                          // interstitial unit
    std::string android_app_id = plat::Settings{}.videoAppId;      // video network app
    std::string android_video_zone = plat::Settings{}.videoZoneId;  // video network zone
    std::string PUSH_APP_ID = plat::Settings{}.pushAppId;            // push service app
    std::string PUSH_SENDER_NUMBER = plat::Settings{}.pushSenderNumber;  // push sender project number

    // The progress table: one position row per level, index 0 unused (Saving, below).
    std::vector<PosRow> FrameArr = startFrameArr();
};

struct MainClass {
    static constexpr int kWaitAnyId = 100;  // HIT_ID of a multi-item target waiting for any of its items

    // Every register, reference, counter and flag of the shell (MainRegisters, above), in one value:
    // MainClass::reg.HIT_ID, reg.CurFrame, …
    using Registers = MainRegisters;
    inline static Registers reg;

    // ======================================================================================
    // Per-level tables, indexed by the level number n (index 0 unused), made from the levels'
    // facts when the levels are registered (LevelTable::registerLevels). Only FrameArr changes
    // in play.
    // ======================================================================================
    inline static tbl::Texts SWCArr;       // the scene symbol of level n
    inline static tbl::Texts SWCClassArr;  // its controller
    inline static tbl::Texts CLASSArr;     // its state record
    // (The clips and ClassRef come from LevelTable::at(n): createScene, createController, Globe.)


    // Level chooser: frame f shows the button of level ItemClipArr[f] (the last level on frame 1).
    inline static tbl::Ints ItemClipArr;

    // Inspection-window lists: row n, entry k = the item that opens page k / its used-up flag.
    inline static tbl::IntRows INWINDArr;
    inline static tbl::IntRows INWSPLICEINDArr;

    // Counted items: row n lists the counted item, the copies its target needs, and the steps
    // that copy 1, 2, … sets (SAMEOBJHITVALArr[SAME_OBJVALINT][h]); empty rows for a level
    // without one.
    inline static tbl::IntRows SAMEOBJArr;
    inline static tbl::IntRows SAMEOBJHITArr;
    inline static tbl::IntRows SAMEOBJHITVALArr;

    // Arrow navigation: entry k of row n of RIGHTArr (LEFTArr) is a view label, the same entry of
    // RIGHTGOArr (LEFTGOArr) the label the button leads to.
    inline static tbl::TextRows RIGHTArr;
    inline static tbl::TextRows RIGHTGOArr;
    inline static tbl::TextRows LEFTArr;
    inline static tbl::TextRows LEFTGOArr;

    // The tables above from the registered levels' facts (LevelTable's registration).
    static void LEVELTABLESFUN();

    // ======================================================================================
    // Small helpers used everywhere (inline)
    // ======================================================================================

    // The current level number: "num" of LevelClip; 0 before any level was chosen.
    static int levelNum() { return reg.LevelClip ? tbl::toInt(reg.LevelClip->field("num")) : 0; }

    // Row n of the progress table for the current level; null when no level (or n out of range).
    static PosRow* row() { return rowOf(levelNum()); }
    static PosRow* rowOf(int n) {
        return n >= 1 && n < static_cast<int>(reg.FrameArr.size()) ? &reg.FrameArr[static_cast<std::size_t>(n)] : nullptr;
    }

    // To arm a control: hand cursor and a listener (tap unless said). To disarm: the reverse.
    static void arm(const plat::ClipRef& c, plat::Handler h, plat::EventType type = plat::EventType::Tap) {
        if (!c) return;
        c->setHandCursor(true);
        c->addListener(type, h);
    }
    static void disarm(const plat::ClipRef& c, plat::Handler h, plat::EventType type = plat::EventType::Tap) {
        if (!c) return;
        c->setHandCursor(false);
        c->removeListener(type, h);
    }

    // The input lock: one switch on the main clip, not a count.
    static void DisabledFunc() {  // input off for the main clip and everything in it
        if (reg.MainMC) reg.MainMC->setTakesInput(false);
    }
    static void EnabledFunc() {  // input on again
        if (reg.MainMC) reg.MainMC->setTakesInput(true);
    }

    // ======================================================================================
    // Start-up, lifecycle and front screens  [MainClass.cpp]
    // ======================================================================================
    static void construct();                  // the main clip: MainMC made, stopped on "a1", at (0, 0), waits for the stage; opens Main_SO, reads the identifiers from the settings
    static void init(plat::Event& e);         // added to the stage: stage fit, lifecycle listeners, the services, LevelStartFun
    static void startServices();              // the start-up services (banner, push, rating, video), in start-up order
    static void LevelStartFun();              // FrameClip = main clip; screen scripts at "a1" … "a4"
    static void LOADERFUN();                  // main "a1": LOADCLIP = Load_Mc, its three scripts
    static void LOADERFUN_1();                // loader "a1": plays on from "a2"
    static void LOADERFUN_2();                // loader "a2": input off
    static void LOADERFUN_3();                // loader "a3": input on, main clip to "a2"
    static void LDOORPLAYPAGE();              // main "a2": arms play_btn and rateBtn
    static void playBtnFun(plat::Event& e);   // disarms play_btn, main clip to "a3"
    static void rateBtnFun(plat::Event& e);   // disarms rateBtn, opens the store's rating page
    static void INSTRUCTIONPAGE();            // main "a3": arms PrivacyClip, next_btns, rateBtn
    static void PrivacyBtnFun(plat::Event& e);  // disarms PrivacyClip, opens the privacy page ("_blank")
    static void nextBtnFun(plat::Event& e);   // game-time flag on, progress table read, main clip to "a4"
    static void LdoorFunMain();               // main "a4": the game screen's set-up
    static void handleActivate();             // app active (ARM only): keep the screen awake
    static void handleDeactivate();           // app to the background (ARM only): freeze the break, timers still, save
    static void handleKeys(int keyCode);      // key press (ARM only): no action
    static void onResume();                   // stage active: timers run again, a frozen break plays on

    // ======================================================================================
    // Level chooser, selection panel, new game and continue  [MainClass.cpp]
    // ======================================================================================
    static void LevelSelectClipFun();               // arms the level button of the chooser's frame
    static void LevelsArrFun();                     // arms the chooser's arrows LArr and RArr
    static void LArrFun(plat::Event& e);            // chooser one frame back (not before frame 1)
    static void RArrFun(plat::Event& e);            // chooser one frame forward (not past frame 5)
    static void LevelSelectFun(plat::Event& e);     // loads the tapped level and opens the selection panel
    static void LOADPANCLIP_1();                    // transition "a1": holds there
    static void LOADPANCLIP_2();                    // transition "a2": input off
    static void LOADPANCLIP_3();                    // transition "a3": input on, a ready interstitial shown
    static void LOADPANCLIP_4();                    // transition "a4": back to "a1"
    static void SELECTIONCLIP_1();                  // panel "a1": level stores read, buttons armed, continue offered or not
    static void SELECTIONCLIP_2();                  // in-game bar "a2": arms hm_btn, rateBtn, hint
    static void SelectplayBtnFun(plat::Event& e);   // new game
    static void SelectloadbtnFun(plat::Event& e);   // continue
    static void SelecthmbtnFun(plat::Event& e);     // timers stop, home dialog shows
    static void SelectionrateBtnFun(plat::Event& e);  // opens the store's rating page (stays armed)

    // ======================================================================================
    // Views, close-ups and arrow navigation  [MainClass.cpp]
    // ======================================================================================
    static void ZoomCallFun(int first, int last);  // arms hotspots first…last of ZoomMC, or reopens the saved close-up
    static void ZoomPressedFun(plat::Event& e);    // tap on an armed hotspot: opens its close-up
    static void ZoomResetFun();                    // level code closes its own close-up
    static void RightBtnFun(plat::Event& e);       // right button: to the paired view
    static void LeftBtnFun(plat::Event& e);        // left button: to the paired view
    static void UpBtnFun(plat::Event& e);          // up button: nothing
    static void DownBtnFun(plat::Event& e);        // down button: nested close-up first, else closes the close-up

    // ======================================================================================
    // Pickups and the inventory panel  [Pickup.cpp]
    // ======================================================================================
    static void ObjectTakeClipFun(plat::Event& e);  // tap on a pickup clip "obj<id>_<copy>": the pickup and its flight
    static void pannalResetFun();                   // every icon md1…md<total> to its frame 1
    static void zoomfun1(const plat::ClipRef& c);   // second leg of the flight: scale back to 1 (0.3 s)
    static void zoomfun2(const plat::ClipRef& c);   // third leg: to (746, 86) (0.3 s, sine in)
    static void forloop2(const plat::ClipRef& c);   // end of the flight: count text, picture parked, input on, funloop
    static void funloop();                          // lays the inventory out from ClassRef's array
    static void PannalSpliceFun(int id);            // takes id out of the inventory (icon to x 1500), funloop
    static void InvFun();                           // attaches the scroll set-up at the page's "a1"
    static void InventoryMoveFun();                 // page "a1": arms Up_Arr (press) and Down_Arr (tap)
    static void udown_fun(plat::Event& e);          // press on Up_Arr: page up by 399 (0.5 s)
    static void ddown_fun(plat::Event& e);          // tap on Down_Arr: page down by 399 (0.5 s)
    static void endFun(const plat::ClipRef& c);     // end of a scroll: input on
    static void Obj1_4_40Fun(const plat::ClipRef& icon);  // counted-item icon clip: stops on frame 1, stxt not selectable

    // ======================================================================================
    // Dragging, drops and the inspection window  [Drag.cpp]
    // ======================================================================================
    static void InventoryDragFun();               // arms icons md1…md<total>: "id", press PannalsDownFun
    static void PannalsDownFun(plat::Event& e);   // press on an icon: opens the window or starts a drag
    static void ENTER_FUN(plat::Event& e);        // each frame of a drag: follow, counted item, leave-stage cancel
    static void UP_FUN(plat::Event& e);           // release of a drag: the drop
    static void ResetCallFun();                   // end of a drag: picture parked, icon shown, listeners off
    static void CloseBtnFun(plat::Event& e);      // the window's close button: registers given back, window "empty"

    // ======================================================================================
    // Finish page and play again  [MainClass.cpp]
    // ======================================================================================
    static void FinLevelFun();                       // the level's exit: timers stop, score shown, level reset and saved
    static void FinpagerateBtnFun(plat::Event& e);   // finish page rate: rating page (stays armed)
    static void playagainBtnFun(plat::Event& e);     // play again: reset, save, selection panel of the same level

    // ======================================================================================
    // Saving the progress table  [MainClass.cpp]
    // ======================================================================================
    static void MainSaveFun();   // mirrors into row n, writes FrameArr to Main_SO and flushes (nothing before a level was chosen)
    static void MainLoadFun();   // replaces FrameArr by the stored one (kept as is when the stored one has the wrong shape)
    static void MainClearFun();  // empties Main_SO and at once writes FrameArr back, so the other levels' rows stay
    // FrameArr as the store keeps it: [ "", ["", CurFrame, IdNum, TopCount, DOWNPRESSED] × 5 ].
    static plat::Value frameArrToValue();
    // Replaces FrameArr from a stored value; false (FrameArr unchanged) unless the whole value has
    // the right shape: an array of at least 6 entries whose entries 1…5 are arrays of at least 5
    // entries, entries 1…3 ints ≥ 0 (a real is cut), entry 4 a flag, and no row whose entries
    // contradict each other (a close-up open without its hotspot, a hotspot or depth index without
    // an open close-up, a close-up open in a level not started).
    static bool frameArrFromValue(const plat::Value& v);

    // ======================================================================================
    // Ad-break clip scripts (the shell's)  [TimerClass.cpp]
    // ======================================================================================
    static void AdsFun();         // ADSCLIP = nMc; ADSCLIP_1 at "a1", ADSCLIP_2 at "a2"
    static void ADSCLIP_1();      // nMc "a1": stops there
    static void ADSCLIP_2();      // nMc "a2": stops; ADS_SUBCLIP = ins, its four scripts
    static void ADS_SUBCLIP_1();  // ins "a1": stops there
    static void ADS_SUBCLIP_2();  // ins "a2": input off, plays on
    static void ADS_SUBCLIP_3();  // ins "a3": Ads::VideoAdBreakFun, plays on
    static void ADS_SUBCLIP_4();  // ins "a4": input on, stops, nMc back to "a1"

    // ======================================================================================
    // Connectivity and hint helpers of the shell  [InternetClass.cpp, WalkClass.cpp]
    // ======================================================================================
    static void banner_new();                  // when gametimeStart: Ads::showSmartBanner  [InternetClass.cpp]
    static void soundFun_new();                // does nothing  [InternetClass.cpp]
    static void hintBtnFun(plat::Event& e);    // in-game bar's hint: dialog shown, Hint_clicked  [WalkClass.cpp]

    // ======================================================================================
    // In-process restart: every variable above back to its start value. Touches no clip,
    // listener, timer or store (the platform is reset on its own).
    // ======================================================================================
    static void resetAllState();  // [MainClass.cpp]
};
