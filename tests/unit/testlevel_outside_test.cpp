// What the scripted runs on the test level cannot see, driven in-process on the same game: the
// stores after quitting from the no-internet pop-up, the video advertisement of the ad break, the
// walkthrough pages that the hint opens, and the banner asked for again when the network is back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testlevel_rig.h"

namespace {

const std::string kS = "MCClip.TestLevelMClip.";
const std::string kPage1 = "https://example.com/walkthrough/level1 _blank";

class OnTheTestLevel : public TestLevelRig {
protected:
    void toSelectionPanel() {
        tap("LevelSelectMc.l1");
        frames(40);
    }
    void newGame() {
        toLevelChoice();
        tap("SelectionMc.play_btn");
        frames(1);
    }
    void leaveAndContinue() {
        tap("SelectionMc.hm_btn");
        tap("HomeMc.hmeYesBtn");
        toSelectionPanel();
        tap("SelectionMc.loadbtn");
        frames(2);
    }
    void yes() {
        tap("SelectionMc.hint");
        tap("watch_vid.vid_Btn");
    }
    int calls(const char* service, const char* op) const { return p_->services->log().count(service, op); }
    std::vector<std::string> pages() const {
        std::vector<std::string> v;
        for (const auto& o : p_->recordingBrowser()->opened()) v.push_back(o.url + " " + o.target);
        return v;
    }
    std::string stored(const char* store) const { return mem_->raw(store).value_or("(none)"); }
};

}  // namespace

TEST_F(OnTheTestLevel, QuittingFromThePopUpSavesTheGameFirst) {
    start();
    newGame();
    tap(kS + "Clip1.m1");
    frames(1);
    tap(kS + "Clip1.m1.m1_1.obj2_0");
    ms(2000);  // two seconds of play
    ASSERT_EQ(stored("level1shared").find(R"("array":[2])"), std::string::npos);
    p_->simNetwork()->setAllDown();
    ms(1000);
    ASSERT_TRUE(shown("popUp"));

    tap("popUp.okBtn");
    EXPECT_TRUE(p_->app.quitRequested());
    // The open close-up of hotspot 1 in view "a1", the inventory, and the play record still counting.
    EXPECT_NE(stored("mainsharedshhh").find(R"(["",1,0,1,true])"), std::string::npos) << stored("mainsharedshhh");
    EXPECT_NE(stored("level1shared").find(R"("array":[2])"), std::string::npos) << stored("level1shared");
    EXPECT_NE(stored("sublevel1shared").find(R"("gametimeStart":true)"), std::string::npos);
    EXPECT_NE(stored("sublevel1shared").find(R"("timeCnt":478)"), std::string::npos) << stored("sublevel1shared");
}

TEST_F(OnTheTestLevel, TheBreakShowsTheHeldVideoAtItsThirdLabelAndNoneWithoutANetwork) {
    start();
    newGame();
    ms(480000);
    plat::ClipRef ins = at("nMc.ins");
    ASSERT_TRUE(ins);
    ASSERT_EQ(at("nMc")->currentLabel(), "a2");
    const int before = calls("video", "showAd");
    while (ins->currentFrame() < ins->frameOf("a3") - 1) frames(1);
    EXPECT_EQ(calls("video", "showAd"), before);
    frames(1);
    EXPECT_EQ(ins->currentLabel(), "a3");
    EXPECT_EQ(calls("video", "showAd"), before + 1);
    frames(60);
    ASSERT_EQ(at("nMc")->currentLabel(), "a1");

    // The next break, with the network gone as it starts: the break plays to its end with nothing
    // shown, though an advertisement is held again.
    ms(6000);  // the first advertisement has closed and the next one is loaded
    ASSERT_TRUE(MainClass::reg.RequestFilled);
    for (int i = 0; i < 481 * 30 && at("nMc")->currentLabel() != "a2"; ++i) frames(1);
    ASSERT_EQ(at("nMc")->currentLabel(), "a2");
    p_->simNetwork()->setAllDown();
    ms(1);
    ASSERT_TRUE(MainClass::reg.gameInterPause);
    frames(90);
    EXPECT_EQ(at("nMc")->currentLabel(), "a1");
    EXPECT_EQ(calls("video", "showAd"), before + 1);
}

TEST_F(OnTheTestLevel, TheHintOpensTheWalkthroughAfterTheAdvertisementOnceAVisit) {
    p_->services->setVideoMode(plat::VideoMode::NoFill);
    start();
    newGame();
    // No advertisement loaded: the page at once.
    yes();
    EXPECT_EQ(pages(), std::vector<std::string>{kPage1});
    EXPECT_EQ(calls("video", "showAd"), 0);

    // One loaded: the advertisement first, the page when it closes.
    p_->services->setVideoMode(plat::VideoMode::Fill);
    ms(1000);
    yes();
    EXPECT_EQ(calls("video", "showAd"), 1);
    EXPECT_EQ(pages().size(), 1u);
    ms(5000);
    EXPECT_EQ(pages(), (std::vector<std::string>{kPage1, kPage1}));

    // Later in the same visit, and after play again, the page at once.
    ms(1000);
    ASSERT_TRUE(MainClass::reg.RequestFilled);
    yes();
    EXPECT_EQ(pages().size(), 3u);
    finishTestLevel();
    tap("FinPage.again_btn");
    tap("SelectionMc.play_btn");
    frames(1);
    yes();
    EXPECT_EQ(pages().size(), 4u);
    EXPECT_EQ(calls("video", "showAd"), 1);

    // Leaving through the home dialog starts a new visit: the advertisement first again.
    leaveAndContinue();
    yes();
    EXPECT_EQ(calls("video", "showAd"), 2);
    EXPECT_EQ(pages().size(), 4u);
    ms(5000);
    EXPECT_EQ(pages().size(), 5u);
}

TEST_F(OnTheTestLevel, TheBannerIsAskedForAgainWhenTheNetworkComesBackWhilePlayTimeCounts) {
    start();
    newGame();
    const int before = calls("ads", "showBanner");
    p_->simNetwork()->setAllDown();
    ms(10);
    p_->simNetwork()->bringOneUp();
    ms(10);
    EXPECT_EQ(calls("ads", "showBanner"), before + 1);

    // Left through the home dialog, play time no longer counts: no banner asked for.
    tap("SelectionMc.hm_btn");
    tap("HomeMc.hmeYesBtn");
    p_->simNetwork()->setAllDown();
    ms(10);
    p_->simNetwork()->bringOneUp();
    ms(10);
    EXPECT_EQ(calls("ads", "showBanner"), before + 1);
}
