// Pointer input: hit testing, bubbling, taps, the input lock, handler identity, dragging and overlap.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/stage.h"

using namespace plat;

namespace {

// Shared by the tests and by the handlers below, which are plain functions and cannot reach the
// fixture. Its entries stand in the order the handlers ran, so comparing the whole list checks
// order as well as count. It outlives a single test, so SetUp empties it.
std::vector<std::string> g_log;

// Writes the clip whose listener runs, then the clip that was hit: "tap:button<inner" is the
// button hearing a tap on inner. Both pointers are used unchecked, so this handler belongs on
// clips; a stage listener has no currentTarget, which logPress and logRelease allow for.
void logTap(Event& e) { g_log.push_back("tap:" + e.currentTarget->name() + "<" + e.target->name()); }
void logPress(Event& e) { g_log.push_back("press:" + (e.currentTarget ? e.currentTarget->name() : std::string("stage"))); }
void logRelease(Event& e) { g_log.push_back("release:" + (e.currentTarget ? e.currentTarget->name() : std::string("stage"))); }
void removeSelf(Event& e) {
    g_log.push_back("remove:" + e.currentTarget->name());
    e.currentTarget->removeFromParent();
}

// Builds a symbol with one layer holding one shape. The rectangle is in the clip's own
// coordinates, so where it lies around (0, 0) decides the point the art scales and turns about.
std::shared_ptr<Symbol> shape(const std::string& name, Rect r, ShapeArt::Kind kind = ShapeArt::Kind::Rect) {
    auto s = std::make_shared<Symbol>();
    s->name = name;
    ArtLayer l;
    ShapeArt a;
    a.kind = kind;
    a.box = r;
    l.shapes.push_back(a);
    s->art.push_back(l);
    return s;
}

struct InputTest : ::testing::Test {
    Clock clock;
    // Built from clock, so clock has to stay declared before it: members are initialised in the
    // order they are declared.
    Stage stage{clock};
    ClipRef main, button, cover;
    void SetUp() override {
        g_log.clear();
        main = Clip::createEmpty("main");
        stage.root().addChild(main);
        // At (100, 100) the button covers x 100 to 200 and y 100 to 150 on the stage; the taps at
        // (120, 120) throughout these tests rely on that.
        button = Clip::create(shape("Button", {0, 0, 100, 50}), "button");
        button->setPos(100, 100);
        main->addChild(button);
    }
    void tapAt(double x, double y) {
        stage.pointerDown(x, y);
        stage.pointerUp(x, y);
    }
};

}  // namespace

TEST_F(InputTest, TapBubblesFromTheTopmostClipUnderThePoint) {
    ClipRef inner = Clip::create(shape("Inner", {0, 0, 20, 20}), "inner");
    inner->setPos(10, 10);
    button->addChild(inner);
    inner->addListener(EventType::Tap, logTap);
    button->addListener(EventType::Tap, logTap);
    // Inner sits at (10, 10) inside the button, so it covers 110 to 130 on the stage both ways.
    // (115, 115) hits both clips, and the topmost becomes the target.
    tapAt(115, 115);
    EXPECT_EQ(g_log, (std::vector<std::string>{"tap:inner<inner", "tap:button<inner"}));
    g_log.clear();
    tapAt(190, 140);  // on the button, beside the inner clip
    EXPECT_EQ(g_log, (std::vector<std::string>{"tap:button<button"}));
}

TEST_F(InputTest, TapNeedsPressAndReleaseOnTheSameClip) {
    ClipRef other = Clip::create(shape("Other", {0, 0, 50, 50}), "other");
    other->setPos(300, 100);
    main->addChild(other);
    button->addListener(EventType::Tap, logTap);
    other->addListener(EventType::Tap, logTap);
    // Pressed on the button, released on the other clip, which covers x 300 to 350. Both listen
    // for taps, so an empty log shows that neither end of the gesture counts alone.
    stage.pointerDown(110, 110);
    stage.pointerUp(310, 110);
    EXPECT_TRUE(g_log.empty());
}

TEST_F(InputTest, CoveringArtCatchesTheTapAndHiddenClipsTakeNone) {
    button->addListener(EventType::Tap, logTap);
    cover = Clip::create(shape("Backdrop", {0, 0, 800, 480}), "cover");
    // Added last, so it lies on top. It has no listener, yet the tap does not fall through: it
    // bubbles to the cover's parents, not to the sibling beneath.
    main->addChild(cover);
    tapAt(120, 120);
    EXPECT_TRUE(g_log.empty()) << "the backdrop lies over the button";
    cover->setVisible(false);
    tapAt(120, 120);
    EXPECT_EQ(g_log.size(), 1u);
}

TEST_F(InputTest, ClipScaledToNothingTakesNoTapsAndOverlapsNothing) {
    // Art centred on its origin, shrunk to nothing (the end of a shrinking tween).
    ClipRef dot = Clip::create(shape("Dot", {-20, -20, 40, 40}), "dot");
    dot->setPos(600, 400);
    main->addChild(dot);
    dot->addListener(EventType::Tap, logTap);
    button->addListener(EventType::Tap, logTap);
    // One axis at zero is enough to flatten the art. The dot lies above the button but far from
    // the tap, so it would take the tap only if a transform that cannot be inverted were read as
    // covering every point.
    struct Case { double sx, sy; } cases[] = {{0, 0}, {0, 1}, {1, 0}};
    for (auto c : cases) {
        g_log.clear();
        dot->setScaleX(c.sx);
        dot->setScaleY(c.sy);
        tapAt(120, 120);
        EXPECT_EQ(g_log, (std::vector<std::string>{"tap:button<button"})) << c.sx << "x" << c.sy;
        EXPECT_FALSE(dot->hitTestPixels(*button)) << c.sx << "x" << c.sy;
    }
}

TEST_F(InputTest, InputLockOnTheMainClipStopsClipsButNotStageListeners) {
    button->addListener(EventType::Tap, logTap);
    stage.addListener(EventType::Release, logRelease);
    main->setTakesInput(false);
    main->setTakesInput(false);  // a switch, not a count
    tapAt(120, 120);
    EXPECT_EQ(g_log, (std::vector<std::string>{"release:stage"}));
    g_log.clear();
    main->setTakesInput(true);  // one call ends any number of locks
    tapAt(120, 120);
    // The stage's release comes before the clip's tap; swapping the two dispatches would break
    // this comparison.
    EXPECT_EQ(g_log, (std::vector<std::string>{"release:stage", "tap:button<button"}));
}

TEST_F(InputTest, SameHandlerTwiceLeavesOne) {
    button->addListener(EventType::Tap, logTap);
    button->addListener(EventType::Tap, logTap);
    button->addListener(EventType::Press, logPress);
    tapAt(120, 120);
    EXPECT_EQ(g_log, (std::vector<std::string>{"press:button", "tap:button<button"}));
    EXPECT_TRUE(button->armed());
    // The handler was added twice, but as only one entry was kept, one removal clears it. The
    // press listener has to go too before the button stops being armed.
    button->removeListener(EventType::Tap, logTap);
    button->removeListener(EventType::Press, logPress);
    EXPECT_FALSE(button->armed());
}

// A handler with a context is the same handler only with the same context: one function can
// serve two controls, each added once, and removing one leaves the other.
TEST_F(InputTest, ContextHandlersCompareOnFunctionAndContext) {
    static const char* const kFirst = "first";
    static const char* const kSecond = "second";
    // Captures nothing, so it converts to the plain function type below, and all the handlers
    // built from fn share one function to compare.
    auto logContext = [](Event&, const void* ctx) { g_log.push_back(static_cast<const char*>(ctx)); };
    Handler::WithContext fn = logContext;
    button->addListener(EventType::Tap, Handler(fn, kFirst));
    button->addListener(EventType::Tap, Handler(fn, kFirst));
    button->addListener(EventType::Tap, Handler(fn, kSecond));
    tapAt(120, 120);
    EXPECT_EQ(g_log, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(button->hasListener(EventType::Tap, Handler(fn, kSecond)));
    // This handler is only looked up, never added: logContext would build a string from the null
    // context if it ran.
    EXPECT_FALSE(button->hasListener(EventType::Tap, Handler(fn, nullptr)));
    button->removeListener(EventType::Tap, Handler(fn, kFirst));
    g_log.clear();
    tapAt(120, 120);
    EXPECT_EQ(g_log, (std::vector<std::string>{"second"}));
    EXPECT_NE(Handler(logTap), Handler(fn, kFirst));
}

TEST_F(InputTest, HandlerRemovingItsClipMidDispatchIsSafe) {
    button->addListener(EventType::Tap, removeSelf);
    main->addListener(EventType::Tap, logTap);
    tapAt(120, 120);
    // The path was fixed when the tap began: the main clip still hears it.
    EXPECT_EQ(g_log, (std::vector<std::string>{"remove:button", "tap:main<button"}));
    EXPECT_FALSE(button->onStage());
    g_log.clear();
    // With the button gone, nothing with art lies under the point. The main clip still listens but
    // has no art of its own to be hit, so it hears nothing.
    tapAt(120, 120);
    EXPECT_TRUE(g_log.empty());
}

TEST_F(InputTest, ClipRectLimitsWhatShowsAndTakesTaps) {
    // A page scrolled inside a panel: only the part inside the panel's rectangle takes taps.
    ClipRef panel = Clip::createEmpty("panel");
    panel->setPos(600, 0);
    panel->setClipRect({0, 0, 100, 100});
    main->addChild(panel);
    ClipRef page = Clip::create(shape("Page", {0, 0, 100, 400}), "page");
    page->setY(-50);
    panel->addChild(page);
    page->addListener(EventType::Tap, logTap);
    // The panel shows x 600 to 700 and y 0 to 100, while the page runs from y -50 to 350. This
    // point is inside both.
    tapAt(650, 20);
    EXPECT_EQ(g_log.size(), 1u);
    g_log.clear();
    tapAt(650, 200);  // the page is there, but outside the panel
    EXPECT_TRUE(g_log.empty());
    Rect b = page->stageBounds();
    // The bounds are cut by the panel as well: the page's own bottom edge would be at 350.
    EXPECT_DOUBLE_EQ(b.bottom(), 100);
}

TEST_F(InputTest, DragKeepsTheCentreOnThePointer) {
    ClipRef holder = Clip::createEmpty("holder");
    holder->setPos(50, 50);
    holder->setScale(2);
    main->addChild(holder);
    ClipRef piece = Clip::create(shape("Piece", {0, 0, 10, 10}), "piece");
    holder->addChild(piece);
    stage.pointerDown(300, 300);
    // Takes no point, so the press before it supplies one, and the piece jumps there before any
    // move. The holder is offset by 50 and scaled by 2: stage 300 is (300 - 50) / 2 = 125 inside
    // it, and less half the piece's width, 5, the piece lands at 120.
    stage.startDrag(piece);
    Rect b = piece->stageBounds();
    EXPECT_NEAR(b.cx(), 300, 1e-9);
    EXPECT_NEAR(b.cy(), 300, 1e-9);
    stage.pointerMove(400, 200);
    b = piece->stageBounds();
    EXPECT_NEAR(b.cx(), 400, 1e-9);
    EXPECT_NEAR(b.cy(), 200, 1e-9);
    stage.stopDrag();
    stage.pointerMove(10, 10);
    EXPECT_NEAR(piece->stageBounds().cx(), 400, 1e-9);
}

TEST_F(InputTest, PixelExactOverlapDiffersFromBoundingBoxes) {
    // Two discs whose boxes overlap at a corner while their pixels do not.
    ClipRef a = Clip::create(shape("DiscA", {0, 0, 100, 100}, ShapeArt::Kind::Ellipse), "a");
    ClipRef b = Clip::create(shape("DiscB", {0, 0, 100, 100}, ShapeArt::Kind::Ellipse), "b");
    a->setPos(0, 0);
    // The boxes share the square from 90 to 100. The discs have radius 50 and centres (50, 50) and
    // (140, 140), about 127 apart, so they do not touch. At (60, 60) the centres are about 85
    // apart, less than the two radii together, and they overlap.
    b->setPos(90, 90);
    main->addChild(a);
    main->addChild(b);
    EXPECT_TRUE(a->hitTestObject(*b));
    EXPECT_FALSE(a->hitTestPixels(*b));
    b->setPos(60, 60);
    EXPECT_TRUE(a->hitTestPixels(*b));
    b->setVisible(false);
    EXPECT_FALSE(a->hitTestPixels(*b)) << "hidden art has no visible pixels";
    b->setVisible(true);
    b->removeFromParent();
    EXPECT_FALSE(a->hitTestObject(*b)) << "a removed clip overlaps nothing";
    EXPECT_FALSE(a->hitTestPixels(*b));
}

TEST_F(InputTest, RotatedArtIsHitWhereItIsDrawn) {
    ClipRef bar = Clip::create(shape("Bar", {-50, -5, 100, 10}), "bar");
    bar->setPos(400, 240);
    // Turns about the bar's origin, its centre. It covered x 350 to 450 and y 235 to 245 before,
    // and x 395 to 405 and y 190 to 290 after, so the two taps tell the old place from the new.
    bar->setRotation(90);
    main->addChild(bar);
    bar->addListener(EventType::Tap, logTap);
    tapAt(440, 240);  // where the bar lay before turning
    EXPECT_TRUE(g_log.empty());
    tapAt(400, 280);
    EXPECT_EQ(g_log.size(), 1u);
}

// The window looks up the clip under a still pointer again only when a hit test may answer
// otherwise: the picture changed, or what takes input did.
TEST_F(InputTest, WhatTakesInputChangingIsNoticedWithoutAChangeOfThePicture) {
    struct Case {
        const char* what;
        void (*change)(Clip& c);
        bool noticed;
    };
    const Case cases[] = {
        {"the hand asked for", [](Clip& c) { c.setHandCursor(true); }, true},
        {"input switched off", [](Clip& c) { c.setMouseEnabled(false); }, true},
        {"its children's input switched off", [](Clip& c) { c.setMouseChildren(false); }, true},
        {"both switched off", [](Clip& c) { c.setTakesInput(false); }, true},
        {"input switched on as it was", [](Clip& c) { c.setTakesInput(true); }, false},
        {"a field set", [](Clip& c) { c.setField("num", 3); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Read afresh for each case, since the resets at the end of the loop can move the input
        // revision themselves.
        std::uint64_t input = stage.inputRevision(), picture = stage.revision();
        c.change(*button);
        EXPECT_EQ(stage.inputRevision() != input, c.noticed);
        EXPECT_EQ(stage.revision(), picture);
        // Puts the button back to its starting state so that each case measures its own change
        // alone. The case that switches input on "as it was" depends on it: input must already be
        // on there.
        button->setHandCursor(false);
        button->setTakesInput(true);
    }
}
