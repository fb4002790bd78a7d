// The hint: the dialog, the video advertisement the first time in a visit, and the walkthrough page.
#include "timers_rig.h"

using namespace timers_test;

namespace {

// Sets a walkthrough address for level 3 only; the list counts from 0, so that level's entry is
// index 2.
struct Hint : Rig {
    void SetUp() override {
        Rig::SetUp();
        p->settings.walkthroughUrls[2] = "https://example.org/walk/three";
    }
    // The game screen with level 3 in play and the start-up services; `fill` says whether the
    // video network fills requests.
    void play(bool fill) {
        // The mode must be set before the services start, because start-up already sends a
        // request; the 500 ms after it leave time for the answer.
        p->services->setVideoMode(fill ? plat::VideoMode::Fill : plat::VideoMode::NoFill);
        services();
        advance(500);
        gameScreen();
        chooseLevel(3);
        MainClass::reg.gametimeStart = true;
        newGame();
        // Empties the call log, so that a test sees only the calls made after play began.
        calls();
    }
    void openHint() {
        plat::Event e;
        MainClass::hintBtnFun(e);
    }
    bool dialogShown() { return shown("watch_vid"); }
    // The form in which pagesOpened gives a page: the address, a space and the target window.
    static constexpr const char* kPage = "https://example.org/walk/three _blank";
};

}  // namespace

TEST_F(Hint, YesWithoutAnAdvertisementOpensThePageAtOnce) {
    play(false);
    openHint();
    EXPECT_TRUE(dialogShown());
    EXPECT_TRUE(MainClass::reg.Hint_clicked);
    tap("watch_vid.vid_Btn");
    // With no advertisement to wait for, the same tap closes the dialog, clears Hint_clicked and
    // opens the page.
    EXPECT_FALSE(dialogShown());
    EXPECT_FALSE(MainClass::reg.Hint_clicked);
    EXPECT_EQ(pagesOpened(), std::vector<std::string>{kPage});
    EXPECT_EQ(p->services->log().count("video", "showAd"), 0);
    advance(1000);
    EXPECT_EQ(TimerClass::reg.Tscore, 7);  // the timers go on
}

TEST_F(Hint, TheFirstYesInAVisitShowsTheAdvertisementAndThePageOpensWhenItCloses) {
    play(true);
    ASSERT_TRUE(MainClass::reg.RequestFilled);
    openHint();
    tap("watch_vid.vid_Btn");
    EXPECT_EQ(calls(), "video.showAd(<id>)\n");
    // The dialog and Hint_clicked stay until the advertisement closes; the open dialog is also
    // what holds the score at 0 meanwhile.
    EXPECT_TRUE(dialogShown());
    EXPECT_TRUE(MainClass::reg.Hint_clicked);
    EXPECT_TRUE(pagesOpened().empty());
    advance(4999);
    EXPECT_EQ(TimerClass::reg.Tscore, 0);  // still while the dialog is open
    EXPECT_TRUE(pagesOpened().empty());

    // The advertisement lasts 5000 ms, and this is the last of them. Its closing does the rest of
    // the yes: it hides the dialog, opens the page, sets screenDismiss and asks for the next
    // advertisement.
    advance(1);  // the advertisement closes
    EXPECT_FALSE(dialogShown());
    EXPECT_FALSE(MainClass::reg.Hint_clicked);
    EXPECT_TRUE(MainClass::reg.screenDismiss);
    EXPECT_EQ(pagesOpened(), std::vector<std::string>{kPage});
    EXPECT_EQ(calls(), "video.requestAd(<id>)\n");
    advance(1000);
    EXPECT_TRUE(MainClass::reg.RequestFilled);  // a new one is loaded: the next yes still opens the page at once

    openHint();
    tap("watch_vid.vid_Btn");
    // screenDismiss is still set, so this yes passes over the filled advertisement and opens the
    // page directly.
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(pagesOpened().size(), 2u);
    EXPECT_EQ(p->services->log().count("video", "showAd"), 0);
}

TEST_F(Hint, LeavingThroughTheHomeDialogBringsTheAdvertisementBack) {
    play(true);
    openHint();
    tap("watch_vid.vid_Btn");
    // 5000 ms for the advertisement and another 1000 for the request made at its closing to be
    // filled, so that only screenDismiss could keep the next one from showing.
    advance(6000);
    ASSERT_TRUE(MainClass::reg.screenDismiss);
    ASSERT_TRUE(MainClass::reg.RequestFilled);
    calls();
    // The home dialog's yes clears the hint flags; play again and the finish leave them.
    MainClass::reg.Hint_clicked = MainClass::reg.yes_Clicked = MainClass::reg.no_Clicked = MainClass::reg.screenDismiss = false;
    openHint();
    tap("watch_vid.vid_Btn");
    // With screenDismiss lowered, a yes counts as the first of a visit again and waits for the
    // advertisement.
    EXPECT_EQ(calls(), "video.showAd(<id>)\n");
    EXPECT_TRUE(dialogShown());
}

TEST_F(Hint, APageOpenedWithoutAnAdvertisementLeavesTheNextYesToShowOne) {
    play(false);
    openHint();
    tap("watch_vid.vid_Btn");
    ASSERT_EQ(pagesOpened().size(), 1u);
    // The flag is set by an advertisement closing, not by the page opening, so this visit's
    // advertisement is still to come.
    EXPECT_FALSE(MainClass::reg.screenDismiss);
    p->services->setVideoMode(plat::VideoMode::Fill);
    advance(500);  // the repeated request is filled now
    ASSERT_TRUE(MainClass::reg.RequestFilled);
    calls();
    openHint();
    tap("watch_vid.vid_Btn");
    EXPECT_EQ(calls(), "video.showAd(<id>)\n");
    EXPECT_TRUE(dialogShown());
}

TEST_F(Hint, YesWhilePausedForTheNetworkDoesNothingAndNoCloses) {
    play(true);
    openHint();
    p->simNetwork()->setAllDown();
    // Delivers the change event without letting time pass: play is paused, but the pop-up, due a
    // second later, does not yet cover the dialog's buttons.
    advance(0);
    ASSERT_TRUE(MainClass::reg.gameInterPause);
    calls();
    tap("watch_vid.vid_Btn");
    EXPECT_EQ(calls(), "");
    EXPECT_TRUE(dialogShown());
    // The refused yes leaves the dialog as it was, so no can still close it and clear the flag.
    EXPECT_TRUE(MainClass::reg.Hint_clicked);
    tap("watch_vid.vidNo_Btn");
    EXPECT_FALSE(dialogShown());
    EXPECT_FALSE(MainClass::reg.Hint_clicked);
    EXPECT_TRUE(pagesOpened().empty());
}

TEST_F(Hint, NoClosesTheDialogAndTheTimersGoOn) {
    play(true);
    advance(2000);
    openHint();
    advance(30000);
    // Two ticks before the dialog opened, 14 and 478; the thirty seconds behind it add nothing.
    EXPECT_EQ(TimerClass::reg.Tscore, 14);
    EXPECT_EQ(TimerClass::reg.TtimeCnt, 478);
    tap("watch_vid.vidNo_Btn");
    EXPECT_FALSE(dialogShown());
    advance(1000);
    EXPECT_EQ(TimerClass::reg.Tscore, 21);
    EXPECT_EQ(TimerClass::reg.TtimeCnt, 477);
    EXPECT_TRUE(pagesOpened().empty());
}

TEST_F(Hint, TheBreaksAdvertisementClosingOpensNoPage) {
    play(true);
    // Shows the same kind of advertisement with no hint asked for. Its closing requests the next
    // one as usual, but opens no page and leaves screenDismiss false, so the first hint still
    // shows its own.
    Ads::VideoAdBreakFun();
    advance(5000);
    EXPECT_EQ(calls(), "video.showAd(<id>)\nvideo.requestAd(<id>)\n");
    EXPECT_TRUE(pagesOpened().empty());
    EXPECT_FALSE(MainClass::reg.screenDismiss);
}
