// The score and the countdown, their play record and timer stores, and the ad-break clip.
#include "com/shell/TimerClass.h"

#include <cmath>
#include <cstdio>

#include "com/shell/Ads.h"
#include "com/shell/MainClass.h"
#include "com/shell/ResetClass.h"
#include "platform/platform.h"
#include "platform/store.h"

namespace {

// A child of the main clip (the screens' clips and texts); null when there is none.
plat::ClipRef screen(const char* name) { return MainClass::FrameClip ? MainClass::FrameClip->child(name) : nullptr; }

bool finPageShows() {
    plat::ClipRef fp = screen("FinPage");
    return fp && fp->currentLabel() != "empty";
}

bool breakRunning() { return MainClass::ADSCLIP && MainClass::ADSCLIP->currentLabel() == "a2"; }

bool onGameScreen() { return MainClass::MainMC && MainClass::MainMC->currentLabel() == "a4"; }

// Whether the player is actually playing: both tick only then.
bool playCounts() {
    return TimerClass::TgametimeStart && MainClass::gametimeStart && !MainClass::timedeactive &&
           !MainClass::gameInterPause && !MainClass::Hint_clicked && !finPageShows() && !breakRunning();
}

// A number as the texts show it: whole numbers without a fraction.
void showNumber(const char* field, double v) {
    plat::ClipRef t = screen(field);
    if (!t) return;
    char buf[32];
    if (std::isnan(v)) std::snprintf(buf, sizeof buf, "NaN");
    else if (std::isinf(v)) std::snprintf(buf, sizeof buf, v > 0 ? "Infinity" : "-Infinity");
    else if (v == std::floor(v) && std::fabs(v) < 1e15) std::snprintf(buf, sizeof buf, "%.0f", v + 0.0);
    else std::snprintf(buf, sizeof buf, "%.15g", v);
    t->setText(buf);
}

void attach(const plat::ClipRef& c, const char* label, void (*script)()) {
    int f = c->frameOf(label);
    if (f > 0) c->addFrameScript(f, script);
}

plat::Clock::Handle every(void (*tick)()) { return plat::P().clock.setInterval(TimerClass::kTickMs, tick); }

void stop(plat::Clock::Handle& h) {
    if (h != 0 && plat::hasPlatform()) plat::P().clock.clear(h);
    h = 0;
}

template <class T>
void put(T* field, T v) {
    if (field) *field = v;
}

}  // namespace

// ---- the play record

void TimerClass::TIMERSTARTFUN() {
    LevelHooks* h = ResetClass::level();
    if (!h) return;
    put(h->gameStatus, false);
    put(h->timeCnt, kCountdownStart);
    put(h->score, 0);
    put(h->gametimeStart, true);
}

void TimerClass::TIMERRESETFUN() {
    if (!MainClass::LevelClip) return;
    if (LevelHooks* h = ResetClass::level()) put(h->gametimeStart, false);
    MainClass::gametimeStart = false;
    TgametimeStart = false;
}

void TimerClass::TIMERLOADFUN() {
    if (!MainClass::LevelClip) return;
    if (LevelHooks* h = ResetClass::level()) put(h->gametimeStart, true);
    MainClass::gametimeStart = true;
    TgametimeStart = true;
}

void TimerClass::TIMERVALCHECKFUN() {
    LevelHooks* h = ResetClass::level();
    if (!h) return;
    if (h->timeCnt) TtimeCnt = *h->timeCnt;
    if (h->gametimeStart) TgametimeStart = *h->gametimeStart;
    if (h->score) Tscore = *h->score;
    if (h->gameStatus) TgameStatus = *h->gameStatus;
}

void TimerClass::TIMERSAVEFUN() {
    LevelHooks* h = ResetClass::level();
    if (!h) return;
    put(h->timeCnt, TtimeCnt);
    put(h->gametimeStart, TgametimeStart);
    put(h->score, Tscore);
    put(h->gameStatus, TgameStatus);
}

// ---- the two intervals

void TimerClass::TIMERCHECKFUN() {
    if (!TgametimeStart || !plat::hasPlatform()) return;
    // A pair already running would count twice as fast and could never be stopped again.
    TIMERCLEARFUN();
    Tgid = every(gametimer);
    TtInt = every(timerFun);
}

void TimerClass::TIMERCLEARFUN() {
    stop(Tgid);
    stop(TtInt);
}

void TimerClass::timerFun() {
    if (!MainClass::ClassRef.isSet()) return;
    if (finPageShows()) stop(TtInt);
    if (!playCounts() || TgameStatus) return;
    TtimeCnt -= 1;
    showNumber("timetxt", TtimeCnt);
    if (TtimeCnt <= 0) {
        TtimeCnt = kCountdownStart;
        if (MainClass::ADSCLIP) MainClass::ADSCLIP->gotoAndStop("a2");  // ADSCLIP_2 sets ADS_SUBCLIP
        if (MainClass::ADS_SUBCLIP) MainClass::ADS_SUBCLIP->gotoAndPlay("a2");
        stop(TtInt);
        TtInt = every(timerFun);
    }
}

void TimerClass::gametimer() {
    if (!MainClass::currentMovieClip) return;
    if (finPageShows()) stop(Tgid);
    if (!playCounts()) return;
    Tscore = Tscore > kScoreMax - kScoreStep ? kScoreMax : Tscore + kScoreStep;
    showNumber("scoretxt", Tscore);
}

// ---- the ad-break clip

void MainClass::AdsFun() {
    ADSCLIP = screen("nMc");
    if (!ADSCLIP) return;
    attach(ADSCLIP, "a1", ADSCLIP_1);
    attach(ADSCLIP, "a2", ADSCLIP_2);
}

void MainClass::ADSCLIP_1() {
    if (ADSCLIP) ADSCLIP->stop();
}

void MainClass::ADSCLIP_2() {
    if (!ADSCLIP) return;
    ADSCLIP->stop();
    ADS_SUBCLIP = ADSCLIP->child("ins");
    if (!ADS_SUBCLIP) return;
    attach(ADS_SUBCLIP, "a1", ADS_SUBCLIP_1);
    attach(ADS_SUBCLIP, "a2", ADS_SUBCLIP_2);
    attach(ADS_SUBCLIP, "a3", ADS_SUBCLIP_3);
    attach(ADS_SUBCLIP, "a4", ADS_SUBCLIP_4);
}

void MainClass::ADS_SUBCLIP_1() {
    if (ADS_SUBCLIP) ADS_SUBCLIP->stop();
}

void MainClass::ADS_SUBCLIP_2() {
    DisabledFunc();
    if (ADS_SUBCLIP) ADS_SUBCLIP->play();
}

void MainClass::ADS_SUBCLIP_3() {
    Ads::VideoAdBreakFun();
    if (ADS_SUBCLIP) ADS_SUBCLIP->play();
}

void MainClass::ADS_SUBCLIP_4() {
    EnabledFunc();
    if (ADS_SUBCLIP) ADS_SUBCLIP->stop();
    if (ADSCLIP) ADSCLIP->gotoAndStop("a1");
}

void TimerClass::ADSFREEZEFUN() {
    if (!onGameScreen() || !breakRunning() || !MainClass::ADS_SUBCLIP) return;
    int f = MainClass::ADS_SUBCLIP->currentFrame();
    if (f < kFreezeFirst || f > kFreezeLast) return;
    MainClass::adStatus = true;
    MainClass::ADS_SUBCLIP->stop();
}

void TimerClass::ADSRESUMEFUN() {
    if (!onGameScreen() || !breakRunning() || !MainClass::adStatus) return;
    MainClass::adStatus = false;
    if (MainClass::ADS_SUBCLIP) MainClass::ADS_SUBCLIP->play();
}

// ---- the level timer stores

namespace {
std::shared_ptr<plat::Store> subLevelStore(int n) {
    const std::string& name = tbl::at(TimerClass::SubLevelStoreArr, n);
    if (name.empty() || !plat::hasPlatform() || !plat::P().stores) return nullptr;
    return plat::P().stores->open(name);
}
}  // namespace

void TimerClass::SUBLEVELSAVEFUN(int n) {
    LevelHooks* h = LevelTable::at(n);
    std::shared_ptr<plat::Store> so = subLevelStore(n);
    if (!h || !so) return;
    if (h->timeCnt) so->set("timeCnt", plat::Value(*h->timeCnt));
    if (h->score) so->set("score", plat::Value(static_cast<std::int32_t>(*h->score)));
    if (h->gametimeStart) so->set("gametimeStart", plat::Value(*h->gametimeStart));
    if (h->gameStatus) so->set("gameStatus", plat::Value(*h->gameStatus));
    so->flush();
}

void TimerClass::SUBLEVELLOADFUN(int n, double timeCntStart) {
    LevelHooks* h = LevelTable::at(n);
    std::shared_ptr<plat::Store> so = subLevelStore(n);
    if (!h || !so) return;
    PLAYRECORDLOADFUN(*so, h->timeCnt, h->score, h->gametimeStart, h->gameStatus, timeCntStart);
}

bool TimerClass::validTimeCnt(double t) { return std::isfinite(t) && t >= 0 && t <= kCountdownStart && t == std::floor(t); }

bool TimerClass::validScore(std::int64_t s) { return s >= 0 && s <= kScoreMax; }

void TimerClass::PLAYRECORDLOADFUN(const plat::Store& so, double* timeCnt, int* score, bool* gametimeStart,
                                   bool* gameStatus, double timeCntStart) {
    const std::optional<double> t = so.getReal("timeCnt");
    put(timeCnt, t && validTimeCnt(*t) ? *t : timeCntStart);
    const std::optional<std::int32_t> s = so.getInt("score");
    put(score, s && validScore(*s) ? static_cast<int>(*s) : 0);
    put(gametimeStart, so.getBool("gametimeStart").value_or(false));
    put(gameStatus, so.getBool("gameStatus").value_or(false));
}

void TimerClass::SUBLEVELCLEARFUN(int n) {
    if (std::shared_ptr<plat::Store> so = subLevelStore(n)) so->clear();
}
