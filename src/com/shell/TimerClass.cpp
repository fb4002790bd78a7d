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
plat::ClipRef screen(const char* name) { return MainClass::reg.FrameClip ? MainClass::reg.FrameClip->child(name) : nullptr; }

// A main clip without a FinPage child counts as a page that is not showing.
bool finPageShows() {
    plat::ClipRef fp = screen("FinPage");
    return fp && fp->currentLabel() != "empty";
}

// The break lasts as long as ADSCLIP stands on "a2": timerFun moves it there and ADS_SUBCLIP_4
// takes it back to "a1".
bool breakRunning() { return MainClass::reg.ADSCLIP && MainClass::reg.ADSCLIP->currentLabel() == "a2"; }

bool onGameScreen() { return MainClass::reg.MainMC && MainClass::reg.MainMC->currentLabel() == "a4"; }

// Whether the player is actually playing: both tick only then.
bool playCounts() {
    // The timer's own flag and the shell's flag must both be set; TIMERLOADFUN and TIMERRESETFUN
    // change them together. Any one pause condition is enough to hold both ticks, while the
    // intervals themselves keep running.
    return TimerClass::reg.TgametimeStart && MainClass::reg.gametimeStart && !MainClass::reg.timedeactive &&
           !MainClass::reg.gameInterPause && !MainClass::reg.Hint_clicked && !finPageShows() && !breakRunning();
}

// A number as the texts show it: whole numbers without a fraction.
void showNumber(const char* field, double v) {
    plat::ClipRef t = screen(field);
    if (!t) return;
    char buf[32];
    // NaN and the infinities are sorted out before the whole-number test. Then 90 gives "90" and
    // 2.5 gives "2.5"; adding 0.0 turns a negative zero into plain 0, so no "-0" appears.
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

// The handle is taken by reference and zeroed, because 0 means that no interval runs. A second
// stop on the same handle therefore does nothing.
void stop(plat::Clock::Handle& h) {
    if (h != 0 && plat::hasPlatform()) plat::P().clock.clear(h);
    h = 0;
}

// A level may leave a field of its play record null; such a field is skipped.
template <class T>
void put(T* field, T v) {
    if (field) *field = v;
}

}  // namespace

// ---- the play record

void TimerClass::TIMERSTARTFUN() {
    // This fills the level's record only. The ticks work on TimerClass::reg, so TIMERVALCHECKFUN
    // has to copy the values over before they count from this start.
    LevelHooks* h = ResetClass::level();
    if (!h) return;
    put(h->gameStatus, false);
    put(h->timeCnt, kCountdownStart);
    put(h->score, 0);
    put(h->gametimeStart, true);
}

// Clearing the flags makes playCounts false, which pauses the ticks without ending the intervals.
// Countdown and score stay as they are, so TIMERLOADFUN can let them go on.
void TimerClass::TIMERRESETFUN() {
    if (!MainClass::reg.LevelClip) return;
    if (LevelHooks* h = ResetClass::level()) put(h->gametimeStart, false);
    MainClass::reg.gametimeStart = false;
    reg.TgametimeStart = false;
}

void TimerClass::TIMERLOADFUN() {
    if (!MainClass::reg.LevelClip) return;
    if (LevelHooks* h = ResetClass::level()) put(h->gametimeStart, true);
    MainClass::reg.gametimeStart = true;
    reg.TgametimeStart = true;
}

// Copies from the level's record into the working values; TIMERSAVEFUN goes the other way. A null
// field leaves the working value of before in place.
void TimerClass::TIMERVALCHECKFUN() {
    LevelHooks* h = ResetClass::level();
    if (!h) return;
    if (h->timeCnt) reg.TtimeCnt = *h->timeCnt;
    if (h->gametimeStart) reg.TgametimeStart = *h->gametimeStart;
    if (h->score) reg.Tscore = *h->score;
    if (h->gameStatus) reg.TgameStatus = *h->gameStatus;
}

void TimerClass::TIMERSAVEFUN() {
    LevelHooks* h = ResetClass::level();
    if (!h) return;
    put(h->timeCnt, reg.TtimeCnt);
    put(h->gametimeStart, reg.TgametimeStart);
    put(h->score, reg.Tscore);
    put(h->gameStatus, reg.TgameStatus);
}

// ---- the two intervals

void TimerClass::TIMERCHECKFUN() {
    // The start flag has to be set before this call, or no interval is made.
    if (!reg.TgametimeStart || !plat::hasPlatform()) return;
    // A pair already running would count twice as fast and could never be stopped again.
    TIMERCLEARFUN();
    reg.Tgid = every(gametimer);
    reg.TtInt = every(timerFun);
}

void TimerClass::TIMERCLEARFUN() {
    stop(reg.Tgid);
    stop(reg.TtInt);
}

void TimerClass::timerFun() {
    if (!MainClass::reg.ClassRef.isSet()) return;
    // Once the finish page shows, the interval ends itself, and it takes another TIMERCHECKFUN to
    // start it again.
    if (finPageShows()) stop(reg.TtInt);
    // TgameStatus holds back the countdown alone; gametimer does not look at it, so the score can
    // still rise.
    if (!playCounts() || reg.TgameStatus) return;
    reg.TtimeCnt -= 1;
    showNumber("timetxt", reg.TtimeCnt);
    // The text has already been set, so it shows the end value through the break while the count
    // is back at kCountdownStart. The first tick that counts afterwards shows kCountdownStart - 1.
    if (reg.TtimeCnt <= 0) {
        reg.TtimeCnt = kCountdownStart;
        if (MainClass::reg.ADSCLIP) MainClass::reg.ADSCLIP->gotoAndStop("a2");  // ADSCLIP_2 sets ADS_SUBCLIP
        if (MainClass::reg.ADS_SUBCLIP) MainClass::reg.ADS_SUBCLIP->gotoAndPlay("a2");
        // A fresh interval starts a full period from this moment. Its ticks change nothing until
        // the break is over, since breakRunning holds them.
        stop(reg.TtInt);
        reg.TtInt = every(timerFun);
    }
}

void TimerClass::gametimer() {
    if (!MainClass::reg.currentMovieClip) return;
    if (finPageShows()) stop(reg.Tgid);
    if (!playCounts()) return;
    // The limit is tested before adding, so the sum can't pass kScoreMax: a score exactly one step
    // below reaches it by addition, and anything higher is set to it.
    reg.Tscore = reg.Tscore > kScoreMax - kScoreStep ? kScoreMax : reg.Tscore + kScoreStep;
    showNumber("scoretxt", reg.Tscore);
}

// ---- the ad-break clip

void MainClass::AdsFun() {
    reg.ADSCLIP = screen("nMc");
    if (!reg.ADSCLIP) return;
    attach(reg.ADSCLIP, "a1", ADSCLIP_1);
    attach(reg.ADSCLIP, "a2", ADSCLIP_2);
}

void MainClass::ADSCLIP_1() {
    if (reg.ADSCLIP) reg.ADSCLIP->stop();
}

void MainClass::ADSCLIP_2() {
    if (!reg.ADSCLIP) return;
    reg.ADSCLIP->stop();
    reg.ADS_SUBCLIP = reg.ADSCLIP->child("ins");
    if (!reg.ADS_SUBCLIP) return;
    attach(reg.ADS_SUBCLIP, "a1", ADS_SUBCLIP_1);
    attach(reg.ADS_SUBCLIP, "a2", ADS_SUBCLIP_2);
    attach(reg.ADS_SUBCLIP, "a3", ADS_SUBCLIP_3);
    attach(reg.ADS_SUBCLIP, "a4", ADS_SUBCLIP_4);
}

void MainClass::ADS_SUBCLIP_1() {
    if (reg.ADS_SUBCLIP) reg.ADS_SUBCLIP->stop();
}

// Input goes off here and comes back in ADS_SUBCLIP_4, so the clip has to play through to "a4" for
// the player to get control again.
void MainClass::ADS_SUBCLIP_2() {
    DisabledFunc();
    if (reg.ADS_SUBCLIP) reg.ADS_SUBCLIP->play();
}

void MainClass::ADS_SUBCLIP_3() {
    Ads::VideoAdBreakFun();
    if (reg.ADS_SUBCLIP) reg.ADS_SUBCLIP->play();
}

void MainClass::ADS_SUBCLIP_4() {
    EnabledFunc();
    if (reg.ADS_SUBCLIP) reg.ADS_SUBCLIP->stop();
    // Leaving "a2" is what ends the break for breakRunning and lets both ticks count again.
    if (reg.ADSCLIP) reg.ADSCLIP->gotoAndStop("a1");
}

void TimerClass::ADSFREEZEFUN() {
    if (!onGameScreen() || !breakRunning() || !MainClass::reg.ADS_SUBCLIP) return;
    int f = MainClass::reg.ADS_SUBCLIP->currentFrame();
    // Both ends of the range are included. Outside it the clip plays on and adStatus stays unset,
    // so ADSRESUMEFUN, which acts only on that flag, leaves the clip alone.
    if (f < kFreezeFirst || f > kFreezeLast) return;
    MainClass::reg.adStatus = true;
    MainClass::reg.ADS_SUBCLIP->stop();
}

void TimerClass::ADSRESUMEFUN() {
    if (!onGameScreen() || !breakRunning() || !MainClass::reg.adStatus) return;
    MainClass::reg.adStatus = false;
    if (MainClass::reg.ADS_SUBCLIP) MainClass::reg.ADS_SUBCLIP->play();
}

// ---- the level timer stores

namespace {
std::shared_ptr<plat::Store> subLevelStore(int n) {
    const std::string& name = tbl::at(TimerClass::SubLevelStoreArr, n);
    if (name.empty() || !plat::hasPlatform() || !plat::P().stores) return nullptr;
    return plat::P().stores->open(name);
}
}  // namespace

// Works on level n, which need not be the current one, and reads the level's fields, not the
// working values. For the level being played, TIMERSAVEFUN has to run first.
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

// Accepts whole numbers from 0 to kCountdownStart, both included: 0 passes, while 1.5, -1 and
// kCountdownStart + 1 fail.
bool TimerClass::validTimeCnt(double t) { return std::isfinite(t) && t >= 0 && t <= kCountdownStart && t == std::floor(t); }

bool TimerClass::validScore(std::int64_t s) { return s >= 0 && s <= kScoreMax; }

// Each value is judged by itself, so one bad entry does not cost the others. A stored timeCnt of
// 12.5 gives timeCntStart, a score of -1 gives 0, and a missing flag gives false.
void TimerClass::PLAYRECORDLOADFUN(const plat::Store& so, double* timeCnt, int* score, bool* gametimeStart,
                                   bool* gameStatus, double timeCntStart) {
    const std::optional<double> t = so.getReal("timeCnt");
    put(timeCnt, t && validTimeCnt(*t) ? *t : timeCntStart);
    const std::optional<std::int32_t> s = so.getInt("score");
    put(score, s && validScore(*s) ? static_cast<int>(*s) : 0);
    put(gametimeStart, so.getBool("gametimeStart").value_or(false));
    put(gameStatus, so.getBool("gameStatus").value_or(false));
}

// Empties the store only; the level's fields in memory keep their values.
void TimerClass::SUBLEVELCLEARFUN(int n) {
    if (std::shared_ptr<plat::Store> so = subLevelStore(n)) so->clear();
}
