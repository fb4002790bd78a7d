// The stage's damage: each change marks the stage area whose picture it changes, the old place and
// the new, and the marks stay a few rectangles.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/stage.h"

using namespace plat;

namespace {

// Makes a symbol with a single art layer holding one shape. The rectangle is in the clip's own
// coordinates, so a test adds the clip's position to get the stage area.
std::shared_ptr<Symbol> box(const std::string& name, Rect r, int frames = 1) {
    auto s = std::make_shared<Symbol>();
    s->name = name;
    s->frames = frames;
    ArtLayer l;
    ShapeArt sh;
    sh.box = r;
    l.shapes.push_back(sh);
    s->art.push_back(l);
    return s;
}

// The small tolerance absorbs rounding from transforms, such as a turn by 90 degrees, whose cosine
// is not exactly 0 in floating point.
bool holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - 1e-9 && inner.y >= outer.y - 1e-9 && inner.right() <= outer.right() + 1e-9 &&
           inner.bottom() <= outer.bottom() + 1e-9;
}

// Whether the damage takes in all of r / any of r.
bool covered(const Damage& d, const Rect& r) {
    if (d.all()) return true;
    // One rectangle has to hold r by itself. An area split between two marks counts as not
    // covered, which makes this check stricter than a test of their union.
    for (int i = 0; i < d.size(); ++i)
        if (holds(d[i], r)) return true;
    return false;
}
bool touched(const Damage& d, const Rect& r) {
    // Damage of the whole stage touches everything, so an expectation that some area stays clear
    // also fails when a change marks the entire stage.
    if (d.all()) return true;
    for (int i = 0; i < d.size(); ++i)
        if (d[i].intersects(r)) return true;
    return false;
}
// The 40x40 box the change cases work on, on the stage at (x, y).
ClipRef addBox(Stage& stage, double x, double y) {
    ClipRef a = Clip::create(box("a", {0, 0, 40, 40}));
    a->setPos(x, y);
    // Index 0 puts the box beneath any sibling already there. The case that raises it to the top
    // needs this, as otherwise the order would not change.
    stage.root().addChildAt(a, 0);
    return a;
}

// Adds up the rectangles one by one, so an overlap between two of them would count twice.
// Whole-stage damage gives the stage's full area instead of the sum.
double area(const Damage& d) {
    double a = 0;
    for (int i = 0; i < d.size(); ++i) a += d[i].w * d[i].h;
    return d.all() ? Stage::kWidth * Stage::kHeight : a;
}

}  // namespace

TEST(Damage, RectanglesMergeWhenCloseAndStayFew) {
    struct Case {
        const char* what;
        std::vector<Rect> add;
        int rects;      // rectangles kept
        double area;    // their total area
    };
    // Merging may take in unmarked space: the two text boxes span x 322 to 560, so their union is
    // 238 by 24, or 5712, against 3840 for the two apart. In the last row the third rectangle
    // fills the gap from 10 to 40 between the first two, and all three become one of 50 by 10.
    const Case cases[] = {
        {"one", {{10, 10, 20, 20}}, 1, 400},
        {"one inside another", {{10, 10, 100, 100}, {20, 20, 10, 10}}, 1, 10000},
        {"overlapping: their union", {{0, 0, 100, 100}, {50, 0, 100, 100}}, 1, 15000},
        {"far apart: both", {{0, 0, 20, 20}, {700, 400, 20, 20}}, 2, 800},
        {"two text boxes side by side on one line: one", {{322, 8, 70, 24}, {470, 8, 90, 24}}, 1, 238 * 24},
        {"off the stage: nothing", {{-100, -100, 50, 50}, {900, 0, 10, 10}}, 0, 0},
        {"cut to the stage", {{-10, -10, 20, 20}}, 1, 100},
        {"a third joins what joins it to the others", {{0, 0, 10, 10}, {40, 0, 10, 10}, {10, 0, 30, 10}}, 1, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Damage d;
        for (const Rect& r : c.add) d.add(r);
        EXPECT_EQ(d.size(), c.rects);
        EXPECT_DOUBLE_EQ(area(d), c.area);
        // Each rectangle is cut to the stage before the check, since damage leaves out what lies
        // beyond the edge. One wholly outside has an empty cut and passes.
        for (const Rect& r : c.add) EXPECT_TRUE(covered(d, r.intersection({0, 0, Stage::kWidth, Stage::kHeight})) ||
                                                r.intersection({0, 0, Stage::kWidth, Stage::kHeight}).empty());
    }
    // Many scattered marks: never more than the limit, and every mark still covered.
    Damage d;
    std::vector<Rect> marks;
    // The two strides scatter the marks: i = 5 gives (685, 355), and i = 6 wraps round to (62,
    // 426).
    for (int i = 0; i < 40; ++i) marks.push_back({static_cast<double>((i * 137) % 760), static_cast<double>((i * 71) % 450), 8, 8});
    for (const Rect& r : marks) d.add(r);
    EXPECT_LE(d.size(), Damage::kMaxRects);
    for (const Rect& r : marks) EXPECT_TRUE(covered(d, r));
    // A small rectangle added after addAll() must not narrow the damage again, and clear() has to
    // undo the whole-stage state too.
    d.addAll();
    d.add({0, 0, 10, 10});
    EXPECT_TRUE(d.all());
    d.clear();
    EXPECT_TRUE(d.empty());
}

namespace {

struct MarkCase {
    const char* what;
    std::function<void(Clip& root, ClipRef& a)> change;
    std::vector<Rect> covers;  // areas the damage must take in
    Rect clear;                // an area it must leave alone
};

}  // namespace

// A 40x40 box at (100,100) on an otherwise empty stage, changed in one way: the damage takes in
// where its picture was and where it is, and not the far side of the stage.
TEST(Damage, EachChangeMarksWhereThePictureWasAndIs) {
    const Rect at{100, 100, 40, 40};
    const Rect far{600, 300, 100, 100};
    // All areas are in stage coordinates. The turn swings the box to the left of its corner, from
    // x 100..140 to 60..100. The glow of blur 10 reaches 6 units out on each side, giving 94..146.
    // The line is 4 wide, so it spreads 2 units around its path and past both ends: x 98..302, y
    // 98..102.
    const std::vector<MarkCase> cases = {
        {"moved", [](Clip&, ClipRef& a) { a->setPos(300, 200); }, {at, {300, 200, 40, 40}}, far},
        {"scaled", [](Clip&, ClipRef& a) { a->setScale(2); }, {{100, 100, 80, 80}}, far},
        {"turned about its corner", [](Clip&, ClipRef& a) { a->setRotation(90); }, {at, {60, 100, 40, 40}}, far},
        {"hidden", [](Clip&, ClipRef& a) { a->setVisible(false); }, {at}, far},
        {"faded", [](Clip&, ClipRef& a) { a->setAlpha(0.5); }, {at}, far},
        {"cut by a clipping rectangle", [](Clip&, ClipRef& a) { a->setClipRect({0, 0, 10, 10}); }, {at}, far},
        {"taken off the stage", [](Clip&, ClipRef& a) { a->removeFromParent(); }, {at}, far},
        {"raised above a sibling", [](Clip& root, ClipRef& a) { root.raiseToTop(*a); }, {at}, far},
        {"glowing: the glow's reach around it",
         [](Clip&, ClipRef& a) { a->setFilters({Glow{0xffff00, 1, 10, 10, 2, 1, false, false}}); },
         {{94, 94, 52, 52}}, far},
        {"a line drawn", [](Clip&, ClipRef& a) { a->addLine({0, 0, 200, 0, 4, 0, 1}); }, {at, {98, 98, 204, 4}}, far},
        {"moved off the stage and back", [](Clip&, ClipRef& a) {
             // At -500 the box shows nothing, yet its old place must stay marked when the second
             // move brings it back into view.
             a->setX(-500);
             a->setX(400);
         }, {at, {400, 100, 40, 40}}, far},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.what);
        Clock clock;
        Stage stage(clock);
        ClipRef other = Clip::create(box("other", {0, 0, 10, 10}));
        // A bystander well away from each change; a mark reaching it would mean that more than the
        // changed box was redrawn.
        other->setPos(10, 10);
        stage.root().addChild(other);
        ClipRef a = addBox(stage, at.x, at.y);
        // Adding clips to the stage is a change as well, so those marks are dropped and what
        // remains comes from the case alone.
        stage.clearDamage();
        c.change(stage.root(), a);
        for (const Rect& r : c.covers) EXPECT_TRUE(covered(stage.damage(), r)) << r.x << "," << r.y << " " << r.w << "x" << r.h;
        EXPECT_FALSE(touched(stage.damage(), c.clear));
        EXPECT_FALSE(touched(stage.damage(), {10, 10, 10, 10})) << "the other box did not change";
    }
}

TEST(Damage, ChangesInsideAClipMarkOnlyTheirOwnPartOfIt) {
    Clock clock;
    Stage stage(clock);
    // A bar 690 wide with two text fields on it, as the shell's top bar.
    ClipRef bar = Clip::create(box("bar", {0, 0, 690, 40}));
    stage.root().addChild(bar);
    TextFieldDef t;
    t.box = {322, 8, 70, 24};
    ClipRef time = Clip::createText(t, "timetxt");
    bar->addChild(time);
    t.box = {470, 8, 90, 24};
    ClipRef score = Clip::createText(t, "scoretxt");
    bar->addChild(score);
    stage.clearDamage();
    std::uint64_t rev = stage.revision();
    time->setText("479");
    score->setText("357");
    EXPECT_GT(stage.revision(), rev);
    EXPECT_TRUE(covered(stage.damage(), {322, 8, 70, 24}));
    EXPECT_TRUE(covered(stage.damage(), {470, 8, 90, 24}));
    // The bound is the union of the two fields, 5712 square units; the whole bar would be 27600.
    EXPECT_LE(area(stage.damage()), 238 * 24) << "the two boxes, not the bar, not the stage";
}

TEST(Damage, WhatShowsNowhereMarksNothing) {
    struct Case {
        const char* what;
        // Runs before the damage is cleared, so that hiding or moving the clip into place is not
        // counted. Only the marks of change are judged.
        void (*setup)(Clip& root, ClipRef& a);
        void (*change)(ClipRef& a);
    };
    const Case cases[] = {
        {"a hidden clip moved", [](Clip&, ClipRef& a) { a->setVisible(false); }, [](ClipRef& a) { a->setX(300); }},
        {"a clip under a hidden parent scaled",
         [](Clip& root, ClipRef& a) {
             ClipRef holder = Clip::createEmpty("holder");
             holder->setVisible(false);
             root.addChild(holder);
             holder->addChild(a);
         },
         [](ClipRef& a) { a->setScale(3); }},
        {"a clip off the stage moved further off", [](Clip&, ClipRef& a) { a->setX(-500); },
         [](ClipRef& a) { a->setX(-600); }},
        {"a clip cut away by its parent's clipping rectangle moved",
         [](Clip& root, ClipRef& a) {
             ClipRef holder = Clip::createEmpty("holder");
             // The box sits at (100, 100), outside this 50 by 50 window, so it is invisible both
             // before and after its move.
             holder->setClipRect({0, 0, 50, 50});
             root.addChild(holder);
             holder->addChild(a);
         },
         [](ClipRef& a) { a->setY(200); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clock clock;
        Stage stage(clock);
        ClipRef a = addBox(stage, 100, 100);
        c.setup(stage.root(), a);
        stage.clearDamage();
        std::uint64_t rev = stage.revision();
        c.change(a);
        EXPECT_TRUE(stage.damage().empty());
        // The revision has to stand still as well: a change nobody can see must not look like a
        // new picture.
        EXPECT_EQ(stage.revision(), rev);
    }
}

TEST(Damage, AGlowingParentSpreadsTheMarksOfItsChildren) {
    Clock clock;
    Stage stage(clock);
    ClipRef parent = Clip::createEmpty("parent");
    parent->setFilters({Glow{0xffff00, 1, 15, 15, 2, 1, false, false}});
    stage.root().addChild(parent);
    ClipRef kid = Clip::create(box("kid", {0, 0, 20, 20}));
    kid->setPos(200, 200);
    parent->addChild(kid);
    stage.clearDamage();
    // The child spans 200..220 in both directions, and with 9 units of glow 191..229, hence the 38
    // by 38 areas. Moving it 100 to the right shifts the second area to 291.
    kid->setX(300);
    // The glow reaches 0.6 of its blur (9 units) beyond the art, wherever the child goes.
    EXPECT_TRUE(covered(stage.damage(), {191, 191, 38, 38}));
    EXPECT_TRUE(covered(stage.damage(), {291, 191, 38, 38}));
    // And its picture changed: a glow kept from before is made again.
    std::uint64_t before = parent->pictureRevision();
    kid->setY(210);
    EXPECT_NE(parent->pictureRevision(), before);
}

TEST(Damage, AFrameChangeMarksTheOldAndTheNewArtAndACaptionsSpill) {
    Clock clock;
    Stage stage(clock);
    // Frames count from 1: the first layer ends at frame 1 and the second begins at frame 2, so no
    // frame shows both and the step to 2 swaps all the art.
    auto sym = std::make_shared<Symbol>();
    sym->name = "door";
    sym->frames = 2;
    ArtLayer shut;
    shut.last = 1;
    shut.shapes.push_back(ShapeArt{});
    shut.shapes.back().box = {0, 0, 50, 50};
    ArtLayer open;
    open.first = 2;
    open.shapes.push_back(ShapeArt{});
    open.shapes.back().box = {200, 0, 50, 50};
    // A caption in a narrow box: its words stack up above and below it.
    open.captions.push_back(CaptionArt{"a rather long caption here", {200, 60, 50, 20}, 16, 0});
    sym->art = {shut, open};
    ClipRef door = Clip::create(sym);
    door->setPos(100, 100);
    stage.root().addChild(door);
    stage.clearDamage();
    // With the door at (100, 100), the new shape lands at x 300 and the caption's box at y
    // 160..180. Its centre is 170, so 40 units either way give the 130..210 checked below.
    door->gotoAndStop(2);
    EXPECT_TRUE(covered(stage.damage(), {100, 100, 50, 50}));
    EXPECT_TRUE(covered(stage.damage(), {300, 100, 50, 50}));
    // Five lines of 16-unit text centred on the box reach about 40 units above and below it.
    EXPECT_TRUE(covered(stage.damage(), {300, 130, 50, 80}));
}

TEST(Damage, AFrameThatShowsTheSameArtAndChildrenMarksNothing) {
    Clock clock;
    Stage stage(clock);
    auto sym = box("spinner", {0, 0, 30, 30}, 4);  // one layer on all four frames
    ArtLayer late;
    late.first = 4;
    late.shapes.push_back(ShapeArt{});
    late.shapes.back().box = {40, 0, 10, 10};
    sym->art.push_back(late);
    ClipRef c = Clip::create(sym);
    stage.root().addChild(c);
    stage.clearDamage();
    std::uint64_t rev = stage.revision(), pic = c->pictureRevision();
    // Frames 2 and 3 show the same layer as frame 1, so a clip can change frame without its
    // picture changing. Both the stage's revision and the clip's own must hold.
    c->gotoAndStop(2);
    c->gotoAndStop(3);
    EXPECT_TRUE(stage.damage().empty());
    EXPECT_EQ(stage.revision(), rev);
    EXPECT_EQ(c->pictureRevision(), pic);
    c->gotoAndStop(4);  // the late layer shows
    EXPECT_TRUE(covered(stage.damage(), {0, 0, 50, 30}));
    EXPECT_NE(c->pictureRevision(), pic);
}

namespace {

// Unlike the single-step cases, these list several clear areas, so that places the box passed
// through without being shown there can be ruled out.
struct StepsCase {
    const char* what;
    std::function<void(Stage& stage, ClipRef& holder, ClipRef& a)> change;
    std::vector<Rect> covers;  // areas the damage must take in
    std::vector<Rect> clear;   // areas it must leave alone
};

}  // namespace

// The 40x40 box at (100,100) inside a holder at the origin, changed in several steps before the
// stage is asked where its picture changed: the damage takes in where the picture was when it
// was last asked and where it is now, whatever happened in between, and nothing it never showed.
TEST(Damage, ChangesInManyStepsMarkWhereThePictureWasAndWhereItIs) {
    const Rect at{100, 100, 40, 40};
    const Rect far{600, 300, 100, 100};
    const std::vector<StepsCase> cases = {
        {"tweened across the stage over frames",
         [](Stage& stage, ClipRef&, ClipRef& a) {
             // Four frames are about 133 ms of the 300, so the tween is still under way. The
             // position then is not written out as a number; the paintArea() check at the end
             // covers it.
             stage.tweens().to(a, 300, {{Prop::X, 400}});
             stage.clock().advanceFrames(4);
         },
         {at}, {far}},
        {"scaled by a tween to its end",
         [](Stage& stage, ClipRef&, ClipRef& a) {
             // Advancing 200 ms goes well past the tween's end, so the scale is exactly 3 and the
             // box measures 120 by 120.
             stage.tweens().to(a, 100, {{Prop::ScaleX, 3}, {Prop::ScaleY, 3}});
             stage.clock().advanceMs(200);
         },
         {at, {100, 100, 120, 120}}, {far}},
        {"moved and moved back: only where it is",
         [](Stage&, ClipRef&, ClipRef& a) {
             // The stage is not asked between the two moves, so x 300 was never a place the
             // picture showed and must stay unmarked.
             a->setX(300);
             a->setX(100);
         },
         {at}, {{300, 100, 40, 40}, far}},
        {"its holder moved, then it moved in there",
         [](Stage&, ClipRef& holder, ClipRef& a) {
             // After the first step the box would be at (150, 100), but the second takes it to
             // (150, 200) before anyone asks. Marking at each step would wrongly include the place
             // in between.
             holder->setX(50);
             a->setY(200);
         },
         {at, {150, 200, 40, 40}}, {{150, 100, 40, 40}, far}},
        {"it moved, then its holder",
         [](Stage&, ClipRef& holder, ClipRef& a) {
             a->setY(200);
             holder->setX(50);
         },
         {at, {150, 200, 40, 40}}, {far}},
        {"moved, then taken off the stage: nothing where it never showed",
         [](Stage&, ClipRef&, ClipRef& a) {
             a->setX(300);
             a->removeFromParent();
         },
         {at}, {{300, 100, 40, 40}, far}},
        {"moved, then its holder taken off the stage",
         [](Stage&, ClipRef& holder, ClipRef& a) {
             a->setX(300);
             holder->removeFromParent();
         },
         {at, {300, 100, 40, 40}}, {far}},
        {"taken off the stage and put back elsewhere",
         [](Stage& stage, ClipRef&, ClipRef& a) {
             // It goes back under the root, not the holder. The holder is at the origin, so the
             // position means the same in both.
             a->removeFromParent();
             a->setPos(500, 50);
             stage.root().addChild(a);
         },
         {at, {500, 50, 40, 40}}, {far}},
        {"moved to another holder that then moves",
         [](Stage& stage, ClipRef&, ClipRef& a) {
             ClipRef other = Clip::createEmpty("other");
             stage.root().addChild(other);
             // The box keeps its own position of (100, 100) in the new parent, whose move by 200
             // then puts it at (100, 300).
             other->addChild(a);
             other->setY(200);
         },
         {at, {100, 300, 40, 40}}, {far}},
        {"asked in between: both looks before and the one now",
         [](Stage& stage, ClipRef&, ClipRef& a) {
             // Reading the damage here settles x 300 as a place the picture was seen, so it has to
             // be marked although the box moves on. The result itself is not needed.
             a->setX(300);
             (void)stage.damage();
             a->setX(500);
         },
         {at, {300, 100, 40, 40}, {500, 100, 40, 40}}, {far}},
    };
    for (const StepsCase& c : cases) {
        SCOPED_TRACE(c.what);
        Clock clock;
        Stage stage(clock);
        ClipRef holder = Clip::createEmpty("holder");
        stage.root().addChild(holder);
        ClipRef a = Clip::create(box("a", {0, 0, 40, 40}));
        // With the holder at the origin, this position is also the box's place on the stage.
        a->setPos(at.x, at.y);
        holder->addChild(a);
        stage.clearDamage();
        c.change(stage, holder, a);
        for (const Rect& r : c.covers) EXPECT_TRUE(covered(stage.damage(), r)) << r.x << "," << r.y << " " << r.w << "x" << r.h;
        for (const Rect& r : c.clear) EXPECT_FALSE(touched(stage.damage(), r)) << r.x << "," << r.y << " " << r.w << "x" << r.h;
        // Two cases end with the box off the stage, where it has no present place to compare.
        if (a->onStage()) {
            EXPECT_TRUE(covered(stage.damage(), a->paintArea())) << "where it is now";
        }
    }
}
