#pragma once
// Ads: the outside services. Banner and interstitial advertisements, video advertisements (the
// ad break and the hint), push notifications, and the store-rating prompt and page. Every call
// is made only when the service reports itself supported (except the first video request), and
// no failure reaches the player. The service state (VideoAds, interstitialVideoAd, cur_app_id,
// cur_video_zone, zoneStr, options, RequestFilled) and the identifiers are MainClass's.
//
// All implemented in Ads.cpp.
namespace plat {
struct VideoEvent;
}  // namespace plat

struct Ads {
    // The rating prompt, created with the store app identifier of the settings (default "123456").
    static constexpr const char* kRateTitle = "Rate This App";
    static constexpr const char* kRateMessage = "If you like this app, please rate it!";
    static constexpr const char* kRateNow = "Rate Now";
    static constexpr const char* kRateLater = "Ask Me Later";
    static constexpr const char* kRateNever = "Don't ask again";
    static constexpr int kRateConditions[3] = {0, 3, 0};  // display conditions, in the service's order

    // ---- start-up, in this order (MainClass::init)
    static void BannerAdsSetup();         // banner/interstitial network: init with bta, listen for its events
    static void PushSetup();              // push: when supported and notifications available, setupPushService
    static void setupPushService();       // push init with PUSH_APP_ID, PUSH_SENDER_NUMBER, true; listen for its events
    static void RatePromptSetup();        // rating prompt created, onInvoke reported, its events listened for
    static void VideoAdsSetup();          // VideoAds set; options consent required, "0"; events; configure
    static void preloadInterstitialAd();  // load an interstitial for ita, not shown on arrival; errors ignored
    static void VideoAdRequestFun();      // request a video ad for android_video_zone (asked without the support test)

    // ---- used by the game
    static void showSmartBanner();          // smart banner, centred at the bottom
    static void showPendingInterstitial();  // a ready interstitial is shown; none ready: nothing
    static void showRatingsPageNow();       // the store's rating page, at once
    static void VideoAdShowFun();           // show interstitialVideoAd (the hint)
    static void VideoAdBreakFun();          // the ad break: shown when not paused, supported and one is held

    // ---- service events
    static void onFailedReceiveAd(bool interstitial);  // interstitial: preload again; banner: showSmartBanner while gametimeStart
    static void onScreenDismissed();                   // an interstitial closed: preload the next
    static void handleInterstitialEvent(const plat::VideoEvent& ev);  // video events: filled, not filled, closed
    static void onInvoke();                            // a launch reported to the rating service

    static void resetAllState() {}  // no state of its own
};
