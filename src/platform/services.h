#pragma once
// The outside services the game talks to: a banner-and-interstitial advertisement network, a video
// advertisement network, push notifications, and a store-rating prompt. Each is an interface of
// ours; this build has only simulated ones, which answer with events on the clock (never inside
// the call) and write every call to a shared call log.
//
// Identifiers (unit, app, zone, sender) are never kept in the log or shown by any to-string:
// the log holds "<id>" in their place; the sims keep the real value for tests to read.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/browser.h"
#include "platform/clock.h"
#include "platform/events.h"

namespace plat {

// ---- Call log

struct ServiceCall {
    std::string service;  // "ads", "video", "push", "rating"
    std::string op;
    std::vector<std::string> args;
    std::string toString() const;  // e.g. video.requestAd(<id>)
};
std::ostream& operator<<(std::ostream& os, const ServiceCall& c);

class CallLog {
public:
    static constexpr const char* kRedacted = "<id>";

    void record(std::string service, std::string op, std::vector<std::string> args = {}) {
        calls_.push_back({std::move(service), std::move(op), std::move(args)});
    }
    const std::vector<ServiceCall>& calls() const { return calls_; }
    int count(const std::string& service, const std::string& op) const;
    std::string text() const;  // one call a line
    void clear() { calls_.clear(); }

private:
    std::vector<ServiceCall> calls_;
};

// Timings of the simulated services, in milliseconds.
constexpr double kSimAnswerMs = 500;         // a request or load is answered
constexpr double kSimInterstitialMs = 3000;  // an interstitial stays on screen
constexpr double kSimVideoMs = 5000;         // a video advertisement plays

// ---- Banner and interstitial advertisements

class AdNetwork {
public:
    enum class BannerType { Smart, Standard };
    enum class HAlign { Left, Center, Right };
    enum class VAlign { Top, Center, Bottom };

    virtual ~AdNetwork() = default;

    virtual bool isSupported() const = 0;
    virtual void init(const std::string& bannerUnitId) = 0;
    virtual void showBanner(BannerType type, HAlign h, VAlign v) = 0;
    virtual void loadInterstitial(const std::string& unitId, bool showWhenLoaded) = 0;
    virtual bool isInterstitialReady() const = 0;
    // Shows the loaded interstitial, if there is one; otherwise nothing.
    virtual void showPendingInterstitial() = 0;

    Listeners<bool> failedToReceive;  // true: an interstitial, false: a banner
    Listeners<> received;
    Listeners<> screenPresented;
    Listeners<> screenDismissed;
    Listeners<> leftApplication;
};

class SimAdNetwork : public AdNetwork {
public:
    SimAdNetwork(Clock& clock, CallLog& log) : timers_(clock, true), log_(log) {}

    bool isSupported() const override { return supported_; }
    void init(const std::string& bannerUnitId) override;
    void showBanner(BannerType type, HAlign h, VAlign v) override;
    void loadInterstitial(const std::string& unitId, bool showWhenLoaded) override;
    bool isInterstitialReady() const override { return ready_; }
    void showPendingInterstitial() override;

    // Unsupported: calls are logged and do nothing; answers still on their way are dropped.
    // An interstitial already on screen closes as usual.
    void setSupported(bool on);
    // Whether interstitial loads succeed, decided when each load is answered.
    void setInterstitialFails(bool fail) { failLoads_ = fail; }

    // A banner shows from the moment its advertisement is received (500 ms after showBanner).
    bool bannerShowing() const { return bannerShowing_; }
    BannerType bannerType() const { return bannerType_; }
    HAlign bannerHAlign() const { return bannerH_; }
    VAlign bannerVAlign() const { return bannerV_; }

    // An interstitial is on screen from showPendingInterstitial until its screen is dismissed.
    bool interstitialShowing() const;
    double interstitialTimeLeftMs() const;

    // For tests only; never print these.
    const std::string& bannerUnitId() const { return bannerUnitId_; }
    const std::string& interstitialUnitId() const { return interstitialUnitId_; }

private:
    void loaded();
    void present();

    TimerSet timers_;
    CallLog& log_;
    bool supported_ = true;
    bool failLoads_ = false;
    std::string bannerUnitId_;
    std::string interstitialUnitId_;
    Clock::Handle bannerLoad_ = 0;
    bool bannerShowing_ = false;
    BannerType bannerType_ = BannerType::Smart;
    HAlign bannerH_ = HAlign::Center;
    VAlign bannerV_ = VAlign::Bottom;
    Clock::Handle interstitialLoad_ = 0;
    bool showWhenLoaded_ = false;
    bool ready_ = false;
    Clock::Handle interstitialClose_ = 0;
    Micros interstitialEnd_ = 0;
};

// ---- Video advertisements

struct VideoAd {
    std::string zoneId;
    bool operator==(const VideoAd& o) const { return zoneId == o.zoneId; }
    bool operator!=(const VideoAd& o) const { return !(*this == o); }
};

enum class VideoEventType { RequestFilled, RequestNotFilled, Closed, Clicked, Opened, Expiring, LeftApp, Other };

struct VideoEvent {
    VideoEventType type = VideoEventType::Other;
    bool hasAd = false;
    VideoAd ad;
    bool hasZone = false;
    std::string zoneId;
};

const char* toString(VideoEventType t);
std::string toString(const VideoAd& ad);     // the zone shown as <id>
std::string toString(const VideoEvent& ev);  // likewise
std::ostream& operator<<(std::ostream& os, const VideoAd& ad);
std::ostream& operator<<(std::ostream& os, const VideoEvent& ev);

class VideoAdNetwork {
public:
    virtual ~VideoAdNetwork() = default;

    virtual bool isSupported() const = 0;
    virtual void configure(bool consentRequired, const std::string& consentString, const std::string& appId,
                           const std::string& zoneId) = 0;
    virtual void requestAd(const std::string& zoneId) = 0;
    virtual void showAd(const VideoAd& ad) = 0;

    Listeners<const VideoEvent&> events;
};

class SimVideoAdNetwork : public VideoAdNetwork {
public:
    SimVideoAdNetwork(Clock& clock, CallLog& log) : timers_(clock, true), log_(log) {}

    bool isSupported() const override { return supported_; }
    void configure(bool consentRequired, const std::string& consentString, const std::string& appId,
                   const std::string& zoneId) override;
    // Answered 500 ms later: filled, or not filled when filling is off or the online check says
    // the device is offline. A request made while one is on its way is folded into it, so the
    // answers never come faster than one per 500 ms however quickly the game asks again.
    void requestAd(const std::string& zoneId) override;
    // Shows the advertisement last filled, if ad is that one and it was not shown yet: Opened,
    // then Closed 5 s later. Anything else does nothing.
    void showAd(const VideoAd& ad) override;

    // Unsupported: requests and shows have no effect and an unanswered request is dropped;
    // an advertisement already playing closes as usual.
    void setSupported(bool on);
    void setFill(bool fill) { fill_ = fill; }
    void setOnlineCheck(std::function<bool()> online) { online_ = std::move(online); }

    bool videoShowing() const;
    double videoTimeLeftMs() const;
    bool adLoaded() const { return loaded_; }

    // For tests only; never print these.
    const std::string& appId() const { return appId_; }
    const std::string& configuredZoneId() const { return zoneId_; }

private:
    void answer();

    TimerSet timers_;
    CallLog& log_;
    bool supported_ = true;
    bool fill_ = true;
    std::function<bool()> online_;
    std::string appId_;
    std::string zoneId_;
    Clock::Handle request_ = 0;
    std::string requestZone_;
    bool loaded_ = false;
    VideoAd loadedAd_;
    Clock::Handle close_ = 0;
    Micros videoEnd_ = 0;
};

// ---- Push notifications

class PushService {
public:
    virtual ~PushService() = default;

    virtual bool isSupported() const = 0;
    virtual bool notificationsAvailable() const = 0;
    virtual void init(const std::string& appId, const std::string& senderNumber, bool flag) = 0;

    Listeners<> alertDismissed;
    Listeners<> foreground;  // a notification arrived while the game was in front
    Listeners<> resumed;     // the app was resumed from a notification
    Listeners<const std::string&> tokenRegistered;     // the device token
    Listeners<const std::string&> registrationFailed;  // why
};

class SimPushService : public PushService {
public:
    SimPushService(Clock& clock, CallLog& log) : timers_(clock, true), log_(log) {}

    bool isSupported() const override { return supported_; }
    bool notificationsAvailable() const override { return available_; }
    // Registers a device token 500 ms later (registration fails when notifications are off).
    void init(const std::string& appId, const std::string& senderNumber, bool flag) override;

    void setSupported(bool on);
    void setNotificationsAvailable(bool on) { available_ = on; }

    // For tests only; never print these.
    const std::string& appId() const { return appId_; }
    const std::string& senderNumber() const { return senderNumber_; }

private:
    TimerSet timers_;
    CallLog& log_;
    bool supported_ = true;
    bool available_ = true;
    std::string appId_;
    std::string senderNumber_;
};

// ---- Store rating

class RatingService {
public:
    virtual ~RatingService() = default;

    virtual bool isSupported() const = 0;
    // The three numbers are the prompt's display conditions, in the service's order.
    virtual void createPrompt(const std::string& appId, const std::string& title, const std::string& message,
                              const std::string& rateText, const std::string& laterText,
                              const std::string& neverText, int n1, int n2, int n3) = 0;
    // Tells the service the app was launched or invoked.
    virtual void onInvoke() = 0;
    // Opens the app's rating page at once.
    virtual void showRatingsPageNow() = 0;

    Listeners<> rate;
    Listeners<> later;
    Listeners<> never;
    Listeners<> noNetwork;
    Listeners<> displayed;
};

// The simulated prompt never shows itself; it counts the launches reported to it.
class SimRatingService : public RatingService {
public:
    SimRatingService(CallLog& log, Browser& browser, std::string pageUrl)
        : log_(log), browser_(browser), pageUrl_(std::move(pageUrl)) {}

    bool isSupported() const override { return supported_; }
    void createPrompt(const std::string& appId, const std::string& title, const std::string& message,
                      const std::string& rateText, const std::string& laterText, const std::string& neverText,
                      int n1, int n2, int n3) override;
    void onInvoke() override;
    // Opens the rating page through the browser (target "_blank").
    void showRatingsPageNow() override;

    void setSupported(bool on) { supported_ = on; }
    bool promptCreated() const { return promptCreated_; }
    int invocations() const { return invocations_; }

    // For tests only; never print this.
    const std::string& appId() const { return appId_; }

private:
    CallLog& log_;
    Browser& browser_;
    std::string pageUrl_;
    bool supported_ = true;
    bool promptCreated_ = false;
    int invocations_ = 0;
    std::string appId_;
};

// ---- All four, with the headless driver's knobs

enum class VideoMode { Fill, NoFill, Unsupported };
enum class InterstitialMode { Ready, Fail };

class Services {
public:
    // The clock and the browser must outlive the services.
    Services(Clock& clock, Browser& browser, std::string ratingPageUrl);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    AdNetwork& ads() { return ads_; }
    VideoAdNetwork& video() { return video_; }
    PushService& push() { return push_; }
    RatingService& rating() { return rating_; }

    SimAdNetwork& simAds() { return ads_; }
    SimVideoAdNetwork& simVideo() { return video_; }
    SimPushService& simPush() { return push_; }
    SimRatingService& simRating() { return rating_; }

    void setVideoMode(VideoMode m);
    void setInterstitialMode(InterstitialMode m);
    // While this says false, video requests are answered not-filled.
    void setOnlineCheck(std::function<bool()> online) { video_.setOnlineCheck(std::move(online)); }

    const CallLog& log() const { return log_; }
    CallLog& log() { return log_; }

private:
    CallLog log_;  // first: the services below write to it
    SimAdNetwork ads_;
    SimVideoAdNetwork video_;
    SimPushService push_;
    SimRatingService rating_;
};

}  // namespace plat
