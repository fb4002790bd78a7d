#pragma once
// The game screen for the tests of the timers, the ad break, the connectivity guard, the hint and
// the outside services: a test platform, the screen clips of timers_fixtures/screen.json on the
// stage, a stand-in level in a slot, and MainClass's references set as start-up sets them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/loader.h"
#include "com/shell/Shell.h"
#include "platform/platform.h"

namespace timers_test {

// A stand-in level: its play record and the least of a state record.
struct StandInGlobe {
    inline static std::vector<int> CompleteArr = tbl::zeros(2);
    inline static std::vector<int> HitProcessArr = tbl::zeros(2);
    inline static std::vector<int> ObjectTakeArr = tbl::zeros(2);
    inline static std::vector<int> array;
    inline static int total = 2;
};

struct StandInLevel {
    inline static double timeCnt = 0;
    inline static int score = 0;
    inline static bool gametimeStart = false;
    inline static bool gameStatus = false;

    static void reset() {
        timeCnt = 0;
        score = 0;
        gametimeStart = false;
        gameStatus = false;
    }
    static void install(LevelHooks& h) {
        h.facts.timerStore = "sublevel" + std::to_string(h.n) + "shared";
        h.createScene = [](const LevelHooks&) { return plat::Clip::createEmpty("LevelMClipT"); };
        h.createController = [](const LevelHooks&) { return plat::Clip::createEmpty("LevelT"); };
        h.resetAllState = [](const LevelHooks&) { reset(); };
        h.timeCnt = &timeCnt;
        h.score = &score;
        h.gametimeStart = &gametimeStart;
        h.gameStatus = &gameStatus;
        h.Globe.CompleteArr = &StandInGlobe::CompleteArr;
        h.Globe.HitProcessArr = &StandInGlobe::HitProcessArr;
        h.Globe.ObjectTakeArr = &StandInGlobe::ObjectTakeArr;
        h.Globe.array = &StandInGlobe::array;
        h.Globe.total = &StandInGlobe::total;
    }
};

struct Rig : ::testing::Test {
    std::unique_ptr<plat::Platform> p;
    plat::ClipRef main;

    void SetUp() override {
        Shell::resetAllState();
        LevelTable::clearAll();
        StandInLevel::reset();
        p = plat::Platform::forTests();
        ASSERT_TRUE(p);
        auto err = assets::loadLibrary(ESCAPE_TEST_DIR "/unit/timers_fixtures", p->library);
        ASSERT_FALSE(err) << err->text();
        main = p->make("TimersMain", "main");
        p->stage.root().addChild(main);
        MainClass::reg.MainMC = main;
        MainClass::reg.FrameClip = main;
    }

    void TearDown() override {
        Shell::resetAllState();
        LevelTable::clearAll();
        StandInLevel::reset();
        main = nullptr;
        p.reset();
    }

    // The game screen as its set-up leaves it (the parts of it these tests cover).
    void gameScreen() {
        main->gotoAndStop("a4");
        InternetClass::INTERNETCHECKFUN();
        InternetClass::isConnectionOn();
        WalkClass::WALKCHECKFUN();
        clip("nMc")->gotoAndStop("a1");
        MainClass::AdsFun();
    }

    // The start-up services, in start-up order.
    static void services() { MainClass::startServices(); }

    // Level n chosen: its button, its clips and its record, as level choice sets them.
    void chooseLevel(int n = 1) {
        // Every level a stand-in, unless a test registered its own.
        if (!LevelTable::at(n)) LevelTable::registerLevels(std::vector<LevelTable::Entry>(static_cast<std::size_t>(n), StandInLevel::install));
        MainClass::reg.LevelClip = plat::Clip::createEmpty("l" + std::to_string(n));
        MainClass::reg.LevelClip->setField("num", n);
        LevelHooks* h = LevelTable::at(n);
        MainClass::reg.currentMovieClip = h->createScene(*h);
        MainClass::reg.currentClassClip = h->createController(*h);
        MainClass::reg.ClassRef = h->Globe;
        TimerClass::TIMERVALCHECKFUN();
    }

    // New game's timer steps, in its order (the level reset in between zeroes the record).
    static void newGame() {
        TimerClass::TIMERLOADFUN();
        TimerClass::TIMERVALCHECKFUN();
        TimerClass::TIMERCLEARFUN();
        StandInLevel::reset();
        TimerClass::TIMERSTARTFUN();
        TimerClass::TIMERLOADFUN();
        TimerClass::TIMERCLEARFUN();
        TimerClass::TIMERVALCHECKFUN();
        TimerClass::TIMERCHECKFUN();
    }

    // Continue's timer steps, in its order.
    static void continueGame() {
        TimerClass::TIMERLOADFUN();
        TimerClass::TIMERVALCHECKFUN();
        TimerClass::TIMERLOADFUN();
        TimerClass::TIMERCLEARFUN();
        TimerClass::TIMERCHECKFUN();
    }

    // What the app's deactivation and the stage's activation do to the timers and the break
    // (the rest of those handlers is the start-up's).
    static void deactivate() {
        TimerClass::ADSFREEZEFUN();
        if (MainClass::reg.MainMC->currentLabel() == "a4") MainClass::reg.timedeactive = true;
    }
    static void activate() {
        MainClass::reg.timedeactive = false;
        TimerClass::ADSRESUMEFUN();
    }

    plat::ClipRef clip(const std::string& path) { return main->find(path); }
    std::string text(const std::string& path) { return clip(path)->text(); }
    bool shown(const std::string& path) { return clip(path)->visibleOnStage(); }
    bool inputOn() const { return main->mouseEnabled() && main->mouseChildren(); }
    void advance(double ms) { p->clock.advanceMs(ms); }

    void tap(const std::string& path) {
        plat::Rect b = clip(path)->stageBounds();
        ASSERT_FALSE(b.empty()) << path << " has no visible bounds";
        p->stage.pointerDown(b.cx(), b.cy());
        p->stage.pointerUp(b.cx(), b.cy());
    }

    // The calls made to the outside services since the last look, one a line.
    std::string calls() {
        std::string s = p->services->log().text();
        p->services->log().clear();
        return s;
    }
    std::vector<std::string> pagesOpened() {
        std::vector<std::string> v;
        for (const auto& o : p->recordingBrowser()->opened()) v.push_back(o.url + " " + o.target);
        return v;
    }
};

}  // namespace timers_test
