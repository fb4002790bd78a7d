// A frame drawn from the stage's damage regions is the frame a full redraw gives: the five levels'
// play-throughs, played on one canvas that draws only what changed (at every tap and single frame,
// as the window draws what each frame changed), compared at every showing of every room, close-up,
// window page, dialog and finish page with the same stage drawn afresh.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "platform/sdl/render.h"
#include "platform/stage.h"
#include "tour/tour.h"

using plat::sdl::Pixels;
using plat::sdl::SoftwareCanvas;

namespace {

plat::sdl::RenderSettings settings() {
    plat::sdl::RenderSettings rs;
    rs.assetDir = ESCAPE_ASSET_DIR;
    return rs;
}

// The pixels that differ, with the first of them and the largest channel difference.
std::string difference(const Pixels& got, const Pixels& want) {
    if (got.width != want.width || got.height != want.height) return "a picture of another size";
    long n = 0;
    int worst = 0;
    std::string first;
    for (int y = 0; y < got.height; ++y)
        for (int x = 0; x < got.width; ++x) {
            const std::uint32_t a = got.at(x, y), b = want.at(x, y);
            if (a == b) continue;
            for (int s : {16, 8, 0}) worst = std::max(worst, std::abs(int((a >> s) & 0xff) - int((b >> s) & 0xff)));
            if (n++ == 0) {
                char buf[96];
                std::snprintf(buf, sizeof buf, "the first at %d,%d: #%06x instead of #%06x", x, y, a, b);
                first = buf;
            }
        }
    if (n == 0) return "";
    return std::to_string(n) + " pixels differ (by up to " + std::to_string(worst) + "), " + first;
}

}  // namespace

TEST(PartialFrames, EqualAFullRedrawAtEveryStopOfEveryLevel) {
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        SoftwareCanvas live(800, 480, settings());
        ASSERT_TRUE(live.ok()) << live.error();
        int stops = 0, differing = 0;
        tour::RunOptions options;
        options.everyShowing = true;
        options.between = [&](plat::Stage& stage, const plat::OverlayState& ov) { live.render(stage, ov, false); };
        std::ostringstream out;
        const int rc = tour::run(
            tour::levelPlan(level),
            [&](const tour::Stop& s, plat::Stage& stage, const plat::OverlayState& ov) {
                ++stops;
                Pixels kept, full;
                live.copyPixels(&kept);
                std::string err;
                EXPECT_TRUE(plat::sdl::renderToPixels(stage, ov, 800, 480, &full, &err, settings())) << err;
                const std::string d = difference(kept, full);
                // One message per level is enough to find the fault; the count tells how far it goes.
                if (!d.empty() && differing++ == 0) ADD_FAILURE() << "at " << s.name << " (stop " << stops << "): " << d;
                return true;
            },
            out, options);
        EXPECT_EQ(rc, 0) << out.str();
        EXPECT_EQ(differing, 0) << "of " << stops << " stops";
        EXPECT_GT(stops, 20);
    }
}
