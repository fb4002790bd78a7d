// The outside services: banner and interstitial advertisements, video advertisements, push
// notifications and the store-rating prompt. A service that reports itself unsupported is not
// called (the video request at start-up aside), and nothing of theirs reaches the player.
#include "com/shell/Ads.h"

#include <memory>

#include "com/shell/MainClass.h"
#include "com/shell/WalkClass.h"
#include "platform/platform.h"

namespace {

// Null until a platform exists. Every service lookup in this code passes through here, so a run
// without a platform ends in a null test instead of a call.
plat::Services* services() { return plat::hasPlatform() ? plat::P().services.get() : nullptr; }

// Null covers both a missing platform and an unsupported network, so callers need one test. The
// lookup is repeated on each call and nothing is cached; the video and rating helpers follow the
// same pattern.
plat::AdNetwork* adNetwork() {
    plat::Services* s = services();
    return s && s->ads().isSupported() ? &s->ads() : nullptr;
}

plat::VideoAdNetwork* videoNetwork() {
    plat::Services* s = services();
    return s && s->video().isSupported() ? &s->video() : nullptr;
}

plat::RatingService* rating() {
    plat::Services* s = services();
    return s && s->rating().isSupported() ? &s->rating() : nullptr;
}

void requestVideoAd() {
    if (plat::VideoAdNetwork* v = videoNetwork()) v->requestAd(MainClass::reg.android_video_zone);
}

// What decides is the held ad, not RequestFilled: with no ad held the call does nothing.
void showVideoAd() {
    plat::VideoAdNetwork* v = videoNetwork();
    if (v && MainClass::reg.interstitialVideoAd) v->showAd(*MainClass::reg.interstitialVideoAd);
}

}  // namespace

// ---- start-up

void Ads::BannerAdsSetup() {
    plat::AdNetwork* ads = adNetwork();
    if (!ads) return;
    ads->init(MainClass::reg.bta);
    ads->failedToReceive.add([](bool interstitial) { onFailedReceiveAd(interstitial); });
    ads->screenDismissed.add([] { onScreenDismissed(); });
}

void Ads::PushSetup() {
    plat::Services* s = services();
    if (s && s->push().isSupported() && s->push().notificationsAvailable()) setupPushService();
}

void Ads::setupPushService() {
    plat::Services* s = services();
    // Support is tested again because this method is public and can be called without passing
    // through PushSetup.
    if (!s || !s->push().isSupported()) return;
    s->push().init(MainClass::reg.PUSH_APP_ID, MainClass::reg.PUSH_SENDER_NUMBER, true);
}

void Ads::RatePromptSetup() {
    plat::RatingService* r = rating();
    if (!r) return;
    // plat::P() can be used directly here: a non-null rating service already proves that the
    // platform exists.
    r->createPrompt(plat::P().settings.rateAppId, kRateTitle, kRateMessage, kRateNow, kRateLater, kRateNever,
                    kRateConditions[0], kRateConditions[1], kRateConditions[2]);
    onInvoke();
}

void Ads::VideoAdsSetup() {
    plat::Services* s = services();
    if (!s) return;
    // The pointer and the consent options are filled in before the support test, so they are set
    // even where video is unsupported. Only the listener, the current identifiers and configure
    // depend on support.
    MainClass::reg.VideoAds = &s->video();
    MainClass::reg.options.consentRequired = true;
    MainClass::reg.options.consentString = "0";
    plat::VideoAdNetwork* v = videoNetwork();
    if (!v) return;
    // Added before configure, so that an event raised while configuring already finds its
    // listener.
    v->events.add([](const plat::VideoEvent& ev) { handleInterstitialEvent(ev); });
    MainClass::reg.cur_app_id = MainClass::reg.android_app_id;
    MainClass::reg.cur_video_zone = MainClass::reg.android_video_zone;
    v->configure(MainClass::reg.options.consentRequired, MainClass::reg.options.consentString, MainClass::reg.cur_app_id,
                 MainClass::reg.cur_video_zone);
}

// Start-up, a failed load and a dismissed screen all come here, each asking for one load. That is
// how the next interstitial is kept on its way without the game asking for it.
void Ads::preloadInterstitialAd() {
    plat::AdNetwork* ads = adNetwork();
    if (!ads) return;
    try {
        ads->loadInterstitial(MainClass::reg.ita, false);
    } catch (...) {
        // A failed load is no concern of the player's; the next one is made on the next chance.
    }
}

void Ads::VideoAdRequestFun() {
    // Asked without the support test: where the service is not supported the request does nothing.
    if (plat::Services* s = services()) s->video().requestAd(MainClass::reg.android_video_zone);
}

// ---- used by the game

void Ads::showSmartBanner() {
    if (plat::AdNetwork* ads = adNetwork())
        ads->showBanner(plat::AdNetwork::BannerType::Smart, plat::AdNetwork::HAlign::Center,
                        plat::AdNetwork::VAlign::Bottom);
}

void Ads::showPendingInterstitial() {
    plat::AdNetwork* ads = adNetwork();
    // Nothing is loaded here when none is ready; the next load is requested by the failure and
    // dismissal handlers.
    if (ads && ads->isInterstitialReady()) ads->showPendingInterstitial();
}

void Ads::showRatingsPageNow() {
    if (plat::RatingService* r = rating()) r->showRatingsPageNow();
}

void Ads::VideoAdShowFun() { showVideoAd(); }

void Ads::VideoAdBreakFun() {
    // The pause holds back only the ad break. VideoAdShowFun, used for the hint, shows the held ad
    // whatever gameInterPause says.
    if (!MainClass::reg.gameInterPause) showVideoAd();
}

// ---- service events

void Ads::onFailedReceiveAd(bool interstitial) {
    if (interstitial) preloadInterstitialAd();
    else if (MainClass::reg.gametimeStart) showSmartBanner();
}

void Ads::onScreenDismissed() { preloadInterstitialAd(); }

// Works in two steps: first the zone and the ad carried by the event are recorded, then the event
// type is acted on. The order matters, because the RequestFilled case tests the ad that the first
// step may just have stored.
void Ads::handleInterstitialEvent(const plat::VideoEvent& ev) {
    if (ev.hasAd) {
        MainClass::reg.zoneStr = ev.ad.zoneId;
        // An ad from another zone updates zoneStr but leaves the held ad alone. The ad is copied
        // into an object of its own, so it can outlive the event.
        if (MainClass::reg.zoneStr == MainClass::reg.android_video_zone)
            MainClass::reg.interstitialVideoAd = std::make_shared<plat::VideoAd>(ev.ad);
    } else if (ev.hasZone) {
        MainClass::reg.zoneStr = ev.zoneId;
    }
    switch (ev.type) {
        case plat::VideoEventType::RequestFilled:
            if (MainClass::reg.interstitialVideoAd) MainClass::reg.RequestFilled = true;
            break;
        case plat::VideoEventType::RequestNotFilled:
            MainClass::reg.RequestFilled = false;
            requestVideoAd();
            break;
        case plat::VideoEventType::Closed:
            MainClass::reg.RequestFilled = false;
            // The flag is cleared and the next ad requested before the game is told that the video
            // has closed.
            requestVideoAd();
            WalkClass::videoClosedFun();
            break;
        default:
            break;
    }
}

void Ads::onInvoke() {
    if (plat::RatingService* r = rating()) r->onInvoke();
}
