// The layout check on the game's own clips: every room, close-up, window page, inventory page and
// flying picture of every level, and the shell's screens, as a player sees them (layout_check.h
// gives the rules). A failure lists every defect with its screen, clip and rule.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "layout_check.h"
#include "layout_screens.h"
#include "assets/start.h"
#include "real_assets.h"

namespace {

std::string listOf(const std::vector<layout::Defect>& ds) {
    std::ostringstream o;
    for (const auto& d : ds) o << "  " << d.text() << "\n";
    return o.str();
}

// ESCAPE_LAYOUT_PICTURES=DIR draws every screen judged into DIR, numbered, with its name in
// DIR/screens.txt: a way to look at all of them.
void drawScreens(layout::Checker& c, plat::Stage& stage, const std::string& prefix) {
    const char* dir = std::getenv("ESCAPE_LAYOUT_PICTURES");
    if (!dir || !*dir) return;
    auto n = std::make_shared<int>(0);
    std::string folder = dir;
    c.onScreen = [&stage, n, folder, prefix](const layout::Screen& s) {
        char name[64];
        std::snprintf(name, sizeof name, "%s-%04d.png", prefix.c_str(), ++*n);
        plat::OverlayState o;
        o.banner = s.banner;
        plat::sdl::RenderSettings rs;
        rs.assetDir = ESCAPE_ASSET_DIR;
        std::string err;
        EXPECT_TRUE(plat::sdl::renderToPng(stage, o, folder + "/" + name, &err, rs)) << err;
        std::ofstream(folder + "/screens.txt", std::ios::app) << name << " " << s.name << "\n";
    };
}

class LayoutCheck : public ::testing::TestWithParam<int> {};

TEST_P(LayoutCheck, EveryScreenOfTheLevelReadsAndTakesTaps) {
    auto p = realAssetsPlatform();
    ASSERT_TRUE(p);
    layout::Checker c(p->stage);
    drawScreens(c, p->stage, "level" + std::to_string(GetParam()));
    layout::Game g(*p);
    ASSERT_TRUE(g.level(GetParam(), c));
    ASSERT_EQ(c.fontError(), "");
    EXPECT_GT(c.screens(), 10);
    EXPECT_TRUE(c.defects().empty()) << c.defects().size() << " defects in " << c.screens() << " screens:\n"
                                     << listOf(c.defects());
}

INSTANTIATE_TEST_SUITE_P(Levels, LayoutCheck, ::testing::Values(1, 2, 3, 4, 5),
                         [](const ::testing::TestParamInfo<int>& i) { return "Level" + std::to_string(i.param); });

TEST(LayoutCheckShell, EveryScreenOfTheShellReadsAndTakesTaps) {
    auto p = realAssetsPlatform();
    ASSERT_TRUE(p);
    layout::Checker c(p->stage);
    drawScreens(c, p->stage, "shell");
    layout::Game g(*p);
    g.shell(c);
    ASSERT_EQ(c.fontError(), "");
    EXPECT_TRUE(c.defects().empty()) << c.defects().size() << " defects in " << c.screens() << " screens:\n"
                                     << listOf(c.defects());
}

}  // namespace

// ---------------------------------------------------------------- the check's own fixtures

// The game's clips with tests/unit/layout_fixtures/clean in level 1's place, and a broken case on
// top of it (none: the clean level alone).
std::unique_ptr<plat::Platform> fixturePlatform(const std::string& brokenCase, std::string* err) {
    const std::string dir = std::string(ESCAPE_TEST_DIR) + "/unit/layout_fixtures/";
    plat::Platform::Options o;
    o.assetsDir = ESCAPE_ASSET_DIR;
    o.memoryStores = true;
    o.extraAssetsDirs = {dir + "clean"};
    if (!brokenCase.empty()) o.extraAssetsDirs.push_back(dir + brokenCase);
    return assets::createPlatform(o, err);
}

TEST(LayoutCheckFixture, TheCleanLevelPasses) {
    std::string err;
    auto p = fixturePlatform("", &err);
    ASSERT_TRUE(p) << err;
    layout::Checker c(p->stage);
    layout::Game g(*p);
    ASSERT_TRUE(g.level(1, c));
    EXPECT_TRUE(c.defects().empty()) << listOf(c.defects());
}

// Each case breaks one rule in one place: the check fails on that rule there, and on nothing else.
TEST(LayoutCheckFixture, EachBrokenRuleIsFoundWhereItIsBroken) {
    struct Case {
        const char* folder;
        const char* rule;
        const char* path;    // of the clip at fault
        const char* detail;  // a part of what the defect says
    };
    static const Case cases[] = {
        {"area", "area", "MCClip.LevelMClip1.Clip1.m1.m1_2", "lies under MCClip.LevelMClip1.RightBtn"},
        {"banner", "area", "MCClip.LevelMClip1.Clip1.obj1_0", "under the banner advertisement"},
        {"frame", "frame", "MCClip.LevelMClip1.InWind.in_1 rect #b45f06", "reaches out of MCClip.LevelMClip1.InWind.in_1"},
        {"tap", "tap", "MCClip.LevelMClip1.Clip1.m1.m1_2", "reaches MCClip.LevelMClip1.Clip1.(Fix_plant)"},
        {"overlap", "overlap", "MCClip.LevelMClip1.Clip1.obj1_0", "lies over MCClip.LevelMClip1.Clip1.m1.m1_2"},
        {"fit", "fit", "MCClip.LevelMClip1.Clip1.m1.m1_2 caption", "its box is (3, 4, 144 by 20)"},
        {"contrast", "contrast", "MCClip.LevelMClip1.InWind.in_1 caption \"A tin box.\"", "#6b4a2a on #3d2610"},
        {"covered", "covered", "MCClip.LevelMClip1.InWind.in_1 caption \"Tin box\"", "by MCClip.LevelMClip1.InWind.in_1 rect"},
        {"size", "size", "MCClip.LevelMClip1.InWind.in_1 caption \"A tin box.\"", "drawn 8.0 units high"},
        {"colour", "colour", "MCClip.LevelMClip1.Clip1.obj1_0", "named \"red key\", drawn in #93c47d (green)"},
        {"face", "colour", "MCClip.LevelMClip1.InWind.in_1 caption \"blue\"", "names blue, drawn on #e06666 (red)"},
        {"ids", "ids", "pannals.content1.md1 caption \"#1\"", "shows an internal number"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.folder);
        std::string err;
        auto p = fixturePlatform(k.folder, &err);
        ASSERT_TRUE(p) << err;
        layout::Checker c(p->stage);
        layout::Game g(*p);
        ASSERT_TRUE(g.level(1, c));
        bool found = false;
        for (const layout::Defect& d : c.defects()) {
            EXPECT_EQ(d.rule, k.rule) << d.text();
            found = found || (d.path.rfind(k.path, 0) == 0 && d.detail.find(k.detail) != std::string::npos);
        }
        EXPECT_TRUE(found) << "no " << k.rule << " defect at " << k.path << " telling \"" << k.detail << "\"; found:\n"
                           << listOf(c.defects());
    }
}

TEST(LayoutCheckFixture, ABrokenShellScreenIsFound) {
    std::string err;
    plat::Platform::Options o;
    o.assetsDir = ESCAPE_ASSET_DIR;
    o.memoryStores = true;
    o.extraAssetsDirs = {std::string(ESCAPE_TEST_DIR) + "/unit/layout_fixtures/shell"};
    auto p = assets::createPlatform(o, &err);
    ASSERT_TRUE(p) << err;
    layout::Checker c(p->stage);
    layout::Game g(*p);
    g.shell(c);
    ASSERT_EQ(c.defects().size(), 1u) << listOf(c.defects());
    EXPECT_EQ(c.defects()[0].screen, "shell, dialog popUp");
    EXPECT_EQ(c.defects()[0].path, "popUp.okBtn caption \"Quit\"");
    EXPECT_EQ(c.defects()[0].rule, "contrast");
}
