#pragma once
// WalkClass: the hint flow. The in-game bar's hint button (MainClass::hintBtnFun) opens the hint
// dialog `watch_vid`; yes (`vid_Btn`) opens the level's walkthrough page, the first time in a
// visit after a video advertisement when one is loaded; no (`vidNo_Btn`) closes the dialog. The
// flags (Hint_clicked, yes_Clicked, no_Clicked, screenDismiss, RequestFilled) are MainClass's.
//
// All implemented in WalkClass.cpp (with MainClass::hintBtnFun).
#include <string>

#include "platform/tables.h"
#include "platform/clip.h"

struct WalkClass {
    // Walkthrough page of each level (index n); WALKCHECKFUN takes them from the settings.
    inline static tbl::Texts WalkIdArr;

    static void WALKCHECKFUN();                // game screen set-up: watch_vid hidden, vid_Btn and vidNo_Btn armed
    static void videocall_Fun(plat::Event& e);  // tap on vid_Btn: yes_Clicked, playVideo
    static void videoNo_Fun(plat::Event& e);    // tap on vidNo_Btn: no_Clicked, playVideo
    static void playVideo();                   // handles the answer (ad first, page at once, or close)
    // The video advertisement was closed (called by Ads::handleInterstitialEvent): when the dialog
    // is open and screenDismiss is false, screenDismiss true, dialog hidden, the page opens.
    static void videoClosedFun();
    static void openWalkPage();                // WalkIdArr[n] in the browser, window "_blank"

    static void resetAllState() { WalkIdArr = {}; }
};
