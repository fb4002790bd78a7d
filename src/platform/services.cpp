/*
 * Simulates four outside services on the game clock. A service call first records itself in the
 * shared log, stops if its service is unsupported, and otherwise stores what it needs and, where
 * an answer is due, sets a timer whose callback emits the event. Timer handles double as state: an
 * active load or request handle means an answer is on its way, an active close handle that
 * something is on screen. Load and request callbacks read the stored members when they fire, so
 * later changes affect the answer.
 */
#include "platform/services.h"

#include <algorithm>
#include <ostream>

namespace plat {

namespace {

const char* const kId = CallLog::kRedacted;

const char* boolText(bool b) { return b ? "true" : "false"; }

const char* name(AdNetwork::BannerType t) { return t == AdNetwork::BannerType::Smart ? "smart" : "standard"; }
const char* name(AdNetwork::HAlign a) {
    switch (a) {
        case AdNetwork::HAlign::Left: return "left";
        case AdNetwork::HAlign::Center: return "center";
        case AdNetwork::HAlign::Right: return "right";
    }
    return "?";
}
const char* name(AdNetwork::VAlign a) {
    switch (a) {
        case AdNetwork::VAlign::Top: return "top";
        case AdNetwork::VAlign::Center: return "center";
        case AdNetwork::VAlign::Bottom: return "bottom";
    }
    return "?";
}

// Turns the remaining microseconds into milliseconds: with end at 3000000 and the clock at 1200000
// it gives 1800.0. The lower bound of 0 keeps a clock already past end from giving a negative
// time.
double msUntil(const Clock& clock, Micros end) { return std::max<Micros>(0, end - clock.now()) / 1000.0; }

}  // namespace

// ---- Call log

std::string ServiceCall::toString() const {
    std::string s = service + "." + op + "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i) s += ", ";
        s += args[i];
    }
    return s + ")";
}

std::ostream& operator<<(std::ostream& os, const ServiceCall& c) { return os << c.toString(); }

int CallLog::count(const std::string& service, const std::string& op) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const ServiceCall& c) {
        return c.service == service && c.op == op;
    }));
}

std::string CallLog::text() const {
    std::string s;
    for (const auto& c : calls_) s += c.toString() + "\n";
    return s;
}

// ---- Banner and interstitial

void SimAdNetwork::setSupported(bool on) {
    supported_ = on;
    if (!on) {
        // Only the two load timers are cleared, so the timers set by present() still fire. ready_
        // is kept too: an interstitial loaded earlier can be shown once support returns.
        timers_.clear(bannerLoad_);
        timers_.clear(interstitialLoad_);
    }
}

void SimAdNetwork::init(const std::string& bannerUnitId) {
    log_.record("ads", "init", {kId});
    if (!supported_) return;
    bannerUnitId_ = bannerUnitId;
}

void SimAdNetwork::showBanner(BannerType type, HAlign h, VAlign v) {
    log_.record("ads", "showBanner", {name(type), name(h), name(v)});
    if (!supported_) return;
    bannerType_ = type;
    bannerH_ = h;
    bannerV_ = v;
    // The load under way will use the type and place just stored, so a second call 200 ms after
    // the first still gives a single received event, 500 ms after the first.
    if (timers_.clock().active(bannerLoad_)) return;
    bannerLoad_ = timers_.after(kSimAnswerMs, [this] {
        bannerShowing_ = true;
        received.emit();
    });
}

void SimAdNetwork::loadInterstitial(const std::string& unitId, bool showWhenLoaded) {
    log_.record("ads", "loadInterstitial", {kId, boolText(showWhenLoaded)});
    if (!supported_) return;
    interstitialUnitId_ = unitId;
    showWhenLoaded_ = showWhenLoaded;
    if (timers_.clock().active(interstitialLoad_)) return;
    interstitialLoad_ = timers_.after(kSimAnswerMs, [this] { loaded(); });
}

void SimAdNetwork::loaded() {
    // A failed load leaves ready_ alone, so an interstitial loaded earlier stays available.
    if (failLoads_) {
        failedToReceive.emit(true);
        return;
    }
    ready_ = true;
    // If another interstitial is on screen, the new one just stays ready for
    // showPendingInterstitial. present() runs before the event, so received listeners find
    // isInterstitialReady() already false when the interstitial is shown at once.
    if (showWhenLoaded_ && !interstitialShowing()) present();
    received.emit();
}

void SimAdNetwork::showPendingInterstitial() {
    log_.record("ads", "showPendingInterstitial");
    if (!supported_ || !ready_ || interstitialShowing()) return;
    present();
}

void SimAdNetwork::present() {
    ready_ = false;
    interstitialEnd_ = timers_.clock().now() + static_cast<Micros>(kSimInterstitialMs * 1000);
    timers_.after(0, [this] { screenPresented.emit(); });
    // interstitialShowing() tests this handle, so there is no separate flag to keep in step;
    // interstitialEnd_ serves only the time left.
    interstitialClose_ = timers_.after(kSimInterstitialMs, [this] { screenDismissed.emit(); });
}

bool SimAdNetwork::interstitialShowing() const { return timers_.clock().active(interstitialClose_); }

double SimAdNetwork::interstitialTimeLeftMs() const {
    return interstitialShowing() ? msUntil(timers_.clock(), interstitialEnd_) : 0.0;
}

// ---- Video

const char* toString(VideoEventType t) {
    switch (t) {
        case VideoEventType::RequestFilled: return "RequestFilled";
        case VideoEventType::RequestNotFilled: return "RequestNotFilled";
        case VideoEventType::Closed: return "Closed";
        case VideoEventType::Clicked: return "Clicked";
        case VideoEventType::Opened: return "Opened";
        case VideoEventType::Expiring: return "Expiring";
        case VideoEventType::LeftApp: return "LeftApp";
        case VideoEventType::Other: return "Other";
    }
    return "Other";
}

std::string toString(const VideoAd&) { return std::string("VideoAd(zone ") + kId + ")"; }

std::string toString(const VideoEvent& ev) {
    std::string s = toString(ev.type);
    if (ev.hasAd) s += " " + toString(ev.ad);
    if (ev.hasZone) s += std::string(" zone ") + kId;
    return s;
}

std::ostream& operator<<(std::ostream& os, const VideoAd& ad) { return os << toString(ad); }
std::ostream& operator<<(std::ostream& os, const VideoEvent& ev) { return os << toString(ev); }

void SimVideoAdNetwork::setSupported(bool on) {
    supported_ = on;
    if (!on) timers_.clear(request_);
}

void SimVideoAdNetwork::configure(bool consentRequired, const std::string& consentString, const std::string& appId,
                                  const std::string& zoneId) {
    log_.record("video", "configure", {boolText(consentRequired), consentString, kId, kId});
    if (!supported_) return;
    appId_ = appId;
    zoneId_ = zoneId;
}

void SimVideoAdNetwork::requestAd(const std::string& zoneId) {
    log_.record("video", "requestAd", {kId});
    if (!supported_) return;
    requestZone_ = zoneId;
    // One answer serves both requests and carries the latest zone: asking for zone A and, 300 ms
    // later, for zone B gives one event, for B, 200 ms after the second request.
    if (timers_.clock().active(request_)) return;
    request_ = timers_.after(kSimAnswerMs, [this] { answer(); });
}

void SimVideoAdNetwork::answer() {
    VideoEvent ev;
    ev.hasZone = true;
    ev.zoneId = requestZone_;
    // Filling and the online check are decided now, not when the request was made; with no check
    // set the device counts as online. A request that is not filled leaves an earlier unshown
    // advertisement loaded, while a fill replaces it.
    if (fill_ && (!online_ || online_())) {
        loaded_ = true;
        loadedAd_ = VideoAd{requestZone_};
        ev.type = VideoEventType::RequestFilled;
        ev.hasAd = true;
        ev.ad = loadedAd_;
    } else {
        ev.type = VideoEventType::RequestNotFilled;
    }
    events.emit(ev);
}

void SimVideoAdNetwork::showAd(const VideoAd& ad) {
    log_.record("video", "showAd", {kId});
    // Advertisements compare by zone alone, so a VideoAd naming the zone last filled is accepted.
    // Clearing loaded_ below limits each fill to one showing.
    if (!supported_ || videoShowing() || !loaded_ || ad != loadedAd_) return;
    loaded_ = false;
    // Copied because a new request can be filled during the 5 seconds of play and overwrite
    // loadedAd_; Closed must name the same advertisement as Opened.
    const VideoAd shown = loadedAd_;
    videoEnd_ = timers_.clock().now() + static_cast<Micros>(kSimVideoMs * 1000);
    auto post = [this, shown](VideoEventType type) {
        VideoEvent ev;
        ev.type = type;
        ev.hasAd = true;
        ev.ad = shown;
        ev.hasZone = true;
        ev.zoneId = shown.zoneId;
        events.emit(ev);
    };
    timers_.after(0, [post] { post(VideoEventType::Opened); });
    close_ = timers_.after(kSimVideoMs, [post] { post(VideoEventType::Closed); });
}

bool SimVideoAdNetwork::videoShowing() const { return timers_.clock().active(close_); }

double SimVideoAdNetwork::videoTimeLeftMs() const {
    return videoShowing() ? msUntil(timers_.clock(), videoEnd_) : 0.0;
}

// ---- Push

void SimPushService::setSupported(bool on) {
    supported_ = on;
    if (!on) timers_.clearAll();
}

void SimPushService::init(const std::string& appId, const std::string& senderNumber, bool flag) {
    log_.record("push", "init", {kId, kId, boolText(flag)});
    if (!supported_) return;
    appId_ = appId;
    senderNumber_ = senderNumber;
    // Unlike the advertisement requests, repeated calls are not folded together: two calls give
    // two answers. Whether notifications are on is read when the answer comes.
    timers_.after(kSimAnswerMs, [this] {
        if (available_) {
            tokenRegistered.emit("sim-device-token");
        } else {
            registrationFailed.emit("notifications are turned off");
        }
    });
}

// ---- Rating

void SimRatingService::createPrompt(const std::string& appId, const std::string& title, const std::string& message,
                                    const std::string& rateText, const std::string& laterText,
                                    const std::string& neverText, int n1, int n2, int n3) {
    // The texts and the three numbers go only to the log; of the arguments, just appId is kept.
    log_.record("rating", "createPrompt",
                {kId, title, message, rateText, laterText, neverText, std::to_string(n1), std::to_string(n2),
                 std::to_string(n3)});
    if (!supported_) return;
    appId_ = appId;
    promptCreated_ = true;
}

void SimRatingService::onInvoke() {
    log_.record("rating", "onInvoke");
    if (!supported_) return;
    ++invocations_;
}

void SimRatingService::showRatingsPageNow() {
    log_.record("rating", "showRatingsPageNow");
    if (!supported_) return;
    browser_.open(pageUrl_, "_blank");
}

// ---- All four

Services::Services(Clock& clock, Browser& browser, std::string ratingPageUrl)
    : ads_(clock, log_), video_(clock, log_), push_(clock, log_), rating_(log_, browser, std::move(ratingPageUrl)) {}

// NoFill keeps the service supported, so requests get a RequestNotFilled event, whereas
// Unsupported leaves them without one. Switching between Fill and NoFill also reaches a request
// already waiting, because answer() reads the flag.
void Services::setVideoMode(VideoMode m) {
    video_.setSupported(m != VideoMode::Unsupported);
    video_.setFill(m == VideoMode::Fill);
}

// Also decides a load already under way, but does not touch an interstitial that is ready.
void Services::setInterstitialMode(InterstitialMode m) { ads_.setInterstitialFails(m == InterstitialMode::Fail); }

}  // namespace plat
