// The shell on the test level, driven in-process where a script cannot look: the main store kept
// whole when its writes fail, and the inventory page after play again.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "testlevel_rig.h"

namespace {

class InProcess : public TestLevelRig {};

const std::string kS = "MCClip.TestLevelMClip.";

}  // namespace

TEST_F(InProcess, EmptyingTheMainStoreNeverLosesTheOtherLevelsRows) {
    const std::string stored =
        R"({"FrameArr":["",["",0,0,0,false],["",3,1,4,true],["",2,0,0,false],["",0,0,0,false],["",5,2,9,true]]})";
    mem_->inject("mainsharedshhh", stored);
    start();
    toLevelChoice();
    // Every write fails from now on: the store is emptied and written back in one replace, so the
    // old contents stay until a write succeeds.
    mem_->failWrites(true);
    tap("SelectionMc.play_btn");
    EXPECT_EQ(mem_->raw("mainsharedshhh").value_or("(none)"), stored);
    EXPECT_TRUE(at(kS + "Clip1"));
    mem_->failWrites(false);
    tap("SelectionMc.hm_btn");
    tap("HomeMc.hmeYesBtn");
    const std::string now = mem_->raw("mainsharedshhh").value_or("");
    EXPECT_NE(now.find(R"(["",3,1,4,true])"), std::string::npos) << now;
    EXPECT_NE(now.find(R"(["",1,0,0,false])"), std::string::npos) << now;
}

TEST_F(InProcess, NewGameAfterPlayAgainShowsAFreshInventoryPage) {
    start();
    toLevelChoice();
    tap("SelectionMc.play_btn");
    frames(1);
    // What a run leaves on its page: an icon on a slot, a count, the page scrolled.
    plat::ClipRef page = MainClass::reg.ContentClip;
    ASSERT_TRUE(page);
    plat::ClipRef icon = page->child("md4");
    ASSERT_TRUE(icon && icon->child("stxt"));
    icon->setPos(50, 80);
    icon->child("stxt")->setText("3");
    page->setY(-399);
    finishTestLevel();
    if (HasFatalFailure()) return;
    tap("FinPage.again_btn");
    tap("SelectionMc.play_btn");
    frames(1);
    plat::ClipRef fresh = MainClass::reg.ContentClip;
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, page);
    EXPECT_EQ(fresh, at("pannals.content1"));
    EXPECT_EQ(fresh->y(), 0);
    EXPECT_EQ(fresh->child("md4")->x(), 1500);
    EXPECT_EQ(fresh->child("md4")->child("stxt")->text(), "");
}

TEST_F(InProcess, GoingToTheBackgroundFreezesARunningAdBreakOnlyBetweenItsFrames2And88) {
    start();
    frames(40);
    tap("play_btn");
    tap("next_btns");
    struct Case {
        int frame;
        bool frozen;
    };
    for (const Case c : {Case{1, false}, Case{2, true}, Case{50, true}, Case{88, true}, Case{89, false}}) {
        plat::ClipRef nMc = at("nMc");
        nMc->gotoAndStop("a2");
        plat::ClipRef ins = nMc->child("ins");
        ASSERT_TRUE(ins);
        if (c.frame > 1) ins->gotoAndPlay(c.frame);
        p_->app.fireDeactivate();
        EXPECT_TRUE(MainClass::reg.timedeactive) << c.frame;
        EXPECT_EQ(MainClass::reg.adStatus, c.frozen) << c.frame;
        EXPECT_EQ(ins->playing(), c.frame > 1 && !c.frozen) << c.frame;
        p_->app.fireActivate();
        EXPECT_TRUE(p_->app.keepAwake());
        p_->app.fireStageActivate();
        EXPECT_FALSE(MainClass::reg.timedeactive) << c.frame;
        EXPECT_FALSE(MainClass::reg.adStatus) << c.frame;
        EXPECT_EQ(ins->playing(), c.frame > 1) << c.frame << ": a frozen break plays on";
        nMc->gotoAndStop("a1");
    }
}
