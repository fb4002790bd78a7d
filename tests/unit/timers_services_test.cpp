// What the outside services are asked, in which order and with what, and nothing of an
// unsupported one.
#include <functional>

#include "timers_rig.h"

using namespace timers_test;

namespace {

// The simulated services behind the rig's p->services, with shortcuts to drive them. Tests act
// through Ads or emit a service's own signal, then compare calls(), which gives what was asked
// since the previous read. A bare calls(); therefore throws away what came before, usually the
// start-up requests.
struct ShellServices : Rig {
    plat::Services& s() { return *p->services; }
    // The video service has no supported flag, so it is switched off through its mode. Done before
    // services(), so that start-up already finds all four unsupported.
    void unsupportAll() {
        s().simAds().setSupported(false);
        s().simPush().setSupported(false);
        s().simRating().setSupported(false);
        s().setVideoMode(plat::VideoMode::Unsupported);
    }
    // Delivers an event as the video service would, with the advertisement and the zone field both
    // naming the same zone. An event that has a zone but no advertisement has to be built by hand.
    void emitVideo(plat::VideoEventType type, const std::string& zone) {
        plat::VideoEvent ev;
        ev.type = type;
        ev.hasAd = true;
        ev.ad = plat::VideoAd{zone};
        ev.hasZone = true;
        ev.zoneId = zone;
        s().simVideo().events.emit(ev);
    }
};

// The whole start-up log as one string, so a changed order, an extra call or a missing one fails
// the comparison. Identifiers show as <id> in the log; whether the right one reached each service
// is checked apart, through the simulators' getters.
const char* const kStartUp =
    "ads.init(<id>)\n"
    "push.init(<id>, <id>, true)\n"
    "rating.createPrompt(<id>, Rate This App, If you like this app, please rate it!, Rate Now, Ask Me Later, "
    "Don't ask again, 0, 3, 0)\n"
    "rating.onInvoke()\n"
    "video.configure(true, 0, <id>, <id>)\n"
    "ads.loadInterstitial(<id>, false)\n"
    "video.requestAd(<id>)\n";

}  // namespace

// Gives each identifier a distinct value before services() runs, so that two swapped ones would
// show up in the getters.
TEST_F(ShellServices, StartUpSetsTheFourServicesUpInOrderWithTheSettingsIdentifiers) {
    // What construct() takes from the settings, as a settings file may change it.
    MainClass::reg.bta = "banner-unit";
    MainClass::reg.ita = "interstitial-unit";
    MainClass::reg.android_app_id = "video-app";
    MainClass::reg.android_video_zone = "video-zone";
    MainClass::reg.PUSH_APP_ID = "push-app";
    MainClass::reg.PUSH_SENDER_NUMBER = "4242";
    // The rating identifier is set in p->settings, not in MainClass::reg like the ones above.
    p->settings.rateAppId = "rate-app";

    // Capturing begins before services(), so that anything printed during start-up is caught, and
    // ends before the first expectation.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    services();
    // Gives the simulated loads time to finish; the checks for a filled video request and a ready
    // interstitial below depend on it.
    advance(1000);
    const std::string out = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();

    EXPECT_EQ(calls(), kStartUp);
    EXPECT_EQ(s().simAds().bannerUnitId(), "banner-unit");
    EXPECT_EQ(s().simAds().interstitialUnitId(), "interstitial-unit");
    EXPECT_EQ(s().simVideo().appId(), "video-app");
    EXPECT_EQ(s().simVideo().configuredZoneId(), "video-zone");
    EXPECT_EQ(s().simPush().appId(), "push-app");
    EXPECT_EQ(s().simPush().senderNumber(), "4242");
    EXPECT_EQ(s().simRating().appId(), "rate-app");
    EXPECT_EQ(s().simRating().invocations(), 1);
    // Compares addresses: the registry must point at the very video service that was configured.
    EXPECT_EQ(MainClass::reg.VideoAds, &s().video());
    EXPECT_TRUE(MainClass::reg.options.consentRequired);
    EXPECT_EQ(MainClass::reg.options.consentString, "0");
    EXPECT_EQ(MainClass::reg.cur_video_zone, "video-zone");
    EXPECT_TRUE(MainClass::reg.RequestFilled);
    // An assertion, not an expectation, because the next line dereferences the pointer.
    ASSERT_TRUE(MainClass::reg.interstitialVideoAd);
    EXPECT_EQ(MainClass::reg.interstitialVideoAd->zoneId, "video-zone");
    EXPECT_TRUE(s().simAds().isInterstitialReady());
    EXPECT_EQ(out, "");  // nothing printed, identifiers least of all
}

TEST_F(ShellServices, TheGameDefaultsAreTheGamesOwnIdentifiers) {
    services();
    EXPECT_EQ(s().simAds().bannerUnitId(), plat::Settings{}.bannerUnitId);
    EXPECT_EQ(s().simVideo().configuredZoneId(), plat::Settings{}.videoZoneId);
    EXPECT_EQ(s().simRating().appId(), "123456");
}

// With everything unsupported, start-up still asks for one video; after that, none of the game's
// entry points may reach a service.
TEST_F(ShellServices, UnsupportedServicesAreNotCalledSaveTheStartUpVideoRequest) {
    unsupportAll();
    services();
    advance(1000);
    // Reading the log here also empties it, so the final check covers only the calls made below.
    EXPECT_EQ(calls(), "video.requestAd(<id>)\n");
    // A failed banner is asked for again only while this is set. Setting it keeps the
    // onFailedReceiveAd() calls from being silent for that other reason.
    MainClass::reg.gametimeStart = true;
    Ads::showSmartBanner();
    Ads::showPendingInterstitial();
    Ads::showRatingsPageNow();
    // An advertisement for the configured zone is put in by hand, so that the two video calls
    // cannot stay silent merely for want of one.
    MainClass::reg.interstitialVideoAd = std::make_shared<plat::VideoAd>(plat::VideoAd{MainClass::reg.android_video_zone});
    Ads::VideoAdShowFun();
    Ads::VideoAdBreakFun();
    Ads::onFailedReceiveAd(true);
    Ads::onFailedReceiveAd(false);
    Ads::onScreenDismissed();
    Ads::onInvoke();
    EXPECT_EQ(calls(), "");
}

// The same call is made twice with only the availability changed. The first must leave nothing
// behind that stops the second from setting push up. services() is not run, so the log holds no
// start-up entry.
TEST_F(ShellServices, PushIsSetUpOnlyWithNotificationsAvailable) {
    s().simPush().setNotificationsAvailable(false);
    Ads::PushSetup();
    EXPECT_EQ(calls(), "");
    s().simPush().setNotificationsAvailable(true);
    Ads::PushSetup();
    EXPECT_EQ(calls(), "push.init(<id>, <id>, true)\n");
}

// One table of game actions, each with the exact log it must add.
TEST_F(ShellServices, CallsMadeByTheGame) {
    services();
    advance(1000);
    calls();
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* expected;
    };
    // The cases share one game and run in this order without the clock moving. The second
    // interstitial case relies on that: the first has used up the ready one, and no time passes in
    // which another could load.
    const Case cases[] = {
        {"banner", [] { Ads::showSmartBanner(); }, "ads.showBanner(smart, center, bottom)\n"},
        {"ready interstitial", [] { Ads::showPendingInterstitial(); }, "ads.showPendingInterstitial()\n"},
        {"no interstitial ready", [] { Ads::showPendingInterstitial(); }, ""},
        {"rating page", [] { Ads::showRatingsPageNow(); }, "rating.showRatingsPageNow()\n"},
        {"hint video", [] { Ads::VideoAdShowFun(); }, "video.showAd(<id>)\n"},
        {"break video without network",
         [] {
             // The pause flag holds back the break video. It is cleared again inside the case, or
             // the next case would get an empty log as well.
             MainClass::reg.gameInterPause = true;
             Ads::VideoAdBreakFun();
             MainClass::reg.gameInterPause = false;
         },
         ""},
        {"break video", [] { Ads::VideoAdBreakFun(); }, "video.showAd(<id>)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_EQ(calls(), c.expected);
    }
    // Across all the cases just one page is opened, by the rating case; the entry is the address,
    // a space and the window target.
    EXPECT_EQ(pagesOpened(), std::vector<std::string>{p->settings.ratingPageUrl + " _blank"});
}

// Traces the loading cycle on the clock: shown at 0 ms, closed and asked for again at 3000 ms,
// ready at 3500 ms.
TEST_F(ShellServices, AnInterstitialIsLoadedAgainAfterEachCloseAndEachFailure) {
    services();
    advance(1000);
    calls();
    Ads::showPendingInterstitial();
    advance(3500);  // closed after 3 s, the next one loaded half a second later
    EXPECT_EQ(calls(), "ads.showPendingInterstitial()\nads.loadInterstitial(<id>, false)\n");
    // Changed only once the second interstitial is ready, so that one can still be shown. The load
    // asked for when it closes, 3000 ms later, is the first to fail, after 500 ms; the retry fails
    // 500 ms after that.
    s().setInterstitialMode(plat::InterstitialMode::Fail);
    Ads::showPendingInterstitial();
    advance(3000);
    EXPECT_EQ(calls(), "ads.showPendingInterstitial()\nads.loadInterstitial(<id>, false)\n");
    advance(1000);  // two failures, each followed by a new load
    EXPECT_EQ(calls(), "ads.loadInterstitial(<id>, false)\nads.loadInterstitial(<id>, false)\n");
}

// The same failure signal is sent twice, and only gametimeStart differs. The log is emptied after
// start-up, so the single banner request must come from the second signal.
TEST_F(ShellServices, AFailedBannerIsAskedForAgainWhilePlayTimeCounts) {
    services();
    calls();
    s().simAds().failedToReceive.emit(false);
    EXPECT_EQ(calls(), "");
    MainClass::reg.gametimeStart = true;
    s().simAds().failedToReceive.emit(false);
    EXPECT_EQ(calls(), "ads.showBanner(smart, center, bottom)\n");
}

TEST_F(ShellServices, VideoEvents) {
    services();
    // Half a second is enough for the start-up request to be filled, which the rest of the test
    // builds on.
    advance(500);
    ASSERT_TRUE(MainClass::reg.RequestFilled);
    const std::string zone = MainClass::reg.android_video_zone;
    // Kept to compare by pointer, so replacing the advertisement by an equal one would be noticed
    // too.
    auto held = MainClass::reg.interstitialVideoAd;
    calls();

    // Another zone's advertisement is not kept; the zone of the event is.
    emitVideo(plat::VideoEventType::RequestFilled, "other-zone");
    EXPECT_EQ(MainClass::reg.zoneStr, "other-zone");
    EXPECT_EQ(MainClass::reg.interstitialVideoAd, held);
    // None of these event types may drop the filled state or ask for another advertisement.
    for (auto t : {plat::VideoEventType::Opened, plat::VideoEventType::Clicked, plat::VideoEventType::Expiring,
                   plat::VideoEventType::LeftApp, plat::VideoEventType::Other})
        emitVideo(t, zone);
    EXPECT_TRUE(MainClass::reg.RequestFilled);
    EXPECT_EQ(calls(), "");

    emitVideo(plat::VideoEventType::RequestNotFilled, zone);
    EXPECT_FALSE(MainClass::reg.RequestFilled);
    EXPECT_EQ(calls(), "video.requestAd(<id>)\n");  // at once
    advance(500);
    EXPECT_TRUE(MainClass::reg.RequestFilled);

    // Closing uses the advertisement up: the filled state goes and the next request follows
    // without the clock moving, as after an unfilled one.
    emitVideo(plat::VideoEventType::Closed, zone);
    EXPECT_FALSE(MainClass::reg.RequestFilled);
    EXPECT_EQ(calls(), "video.requestAd(<id>)\n");

    // A zone alone, without an advertisement object.
    plat::VideoEvent ev;
    // hasAd is not set here, so zoneStr can only come from the event's own zoneId.
    ev.type = plat::VideoEventType::Other;
    ev.hasZone = true;
    ev.zoneId = "zone-only";
    s().simVideo().events.emit(ev);
    EXPECT_EQ(MainClass::reg.zoneStr, "zone-only");
}
