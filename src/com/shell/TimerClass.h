#pragma once
// TimerClass: the score and the countdown. Two repeating one-second intervals: the score gains 7
// a second, the countdown loses 1 and at 0 starts the ad break and begins again at 480. The
// running values live here and are copied to and from the current level's play record (timeCnt,
// score, gametimeStart, gameStatus of the level's slot). The operations that touch the play
// record do nothing before a level has been chosen.
//
// All implemented in TimerClass.cpp (with the ad-break scripts of MainClass).
#include <cstdint>

#include "platform/tables.h"
#include "platform/clock.h"

namespace plat {
class Store;
}

// The timers' running values, with their start values.
struct TimerRegisters {
    double TtimeCnt = 0;          // seconds left on the countdown (timetxt)
    int Tscore = 0;               // the score (scoretxt, the finish page)
    bool TgametimeStart = false;  // copy of the level's started flag
    bool TgameStatus = false;     // copy of the level's finished flag
    plat::Clock::Handle Tgid = 0;   // the score interval (0: none)
    plat::Clock::Handle TtInt = 0;  // the countdown interval (0: none)
};

struct TimerClass {
    static constexpr double kCountdownStart = 480;  // seconds between ad breaks
    static constexpr int kScoreStep = 7;            // score gained each second
    static constexpr double kTickMs = 1000;         // both intervals

    inline static TimerRegisters reg;

    static void TIMERSTARTFUN();     // play record: gameStatus false, timeCnt 480, score 0, gametimeStart true
    static void TIMERRESETFUN();     // level's gametimeStart, MainClass::reg.gametimeStart, TgametimeStart false
    static void TIMERLOADFUN();      // level's gametimeStart, MainClass::reg.gametimeStart, TgametimeStart true
    static void TIMERVALCHECKFUN();  // play record into TtimeCnt, TgametimeStart, Tscore, TgameStatus
    static void TIMERSAVEFUN();      // the running values back into the play record
    static void TIMERCHECKFUN();     // when TgametimeStart: both intervals started (gametimer → Tgid, timerFun → TtInt)
    static void TIMERCLEARFUN();     // both intervals stopped
    static void timerFun();          // countdown tick; at 0: back to 480, nMc "a2", ins plays from "a2", interval restarted
    static void gametimer();         // score tick: +7, shown in scoretxt

    // ---- the ad break and the app's lifecycle (MainClass::handleDeactivate, MainClass::onResume)
    static constexpr int kFreezeFirst = 2;  // frames of ins on which a deactivation freezes the break
    static constexpr int kFreezeLast = 88;
    // App to the background: on the game screen, with nMc at "a2" and ins on frames 2 to 88,
    // adStatus becomes true and ins stops where it is. Called first by handleDeactivate.
    static void ADSFREEZEFUN();
    // Stage active: on the game screen, with nMc at "a2" and adStatus true, adStatus becomes
    // false and ins plays on. Called by onResume after timedeactive has become false.
    static void ADSRESUMEFUN();

    // ---- the level timer stores: level n's play record under "timeCnt", "score",
    // "gametimeStart" and "gameStatus": the one road of every level's LEVELSAVEFUN, LEVELLOADFUN
    // and LEVELCLEARFUN. The store names are the levels' facts (level n's at index n).
    inline static tbl::Texts SubLevelStoreArr;
    static void SUBLEVELSAVEFUN(int n);   // the four fields into the store, written out at once
    // The four fields back through PLAYRECORDLOADFUN.
    static void SUBLEVELLOADFUN(int n, double timeCntStart = 0);

    // ---- the play record as stored: the one reading every level's timer store goes through.
    // Each field takes its stored value when that is one play can produce, and its start value
    // (timeCnt: timeCntStart, score 0, flags false) when the key is missing, of another kind or out
    // of range. Play produces a countdown of whole seconds from 0 to kCountdownStart and a score
    // from 0 to kScoreMax. Null fields are skipped.
    static constexpr int kScoreMax = 2147483647;  // the score stops growing here
    static bool validTimeCnt(double t);
    static bool validScore(std::int64_t s);
    static void PLAYRECORDLOADFUN(const plat::Store& so, double* timeCnt, int* score, bool* gametimeStart,
                                  bool* gameStatus, double timeCntStart = 0);
    static void SUBLEVELCLEARFUN(int n);  // empties the store; the fields keep their values

    // In-process restart: values back to start (the clock drops its timers on its own).
    static void resetAllState() { reg = TimerRegisters{}; }
};
