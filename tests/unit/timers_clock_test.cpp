// The score and the countdown: their ticks and guards, the play record and the timer stores.
#include <cmath>
#include <functional>

#include <nlohmann/json.hpp>

#include "com/Game.h"
#include "timers_rig.h"

using namespace timers_test;

namespace {

// Ends its set-up with level 1 chosen and no interval running, so each test starts the timers
// itself with newGame or continueGame, or calls the timer steps one at a time. Rig::SetUp has to
// come first because it makes the platform and the stage that the other steps use.
struct TimersClock : Rig {
    void SetUp() override {
        Rig::SetUp();
        gameScreen();
        chooseLevel();
        MainClass::reg.gametimeStart = true;  // the instructions page's next
    }
    // Compares the text on the stage, not the registers, so a countdown kept as a double must
    // still be shown as a whole number: 470, without decimals.
    void expectShown(int score, int countdown) {
        EXPECT_EQ(text("scoretxt"), std::to_string(score));
        EXPECT_EQ(text("timetxt"), std::to_string(countdown));
    }
};

plat::Event anyEvent() { return plat::Event{}; }

}  // namespace

TEST_F(TimersClock, TenSecondsOfPlayGiveScore70AndCountdown470) {
    newGame();
    EXPECT_EQ(text("scoretxt"), "0");  // the fixture's own text: nothing shown before the first tick
    // One millisecond short of the first tick. The 9001 that follow make 10000 in all, so exactly
    // ten ticks run: 10 * 7 = 70 points and 480 - 10 = 470 seconds.
    advance(999);
    EXPECT_EQ(TimerClass::reg.Tscore, 0);
    advance(9001);
    expectShown(70, 470);
    EXPECT_EQ(TimerClass::reg.Tscore, 70);
    EXPECT_EQ(TimerClass::reg.TtimeCnt, 470);
}

TEST_F(TimersClock, ContinueGoesOnFromTheValuesTheSelectionPanelRead) {
    StandInLevel::timeCnt = 200;
    StandInLevel::score = 140;
    StandInLevel::gametimeStart = true;
    TimerClass::TIMERVALCHECKFUN();  // the selection panel's read
    // Unlike newGame, these steps leave out TIMERSTARTFUN, which would put the record back to 480
    // and 0. One tick later the score is 140 + 7 = 147 and the countdown 200 - 1 = 199.
    continueGame();
    advance(1000);
    expectShown(147, 199);
}

// Each way in which the player is not actually playing stops both values, and they go on from
// where they stood once it ends.
TEST_F(TimersClock, ValuesStandStillWhileThePlayerIsNotPlaying) {
    struct Case {
        const char* what;
        // The lambdas capture nothing and get the fixture as an argument, through which they reach
        // the buttons and the simulated network.
        std::function<void(TimersClock&)> begin, end;
    };
    const Case cases[] = {
        {"app in the background", [](TimersClock&) { deactivate(); }, [](TimersClock&) { activate(); }},
        {"hint dialog open",
         [](TimersClock&) {
             // The handler is called directly with a default event; the dialog is then closed by a
             // real tap on its no button.
             plat::Event e = anyEvent();
             MainClass::hintBtnFun(e);
         },
         [](TimersClock& t) { t.tap("watch_vid.vidNo_Btn"); }},
        {"no network", [](TimersClock& t) { t.p->simNetwork()->setAllDown(); },
         [](TimersClock& t) { t.p->simNetwork()->bringOneUp(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case plays from a fresh record, so the same numbers hold for all three: two ticks
        // give 14 and 478.
        StandInLevel::reset();
        newGame();
        advance(2000);
        expectShown(14, 478);
        c.begin(*this);
        // Thirty ticks' worth of time. Afterwards one second must add exactly one tick, 21 and
        // 477, so the time spent paused is not made up for.
        advance(30000);
        expectShown(14, 478);
        c.end(*this);
        advance(1000);
        expectShown(21, 477);
        TimerClass::TIMERCLEARFUN();
    }
}

TEST_F(TimersClock, TheFinishPageStopsBothIntervalsAndKeepsTheScore) {
    newGame();
    advance(3000);
    // The handles are copied while the pair runs, so that the clock can be asked about these very
    // intervals whatever the registers hold later.
    plat::Clock::Handle score = TimerClass::reg.Tgid, countdown = TimerClass::reg.TtInt;
    clip("FinPage")->gotoAndStop("a1");
    // The intervals are looked at only after a further second, and that second must not count:
    // three ticks' worth, 21 and 477, stays.
    advance(1000);
    EXPECT_FALSE(p->clock.active(score));
    EXPECT_FALSE(p->clock.active(countdown));
    EXPECT_EQ(TimerClass::reg.Tscore, 21);
    EXPECT_EQ(TimerClass::reg.TtimeCnt, 477);
}

TEST_F(TimersClock, ASecondCheckWhileThePairRunsLeavesOnePair) {
    newGame();
    plat::Clock::Handle first = TimerClass::reg.Tgid, firstCountdown = TimerClass::reg.TtInt;
    // The second check replaces the running pair with a new one. Were both pairs alive, ten
    // seconds would give 140 and 460 instead of 70 and 470.
    TimerClass::TIMERCHECKFUN();
    EXPECT_FALSE(p->clock.active(first));
    EXPECT_FALSE(p->clock.active(firstCountdown));
    advance(10000);
    expectShown(70, 470);
    // Clearing must leave nothing behind: an interval whose handle had been lost would go on
    // ticking through the next five seconds.
    TimerClass::TIMERCLEARFUN();
    advance(5000);
    expectShown(70, 470);
}

TEST_F(TimersClock, TheCheckStartsNothingWhileTheCopiedStartedFlagIsFalse) {
    // Home dialog's no on the selection panel of a level never played.
    TimerClass::TIMERCHECKFUN();
    // MainClass's own gametimeStart is true here, yet no handle is set: what decides is
    // TimerClass's copy, which set-up's read took from a record that had not been started.
    EXPECT_EQ(TimerClass::reg.Tgid, 0u);
    EXPECT_EQ(TimerClass::reg.TtInt, 0u);
}

TEST_F(TimersClock, TheFinishedFlagHoldsTheCountdownOnly) {
    newGame();
    // Set on the copy and after newGame, since newGame reads the record again. The score still
    // gets its two ticks, 14, while the countdown stays at 480.
    TimerClass::reg.TgameStatus = true;
    advance(2000);
    EXPECT_EQ(TimerClass::reg.Tscore, 14);
    EXPECT_EQ(TimerClass::reg.TtimeCnt, 480);
}

TEST_F(TimersClock, TicksWithoutARecordOrASceneDoNothing) {
    newGame();
    // An empty state record holds back the countdown alone; the score still takes its tick of 7.
    // Without a scene, the score stands still as well.
    MainClass::reg.ClassRef = GlobeRef{};
    advance(1000);
    EXPECT_EQ(TimerClass::reg.TtimeCnt, 480);
    EXPECT_EQ(TimerClass::reg.Tscore, 7);
    MainClass::reg.currentMovieClip = nullptr;
    advance(1000);
    EXPECT_EQ(TimerClass::reg.Tscore, 7);
}

TEST_F(TimersClock, PlayRecordOperations) {
    StandInLevel::timeCnt = 200;
    StandInLevel::score = 140;
    // Start overwrites whatever the record held, here 200 and 140, with the values of a new play.
    TimerClass::TIMERSTARTFUN();
    EXPECT_EQ(StandInLevel::timeCnt, 480);
    EXPECT_EQ(StandInLevel::score, 0);
    EXPECT_TRUE(StandInLevel::gametimeStart);
    EXPECT_FALSE(StandInLevel::gameStatus);

    // Values as after five ticks, 5 * 7 = 35 and 480 - 5 = 475, set only in the registers so that
    // the save below can be told from the record's own 0 and 480.
    TimerClass::reg.Tscore = 35;
    TimerClass::reg.TtimeCnt = 475;
    // Reset lowers the started flag in all three places, the level, MainClass and TimerClass, but
    // keeps the score and the countdown, which the save that follows still writes to the record.
    TimerClass::TIMERRESETFUN();  // home dialog's yes
    EXPECT_FALSE(StandInLevel::gametimeStart);
    EXPECT_FALSE(MainClass::reg.gametimeStart);
    EXPECT_FALSE(TimerClass::reg.TgametimeStart);
    // Saving after the reset must not raise the record's started flag again.
    TimerClass::TIMERSAVEFUN();
    EXPECT_EQ(StandInLevel::score, 35);
    EXPECT_EQ(StandInLevel::timeCnt, 475);
    EXPECT_FALSE(StandInLevel::gametimeStart);

    // Load raises all three flags although the record's own flag was false, so it marks play as
    // started and does not merely read the record.
    TimerClass::TIMERLOADFUN();
    EXPECT_TRUE(StandInLevel::gametimeStart);
    EXPECT_TRUE(MainClass::reg.gametimeStart);
    EXPECT_TRUE(TimerClass::reg.TgametimeStart);
}

TEST_F(TimersClock, PlayRecordOperationsWaitForALevel) {
    MainClass::reg.LevelClip = nullptr;
    // Set-up left this flag true; it is lowered here so that a load taking effect without a level
    // would show.
    MainClass::reg.gametimeStart = false;
    TimerClass::TIMERSTARTFUN();
    TimerClass::TIMERLOADFUN();
    EXPECT_EQ(StandInLevel::timeCnt, 0);
    EXPECT_FALSE(StandInLevel::gametimeStart);
    EXPECT_FALSE(MainClass::reg.gametimeStart);
    EXPECT_FALSE(TimerClass::reg.TgametimeStart);
    // The register and the record now differ, 9 against 0. Both keep their values, so without a
    // level neither the save nor the read copies anything.
    TimerClass::reg.Tscore = 9;
    TimerClass::TIMERSAVEFUN();
    TimerClass::TIMERVALCHECKFUN();
    EXPECT_EQ(StandInLevel::score, 0);
    EXPECT_EQ(TimerClass::reg.Tscore, 9);
}

// ---- the level timer stores

TEST_F(TimersClock, EachLevelKeepsItsPlayRecordInItsOwnTimerStore) {
    // The backend is looked into by store name, which shows whether a store exists without opening
    // it.
    auto* mem = dynamic_cast<plat::MemoryBackend*>(p->stores->backend().get());
    ASSERT_NE(mem, nullptr);
    // The game's levels, each with its own timer store (level 5's is spelt with capitals).
    LevelTable::registerLevels(escape::levels());
    // Levels count from 1, so the first entry only fills index 0 and the loop does not read it.
    const char* names[] = {"", "sublevel1shared", "sublevel2shared", "sublevel3shared", "sublevel4shared",
                           "subLEVEL5shared"};
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        LevelHooks& h = LevelTable::levels[static_cast<std::size_t>(n)];
        *h.timeCnt = 123;
        *h.score = 49;
        *h.gametimeStart = true;
        TimerClass::SUBLEVELSAVEFUN(n);
        ASSERT_TRUE(mem->raw(names[n]).has_value());
        *h.timeCnt = 0;
        *h.score = 0;
        *h.gametimeStart = false;
        // The fields were zeroed just before, so 123, 49 and the started flag can come only from
        // the store.
        TimerClass::SUBLEVELLOADFUN(n);
        EXPECT_EQ(*h.timeCnt, 123);
        EXPECT_EQ(*h.score, 49);
        EXPECT_TRUE(*h.gametimeStart);
        EXPECT_FALSE(*h.gameStatus);
        TimerClass::SUBLEVELCLEARFUN(n);
        EXPECT_FALSE(mem->raw(names[n]).has_value());
        EXPECT_EQ(*h.score, 49);  // the fields keep their values
    }
    // Store names differ by case: the all-lower-case name must not have come into being beside
    // level 5's own.
    EXPECT_FALSE(mem->raw("sublevel5shared").has_value());
    auto so = p->stores->open("subLEVEL5shared");
    so->set("score", plat::Value(7));
    so->flush();
    LevelHooks& five = LevelTable::levels[5];
    // The second argument is the start value for the countdown. NaN is unequal to every number,
    // itself included, hence the isnan check below.
    TimerClass::SUBLEVELLOADFUN(5, std::nan(""));  // the other keys are missing: start values
    EXPECT_TRUE(std::isnan(*five.timeCnt));
    EXPECT_EQ(*five.score, 7);
    EXPECT_FALSE(*five.gametimeStart);
    TimerClass::SUBLEVELSAVEFUN(0);  // no such level: nothing
    TimerClass::SUBLEVELSAVEFUN(6);
}

// Stored numbers that play cannot produce are refused like values of another kind: the field takes
// its start value. Play counts the countdown down in whole seconds from 480 and the score up from 0.
TEST_F(TimersClock, StoredPlayRecordNumbersOutsideWhatPlayProducesGiveTheStartValues) {
    struct Case {
        plat::Value timeCnt, score;
        double wantTime;
        int wantScore;
    };
    // The first three rows are accepted and include both ends, 0 and 480 for the countdown and 0
    // and 2147483647 for the score. 123.5 lies within the range but is no whole second, and 1e12
    // does not fit an int. The lowest int is written as a subtraction because 2147483648 is itself
    // too large for an int literal. In the last row one value is refused and the other kept, so
    // each key is judged by itself.
    const Case cases[] = {
        {plat::Value(200.0), plat::Value(140), 200, 140},
        {plat::Value(480), plat::Value(2147483647), 480, 2147483647},
        {plat::Value(0.0), plat::Value(0), 0, 0},
        {plat::Value(1e308), plat::Value(-7), -1, 0},
        {plat::Value(480.5), plat::Value(1e12), -1, 0},
        {plat::Value(123.5), plat::Value(-2147483647 - 1), -1, 0},
        {plat::Value(-1), plat::Value("many"), -1, 0},
        {plat::Value("Infinity"), plat::Value(70.0), -1, 70},
    };
    auto so = p->stores->open("sublevel1shared");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeCnt.toJson().dump() + " / " + c.score.toJson().dump());
        so->set("timeCnt", c.timeCnt);
        so->set("score", c.score);
        // 5 is not expected in any row, so a load that left a field untouched would fail.
        StandInLevel::timeCnt = 5;
        StandInLevel::score = 5;
        // -1 cannot come from play, so a refused countdown can be told from a stored 0.
        TimerClass::SUBLEVELLOADFUN(1, -1);
        EXPECT_EQ(StandInLevel::timeCnt, c.wantTime);
        EXPECT_EQ(StandInLevel::score, c.wantScore);
    }
}

TEST_F(TimersClock, TheScoreStopsAtItsLimitInsteadOfOverflowing) {
    StandInLevel::timeCnt = 200;
    // Ten below the limit: the first tick gives the limit less 3, the second would pass it by 4
    // and is held at the limit, and the third changes nothing.
    StandInLevel::score = TimerClass::kScoreMax - 10;
    StandInLevel::gametimeStart = true;
    TimerClass::TIMERVALCHECKFUN();
    continueGame();
    advance(1000);
    EXPECT_EQ(TimerClass::reg.Tscore, TimerClass::kScoreMax - 3);
    advance(2000);
    EXPECT_EQ(TimerClass::reg.Tscore, TimerClass::kScoreMax);
    EXPECT_EQ(text("scoretxt"), "2147483647");
}
