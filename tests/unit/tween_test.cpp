// Tweens: easing, exact end values, completion order on the clock and the newest tween winning.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/stage.h"

using namespace plat;

// The stage is built on the clock, so the clock is declared first. Nothing moves by itself: a test
// starts tweens, then advances the clock and looks at the clip.
struct TweenTest : ::testing::Test {
    Clock clock;
    Stage stage{clock};
    ClipRef clip = Clip::createEmpty("c");
    void SetUp() override { stage.root().addChild(clip); }
};

// QuadOut is t(2 - t), so 0.5 gives 0.75; SineIn is 1 - cos(t·π/2), so 0.5 gives about 0.293. The
// last two cases lie outside 0 to 1 and are clamped: 2 counts as 1, and -1 as 0.
TEST(Ease, Curves) {
    struct Case { Ease e; double t, want; } cases[] = {
        {Ease::QuadOut, 0, 0}, {Ease::QuadOut, 0.5, 0.75}, {Ease::QuadOut, 1, 1},
        {Ease::SineIn, 0, 0}, {Ease::SineIn, 0.5, 1 - std::cos(M_PI / 4)}, {Ease::SineIn, 1, 1},
        {Ease::Linear, 0.25, 0.25}, {Ease::QuadOut, 2, 1}, {Ease::SineIn, -1, 0}};
    for (auto c : cases) EXPECT_NEAR(applyEase(c.e, c.t), c.want, 1e-12);
}

TEST_F(TweenTest, MovesWithQuadraticEaseOutAndEndsExactly) {
    std::vector<double> seenAtEnd;
    // The callback records the values it sees, which proves that the exact end values are set
    // before completion is reported.
    stage.tweens().to(clip, 500, {{Prop::X, 400}, {Prop::ScaleX, 2}, {Prop::ScaleY, 2}}, Ease::QuadOut,
                      [&](const ClipRef& c) { seenAtEnd = {c->x(), c->scaleX(), c->scaleY()}; });
    clock.advanceMs(250);
    // The last tick before 250 ms is at 233.3 ms.
    double t = (Clock::tickTime(7) / 1000.0) / 500.0;
    EXPECT_NEAR(clip->x(), 400 * t * (2 - t), 1e-9);
    clock.advanceMs(250);
    EXPECT_EQ(seenAtEnd, (std::vector<double>{400, 2, 2}));
    EXPECT_EQ(stage.tweens().active(), 0);
}

TEST_F(TweenTest, ADelayJustAfterTheEndFindsTheTweenFinished) {
    bool done = false, finishedFirst = false;
    stage.tweens().to(clip, 300, {{Prop::Y, 86}}, Ease::SineIn, [&](const ClipRef&) { done = true; });
    // Set 1 ms after the tween's end. The callback and the final y must both be in place by then,
    // since code may chain a delay to a tween this way.
    clock.setTimeout(301, [&] { finishedFirst = done && clip->y() == 86; });
    clock.advanceMs(400);
    EXPECT_TRUE(finishedFirst);
}

TEST_F(TweenTest, NewestTweenOfAPropertyWins) {
    int firstDone = 0, secondDone = 0;
    stage.tweens().to(clip, 1000, {{Prop::X, 100}}, Ease::Linear, [&](const ClipRef&) { ++firstDone; });
    clock.advanceMs(100);
    stage.tweens().to(clip, 200, {{Prop::X, -50}}, Ease::Linear, [&](const ClipRef&) { ++secondDone; });
    // Runs well past the first tween's 1000 ms, so its callback would have been counted had it
    // survived losing x, its only property.
    clock.advanceMs(2000);
    EXPECT_EQ(clip->x(), -50);
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(firstDone, 0) << "a tween left with nothing to drive is dropped";
}

TEST_F(TweenTest, ATweenKeepsItsOtherPropertiesWhenOneIsTakenOver) {
    int done = 0;
    stage.tweens().to(clip, 500, {{Prop::X, 100}, {Prop::Y, 100}}, Ease::Linear, [&](const ClipRef&) { ++done; });
    // Takes x from the first tween, which goes on driving y and so still completes at 500 ms.
    stage.tweens().to(clip, 100, {{Prop::X, 7}}, Ease::Linear);
    clock.advanceMs(600);
    EXPECT_EQ(clip->x(), 7);
    EXPECT_EQ(clip->y(), 100);
    EXPECT_EQ(done, 1);
}

// rotation() reports within -180 to 180, whatever target was given. The second tween therefore
// starts from the reported 90, not from -270, and ends at 270 - 360 = -90.
TEST_F(TweenTest, RotationRunsFromTheReportedValueAndIsKeptInRange) {
    clip->setRotation(90);
    stage.tweens().to(clip, 1000, {{Prop::Rotation, -270}});
    clock.advanceMs(500);
    EXPECT_GE(clip->rotation(), -180);
    EXPECT_LE(clip->rotation(), 180);
    clock.advanceMs(600);
    EXPECT_DOUBLE_EQ(clip->rotation(), 90) << "-270 is reported as 90";
    stage.tweens().to(clip, 1000, {{Prop::Rotation, 270}});
    clock.advanceMs(1000);
    EXPECT_DOUBLE_EQ(clip->rotation(), -90);
}

TEST_F(TweenTest, CompletionMayStartTheNextTween) {
    std::vector<double> ends;
    stage.tweens().to(clip, 500, {{Prop::X, 400}}, Ease::QuadOut, [&](const ClipRef& c) {
        ends.push_back(c->x());
        // Started inside the first tween's callback, at 500 ms, so its 300 ms end exactly at the
        // 800 ms that the test advances; a start delayed by a tick would miss it.
        stage.tweens().to(c, 300, {{Prop::X, 746}}, Ease::SineIn, [&](const ClipRef& c2) { ends.push_back(c2->x()); });
    });
    clock.advanceMs(800);
    EXPECT_EQ(ends, (std::vector<double>{400, 746}));
    EXPECT_EQ(clock.pendingOneShots(), 0);
}

TEST_F(TweenTest, APropertyNamedTwiceTakesOverOnlyOnce) {
    int done = 0;
    stage.tweens().to(clip, 500, {{Prop::X, 100}, {Prop::Y, 100}}, Ease::Linear, [&](const ClipRef&) { ++done; });
    // The first tween drives two properties and x is named twice here. Counting both mentions
    // would leave it with nothing to drive, and y would stop short of 100.
    stage.tweens().to(clip, 100, {{Prop::X, 7}, {Prop::X, 7}}, Ease::Linear);
    clock.advanceMs(600);
    EXPECT_EQ(clip->y(), 100);
    EXPECT_EQ(done, 1) << "the first tween still drives y and completes";
}
