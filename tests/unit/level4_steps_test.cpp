// Level 4 on its real authored clips, with the shell's references set by hand: m20's third copy
// unlocks hotspots 21 to 23 even when the close-up is left during its last animation (a down press
// once an ad break's end has given input back), and a game saved in that stretch opens them too.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "com/level4/Globe4.h"
#include "com/shell/Shell.h"
#include "com/level/LevelDef.h"
#include "com/level4/Level4.h"
#include "platform/platform.h"
#include "level_rig.h"

namespace {

using plat::ClipRef;

struct Level4Test : ::testing::Test, LevelRig {
    void SetUp() override {
        std::string err;
        ASSERT_TRUE(setUpLevel(4, Level4::install, &err)) << err;
    }
    void TearDown() override { tearDownLevel(); }
    static LevelHooks& L4() { return LevelTable::levels[4]; }
    ClipRef at(const std::string& path) const {
        return MainClass::reg.currentMovieClip ? MainClass::reg.currentMovieClip->find(path) : nullptr;
    }

    // Level choice at view 5.
    void startAtView5() { startAt(5); }
    void startAt(int view) { startLevel(view); }
    // The shell opens hotspot k of view v (a close-up restored open on continue: also when it is no
    // longer armed); its first state runs on the next frame.
    ClipRef open(int v, int k, bool restored = false) {
        ClipRef hs = at("Clip" + std::to_string(v) + ".m" + std::to_string(k));
        EXPECT_TRUE(hs && (restored || hs->armed())) << "m" << k << " is armed";
        if (!hs) return nullptr;
        MainClass::reg.MClip = hs;
        MainClass::reg.DOWNPRESSED = true;
        MainClass::reg.TopCount = k;
        hs->gotoAndStop(2);
        L4().run(L4().BtnVisibleFun);
        frames(1);
        return hs->child("m" + std::to_string(k) + "_1");
    }
    // m20: its first state registers the target 300 ms later.
    ClipRef openM20() {
        ClipRef c = open(5, 20);
        wait(300);
        return c;
    }
    // A good drop of the registered item, as the shell makes it.
    void drop(int item) {
        ASSERT_EQ(MainClass::reg.HIT_ID, item);
        ClipRef t = MainClass::reg.HIT_PARENT_CLIP;
        ASSERT_TRUE(t);
        tbl::Ints& a = Globe4::array;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] == item) {
                a.erase(a.begin() + static_cast<long>(i));
                break;
            }
        lvl::dropAccepted(t);
        t->gotoAndPlay(t->currentFrame() + 1);
        MainClass::reg.HIT_ID = 0;
        MainClass::reg.HIT_MOVE_CLIP = nullptr;
        MainClass::reg.HIT_PARENT_CLIP = nullptr;
    }
    static bool step(int n) { return Globe4::HitProcessArr[static_cast<std::size_t>(n)] == 1; }
    // The third copy placed as the shell places it: the step of the copy, the marker, then the
    // target plays on from its next frame.
    void placeLastCopy(const ClipRef& target) {
        ASSERT_EQ(MainClass::reg.HIT_ID, 4);
        ASSERT_EQ(MainClass::reg.HIT_PARENT_CLIP.lock(), target);
        Globe4::OBJECT4COUNT = 0;
        Globe4::OBJECT4HITCOUNT = 3;
        Globe4::HitProcessArr[34] = 1;
        Globe4::ObjectTakeArr[4] = 0;
        Globe4::array.clear();
        lvl::dropAccepted(target);
        target->gotoAndPlay(target->currentFrame() + 1);
        MainClass::reg.HIT_ID = 0;
        MainClass::reg.HIT_MOVE_CLIP = nullptr;
        MainClass::reg.HIT_PARENT_CLIP = nullptr;
    }
    static bool unlocked() {
        for (int k = 21; k <= 23; ++k)
            if (Globe4::CompleteArr[static_cast<std::size_t>(k)] != 0) return false;
        return true;
    }
    void twoCopiesPlaced() {
        Globe4::HitProcessArr[32] = Globe4::HitProcessArr[33] = 1;
        Globe4::OBJECT4COUNT = 1;
        Globe4::OBJECT4HITCOUNT = 2;
        Globe4::OBJECT4COUNT_1 = Globe4::OBJECT4COUNT_2 = Globe4::OBJECT4COUNT_3 = 1;
        Globe4::ObjectTakeArr[4] = 1;
        Globe4::array = {4};
    }
};

}  // namespace

// Left during the last animation: the close-up is gone before its "a2" could run, and view 5's
// script, run again by the closing, unlocks hotspots 21 to 23 from steps 32 to 34 and offers item 18.
TEST_F(Level4Test, ADownPressDuringM20sLastAnimationLeavesHotspots21To23Unlocked) {
    twoCopiesPlaced();
    startAtView5();
    ClipRef m20 = openM20();
    ASSERT_TRUE(m20);
    EXPECT_EQ(m20->currentLabel(), "a1");
    placeLastCopy(m20);
    frames(2);
    EXPECT_FALSE(inputOn()) << "input is off from the drop to the recording state";
    EXPECT_EQ(m20->currentLabel(), "a1") << "still in its animation";
    EXPECT_FALSE(unlocked());

    MainClass::EnabledFunc();  // an ad break ending meanwhile gives input back
    plat::Event e;
    MainClass::DownBtnFun(e);
    frames(2);
    EXPECT_FALSE(m20->onStage()) << "the close-up is closed";
    EXPECT_TRUE(unlocked());
    for (int k = 21; k <= 23; ++k) EXPECT_TRUE(at("Clip5.m" + std::to_string(k))->armed()) << "m" << k;
    EXPECT_FALSE(at("Clip5.m20")->armed()) << "m20 is complete";
    EXPECT_TRUE(at("Clip5.obj18_0")->hasListener(plat::EventType::Tap, MainClass::ObjectTakeClipFun));
    EXPECT_TRUE(inputOn());
}

// The same without leaving: m20's "a2" unlocks them, input back on there, item 18 offered at once
// while the close-up stays open; the hotspots are armed once it is closed.
TEST_F(Level4Test, TheLastCopyUnlocksHotspots21To23AtM20sSecondState) {
    twoCopiesPlaced();
    startAtView5();
    ClipRef m20 = openM20();
    placeLastCopy(m20);
    frames(10);
    EXPECT_EQ(m20->currentLabel(), "a2");
    EXPECT_TRUE(inputOn());
    EXPECT_TRUE(unlocked());
    EXPECT_TRUE(at("Clip5.obj18_0")->hasListener(plat::EventType::Tap, MainClass::ObjectTakeClipFun));
    EXPECT_FALSE(at("Clip5.m21")->armed()) << "not while m20 is open";
    plat::Event e;
    MainClass::DownBtnFun(e);
    frames(2);
    for (int k = 21; k <= 23; ++k) EXPECT_TRUE(at("Clip5.m" + std::to_string(k))->armed()) << "m" << k;
}

// A game saved with the three copies placed but hotspots 21 to 23 still locked (the stretch of the
// last animation) opens them when view 5 is next shown.
TEST_F(Level4Test, ASaveFromTheLastAnimationOpensHotspots21To23OnView5) {
    twoCopiesPlaced();
    Globe4::HitProcessArr[34] = 1;
    Globe4::OBJECT4COUNT = 0;
    Globe4::OBJECT4HITCOUNT = 3;
    Globe4::array.clear();
    ASSERT_FALSE(unlocked());
    startAtView5();
    frames(1);
    EXPECT_TRUE(unlocked());
    for (int k = 21; k <= 23; ++k) EXPECT_TRUE(at("Clip5.m" + std::to_string(k))->armed()) << "m" << k;
    // Once their rows are full they lock again at the next arming, and stay so.
    Globe4::ObjectTakeArr[22] = 1;
    MainClass::ZoomCallFun(19, 23);
    EXPECT_EQ(Globe4::CompleteArr[21], 1);
    L4().run(L4().LevelMCInitCallFun);
    frames(2);
    EXPECT_EQ(Globe4::CompleteArr[21], 1);
    EXPECT_FALSE(at("Clip5.m21")->armed());
}

// The clue spots record their clue as the drop's animation starts: a save in that stretch (item 15
// already used up) keeps the clue, and m11 reopens on its end state.
TEST_F(Level4Test, AClueSpotKeepsItsUsedItemsClueThroughItsAnimation) {
    Globe4::ObjectTakeArr[15] = 1;
    Globe4::array = {15};
    startAt(3);
    ClipRef m11 = open(3, 11);
    drop(15);
    frames(1);
    EXPECT_TRUE(step(16)) << "recorded with the drop";
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(m11->currentLabel(), "a2");
    frames(10);
    EXPECT_EQ(m11->currentLabel(), "a3");
    EXPECT_TRUE(inputOn());
}

// m21's waiting state "a3" runs the guard of item 13: with m5 done first (in play always) item 13 is
// used up; had m21 had it first, it would come back once, and a reopening gives nothing again.
TEST_F(Level4Test, M21sWaitingStateGuardsItem13ForTheUserThatHasNotHadIt) {
    struct Case {
        bool m5First;
        bool back;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.m5First ? "m5 first" : "m21 first");
        Shell::resetAllState();
        Globe4::reset_fun();
        MainClass::reg.ClassRef = globeRefOf<Globe4>();
        MainClass::reg.LevelClip = plat::Clip::createEmpty("l4");
        MainClass::reg.LevelClip->setField("num", 4);
        for (int k = 21; k <= 23; ++k) Globe4::CompleteArr[static_cast<std::size_t>(k)] = 0;
        if (c.m5First) Globe4::HitProcessArr[21] = Globe4::HitProcessArr[23] = 1;
        Globe4::ObjectTakeArr[13] = 1;
        Globe4::array = {13};
        if (MainClass::reg.currentMovieClip) MainClass::reg.currentMovieClip->removeFromParent();
        startAt(5);
        ClipRef m21 = open(5, 21);
        drop(13);
        frames(10);
        EXPECT_EQ(m21->currentLabel(), "a3");
        EXPECT_TRUE(step(22));
        EXPECT_EQ(step(24), c.back);
        EXPECT_EQ(Globe4::array, c.back ? tbl::Ints{13} : tbl::Ints{});
        EXPECT_EQ(MainClass::reg.HIT_ID, 9) << "then it waits for item 9";
        // Reopened: the guard gives nothing a second time.
        Globe4::array.clear();
        plat::Event e;
        MainClass::DownBtnFun(e);
        frames(2);
        m21 = open(5, 21);
        frames(2);
        EXPECT_EQ(m21->currentLabel(), "a3");
        EXPECT_TRUE(Globe4::array.empty());
    }
}

// The exit saved after item 17 arrived (step 36) but before its end state: reopened, it starts at
// "a1"; its tap opener leads straight to the end, which ends the level (the record is reset).
TEST_F(Level4Test, AnExitSavedAfterItsItemEndsTheLevelThroughItsOpener) {
    Globe4::HitProcessArr[36] = 1;
    Globe4::CompleteArr[13] = 0;
    startAt(3);
    EXPECT_FALSE(at("Clip3.m13")->armed()) << "complete by its row";
    ClipRef m13 = open(3, 13, true);
    EXPECT_EQ(m13->currentLabel(), "a1");
    ClipRef opener = m13->child("clickmc");
    ASSERT_TRUE(opener && opener->armed());
    plat::Rect b = opener->stageBounds();
    p->stage.pointerDown(b.cx(), b.cy());
    p->stage.pointerUp(b.cx(), b.cy());
    EXPECT_EQ(m13->currentLabel(), "a4");
    EXPECT_TRUE(inputOn());
    EXPECT_FALSE(step(36)) << "the level's end resets its record";
    EXPECT_FALSE(MainClass::reg.DOWNPARENT_PRESSED);
}
