// The connectivity guard: play pauses without an active network interface, and the no-internet
// pop-up shows a second later.
#include "com/shell/InternetClass.h"

#include "com/shell/Ads.h"
#include "com/shell/MainClass.h"
#include "platform/platform.h"

namespace {

plat::ClipRef popUp() { return MainClass::reg.FrameClip ? MainClass::reg.FrameClip->child("popUp") : nullptr; }

void setPopUpVisible(bool on) {
    if (plat::ClipRef p = popUp()) p->setVisible(on);
}

// The step one second after a check found no network. It does not check again.
void noInternetLater() {
    plat::P().app.stopAllSounds();
    setPopUpVisible(true);
}

}  // namespace

void InternetClass::INTERNETCHECKFUN() {
    if (plat::ClipRef p = popUp()) {
        p->setVisible(false);
        MainClass::arm(p->child("okBtn"), okBtnFun);
    }
    if (plat::hasPlatform() && plat::P().network) plat::P().network->onChange([] { onNetwork_ChangeHandler(); });
}

void InternetClass::isConnectionOn() {
    if (!plat::hasPlatform()) return;
    plat::Platform& p = plat::P();
    if (p.network) {
        for (const plat::NetInterface& i : p.network->interfaces()) {
            if (i.active) {
                reg.hasWifi = true;
                break;
            }
            reg.hasWifi = false;
            reg.hasMobile = false;
        }
    }
    if (reg.hasWifi || reg.hasMobile) {
        setPopUpVisible(false);
        if (MainClass::reg.gameInterPause) MainClass::reg.gameInterPause = false;
        if (MainClass::reg.gametimeStart) {
            MainClass::banner_new();
            MainClass::soundFun_new();
        }
    } else if (MainClass::reg.MainMC && MainClass::reg.MainMC->currentLabel() == "a4") {
        MainClass::reg.gameInterPause = true;
        p.clock.setTimeout(kPopUpDelayMs, noInternetLater);
    }
}

void InternetClass::onNetwork_ChangeHandler() { isConnectionOn(); }

void InternetClass::okBtnFun(plat::Event&) {
    // Saved first, as the app going to the background saves, so quitting keeps the progress.
    MainClass::handleDeactivate();
    plat::P().app.quit();
}

void MainClass::banner_new() {
    if (reg.gametimeStart) Ads::showSmartBanner();
}

void MainClass::soundFun_new() {}
