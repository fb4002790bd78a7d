// The whole game idle on a level (score and countdown running, nothing else happening) makes no
// heap allocation from frame to frame.
#include "alloc_counter.h"
#include "testlevel_rig.h"

namespace {
class IdleGame : public TestLevelRig {};
}  // namespace

TEST_F(IdleGame, PlayingALevelIdleMakesNoHeapAllocation) {
    start();
    frames(40);
    tap("play_btn");
    tap("next_btns");
    for (int i = 0; i < 4; ++i) tap("LevelSelectMc.RArr");
    tap("LevelSelectMc.l1");
    frames(40);
    tap("SelectionMc.play_btn");
    ms(15000);  // past the interstitial and the first seconds: every list at its working size
    const std::string before = at("timetxt")->text();
    std::size_t n0 = testalloc::count();
    ms(3000);
    std::size_t n1 = testalloc::count();
    EXPECT_NE(at("timetxt")->text(), before) << "the countdown runs meanwhile";
    EXPECT_EQ(n1 - n0, 0u);
}
