// The connectivity guard: the pause, the no-internet pop-up a second later, and the way back.
#include <utility>

#include "timers_rig.h"

using namespace timers_test;

namespace {

// A device whose interface list the test sets.
class ListedNetwork : public plat::Network {
public:
    std::vector<plat::NetInterface> list;
    std::vector<plat::NetInterface> interfaces() override { return list; }
    // Setting the list tells nobody; the guard looks again only when this notice is sent.
    void change() { notifyChange(); }
};

// Each test begins in running play on the game screen with the banner set up, and with an emptied
// call log, so that a banner asked for later stands alone in it.
struct Guard : Rig {
    void SetUp() override {
        Rig::SetUp();
        Ads::BannerAdsSetup();
        gameScreen();
        chooseLevel();
        MainClass::reg.gametimeStart = true;
        newGame();
        calls();
    }
    bool popUpShown() { return shown("popUp"); }
    int soundsStopped() const { return p->app.soundsStopped(); }
};

}  // namespace

TEST_F(Guard, LosingTheNetworkPausesAtOnceAndShowsThePopUpASecondLater) {
    EXPECT_FALSE(popUpShown());
    // The button is armed even while the pop-up is hidden.
    EXPECT_TRUE(clip("popUp.okBtn")->armed());
    advance(2000);
    p->simNetwork()->setAllDown();
    advance(0);  // the change event
    EXPECT_TRUE(MainClass::reg.gameInterPause);
    EXPECT_FALSE(popUpShown());
    advance(999);
    EXPECT_FALSE(popUpShown());
    // The pause comes at once, but the sounds stop only together with the pop-up, at 1000 ms.
    EXPECT_EQ(soundsStopped(), 0);
    advance(1);
    EXPECT_TRUE(popUpShown());
    EXPECT_EQ(soundsStopped(), 1);
    advance(10000);
    // Two ticks from before the loss, 2 * 7 = 14; none of the eleven seconds offline counted.
    EXPECT_EQ(TimerClass::reg.Tscore, 14);

    p->simNetwork()->bringOneUp();
    advance(0);
    EXPECT_FALSE(popUpShown());
    EXPECT_FALSE(MainClass::reg.gameInterPause);
    // Coming back during play asks for the banner again.
    EXPECT_EQ(calls(), "ads.showBanner(smart, center, bottom)\n");
    advance(1000);
    EXPECT_EQ(TimerClass::reg.Tscore, 21);
}

TEST_F(Guard, ANetworkBackWithinASecondStillSeesThePopUpShowAtTheSecond) {
    p->simNetwork()->setAllDown();
    // Halfway through the delay. The return lifts the pause, but the step planned at the loss
    // stays planned and runs at 1000 ms.
    advance(500);
    p->simNetwork()->bringOneUp();
    advance(0);
    EXPECT_FALSE(MainClass::reg.gameInterPause);
    EXPECT_FALSE(popUpShown());
    advance(500);
    EXPECT_TRUE(popUpShown());  // the delayed step does not check again
    EXPECT_FALSE(MainClass::reg.gameInterPause);
    // The network is already up; it is the new change event that makes the guard look again and
    // hide the pop-up.
    p->simNetwork()->bringOneUp();
    advance(0);
    EXPECT_FALSE(popUpShown());
}

TEST_F(Guard, NoBannerIsAskedForWhilePlayTimeDoesNotCount) {
    MainClass::reg.gametimeStart = false;  // the home dialog's yes: back at the level chooser
    p->simNetwork()->setAllDown();
    advance(1000);
    EXPECT_TRUE(popUpShown());
    p->simNetwork()->bringOneUp();
    advance(0);
    EXPECT_FALSE(popUpShown());
    EXPECT_EQ(calls(), "");
}

TEST_F(Guard, OffTheGameScreenALostNetworkDoesNothing) {
    // The guard acts on the game screen, label a4. The two seconds below outlast the pop-up's
    // delay, so a late step would show too.
    main->gotoAndStop("a3");
    p->simNetwork()->setAllDown();
    advance(2000);
    EXPECT_FALSE(MainClass::reg.gameInterPause);
    EXPECT_EQ(soundsStopped(), 0);
}

TEST_F(Guard, TheFirstActiveInterfaceCountsAndAnEmptyListLeavesTheLastResult) {
    auto owned = std::make_unique<ListedNetwork>();
    // The platform takes ownership in the next line; this plain pointer stays valid while the
    // platform keeps the network.
    ListedNetwork* net = owned.get();
    p->network = std::move(owned);
    // The online check is fixed to true, so that the interface list alone decides the result.
    p->services->setOnlineCheck([] { return true; });
    // Set-up ran this for the earlier network; it is run again so that the guard follows the new
    // one.
    InternetClass::INTERNETCHECKFUN();

    struct Case {
        const char* what;
        std::vector<plat::NetInterface> list;
        bool connected;
    };
    // The order matters: an empty list keeps the result of the case before it, once true and once
    // false.
    const Case cases[] = {
        {"first down, second up", {{"wlan0", false}, {"eth0", true}}, true},
        {"empty list after a connected check", {}, true},
        {"all down", {{"wlan0", false}, {"eth0", false}}, false},
        {"empty list after a lost network", {}, false},
        {"one up", {{"eth0", true}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        net->list = c.list;
        net->change();
        // Checked without moving the clock, so the result and the pause must be in place when
        // change returns.
        EXPECT_EQ(InternetClass::reg.hasWifi || InternetClass::reg.hasMobile, c.connected);
        EXPECT_EQ(MainClass::reg.gameInterPause, !c.connected);
    }
    // The last case is connected, so with this flag false it is hasWifi that is set, even for
    // eth0.
    EXPECT_FALSE(InternetClass::reg.hasMobile);
}

TEST_F(Guard, ThePopUpsButtonQuitsTheApp) {
    p->simNetwork()->setAllDown();
    advance(1000);
    ASSERT_TRUE(popUpShown());
    // Losing the network does not itself ask the app to quit; only the tap does.
    EXPECT_FALSE(p->app.quitRequested());
    tap("popUp.okBtn");
    EXPECT_TRUE(p->app.quitRequested());
}
