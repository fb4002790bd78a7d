// The renderer, checked on pixels of scenes built in code and drawn with no display.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/render.h"
#include "platform/sdl/tessellate.h"
#include "platform/stage.h"

using plat::ArtLayer;
using plat::CaptionArt;
using plat::Clip;
using plat::ClipRef;
using plat::Glow;
using plat::Point;
using plat::Rect;
using plat::ShapeArt;
using plat::Symbol;
using plat::SymbolRef;
using plat::TextFieldDef;
using plat::sdl::OverlayState;
using plat::sdl::Pixels;
using plat::sdl::SoftwareCanvas;

namespace {

// Colours are 0xRRGGBB, which channel() takes apart with shifts of 16, 8 and 0. White is also what
// a pixel of the stage shows when nothing is drawn on it.
constexpr std::uint32_t kWhite = 0xffffff;
constexpr std::uint32_t kRed = 0xff0000;
constexpr std::uint32_t kBlue = 0x0000ff;
constexpr std::uint32_t kGreen = 0x00c000;

std::string hex(std::uint32_t c) {
    char buf[16];
    // Masking to 24 bits keeps the text at six digits, and the zero padding keeps kBlue readable
    // as #0000ff.
    std::snprintf(buf, sizeof buf, "#%06x", c & 0xffffffu);
    return buf;
}

int channel(std::uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xff); }

// Colours equal within a tolerance on each channel.
::testing::AssertionResult Near(std::uint32_t got, std::uint32_t want, int tol = 6) {
    // Each channel is judged on its own: with the default tolerance a colour 6 off in all three
    // passes, and one 7 off in a single channel fails.
    for (int s : {16, 8, 0})
        if (std::abs(channel(got, s) - channel(want, s)) > tol)
            return ::testing::AssertionFailure() << "got " << hex(got) << ", want " << hex(want);
    return ::testing::AssertionSuccess();
}

ShapeArt rectShape(Rect box, std::uint32_t fill, double fillAlpha = 1) {
    ShapeArt s;
    s.kind = ShapeArt::Kind::Rect;
    s.box = box;
    s.fill = fill;
    s.fillAlpha = fillAlpha;
    return s;
}

// The box is the one the ellipse is inscribed in: {100, 100, 200, 100} gives the centre (200, 150)
// with radii 100 and 50.
ShapeArt ellipseShape(Rect box, std::uint32_t fill) {
    ShapeArt s = rectShape(box, fill);
    s.kind = ShapeArt::Kind::Ellipse;
    return s;
}

ShapeArt polygonShape(std::vector<Point> pts, std::uint32_t fill) {
    ShapeArt s;
    s.kind = ShapeArt::Kind::Polygon;
    s.points = std::move(pts);
    s.fill = fill;
    return s;
}

// Puts everything into a single art layer. With no shapes and no captions the symbol draws nothing
// itself, which is how the tests make a plain holder for child clips.
SymbolRef symbolOf(const std::string& name, std::vector<ShapeArt> shapes, std::vector<CaptionArt> captions = {}) {
    auto s = std::make_shared<Symbol>();
    s->name = name;
    ArtLayer l;
    l.shapes = std::move(shapes);
    l.captions = std::move(captions);
    s->art.push_back(std::move(l));
    return s;
}

// A stage with a white background and a canvas to draw it on.
struct Scene {
    explicit Scene(int w = 800, int h = 480) : stage(clock), canvas(w, h) {}

    // Without a parent the clip goes to the stage's root, so the order of the calls is the drawing
    // order. x and y are in the parent's coordinates.
    ClipRef add(const SymbolRef& sym, double x = 0, double y = 0, Clip* parent = nullptr) {
        ClipRef c = Clip::create(sym);
        c->setPos(x, y);
        (parent ? *parent : stage.root()).addChild(c);
        return c;
    }
    ClipRef addRect(Rect box, std::uint32_t fill, double x = 0, double y = 0, Clip* parent = nullptr) {
        return add(symbolOf("rect", {rectShape(box, fill)}), x, y, parent);
    }
    // Draws a whole frame, then reads one pixel of it. Tests call this once after a change and
    // read further pixels of the same frame with canvas.pixel(), which does not draw; after
    // another change at() has to come first again.
    std::uint32_t at(int x, int y) {
        canvas.render(stage, overlays, true);
        return canvas.pixel(x, y);
    }

    // Members are built in this order and the stage is constructed from the clock, so the clock
    // has to stay above it.
    plat::Clock clock;
    plat::Stage stage;
    SoftwareCanvas canvas;
    OverlayState overlays;
};

// Whether any pixel of a rectangle of the canvas differs from a colour.
bool anyInkIn(const SoftwareCanvas& c, int x0, int y0, int x1, int y1, std::uint32_t background) {
    // x1 and y1 are exclusive. The tolerance of 24 per channel leaves out the faintest antialiased
    // edges: on white, a grey of 231 is still background and 230 is ink.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (!Near(c.pixel(x, y), background, 24)) return true;
    return false;
}

std::string tempPath(const std::string& name) { return ::testing::TempDir() + "/" + name; }

}  // namespace

// ------------------------------------------------------------------ shapes

struct ShapeCase {
    const char* what;
    ShapeArt shape;
    int inX, inY;    // a pixel the shape covers
    int outX, outY;  // a pixel in its box that it leaves alone
};

class ShapeFill : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeFill, CoversItsInsideAndLeavesTheRestBackground) {
    const ShapeCase& c = GetParam();
    Scene s;
    s.add(symbolOf("shape", {c.shape}));
    // at() renders the frame that the two pixel() reads after it look at, so this line has to come
    // first.
    EXPECT_TRUE(Near(s.at(c.inX, c.inY), c.shape.fill)) << c.what;
    EXPECT_TRUE(Near(s.canvas.pixel(c.outX, c.outY), kWhite)) << c.what;
    // A pixel far from all the shapes catches a fill that spills over the canvas.
    EXPECT_TRUE(Near(s.canvas.pixel(790, 470), kWhite)) << c.what;
}

// The outside pixels are picked close by. The rectangle ends at x 300, so 310 is just past it. For
// the ellipse, (106, 104) gives 0.94² + 0.92² = 1.73, more than 1 and so outside. In the
// arrow-head the notch at y 250 runs from x 133 to 267: 200 lies in it, while 120 lies in the left
// barb.
INSTANTIATE_TEST_SUITE_P(
    Render, ShapeFill,
    ::testing::Values(
        ShapeCase{"rectangle", rectShape({100, 100, 200, 100}, kRed), 150, 150, 310, 150},
        // The corner of an ellipse's box lies outside the ellipse.
        ShapeCase{"ellipse", ellipseShape({100, 100, 200, 100}, kBlue), 200, 150, 106, 104},
        // A concave arrow-head: its notch stays background, the fan of a convex fill would cover it.
        ShapeCase{"concave polygon", polygonShape({{100, 100}, {300, 100}, {300, 300}, {200, 150}, {100, 300}}, kGreen),
                  120, 250, 200, 250},
        // The same corners given with the first repeated at the end.
        ShapeCase{"closed corner list", polygonShape({{100, 100}, {300, 100}, {300, 300}, {100, 100}}, kGreen), 280,
                  150, 120, 250}),
    [](const ::testing::TestParamInfo<ShapeCase>& i) {
        // A parameter name may hold only letters, digits and underscores, so "concave polygon"
        // becomes "concave_polygon". The names must stay distinct after that change too.
        std::string n = i.param.what;
        for (auto& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(Render, OutlineDrawsAroundTheFill) {
    Scene s;
    ShapeArt sh = rectShape({100, 100, 200, 100}, kRed);
    sh.outlined = true;
    sh.outline = kBlue;
    // The line is centred on the edge: around x 100 a width of 6 covers 97 to 103, which puts 98
    // in the outline and 94 outside it.
    sh.outlineWidth = 6;
    s.add(symbolOf("box", {sh}));
    EXPECT_TRUE(Near(s.at(100, 150), kBlue));  // on the edge
    EXPECT_TRUE(Near(s.canvas.pixel(98, 150), kBlue));  // half the width outside
    EXPECT_TRUE(Near(s.canvas.pixel(200, 150), kRed));
    EXPECT_TRUE(Near(s.canvas.pixel(94, 150), kWhite));
}

TEST(Render, UnfilledShapeShowsOnlyItsOutline) {
    Scene s;
    ShapeArt sh = ellipseShape({100, 100, 200, 200}, kRed);
    // The fill colour stays red, so a fill painted by mistake would show at the centre instead of
    // white.
    sh.filled = false;
    sh.outlined = true;
    sh.outline = kBlue;
    sh.outlineWidth = 4;
    s.add(symbolOf("ring", {sh}));
    EXPECT_TRUE(Near(s.at(200, 101), kBlue));
    EXPECT_TRUE(Near(s.canvas.pixel(200, 200), kWhite));
}

TEST(Render, LaterSiblingsAndChildrenDrawOnTop) {
    Scene s;
    ClipRef parent = s.addRect({0, 0, 200, 200}, kRed, 100, 100);
    s.addRect({0, 0, 50, 50}, kBlue, 10, 10, parent.get());      // child over its parent's art
    s.addRect({150, 0, 100, 100}, kGreen, 100, 100);               // later sibling over the parent
    // The parent covers 100 to 300 both ways and the later sibling starts at x 250. The pixels
    // (130, 130) and (270, 150) are therefore covered twice and show who wins, while (150, 250)
    // has the parent alone.
    EXPECT_TRUE(Near(s.at(130, 130), kBlue));
    EXPECT_TRUE(Near(s.canvas.pixel(270, 150), kGreen));
    EXPECT_TRUE(Near(s.canvas.pixel(150, 250), kRed));
}

TEST(Render, ArtFollowsTheCurrentFrame) {
    Scene s;
    auto sym = std::make_shared<Symbol>();
    sym->name = "twoFrames";
    sym->frames = 2;
    ArtLayer one, two;
    // first and last are both inclusive and frames count from 1. The two layers fill the same box,
    // so the pixel's colour tells which layer was drawn.
    one.first = one.last = 1;
    one.shapes.push_back(rectShape({100, 100, 100, 100}, kRed));
    two.first = two.last = 2;
    two.shapes.push_back(rectShape({100, 100, 100, 100}, kBlue));
    sym->art = {one, two};
    ClipRef c = s.add(sym);
    EXPECT_TRUE(Near(s.at(150, 150), kRed));
    c->gotoAndStop(2);
    EXPECT_TRUE(Near(s.at(150, 150), kBlue));
}

// ------------------------------------------------------------------ transform

TEST(Render, RotationTurnsTheArtClockwiseAboutTheOrigin) {
    // A 100x100 square centred on its origin at (400, 240). Turned 45 degrees its corners point
    // up, down, left and right, 70.7 units out.
    Scene s;
    ClipRef sq = s.add(symbolOf("sq", {rectShape({-50, -50, 100, 100}, kRed)}), 400, 240);
    EXPECT_TRUE(Near(s.at(400 + 62, 240), kWhite));  // beyond the unturned side
    EXPECT_TRUE(Near(s.canvas.pixel(400 + 45, 240 - 45), kRed));  // near an unturned corner
    sq->setRotation(45);
    // The turned square holds the points with |dx| + |dy| below 70.7: 62 + 0 is inside and 45 + 45
    // is not, so the two pixels swap their colours.
    EXPECT_TRUE(Near(s.at(400 + 62, 240), kRed));
    EXPECT_TRUE(Near(s.canvas.pixel(400 + 45, 240 - 45), kWhite));
}

TEST(Render, RotationIsClockwiseOnScreen) {
    // A bar from the origin to the right; turned 90 degrees clockwise it points down.
    Scene s;
    ClipRef bar = s.add(symbolOf("bar", {rectShape({0, -5, 100, 10}, kBlue)}), 400, 240);
    bar->setRotation(90);
    // The three pixels are 80 units from the origin along three directions: down is clockwise, up
    // would be a turn the other way, and right would be no turn at all.
    EXPECT_TRUE(Near(s.at(400, 320), kBlue));
    EXPECT_TRUE(Near(s.canvas.pixel(400, 160), kWhite));
    EXPECT_TRUE(Near(s.canvas.pixel(480, 240), kWhite));
}

TEST(Render, ScaleAndNestedTransformsCompose) {
    Scene s;
    ClipRef parent = s.add(symbolOf("empty", {}), 300, 100);
    parent->setScale(2);
    ClipRef child = s.addRect({0, 0, 50, 20}, kGreen, 50, 50, parent.get());  // stage (400,200) to (500,240)
    child->setScaleY(0.5);                                                     // now to (500,220)
    // Without its own vertical scale the child would reach y 240, so white at (490, 230) shows
    // that the scale applies about the child's origin, on top of the parent's 2.
    EXPECT_TRUE(Near(s.at(490, 210), kGreen));
    EXPECT_TRUE(Near(s.canvas.pixel(490, 230), kWhite));
    EXPECT_TRUE(Near(s.canvas.pixel(390, 210), kWhite));
    // Turned a quarter clockwise about the parent's origin, (x, y) -> (300 - 2y, 100 + 2x):
    // the child now spans x 180..200 and y 200..300.
    parent->setRotation(90);
    EXPECT_TRUE(Near(s.at(190, 250), kGreen));
    EXPECT_TRUE(Near(s.canvas.pixel(490, 210), kWhite));
    EXPECT_TRUE(Near(s.canvas.pixel(210, 250), kWhite));
}

// ------------------------------------------------------------------ alpha and visibility

struct AlphaCase {
    const char* what;
    double parentAlpha, childAlpha, fillAlpha;
    double expected;  // how much red shows over white
};

class AlphaBlend : public ::testing::TestWithParam<AlphaCase> {};

TEST_P(AlphaBlend, MultipliesDownTheTree) {
    const AlphaCase& c = GetParam();
    Scene s;
    ClipRef parent = s.add(symbolOf("empty", {}));
    parent->setAlpha(c.parentAlpha);
    ClipRef child = s.add(symbolOf("r", {rectShape({100, 100, 100, 100}, kRed, c.fillAlpha)}), 0, 0, parent.get());
    child->setAlpha(c.childAlpha);
    // Red over white keeps the red channel at 255 and leaves 255 * (1 - alpha) of green and blue.
    // An expected 0.25 gives 191, so the wanted colour is #ffbfbf.
    int gb = static_cast<int>(std::lround(255 * (1 - c.expected)));
    std::uint32_t want = 0xff0000u | (std::uint32_t(gb) << 8) | std::uint32_t(gb);
    EXPECT_TRUE(Near(s.at(150, 150), want, 8)) << c.what;
}

// Two cases reach 0.25 by different pairs of factors, parent with child and child with fill, so a
// factor left out or applied twice shows up as another shade.
INSTANTIATE_TEST_SUITE_P(Render, AlphaBlend,
                         ::testing::Values(AlphaCase{"opaque", 1, 1, 1, 1}, AlphaCase{"half clip", 1, 0.5, 1, 0.5},
                                           AlphaCase{"half parent, half child", 0.5, 0.5, 1, 0.25},
                                           AlphaCase{"fill alpha with clip alpha", 1, 0.5, 0.5, 0.25},
                                           AlphaCase{"transparent parent", 0, 1, 1, 0}));

TEST(Render, HiddenClipHidesItsChildren) {
    Scene s;
    ClipRef parent = s.addRect({0, 0, 100, 100}, kRed, 100, 100);
    // The child sits at x 250 to 300, outside its parent's box that ends at 200. It can vanish
    // later only by inheriting the parent's hidden state, not by losing what lies behind it.
    s.addRect({0, 0, 50, 50}, kBlue, 150, 0, parent.get());
    EXPECT_TRUE(Near(s.at(260, 120), kBlue));
    parent->setVisible(false);
    EXPECT_TRUE(Near(s.at(150, 150), kWhite));
    EXPECT_TRUE(Near(s.canvas.pixel(260, 120), kWhite));
}

// ------------------------------------------------------------------ clip rectangles

TEST(Render, ClipRectangleCutsTheClipAndItsChildren) {
    Scene s;
    ClipRef holder = s.add(symbolOf("holder", {rectShape({0, 0, 300, 300}, kRed)}), 100, 100);
    // The rectangle is in the holder's own coordinates, so 0 to 100 means stage 100 to 200. The
    // holder's art would reach 400 and the child spans 150 to 350, so both have something to lose.
    holder->setClipRect({0, 0, 100, 100});
    s.addRect({50, 50, 200, 200}, kBlue, 0, 0, holder.get());
    EXPECT_TRUE(Near(s.at(120, 120), kRed));
    EXPECT_TRUE(Near(s.canvas.pixel(180, 180), kBlue));  // the child, inside the clip
    EXPECT_TRUE(Near(s.canvas.pixel(220, 180), kWhite));  // the child, outside the clip
    EXPECT_TRUE(Near(s.canvas.pixel(180, 220), kWhite));
}

TEST(Render, ClipRectanglesIntersectAndFollowTheTransform) {
    Scene s;
    ClipRef outer = s.add(symbolOf("outer", {}), 100, 100);
    outer->setClipRect({0, 0, 200, 200});  // stage 100..300
    ClipRef inner = s.add(symbolOf("inner", {rectShape({-500, -500, 1000, 1000}, kGreen)}), 150, 150, outer.get());
    inner->setScale(2);
    inner->setClipRect({0, 0, 100, 100});  // stage 250..450 before the outer cut
    // The inner art covers far more than the stage, so what is left is shaped by the two
    // rectangles alone: 100 to 300 and 250 to 450 meet in 250 to 300, on both axes.
    EXPECT_TRUE(Near(s.at(280, 280), kGreen));
    EXPECT_TRUE(Near(s.canvas.pixel(240, 280), kWhite));  // outside the inner clip
    EXPECT_TRUE(Near(s.canvas.pixel(320, 280), kWhite));  // outside the outer clip
}

// ------------------------------------------------------------------ text

TextFieldDef fieldDef(Rect box, double size, std::uint32_t color, const std::string& text, const std::string& align = "left") {
    TextFieldDef d;
    d.box = box;
    d.size = size;
    d.color = color;
    d.text = text;
    d.align = align;
    return d;
}

TEST(RenderText, FieldInkShowsInItsBoxInItsColour) {
    Scene s;
    ClipRef t = Clip::createText(fieldDef({100, 100, 300, 60}, 32, kRed, "Hello"), "label");
    s.stage.root().addChild(t);
    // The returned pixel is of no interest; the call draws the frame, so that fontError() and the
    // pixels below speak of a text that was really rendered.
    s.at(0, 0);
    ASSERT_EQ(s.canvas.renderer().fontError(), "");
    EXPECT_TRUE(anyInkIn(s.canvas, 100, 100, 400, 160, kWhite));
    // Strong ink is red: no green or blue in it.
    int reddest = 255;
    for (int y = 100; y < 160; ++y)
        for (int x = 100; x < 400; ++x) {
            std::uint32_t p = s.canvas.pixel(x, y);
            // Keeps the smallest green or blue left in a pixel with strong red. White background
            // passes the red test too but scores 255, and a fully inked pixel scores near 0, so a
            // text with no solid red in it leaves 255 and fails below.
            if (channel(p, 16) > 200) reddest = std::min(reddest, std::max(channel(p, 8), channel(p, 0)));
        }
    EXPECT_LT(reddest, 60);
    EXPECT_FALSE(anyInkIn(s.canvas, 0, 0, 800, 95, kWhite));
}

TEST(RenderText, AlignmentPlacesTheTextInTheBox) {
    struct Case {
        const char* align;
        // The box runs from 100 to 700, with its middle at 400. The three letters are far narrower
        // than that, so each alignment leaves most of the box empty.
        int inkX0, inkX1;  // where ink must be
        int emptyX0, emptyX1;  // where it must not
    };
    for (const Case& c : {Case{"left", 100, 200, 500, 700}, Case{"center", 350, 450, 100, 250},
                          Case{"right", 600, 700, 100, 400}}) {
        Scene s;
        s.stage.root().addChild(Clip::createText(fieldDef({100, 100, 600, 40}, 20, 0, "abc", c.align)));
        s.at(0, 0);
        EXPECT_TRUE(anyInkIn(s.canvas, c.inkX0, 100, c.inkX1, 140, kWhite)) << c.align;
        EXPECT_FALSE(anyInkIn(s.canvas, c.emptyX0, 100, c.emptyX1, 140, kWhite)) << c.align;
    }
}

TEST(RenderText, FieldIsCroppedToItsBox) {
    Scene s;
    // The word has no space to wrap at and is much wider than 60 units, so ink past x 160 can be
    // kept away only by cropping.
    s.stage.root().addChild(Clip::createText(fieldDef({100, 100, 60, 30}, 24, 0, "Averyveryverylongword")));
    s.at(0, 0);
    EXPECT_TRUE(anyInkIn(s.canvas, 100, 100, 160, 130, kWhite));
    EXPECT_FALSE(anyInkIn(s.canvas, 161, 95, 500, 140, kWhite));
}

TEST(RenderText, LongTextWrapsAtSpacesInsideTheBox) {
    Scene s;
    s.stage.root().addChild(Clip::createText(fieldDef({100, 100, 200, 200}, 20, 0, "one two three four five six seven")));
    s.at(0, 0);
    EXPECT_TRUE(anyInkIn(s.canvas, 100, 130, 300, 200, kWhite));  // a second line
    EXPECT_FALSE(anyInkIn(s.canvas, 301, 100, 800, 300, kWhite));
}

TEST(RenderText, CaptionIsCentredInItsBox) {
    CaptionArt cap;
    cap.text = "Go";
    cap.box = {200, 200, 400, 80};
    cap.size = 30;
    cap.color = kWhite;
    Scene s;
    s.add(symbolOf("button", {rectShape({200, 200, 400, 80}, kBlue)}, {cap}));
    s.at(0, 0);
    // The button's blue is the background here, so ink means the white letters. The box's middle
    // is (400, 240), and the two empty regions mirror each other around it: 210 to 330 and 470 to
    // 590.
    EXPECT_TRUE(anyInkIn(s.canvas, 370, 220, 430, 260, kBlue));
    EXPECT_FALSE(anyInkIn(s.canvas, 210, 205, 330, 275, kBlue));
    EXPECT_FALSE(anyInkIn(s.canvas, 470, 205, 590, 275, kBlue));
}

TEST(RenderText, TexturesAreBuiltOnlyWhenTheTextChanges) {
    Scene s;
    ClipRef t = Clip::createText(fieldDef({100, 100, 300, 60}, 20, 0, "00:10"));
    s.stage.root().addChild(t);
    ClipRef mover = s.addRect({0, 0, 10, 10}, kRed);
    s.at(0, 0);
    // st is a reference to the renderer's live counters, so it follows the later draws; built is a
    // copy that holds the count after the first one.
    const auto& st = s.canvas.renderer().stats();
    std::uint64_t built = st.textRenders;
    EXPECT_EQ(built, 1u);
    mover->setX(50);  // something else changes: the text is not rebuilt
    s.at(0, 0);
    EXPECT_EQ(st.textRenders, built);
    t->setText("00:09");
    s.at(0, 0);
    EXPECT_EQ(st.textRenders, built + 1);
    t->setText("00:10");  // shown a moment ago: still cached
    s.at(0, 0);
    EXPECT_EQ(st.textRenders, built + 1);
}

TEST(RenderText, UnusedTexturesAreFreedAfterTheirIdleTime) {
    // With an idle time of 0 a text is dropped at the first draw that does not use it, which
    // leaves "second" alone. A minute outlasts the test, so there "first" is still held as well.
    for (int idleMs : {0, 60000}) {
        plat::sdl::RenderSettings settings;
        settings.textIdleMs = idleMs;
        plat::Clock clock;
        plat::Stage stage(clock);
        ClipRef t = Clip::createText(fieldDef({100, 100, 300, 60}, 20, 0, "first"));
        stage.root().addChild(t);
        SoftwareCanvas canvas(800, 480, settings);
        canvas.render(stage);
        t->setText("second");
        canvas.render(stage);
        // Kept a while, the old text would come back for free; past its idle time it is gone.
        EXPECT_EQ(canvas.renderer().stats().textCached, idleMs == 0 ? 1u : 2u) << idleMs;
    }
}

TEST(RenderText, TextScalesWithItsClip) {
    Scene s;
    ClipRef t = Clip::createText(fieldDef({0, 0, 200, 40}, 16, 0, "WWW"));
    ClipRef holder = s.add(symbolOf("holder", {}), 100, 100);
    holder->addChild(t);
    s.at(0, 0);
    // At scale 1 a text of 16 units ends above row 125, which the region starts at; at scale 3 it
    // reaches well into it. The result is stored because the holder is scaled before the check.
    bool smallReachesFar = anyInkIn(s.canvas, 100, 125, 400, 200, kWhite);
    holder->setScale(3);
    s.at(0, 0);
    EXPECT_FALSE(smallReachesFar);
    EXPECT_TRUE(anyInkIn(s.canvas, 100, 125, 400, 200, kWhite));
}

// The measure tells where the renderer puts a text: the ink drawn lies in the ink measured, and
// fills it to within a pixel or two (the faintest edge of a glyph may not count as ink here).
TEST(RenderText, TheMeasureFindsTheInkTheRendererDraws) {
    struct Case {
        const char* what;
        bool field;
        const char* text;
        Rect box;
        double size, scale;
        const char* align;
    };
    const Case cases[] = {
        {"a caption, centred", false, "Take the key.", {100, 100, 400, 40}, 18, 1, "center"},
        {"a caption in two lines", false, "a cupboard with a broken door", {100, 100, 150, 60}, 14, 1, "center"},
        {"a caption of a clip at half size", false, "Thank you", {0, 0, 300, 60}, 30, 0.5, "center"},
        {"a field on the left", true, "478", {100, 100, 120, 30}, 18, 1, "left"},
        {"a field on the right", true, "14", {100, 100, 120, 30}, 18, 1, "right"},
    };
    plat::sdl::TextMeasure measure;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        ClipRef holder = s.add(symbolOf("holder", {}), 50, 50);
        holder->setScale(c.scale);
        plat::sdl::TextMeasure::Layout m;
        if (c.field) {
            holder->addChild(Clip::createText(fieldDef(c.box, c.size, 0, c.text, c.align)));
            m = measure.field(c.text, c.box, c.size, c.align, c.scale);
        } else {
            CaptionArt cap;
            cap.text = c.text;
            cap.box = c.box;
            cap.size = c.size;
            cap.color = 0;
            holder->addChild(Clip::create(symbolOf("caption", {}, {cap})));
            m = measure.caption(c.text, c.box, c.size, c.scale);
        }
        s.at(0, 0);
        ASSERT_EQ(measure.error(), "");
        ASSERT_FALSE(m.ink.empty());
        // The measure answers in the holder's coordinates, while the pixels are read on the stage.
        // For the half-size caption the holder's matrix maps x to 50 + 0.5x; the canvas is as
        // large as the stage, so stage units are pixels.
        Rect want = holder->stageMatrix().mapRect(m.ink);
        // The bounds start inside out, so the first inked pixel sets all four of them. If no ink
        // is found x1 stays -1, and the assertion after the loops stops the test before empty
        // bounds are compared.
        int x0 = 800, y0 = 480, x1 = -1, y1 = -1;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 800; ++x)
                if (!Near(s.canvas.pixel(x, y), kWhite, 24)) {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
        ASSERT_GE(x1, 0);
        EXPECT_GE(x0, want.x - 1);
        EXPECT_GE(y0, want.y - 1);
        // x1 and y1 name the last inked pixel, and adding 1 turns them into the exclusive edge
        // that right() and bottom() stand for. The ink may pass the measure by 1 pixel and fall
        // short of it by 2.
        EXPECT_LE(x1 + 1, want.right() + 1);
        EXPECT_LE(y1 + 1, want.bottom() + 1);
        EXPECT_LE(x0, want.x + 2);
        EXPECT_LE(y0, want.y + 2);
        EXPECT_GE(x1 + 1, want.right() - 2);
        EXPECT_GE(y1 + 1, want.bottom() - 2);
        // What is laid out must enclose the ink on all four sides, since letters need not fill the
        // space that their line takes up.
        EXPECT_TRUE(m.laid.x <= m.ink.x && m.laid.right() >= m.ink.right() && m.laid.y <= m.ink.y &&
                    m.laid.bottom() >= m.ink.bottom());
    }
}

// ------------------------------------------------------------------ drawn lines

TEST(Render, DrawnLinesShowWithTheirWidthAndColour) {
    Scene s;
    ClipRef c = Clip::createEmpty("pen");
    c->addLine({100, 100, 300, 100, 8, kBlue, 1});
    c->addLine({100, 200, 300, 300, 1, kRed, 1});
    s.stage.root().addChild(c);
    // The first line runs along y 100 with a width of 8, so it covers 96 to 104: 103 is in and 108
    // is out. Its round end adds half the width beyond x 300, which takes in 302.
    EXPECT_TRUE(Near(s.at(200, 103), kBlue));
    EXPECT_TRUE(Near(s.canvas.pixel(200, 108), kWhite));
    EXPECT_TRUE(Near(s.canvas.pixel(302, 100), kBlue));  // round end
    // A thin diagonal shows somewhere near its middle.
    EXPECT_TRUE(anyInkIn(s.canvas, 196, 246, 204, 254, kWhite));
    c->clearLines();
    EXPECT_TRUE(Near(s.at(200, 103), kWhite));
}

// ------------------------------------------------------------------ glow

TEST(RenderGlow, OuterGlowTintsJustOutsideTheShape) {
    Scene s;
    ClipRef c = s.addRect({0, 0, 100, 100}, kBlue, 300, 200);
    EXPECT_TRUE(Near(s.at(404, 250), kWhite));
    Glow g;
    g.color = kRed;
    g.blurX = g.blurY = 12;
    g.strength = 2;
    c->setFilters({g});
    std::uint32_t p = s.at(403, 250);
    // On plain white red and blue are both 255 and their difference is 0. A red glow lowers blue
    // and leaves red, so the difference measures the tint without fixing its exact strength.
    EXPECT_GT(channel(p, 16) - channel(p, 0), 60) << hex(p);  // reddish
    EXPECT_TRUE(Near(s.canvas.pixel(350, 250), kBlue));  // the art stays on top
    // This pixel is 30 units from the edge, well beyond a blur of 12.
    EXPECT_TRUE(Near(s.canvas.pixel(430, 250), kWhite));  // it ends
    c->clearFilters();
    EXPECT_TRUE(Near(s.at(403, 250), kWhite));
}

TEST(RenderGlow, GlowSurroundsChildrenAndFollowsRotation) {
    Scene s;
    ClipRef holder = s.add(symbolOf("holder", {}), 400, 240);
    s.addRect({-20, -20, 40, 40}, kBlue, 0, 0, holder.get());
    holder->setRotation(45);
    Glow g;
    g.color = kGreen;
    g.blurX = g.blurY = 10;
    // The holder has no art of its own, so the glow can come only from the outline of its child,
    // as it stands after the holder's turn.
    holder->setFilters({g});
    // Just out from a corner of the turned square (28.3 units right of the centre).
    std::uint32_t p = s.at(400 + 30, 240);
    EXPECT_GT(channel(p, 8) - channel(p, 16), 40) << hex(p);
}

TEST(RenderGlow, InnerGlowTintsInsideTheEdge) {
    Scene s;
    ClipRef c = s.addRect({0, 0, 100, 100}, kBlue, 300, 200);
    Glow g;
    g.color = kRed;
    g.blurX = g.blurY = 12;
    g.inner = true;
    c->setFilters({g});
    std::uint32_t edge = s.at(301, 250);
    // Pure blue has no red in it, so the red found one pixel inside the edge is the glow's. The
    // centre must stay blue and the outside white: an inner glow neither floods the shape nor
    // leaves it.
    EXPECT_GT(channel(edge, 16), 60) << hex(edge);
    EXPECT_TRUE(Near(s.canvas.pixel(350, 250), kBlue));
    EXPECT_TRUE(Near(s.canvas.pixel(297, 250), kWhite));
}

// ------------------------------------------------------------------ output size

TEST(Render, StageStretchesToFillAWideOutput) {
    // The stage stays 800 by 480, so an output of 1600 doubles x and keeps y: the square fills
    // columns 200 to 400 and rows 100 to 200.
    Scene s(1600, 480);
    s.addRect({100, 100, 100, 100}, kRed);
    EXPECT_TRUE(Near(s.at(210, 150), kRed));   // x 105 on the stage
    EXPECT_TRUE(Near(s.canvas.pixel(390, 150), kRed));  // x 195
    EXPECT_TRUE(Near(s.canvas.pixel(410, 150), kWhite));  // x 205
    EXPECT_TRUE(Near(s.canvas.pixel(190, 150), kWhite));  // x 95
    EXPECT_TRUE(Near(s.canvas.pixel(300, 205), kWhite));  // y is not stretched
}

TEST(Render, StageStretchesToASmallerOutput) {
    Scene s(400, 480);
    // At half the width the box from 700 to 800 lands on columns 350 to 400. 399 is the last
    // column of the output and 345 lies just before the box.
    s.addRect({700, 0, 100, 480}, kBlue);
    EXPECT_TRUE(Near(s.at(399, 240), kBlue));
    EXPECT_TRUE(Near(s.canvas.pixel(345, 240), kWhite));
}

// ------------------------------------------------------------------ redraw

TEST(Render, DrawsOnlyWhenSomethingChanged) {
    Scene s;
    ClipRef c = s.addRect({0, 0, 50, 50}, kRed);
    // render() returns whether it drew. With false it may skip a frame that would look like the
    // last one, as the second call does; needsDraw() gives the same answer without drawing.
    EXPECT_TRUE(s.canvas.render(s.stage, {}, false));
    EXPECT_FALSE(s.canvas.render(s.stage, {}, false));
    EXPECT_FALSE(s.canvas.renderer().needsDraw(s.stage, {}));
    c->setX(10);
    EXPECT_TRUE(s.canvas.render(s.stage, {}, false));
    OverlayState o;
    o.interstitial = true;
    // Overlays count by what they show, not by their raw values: 2.5 and 2.1 both read as 3, and
    // 1.9 reads as 2 and so needs a new frame.
    o.interstitialSecondsLeft = 2.5;
    EXPECT_TRUE(s.canvas.render(s.stage, o, false));
    o.interstitialSecondsLeft = 2.1;  // the countdown still says 3
    EXPECT_FALSE(s.canvas.render(s.stage, o, false));
    o.interstitialSecondsLeft = 1.9;
    EXPECT_TRUE(s.canvas.render(s.stage, o, false));
    s.canvas.renderer().invalidate();
    EXPECT_TRUE(s.canvas.render(s.stage, o, false));
}

// A scene with something of every kind: a backdrop, shapes in front of it, a glowing group, a
// caption, a text field, drawn lines, a translucent veil. Each change is drawn over the picture
// before it on one canvas (only what changed), and must give the picture a fresh canvas gives.
struct Busy {
    // Clips are added from back to front, so a change to an early one has to bring back what lies
    // over it.
    Busy() : s(800, 480) {
        backdrop = s.addRect({0, 0, 800, 480}, 0xd0c8b8);
        box = s.addRect({0, 0, 60, 40}, kRed, 100, 100);
        ring = s.add(symbolOf("ring", {ellipseShape({-30, -30, 60, 60}, kBlue)}), 300, 120);
        group = s.add(symbolOf("group", {}), 500, 300);
        member = s.addRect({-20, -20, 40, 40}, kGreen, 0, 0, group.get());
        Glow g;
        g.color = 0x99ff00;
        g.blurX = g.blurY = 15;
        group->setFilters({g});
        CaptionArt cap;
        cap.text = "A caption";
        cap.box = {0, 0, 160, 30};
        cap.size = 18;
        label = s.add(symbolOf("label", {rectShape({0, 0, 160, 30}, 0xffffee)}, {cap}), 80, 380);
        TextFieldDef t;
        t.box = {600, 20, 120, 30};
        t.size = 20;
        t.text = "480";
        field = Clip::createText(t, "timetxt");
        s.stage.root().addChild(field);
        pen = s.add(symbolOf("pen", {}));
        pen->addLine({200, 250, 320, 330, 6, 0x202020, 1});
        // The veil spans x 450 to 750 and y 40 to 240, and so overlaps the lower rows of the text
        // field at y 20 to 50. When the text changes, the veil must be blended over the new pixels
        // again, and just once.
        veil = s.addRect({0, 0, 300, 200}, 0x000000, 450, 40);
        veil->setAlpha(0.3);
    }
    // The reference picture: it is drawn without this scene's own canvas, so nothing of an earlier
    // frame can be left in it.
    Pixels fresh() {
        Pixels p;
        std::string err;
        EXPECT_TRUE(plat::sdl::renderToPixels(s.stage, s.overlays, 800, 480, &p, &err)) << err;
        return p;
    }
    // The picture under test. The canvas keeps its pixels between calls and draws what changed
    // since the last one, so the first call draws everything and sets the baseline for the next.
    Pixels kept() {
        s.canvas.render(s.stage, s.overlays, false);
        Pixels p;
        s.canvas.copyPixels(&p);
        return p;
    }
    Scene s;
    ClipRef backdrop, box, ring, group, member, label, field, pen, veil;
};

// Where two pictures differ, or "" when they do not.
std::string firstDifference(const Pixels& a, const Pixels& b) {
    if (a.width != b.width || a.height != b.height) return "sizes differ";
    // Pixels are compared exactly, without the tolerance of Near(), since both pictures come from
    // the same renderer. The scan goes row by row, so the topmost difference is the one named.
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.at(x, y) != b.at(x, y))
                return std::to_string(x) + "," + std::to_string(y) + ": " + hex(a.at(x, y)) + " instead of " + hex(b.at(x, y));
    return "";
}

TEST(RenderRedraw, EachChangeDrawnOverThePictureBeforeLooksAsAFreshDrawing) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing; whatever
        // they change they reach through the Busy they are given.
        void (*change)(Busy& b);
    };
    const Case cases[] = {
        {"a box moved", [](Busy& b) { b.box->setPos(400, 90); }},
        {"a box hidden", [](Busy& b) { b.box->setVisible(false); }},
        {"a box taken away", [](Busy& b) { b.box->removeFromParent(); }},
        {"a shape turned", [](Busy& b) { b.ring->setRotation(30); }},
        {"a shape scaled", [](Busy& b) { b.ring->setScale(1.7); }},
        {"a shape faded", [](Busy& b) { b.ring->setAlpha(0.4); }},
        {"a shape raised over the veil", [](Busy& b) {
             b.ring->setPos(480, 60);
             b.s.stage.root().raiseToTop(*b.ring);
         }},
        {"the glowing group moved", [](Busy& b) { b.group->setPos(520, 330); }},
        {"a member of the glowing group moved", [](Busy& b) { b.member->setX(25); }},
        {"the glow taken off", [](Busy& b) { b.group->clearFilters(); }},
        {"a glow put on the box", [](Busy& b) { b.box->setFilters({Glow{kBlue, 1, 10, 10, 2, 1, false, false}}); }},
        {"a glow put on the backdrop under everything", [](Busy& b) {
             // At half size the backdrop covers 400 by 240, so the rest of the stage has to go
             // back to white, and the glow appears along edges that lay on the stage's border
             // before.
             b.backdrop->setScale(0.5);
             b.backdrop->setFilters({Glow{kBlue, 1, 10, 10, 2, 1, false, false}});
         }},
        {"the text changed", [](Busy& b) { b.field->setText("479"); }},
        {"the text made longer", [](Busy& b) { b.field->setText("a much longer text than before"); }},
        {"the caption's clip moved", [](Busy& b) { b.label->setPos(90, 370); }},
        {"a line drawn", [](Busy& b) { b.pen->addLine({500, 100, 700, 400, 10, 0x00ffff, 1}); }},
        {"the lines cleared", [](Busy& b) { b.pen->clearLines(); }},
        {"a clipping rectangle put on", [](Busy& b) { b.ring->setClipRect({-30, -30, 30, 60}); }},
        {"the veil made opaque", [](Busy& b) { b.veil->setAlpha(1); }},
        {"a clip added", [](Busy& b) { b.s.addRect({0, 0, 30, 30}, 0x884400, 650, 400); }},
        {"the banner shown", [](Busy& b) { b.s.overlays.banner = true; }},
        {"an interstitial shown", [](Busy& b) {
             b.s.overlays.interstitial = true;
             b.s.overlays.interstitialSecondsLeft = 3;
         }},
        {"the backdrop hidden", [](Busy& b) { b.backdrop->setVisible(false); }},
        {"a box moved and moved back before the frame", [](Busy& b) {
             // The end state equals the one last drawn, so the picture must not change, whatever
             // is drawn again for the two moves.
             b.box->setPos(400, 90);
             b.box->setPos(100, 100);
         }},
        {"the glowing group moved, then its member", [](Busy& b) {
             // Where the member was last drawn depends on where the group stood then. If its old
             // place were worked out from the group's new position, the old glow would stay on the
             // picture; this case and the next try both orders.
             b.group->setPos(520, 330);
             b.member->setX(25);
         }},
        {"a member of the glowing group moved, then the group", [](Busy& b) {
             b.member->setScale(1.5);
             b.group->setPos(480, 280);
         }},
        {"a box moved, then taken away", [](Busy& b) {
             b.box->setPos(400, 90);
             b.box->removeFromParent();
         }},
        {"a box moved into the glowing group", [](Busy& b) {
             // The position is in the group's coordinates, so the box goes from (100, 100) on the
             // stage to (430, 250). Its old place has to be cleared, and the group's glow must now
             // surround it too.
             b.group->addChild(b.box);
             b.box->setPos(-70, -50);
         }},
        {"the glowing group taken away after its member moved", [](Busy& b) {
             b.member->setX(25);
             b.group->removeFromParent();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Busy b;
        // This first draw is the baseline. Without it the draw after the change would be the
        // canvas's first and so a full one, and would say nothing about drawing over an earlier
        // picture.
        ASSERT_EQ(firstDifference(b.kept(), b.fresh()), "");
        c.change(b);
        EXPECT_EQ(firstDifference(b.kept(), b.fresh()), "");
        // And a second change on top of the first.
        b.box->setX(b.box->x() + 7);
        // The second round shows that the first left the canvas's notion of what is on screen
        // right. In the cases that take the box off the stage the move has nothing to show, and
        // the pictures must still agree.
        EXPECT_EQ(firstDifference(b.kept(), b.fresh()), "");
    }
}

// A text shown at another size than it is rendered at (a clip scaled so that its size is no whole
// number of pixels, or a window stretched one way only), of which only a part is drawn again: the
// frame is still the one a fresh drawing gives, on either side of the cut.
TEST(RenderRedraw, AScaledTextCutByWhatChangedLooksAsAFreshDrawing) {
    struct Case {
        const char* what;
        int width;
        double scale;
        bool field;
    };
    const Case cases[] = {
        {"a caption in a clip scaled", 800, 0.45, false},
        {"a field in a clip scaled", 800, 0.45, true},
        {"a caption on a wider window", 1000, 1, false},
        {"a caption in a clip scaled on a wider window", 1000, 0.45, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s(c.width, 480);
        s.addRect({0, 0, 800, 480}, 0xe6e1f0);
        const std::string words = "hang the grappling hook here";
        ClipRef text;
        const Rect box{0, 0, 200, 30};
        // The size is chosen with the scale so that the text comes out between whole pixel sizes:
        // 15 * 0.45 is 6.75. Drawn at 7, its picture has to be resampled, and a cut through it
        // could then show a seam.
        const double size = c.scale < 1 ? 15 : 7.3;  // 6.75 or 7.3 output pixels: drawn at 7
        if (c.field) {
            text = Clip::createText(fieldDef(box, size, 0x202020, words), "field");
            s.stage.root().addChild(text);
            text->setPos(300, 200);
        } else {
            CaptionArt cap;
            cap.text = words;
            cap.box = box;
            cap.size = size;
            cap.color = 0x202020;
            text = s.add(symbolOf("label", {}, {cap}), 300, 200);
        }
        text->setScale(c.scale);
        // The dot starts away from the text and is drawn once there, so that each step below has
        // an old place to clear as well as a new one to fill.
        ClipRef dot = s.addRect({0, 0, 6, 6}, kRed, 100, 100);
        s.canvas.render(s.stage, s.overlays, false);
        // The dot moved along the text: what is drawn again begins and ends inside the text.
        for (double x = 300; x < 440; x += 7) {
            SCOPED_TRACE("the dot at " + std::to_string(x));
            dot->setPos(x, 205);
            s.canvas.render(s.stage, s.overlays, false);
            // The bound also keeps old and new place apart. The first step goes from (100, 100) to
            // (300, 205), and one box around both would hold 206 by 111, more than 22000 pixels,
            // against 36 for the dot itself.
            EXPECT_LT(s.canvas.renderer().stats().pixelsLastFrame, 2000u) << "only around the dot";
            Pixels kept, fresh;
            s.canvas.copyPixels(&kept);
            std::string err;
            ASSERT_TRUE(plat::sdl::renderToPixels(s.stage, s.overlays, c.width, 480, &fresh, &err)) << err;
            EXPECT_EQ(firstDifference(kept, fresh), "");
        }
    }
}

// Tweens move, scale and turn clips on every frame, a child within a moving parent among them;
// drawn on some frames and not on others, each picture is the one a fresh canvas gives.
TEST(RenderRedraw, TweensDrawnFrameByFrameLookAsFreshDrawings) {
    Busy b;
    ASSERT_EQ(firstDifference(b.kept(), b.fresh()), "");
    plat::Tweens& tw = b.s.stage.tweens();
    tw.to(b.box, 500, {{plat::Prop::X, 600}, {plat::Prop::ScaleX, 2}, {plat::Prop::ScaleY, 0.5}});
    tw.to(b.group, 400, {{plat::Prop::Y, 100}});
    // The member turns and stretches while its group moves, so its place on the stage changes
    // through both, and the group's glow has to follow the new outline.
    tw.to(b.member, 300, {{plat::Prop::Rotation, 90}, {plat::Prop::ScaleX, 1.5}});
    for (int f = 1; f <= 18; ++f) {
        // The tweens belong to the stage, which runs on this clock, so they move by one frame here
        // and stand still while kept() and fresh() draw the same state.
        b.s.clock.advanceFrames(1);
        if (f % 3 == 0) continue;  // not drawn: the next frame draws two frames of change
        EXPECT_EQ(firstDifference(b.kept(), b.fresh()), "") << "frame " << f;
    }
}

TEST(RenderRedraw, ATextChangingRedrawsItsBoxNotTheStage) {
    Busy b;
    b.kept();
    for (int i = 0; i < 5; ++i) {
        b.field->setText(std::to_string(479 - i));
        Pixels p = b.kept();
        // The text's box is 120 by 30; the bound leaves room for a margin of 5 pixels around it.
        // The whole stage would be 384000 pixels against the 5200 allowed.
        EXPECT_LT(b.s.canvas.renderer().stats().pixelsLastFrame, 130u * 40u);
        EXPECT_EQ(firstDifference(p, b.fresh()), "");
    }
}

TEST(RenderRedraw, AScreenshotLeavesWhatChangedToTheRendererThatFollows) {
    Busy b;
    b.kept();
    // The box is moved and not yet drawn by the scene's canvas, so the change is still waiting
    // when fresh() draws the same stage elsewhere. That drawing must not use it up.
    b.box->setPos(400, 300);
    // A screenshot on a canvas of its own, in between.
    b.fresh();
    EXPECT_EQ(firstDifference(b.kept(), b.fresh()), "");
    // Two canvases that each draw what changed: each one still ends right.
    SoftwareCanvas other(800, 480);
    other.render(b.s.stage, b.s.overlays, false);
    b.box->setPos(50, 50);
    // The other canvas draws this move first. If the stage kept a single list that the first
    // reader empties, the scene's canvas would find nothing to do and leave the box at its old
    // place.
    other.render(b.s.stage, b.s.overlays, false);
    EXPECT_EQ(firstDifference(b.kept(), b.fresh()), "") << "the damage was taken by the other canvas";
}

// ------------------------------------------------------------------ what is covered

TEST(RenderOcclusion, WhatAnOpaqueBackdropDrawnLaterCoversIsNotDrawn) {
    struct Case {
        const char* what;
        void (*cover)(ClipRef& top);
        // Whether the room below the cover is expected to be drawn. The test reads it from the
        // number of triangles, since the picture itself looks the same when covered shapes are
        // drawn in vain.
        bool underDrawn;
    };
    const Case cases[] = {
        {"an opaque backdrop over the whole stage", [](ClipRef&) {}, false},
        {"a translucent one", [](ClipRef& t) { t->setAlpha(0.9); }, true},
        {"one turned a little", [](ClipRef& t) { t->setRotation(0.5); }, true},
        {"one that leaves a strip free", [](ClipRef& t) { t->setScaleX(0.99); }, true},
        {"one that is hidden", [](ClipRef& t) { t->setVisible(false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        // A room of ellipses (triangles), then a close-up with its own backdrop and a dot on it.
        ClipRef room = s.add(symbolOf("room", {}));
        for (int i = 0; i < 20; ++i) s.add(symbolOf("o", {ellipseShape({0, 0, 40, 40}, kBlue)}), 30 + i * 35, 200, room.get());
        // The cover is a rectangle, which needs no triangles while it stays upright, so the count
        // is that of the ellipses. At a width of 0.99 it ends at x 792, and the last ellipse ends
        // at 735: the room is fully hidden there and still drawn, because the stage is not fully
        // covered.
        ClipRef top = s.addRect({0, 0, 800, 480}, 0x224466);
        s.add(symbolOf("dot", {ellipseShape({0, 0, 20, 20}, kRed)}), 390, 230, top.get());
        c.cover(top);
        s.canvas.render(s.stage, s.overlays, true);
        const auto& st = s.canvas.renderer().stats();
        // The dot alone is a fan of some tens of triangles; the room's ellipses add far more.
        if (c.underDrawn)
            EXPECT_GT(st.trianglesLastFrame, 300u);
        else
            EXPECT_LT(st.trianglesLastFrame, 100u);
        if (!c.underDrawn) {
            EXPECT_TRUE(Near(s.canvas.pixel(400, 240), kRed));
            // This is the middle of the first ellipse, which spans x 30 to 70 and y 200 to 240. It
            // must show the cover's colour although the ellipse was skipped.
            EXPECT_TRUE(Near(s.canvas.pixel(50, 220), 0x224466));
        }
    }
}

// ------------------------------------------------------------------ glow made once

TEST(RenderGlow, AGlowIsMadeOnceUntilItsClipChanges) {
    Busy b;
    b.kept();
    const auto& st = b.s.canvas.renderer().stats();
    // A copy of the count after the first frame, while st goes on following the renderer. fresh()
    // draws with a renderer of its own, so its glows do not add to this count.
    const std::uint64_t made = st.glowRenders;
    EXPECT_GE(made, 1u);
    // Changes elsewhere, and a full redraw: the glow is laid down again, not made again.
    b.box->setX(30);
    b.field->setText("12");
    b.kept();
    b.s.canvas.renderer().invalidate();
    b.kept();
    b.ring->setPos(500, 280);  // over the glow: its region is redrawn, glow and all
    b.kept();
    EXPECT_EQ(st.glowRenders, made);
    EXPECT_EQ(firstDifference(b.kept(), b.fresh()), "");
    // Its clip changes: made again, once.
    b.member->setScale(1.5);
    // The member has no glow itself; its change alters the outline that the group's glow is made
    // from, so the group's kept glow is out of date and is made again.
    b.kept();
    EXPECT_EQ(st.glowRenders, made + 1);
    // The outline stays the same here and the glow's own settings change, which must count as a
    // reason to make it again as well.
    b.group->setFilters({Glow{kRed, 1, 10, 10, 2, 1, false, false}});
    b.kept();
    EXPECT_EQ(st.glowRenders, made + 2);
    EXPECT_EQ(firstDifference(b.kept(), b.fresh()), "");
}

TEST(Render, RectanglesThatStayAxisAlignedAreFilledNotTriangulated) {
    struct Case {
        const char* what;
        void (*place)(Clip& c);
        bool triangles;
    };
    const Case cases[] = {
        {"moved", [](Clip& c) { c.setPos(100.5, 80.25); }, false},
        {"scaled", [](Clip& c) { c.setScaleX(2.5); }, false},
        {"flipped", [](Clip& c) { c.setScaleX(-1); }, false},
        {"turned", [](Clip& c) { c.setRotation(10); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        ClipRef r = s.addRect({0, 0, 100, 50}, kRed, 300, 200);
        c.place(*r);
        s.canvas.render(s.stage, s.overlays, true);
        // A flip gives a negative width, yet the sides stay parallel to the axes, so it still
        // counts as a plain fill. A turn by 10 degrees does not, and needs triangles.
        EXPECT_EQ(s.canvas.renderer().stats().trianglesLastFrame > 0, c.triangles);
        // The middle differs from case to case, so it is taken from the stage bounds: unscaled it
        // would be x 350, flipped the rectangle spans 200 to 300 and its middle is 250.
        Rect b = r->stageBounds();
        EXPECT_TRUE(Near(s.canvas.pixel(static_cast<int>(b.cx()), static_cast<int>(b.cy())), kRed));
    }
}

// ------------------------------------------------------------------ overlays

TEST(RenderOverlay, BannerCoversTheBottomStrip) {
    Scene s;
    s.addRect({0, 0, 800, 480}, kGreen);
    s.overlays.banner = true;
    EXPECT_FALSE(Near(s.at(700, 470), kGreen, 30));
    // The strip begins close above row 432 and must leave row 420 alone. The wide tolerance in the
    // first two checks asks for a clearly different colour, not for a slight tint of green.
    EXPECT_FALSE(Near(s.canvas.pixel(700, 432), kGreen, 30));
    EXPECT_TRUE(Near(s.canvas.pixel(700, 420), kGreen));
}

TEST(RenderOverlay, FullWindowAdvertisementsHideTheStageAndShowACountdown) {
    // 0 stands for the interstitial and 1 for the video. A new Scene for each keeps the first from
    // still being shown while the second is checked.
    for (int which = 0; which < 2; ++which) {
        Scene s;
        s.addRect({0, 0, 800, 480}, kGreen);
        (which ? s.overlays.video : s.overlays.interstitial) = true;
        (which ? s.overlays.videoSecondsLeft : s.overlays.interstitialSecondsLeft) = 3;
        for (auto pt : {Point{5, 5}, Point{795, 475}, Point{400, 240}})
            EXPECT_FALSE(Near(s.at(static_cast<int>(pt.x), static_cast<int>(pt.y)), kGreen, 40)) << which;
        // The countdown line near the bottom has text on it.
        std::uint32_t back = s.canvas.pixel(20, 440);
        // The panel's colour is read from the frame itself, left of the text, so the check finds
        // letters on it without fixing which colour the panel has.
        EXPECT_TRUE(anyInkIn(s.canvas, 250, 405, 550, 445, back)) << which;
    }
}

TEST(RenderOverlay, CountdownShowsWholeSecondsRoundedUp) {
    struct Case {
        double left;
        const char* text;
    };
    // Rounding up keeps 1 on show until the time has really run out: 2.01 reads as 3 and 0.4 as 1.
    // Time below zero is held at 0 and never shown as a negative number.
    for (const Case& c : {Case{3, "Ad closes in 3"}, Case{2.01, "Ad closes in 3"}, Case{0.4, "Ad closes in 1"},
                          Case{0, "Ad closes in 0"}, Case{-1, "Ad closes in 0"}})
        EXPECT_EQ(plat::sdl::countdownText(c.left), c.text) << c.left;
}

TEST(RenderOverlay, InputRules) {
    OverlayState none, banner, inter, video;
    banner.banner = true;
    inter.interstitial = true;
    video.video = true;
    // The banner as such leaves input to the stage, as it covers only a strip; inBanner() tells
    // whether a point falls in that strip. The two full-window overlays take the input wherever it
    // lands.
    EXPECT_FALSE(plat::sdl::overlayTakesInput(none));
    EXPECT_FALSE(plat::sdl::overlayTakesInput(banner));
    EXPECT_TRUE(plat::sdl::overlayTakesInput(inter));
    EXPECT_TRUE(plat::sdl::overlayTakesInput(video));
    EXPECT_TRUE(plat::sdl::inBanner(banner, 10, 431));
    EXPECT_FALSE(plat::sdl::inBanner(banner, 10, 429));
    // y 470 would lie in the strip, but a banner that is not shown has no area.
    EXPECT_FALSE(plat::sdl::inBanner(none, 10, 470));
}

// ------------------------------------------------------------------ files

TEST(RenderFiles, PngHoldsWhatWasRendered) {
    Scene s;
    s.addRect({100, 100, 100, 100}, kRed);
    ClipRef t = Clip::createText(fieldDef({300, 100, 300, 60}, 30, kBlue, "Saved"));
    s.stage.root().addChild(t);
    std::string path = tempPath("render_test_frame.png");
    std::string err;
    ASSERT_TRUE(plat::sdl::renderToPng(s.stage, {}, path, &err)) << err;
    Pixels fromFile, direct;
    ASSERT_TRUE(plat::sdl::readPng(path, &fromFile, &err)) << err;
    ASSERT_TRUE(plat::sdl::renderToPixels(s.stage, {}, 800, 480, &direct, &err)) << err;
    ASSERT_EQ(fromFile.width, 800);
    ASSERT_EQ(fromFile.height, 480);
    // PNG loses nothing, so the pixels must match exactly, the soft edges of the text included.
    EXPECT_TRUE(fromFile.rgb == direct.rgb);
    EXPECT_TRUE(Near(fromFile.at(150, 150), kRed));
    std::remove(path.c_str());
}

TEST(RenderFiles, PngToAFolderThatDoesNotExistFails) {
    Scene s;
    std::string err;
    // A failure comes back as false with a reason in err, so that a caller can tell why no picture
    // was written.
    EXPECT_FALSE(plat::sdl::renderToPng(s.stage, {}, tempPath("no/such/folder/x.png"), &err));
    EXPECT_NE(err, "");
}

TEST(RenderFiles, ImageArtIsLoadedFromTheAssetFolder) {
    // A 4x4 image: left half red, right half blue.
    Pixels img;
    img.width = img.height = 4;
    // The pixels are appended row by row from the top, which is the order that rgb holds them in.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) img.rgb.push_back(x < 2 ? kRed : kBlue);
    std::string err;
    ASSERT_TRUE(plat::sdl::writePng(img, tempPath("render_test_art.png"), &err)) << err;

    auto sym = std::make_shared<Symbol>();
    sym->name = "picture";
    ArtLayer l;
    // The name is relative to assetDir, which is set to the temporary folder below.
    l.image = "render_test_art.png";
    l.imageBox = {100, 100, 200, 200};
    sym->art.push_back(l);
    plat::sdl::RenderSettings settings;
    settings.assetDir = ::testing::TempDir();
    plat::Clock clock;
    plat::Stage stage(clock);
    stage.root().addChild(Clip::create(sym));
    SoftwareCanvas canvas(800, 480, settings);
    canvas.render(stage);
    // Each of the four image columns is stretched to 50 pixels, which puts the seam at x 200. 130
    // and 270 lie far enough from it that smoothing between red and blue does not reach them.
    EXPECT_TRUE(Near(canvas.pixel(130, 200), kRed));
    EXPECT_TRUE(Near(canvas.pixel(270, 200), kBlue));
    EXPECT_TRUE(Near(canvas.pixel(320, 200), kWhite));
    std::remove(tempPath("render_test_art.png").c_str());
}

TEST(RenderFiles, MissingImageDrawsNothingAndTheRestStillShows) {
    auto sym = std::make_shared<Symbol>();
    sym->name = "broken";
    ArtLayer l;
    l.image = "does-not-exist.png";
    l.imageBox = {100, 100, 200, 200};
    // The shape shares the layer with the missing image, so the failed load must skip just the
    // image and not the rest of the layer.
    l.shapes.push_back(rectShape({400, 100, 50, 50}, kRed));
    sym->art.push_back(l);
    Scene s;
    s.add(sym);
    EXPECT_TRUE(Near(s.at(150, 150), kWhite));
    EXPECT_TRUE(Near(s.canvas.pixel(420, 120), kRed));
}

TEST(RenderFiles, MissingConfiguredFontFallsBackToTheSystemFont) {
    plat::sdl::RenderSettings settings;
    settings.fontPath = tempPath("no-such-font.ttf");
    plat::Clock clock;
    plat::Stage stage(clock);
    stage.root().addChild(Clip::createText(fieldDef({100, 100, 300, 60}, 30, 0, "Text")));
    SoftwareCanvas canvas(800, 480, settings);
    canvas.render(stage);
    // A successful fallback is no error: fontError() stays empty although the configured path
    // leads nowhere, and the ink check below proves that some font was used.
    EXPECT_EQ(canvas.renderer().fontError(), "");
    EXPECT_TRUE(anyInkIn(canvas, 100, 100, 400, 160, kWhite));
}

// ------------------------------------------------------------------ triangles

namespace {
double meshArea(const plat::sdl::Mesh& m) {
    double a = 0;
    // Three indices make one triangle. The areas are added without their sign, so triangles of
    // opposite winding do not cancel and an overlap counts twice; the sum equals a polygon's area
    // when the triangles neither overlap nor stick out.
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Point &p = m.points[m.indices[i]], &q = m.points[m.indices[i + 1]], &r = m.points[m.indices[i + 2]];
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) / 2;
    }
    return a;
}
}  // namespace

TEST(Tessellate, PolygonTrianglesCoverExactlyItsArea) {
    struct Case {
        const char* what;
        std::vector<Point> pts;
    };
    const Case cases[] = {
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {"square, other way round", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}},
        {"arrow head", {{0, 0}, {20, 0}, {20, 20}, {10, 5}, {0, 20}}},
        {"L shape", {{0, 0}, {4, 0}, {4, 6}, {10, 6}, {10, 10}, {0, 10}}},
        {"comb", {{0, 0}, {2, 8}, {4, 0}, {6, 8}, {8, 0}, {10, 8}, {10, 10}, {0, 10}}},
        {"corners on a straight edge", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {5, 10}, {0, 10}}},
        {"repeated corners", {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}},
        {"star", {{5, 0}, {6.2, 3.5}, {10, 3.8}, {7, 6.1}, {8, 10}, {5, 7.7}, {2, 10}, {3, 6.1}, {0, 3.8}, {3.8, 3.5}}},
    };
    plat::sdl::Tessellator t;
    for (const Case& c : cases) {
        plat::sdl::Mesh m;
        t.fillPolygon(m, c.pts);
        // signedArea2() gives twice the area, with a sign that depends on the winding. The arrow
        // head has 400 - 150 = 250; a plain fan from its first corner would add up to 200 + 50 +
        // 100 = 350 and fail.
        double want = std::fabs(plat::sdl::signedArea2(c.pts)) / 2;
        EXPECT_NEAR(meshArea(m), want, 1e-9) << c.what;
    }
}

TEST(Tessellate, DegeneratePolygonsGiveNoTriangles) {
    plat::sdl::Tessellator t;
    // No corners, two corners, and three corners on one line: none of them encloses an area, so
    // the mesh must stay empty instead of holding flat triangles.
    for (const std::vector<Point>& pts : {std::vector<Point>{}, std::vector<Point>{{1, 1}, {2, 2}},
                                          std::vector<Point>{{0, 0}, {5, 5}, {10, 10}}}) {
        plat::sdl::Mesh m;
        t.fillPolygon(m, pts);
        EXPECT_EQ(m.triangles(), 0u);
    }
}

TEST(Tessellate, BandsCoverTheRingBetweenTheirOffsets) {
    plat::sdl::Tessellator t;
    plat::sdl::Mesh m;
    // Offsets are measured from the edge, positive outwards. 2 and -2 give an outer rectangle of
    // 104 by 54 and an inner one of 96 by 46, so the ring's area is 5616 - 4416 = 1200.
    t.bandRect(m, {0, 0, 100, 50}, 2, -2);
    EXPECT_NEAR(meshArea(m), 104.0 * 54 - 96.0 * 46, 1e-9);
    m.clear();
    t.bandPolygon(m, {{0, 0}, {100, 0}, {100, 50}, {0, 50}}, 2, -2);  // the same ring, mitred
    EXPECT_NEAR(meshArea(m), 104.0 * 54 - 96.0 * 46, 1e-9);
    m.clear();
    // The corners run the other way round here, and -3 must still mean inwards. The ring is 5000 -
    // 4136 = 864; taken outwards it would be 106 * 56 - 5000 = 936.
    t.bandPolygon(m, {{0, 0}, {0, 50}, {100, 50}, {100, 0}}, 0, -3);  // inwards, either winding
    EXPECT_NEAR(meshArea(m), 100.0 * 50 - 94.0 * 44, 1e-9);
    m.clear();
    // At a depth of 3 the inner rectangle would be 4 - 6 = -2 wide. It has to vanish; taken as a
    // square of side 2 it would leave a hole and an area of 12 instead of 16.
    t.bandRect(m, {0, 0, 4, 4}, 0, -3);  // deeper than half the rectangle: all of it
    EXPECT_NEAR(meshArea(m), 16, 1e-9);
}

TEST(Tessellate, EllipsesStayCloseToTheCurve) {
    for (double r : {2.0, 10.0, 100.0, 1000.0}) {
        int n = plat::sdl::ellipseSides(r);
        // The sagitta is the largest gap between the curve and a straight side, measured at the
        // side's middle, for n sides of equal angle.
        double sagitta = r * (1 - std::cos(M_PI / n));
        // The second term is the gap that 160 sides would leave. At radius 1000 that is about
        // 0.19, so for the four radii here the limit is 0.36.
        EXPECT_LE(sagitta, std::max(0.36, r * (1 - std::cos(M_PI / 160)))) << r;
        plat::sdl::Tessellator t;
        plat::sdl::Mesh m;
        t.fillEllipse(m, {0, 0, 2 * r, 2 * r}, n);
        // The sides miss the circle by at most the sagitta, so the lost area fits in a strip of
        // that width along the circumference, and that strip is the tolerance.
        EXPECT_NEAR(meshArea(m), M_PI * r * r, 2 * M_PI * r * sagitta) << r;
    }
}

TEST(Tessellate, SegmentWithRoundEndsCoversTheStadium) {
    plat::sdl::Tessellator t;
    plat::sdl::Mesh m;
    t.segment(m, {0, 0}, {100, 0}, 10, 32);
    // The body is 100 by 10, and the two round ends are half discs of radius 5 that make one disc
    // of 78.5. The tolerance of 1 is for the flat sides of the ends.
    EXPECT_NEAR(meshArea(m), 100 * 10 + M_PI * 25, 1.0);
    m.clear();
    // With both ends equal there is no direction to take from the segment, and the result must
    // still be the full disc of radius 5.
    t.segment(m, {5, 5}, {5, 5}, 10, 16);  // a dot
    EXPECT_NEAR(meshArea(m), M_PI * 25, 1.0);
}
