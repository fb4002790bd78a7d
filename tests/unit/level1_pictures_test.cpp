// Level 1's picture: the states its play-through passes (rooms, close-ups, pages, dialogs, the
// inventory full, glows, the finish page), drawn by the renderer and compared with reference images
// kept in tests/pictures/level1. Each state is drawn twice: afresh on a new canvas, as a screenshot
// is, and on one canvas that has followed the whole play-through drawing only what changed since
// the stop before.
//
// ESCAPE_WRITE_PICTURES=1 writes the fresh drawings as the new reference images instead.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "platform/sdl/render.h"
#include "platform/stage.h"
#include "tour/tour.h"

using plat::sdl::Pixels;
using plat::sdl::SoftwareCanvas;

namespace {

// A pixel counts as the same when no channel is further off than this. A glow made once in a
// texture and laid over the picture rounds a little otherwise than its copies drawn one by one
// on the picture (7 steps at most in level 1); a shape in another colour is further off.
constexpr int kTolerance = 8;

std::string referencePath(const std::string& name) {
    return std::string(ESCAPE_TEST_DIR) + "/pictures/level1/" + name + ".png";
}

plat::sdl::RenderSettings settings() {
    plat::sdl::RenderSettings rs;
    rs.assetDir = ESCAPE_ASSET_DIR;
    return rs;
}

struct Difference {
    long pixels = 0;  // beyond the tolerance
    int worst = 0;    // the largest channel difference
    int x = -1, y = -1;
    std::uint32_t got = 0, want = 0;
};

// Areas left out of a comparison, in stage units (the picture is the stage's size).
using Skips = std::vector<plat::Rect>;

Difference compare(const Pixels& got, const Pixels& want, const Skips& skip = {}) {
    Difference d;
    if (got.width != want.width || got.height != want.height) {
        d.pixels = -1;
        return d;
    }
    for (int y = 0; y < got.height; ++y)
        for (int x = 0; x < got.width; ++x) {
            std::uint32_t a = got.at(x, y), b = want.at(x, y);
            if (a == b) continue;
            bool skipped = false;
            for (const plat::Rect& r : skip)
                skipped = skipped || (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h);
            if (skipped) continue;
            int m = 0;
            for (int s : {16, 8, 0}) m = std::max(m, std::abs(int((a >> s) & 0xff) - int((b >> s) & 0xff)));
            d.worst = std::max(d.worst, m);
            if (m <= kTolerance) continue;
            if (d.pixels++ == 0) {
                d.x = x;
                d.y = y;
                d.got = a;
                d.want = b;
            }
        }
    return d;
}

std::string describe(const Difference& d) {
    if (d.pixels < 0) return "a picture of another size";
    std::ostringstream s;
    char buf[64];
    std::snprintf(buf, sizeof buf, "#%06x instead of #%06x", d.got, d.want);
    s << d.pixels << " pixels off (largest difference " << d.worst << "), the first at " << d.x << "," << d.y << ": "
      << buf;
    return s.str();
}

bool writing() {
    const char* w = std::getenv("ESCAPE_WRITE_PICTURES");
    return w && *w && std::string(w) != "0";
}

// The states kept as reference images: every room, close-ups of each kind of puzzle, glows, pages,
// dialogs, the inventory full and the finish page.
const std::set<std::string>& referenced() {
    static const std::set<std::string> names = {
        "room-a1",      "room-a2",      "room-a3",      "room-a4",       "room-a5",      "room-a6",
        "closeup-m1",   "closeup-m4",   "closeup-m7",   "closeup-m10",   "closeup-m17",  "closeup-m29",
        "glow-m1",      "glow-m4",      "glow-m17",     "page-a1",       "page-a7",      "shell-HomeMc",
        "shell-SelectionMc-a1",         "inventory-full",                "finish",
    };
    return names;
}

Pixels fresh(plat::Stage& stage, const plat::OverlayState& ov) {
    Pixels px;
    std::string err;
    EXPECT_TRUE(plat::sdl::renderToPixels(stage, ov, 800, 480, &px, &err, settings())) << err;
    return px;
}

::testing::AssertionResult LooksLike(const Pixels& got, const Pixels& want, const Skips& skip = {}) {
    Difference d = compare(got, want, skip);
    if (d.pixels == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << describe(d);
}

::testing::AssertionResult LooksLikeReference(const Pixels& got, const std::string& name, const Skips& skip = {}) {
    Pixels want;
    std::string err;
    if (!plat::sdl::readPng(referencePath(name), &want, &err)) return ::testing::AssertionFailure() << err;
    return LooksLike(got, want, skip);
}

plat::ClipRef clipAt(plat::Stage& stage, const std::string& path) {
    plat::Clip& root = stage.root();
    return root.numChildren() > 0 ? root.childAt(0)->find(path) : nullptr;
}

// Plays the play-through up to the named stop, runs f there and ends.
void atStop(const std::string& name, const std::function<void(plat::Stage&, const plat::OverlayState&)>& f) {
    bool reached = false;
    std::ostringstream out;
    int rc = tour::run(
        tour::plan(tour::playthroughText()),
        [&](const tour::Stop& s, plat::Stage& stage, const plat::OverlayState& ov) {
            if (s.name != name) return true;
            reached = true;
            f(stage, ov);
            return false;
        },
        out);
    EXPECT_EQ(rc, 0) << out.str();
    EXPECT_TRUE(reached) << name;
}

// The countdown's and the score's numbers show the run's virtual time, which a change in how a
// script waits moves by a second; against a reference image their boxes are left out (the picture
// drawn over the stop before is still compared whole).
Skips timerTexts(plat::Stage& stage) {
    Skips out;
    for (const char* name : {"timetxt", "scoretxt"})
        if (plat::ClipRef t = clipAt(stage, name)) out.push_back(t->stageBounds());
    return out;
}

}  // namespace

TEST(Level1Pictures, EveryStateOfThePlayThroughLooksAsItsReference) {
    SoftwareCanvas live(800, 480, settings());
    ASSERT_TRUE(live.ok()) << live.error();
    std::set<std::string> compared;
    int stops = 0;
    std::ostringstream out;
    int rc = tour::run(
        tour::plan(tour::playthroughText()),
        [&](const tour::Stop& s, plat::Stage& stage, const plat::OverlayState& ov) {
            SCOPED_TRACE(s.name);
            ++stops;
            Pixels now = fresh(stage, ov);
            if (referenced().count(s.name)) {
                compared.insert(s.name);
                std::string err;
                if (writing())
                    EXPECT_TRUE(plat::sdl::writePng(now, referencePath(s.name), &err)) << err;
                else
                    EXPECT_TRUE(LooksLikeReference(now, s.name, timerTexts(stage))) << "drawn afresh";
            }
            // What changed since the stop before, drawn over it, gives the same picture.
            live.render(stage, ov, false);
            Pixels kept;
            live.copyPixels(&kept);
            EXPECT_TRUE(LooksLike(kept, now)) << "drawn over the stop before";
            return true;
        },
        out);
    EXPECT_EQ(rc, 0) << out.str();
    EXPECT_EQ(compared, referenced()) << "the play-through passes every state that has a reference";
    EXPECT_GT(stops, static_cast<int>(referenced().size()));
}

// The comparison is strict enough to see one shape gone, one stage unit off, or in a colour a
// couple of tolerances away; the arrow button of the first room is the shape.
TEST(Level1Pictures, AMissingMisplacedOrMiscolouredShapeFails) {
    struct Case {
        const char* what;
        plat::ClipRef (*perturb)(plat::Clip& arrow);  // returns a clip it added, if any
    };
    static const Case cases[] = {
        {"missing", [](plat::Clip& a) { a.setVisible(false); return plat::ClipRef(); }},
        {"one unit to the right", [](plat::Clip& a) { a.setX(a.x() + 1); return plat::ClipRef(); }},
        {"one unit down", [](plat::Clip& a) { a.setY(a.y() + 1); return plat::ClipRef(); }},
        {"in another colour", [](plat::Clip& a) {
             // The same button with its fill a little bluer, in its place; the real one hidden.
             auto sym = std::make_shared<plat::Symbol>(*a.symbol());
             bool changed = false;
             for (auto& layer : sym->art)
                 for (auto& sh : layer.shapes)
                     if (sh.filled && !changed) {
                         std::uint32_t b = sh.fill & 0xff;
                         sh.fill = (sh.fill & 0xffff00) | (b > 127 ? b - 2 * kTolerance : b + 2 * kTolerance);
                         changed = true;
                     }
             EXPECT_TRUE(changed);
             plat::ClipRef twin = plat::Clip::create(sym);
             twin->setPos(a.x(), a.y());
             twin->setScaleX(a.scaleX());
             twin->setScaleY(a.scaleY());
             twin->setRotation(a.rotation());
             a.parent()->addChildAt(twin, a.parent()->childIndex(a) + 1);
             a.setVisible(false);
             return twin;
         }},
    };
    atStop("room-a1", [](plat::Stage& stage, const plat::OverlayState& ov) {
        plat::ClipRef arrow = clipAt(stage, "MCClip.LevelMClip1.RightBtn");
        ASSERT_TRUE(arrow && arrow->visibleOnStage());
        EXPECT_TRUE(LooksLikeReference(fresh(stage, ov), "room-a1")) << "as the game shows it";
        SoftwareCanvas live(800, 480, settings());
        live.render(stage, ov, true);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const double x = arrow->x(), y = arrow->y();
            plat::ClipRef added = c.perturb(*arrow);
            EXPECT_FALSE(LooksLikeReference(fresh(stage, ov), "room-a1")) << "drawn afresh";
            live.render(stage, ov, false);
            Pixels kept;
            live.copyPixels(&kept);
            EXPECT_FALSE(LooksLikeReference(kept, "room-a1")) << "drawn over the picture before";
            // Back as it was: the picture is the reference again.
            if (added) added->removeFromParent();
            arrow->setPos(x, y);
            arrow->setVisible(true);
            live.render(stage, ov, false);
            live.copyPixels(&kept);
            EXPECT_TRUE(LooksLikeReference(kept, "room-a1")) << "put back";
        }
    });
}

// Nothing changed: the frame paints nothing (so the window presents nothing) and allocates
// nothing, also in a view with a glow and the banner over it.
TEST(Level1Pictures, AnIdleFrameOfAViewPaintsAndAllocatesNothing) {
    atStop("glow-m17", [](plat::Stage& stage, const plat::OverlayState& ov) {
        SoftwareCanvas canvas(800, 480, settings());
        EXPECT_TRUE(canvas.render(stage, ov, false));
        std::size_t before = testalloc::count();
        int painted = 0;
        for (int i = 0; i < 30; ++i) painted += canvas.render(stage, ov, false);
        EXPECT_EQ(testalloc::count() - before, 0u);
        EXPECT_EQ(painted, 0);
        EXPECT_FALSE(canvas.renderer().needsDraw(stage, ov));
    });
}
