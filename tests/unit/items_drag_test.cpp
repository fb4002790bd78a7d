// Dragging an icon, the release cases of a single item and of counted copies, and the
// inspection window.
#include "items_fixture.h"

using namespace items;

namespace {

// Where a drag ends up relative to the target.
enum class Aim { OnTarget, Beside };

}  // namespace

// ------------------------------------------------------------------------------ dragging

TEST_F(ItemsTest, ThePictureFollowsThePointerAndTheIconHides) {
    chooseLevel(1);
    give({30});
    press(icon(30));
    ASSERT_TRUE(M::reg.DragObject);
    EXPECT_TRUE(dragListening());
    EXPECT_EQ(M::reg.PannalClip, icon(30));
    // Each frame of the flying picture stands for one item id, so frame 30 means the picture shows
    // the dragged item 30.
    EXPECT_EQ(M::reg.CalledClip->currentFrame(), 30);
    // The start is read after the press but before a frame has run. One frame must then close 80
    // percent of the gap to the pointer on both axes: a picture at x 500 with the pointer at 300
    // would move to 500 - 200 * 0.8 = 340.
    const double x0 = picture()->x(), y0 = picture()->y();
    platform->stage.pointerMove(300, 200);
    frames(1);
    EXPECT_DOUBLE_EQ(picture()->x(), x0 + (300 - x0) * 0.8);
    EXPECT_DOUBLE_EQ(picture()->y(), y0 + (200 - y0) * 0.8);
    EXPECT_FALSE(icon(30)->visible());
    EXPECT_TRUE(inputOn()) << "a drag leaves input on";
    platform->stage.pointerUp(300, 200);
    EXPECT_FALSE(M::reg.DragObject);
    EXPECT_FALSE(dragListening());
    EXPECT_TRUE(icon(30)->visible());
    // (1500, 0) is where the main clip places the picture at first, well right of the 800 wide
    // backdrop. Returning there is how a finished drag puts the picture out of sight.
    EXPECT_DOUBLE_EQ(picture()->x(), 1500);
    EXPECT_DOUBLE_EQ(picture()->y(), 0);
}

// One release: which item is dragged, which id the target waits for, and whether the item must be
// used up. A registered id of 0 stands for no item waiting, although the clips themselves are
// still registered.
struct DropCase {
    const char* what;
    int dragged;
    int registered;
    Aim aim;
    bool used;
};

// GoogleTest builds a new fixture for each parameter, so SetUp resets the shell and its tables
// before each case and no registration carries over from the case before.
class Drop : public ItemsTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(Drop, OnlyTheRightItemOverTheTargetIsUsed) {
    const DropCase& c = GetParam();
    chooseLevel(1);
    give({31, 30});
    ClipRef target = openCloseUp(1);
    registerTarget(target->child("hitMc"), target, c.registered);
    plat::Point to = centre(target->child("hitMc"));
    // The close-up's hitMc covers x 250 to 290, with its centre at (270, 210). Aiming at x 370
    // puts the 40 wide picture at about 350 to 390, so the two cannot overlap.
    if (c.aim == Aim::Beside) to.x += 100;
    // Zero frames after the release matter for the checks below: a used target has been sent to
    // frame 2 and is playing, so one more frame could move it on and hide where it started.
    dragItem(c.dragged, to, 0);

    EXPECT_EQ(held(c.dragged), !c.used);
    EXPECT_EQ(target->currentFrame(), c.used ? 2 : 1);
    EXPECT_EQ(target->playing(), c.used);
    // A miss must leave the whole registration in place so that the player can try again, while a
    // hit clears all three registers together.
    EXPECT_EQ(M::reg.HIT_ID, c.used ? 0 : c.registered);
    EXPECT_EQ(M::reg.HIT_MOVE_CLIP == nullptr, c.used);
    EXPECT_EQ(M::reg.HIT_PARENT_CLIP == nullptr, c.used);
    // A missed icon goes back to the slot matching its position in the inventory list. A used item
    // is no longer in that list and its lookup would give a negative index, so the slot is looked
    // up just for the misses.
    EXPECT_DOUBLE_EQ(icon(c.dragged)->x(), c.used ? 1500 : slot(tbl::find0(Rec::array, c.dragged))->x());
    EXPECT_TRUE(icon(c.dragged)->visible());
    EXPECT_DOUBLE_EQ(picture()->x(), 1500);
    EXPECT_FALSE(M::reg.DragObject);
    EXPECT_FALSE(dragListening());
}

INSTANTIATE_TEST_SUITE_P(Cases, Drop,
                         ::testing::Values(DropCase{"hit", 30, 30, Aim::OnTarget, true},
                                           DropCase{"no overlap", 30, 30, Aim::Beside, false},
                                           DropCase{"another item", 31, 30, Aim::OnTarget, false},
                                           DropCase{"nothing registered", 30, 0, Aim::OnTarget, false}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so spaces are replaced: "no overlap" becomes
                             // "no_overlap". A new case text with other punctuation would need
                             // more handling here.
                             std::string s = info.param.what;
                             for (char& ch : s)
                                 if (ch == ' ') ch = '_';
                             return s;
                         });

TEST_F(ItemsTest, ADragThatLeavesTheStageEndsAtOnce) {
    chooseLevel(1);
    give({30});
    ClipRef target = openCloseUp(1);
    registerTarget(target->child("hitMc"), target, 30);
    press(icon(30));
    // x 900 lies beyond the right edge of the 800 wide backdrop. No release is sent, so the drag
    // has to be ended by the frames that follow.
    platform->stage.pointerMove(900, 200);
    int f = 0;
    // The limit of 10 keeps a drag that fails to end from looping forever. The real requirement is
    // the check below, which allows at most two frames.
    while (M::reg.DragObject && f < 10) {
        frames(1);
        ++f;
    }
    EXPECT_FALSE(M::reg.DragObject);
    EXPECT_LE(f, 2);
    EXPECT_FALSE(dragListening());
    EXPECT_TRUE(icon(30)->visible());
    EXPECT_DOUBLE_EQ(picture()->x(), 1500);
    // The release that follows, even over the target, does nothing.
    plat::Point p = centre(target->child("hitMc"));
    platform->stage.pointerMove(p.x, p.y);
    platform->stage.pointerUp(p.x, p.y);
    EXPECT_TRUE(held(30));
    EXPECT_EQ(target->currentFrame(), 1);
}

TEST_F(ItemsTest, InputTurnedOffDuringADragEndsItAsAMiss) {
    chooseLevel(1);
    give({30});
    ClipRef target = openCloseUp(1);
    registerTarget(target->child("hitMc"), target, 30);
    plat::Point p = centre(target->child("hitMc"));
    press(icon(30));
    platform->stage.pointerMove(p.x, p.y);
    // Five frames shrink the gap to 0.2^5 of its size, so 450 pixels become about 0.14. The
    // picture is then on the target, and the miss that follows must come from the disabled input
    // and not from a lack of overlap.
    frames(5);
    ASSERT_FALSE(icon(30)->visible());
    M::DisabledFunc();  // the ad break begins
    frames(1);
    EXPECT_FALSE(M::reg.DragObject);
    EXPECT_FALSE(dragListening());
    EXPECT_TRUE(icon(30)->visible());
    EXPECT_DOUBLE_EQ(picture()->x(), 1500);
    // Input comes back before the release, so the release is delivered over a matching target and
    // still must not use the item: the drag was already over.
    M::EnabledFunc();
    platform->stage.pointerUp(p.x, p.y);
    EXPECT_TRUE(held(30));
    EXPECT_EQ(target->currentFrame(), 1);
    EXPECT_EQ(M::reg.HIT_ID, 30);
}

// ------------------------------------------------------------------------------ single items

// Cases A and B: a target outside the window counts only while the window is empty; a target on
// a window page counts while its page shows.
struct SingleCase {
    const char* what;
    bool targetOnPage;
    bool windowShows;
    bool used;
};

class SingleRelease : public ItemsTest, public ::testing::WithParamInterface<SingleCase> {};

TEST_P(SingleRelease, WindowDecides) {
    const SingleCase& c = GetParam();
    chooseLevel(1);
    give({40});
    // A page covers y 300 to 460, while the close-up's hitMc ends at y 230. The page therefore
    // does not hide that target, and the refusal with a page showing comes from the window's state
    // alone.
    if (c.windowShows) showPage(3);
    ClipRef target = c.targetOnPage ? page(3) : openCloseUp(1);
    // The lookup above ran while the window was empty, when the page is not placed. The page has
    // to be shown first, then looked up and registered, before the window is emptied again.
    if (c.targetOnPage && !c.windowShows) {
        showPage(3);  // registered by its page, then the window emptied
        target = page(3);
        registerTarget(target->child("hitMc"), target, 40);
        window()->gotoAndStop("empty");
    } else {
        registerTarget(target->child("hitMc"), target, 40);
    }
    // These are the centres of the two hitMc clips, from (320, 380) and (250, 190) plus half of
    // 40. They are written out because the page's clip is no longer on stage in the emptied case
    // and could not be measured.
    const plat::Point to = c.targetOnPage ? plat::Point{340, 400} : plat::Point{270, 210};
    dragItem(40, to, 0);
    EXPECT_EQ(held(40), !c.used) << c.what;
    EXPECT_EQ(target->currentFrame(), c.used ? 2 : 1) << c.what;
}

// The case texts contain commas and hyphens, which are not valid in test names, so the cases keep
// their default numbering and each check prints the text instead.
INSTANTIATE_TEST_SUITE_P(Cases, SingleRelease,
                         ::testing::Values(SingleCase{"close-up, window empty", false, false, true},
                                           SingleCase{"close-up, window showing", false, true, false},
                                           SingleCase{"page, its page showing", true, true, true},
                                           SingleCase{"page, window emptied", true, false, false}));

// A registration whose clip is no longer shown ends as a miss.
struct StaleCase {
    const char* what;
    int how;  // 0 close-up closed, 1 nested close-up sent back, 2 window page emptied
};

class StaleTarget : public ItemsTest, public ::testing::WithParamInterface<StaleCase> {};

TEST_P(StaleTarget, IsAMiss) {
    const StaleCase& c = GetParam();
    chooseLevel(1);
    give({30});
    // These references outlive the clips' time on stage, so the test can still ask the parent for
    // its frame after its close-up or page has gone.
    ClipRef move, parent;
    if (c.how == 2) {
        showPage(5);
        parent = page(5);
        move = parent->child("hitMc");
    } else {
        parent = openCloseUp(1);
        move = parent->child("hitMc");
        if (c.how == 1) {
            ClipRef nest = parent->child("nest");
            // The nested clip has its hitMc on frame 2 alone. Sending it back to frame 1 later
            // removes the overlap clip while the registered parent stays on stage, which shows
            // that the overlap clip itself must be checked.
            nest->gotoAndStop("a2");
            move = nest->child("hitMc");
        }
    }
    registerTarget(move, parent, 30);
    // The point has to be measured before the clip leaves the stage. The drag then aims at the
    // place where the target used to be.
    const plat::Point where = centre(move);
    if (c.how == 0) closeCloseUp(1);
    if (c.how == 1) parent->child("nest")->gotoAndStop("a1");
    if (c.how == 2) window()->gotoAndStop("empty");
    ASSERT_FALSE(move->onStage());

    dragItem(30, where);
    EXPECT_TRUE(held(30)) << c.what;
    EXPECT_EQ(parent->currentFrame(), 1) << c.what;
    EXPECT_TRUE(icon(30)->visible());
}

INSTANTIATE_TEST_SUITE_P(Cases, StaleTarget,
                         ::testing::Values(StaleCase{"close-up closed", 0}, StaleCase{"nested close-up sent back", 1},
                                           StaleCase{"page emptied", 2}));

TEST_F(ItemsTest, ADropThatNoLevelRuleTakesIsRefused) {
    // Level 2's m20_1 takes item 29 only once step 45 is set.
    chooseLevel(2);
    give({29});
    ClipRef target = openCloseUp(20);
    registerTarget(target->child("hitMc"), target, 29);
    dragItem(29, target->child("hitMc"));
    EXPECT_TRUE(held(29));
    EXPECT_EQ(target->currentFrame(), 1);
    EXPECT_EQ(M::reg.HIT_ID, 29);
    EXPECT_EQ(M::reg.HIT_PARENT_CLIP, target);

    Rec::HitProcessArr[45] = 1;
    // The first drop left the registration and the inventory as they were, so the same target can
    // be tried again without registering it. The step flag is the one thing that differs between
    // the two drops.
    dragItem(29, target->child("hitMc"), 0);
    EXPECT_FALSE(held(29));
    EXPECT_EQ(target->currentFrame(), 2);
    EXPECT_EQ(M::reg.HIT_ID, 0);
}

// ------------------------------------------------------------------------------ counted copies

// Cases C and D: in level 3 a copy counts only on a window page while it shows; in levels 1, 4
// and 5 only outside the window while it is empty.
struct CopyCase {
    int level;
    bool targetOnPage;
    bool windowShows;
    bool placed;
};

class CopyRelease : public ItemsTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(CopyRelease, LevelAndWindowDecide) {
    const CopyCase& c = GetParam();
    chooseLevel(c.level);
    pickUp(4, 1);
    pickUp(4, 2);
    ASSERT_EQ(Rec::OBJECT4COUNT, 2);
    if (c.windowShows) showPage(2);
    // A page clip can be looked up only while its page shows, so each case with a target on a page
    // also sets windowShows.
    ClipRef target = c.targetOnPage ? page(2) : openCloseUp(1);
    registerTarget(target->child("hitMc"), target, 4);
    dragItem(4, target->child("hitMc"));

    // The table gives the step that the first placed copy sets, which depends on the level. In
    // level 1 it is step 18, and the next copies set 19, 20 and 21.
    const int step = tbl::at(M::SAMEOBJHITVALArr, c.level, 1);
    EXPECT_EQ(Rec::OBJECT4COUNT, c.placed ? 1 : 2);
    EXPECT_EQ(Rec::OBJECT4HITCOUNT, c.placed ? 1 : 0);
    EXPECT_EQ(Rec::HitProcessArr[static_cast<std::size_t>(step)], c.placed ? 1 : 0);
    EXPECT_EQ(target->child("same1")->currentLabel(), c.placed ? "a2" : "a1");
    EXPECT_EQ(icon(4)->child("stxt")->text(), c.placed ? "1" : "2");
    EXPECT_TRUE(held(4));
    EXPECT_EQ(target->currentFrame(), 1) << "more copies are needed";
    EXPECT_EQ(M::reg.HIT_ID, 4) << "the target keeps waiting";
}

// Level 2 has no case because the fixture gives it no counters for the counted item. Level 3 is
// tried with each of its ways to fail: a close-up with the window empty, and a close-up with a
// page showing.
INSTANTIATE_TEST_SUITE_P(Cases, CopyRelease,
                         ::testing::Values(CopyCase{1, false, false, true}, CopyCase{1, false, true, false},
                                           CopyCase{1, true, true, false}, CopyCase{4, false, false, true},
                                           CopyCase{5, false, false, true}, CopyCase{5, true, true, false},
                                           CopyCase{3, false, false, false}, CopyCase{3, true, true, true},
                                           CopyCase{3, false, true, false}));

TEST_F(ItemsTest, Level1CountedTargetTakesFourCopiesOneAtATime) {
    chooseLevel(1);
    pickUp(4, 1);
    pickUp(4, 2);
    pickUp(4, 3);
    ASSERT_EQ(Rec::OBJECT4COUNT, 3);
    ClipRef target = openCloseUp(1);
    registerTarget(target->child("hitMc"), target, 4);

    // Three copies held: the icon stays while one is dragged.
    press(icon(4));
    platform->stage.pointerMove(270, 210);
    frames(15);
    EXPECT_TRUE(icon(4)->visible());
    platform->stage.pointerUp(270, 210);
    frames(1);
    EXPECT_EQ(Rec::OBJECT4COUNT, 2);
    EXPECT_EQ(Rec::HitProcessArr[18], 1);
    EXPECT_EQ(target->child("same1")->currentLabel(), "a2");

    // These two drops take the held count from 2 to 0 and the placed count from 1 to 3. Both use
    // the same registration, since the target waits until the fourth copy.
    dragItem(4, target->child("hitMc"));
    dragItem(4, target->child("hitMc"));
    // No copy held now: the icon is gone and the item untaken, the target still waits.
    EXPECT_EQ(Rec::OBJECT4COUNT, 0);
    EXPECT_EQ(Rec::OBJECT4HITCOUNT, 3);
    EXPECT_EQ(Rec::HitProcessArr[19], 1);
    EXPECT_EQ(Rec::HitProcessArr[20], 1);
    EXPECT_EQ(Rec::HitProcessArr[21], 0);
    EXPECT_FALSE(held(4));
    EXPECT_EQ(Rec::ObjectTakeArr[4], 0);
    EXPECT_DOUBLE_EQ(icon(4)->x(), 1500);
    EXPECT_EQ(target->currentFrame(), 1);
    EXPECT_EQ(M::reg.HIT_ID, 4);

    // The last copy enters the inventory again with the full flight.
    give({12});
    // The close-up covers (50, 40) to (550, 440) and the fourth copy lies at (145, 235) beneath
    // it. It must be closed or the tap would not reach the pickup.
    closeCloseUp(1);
    tap(pickup(4, 4));
    ms(500);
    EXPECT_FALSE(inputOn()) << "the full flight goes on";
    ms(700);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(Rec::array, (std::vector<int>{4, 12}));
    EXPECT_EQ(Rec::OBJECT4COUNT, 1);
    EXPECT_EQ(icon(4)->child("stxt")->text(), "1");

    // The close-up was closed for the pickup, so it is looked up and registered afresh. The placed
    // count of 3 lives in the record and carries over, which is why this single copy completes the
    // target.
    target = openCloseUp(1);
    registerTarget(target->child("hitMc"), target, 4);
    press(icon(4));
    platform->stage.pointerMove(270, 210);
    frames(15);
    EXPECT_FALSE(icon(4)->visible()) << "one copy held: its icon hides";
    platform->stage.pointerUp(270, 210);
    EXPECT_EQ(Rec::HitProcessArr[21], 1);
    EXPECT_EQ(target->child("same4")->currentLabel(), "a2");
    EXPECT_EQ(target->currentFrame(), 2);
    EXPECT_TRUE(target->playing());
    EXPECT_EQ(M::reg.HIT_ID, 0);
    EXPECT_EQ(M::reg.HIT_MOVE_CLIP, nullptr);
    EXPECT_FALSE(held(4));
    EXPECT_EQ(Rec::array, (std::vector<int>{12}));
}

TEST_F(ItemsTest, ACopyReleasedBeforeTheFirstFrameIsStillACopy) {
    chooseLevel(1);
    pickUp(4, 1);
    pickUp(4, 2);
    pickUp(4, 3);
    ClipRef target = openCloseUp(1);
    // An overlap clip under the icon itself, so that a release at once overlaps it.
    ClipRef under = plat::Clip::create(platform->library.find("Box40"), "hitMc");
    target->addChild(under);
    const plat::Point at = centre(icon(4));
    // setPos takes the parent's coordinates and the clip's top left corner, hence the 20 pixel
    // shift and the inverse matrix. An icon centred at (720, 20) gives the stage corner (700, 0)
    // and, with the close-up at (50, 40), the local position (650, -40).
    const plat::Point local = target->stageMatrix().inverse().apply(at.x - 20, at.y - 20);
    under->setPos(local.x, local.y);
    registerTarget(under, target, 4);

    // The release must recognise a counted copy without a frame having run since the press. If
    // that depended on the per-frame listener, the drop would be handled as a single item, using
    // up all the copies and playing the target on.
    press(icon(4));
    platform->stage.pointerUp(at.x, at.y);  // no frame in between
    EXPECT_EQ(Rec::OBJECT4COUNT, 2);
    EXPECT_EQ(Rec::HitProcessArr[18], 1);
    EXPECT_EQ(target->currentFrame(), 1) << "one copy does not play the target on";
    EXPECT_TRUE(held(4)) << "the other copies stay";
    EXPECT_EQ(M::reg.HIT_ID, 4);
}

// ------------------------------------------------------------------------------ the window

TEST_F(ItemsTest, AListedItemOpensItsPageAndTheCloseButtonGivesTheRegistersBack) {
    chooseLevel(1);
    give({2, 12});
    ClipRef target = openCloseUp(1);
    registerTarget(target->child("hitMc"), target, 30);

    press(icon(12));  // level 1: item 12 opens page 2
    platform->stage.pointerUp(0, 0);
    EXPECT_FALSE(M::reg.DragObject);
    EXPECT_FALSE(dragListening());
    EXPECT_EQ(window()->currentFrame(), 2);
    EXPECT_EQ(M::reg.INWIND_INT, 12);
    EXPECT_TRUE(closeBtn()->visible());
    // The registers of the view are set aside when the window opens, because the page may register
    // a target of its own and overwrite them.
    EXPECT_EQ(M::reg.TEMP_HIT_MOVE_CLIP, target->child("hitMc"));
    EXPECT_EQ(M::reg.TEMP_HIT_PARENT_CLIP, target);
    EXPECT_EQ(M::reg.TEMP_HIT_ID, 30);
    EXPECT_TRUE(held(12)) << "opening the window uses nothing";

    // The page registers its own target.
    registerTarget(page(2)->child("hitMc"), page(2), 40);

    // While a page shows, a listed item is dragged instead.
    press(icon(2));
    EXPECT_TRUE(M::reg.DragObject);
    platform->stage.pointerUp(0, 0);
    EXPECT_EQ(window()->currentFrame(), 2);
    EXPECT_EQ(M::reg.INWIND_INT, 12);

    tap(closeBtn());
    // Closing restores the saved target with id 30 over the page's registration with id 40, then
    // clears the saved copies so that they cannot be restored a second time.
    EXPECT_EQ(M::reg.HIT_MOVE_CLIP, target->child("hitMc"));
    EXPECT_EQ(M::reg.HIT_PARENT_CLIP, target);
    EXPECT_EQ(M::reg.HIT_ID, 30);
    EXPECT_EQ(M::reg.TEMP_HIT_MOVE_CLIP, nullptr);
    EXPECT_EQ(M::reg.TEMP_HIT_PARENT_CLIP, nullptr);
    EXPECT_EQ(M::reg.TEMP_HIT_ID, 0);
    EXPECT_EQ(M::reg.INWIND_INT, 0);
    EXPECT_EQ(window()->currentLabel(), "empty");
    EXPECT_FALSE(closeBtn()->visible());
    EXPECT_EQ(M::reg.PannalClip, nullptr);
}

TEST_F(ItemsTest, AWindowOpenedWithNothingRegisteredClosesWithNothingArmed) {
    chooseLevel(3);
    give({6});
    press(icon(6));  // level 3: item 6 opens page 1
    platform->stage.pointerUp(0, 0);
    ASSERT_EQ(window()->currentFrame(), 1);
    EXPECT_EQ(M::reg.TEMP_HIT_MOVE_CLIP, nullptr);
    registerTarget(page(1)->child("hitMc"), page(1), 40);
    // Closing copies back the saved registers even when they are empty. The page's own target with
    // id 40 is thereby dropped and does not stay armed after its page has gone.
    tap(closeBtn());
    EXPECT_EQ(M::reg.HIT_MOVE_CLIP, nullptr);
    EXPECT_EQ(M::reg.HIT_PARENT_CLIP, nullptr);
    EXPECT_EQ(M::reg.HIT_ID, 0);
    EXPECT_EQ(window()->currentLabel(), "empty");
}

TEST_F(ItemsTest, AnItemNotListedByTheLevelIsDragged) {
    chooseLevel(2);
    give({4, 6});
    // The unlisted item has to come first. Once page 9 shows, a listed item is dragged too, so a
    // drag of item 6 would no longer prove that the level's list was consulted.
    press(icon(6));  // item 6 opens a page in levels 3 and 4, not in level 2
    EXPECT_TRUE(M::reg.DragObject);
    platform->stage.pointerUp(0, 0);
    EXPECT_EQ(window()->currentLabel(), "empty");
    press(icon(4));  // level 2: item 4 opens page 9
    platform->stage.pointerUp(0, 0);
    EXPECT_EQ(window()->currentFrame(), 9);
}

TEST_F(ItemsTest, AWindowEmptiedByAViewChangeForgetsTheSavedRegisters) {
    chooseLevel(1);
    give({12, 40});
    ClipRef target = openCloseUp(1);
    registerTarget(target->child("hitMc"), target, 30);
    press(icon(12));
    platform->stage.pointerUp(0, 0);
    ASSERT_EQ(M::reg.INWIND_INT, 12);
    registerTarget(page(2)->child("hitMc"), page(2), 40);
    // The centre is measured while the page still shows, so that the later drag can aim at the
    // spot after the window has been emptied.
    const plat::Point pageTarget = centre(page(2)->child("hitMc"));

    // Another view: the shell forgets the window, the level empties it.
    closeCloseUp(1);
    M::reg.INWIND_INT = 0;
    M::reg.TEMP_HIT_MOVE_CLIP = nullptr;
    M::reg.TEMP_HIT_PARENT_CLIP = nullptr;
    M::reg.TEMP_HIT_ID = 0;
    window()->gotoAndStop("empty");

    // The page's registration stays but nothing lands on it; a pickup takes nothing out.
    dragItem(40, pageTarget);
    EXPECT_TRUE(held(40));
    // Item 41's clip is at (55, 190), inside the area of the close-up, so the tap depends on the
    // close-up having been closed above. The new item goes to the front of the list, ahead of 40
    // and 12.
    pickUp(41);
    EXPECT_TRUE(held(12));
    EXPECT_EQ(Rec::array, (std::vector<int>{41, 40, 12}));
    // The item opens its page again. The registration of the emptied page pointed at a page that
    // no longer exists: the shell holds its registers weakly, so there is nothing to set aside.
    press(icon(12));
    platform->stage.pointerUp(0, 0);
    EXPECT_EQ(window()->currentFrame(), 2);
    EXPECT_FALSE(M::reg.HIT_MOVE_CLIP);
    EXPECT_EQ(M::reg.TEMP_HIT_ID, 0);
}
