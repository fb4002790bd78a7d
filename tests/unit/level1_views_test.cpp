// Level 1's controller on its real clips: the go-function, the views and their arrows, the loose
// pickups, the window emptied by the view scripts, the play record and the level's slot.
#include <vector>

#include "level1_fixture.h"

using plat::ClipRef;

namespace {
// Right, left, up, down shown.
std::vector<bool> arrows() {
    std::vector<bool> v;
    // Slots 1 to 4 are read from the controller's own state, not looked up by name on the stage.
    // They have to be filled first, so a level must be started before this is called. {true,
    // false, false, false} therefore means right alone.
    for (int i = 1; i <= 4; ++i) v.push_back(lvl::stateOf(Level1::def()).clips.buttons[static_cast<std::size_t>(i)]->visible());
    return v;
}
}  // namespace

TEST_F(Level1Test, NewGameShowsViewOneWithOnlyTheRightArrow) {
    startLevel(0);
    EXPECT_EQ(scene()->currentFrame(), 1);
    EXPECT_EQ(MainClass::reg.ZoomMC, at("Clip1"));
    EXPECT_EQ(arrows(), (std::vector<bool>{true, false, false, false}));
    EXPECT_FALSE(at("CloseBtn")->visible());
    EXPECT_EQ(label(at("InWind")), "empty");
    EXPECT_TRUE(at("RightBtn")->hasListener(plat::EventType::Tap, MainClass::RightBtnFun));
    EXPECT_TRUE(at("LeftBtn")->hasListener(plat::EventType::Tap, MainClass::LeftBtnFun));
    EXPECT_TRUE(at("UpBtn")->hasListener(plat::EventType::Tap, MainClass::UpBtnFun));
    EXPECT_TRUE(at("DownBtn")->hasListener(plat::EventType::Tap, MainClass::DownBtnFun));
    EXPECT_TRUE(at("CloseBtn")->hasListener(plat::EventType::Tap, MainClass::CloseBtnFun));
    EXPECT_TRUE(at("RightBtn")->handCursor());
    EXPECT_EQ(lvl::clipNamed(Level1::def(), "LEVEL1_FRAMEMC1_SUB3"), at("Clip1.m3")) << "the hotspot scripts are attached";
}

// Which arrows each view shows, before and after the two steps that open a way; after a restart
// (every class-level field back to its start) the view scripts derive the two arrows again.
TEST_F(Level1Test, ArrowsOfEachView) {
    // steps are set before the level starts; shown has the order of arrows().
    struct Case {
        int view;
        std::vector<int> steps;
        std::vector<bool> shown;
    };
    // Step 35 opens the left arrow of view 1 and step 4 the right arrow of view 6. The last two
    // rows cross them over, step 35 with view 6 and step 4 with view 1, to show that neither step
    // opens the other view's way.
    const Case cases[] = {
        {1, {}, {true, false, false, false}},   {1, {35}, {true, true, false, false}},
        {2, {}, {false, true, false, false}},   {3, {}, {false, true, false, false}},
        {4, {}, {true, true, false, false}},    {5, {}, {true, true, false, false}},
        {6, {}, {false, true, false, false}},   {6, {4}, {true, true, false, false}},
        {6, {35}, {false, true, false, false}}, {1, {4}, {true, false, false, false}},
    };
    for (const Case& c : cases) {
        for (bool restart : {false, true}) {
            SCOPED_TRACE("view " + std::to_string(c.view) + (restart ? " after a restart" : ""));
            // Both passes of a case start from a full reset, so no step or clip of the case before
            // leaks in. The reset comes before the registry is filled and the steps are set, as it
            // would wipe them.
            Shell::resetAllState();
            MainClass::reg.MainMC = MainClass::reg.FrameClip = main;
            MainClass::reg.ClassRef = globeRefOf<Globe1>();
            MainClass::reg.LevelClip = plat::Clip::createEmpty("l1");
            MainClass::reg.LevelClip->setField("num", 1);
            for (int n : c.steps) setSteps({n});
            if (restart) {
                // With restart the level opens directly in the case's view; without it the level
                // opens in view 1 and moves there. Both ways in must give the same label and
                // arrows.
                startLevel(c.view);
            } else {
                startLevel(1);
                goView(c.view);
            }
            EXPECT_EQ(label(scene()), "a" + std::to_string(c.view));
            EXPECT_EQ(arrows(), c.shown);
            EXPECT_EQ(lvl::stateOf(Level1::def()).label, c.view);
        }
    }
}

TEST_F(Level1Test, WithACloseUpOpenOnlyTheDownArrowShows) {
    startLevel(4);
    open(17);
    // While the close-up is open the two side arrows of view 4 give way to the down arrow; closing
    // it must bring back exactly the pair that the table above lists for view 4.
    EXPECT_EQ(arrows(), (std::vector<bool>{false, false, false, true}));
    close();
    EXPECT_EQ(arrows(), (std::vector<bool>{true, true, false, false}));
}

TEST_F(Level1Test, LoosePickupsAreOfferedUntilTaken) {
    struct Case {
        int view, item;
    };
    for (Case c : {Case{2, 32}, Case{4, 31}, Case{5, 22}}) {
        SCOPED_TRACE("item " + std::to_string(c.item));
        startLevel(c.view);
        // The name is built from view and item: view 2 with item 32 gives "Clip2.obj32_0".
        ClipRef pick = at("Clip" + std::to_string(c.view) + ".obj" + std::to_string(c.item) + "_0");
        EXPECT_TRUE(offered(pick));
        goView(c.view);  // the view script again: still one handler, still offered
        EXPECT_TRUE(offered(pick));
        takeItem(c.item);
        startLevel(c.view);  // a later visit, or continue
        // Looked up again after the new start, so the checks concern the clip now on the stage and
        // not the reference held from before the take.
        pick = at("Clip" + std::to_string(c.view) + ".obj" + std::to_string(c.item) + "_0");
        EXPECT_FALSE(pick->visible());
        EXPECT_FALSE(pick->armed());
    }
}

TEST_F(Level1Test, AnotherViewEmptiesTheWindow) {
    startLevel(1);
    // The reference is kept so that the page itself can be asked, after the move to view 4,
    // whether it has left the stage.
    ClipRef in4 = page(4);
    EXPECT_EQ(label(at("InWind")), "a4");
    EXPECT_EQ(lvl::page(Level1::def(), 4), in4);
    goView(4);
    EXPECT_EQ(label(at("InWind")), "empty");
    EXPECT_FALSE(in4->onStage());
}

TEST_F(Level1Test, GoFunctionTakesThePanelPagesAndTheSavedFrame) {
    // The shell's panels, as far as the level uses them: frame 1 holds level 1's page and frames.
    auto panel = std::make_shared<plat::Symbol>();
    panel->name = "TestPannals";
    panel->frames = 2;
    plat::Placement pc;
    pc.name = "content1";
    pc.symbolName = "Content1";
    pc.symbol = p->library.find("Content1");
    // The child exists on frame 1 alone, so child("content1") can be found only once the panel
    // shows that frame.
    pc.first = pc.last = 1;
    panel->children.push_back(pc);
    // A copy of the symbol, children included, so the renaming below leaves the first panel as it
    // is.
    auto called = std::make_shared<plat::Symbol>(*panel);
    called->name = "TestCalled";
    called->children[0].name = "called1";
    called->children[0].symbolName = "Called1";
    called->children[0].symbol = p->library.find("Called1");
    ClipRef pannals = plat::Clip::create(panel, "pannals");
    ClipRef calledClip = plat::Clip::create(called, "called");
    // Parked on frame 2 so that finding it on frame 1 after the start proves the go-function moved
    // it.
    pannals->gotoAndStop(2);
    main->addChild(pannals);
    main->addChild(calledClip);

    startLevel(5);
    EXPECT_EQ(pannals->currentFrame(), 1);
    EXPECT_EQ(MainClass::reg.ContentClip, pannals->child("content1"));
    EXPECT_EQ(MainClass::reg.CalledParentClip, calledClip);
    EXPECT_EQ(MainClass::reg.CalledClip, calledClip->child("called1"));
    EXPECT_EQ(label(scene()), "a5");
    EXPECT_EQ(MainClass::reg.ZoomMC, at("Clip5"));
    EXPECT_EQ(scene()->x(), 0);
    EXPECT_FALSE(controller->hasListener(plat::EventType::AddedToStage)) << "the go-function runs once";
}

TEST_F(Level1Test, PlayRecordStore) {
    L1().run(L1().LEVELLOADFUN);  // empty store
    EXPECT_EQ(lvl::stateOf(Level1::def()).play.timeCnt, 0);
    EXPECT_EQ(lvl::stateOf(Level1::def()).play.score, 0);
    EXPECT_FALSE(lvl::stateOf(Level1::def()).play.gametimeStart);
    EXPECT_FALSE(lvl::stateOf(Level1::def()).play.gameStatus);

    lvl::stateOf(Level1::def()).play.timeCnt = 123;
    lvl::stateOf(Level1::def()).play.score = 777;
    lvl::stateOf(Level1::def()).play.gametimeStart = true;
    L1().run(L1().LEVELSAVEFUN);
    auto st = p->stores->open("sublevel1shared");
    // Not dirty after the save means the values were written out, not just set in the open store.
    EXPECT_FALSE(st->dirty());
    EXPECT_EQ(st->keys(), (std::vector<std::string>{"gameStatus", "gametimeStart", "score", "timeCnt"}));
    // The fields go back to zero in memory, so the 123, 777 and true expected after the load can
    // come only from the store.
    lvl::stateOf(Level1::def()).play.timeCnt = 0;
    lvl::stateOf(Level1::def()).play.score = 0;
    lvl::stateOf(Level1::def()).play.gametimeStart = false;
    L1().run(L1().LEVELLOADFUN);
    EXPECT_EQ(lvl::stateOf(Level1::def()).play.timeCnt, 123);
    EXPECT_EQ(lvl::stateOf(Level1::def()).play.score, 777);
    EXPECT_TRUE(lvl::stateOf(Level1::def()).play.gametimeStart);

    // A countdown that is no number of seconds left reads as the start value; so do numbers that
    // play cannot produce (the shell's check of every play record).
    st->set("timeCnt", plat::Value("NaN"));
    st->set("score", plat::Value("many"));
    L1().run(L1().LEVELLOADFUN);
    // Before this load the fields held 123 and 777, so reading 0 shows that a bad value resets its
    // field instead of leaving the old one in place.
    EXPECT_EQ(lvl::stateOf(Level1::def()).play.timeCnt, 0);
    EXPECT_EQ(lvl::stateOf(Level1::def()).play.score, 0);
    // Both are proper numbers this time, so a check of the type alone would let them through:
    // 1e308 is far beyond any integer type and -7 is below zero. The load has to test the range as
    // well.
    st->set("timeCnt", plat::Value(1e308));
    st->set("score", plat::Value(-7));
    L1().run(L1().LEVELLOADFUN);
    EXPECT_EQ(lvl::stateOf(Level1::def()).play.timeCnt, 0);
    EXPECT_EQ(lvl::stateOf(Level1::def()).play.score, 0);

    L1().run(L1().LEVELCLEARFUN);
    EXPECT_FALSE(st->holdsAnything());
}

TEST_F(Level1Test, TheSlotReachesTheControllerAndTheRecord) {
    LevelHooks* h = LevelTable::at(1);
    // An ASSERT, because the lines below dereference the pointer.
    ASSERT_TRUE(h);
    // Addresses are compared, not values: the hooks point into the level's own state, so what is
    // written through the slot is what the controller reads, with no copy to keep in step.
    EXPECT_EQ(h->BtnVisibleArray, &lvl::stateOf(Level1::def()).BtnVisibleArray);
    EXPECT_EQ(h->timeCnt, &lvl::stateOf(Level1::def()).play.timeCnt);
    EXPECT_EQ(h->Globe.CompleteArr, &Globe1::CompleteArr);
    EXPECT_EQ(*h->BtnVisibleArray, ResetClass::InitBtnVisibleArr[1]) << "the shell's start rows are the level's";
    startLevel(2);
    // The close-up is opened first, so that the lookup by name through the slot has a clip on the
    // stage to find.
    ClipRef m10 = open(10);
    EXPECT_EQ(h->clip("LEVEL1_FRAMEMC2_SUB10_M10"), m10);
    EXPECT_EQ(controller->name(), "Level1");
    EXPECT_EQ(scene()->name(), "LevelMClip1");
    // The state holds the scene weakly, so lock() is needed and the state does not keep the scene
    // alive by itself.
    EXPECT_EQ(lvl::stateOf(Level1::def()).clips.scene.lock(), scene());
}
