/*
 * Drives the simulated ad, video, push and rating services against a virtual clock and checks what
 * they answer and at which millisecond. A typical test builds a rig, attaches listeners, makes
 * calls and then advances the clock; the delayed answers reach the listeners during that advance,
 * not inside the call. Listeners often make the next request themselves, as the game would, so
 * requests from within a callback are covered too. Mode and support settings decide the answers,
 * and one call log shared by the services records the calls even when a service is switched off.
 * The closing tests check that pending answers die with the services and that identifiers stay out
 * of logged and printed text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/browser.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "platform/settings.h"

using namespace plat;

namespace {

// Times (in ms of virtual time) at which something happened.
struct Times {
    // A reference, so mark() reads the time at the moment a callback runs. The clock must outlive
    // this object, which is why the tests declare their rig first.
    const Clock& clock;
    std::vector<double> at;
    void mark() { at.push_back(clock.nowMs()); }
};

struct Rig {
    // Members are built in declaration order and destroyed in reverse. The services take the clock
    // and the browser, so both must stay above them here.
    Clock clock;
    RecordingBrowser browser;
    Services services{clock, browser, "https://example.com/rate"};
};

// Reduces events to their types, so that one comparison checks the count and the order of a whole
// sequence.
std::vector<VideoEventType> types(const std::vector<VideoEvent>& evs) {
    std::vector<VideoEventType> t;
    for (const auto& e : evs) t.push_back(e.type);
    return t;
}

}  // namespace

// ---- Banner and interstitial

TEST(SimAds, InterstitialIsReadyHalfASecondAfterTheLoad) {
    Rig r;
    SimAdNetwork& ads = r.services.simAds();
    Times got{r.clock, {}};
    ads.received.add([&] { got.mark(); });
    int failed = 0;
    ads.failedToReceive.add([&](bool) { ++failed; });

    ads.loadInterstitial("unit", false);
    EXPECT_FALSE(ads.isInterstitialReady());
    EXPECT_TRUE(got.at.empty()) << "answered inside the call";
    // Steps of 499 and 1 pin the boundary: nothing at 499 ms, ready at exactly 500 ms.
    r.clock.advanceMs(499);
    EXPECT_FALSE(ads.isInterstitialReady());
    r.clock.advanceMs(1);
    EXPECT_TRUE(ads.isInterstitialReady());
    EXPECT_EQ(got.at, (std::vector<double>{500}));
    EXPECT_EQ(failed, 0);
    EXPECT_FALSE(ads.interstitialShowing()) << "loaded, not to be shown";
}

TEST(SimAds, FailingLoadsAnswerWithAnInterstitialFailureAndTheRetryLoopIsPaced) {
    Rig r;
    r.services.setInterstitialMode(InterstitialMode::Fail);
    SimAdNetwork& ads = r.services.simAds();
    Times failures{r.clock, {}};
    // As the game does: load again at once after each failure.
    ads.failedToReceive.add([&](bool interstitial) {
        EXPECT_TRUE(interstitial);
        failures.mark();
        // This load is made while the failure of the previous one is still being reported. The
        // network must already count the old load as finished, or the new one would be merged into
        // it and the loop would stop after one answer.
        ads.loadInterstitial("unit", false);
    });
    ads.loadInterstitial("unit", false);
    // One advance runs the whole chain: the load made at 0 fails at 500, its listener loads again,
    // that fails at 1000, and so on. Each mark shows the time its answer was due, not the end of
    // the advance.
    r.clock.advanceMs(2000);
    EXPECT_EQ(failures.at, (std::vector<double>{500, 1000, 1500, 2000}));
    EXPECT_FALSE(ads.isInterstitialReady());

    // The load made by the listener at 2000 is still on its way. It is answered by the mode in
    // force when it arrives at 2500, so it succeeds and the failure count stays at 4.
    r.services.setInterstitialMode(InterstitialMode::Ready);
    r.clock.advanceMs(500);
    EXPECT_TRUE(ads.isInterstitialReady());
    EXPECT_EQ(failures.at.size(), 4u);
}

TEST(SimAds, LoadsAskedForWhileOneIsOnItsWayGiveOneAnswer) {
    Rig r;
    SimAdNetwork& ads = r.services.simAds();
    int received = 0;
    ads.received.add([&] { ++received; });
    ads.loadInterstitial("unit", false);
    r.clock.advanceMs(200);
    // Both calls join the load that began at 0. If each had a timer of its own, further answers
    // would come at 700, well within the advance below.
    ads.loadInterstitial("unit", false);
    ads.loadInterstitial("unit", false);
    r.clock.advanceMs(2000);
    EXPECT_EQ(received, 1);
    // The log counts calls, not loads, so the two that were merged appear as well.
    EXPECT_EQ(r.services.log().count("ads", "loadInterstitial"), 3);
}

TEST(SimAds, ShownInterstitialIsPresentedAfterTheCallAndDismissedThreeSecondsLater) {
    Rig r;
    SimAdNetwork& ads = r.services.simAds();
    Times presented{r.clock, {}}, dismissed{r.clock, {}};
    ads.screenPresented.add([&] { presented.mark(); });
    ads.screenDismissed.add([&] {
        dismissed.mark();
        EXPECT_FALSE(ads.interstitialShowing()) << "the screen is gone when its dismissal is heard";
    });
    ads.loadInterstitial("unit", false);
    // The load arrived at 500. Showing it at 1000 keeps the time of the show apart from the time
    // of the load in the marks checked below.
    r.clock.advanceMs(1000);

    ads.showPendingInterstitial();
    EXPECT_TRUE(presented.at.empty()) << "presented inside the call";
    // The state changes inside the call, while the presented event waits for the clock to be
    // advanced.
    EXPECT_TRUE(ads.interstitialShowing());
    EXPECT_FALSE(ads.isInterstitialReady()) << "a shown interstitial is used up";
    // The countdown starts at the call: 3000 left at 1000, 1750 after 1250 ms more, and 1 ms left
    // after another 1749.
    EXPECT_DOUBLE_EQ(ads.interstitialTimeLeftMs(), 3000);
    r.clock.advanceMs(1250);
    EXPECT_DOUBLE_EQ(ads.interstitialTimeLeftMs(), 1750);
    r.clock.advanceMs(1749);
    EXPECT_TRUE(ads.interstitialShowing());
    EXPECT_TRUE(dismissed.at.empty());
    r.clock.advanceMs(1);
    EXPECT_FALSE(ads.interstitialShowing());
    EXPECT_DOUBLE_EQ(ads.interstitialTimeLeftMs(), 0);
    // The presented event carries the time of the call, 1000, so it is deferred without a delay of
    // its own. Dismissal follows at 1000 + 3000 = 4000.
    EXPECT_EQ(presented.at, (std::vector<double>{1000}));
    EXPECT_EQ(dismissed.at, (std::vector<double>{4000}));
}

TEST(SimAds, ShowingWithNothingLoadedDoesNothing) {
    Rig r;
    SimAdNetwork& ads = r.services.simAds();
    int events = 0;
    ads.screenPresented.add([&] { ++events; });
    ads.screenDismissed.add([&] { ++events; });
    ads.showPendingInterstitial();
    ads.loadInterstitial("unit", false);
    ads.showPendingInterstitial();  // still loading
    r.clock.advanceMs(5000);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(ads.interstitialShowing());
    // The early requests to show are not remembered: the interstitial that arrived at 500 is still
    // waiting, unshown, at 5000.
    EXPECT_TRUE(ads.isInterstitialReady());
}

TEST(SimAds, InterstitialAskedToShowWhenLoadedShowsOnArrival) {
    Rig r;
    SimAdNetwork& ads = r.services.simAds();
    Times presented{r.clock, {}};
    ads.screenPresented.add([&] { presented.mark(); });
    // The second argument asks for the interstitial to be shown as soon as it arrives, with no
    // call to showPendingInterstitial().
    ads.loadInterstitial("unit", true);
    r.clock.advanceMs(500);
    EXPECT_TRUE(ads.interstitialShowing());
    EXPECT_FALSE(ads.isInterstitialReady());
    // An advance of zero runs work that is already due. The check below therefore holds whether
    // the presented event came during the previous advance or is still queued for time 500.
    r.clock.advanceMs(0);
    EXPECT_EQ(presented.at, (std::vector<double>{500}));
    r.clock.advanceMs(3000);
    EXPECT_FALSE(ads.interstitialShowing());
}

TEST(SimAds, DismissalTriggersTheNextPreloadAsTheGameDoes) {
    Rig r;
    SimAdNetwork& ads = r.services.simAds();
    // The preload starts from inside the dismissal callback, so by then the network must be ready
    // to take a new load.
    ads.screenDismissed.add([&] { ads.loadInterstitial("unit", false); });
    ads.loadInterstitial("unit", false);
    r.clock.advanceMs(500);
    ads.showPendingInterstitial();
    // Shown at 500, the interstitial is dismissed at 3500. The preload is asked for at that moment
    // and is therefore ready at 4000, not before.
    r.clock.advanceMs(3000);
    EXPECT_FALSE(ads.isInterstitialReady());
    r.clock.advanceMs(500);
    EXPECT_TRUE(ads.isInterstitialReady());
}

TEST(SimAds, BannerShowsWhenItsAdvertisementArrives) {
    Rig r;
    SimAdNetwork& ads = r.services.simAds();
    Times got{r.clock, {}};
    // Banners and interstitials report their arrival through this same event, which has no
    // argument to tell them apart.
    ads.received.add([&] { got.mark(); });
    ads.init("banner-unit");
    ads.showBanner(AdNetwork::BannerType::Smart, AdNetwork::HAlign::Center, AdNetwork::VAlign::Bottom);
    EXPECT_FALSE(ads.bannerShowing());
    r.clock.advanceMs(500);
    EXPECT_TRUE(ads.bannerShowing());
    EXPECT_EQ(got.at, (std::vector<double>{500}));
    EXPECT_EQ(ads.bannerHAlign(), AdNetwork::HAlign::Center);
    EXPECT_EQ(ads.bannerVAlign(), AdNetwork::VAlign::Bottom);
    EXPECT_EQ(ads.bannerType(), AdNetwork::BannerType::Smart);
}

// ---- Video

TEST(SimVideo, FilledRequestIsAnsweredHalfASecondLaterWithTheAd) {
    Rig r;
    SimVideoAdNetwork& video = r.services.simVideo();
    std::vector<VideoEvent> evs;
    Times at{r.clock, {}};
    video.events.add([&](const VideoEvent& e) {
        evs.push_back(e);
        at.mark();
    });
    video.configure(true, "0", "app", "zone-a");
    video.requestAd("zone-a");
    EXPECT_TRUE(evs.empty()) << "answered inside the call";
    r.clock.advanceMs(499);
    EXPECT_TRUE(evs.empty());
    r.clock.advanceMs(1);
    ASSERT_EQ(evs.size(), 1u);
    EXPECT_EQ(evs[0].type, VideoEventType::RequestFilled);
    // hasAd and hasZone say whether the ad and zoneId fields of the event carry a value. A filled
    // answer has both; a not-filled one has a zone but no ad.
    EXPECT_TRUE(evs[0].hasAd);
    EXPECT_EQ(evs[0].ad.zoneId, "zone-a");
    EXPECT_TRUE(evs[0].hasZone);
    EXPECT_EQ(evs[0].zoneId, "zone-a");
    EXPECT_EQ(at.at, (std::vector<double>{500}));
    EXPECT_TRUE(video.adLoaded());
}

TEST(SimVideo, NotFilledLoopAnswersAtMostOncePerHalfSecond) {
    Rig r;
    r.services.setVideoMode(VideoMode::NoFill);
    SimVideoAdNetwork& video = r.services.simVideo();
    Times at{r.clock, {}};
    // The game asks again at once, here twice over, on every not-filled answer.
    video.events.add([&](const VideoEvent& e) {
        // A fatal assertion in a lambda leaves just the lambda. An event of the wrong type
        // therefore makes no new requests, and the loop ends there.
        ASSERT_EQ(e.type, VideoEventType::RequestNotFilled);
        EXPECT_FALSE(e.hasAd);
        EXPECT_TRUE(e.hasZone);
        at.mark();
        video.requestAd("zone");
        video.requestAd("zone");
    });
    video.requestAd("zone");
    video.requestAd("zone");
    r.clock.advanceMs(5000);
    // The doubled requests merge into one per round, so 5000 / 500 gives 10 answers. Unmerged,
    // each answer would set off two more and the number would grow every round.
    ASSERT_EQ(at.at.size(), 10u);
    // Answer i is due at 500 * (i + 1): the first at 500, the tenth at 5000.
    for (std::size_t i = 0; i < at.at.size(); ++i) EXPECT_DOUBLE_EQ(at.at[i], 500.0 * (i + 1));
}

TEST(SimVideo, AnswersNotFilledWhileOfflineAndFilledOnceBackOnline) {
    Rig r;
    bool online = false;
    // The lambda captures the flag by reference, so changing it later changes what the service
    // sees without setting the check again.
    r.services.setOnlineCheck([&] { return online; });
    SimVideoAdNetwork& video = r.services.simVideo();
    std::vector<VideoEvent> evs;
    video.events.add([&](const VideoEvent& e) {
        evs.push_back(e);
        if (e.type == VideoEventType::RequestNotFilled) video.requestAd("zone");
    });
    video.requestAd("zone");
    r.clock.advanceMs(1000);
    // The answers came at 500 and 1000. The listener's second retry, made at 1000, is now pending
    // and arrives at 1500.
    EXPECT_EQ(types(evs), (std::vector<VideoEventType>{VideoEventType::RequestNotFilled, VideoEventType::RequestNotFilled}));
    online = true;  // the request now on its way is answered as the network is when it arrives
    r.clock.advanceMs(500);
    ASSERT_EQ(evs.size(), 3u);
    EXPECT_EQ(evs[2].type, VideoEventType::RequestFilled);
    // The listener asks again only after a not-filled answer, so silence here shows that the
    // service makes no requests of its own.
    r.clock.advanceMs(5000);
    EXPECT_EQ(evs.size(), 3u) << "no request after a fill";
}

TEST(SimVideo, ShownAdOpensAfterTheCallAndClosesFiveSecondsLater) {
    Rig r;
    SimVideoAdNetwork& video = r.services.simVideo();
    std::vector<VideoEvent> evs;
    Times at{r.clock, {}};
    video.events.add([&](const VideoEvent& e) {
        evs.push_back(e);
        at.mark();
    });
    video.requestAd("zone");
    r.clock.advanceMs(500);
    ASSERT_EQ(evs.size(), 1u);
    // Copied out of the vector, because later events are appended to it and may move its elements;
    // a reference could be left dangling.
    const VideoAd ad = evs[0].ad;

    // A pause of 100 ms puts the call at 600, so that the opening can be told from the fill at
    // 500.
    r.clock.advanceMs(100);
    video.showAd(ad);
    EXPECT_EQ(evs.size(), 1u) << "opened inside the call";
    EXPECT_TRUE(video.videoShowing());
    // The ad stops counting as loaded as soon as it is shown, not when it closes.
    EXPECT_FALSE(video.adLoaded());
    EXPECT_DOUBLE_EQ(video.videoTimeLeftMs(), 5000);
    r.clock.advanceMs(2000);
    EXPECT_DOUBLE_EQ(video.videoTimeLeftMs(), 3000);
    // The clock now stands at 600 + 2000 + 2999 = 5599, the last millisecond before the ad closes.
    r.clock.advanceMs(2999);
    EXPECT_TRUE(video.videoShowing());
    EXPECT_EQ(types(evs), (std::vector<VideoEventType>{VideoEventType::RequestFilled, VideoEventType::Opened}));
    r.clock.advanceMs(1);
    EXPECT_FALSE(video.videoShowing());
    ASSERT_EQ(evs.size(), 3u);
    EXPECT_EQ(evs[2].type, VideoEventType::Closed);
    EXPECT_TRUE(evs[2].hasAd);
    EXPECT_EQ(evs[2].ad, ad);
    EXPECT_EQ(at.at, (std::vector<double>{500, 600, 5600}));
}

TEST(SimVideo, OnlyTheLoadedAdShowsAndOnlyOnce) {
    Rig r;
    SimVideoAdNetwork& video = r.services.simVideo();
    std::vector<VideoEvent> evs;
    video.events.add([&](const VideoEvent& e) { evs.push_back(e); });

    video.showAd(VideoAd{"zone"});  // nothing filled yet
    r.clock.advanceMs(1000);
    EXPECT_TRUE(evs.empty());

    video.requestAd("zone");
    r.clock.advanceMs(500);
    // at() throws if no fill arrived, which fails the test instead of reading past the end of an
    // empty vector.
    const VideoAd ad = evs.at(0).ad;
    // An ad for another zone is refused without using up the loaded one, which still plays in the
    // next step.
    video.showAd(VideoAd{"another-zone"});
    r.clock.advanceMs(100);
    EXPECT_FALSE(video.videoShowing());

    video.showAd(ad);
    video.showAd(ad);  // already playing
    // Longer than the 5000 ms an ad plays, so the first showing is over before the ad is tried
    // again.
    r.clock.advanceMs(6000);
    video.showAd(ad);  // used up
    r.clock.advanceMs(6000);
    // Three calls with the right ad give a single Opened and Closed pair: the second came while it
    // was playing, the third after it was used up.
    EXPECT_EQ(types(evs), (std::vector<VideoEventType>{VideoEventType::RequestFilled, VideoEventType::Opened,
                                                       VideoEventType::Closed}));
}

// ---- Push and rating

TEST(SimPush, RegistersATokenHalfASecondAfterInit) {
    Rig r;
    SimPushService& push = r.services.simPush();
    Times token{r.clock, {}};
    int failed = 0;
    push.tokenRegistered.add([&](const std::string& t) {
        EXPECT_FALSE(t.empty());
        token.mark();
    });
    push.registrationFailed.add([&](const std::string&) { ++failed; });
    push.init("app", "sender", true);
    EXPECT_TRUE(token.at.empty());
    // The advance runs past the due time, and the mark of 500 still shows when the token came.
    r.clock.advanceMs(1000);
    EXPECT_EQ(token.at, (std::vector<double>{500}));
    EXPECT_EQ(failed, 0);

    // Affects the next init: that one ends in registrationFailed, and the token count stays at 1.
    push.setNotificationsAvailable(false);
    push.init("app", "sender", true);
    r.clock.advanceMs(500);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(token.at.size(), 1u);
}

TEST(SimRating, RatingPageOpensInTheBrowserEveryTimeItIsAskedFor) {
    Rig r;
    SimRatingService& rating = r.services.simRating();
    rating.showRatingsPageNow();
    rating.showRatingsPageNow();
    // The clock is not advanced, so the page opens inside the call. Repeated calls are not merged
    // as ad loads are. The size must be asserted before the entries are indexed.
    ASSERT_EQ(r.browser.opened().size(), 2u);
    EXPECT_EQ(r.browser.opened()[0].url, "https://example.com/rate");
    EXPECT_EQ(r.browser.opened()[1].url, "https://example.com/rate");
}

TEST(SimRating, PromptKeepsItsIdentifierAndCountsLaunches) {
    Rig r;
    SimRatingService& rating = r.services.simRating();
    rating.createPrompt("123456", "Rate This App", "If you like this app, please rate it!", "Rate Now",
                        "Ask Me Later", "Don't ask again", 0, 3, 0);
    rating.onInvoke();
    rating.onInvoke();
    EXPECT_TRUE(rating.promptCreated());
    EXPECT_EQ(rating.appId(), "123456");
    EXPECT_EQ(rating.invocations(), 2);
    // One createPrompt and two onInvoke calls. The getters used above add nothing to the log.
    ASSERT_EQ(r.services.log().calls().size(), 3u);
    // The log masks the identifier and keeps the other arguments readable, while appId() still
    // returns the real value.
    EXPECT_EQ(r.services.log().calls()[0].toString(),
              "rating.createPrompt(<id>, Rate This App, If you like this app, please rate it!, Rate Now, "
              "Ask Me Later, Don't ask again, 0, 3, 0)");
}

// ---- Unsupported services

TEST(Services, UnsupportedServicesAnswerNothing) {
    // Each case switches one service off and then makes calls that would normally cause events.
    // The other services stay idle, so an event counted below comes from the disabled one.
    struct Case {
        const char* what;
        std::function<void(Services&)> disable;
        std::function<void(Services&)> use;
    };
    const Case cases[] = {
        {"ads", [](Services& s) { s.simAds().setSupported(false); },
         [](Services& s) {
             s.ads().init("u");
             s.ads().showBanner(AdNetwork::BannerType::Smart, AdNetwork::HAlign::Center, AdNetwork::VAlign::Bottom);
             s.ads().loadInterstitial("u", true);
             s.ads().showPendingInterstitial();
         }},
        {"video", [](Services& s) { s.setVideoMode(VideoMode::Unsupported); },
         [](Services& s) {
             s.video().configure(true, "0", "a", "z");
             s.video().requestAd("z");
             s.video().showAd(VideoAd{"z"});
         }},
        {"push", [](Services& s) { s.simPush().setSupported(false); },
         [](Services& s) { s.push().init("a", "n", true); }},
        {"rating", [](Services& s) { s.simRating().setSupported(false); },
         [](Services& s) {
             s.rating().createPrompt("a", "t", "m", "r", "l", "n", 0, 3, 0);
             s.rating().onInvoke();
             s.rating().showRatingsPageNow();
         }},
    };
    for (const auto& k : cases) {
        Rig r;
        Services& s = r.services;
        int events = 0;
        auto count = [&] { ++events; };
        s.ads().failedToReceive.add([&](bool) { ++events; });
        // The events in this list have no arguments and share one type, so their addresses fit in
        // a single braced list. Events with arguments need a lambda each.
        for (auto* l : {&s.ads().received, &s.ads().screenPresented, &s.ads().screenDismissed,
                        &s.ads().leftApplication, &s.push().alertDismissed, &s.push().foreground,
                        &s.push().resumed, &s.rating().rate, &s.rating().later, &s.rating().never,
                        &s.rating().noNetwork, &s.rating().displayed})
            l->add(count);
        s.video().events.add([&](const VideoEvent&) { ++events; });
        s.push().tokenRegistered.add([&](const std::string&) { ++events; });
        s.push().registrationFailed.add([&](const std::string&) { ++events; });

        // The listeners are attached before the service is switched off, so silence cannot come
        // from a missing listener.
        k.disable(s);
        k.use(s);
        // Far beyond the delays in use: 500 for an answer, 3000 for an interstitial, 5000 for a
        // video.
        r.clock.advanceMs(20000);
        EXPECT_EQ(events, 0) << k.what;
        EXPECT_TRUE(r.browser.opened().empty()) << k.what;
        EXPECT_FALSE(s.simAds().bannerShowing()) << k.what;
        EXPECT_FALSE(s.simAds().interstitialShowing()) << k.what;
        EXPECT_FALSE(s.simVideo().videoShowing()) << k.what;
        EXPECT_FALSE(s.log().calls().empty()) << k.what << ": calls are still logged";
    }
}

TEST(Services, GoingUnsupportedDropsAnswersOnTheirWay) {
    Rig r;
    int events = 0;
    r.services.video().events.add([&](const VideoEvent&) { ++events; });
    r.services.ads().received.add([&] { ++events; });
    r.services.video().requestAd("z");
    r.services.ads().loadInterstitial("u", false);
    // Halfway through the 500 ms wait: both requests were accepted while their services were
    // supported, and their answers are still pending.
    r.clock.advanceMs(250);
    r.services.setVideoMode(VideoMode::Unsupported);
    r.services.simAds().setSupported(false);
    EXPECT_FALSE(r.services.video().isSupported());
    EXPECT_FALSE(r.services.ads().isSupported());
    r.clock.advanceMs(5000);
    EXPECT_EQ(events, 0);
}

TEST(Services, VideoModeKnobs) {
    struct Case {
        VideoMode mode;
        bool supported;
        // The events expected from a single request; empty when the service is unsupported.
        std::vector<VideoEventType> answers;
    };
    const Case cases[] = {
        {VideoMode::Fill, true, {VideoEventType::RequestFilled}},
        {VideoMode::NoFill, true, {VideoEventType::RequestNotFilled}},
        {VideoMode::Unsupported, false, {}},
    };
    for (const auto& k : cases) {
        Rig r;
        r.services.setVideoMode(VideoMode::Unsupported);
        // For Fill and NoFill this also shows that leaving Unsupported makes the service usable
        // again.
        r.services.setVideoMode(k.mode);  // the last setting wins
        std::vector<VideoEvent> evs;
        r.services.video().events.add([&](const VideoEvent& e) { evs.push_back(e); });
        r.services.video().requestAd("z");
        r.clock.advanceMs(500);
        EXPECT_EQ(r.services.video().isSupported(), k.supported);
        EXPECT_EQ(types(evs), k.answers);
    }
}

TEST(Services, PendingAnswersAreDroppedWithTheServices) {
    // No Rig here, because the services have to be destroyed while the clock lives on.
    Clock clock;
    RecordingBrowser browser;
    int events = 0;
    {
        Services s(clock, browser, "https://example.com/rate");
        s.video().events.add([&](const VideoEvent&) { ++events; });
        s.push().tokenRegistered.add([&](const std::string&) { ++events; });
        s.video().requestAd("z");
        s.ads().loadInterstitial("u", true);
        s.push().init("a", "n", true);
    }
    // The clock runs on after the services are gone. A callback left queued would now reach into
    // destroyed objects, so their destruction has to cancel it.
    clock.advanceMs(10000);
    EXPECT_EQ(events, 0);
}

// ---- Identifiers stay out of every text

TEST(Services, IdentifiersNeverAppearInTheLogOrInAnyText) {
    Rig r;
    const Settings ids;
    Services& s = r.services;
    std::string texts;
    s.video().events.add([&](const VideoEvent& e) {
        std::ostringstream os;
        // Takes each route from an event or its ad to text, both the stream operator and toString,
        // since any of them could print an identifier.
        os << e << ' ' << e.ad << ' ' << toString(e) << ' ' << toString(e.ad) << '\n';
        texts += os.str();
        // Showing the ad from the fill listener brings the Opened and Closed events, so their
        // texts are collected as well.
        if (e.type == VideoEventType::RequestFilled) s.video().showAd(e.ad);
    });

    // The game's start-up, then a shown interstitial and a played video.
    s.ads().init(ids.bannerUnitId);
    s.push().init(ids.pushAppId, ids.pushSenderNumber, true);
    s.rating().createPrompt(ids.rateAppId, "Rate This App", "If you like this app, please rate it!", "Rate Now",
                            "Ask Me Later", "Don't ask again", 0, 3, 0);
    s.rating().onInvoke();
    s.video().configure(true, "0", ids.videoAppId, ids.videoZoneId);
    s.ads().loadInterstitial(ids.interstitialUnitId, false);
    s.video().requestAd(ids.videoZoneId);
    s.ads().showBanner(AdNetwork::BannerType::Smart, AdNetwork::HAlign::Center, AdNetwork::VAlign::Bottom);
    // By 1000 the interstitial has arrived and can be shown. The video, started by the listener at
    // 500, is already playing.
    r.clock.advanceMs(1000);
    s.ads().showPendingInterstitial();
    s.rating().showRatingsPageNow();
    // Runs to 11000, past the dismissal at 4000 and the end of the video at 5500.
    r.clock.advanceMs(10000);

    for (const auto& c : s.log().calls()) {
        std::ostringstream os;
        os << c;
        texts += c.toString() + " " + os.str() + "\n";
    }
    texts += s.log().text();
    // These two checks prove that the calls and the last video event were really collected.
    // Without them, the searches below would also pass on text that is empty or cut short.
    ASSERT_NE(texts.find("video.requestAd(<id>)"), std::string::npos) << texts;
    ASSERT_NE(texts.find("Closed"), std::string::npos) << texts;
    for (const std::string& id : {ids.bannerUnitId, ids.interstitialUnitId, ids.videoAppId, ids.videoZoneId,
                                  ids.pushAppId, ids.pushSenderNumber, ids.rateAppId}) {
        EXPECT_EQ(texts.find(id), std::string::npos) << "identifier shown";
    }

    // The values themselves did reach the services.
    EXPECT_EQ(s.simAds().bannerUnitId(), ids.bannerUnitId);
    EXPECT_EQ(s.simAds().interstitialUnitId(), ids.interstitialUnitId);
    EXPECT_EQ(s.simVideo().appId(), ids.videoAppId);
    EXPECT_EQ(s.simVideo().configuredZoneId(), ids.videoZoneId);
    EXPECT_EQ(s.simPush().appId(), ids.pushAppId);
    EXPECT_EQ(s.simPush().senderNumber(), ids.pushSenderNumber);
    EXPECT_EQ(s.simRating().appId(), ids.rateAppId);
}

TEST(Services, CallLogKeepsTheOrderOfCallsAcrossServices) {
    Rig r;
    Services& s = r.services;
    s.ads().init("b");
    s.push().init("p", "n", true);
    s.rating().onInvoke();
    s.video().configure(true, "0", "a", "z");
    s.ads().loadInterstitial("i", false);
    // The log is written during the calls, without advancing the clock. Even these one-letter
    // identifiers are masked while the "0" stays visible, so masking goes by which argument it is,
    // not by what the value looks like.
    EXPECT_EQ(s.log().text(),
              "ads.init(<id>)\n"
              "push.init(<id>, <id>, true)\n"
              "rating.onInvoke()\n"
              "video.configure(true, 0, <id>, <id>)\n"
              "ads.loadInterstitial(<id>, false)\n");
}
