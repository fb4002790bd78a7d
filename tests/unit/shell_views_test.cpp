// Views and close-ups on the test level, in-process: what a closed or left level's clips may still
// be named by when a close-up is closed later.
#include <gtest/gtest.h>

#include <string>

#include "com/shell/MainClass.h"
#include "platform/value.h"
#include "testlevel_rig.h"

namespace {

const std::string kS = "MCClip.TestLevelMClip.";

class ShellViews : public TestLevelRig {
protected:
    void toChooser() {
        frames(40);
        tap("play_btn");
        tap("next_btns");
        for (int i = 0; i < 4; ++i) tap("LevelSelectMc.RArr");
    }
    void choose() {
        tap("LevelSelectMc.l1");
        frames(40);
    }
    void homeYes() {
        tap("SelectionMc.hm_btn");
        tap("HomeMc.hmeYesBtn");
    }
};

}  // namespace

// The level left with a close-up open: the hotspot that was open outlives its scene. A row that
// says a close-up is open but names none (as a damaged store can give it back) then shows only
// the down button on the next visit; pressing it must not touch the old scene's clips.
TEST_F(ShellViews, TheDownButtonAfterLeavingWithACloseUpOpenLeavesTheOldSceneAlone) {
    start();
    toChooser();
    choose();
    tap("SelectionMc.play_btn");
    frames(1);
    tap(kS + "Clip1.m1");
    frames(1);
    ASSERT_EQ(MainClass::reg.TopCount, 1);
    const plat::ClipRef oldHotspot = MainClass::reg.MClip;
    ASSERT_TRUE(oldHotspot);
    homeYes();
    frames(2);

    // A row that shows the down button with no hotspot to reopen (no store gives it: such a row is
    // refused on load), so that the old hotspot stays the one the shell remembers.
    MainClass::reg.FrameArr = startFrameArr();
    MainClass::reg.FrameArr[1] = PosRow{1, 0, 0, true};
    choose();
    tap("SelectionMc.loadbtn");
    frames(2);
    ASSERT_TRUE(shown(kS + "DownBtn"));
    ASSERT_FALSE(oldHotspot->onStage());
    const int oldFrame = oldHotspot->currentFrame();

    tap(kS + "DownBtn");
    frames(2);
    EXPECT_EQ(oldHotspot->currentFrame(), oldFrame);  // not shown: not moved
    EXPECT_FALSE(MainClass::reg.DOWNPRESSED);
    EXPECT_EQ(MainClass::reg.TopCount, 0);
    EXPECT_FALSE(shown(kS + "DownBtn"));
    EXPECT_TRUE(shown(kS + "RightBtn"));
}
