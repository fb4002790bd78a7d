// The kit's step forms, each over every row of level 1 that uses it: the rows are read from the
// level's description, so a row added or changed is tested by the same table.
#include <functional>
#include <string>
#include <vector>

#include "level1_fixture.h"
#include "assets/loader.h"
#include "platform/store.h"

using plat::ClipRef;
using lvl::Action;
using lvl::State;

namespace {

constexpr int kAnimation = 12;  // frames: more than any step animation of the level's clips

// A state of a hotspot's close-up or of a window page, with what it takes to reach it.
struct Place {
    const lvl::Hotspot* hotspot = nullptr;  // or
    const lvl::Page* page = nullptr;
    std::size_t index = 0;                  // the state's label is "a<index + 1>"
    const std::vector<State>& states() const { return hotspot ? hotspot->states : page->states; }
    const State& state() const { return states()[index]; }
    std::string label() const { return "a" + std::to_string(index + 1); }
    std::string what() const {
        return (hotspot ? "m" + std::to_string(hotspot->k) : "in_" + std::to_string(page->i)) + " " + label();
    }
};

// Every state of the level that has an action of that kind.
std::vector<Place> placesWith(Action::Kind kind) {
    std::vector<Place> out;
    auto scan = [&](const lvl::Hotspot* h, const lvl::Page* p, const std::vector<State>& states) {
        for (std::size_t i = 0; i < states.size(); ++i)
            for (const Action& a : states[i].acts)
                if (a.kind == kind) {
                    out.push_back({h, p, i});
                    break;
                }
    };
    for (const lvl::Hotspot& h : Level1::def().hotspots) scan(&h, nullptr, h.states);
    for (const lvl::Page& p : Level1::def().pages) scan(nullptr, &p, p.states);
    return out;
}

const Action* actionOf(const Place& at, Action::Kind kind) {
    for (const Action& a : at.state().acts)
        if (a.kind == kind) return &a;
    return nullptr;
}

// The steps that walk a freshly opened clip to the state: every earlier state whose done-flag
// jump lands on it or before it has its step set (a staged target's earlier stages are done).
std::vector<int> stepsToReach(const Place& at) {
    std::vector<int> steps;
    for (std::size_t j = 0; j < at.index; ++j) {
        const State& s = at.states()[j];
        if (s.done && s.jumpTo && tbl::labelNumber(s.jumpTo) <= static_cast<int>(at.index) + 1) steps.push_back(s.done);
    }
    return steps;
}

// Steps that the state's own done-flag jump would take it away with: left unset.
bool jumpsAway(const Place& at, const std::vector<int>& set) {
    for (int n : set)
        if (at.state().done == n) return true;
    return false;
}

}  // namespace

struct LevelKitTest : Level1Test {
    // Opens the place's clip with the given steps set, and says whether it rests on the state.
    ClipRef reach(const Place& at, const std::vector<int>& steps) {
        Globe1::reset_fun();
        MainClass::reg.DOWNPARENT_CLIP = nullptr;
        MainClass::reg.DOWNPARENT_PRESSED = false;
        main->setTakesInput(true);
        for (int n : steps) setSteps({n});
        if (at.hotspot) {
            startLevel(viewOf(at.hotspot->k));
            return open(at.hotspot->k);
        }
        startLevel(1);
        return page(at.page->i);
    }
};

// Every row carries the game's names of what it runs, in the pattern of its place.
TEST_F(LevelKitTest, EveryRowIsNamedAfterItsPlace) {
    const lvl::LevelDef& d = Level1::def();
    std::vector<int> seen(31, 0);
    for (const lvl::View& v : d.views) {
        EXPECT_EQ(std::string(v.name), "LEVEL1_FRAMEMC_FUN" + std::to_string(v.v));
        EXPECT_EQ(std::string(v.ref), "LEVEL1_FRAMEMC" + std::to_string(v.v));
        for (int k = v.first; k <= v.last; ++k) {
            const lvl::Hotspot* h = d.hotspot(k);
            ASSERT_TRUE(h) << "m" << k;
            ++seen[static_cast<std::size_t>(k)];
            const std::string ref = "LEVEL1_FRAMEMC" + std::to_string(v.v) + "_SUB" + std::to_string(k);
            EXPECT_EQ(std::string(h->name), "LEVEL1_M" + std::to_string(k) + "Fun");
            EXPECT_EQ(std::string(h->ref), ref);
            EXPECT_EQ(std::string(h->openName), ref + "FUN_2");
            EXPECT_EQ(std::string(h->roomLook.name), ref + "FUN_1");
            for (std::size_t i = 0; i < h->states.size(); ++i)
                if (h->states[i].name) { EXPECT_EQ(std::string(h->states[i].name), ref + "FUN_2_" + std::to_string(i + 1)); }
        }
    }
    for (int k = 1; k <= 30; ++k) EXPECT_EQ(seen[static_cast<std::size_t>(k)], 1) << "m" << k << " in exactly one view";
    for (const lvl::Page& p : d.pages) {
        const std::string ref = "LEVEL1_INNERWINDOWMC_IN" + std::to_string(p.i);
        EXPECT_EQ(std::string(p.name), "LEVEL1_INNERWINDOWMC_FUN" + std::to_string(p.i));
        EXPECT_EQ(std::string(p.ref), ref);
        for (std::size_t i = 0; i < p.states.size(); ++i)
            if (p.states[i].name) { EXPECT_EQ(std::string(p.states[i].name), ref + "_" + std::to_string(i + 1)); }
    }
    // Each state row has a label in the authored clip.
    for (const lvl::Hotspot& h : d.hotspots) {
        SCOPED_TRACE("m" + std::to_string(h.k));
        startLevel(viewOf(h.k));
        ClipRef cu = open(h.k);
        ASSERT_TRUE(cu);
        for (std::size_t i = 0; i < h.states.size(); ++i) EXPECT_GT(cu->frameOf("a" + std::to_string(i + 1)), 0);
        close();
    }
}

// Drop targets: registered on entry (at once or after 300 ms); a good drop records the next
// state's step at once with input off, so a save in the animation stores it and a down press
// cannot come between; the recording state then runs and the clip comes to rest.
TEST_F(LevelKitTest, DropTargetsRecordTheirStepFromTheAcceptedDrop) {
    std::vector<Place> places = placesWith(Action::Kind::Drop);
    for (const Place& p : placesWith(Action::Kind::DropLater)) places.push_back(p);
    for (const Place& p : placesWith(Action::Kind::Viewer)) places.push_back(p);  // the clue viewer's drop
    ASSERT_GE(places.size(), 20u);
    for (const Place& at : places) {
        SCOPED_TRACE(at.what());
        const bool later = actionOf(at, Action::Kind::DropLater) != nullptr;
        const Action* plain = actionOf(at, Action::Kind::Drop);
        const Action& a = *(later ? actionOf(at, Action::Kind::DropLater) : plain ? plain : actionOf(at, Action::Kind::Viewer));
        std::vector<int> steps = stepsToReach(at);
        ASSERT_FALSE(jumpsAway(at, steps));
        if (later) {
            // reached by the drop before it: the state itself waits, then registers
            steps.push_back(at.state().record);
        }
        ClipRef c = reach(at, steps);
        ASSERT_TRUE(c);
        EXPECT_EQ(label(c), at.label());
        if (later) {
            EXPECT_EQ(MainClass::reg.HIT_ID, 0) << "nothing is registered during the wait";
            EXPECT_FALSE(inputOn());
            wait(301);
        }
        EXPECT_TRUE(inputOn());
        ASSERT_EQ(MainClass::reg.HIT_ID, a.item);
        EXPECT_EQ(MainClass::reg.HIT_PARENT_CLIP, c);
        EXPECT_EQ(MainClass::reg.HIT_MOVE_CLIP, c->child(a.hit));

        const int record = at.index + 1 < at.states().size() ? at.states()[at.index + 1].record : 0;
        drop(a.item);
        if (record) {
            EXPECT_TRUE(step(record)) << "recorded from the drop on";
            Globe1::SAVEFUN();
            std::optional<plat::Value::Array> saved = p->stores->open("level1shared")->getArray("HitProcessArr");
            ASSERT_TRUE(saved);
            EXPECT_EQ((*saved)[static_cast<std::size_t>(record)].asInt(), 1) << "a save meanwhile stores it";
        }
        frames(kAnimation);
        EXPECT_FALSE(c->playing()) << "comes to rest at " << label(c);
        EXPECT_NE(label(c), at.label()) << "went on";
        if (record) { EXPECT_TRUE(step(record)); }
        close();
    }
}

// The accepted-drop rule through the stage: during the animation after a drop, a press on the
// down button reaches nothing; the close-up stays open and its step stays recorded.
TEST_F(LevelKitTest, ADownPressDuringTheAnimationLosesNothing) {
    for (const Place& at : placesWith(Action::Kind::Drop)) {
        if (!at.hotspot) continue;
        const int record = at.index + 1 < at.states().size() ? at.states()[at.index + 1].record : 0;
        if (!record || !at.states()[at.index + 1].inputOff) continue;  // a step state with an animation
        SCOPED_TRACE(at.what());
        ClipRef c = reach(at, stepsToReach(at));
        ASSERT_TRUE(c);
        drop(actionOf(at, Action::Kind::Drop)->item);
        frames(1);
        tap(scene()->child("DownBtn"));
        EXPECT_EQ(hotspot(at.hotspot->k)->currentFrame(), 2) << "still open";
        EXPECT_TRUE(step(record));
        frames(kAnimation);
        EXPECT_TRUE(step(record));
        close();
    }
}

// Tap openers: one tap each, which disarms the opener and does what its kind says.
TEST_F(LevelKitTest, TapOpenersTakeOneTapAndDoTheirKind) {
    std::vector<Place> places = placesWith(Action::Kind::Open);
    ASSERT_GE(places.size(), 19u);
    for (const Place& at : places) {
        const lvl::Opener& o = *actionOf(at, Action::Kind::Open)->opener;
        SCOPED_TRACE(at.what() + " " + o.name);
        std::vector<int> steps = stepsToReach(at);
        // A second stage behind a nested door: the door is opened by the shell's nested registers.
        ClipRef c = reach(at, steps);
        ASSERT_TRUE(c);
        if (label(c) != at.label()) {
            // reached only through the opener of the state before (an outer door)
            c->gotoAndStop(at.label());
            frames(1);
        }
        ASSERT_EQ(label(c), at.label());
        ClipRef door = c->child(o.child);
        ASSERT_TRUE(door);
        EXPECT_TRUE(door->armed());
        tap(door);
        EXPECT_FALSE(door->armed()) << "disarmed by its tap";
        using K = lvl::Opener::Kind;
        switch (o.kind) {
            case K::Nested:
                EXPECT_EQ(MainClass::reg.DOWNPARENT_CLIP, c);
                EXPECT_TRUE(MainClass::reg.DOWNPARENT_PRESSED);
                EXPECT_EQ(label(c), "a2");
                break;
            case K::RecordShow:
                EXPECT_TRUE(step(o.step));
                EXPECT_EQ(label(c), o.label);
                break;
            case K::RecordPlay:
            case K::Play:
                if (o.kind == K::RecordPlay) { EXPECT_TRUE(step(o.step)); }
                frames(kAnimation);
                EXPECT_GE(tbl::labelNumber(label(c)), tbl::labelNumber(o.label)) << "played on from " << o.label;
                break;
            case K::Show: EXPECT_EQ(label(c), o.label); break;
        }
        close();
    }
}

// Pickups given by a state: armed while the item is not taken, hidden once it is.
TEST_F(LevelKitTest, GivenItemsAreOfferedUntilTaken) {
    std::vector<Place> places = placesWith(Action::Kind::Give);
    ASSERT_GE(places.size(), 25u);
    for (const Place& at : places) {
        SCOPED_TRACE(at.what());
        // The state that shows a result is where an earlier state's done-flag jump lands.
        std::vector<int> steps;
        for (std::size_t j = 0; j <= at.index && j < at.states().size(); ++j) {
            const State& s = at.states()[j];
            if (s.done && s.jumpTo && tbl::labelNumber(s.jumpTo) == static_cast<int>(at.index) + 1) steps.push_back(s.done);
        }
        if (steps.empty()) steps = stepsToReach(at);
        for (bool isTaken : {false, true}) {
            ClipRef c = reach(at, steps);
            ASSERT_TRUE(c);
            if (label(c) != at.label()) continue;  // rests elsewhere (a result reached through "a1")
            for (const Action& a : at.state().acts) {
                if (a.kind != Action::Kind::Give) continue;
                if (isTaken) {
                    takeItem(a.item);
                    close();
                    c = reach(at, steps);
                    for (const Action& b : at.state().acts)
                        if (b.kind == Action::Kind::Give) takeItem(b.item);
                    close();
                    Globe1::ObjectTakeArr[static_cast<std::size_t>(a.item)] = 1;
                    c = at.hotspot ? (startLevel(viewOf(at.hotspot->k)), open(at.hotspot->k)) : page(at.page->i);
                }
                ClipRef pick = c ? c->child("obj" + std::to_string(a.item) + "_0") : nullptr;
                ASSERT_TRUE(pick) << "item " << a.item;
                if (isTaken) {
                    EXPECT_FALSE(pick->visible()) << "item " << a.item;
                    EXPECT_FALSE(pick->armed());
                } else {
                    EXPECT_TRUE(offered(pick)) << "item " << a.item;
                }
            }
            close();
        }
    }
}

// Room looks: "a2" once their step is set, prize pictures hidden once taken, and a self-closing
// close-up's look sets its follow-up step.
TEST_F(LevelKitTest, RoomLooksShowTheirStep) {
    for (const lvl::Hotspot& h : Level1::def().hotspots) {
        const lvl::Look& l = h.roomLook;
        if (!l.done && l.prizes.empty()) continue;
        SCOPED_TRACE("m" + std::to_string(h.k));
        for (bool done : {false, true}) {
            Globe1::reset_fun();
            if (done && l.done) setSteps({l.done});
            if (done)
                for (int item : l.prizes) takeItem(item);
            startLevel(viewOf(h.k));
            frames(1);  // the looks run on the frame after the view script attached them
            ClipRef lk = hotspot(h.k)->child("m" + std::to_string(h.k) + "_2");
            ASSERT_TRUE(lk);
            if (l.done) { EXPECT_EQ(label(lk), done ? "a2" : "a1"); }
            for (int item : l.prizes)
                if (ClipRef pic = lk->child("obj" + std::to_string(item) + "_0")) { EXPECT_EQ(pic->visible(), !done); }
            if (l.followUp) { EXPECT_EQ(step(l.followUp), done); }
        }
    }
}

// A multi-item or counted-item target whose slots are all filled, its step not yet recorded (the
// player left during the animation), goes on to its recording state when opened again.
TEST_F(LevelKitTest, FilledTargetsGoOnWhenShownAgain) {
    std::vector<Place> places = placesWith(Action::Kind::Slots);
    for (const Place& p : placesWith(Action::Kind::Counted)) places.push_back(p);
    ASSERT_EQ(places.size(), 2u);
    for (const Place& at : places) {
        SCOPED_TRACE(at.what());
        const Action& a = at.state().acts.front();
        std::function<void()> fill;
        if (a.kind == Action::Kind::Slots)
            fill = [&a] {
                for (int k = 1; k <= a.slots; ++k) Globe1::MHitArr[static_cast<std::size_t>(k)] = 1;
            };
        else
            fill = [] {
                for (int s : Level1::def().counted.steps) setSteps({s});
            };
        const int record = at.states()[at.index + 1].record;
        Globe1::reset_fun();
        fill();
        startLevel(viewOf(at.hotspot->k));
        ClipRef c = open(at.hotspot->k);
        EXPECT_EQ(label(c), "a" + std::to_string(at.index + 2));
        EXPECT_TRUE(step(record)) << "the recording state ran";
        EXPECT_NE(MainClass::reg.HIT_ID, MainClass::kWaitAnyId) << "waits for nothing";
        close();
    }
}

// The accepted-drop rule where the recording state lies behind an animation (as in the later
// levels' clips): from the drop on, the step counts as recorded and input is off; the recording
// state ends the lock unless it is a step state, whose result state does.
struct AcceptedDropTest : Level1Test {
    // A target of 12 frames: "a1" waits on frame 1, "a2" (the recording state) on frame 6, "a3"
    // on frame 10; an overlap child on every frame.
    ClipRef target() {
        auto hit = std::make_shared<plat::Symbol>();
        hit->name = "KitHit";
        auto sym = std::make_shared<plat::Symbol>();
        sym->name = "KitTarget";
        sym->frames = 12;
        sym->labels = {{"a1", 1}, {"a2", 6}, {"a3", 10}};
        plat::Placement pl;
        pl.name = "hitMc";
        pl.symbolName = "KitHit";
        pl.symbol = hit;
        sym->children.push_back(pl);
        ClipRef c = plat::Clip::create(sym, "target");
        main->addChild(c);
        return c;
    }
};

TEST_F(AcceptedDropTest, TheStepCountsFromTheDropAndInputWaitsForTheRecordingState) {
    struct Case {
        const char* form;
        std::vector<State> states;
        bool inputAtRecording;  // after the recording state has run
    };
    const Case cases[] = {
        {"drop close-up", {lvl::S("a1").then({lvl::drop(7)}), lvl::stepState("a2", 20), lvl::S("a3").on()}, false},
        {"short drop", {lvl::S("a1").then({lvl::drop(7)}), lvl::S("a2").sets(20), lvl::S("a3")}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        Globe1::reset_fun();
        lvl::forgetAcceptedDrop();
        main->setTakesInput(true);
        ClipRef t = target();
        lvl::attachStates(c.states, t);
        frames(1);
        ASSERT_EQ(MainClass::reg.HIT_ID, 7);
        drop(7);
        EXPECT_TRUE(step(20)) << "recorded from the drop on";
        EXPECT_FALSE(inputOn()) << "nothing can come between the drop and the recording state";
        Globe1::SAVEFUN();
        auto saved = p->stores->open("level1shared")->getArray("HitProcessArr");
        ASSERT_TRUE(saved);
        EXPECT_EQ((*saved)[20].asInt(), 1) << "a save meanwhile stores the step";
        frames(3);
        EXPECT_FALSE(inputOn()) << "still animating";
        frames(2);  // frame 6: the recording state
        EXPECT_EQ(label(t), "a2");
        EXPECT_EQ(inputOn(), c.inputAtRecording);
        frames(4);
        EXPECT_TRUE(step(20));
        if (!c.inputAtRecording) {
            EXPECT_TRUE(inputOn()) << "the result state ends the step state's lock";
        }
        t->removeFromParent();
    }
}

// A drop on a target the kit did not register, or a registration whose next state records
// nothing, leaves the input lock alone.
TEST_F(AcceptedDropTest, OnlyARegisteredRecordingTargetTakesTheLock) {
    Globe1::reset_fun();
    lvl::forgetAcceptedDrop();
    main->setTakesInput(true);
    ClipRef t = target();
    const std::vector<State> states = {lvl::S("a1").then({lvl::drop(7)}), lvl::S("a2"), lvl::S("a3")};
    lvl::attachStates(states, t);
    frames(1);
    lvl::dropAccepted(main);  // another clip
    EXPECT_TRUE(inputOn());
    drop(7);
    EXPECT_TRUE(inputOn()) << "its next state records no step";
    t->removeFromParent();
}

// What the description names is checked in the clip tables before the game starts: the views,
// hotspots and their labels, every state's label and the children its actions use.
TEST_F(LevelKitTest, TheDescriptionsNeedsAreInTheClipTables) {
    const std::vector<plat::ClipNeed>& needs = L1().needs;
    auto has = [&needs](const char* child, const char* label) {
        for (const plat::ClipNeed& n : needs)
            if (n.symbol == "LevelMClip1" && n.child == child && n.label == label) return true;
        return false;
    };
    EXPECT_TRUE(has("Clip4.m21.m21_1", "a3"));
    EXPECT_TRUE(has("Clip4.m21.m21_1.hitMc", ""));
    EXPECT_TRUE(has("Clip4.m21.m21_1.obj18_0", ""));
    EXPECT_TRUE(has("Clip6.m27.m27_1.DoorMC", ""));
    EXPECT_TRUE(has("InWind.in_4", "a8"));
    EXPECT_TRUE(has("Clip1.m4", "")) << "m4 moves by frame number: no labels asked";
    EXPECT_EQ(assets::missingNeeds(p->library, needs), std::vector<std::string>{});
}

// A description the kit cannot run is a mistake in the code: it is told, naming the level and the
// row, and the program stops, before any of the level is played.
namespace {
lvl::LevelDef smallLevel() {
    lvl::LevelDef d{.controller = "Small", .record = "G", .timerStore = "t", .goName = "G",
                    .initName = "I", .inWindName = "W", .labelName = "L"};
    d.views = {{.v = 1, .name = "V1", .ref = "R1"}};
    d.hotspots = {{1, "H1", "HR1", "HO1", lvl::look("L1"), {lvl::S("H1_1")}}};
    d.pages = {{1, "P1", "PR1", true, {lvl::S("P1_1")}}};
    return d;
}
lvl::Facts smallFacts() {
    return {.level = 1, .scene = "S", .items = 3, .hotspots = 1, .views = {{1, 1, 1, {{2, 0}}}}, .pages = {{1, 3}},
            .prizes = {{}, {{1, 0}}}, .gives = {{}, {{1, 0}}}};
}
}  // namespace

TEST(LevelKitDeathTest, DescriptionsTheKitCannotRunAreRefused) {
    // The facts fill what the description leaves out.
    const lvl::LevelDef filled = lvl::withFacts(smallFacts(), smallLevel());
    EXPECT_EQ(filled.n, 1);
    EXPECT_STREQ(filled.scene, "S");
    EXPECT_EQ(filled.views[0].first, 1);
    EXPECT_EQ(filled.views[0].pickups, std::vector<int>{2});
    EXPECT_EQ(filled.pages[0].item, 3);
    EXPECT_EQ(filled.hotspots[0].roomLook.prizes, std::vector<int>{1});

    struct Case {
        const char* what;
        std::function<void(lvl::LevelDef&, lvl::Facts&)> change;
        const char* told;
    };
    const Case cases[] = {
        {"a view the facts do not have", [](lvl::LevelDef& d, lvl::Facts&) { d.views[0].v = 2; }, "view 2 is not in its facts"},
        {"a page item other than the facts'", [](lvl::LevelDef& d, lvl::Facts&) { d.pages[0].item = 9; },
         "page 1's item is not its facts'"},
        {"a prize other than the facts'", [](lvl::LevelDef& d, lvl::Facts&) { d.hotspots[0].roomLook.prizes = {2}; },
         "L1's prizes \\{2\\} are not its facts' \\{1\\}"},
        {"another level's facts", [](lvl::LevelDef& d, lvl::Facts& f) { d.n = 1; f.level = 2; }, "its facts are level 2's"},
        {"a scene other than the facts'", [](lvl::LevelDef& d, lvl::Facts&) { d.scene = "T"; },
         "its scene is not its facts' S"},
        {"a view of the facts without a row", [](lvl::LevelDef&, lvl::Facts& f) { f.views.push_back({2, 1, 1, {}}); },
         "its facts have views its description has not"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lvl::LevelDef d = smallLevel();
        lvl::Facts f = smallFacts();
        c.change(d, f);
        EXPECT_DEATH(lvl::withFacts(f, d), c.told);
    }
    // A state row written in another order than the one it runs in.
    lvl::LevelDef d = lvl::withFacts(smallFacts(), smallLevel());
    d.hotspots[0].states = {lvl::S("H1_1").on().sets(3)};
    LevelHooks h;
    EXPECT_DEATH(lvl::install(h, d, GlobeRef{}), "the state H1_1 of H1 is not written in the order it runs");
}
