// The step mechanisms on level 1's real close-ups and window pages: waiting, step and result
// states, resuming on entry, tap openers of each form, nested and self-closing close-ups, staged
// drop targets, clue flags, the counted-item target, the clue viewer and the four-slot target.
#include <string>
#include <vector>

#include "level1_fixture.h"

using plat::ClipRef;

namespace {
constexpr int kAnimation = 12;  // frames: more than any step animation of the level's clips
}

// One-stage drop targets: registered on entry; a good drop records the step with input off, and
// the result state shows the prize with input on; reopened, the result shows at once.
TEST_F(Level1Test, DropTargetsRecordTheirStepAndShowTheResult) {
    struct Case {
        int k, item, step;
        const char* result;
        int prize;
        bool inputAfter;
    };
    const Case cases[] = {
        {12, 21, 28, "a3", 9, true}, {14, 26, 26, "a3", 11, true}, {15, 30, 49, "a3", 0, true},
        {21, 23, 2, "a3", 18, true}, {24, 11, 27, "a3", 20, true}, {28, 27, 51, "a3", 24, true},
        {30, 18, 3, "a3", 0, true},  {26, 24, 52, "a3", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("m" + std::to_string(c.k));
        Globe1::reset_fun();
        main->setTakesInput(true);
        startLevel(viewOf(c.k));
        ClipRef cu = open(c.k);
        ASSERT_TRUE(cu);
        EXPECT_EQ(label(cu), "a1");
        EXPECT_EQ(MainClass::reg.HIT_ID, c.item);
        EXPECT_EQ(MainClass::reg.HIT_PARENT_CLIP, cu);
        EXPECT_EQ(MainClass::reg.HIT_MOVE_CLIP, cu->child("hitMc"));
        drop(c.item);
        EXPECT_TRUE(step(c.step)) << "recorded on the frame right after the waiting state";
        EXPECT_FALSE(inputOn());
        frames(kAnimation);
        EXPECT_EQ(label(cu), c.result);
        EXPECT_FALSE(cu->playing()) << "comes to rest";
        EXPECT_EQ(inputOn(), c.inputAfter);
        if (c.prize) {
            EXPECT_TRUE(offered(cu->child("obj" + std::to_string(c.prize) + "_0")));
        }
        EXPECT_EQ(MainClass::reg.HIT_ID, 0) << "no second registration";

        // Reopened after the step (the prize taken): the result at once, nothing armed.
        if (c.prize) takeItem(c.prize);
        close();
        cu = open(c.k);
        EXPECT_EQ(label(cu), c.result);
        EXPECT_EQ(MainClass::reg.HIT_ID, 0);
        if (c.prize) {
            ClipRef pick = cu->child("obj" + std::to_string(c.prize) + "_0");
            EXPECT_FALSE(pick->visible());
            EXPECT_FALSE(pick->armed());
        }
        close();
    }
}

// Staged drop targets take their items in order; reopened between the stages, they wait for the
// next item at once.
TEST_F(Level1Test, StagedTargetsResumeAtTheStageReached) {
    struct Case {
        int k, first, step1;
        const char* middle;
        int second, step2;
        const char* end;
        int prize;
    };
    for (Case c : {Case{3, 25, 32, "a3", 31, 33, "a5", 0}, Case{13, 6, 45, "a3", 17, 46, "a5", 10}}) {
        SCOPED_TRACE("m" + std::to_string(c.k));
        Globe1::reset_fun();
        startLevel(viewOf(c.k));
        ClipRef cu = open(c.k);
        EXPECT_EQ(MainClass::reg.HIT_ID, c.first);
        drop(c.first);
        EXPECT_TRUE(step(c.step1));
        frames(kAnimation);
        EXPECT_EQ(label(cu), c.middle);
        EXPECT_TRUE(inputOn());
        EXPECT_EQ(MainClass::reg.HIT_ID, c.second);
        EXPECT_EQ(MainClass::reg.HIT_MOVE_CLIP, cu->child("hitMc"));
        close();
        cu = open(c.k);
        EXPECT_EQ(label(cu), c.middle);
        EXPECT_EQ(MainClass::reg.HIT_ID, c.second);
        drop(c.second);
        EXPECT_TRUE(step(c.step2));
        EXPECT_FALSE(inputOn());
        frames(kAnimation);
        EXPECT_EQ(label(cu), c.end);
        EXPECT_TRUE(inputOn());
        if (c.prize) {
            EXPECT_TRUE(offered(cu->child("obj" + std::to_string(c.prize) + "_0")));
        }
        close();
    }
}

TEST_F(Level1Test, M5TakesItsSecondItemOnlyAfterThreeHundredMilliseconds) {
    startLevel(1);
    ClipRef cu = open(5);
    EXPECT_EQ(MainClass::reg.HIT_ID, 20);
    drop(20);
    EXPECT_TRUE(step(38));
    EXPECT_EQ(label(cu), "a2");
    EXPECT_FALSE(inputOn());
    wait(290);
    EXPECT_EQ(MainClass::reg.HIT_ID, 0);
    EXPECT_FALSE(inputOn());
    wait(20);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(MainClass::reg.HIT_ID, 29);
    EXPECT_EQ(MainClass::reg.HIT_PARENT_CLIP, cu);

    // Reopened with step 38 set: "a2" again, the same wait.
    close();
    cu = open(5);
    EXPECT_EQ(label(cu), "a2");
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(MainClass::reg.HIT_ID, 0);
    wait(310);
    EXPECT_EQ(MainClass::reg.HIT_ID, 29);
    drop(29);
    EXPECT_TRUE(step(39));
    frames(kAnimation);
    EXPECT_EQ(label(cu), "a4");
    EXPECT_TRUE(offered(cu->child("obj3_0")));

    // Closed during the wait (an earlier end of the input lock): nothing is registered for it.
    Globe1::reset_fun();
    close();
    cu = open(5);
    drop(20);
    close();
    wait(310);
    EXPECT_EQ(MainClass::reg.HIT_ID, 0);
    EXPECT_TRUE(inputOn());
}

// Tap openers: each takes one tap, then records and shows, plays, or opens a nested close-up.
TEST_F(Level1Test, TapOpenersTakeOneTap) {
    struct Case {
        int k;
        const char* opener;
        int step;          // set by the tap or the state it leads to; 0 for none
        const char* then;  // the state the close-up rests on
        bool nested;
        std::vector<int> prizes;
    };
    const Case cases[] = {
        {22, "doorMc", 15, "a2", false, {19}},  // records and shows
        {16, "doorMc", 11, "a3", false, {}},    // plays from the step state
        {27, "DoorMC", 1, "a3", false, {23}},   // plays from the step state
        {1, "doorMc", 0, "a2", true, {}},       // nested: the dot-and-line puzzle
        {6, "doorMc", 0, "a2", true, {}},       // nested: the tap-order puzzle
        {9, "doorMc", 0, "a2", true, {}},       // nested: the code
        {11, "doorMc", 0, "a2", true, {}},      // nested: the inner door
        {17, "doorMc", 0, "a2", true, {}},      // nested: the ball-and-rods sequence
        {18, "doorMc", 0, "a2", true, {}},     {20, "doorMc", 0, "a2", true, {}},
        {25, "doorMc", 0, "a2", true, {}},     {29, "doorMc", 0, "a2", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("m" + std::to_string(c.k));
        Globe1::reset_fun();
        MainClass::reg.DOWNPARENT_CLIP = nullptr;
        MainClass::reg.DOWNPARENT_PRESSED = false;
        main->setTakesInput(true);
        startLevel(viewOf(c.k));
        ClipRef cu = open(c.k);
        ClipRef door = cu->child(c.opener);
        ASSERT_TRUE(door);
        EXPECT_TRUE(door->armed());
        EXPECT_TRUE(door->handCursor());
        tap(door);
        EXPECT_FALSE(door->armed()) << "a second tap does nothing";
        frames(kAnimation);
        EXPECT_EQ(label(cu), c.then);
        if (c.step) {
            EXPECT_TRUE(step(c.step));
        }
        EXPECT_TRUE(inputOn());
        EXPECT_EQ(MainClass::reg.DOWNPARENT_PRESSED, c.nested);
        EXPECT_EQ(MainClass::reg.DOWNPARENT_CLIP, c.nested ? cu : nullptr);
        for (int n : c.prizes) EXPECT_TRUE(offered(cu->child("obj" + std::to_string(n) + "_0")));
        if (c.nested) {
            // The down button's first press: back to the door, armed again.
            downToNested();
            EXPECT_EQ(label(cu), "a1");
            EXPECT_TRUE(cu->child(c.opener)->armed());
        }
        close();
    }
}

TEST_F(Level1Test, DoubleDoorsAlwaysShowTheOuterDoorFirst) {
    for (int k : {11, 25}) {
        SCOPED_TRACE("m" + std::to_string(k));
        Globe1::reset_fun();
        startLevel(viewOf(k));
        ClipRef cu = open(k);
        tap(cu->child("doorMc"));
        ClipRef inner = cu->child("doorMc1");
        ASSERT_TRUE(inner);
        tap(inner);
        EXPECT_TRUE(step(k == 11 ? 14 : 16));
        EXPECT_EQ(label(cu), "a3");
        std::vector<int> prizes = k == 11 ? std::vector<int>{7, 8} : std::vector<int>{21};
        for (int n : prizes) EXPECT_TRUE(offered(cu->child("obj" + std::to_string(n) + "_0")));
        EXPECT_TRUE(MainClass::reg.DOWNPARENT_PRESSED) << "never cleared by the close-up itself";
        takeItem(prizes[0]);
        close();
        cu = open(k);
        EXPECT_EQ(label(cu), "a1") << "the outer door shows closed";
        tap(cu->child("doorMc"));
        EXPECT_EQ(label(cu), "a3") << "one tap shows the open inner door";
        EXPECT_FALSE(cu->child("obj" + std::to_string(prizes[0]) + "_0")->visible());
        if (prizes.size() > 1) {
            EXPECT_TRUE(offered(cu->child("obj" + std::to_string(prizes[1]) + "_0")));
        }
        close();
    }
}

TEST_F(Level1Test, CodeDoorsArmEveryDialOnFaceOne) {
    struct Case {
        int k, dials, done;
        const char* prize;
    };
    for (Case c : {Case{9, 4, 12, "obj5_0"}, Case{18, 4, 50, "obj13_0"}, Case{20, 4, 23, "obj17_0"},
                   Case{29, 5, 10, "obj4_3"}}) {
        SCOPED_TRACE("m" + std::to_string(c.k));
        Globe1::reset_fun();
        startLevel(viewOf(c.k));
        ClipRef cu = open(c.k);
        tap(cu->child("doorMc"));
        for (int d = 1; d <= c.dials; ++d) {
            ClipRef dial = cu->child("c" + std::to_string(d));
            ASSERT_TRUE(dial);
            dial->gotoAndStop(3);
        }
        downToNested();
        tap(cu->child("doorMc"));  // every opening of the door puts the dials on face 1
        for (int d = 1; d <= c.dials; ++d) {
            ClipRef dial = cu->child("c" + std::to_string(d));
            EXPECT_EQ(dial->currentFrame(), 1);
            EXPECT_EQ(dial->field("num"), d);
            EXPECT_TRUE(dial->armed());
            EXPECT_TRUE(dial->handCursor());
        }
        // The code's end state: the nested close-up cleared at "a3", the prize at "a4".
        setSteps({c.done});
        cu->gotoAndPlay("a3");
        EXPECT_FALSE(MainClass::reg.DOWNPARENT_PRESSED);
        EXPECT_EQ(MainClass::reg.DOWNPARENT_CLIP, nullptr);
        frames(kAnimation);
        EXPECT_EQ(label(cu), "a4");
        EXPECT_TRUE(offered(cu->child(c.prize)));
        close();
        cu = open(c.k);
        EXPECT_EQ(label(cu), "a4") << "reopened after the solution";
        close();
    }
}

// A self-closing close-up's room look records the follow-up step and shows the way open; the
// view script then shows the arrow.
TEST_F(Level1Test, SelfClosingDoorsOpenTheirArrows) {
    startLevel(1);
    ClipRef cu = open(3);
    drop(25);
    frames(kAnimation);
    drop(31);
    frames(kAnimation);
    EXPECT_EQ(label(cu), "a5");
    EXPECT_TRUE(inputOn());
    close();  // the close-up closes itself through ZoomResetFun; closing again changes nothing
    EXPECT_TRUE(step(35));
    EXPECT_EQ(label(at("Clip1.m3.m3_2")), "a2");
    EXPECT_TRUE(lvl::stateOf(Level1::def()).clips.buttons[2]->visible()) << "view 1's left arrow";

    goView(6);
    cu = open(30);
    drop(18);
    frames(kAnimation);
    EXPECT_EQ(label(cu), "a3");
    close();
    EXPECT_TRUE(step(4));
    EXPECT_EQ(label(at("Clip6.m30.m30_2")), "a2");
    EXPECT_TRUE(lvl::stateOf(Level1::def()).clips.buttons[1]->visible()) << "view 6's right arrow";
}

TEST_F(Level1Test, ClueSpotsSetTheirClues) {
    startLevel(2);
    open(8);
    EXPECT_TRUE(step(7));
    close();
    goView(5);
    open(23);
    EXPECT_TRUE(step(5));
    close();
    goView(4);
    ClipRef cu = open(16);
    tap(cu->child("doorMc"));
    EXPECT_TRUE(step(11));
    frames(kAnimation);
    close();
    ClipRef in1 = page(1);
    tap(in1->child("doorMc"));
    EXPECT_TRUE(step(9));
    EXPECT_EQ(label(in1), "a2");
}

TEST_F(Level1Test, CountedTargetShowsThePlacedCopies) {
    setSteps({18, 19});
    startLevel(1);
    ClipRef cu = open(2);
    EXPECT_EQ(label(cu->child("same1")), "a2");
    EXPECT_EQ(label(cu->child("same2")), "a2");
    EXPECT_EQ(label(cu->child("same3")), "a1");
    EXPECT_EQ(label(cu->child("same4")), "a1");
    EXPECT_EQ(MainClass::reg.HIT_ID, 4);
    EXPECT_EQ(MainClass::reg.HIT_MOVE_CLIP, cu->child("hitMc"));
    // The shell plays it on after the fourth copy.
    setSteps({20, 21});
    drop(4);
    EXPECT_EQ(label(cu), "a2");
    EXPECT_TRUE(step(22));
    close();
    cu = open(2);
    EXPECT_EQ(label(cu), "a2");
    EXPECT_EQ(MainClass::reg.HIT_ID, 0);
}

// The clue viewer: the item chooses the state; its clue is a nested close-up of its own.
TEST_F(Level1Test, ClueViewerShowsTheClueOfTheItemIn) {
    struct Case {
        int item, slot;
        const char* from;  // where the shell sends the viewer
        const char* rest;
    };
    for (Case c :
         {Case{8, 1, nullptr, "a3"}, Case{3, 2, "a4", "a5"}, Case{7, 3, "a6", "a7"}, Case{19, 4, "a8", "a9"}}) {
        SCOPED_TRACE("item " + std::to_string(c.item));
        Globe1::reset_fun();
        MainClass::reg.DOWNPARENT_CLIP = nullptr;
        MainClass::reg.DOWNPARENT_PRESSED = false;
        startLevel(2);
        ClipRef cu = open(7);
        EXPECT_EQ(MainClass::reg.HIT_ID, 3);
        EXPECT_EQ(MainClass::reg.HIT_MOVE_CLIP, cu->child("hitMc"));
        if (c.from) {
            cu->gotoAndPlay(c.from);
            clearRegisters();
        } else {
            drop(3);  // the registration is item 3's; item 8 goes on from the frame after "a1" as well
        }
        EXPECT_EQ(Globe1::MPHitArr[static_cast<std::size_t>(c.slot)], 1);
        EXPECT_FALSE(inputOn());
        frames(kAnimation);
        EXPECT_EQ(label(cu), c.rest);
        EXPECT_TRUE(inputOn());
        ClipRef clue = cu->child("NumOpenClip");
        EXPECT_TRUE(clue->armed());
        tap(clue);
        EXPECT_TRUE(step(39 + c.slot));
        EXPECT_EQ(clue->currentFrame(), c.slot + 1);
        EXPECT_EQ(MainClass::reg.DOWNPARENT_CLIP, clue);
        EXPECT_TRUE(clue->armed()) << "stays armed";
        tap(clue);  // while the clue shows: nothing
        EXPECT_EQ(clue->currentFrame(), c.slot + 1);
        downToNested();
        EXPECT_EQ(clue->currentFrame(), 1);
        EXPECT_EQ(MainClass::reg.HIT_ID, 0) << "one item at a time";
        close();
    }
}

TEST_F(Level1Test, FourSlotTargetWaitsForAnyOfItsItems) {
    Globe1::MHitArr = tbl::one({1, 1, 0, 0});
    startLevel(2);
    ClipRef cu = open(10);
    EXPECT_EQ(cu->child("hitMc1")->currentFrame(), 2);
    EXPECT_EQ(cu->child("hitMc2")->currentFrame(), 2);
    EXPECT_EQ(cu->child("hitMc3")->currentFrame(), 1);
    EXPECT_EQ(cu->child("hitMc4")->currentFrame(), 1);
    EXPECT_EQ(MainClass::reg.HIT_ID, MainClass::kWaitAnyId);
    EXPECT_EQ(MainClass::reg.HIT_MOVE_CLIP, nullptr);
    EXPECT_EQ(MainClass::reg.HIT_PARENT_CLIP, cu);
    EXPECT_EQ(lvl::closeUp(Level1::def(), 10), cu);
    // All four filled: the shell plays it on.
    cu->gotoAndPlay(cu->currentFrame() + 1);
    EXPECT_EQ(label(cu), "a2");
    EXPECT_TRUE(step(44));
    EXPECT_TRUE(offered(cu->child("obj6_0")));
}

TEST_F(Level1Test, WindowPagesRegisterOrArmOnShowing) {
    struct Case {
        int page, item;
        const char* opener;
    };
    const Case cases[] = {{1, 0, "doorMc"}, {2, 0, "doorMc"}, {3, 5, nullptr}, {4, 32, nullptr},
                          {5, 28, nullptr}, {6, 0, "doorMc"}, {7, 9, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE("in_" + std::to_string(c.page));
        startLevel(1);
        clearRegisters();
        ClipRef pg = page(c.page);
        ASSERT_TRUE(pg);
        frames(1);
        EXPECT_EQ(label(at("InWind")), "a" + std::to_string(c.page));
        EXPECT_EQ(label(pg), "a1");
        if (c.item) {
            EXPECT_EQ(MainClass::reg.HIT_ID, c.item);
            EXPECT_EQ(MainClass::reg.HIT_PARENT_CLIP, pg);
            EXPECT_EQ(MainClass::reg.HIT_PARENT_CLIP->parent(), at("InWind").get()) << "a window-page target";
        }
        if (c.opener) {
            EXPECT_TRUE(pg->child(c.opener)->armed());
        }
    }
}

TEST_F(Level1Test, PageFourTakesItsFourStagesInOrder) {
    startLevel(1);
    ClipRef pg = page(4);
    drop(32);
    EXPECT_TRUE(step(29));
    EXPECT_FALSE(inputOn());
    frames(kAnimation);
    EXPECT_EQ(label(pg), "a3");
    EXPECT_TRUE(inputOn());
    tap(pg->child("doorMc"));
    EXPECT_TRUE(step(30));
    frames(kAnimation);
    EXPECT_EQ(label(pg), "a5");
    EXPECT_EQ(MainClass::reg.HIT_ID, 16);
    drop(16);
    EXPECT_TRUE(step(31));
    EXPECT_TRUE(inputOn()) << "the drop of item 16 plays on without input off";
    EXPECT_EQ(label(pg), "a6");
    tap(pg->child("doorMc1"));
    EXPECT_TRUE(step(34));
    frames(kAnimation);
    EXPECT_EQ(label(pg), "a8");
    EXPECT_FALSE(pg->playing());
    EXPECT_TRUE(offered(pg->child("obj28_0")));

    // Shown again: the state the steps give.
    goView(1);
    pg = page(4);
    frames(1);
    EXPECT_EQ(label(pg), "a8");
}

TEST_F(Level1Test, PageDoorsOpenOnce) {
    startLevel(1);
    struct Case {
        int page, step;
        const char* rest;
        int prize;
    };
    for (Case c : {Case{2, 24, "a3", 25}, Case{6, 47, "a2", 30}, Case{5, 37, "a4", 29}}) {
        SCOPED_TRACE("in_" + std::to_string(c.page));
        goView(1);
        ClipRef pg = page(c.page);
        if (c.page == 5) drop(28);
        frames(1);
        ClipRef door = pg->child("doorMc");
        ASSERT_TRUE(door);
        tap(door);
        EXPECT_FALSE(door->armed());
        frames(kAnimation);
        EXPECT_TRUE(step(c.step));
        EXPECT_EQ(label(pg), c.rest);
        EXPECT_TRUE(offered(pg->child("obj" + std::to_string(c.prize) + "_0")));
    }
}

// The exit: item 24 on m26, the close-up closes itself, the room look plays the thank-you clip,
// whose end takes the in-game bar away and shows the finish page.
TEST_F(Level1Test, TheExitPlaysTheThankYouClipToTheFinishPage) {
    auto withLabels = [&](const char* name) {
        auto s = std::make_shared<plat::Symbol>();
        s->name = name;
        s->frames = 3;
        s->labels = {{"a1", 1}, {"a2", 2}, {"empty", 3}};
        ClipRef c = plat::Clip::create(s, name);
        main->addChild(c);
        return c;
    };
    ClipRef bar = withLabels("SelectionMc");
    ClipRef fin = withLabels("FinPage");
    fin->gotoAndStop("empty");
    bar->gotoAndStop("a2");

    startLevel(5);
    ClipRef cu = open(26);
    drop(24);
    EXPECT_TRUE(step(52));
    frames(kAnimation);
    EXPECT_EQ(label(cu), "a3");
    EXPECT_FALSE(inputOn());
    close();  // what ZoomResetFun does
    EXPECT_TRUE(step(53));
    ClipRef look = at("Clip5.m26.m26_2");
    EXPECT_EQ(label(look), "a2");
    ClipRef thanks = look->child("Thankyoumc");
    ASSERT_TRUE(thanks);
    EXPECT_EQ(lvl::stateOf(Level1::def()).thankYou.lock(), thanks) << "LEVEL1_THANKYOUMC";
    frames(2);
    EXPECT_TRUE(thanks->playing());
    EXPECT_FALSE(inputOn());
    frames(40);
    EXPECT_EQ(label(thanks), "a2");
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(label(bar), "empty");
    EXPECT_EQ(label(fin), "a1");

    // Continued with step 52 set (the app closed during the exit): view 5 plays it again.
    Globe1::reset_fun();
    setSteps({52});
    fin->gotoAndStop("empty");
    startLevel(5);
    frames(2);
    EXPECT_TRUE(step(53));
    frames(40);
    EXPECT_EQ(label(fin), "a1");
}

TEST_F(Level1Test, NeighbourSwapCloseUpMovesByFrameAndResumes) {
    startLevel(1);
    ClipRef cu = open(4);
    EXPECT_EQ(hotspot(4)->currentFrame(), 2);
    EXPECT_EQ(label(cu), "a1");
    close();
    EXPECT_EQ(hotspot(4)->currentFrame(), 1);
    setSteps({8});
    cu = open(4);
    EXPECT_EQ(label(cu), "a2");
    EXPECT_TRUE(offered(cu->child("obj2_0")));
}

TEST_F(Level1Test, LoosePrizePicturesHideOnceTaken) {
    setSteps({10, 15});
    Globe1::OBJECT4COUNT_3 = 1;
    takeItem(19);
    startLevel(6);
    frames(1);
    ClipRef look = at("Clip6.m29.m29_2");
    EXPECT_EQ(label(look), "a2");
    EXPECT_FALSE(look->child("obj4_3")->visible());
    EXPECT_TRUE(look->child("obj4_4")->visible());
    EXPECT_FALSE(look->child("obj4_4")->armed()) << "pictures in a room look are never armed";
    goView(5);
    frames(1);
    look = at("Clip5.m22.m22_2");
    EXPECT_EQ(label(look), "a2");
    EXPECT_FALSE(look->child("obj19_0")->visible());
}
