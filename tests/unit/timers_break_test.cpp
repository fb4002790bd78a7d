// The ad break: started by the countdown, the video advertisement at its third label, its end,
// and freezing it while the app is in the background.
#include "timers_rig.h"

using namespace timers_test;

namespace {

struct AdBreak : Rig {
    void SetUp() override {
        Rig::SetUp();
        services();
        advance(500);  // the start-up request is filled
        gameScreen();
        chooseLevel();
        MainClass::reg.gametimeStart = true;
        calls();
    }
    // Continue with the countdown at `left` seconds.
    void playWith(double left) {
        StandInLevel::timeCnt = left;
        StandInLevel::gametimeStart = true;
        TimerClass::TIMERVALCHECKFUN();
        continueGame();
    }
    plat::ClipRef ins() { return clip("nMc.ins"); }
    // Frames until ins shows `frame` (at most `limit` frames).
    void framesUntil(int frame, int limit = 200) {
        for (int i = 0; i < limit && ins() && ins()->currentFrame() < frame; ++i) p->clock.advanceFrames(1);
    }
};

}  // namespace

TEST_F(AdBreak, TheCountdownReachingZeroRunsTheBreakAndBeginsAgainAt480) {
    newGame();
    advance(479000);
    EXPECT_EQ(text("timetxt"), "1");
    EXPECT_EQ(clip("nMc")->currentLabel(), "a1");
    EXPECT_TRUE(inputOn());

    advance(1000);  // 480 s
    EXPECT_EQ(text("timetxt"), "0");
    EXPECT_EQ(TimerClass::reg.TtimeCnt, 480);
    EXPECT_EQ(clip("nMc")->currentLabel(), "a2");
    ASSERT_TRUE(ins());
    EXPECT_EQ(ins()->currentLabel(), "a2");
    EXPECT_TRUE(ins()->playing());
    EXPECT_FALSE(inputOn());
    const std::string score = text("scoretxt");

    framesUntil(45);
    EXPECT_EQ(ins()->currentLabel(), "a3");
    EXPECT_EQ(calls(), "video.showAd(<id>)\n");
    EXPECT_TRUE(p->services->simVideo().videoShowing());
    EXPECT_FALSE(inputOn());

    framesUntil(89);
    EXPECT_EQ(clip("nMc")->currentLabel(), "a1");
    EXPECT_EQ(ins(), nullptr);  // ins lives on "a2" only
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(text("timetxt"), "0");
    EXPECT_EQ(text("scoretxt"), score);  // neither value moved during the break

    advance(200);  // the countdown's interval restarted at 480 s: its next tick, 3 s later, ends the wait
    EXPECT_EQ(text("timetxt"), "479");
}

TEST_F(AdBreak, WithoutANetworkOrAVideoTheBreakStillPlaysToItsEnd) {
    struct Case {
        const char* what;
        void (*during)(AdBreak&);
    };
    const Case cases[] = {
        {"network gone during the break", [](AdBreak& t) { t.p->simNetwork()->setAllDown(); }},
        {"no video advertisement held", [](AdBreak&) { MainClass::reg.interstitialVideoAd = nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        playWith(1);
        advance(1000);
        ASSERT_EQ(clip("nMc")->currentLabel(), "a2");
        c.during(*this);
        framesUntil(89);
        EXPECT_EQ(p->services->log().count("video", "showAd"), 0);
        EXPECT_EQ(clip("nMc")->currentLabel(), "a1");
        EXPECT_TRUE(inputOn());
        TimerClass::TIMERCLEARFUN();
        p->simNetwork()->bringOneUp();
        advance(0);
    }
}

TEST_F(AdBreak, TheBackgroundFreezesTheBreakAndComingBackPlaysItOn) {
    playWith(1);
    advance(1000);
    framesUntil(20);
    deactivate();
    EXPECT_TRUE(MainClass::reg.adStatus);
    advance(60000);
    EXPECT_EQ(ins()->currentFrame(), 20);
    EXPECT_EQ(clip("nMc")->currentLabel(), "a2");
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(TimerClass::reg.TtimeCnt, 480);

    activate();
    EXPECT_FALSE(MainClass::reg.adStatus);
    EXPECT_TRUE(ins()->playing());
    framesUntil(89);
    EXPECT_EQ(clip("nMc")->currentLabel(), "a1");
    EXPECT_TRUE(inputOn());
}

TEST_F(AdBreak, OnlyFrames2To88OfTheInnerClipFreeze) {
    struct Case {
        int frame;
        bool frozen;
    };
    for (const Case c : {Case{1, false}, Case{2, true}, Case{88, true}}) {
        SCOPED_TRACE(c.frame);
        clip("nMc")->gotoAndStop("a2");  // ins made anew on frame 1
        ASSERT_TRUE(ins());
        if (c.frame > 1) ins()->gotoAndPlay(c.frame);
        deactivate();
        EXPECT_EQ(MainClass::reg.adStatus, c.frozen);
        activate();
        EXPECT_FALSE(MainClass::reg.adStatus);
        clip("nMc")->gotoAndStop("a1");
        MainClass::EnabledFunc();
    }
}
