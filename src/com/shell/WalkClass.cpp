// The hint: the dialog that leads to the level's walkthrough page, after a video advertisement
// the first time in a visit when one is loaded.
#include "com/shell/WalkClass.h"

#include "com/shell/Ads.h"
#include "com/shell/MainClass.h"
#include "platform/platform.h"

namespace {

// Looked up afresh on each call and null when there is no FrameClip or it holds no watch_vid, so
// callers test the result before using it.
plat::ClipRef dialog() { return MainClass::reg.FrameClip ? MainClass::reg.FrameClip->child("watch_vid") : nullptr; }

void setDialogVisible(bool on) {
    if (plat::ClipRef d = dialog()) d->setVisible(on);
}

bool videoSupported() {
    return plat::hasPlatform() && plat::P().services && plat::P().services->video().isSupported();
}

}  // namespace

void WalkClass::WALKCHECKFUN() {
    if (plat::hasPlatform()) {
        const auto& urls = plat::P().settings.walkthroughUrls;
        // The list is rebuilt, not appended to, so a repeated set-up adds no duplicates. The first
        // address lands at index 1, so level 2 reads the second address.
        WalkIdArr = tbl::Texts(1);  // "" at index 0
        for (const std::string& u : urls) WalkIdArr.push_back(u);
    }
    if (plat::ClipRef d = dialog()) {
        d->setVisible(false);
        MainClass::arm(d->child("vid_Btn"), videocall_Fun);
        MainClass::arm(d->child("vidNo_Btn"), videoNo_Fun);
    }
}

void MainClass::hintBtnFun(plat::Event&) {
    setDialogVisible(true);
    reg.Hint_clicked = true;
}

void WalkClass::videocall_Fun(plat::Event&) {
    MainClass::reg.yes_Clicked = true;
    playVideo();
}

void WalkClass::videoNo_Fun(plat::Event&) {
    MainClass::reg.no_Clicked = true;
    playVideo();
}

void WalkClass::playVideo() {
    using M = MainClass;
    if (M::reg.yes_Clicked) {
        // Cleared before acting, so one tap is answered once.
        M::reg.yes_Clicked = false;
        if (videoSupported() && !M::reg.screenDismiss && M::reg.RequestFilled) {
            // The page opens when the advertisement is closed (videoClosedFun).
            if (!M::reg.gameInterPause) Ads::VideoAdShowFun();
        } else if (!M::reg.screenDismiss && M::reg.Hint_clicked && !M::reg.RequestFilled) {
            // No advertisement is loaded, so the page opens at once. screenDismiss stays false,
            // which lets a later hint still show a video first.
            M::reg.Hint_clicked = false;
            M::reg.yes_Clicked = false;
            M::reg.no_Clicked = false;
            setDialogVisible(false);
            openWalkPage();
        } else if (M::reg.screenDismiss) {
            // A video was already closed earlier, since videoClosedFun sets screenDismiss, so the
            // page opens without another one.
            M::reg.no_Clicked = false;
            setDialogVisible(false);
            M::reg.Hint_clicked = false;
            openWalkPage();
        }
    } else if (M::reg.no_Clicked) {
        M::reg.no_Clicked = false;
        setDialogVisible(false);
        M::reg.Hint_clicked = false;
        M::soundFun_new();
    }
}

void WalkClass::videoClosedFun() {
    using M = MainClass;
    // Closing an advertisement that no hint was waiting for opens no page. A second call for the
    // same closing finds Hint_clicked false and screenDismiss true, so the page opens once.
    if (!M::reg.Hint_clicked || M::reg.screenDismiss) return;
    M::reg.screenDismiss = true;
    M::reg.no_Clicked = false;
    setDialogVisible(false);
    M::reg.Hint_clicked = false;
    openWalkPage();
}

void WalkClass::openWalkPage() {
    const std::string& url = tbl::at(WalkIdArr, MainClass::levelNum());
    // A level with an empty address opens nothing, although the callers have already hidden the
    // dialog.
    if (url.empty() || !plat::hasPlatform() || !plat::P().browser) return;
    plat::P().browser->open(url, "_blank");
}
