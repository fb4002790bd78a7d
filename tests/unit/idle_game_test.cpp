// The whole game idle on a level (score and countdown running, nothing else happening) makes no
// heap allocation from frame to frame.
#include "alloc_counter.h"
#include "testlevel_rig.h"

namespace {
class IdleGame : public TestLevelRig {};
}  // namespace

TEST_F(IdleGame, PlayingALevelIdleMakesNoHeapAllocation) {
    start();
    toLevelChoice();
    tap("SelectionMc.play_btn");
    ms(15000);  // past the interstitial and the first seconds: every list at its working size
    const std::string before = at("timetxt")->text();
    std::size_t n0 = testalloc::count();
    ms(3000);
    std::size_t n1 = testalloc::count();
    EXPECT_NE(at("timetxt")->text(), before) << "the countdown runs meanwhile";
    EXPECT_EQ(n1 - n0, 0u);
}
