// The timeline rules of the display list, checked on small hand-made symbols.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/stage.h"

using namespace plat;

namespace {

// A symbol with one rectangle as its art, its corner at the origin. It has no labels, stops or
// children yet, and it is returned as a changeable Symbol so that a test can add them.
std::shared_ptr<Symbol> box(const std::string& name, double w = 10, double h = 10, int frames = 1) {
    auto s = std::make_shared<Symbol>();
    s->name = name;
    s->frames = frames;
    ArtLayer l;
    ShapeArt r;
    r.box = {0, 0, w, h};
    l.shapes.push_back(r);
    s->art.push_back(l);
    return s;
}

// Puts sym on a parent's timeline from frame first to frame last, counted from 1 with both ends
// included: 3 to 4 means there on frames 3 and 4, gone on 5. sym must not be null, as its name is
// read here.
Placement place(const std::string& name, const SymbolRef& sym, int first, int last, double x = 0, double y = 0) {
    Placement p;
    p.name = name;
    p.symbol = sym;
    p.symbolName = sym->name;
    p.first = first;
    p.last = last;
    p.x = x;
    p.y = y;
    return p;
}

// The clock stands before the stage because members are built in the order declared and the stage
// is built on the clock.
struct TimelineTest : ::testing::Test {
    Clock clock;
    Stage stage{clock};
    std::vector<std::string> log;
    SymbolRef kid = box("Kid");
    std::shared_ptr<Symbol> parentSym;
    ClipRef clip;

    // Frame 3 has no label of its own, and "late" is there only on frames 3 and 4, so moves
    // between frames 2 and 5 cross both edges of its span. The clip starts stopped on frame 1 and
    // must be on the stage for its scripts to run.
    void SetUp() override {
        parentSym = box("Parent", 100, 100, 5);
        parentSym->labels = {{"a1", 1}, {"a2", 2}, {"a4", 4}};
        parentSym->children.push_back(place("always", kid, 1, 5));
        parentSym->children.push_back(place("late", kid, 3, 4, 20, 0));
        clip = Clip::create(parentSym, "p");
        stage.root().addChild(clip);
    }
    void script(int frame, const std::string& tag) {
        // The frame is read when the script runs, not when it is attached, and from the fixture's
        // current clip: a test that replaces clip has to do so before it attaches scripts.
        clip->addFrameScript(frame, [this, tag] { log.push_back(tag + "@" + std::to_string(clip->currentFrame())); });
    }
};

}  // namespace

// Attaching runs nothing by itself; it leaves one run pending for the next tick. The clip is
// stopped, so the three ticks after that stay on frame 1 and add nothing.
TEST_F(TimelineTest, AttachingToTheShownFrameRunsOnceOnTheNextTick) {
    script(1, "s1");
    EXPECT_TRUE(log.empty());
    clock.advanceFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"s1@1"}));
    clock.advanceFrames(3);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(TimelineTest, AttachingTwiceBeforeTheTickRunsOnlyTheLastScriptOnce) {
    script(1, "first");
    script(1, "second");
    clock.advanceFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"second@1"}));
}

// The move to frame 2 drops the pending run and the move back runs s1 at once. Had the pending run
// been kept, the ticks would log s1 a second time.
TEST_F(TimelineTest, PendingScriptSkippedWhenTheClipMovedAway) {
    script(1, "s1");
    clip->gotoAndStop(2);
    clip->gotoAndStop(1);  // back on frame 1: the move itself ran the script
    EXPECT_EQ(log, (std::vector<std::string>{"s1@1"}));
    clock.advanceFrames(2);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(TimelineTest, PendingScriptSurvivesAMoveToAnotherParentOnStage) {
    ClipRef holder = Clip::createEmpty("holder");
    stage.root().addChild(holder);
    script(1, "s1");
    holder->addChild(clip);  // still on the stage, still on frame 1
    clock.advanceFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"s1@1"}));
}

TEST_F(TimelineTest, MoveRunsTheScriptBeforeReturningWithChildrenPresent) {
    bool lateExisted = false;
    // The script looks for "late", whose span begins on frame 3, so the children of the new frame
    // have to be placed before its script is called.
    clip->addFrameScript(3, [&] { lateExisted = clip->child("late") != nullptr; log.push_back("s3"); });
    clip->gotoAndStop(3);
    EXPECT_EQ(log, (std::vector<std::string>{"s3"}));
    EXPECT_TRUE(lateExisted);
}

// Only the first move changes the frame. The label "a2" is frame 2 as well, so gotoAndPlay starts
// the clip playing without running s2 again.
TEST_F(TimelineTest, MovingToTheShownFrameRunsNothing) {
    script(2, "s2");
    clip->gotoAndStop(2);
    clip->gotoAndStop(2);
    clip->gotoAndPlay("a2");
    clip->stop();
    EXPECT_EQ(log, (std::vector<std::string>{"s2@2"}));
}

TEST_F(TimelineTest, PlayingPastTheLastFrameWrapsAndRunsFrameOne) {
    script(1, "s1");
    script(5, "s5");
    clock.advanceFrames(1);  // the pending run of s1
    // Frame 4 has no script. The first tick goes to 5 and logs s5, the second wraps to 1 and logs
    // s1.
    clip->gotoAndPlay(4);
    clock.advanceFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"s1@1", "s5@5", "s1@1"}));
    EXPECT_TRUE(clip->playing());
}

// A stop of the timeline (frame 4 here, and frame 1 where said): the clip rests on it however
// it gets there while playing, for good, and its script runs there; played on, it comes round to
// it again.
TEST_F(TimelineTest, APlayingClipRestsOnAStopOfItsTimeline) {
    struct Case {
        const char* what;
        std::vector<int> stops;
        void (*start)(Clip& c);
        int restsOn;  // 0: plays on for ever
        std::vector<std::string> log;
    };
    // Played on from 4, the clip goes 5, 1, 2, 3, 4, which logs s1 and then s4 again. Sent to
    // frame 4 from elsewhere it rests there at once, but sent to play from a 4 it already shows,
    // it leaves and makes the round.
    const Case cases[] = {
        {"played onto the stop", {4}, [](Clip& c) { c.gotoAndPlay(2); }, 4, {"s4@4"}},
        {"sent to play from the stop", {4}, [](Clip& c) { c.gotoAndPlay(4); }, 4, {"s4@4"}},
        {"played on from the stop", {4}, [](Clip& c) { c.gotoAndStop(4); c.play(); }, 4, {"s4@4", "s1@1", "s4@4"}},
        {"sent to play from the frame it rests on", {4}, [](Clip& c) { c.gotoAndStop(4); c.gotoAndPlay(4); }, 4,
         {"s4@4", "s1@1", "s4@4"}},
        {"wrapping onto a stop on frame 1", {1}, [](Clip& c) { c.gotoAndPlay(4); }, 1, {"s4@4", "s1@1"}},
        {"no stop", {}, [](Clip& c) { c.gotoAndPlay(4); }, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stops are set before the clip is made, and each case gets a new clip on frame 1 with
        // no scripts left from the case before.
        parentSym->stops = c.stops;
        clip->removeFromParent();
        clip = Clip::create(parentSym, "p");
        stage.root().addChild(clip);
        clock.advanceFrames(1);
        log.clear();
        // The clip shows frame 1, so this leaves a run pending; the start function moves away
        // before any tick and so drops it. That is why no expected log begins with s1.
        script(1, "s1");
        script(4, "s4");
        c.start(*clip);
        // Far more ticks than one round of five frames needs, so a clip that rested only for a
        // while would be found playing or with a longer log.
        clock.advanceFrames(9000);
        // Without a stop the log grows with every round, so only the playing state is checked.
        if (!c.restsOn) {
            EXPECT_TRUE(clip->playing());
            continue;
        }
        EXPECT_EQ(log, c.log);
        EXPECT_FALSE(clip->playing());
        EXPECT_EQ(clip->currentFrame(), c.restsOn);
    }
}

// A script on the stop may play the clip on; a new instance of a playing symbol that stops on its
// frame 1 starts stopped.
TEST_F(TimelineTest, AStopsScriptMayPlayOnAndAStopOnFrameOneHoldsANewInstance) {
    parentSym->stops = {4};
    clip->addFrameScript(4, [this] { clip->play(); });
    clip->gotoAndPlay(3);
    // The first tick reaches frame 4, where the stop takes hold and then the script plays on; the
    // second reaches 5. If the stop came after the script, the clip would be left standing on 4.
    clock.advanceFrames(2);
    EXPECT_TRUE(clip->playing());
    EXPECT_EQ(clip->currentFrame(), 5);

    // A copy, so that the changes to plays and stops leave the fixture's symbol as it was. The
    // clips made from it are never put on the stage: whether they play is settled at creation.
    auto playing = std::make_shared<Symbol>(*parentSym);
    playing->plays = true;
    playing->stops = {1};
    EXPECT_FALSE(Clip::create(playing)->playing());
    playing->stops = {};
    EXPECT_TRUE(Clip::create(playing)->playing());
}

// The field and the x of 55 mark the first instance. The second must show neither: no "num", and x
// back at the placed 20. Holding on to first keeps it alive, so the two pointers cannot be equal
// by reuse of memory.
TEST_F(TimelineTest, ChildReenteringItsSpanIsANewInstance) {
    clip->gotoAndStop(3);
    ClipRef first = clip->child("late");
    ASSERT_TRUE(first);
    first->setField("num", 7);
    first->setX(55);
    clip->gotoAndStop(4);
    EXPECT_EQ(clip->child("late"), first) << "staying inside the span keeps the instance";
    clip->gotoAndStop(5);
    EXPECT_EQ(clip->child("late"), nullptr);
    EXPECT_FALSE(first->onStage());
    clip->gotoAndStop(3);
    ClipRef second = clip->child("late");
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_FALSE(second->hasField("num"));
    EXPECT_EQ(second->x(), 20);
    // Authored depth order is kept: "always" below "late".
    EXPECT_LT(clip->childIndex(*clip->child("always")), clip->childIndex(*second));
}

TEST_F(TimelineTest, ChildMovedInFromAnotherTimelineDoesNotUpsetPlacement) {
    // A clip placed by a symbol with more placements than ours, moved here (as a pickup moves
    // into the inventory), then one of our own children enters its span.
    auto wide = box("Wide", 10, 10, 1);
    // Six placements against the two of the fixture's symbol: "w5" comes from the sixth, a
    // position that the new parent's timeline does not have.
    for (int i = 0; i < 6; ++i) wide->children.push_back(place("w" + std::to_string(i), kid, 1, 1));
    ClipRef other = Clip::create(wide, "other");
    stage.root().addChild(other);
    ClipRef moved = other->child("w5");
    ASSERT_TRUE(moved);
    clip->addChild(moved);
    clip->gotoAndStop(3);
    ClipRef late = clip->child("late");
    ASSERT_TRUE(late);
    EXPECT_LT(clip->childIndex(*clip->child("always")), clip->childIndex(*late));
    EXPECT_EQ(clip->child("w5"), moved);
}

TEST_F(TimelineTest, LabelsAndCurrentLabel) {
    EXPECT_EQ(clip->currentLabel(), "a1");
    clip->gotoAndStop(3);
    EXPECT_EQ(clip->currentLabel(), "a2") << "the last label at or before the frame";
    clip->gotoAndStop("a4");
    EXPECT_EQ(clip->currentFrame(), 4);
    clip->gotoAndStop("nope");
    EXPECT_EQ(clip->currentFrame(), 4) << "an unknown label moves nothing";
    clip->nextFrame();
    // From 4 the first step reaches 5, the last frame, and the second stays there: stepping does
    // not wrap as playing does.
    clip->nextFrame();
    EXPECT_EQ(clip->currentFrame(), 5);
    clip->prevFrame();
    EXPECT_EQ(clip->currentFrame(), 4);
}

// Off the stage a clip still takes calls, but its scripts do not run, its bounds are empty and it
// hits nothing, not even itself. Its child leaves the stage with it.
TEST_F(TimelineTest, RemovedClipIsHarmless) {
    script(1, "s1");
    ClipRef kidClip = clip->child("always");
    clip->removeFromParent();
    clock.advanceFrames(2);
    EXPECT_TRUE(log.empty()) << "pending scripts of a removed clip do not run";
    script(2, "s2");
    clip->gotoAndStop(2);
    EXPECT_TRUE(log.empty()) << "nor do frame scripts after removal";
    EXPECT_FALSE(clip->hitTestObject(*clip));
    EXPECT_TRUE(clip->stageBounds().empty());
    clip->setX(5);
    clip->play();
    clock.advanceFrames(3);
    EXPECT_FALSE(kidClip->onStage());
}

TEST_F(TimelineTest, ChildKeptAfterItsParentIsGoneIsHarmless) {
    ClipRef kidClip = clip->child("always");
    ASSERT_TRUE(kidClip);
    clip->removeFromParent();
    clip.reset();  // nothing else holds the parent: it is freed, the child lives on
    // The child's link to its parent must read as null once the parent is freed, not point at
    // freed memory. The child can then be added to the stage again like a new clip.
    EXPECT_EQ(kidClip->parent(), nullptr);
    kidClip->removeFromParent();
    EXPECT_TRUE(kidClip->stageBounds().empty());
    EXPECT_EQ(kidClip->stageMatrix().tx, 0);
    stage.root().addChild(kidClip);
    EXPECT_TRUE(kidClip->onStage());
    EXPECT_EQ(kidClip->parent(), &stage.root());
}

TEST_F(TimelineTest, ScriptThatReplacesItselfWhileRunningIsSafe) {
    int runs = 0;
    // Declared before it is assigned because the lambda has to name itself. It is captured by
    // reference along with runs, so the script may run only while this test body does.
    std::function<void()> again;
    again = [&] {
        ++runs;
        clip->addFrameScript(2, again);  // re-attach while running, as view scripts do
    };
    clip->addFrameScript(2, again);
    clip->gotoAndStop(2);
    EXPECT_EQ(runs, 1);
    clock.advanceFrames(1);
    EXPECT_EQ(runs, 2) << "re-attached to the shown frame: once more on the next tick";
    clock.advanceFrames(2);
    EXPECT_EQ(runs, 4) << "each run re-attaches it, so it runs on every tick";
}

TEST_F(TimelineTest, ParentsAdvanceBeforeChildren) {
    auto inner = box("Inner", 5, 5, 3);
    auto outer = box("Outer", 5, 5, 3);
    outer->children.push_back(place("in", inner, 1, 3));
    ClipRef o = Clip::create(outer, "o");
    stage.root().addChild(o);
    ClipRef in = o->child("in");
    std::vector<std::string> order;
    o->addFrameScript(2, [&] { order.push_back("outer"); });
    in->addFrameScript(2, [&] { order.push_back("inner"); });
    // The inner clip is set playing first, so the expected order can come only from their places
    // in the tree, not from the order of the play calls.
    in->play();
    o->play();
    clock.advanceFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(TimelineTest, AClipMovedUnderAnotherPlayingClipAdvancesAfterIt) {
    auto sym = box("Player", 5, 5, 3);
    ClipRef first = Clip::create(sym, "first"), second = Clip::create(sym, "second");
    stage.root().addChild(first);
    stage.root().addChild(second);
    std::vector<std::string> order;
    first->addFrameScript(2, [&] { order.push_back("first"); });
    first->addFrameScript(3, [&] { order.push_back("first"); });
    second->addFrameScript(2, [&] { order.push_back("second"); });
    second->addFrameScript(3, [&] { order.push_back("second"); });
    first->play();
    second->play();
    clock.advanceFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    // The first becomes a child of the second: from now on the second goes first.
    second->addChild(first);
    // Both clips stand on frame 2 here; the next tick takes them to 3, their last frame, where
    // each logs once more.
    order.clear();
    clock.advanceFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
}

TEST_F(TimelineTest, ResetByAFrameScriptDuringTheTickIsSafe) {
    auto sym = box("Player", 5, 5, 3);
    int ran = 0;
    for (int i = 0; i < 3; ++i) {
        ClipRef c = Clip::create(sym);
        stage.root().addChild(c);
        // The script empties the stage while its own clip is being advanced. The test keeps no
        // reference to these clips after the loop, so the tick itself has to cope with clips that
        // go away under it.
        c->addFrameScript(2, [&] {
            ++ran;
            stage.reset();
        });
        c->play();
    }
    clip = nullptr;
    clock.advanceFrames(1);  // the first script empties the stage; the rest are off it
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(stage.root().numChildren(), 0);
    clock.advanceFrames(2);
    EXPECT_EQ(ran, 1);
}

TEST_F(TimelineTest, RotationKeptWithinPlusMinus180) {
    // Whole turns are taken off or added: -270 + 360 = 90, 270 - 360 = -90, 540 - 360 = 180. Both
    // ends belong to the range, so 180 and -180 stay as set.
    struct Case { double set, want; } cases[] = {{-270, 90}, {270, -90}, {180, 180}, {-180, -180}, {540, 180}, {45, 45}};
    for (auto c : cases) {
        clip->setRotation(c.set);
        EXPECT_DOUBLE_EQ(clip->rotation(), c.want) << c.set;
    }
}
