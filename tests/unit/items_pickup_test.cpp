// Pickups, their flight into the panel, the inventory layout, removal and scrolling.
#include <cmath>

#include "items_fixture.h"

using namespace items;

namespace {

// Distance of p from the line through a and b.
double offLine(plat::Point p, plat::Point a, plat::Point b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    return std::fabs(dy * (p.x - a.x) - dx * (p.y - a.y)) / std::hypot(dx, dy);
}

}  // namespace

TEST_F(ItemsTest, PickupFliesToTheCentreGrowsShrinksAndGoesToThePanel) {
    chooseLevel(1);
    ClipRef c = pickup(12);
    const plat::Point start = centre(c);
    const double t0 = platform->clock.nowMs();
    auto until = [&](double t) { ms(t0 + t - platform->clock.nowMs()); };
    tap(c);

    // Taken at once, the clip hidden and disarmed, input off, the picture at the tap point.
    EXPECT_EQ(M::reg.CollectNum, 12);
    EXPECT_EQ(Rec::ObjectTakeArr[12], 1);
    EXPECT_EQ(Rec::array, (std::vector<int>{12}));
    EXPECT_FALSE(c->visible());
    EXPECT_FALSE(c->armed());
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(M::reg.CalledClip->currentFrame(), 12);
    EXPECT_DOUBLE_EQ(picture()->x(), start.x);
    EXPECT_DOUBLE_EQ(picture()->y(), start.y);
    EXPECT_DOUBLE_EQ(picture()->scaleX(), 1);

    // (a) 0.5 s: in a straight line to the centre, growing.
    const plat::Point mid{400, 240};
    for (int f = 0; f < 12; ++f) {
        frames(1);
        EXPECT_LT(offLine({picture()->x(), picture()->y()}, start, mid), 1e-6);
        EXPECT_GT(picture()->scaleX(), 1);
        EXPECT_LT(picture()->scaleX(), 2);
        EXPECT_DOUBLE_EQ(picture()->scaleX(), picture()->scaleY());
    }
    until(500);  // the end of the first leg
    EXPECT_DOUBLE_EQ(picture()->x(), 400);
    EXPECT_DOUBLE_EQ(picture()->y(), 240);
    EXPECT_DOUBLE_EQ(picture()->scaleX(), 2);
    EXPECT_FALSE(inputOn());

    // (b) 0.3 s: back to scale 1 where it is.
    ms(300);
    EXPECT_DOUBLE_EQ(picture()->x(), 400);
    EXPECT_DOUBLE_EQ(picture()->scaleX(), 1);
    EXPECT_DOUBLE_EQ(picture()->scaleY(), 1);
    EXPECT_FALSE(inputOn());

    // (c) 0.3 s, sine in: in a straight line to the panel, slow at first.
    const plat::Point end{746, 86};
    double lastX = 400;
    for (int f = 0; f < 8; ++f) {
        frames(1);
        EXPECT_LT(offLine({picture()->x(), picture()->y()}, mid, end), 1e-6);
        EXPECT_GE(picture()->x(), lastX);
        lastX = picture()->x();
    }
    EXPECT_GT(lastX, 600);
    EXPECT_FALSE(inputOn());

    // The end: parked, input on, the icon on slot 0.
    until(1100);
    EXPECT_DOUBLE_EQ(picture()->x(), -500);
    EXPECT_DOUBLE_EQ(picture()->scaleX(), 1);
    EXPECT_TRUE(inputOn());
    EXPECT_DOUBLE_EQ(icon(12)->x(), slot(0)->x());
    EXPECT_DOUBLE_EQ(icon(12)->y(), slot(0)->y());
    EXPECT_TRUE(icon(12)->visible());
    EXPECT_EQ(platform->tweens().active(), 0);
}

TEST_F(ItemsTest, NothingCanBeTakenPressedOrScrolledDuringAFlight) {
    chooseLevel(1);
    give({2});
    tap(pickup(12));
    ms(200);
    tap(pickup(22));  // input is off
    EXPECT_TRUE(pickup(22)->visible());
    EXPECT_EQ(Rec::ObjectTakeArr[22], 0);
    press(icon(2));
    platform->stage.pointerUp(0, 0);
    EXPECT_FALSE(M::reg.DragObject);
    EXPECT_EQ(M::reg.INWIND_INT, 0);
    press(arrow("Up_Arr"));
    platform->stage.pointerUp(0, 0);
    ms(1000);
    EXPECT_DOUBLE_EQ(M::reg.ContentClip->y(), 0);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(Rec::array, (std::vector<int>{12, 2}));
}

TEST_F(ItemsTest, InventoryIsLaidOutNewestFirstAndRemovalClosesTheGap) {
    chooseLevel(1);
    pickUp(2);
    pickUp(12);
    pickUp(22);
    EXPECT_EQ(Rec::array, (std::vector<int>{22, 12, 2}));
    for (int i = 0; i < 3; ++i) {
        ClipRef c = icon(Rec::array[static_cast<std::size_t>(i)]);
        EXPECT_DOUBLE_EQ(c->x(), slot(i)->x());
        EXPECT_DOUBLE_EQ(c->y(), slot(i)->y()) << "place " << i;
        EXPECT_EQ(c->currentFrame(), 1);
        EXPECT_DOUBLE_EQ(c->alpha(), 1);
    }
    EXPECT_DOUBLE_EQ(icon(1)->x(), 1500) << "an icon not held stays where the page puts it";

    M::PannalSpliceFun(12);
    EXPECT_EQ(Rec::array, (std::vector<int>{22, 2}));
    EXPECT_DOUBLE_EQ(icon(12)->x(), 1500);
    EXPECT_DOUBLE_EQ(icon(2)->y(), slot(1)->y());

    M::PannalSpliceFun(30);  // not held: only the layout again
    EXPECT_EQ(Rec::array, (std::vector<int>{22, 2}));
}

TEST_F(ItemsTest, AnItemAlreadyTakenOnlyFlies) {
    chooseLevel(1);
    give({12});
    tap(pickup(12));
    EXPECT_FALSE(pickup(12)->visible());
    ms(1200);
    EXPECT_EQ(Rec::array, (std::vector<int>{12}));
    EXPECT_TRUE(inputOn());
}

TEST_F(ItemsTest, ANameThatIsNoPickupNameDoesNothing) {
    chooseLevel(1);
    for (const char* name : {"obj_0", "objx_0", "obj123_0", "obj1x0", "obj0_0", "box12_0"}) {
        ClipRef c = plat::Clip::create(platform->library.find("Box40"), name);
        c->setPos(600, 300);
        view()->addChild(c);
        M::arm(c, M::ObjectTakeClipFun);
        tap(c);
        EXPECT_TRUE(inputOn()) << name;
        EXPECT_TRUE(c->visible()) << name;
        c->removeFromParent();
    }
    EXPECT_TRUE(Rec::array.empty());
}

TEST_F(ItemsTest, CountedCopiesShareOneIconAndASecondCopyStopsAtTheCentre) {
    chooseLevel(1);
    pickUp(4, 2);
    EXPECT_EQ(Rec::array, (std::vector<int>{4}));
    EXPECT_EQ(Rec::OBJECT4COUNT, 1);
    EXPECT_EQ(Rec::OBJECT4COUNT_2, 1);
    EXPECT_EQ(Rec::OBJECT4COUNT_1, 0);
    EXPECT_EQ(icon(4)->child("stxt")->text(), "1");
    EXPECT_FALSE(icon(4)->child("stxt")->selectable());

    tap(pickup(4, 1));
    ms(500);  // the first leg only
    EXPECT_TRUE(inputOn());
    EXPECT_DOUBLE_EQ(picture()->x(), -500);
    EXPECT_DOUBLE_EQ(picture()->scaleX(), 1);
    EXPECT_EQ(Rec::array, (std::vector<int>{4}));
    EXPECT_EQ(Rec::OBJECT4COUNT, 2);
    EXPECT_EQ(Rec::OBJECT4COUNT_1, 1);
    EXPECT_EQ(icon(4)->child("stxt")->text(), "2");
}

// The window rule: a pickup that lies on the page the window shows (the page's prize) takes the
// inspected item out when its page is marked as used up; a pickup in the view beside the page
// never does, or the page could no longer be opened for its prize.
struct WindowRuleCase {
    int level;
    int inspected;          // opens its page by a press on its icon
    std::vector<int> taken; // taken before (not in the inventory)
    int picked;             // the pickup made while the page shows
    bool onPage;            // the pickup lies on the page (else in the view beside it)
    bool leaves;
};

class WindowRule : public ItemsTest, public ::testing::WithParamInterface<WindowRuleCase> {};

TEST_P(WindowRule, UsedUpFlagDecidesForPickupsOnThePage) {
    const WindowRuleCase& c = GetParam();
    chooseLevel(c.level);
    for (int id : c.taken) Rec::ObjectTakeArr[static_cast<std::size_t>(id)] = 1;
    give({c.inspected});
    press(icon(c.inspected));
    platform->stage.pointerUp(0, 0);
    ASSERT_EQ(M::reg.INWIND_INT, c.inspected);
    const int k = tbl::find1(tbl::row(M::INWINDArr, c.level), c.inspected);
    pickUp(c.onPage ? pagePickup(k, c.picked) : pickup(c.picked), c.picked);
    EXPECT_EQ(held(c.inspected), !c.leaves);
    EXPECT_TRUE(held(c.picked));
    EXPECT_EQ(Rec::array.front(), c.picked);
}

INSTANTIATE_TEST_SUITE_P(Pages, WindowRule,
                         ::testing::Values(WindowRuleCase{1, 12, {}, 40, true, true},     // page 2, used up
                                           WindowRuleCase{1, 12, {}, 40, false, false},   // beside page 2
                                           WindowRuleCase{1, 22, {}, 43, false, false},   // beside page 3
                                           WindowRuleCase{1, 1, {}, 44, false, false},    // beside page 4
                                           WindowRuleCase{1, 2, {}, 40, true, false},     // page 1, kept
                                           WindowRuleCase{4, 19, {}, 40, true, false},    // page 4, kept
                                           WindowRuleCase{5, 15, {}, 40, true, true},     // page 4, used up
                                           WindowRuleCase{2, 38, {42}, 43, true, false},  // 44 still missing
                                           WindowRuleCase{2, 38, {42, 43}, 44, true, true},
                                           WindowRuleCase{2, 38, {42, 43}, 44, false, false},
                                           WindowRuleCase{2, 38, {}, 40, true, false}));

TEST_F(ItemsTest, APickupWithTheWindowEmptyTakesNothingOut) {
    chooseLevel(1);
    give({12});
    M::reg.INWIND_INT = 0;
    pickUp(40);
    EXPECT_EQ(Rec::array, (std::vector<int>{40, 12}));
}

TEST_F(ItemsTest, ALevel2PickupOfItem28AlsoGivesItem29) {
    chooseLevel(2);
    ClipRef m25 = openCloseUp(25);
    Level::LEVEL2_FRAMEMC3_SUB25_M25 = m25;
    M::arm(m25->child("obj28_0"), M::ObjectTakeClipFun);
    tap(m25->child("obj28_0"));
    ms(1200);
    EXPECT_EQ(Rec::array, (std::vector<int>{29, 28}));
    EXPECT_EQ(Rec::ObjectTakeArr[29], 1);
    EXPECT_FALSE(m25->child("obj29_0")->visible());
    EXPECT_DOUBLE_EQ(icon(29)->y(), slot(0)->y());
    EXPECT_DOUBLE_EQ(icon(28)->y(), slot(1)->y());
    M::funloop();  // 29 is taken now: nothing more
    EXPECT_EQ(Rec::array, (std::vector<int>{29, 28}));
}

TEST_F(ItemsTest, Item29ComesOnlyWithAPickupOfItem28MadeInThisVisitToLevel2) {
    // A pickup of 28 in level 2, then a new game: the record starts afresh and the level's
    // go-function runs again; laying the inventory out gives nothing away.
    chooseLevel(2);
    pickUp(1);
    M::reg.CollectNum = 28;  // as left by a pickup of 28 earlier in that game
    Rec::reset_fun();
    goFunction(2);
    M::funloop();
    EXPECT_TRUE(Rec::array.empty());
    EXPECT_EQ(Rec::ObjectTakeArr[29], 0);

    // A pickup of 28 made in level 1, then level 2 chosen.
    chooseLevel(1);
    M::reg.CollectNum = 28;
    chooseLevel(2);
    M::funloop();
    EXPECT_TRUE(Rec::array.empty());
    EXPECT_EQ(Rec::ObjectTakeArr[29], 0);

    // Level 1 itself has no such rule.
    chooseLevel(1);
    M::reg.CollectNum = 28;
    M::funloop();
    EXPECT_EQ(Rec::ObjectTakeArr[29], 0);
}

TEST_F(ItemsTest, ScrollArrowsMoveThePageBetweenItsLimitsWithInputOff) {
    chooseLevel(1);
    ClipRef up = arrow("Up_Arr"), down = arrow("Down_Arr");
    EXPECT_TRUE(up->hasListener(plat::EventType::Press, M::udown_fun));
    EXPECT_TRUE(down->hasListener(plat::EventType::Tap, M::ddown_fun));

    tap(down);  // at the top: nothing
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(platform->tweens().active(), 0);

    // Up_Arr answers the press, before any release.
    for (int step = 1; step <= 8; ++step) {
        press(up);
        EXPECT_FALSE(inputOn());
        platform->stage.pointerUp(0, 0);
        ms(250);
        EXPECT_FALSE(inputOn()) << "input stays off while the page moves";
        tap(pickup(12));
        EXPECT_EQ(Rec::ObjectTakeArr[12], 0);
        ms(250);
        EXPECT_TRUE(inputOn());
        EXPECT_DOUBLE_EQ(M::reg.ContentClip->y(), -399.0 * step);
    }
    press(up);  // at the bottom: nothing
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(platform->tweens().active(), 0);
    platform->stage.pointerUp(0, 0);
    EXPECT_DOUBLE_EQ(M::reg.ContentClip->y(), -3192);

    // Down_Arr answers only a completed tap.
    press(down);
    EXPECT_TRUE(inputOn());
    platform->stage.pointerUp(0, 0);
    EXPECT_DOUBLE_EQ(M::reg.ContentClip->y(), -3192);
    for (int step = 7; step >= 0; --step) {
        tap(down);
        EXPECT_FALSE(inputOn());
        ms(500);
        EXPECT_TRUE(inputOn());
        EXPECT_DOUBLE_EQ(M::reg.ContentClip->y(), -399.0 * step);
    }
    tap(down);
    EXPECT_EQ(platform->tweens().active(), 0);
    EXPECT_DOUBLE_EQ(M::reg.ContentClip->y(), 0);
}
