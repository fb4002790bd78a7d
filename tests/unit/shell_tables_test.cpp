#include <gtest/gtest.h>

#include <vector>

#include "com/Game.h"
#include "com/shell/Shell.h"
#include "testlevel/TestLevel.h"

// A stand-in level, built the way every level is: class-level fields and operations only.
namespace {
struct GlobeT {
    inline static std::vector<int> CompleteArr = tbl::zeros(3);
    inline static std::vector<int> HitProcessArr = tbl::zeros(5);
    inline static std::vector<int> ObjectTakeArr = tbl::zeros(6);
    inline static std::vector<int> array;
    inline static int total = 6;
    inline static int OBJECT4COUNT = 0;
    inline static int updates = 0;
    static void UpdateFun() { ++updates; }
    static void reset_fun() {
        CompleteArr = tbl::zeros(3);
        array = {};
        OBJECT4COUNT = 0;
    }
};
struct LevelT {
    inline static double timeCnt = 0;
    inline static plat::ClipRef LEVELT_TARGET;
    static plat::ClipRef scene(const LevelHooks&) { return plat::Clip::createEmpty("LevelMClipT"); }
    static plat::ClipRef controller(const LevelHooks&) { return plat::Clip::createEmpty("LevelT"); }
    static void resetAll(const LevelHooks&) {
        timeCnt = 0;
        GlobeT::reset_fun();
    }
    static void install(LevelHooks& h) {
        h.facts.scene = "LevelMClipT";
        h.facts.pages = {{.item = 5}, {.item = 2, .usedUp = true}};
        h.facts.right = {{1, 2}};
        h.createScene = scene;
        h.createController = controller;
        h.resetAllState = resetAll;
        h.timeCnt = &timeCnt;
        h.clips = {{"LEVELT_TARGET", &LEVELT_TARGET}};
        h.Globe.UpdateFun = GlobeT::UpdateFun;
        h.Globe.reset_fun = GlobeT::reset_fun;
        h.Globe.CompleteArr = &GlobeT::CompleteArr;
        h.Globe.HitProcessArr = &GlobeT::HitProcessArr;
        h.Globe.ObjectTakeArr = &GlobeT::ObjectTakeArr;
        h.Globe.array = &GlobeT::array;
        h.Globe.total = &GlobeT::total;
        h.Globe.counters = {{"OBJECT4COUNT", &GlobeT::OBJECT4COUNT}};
    }
};
}  // namespace

TEST(ShellTables, CheckedReadsAndWritesStayInRange) {
    LevelTable::registerLevels(escape::levels());
    std::vector<int> t = tbl::one({8, 3, 7, 19});
    EXPECT_EQ(t.size(), 5u);
    EXPECT_EQ(tbl::at(t, 1), 8);
    EXPECT_EQ(tbl::at(t, 5, -1), -1);
    EXPECT_EQ(tbl::at(t, -3, -1), -1);
    EXPECT_FALSE(tbl::set(t, 9, 1));
    EXPECT_TRUE(tbl::set(t, 4, 1));
    EXPECT_EQ(tbl::find1(t, 7), 3);
    EXPECT_EQ(tbl::find1(t, 0), 0);  // the dummy entry is never found
    std::vector<int>* none = nullptr;
    EXPECT_EQ(tbl::at(none, 1, 42), 42);
    EXPECT_FALSE(tbl::set(none, 1, 1));
    EXPECT_EQ(tbl::at(MainClass::INWINDArr, 2, 9), 4);
    EXPECT_EQ(tbl::at(MainClass::INWINDArr, 7, 1, -1), -1);
    EXPECT_EQ(tbl::at(MainClass::RIGHTGOArr, 1, 4), "a2");
    EXPECT_EQ(tbl::at(MainClass::RIGHTGOArr, 1, 9), "");
    EXPECT_EQ(tbl::labelNumber("a12"), 12);
    EXPECT_EQ(tbl::labelNumber("empty"), 0);
    EXPECT_EQ(tbl::toInt(3.7), 3);
    EXPECT_EQ(tbl::toInt(1e300, -1), -1);
    std::vector<int> inv = {5, 4, 5};
    EXPECT_TRUE(tbl::eraseFirst(inv, 5));
    EXPECT_EQ(inv, (std::vector<int>{4, 5}));
    LevelTable::clearAll();
}

TEST(ShellTables, LevelsAreRegisteredInOneListAndTheShellTablesMadeOfTheirFacts) {
    LevelTable::clearAll();
    EXPECT_EQ(LevelTable::at(1), nullptr);
    LevelTable::registerLevels({LevelT::install, LevelT::install});
    EXPECT_EQ(LevelTable::size(), 2);
    EXPECT_EQ(LevelTable::at(0), nullptr);
    EXPECT_EQ(LevelTable::at(3), nullptr);
    LevelHooks* h = LevelTable::at(2);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->n, 2);
    h->run(h->ZoomScriptFun);  // not set: nothing
    call(h->Globe.UpdateFun);
    EXPECT_EQ(GlobeT::updates, 1);
    ASSERT_NE(h->Globe.counter("OBJECT4COUNT"), nullptr);
    *h->Globe.counter("OBJECT4COUNT") = 2;
    EXPECT_EQ(GlobeT::OBJECT4COUNT, 2);
    EXPECT_EQ(h->Globe.counter("OBJECT5COUNT"), nullptr);
    EXPECT_EQ(h->clip("LEVELT_TARGET"), nullptr);
    LevelT::LEVELT_TARGET = plat::Clip::createEmpty("m3_1");
    EXPECT_EQ(h->clip("LEVELT_TARGET"), LevelT::LEVELT_TARGET);
    // The shell's tables, one row per level, from the facts; the chooser shows the last level first.
    EXPECT_EQ(MainClass::reg.FrameArr.size(), 3u);
    EXPECT_EQ(MainClass::ItemClipArr, (tbl::Ints{0, 2, 1}));
    EXPECT_EQ(tbl::at(MainClass::SWCArr, 2), "LevelMClipT");
    EXPECT_EQ(MainClass::INWINDArr[2], (tbl::Ints{0, 5, 2}));
    EXPECT_EQ(MainClass::INWSPLICEINDArr[2], (tbl::Ints{0, 0, 1}));
    EXPECT_EQ(tbl::at(MainClass::RIGHTArr, 2, 1), "a1");
    EXPECT_EQ(tbl::at(MainClass::RIGHTGOArr, 2, 1), "a2");
    EXPECT_EQ(MainClass::SAMEOBJArr[2], (tbl::Ints{0}));  // no counted item
    LevelTable::clearAll();
    EXPECT_EQ(MainClass::reg.FrameArr.size(), 1u);
}

// A list whose entry cannot make its level is a mistake in the code: told, and the program stops
// (never an empty slot that does nothing).
TEST(ShellTablesDeathTest, AnEntryThatCannotMakeItsLevelStopsTheProgram) {
    auto noScene = [](LevelHooks& h) {
        LevelT::install(h);
        h.createScene = nullptr;
    };
    EXPECT_DEATH(LevelTable::registerLevels({LevelT::install, noScene}), "level 2 cannot make its clips");
    EXPECT_DEATH(LevelTable::registerLevels({nullptr}), "level 1 has no entry");
}

TEST(ShellTables, ResetAllStatePutsTheShellAndTheLevelsBackToStart) {
    LevelTable::registerLevels({LevelT::install});
    MainClass::reg.LevelClip = plat::Clip::createEmpty("l1");
    MainClass::reg.LevelClip->setField("num", 1);
    ASSERT_NE(MainClass::row(), nullptr);
    MainClass::row()->TopCount = 14;
    MainClass::reg.ClassRef = ResetClass::level()->Globe;
    MainClass::reg.HIT_ID = MainClass::kWaitAnyId;
    TimerClass::reg.Tscore = 70;
    LevelT::timeCnt = 200;
    GlobeT::array = {3, 1};

    Shell::resetAllState();

    EXPECT_EQ(MainClass::levelNum(), 0);
    EXPECT_EQ(MainClass::row(), nullptr);
    EXPECT_EQ(MainClass::reg.FrameArr.size(), 2u);  // one row per level registered
    EXPECT_EQ(MainClass::reg.FrameArr[1].TopCount, 0);
    EXPECT_FALSE(MainClass::reg.ClassRef.isSet());
    EXPECT_EQ(MainClass::reg.HIT_ID, 0);
    EXPECT_EQ(TimerClass::reg.Tscore, 0);
    EXPECT_EQ(LevelT::timeCnt, 0);
    EXPECT_TRUE(GlobeT::array.empty());
    EXPECT_NE(LevelTable::at(1), nullptr);  // the slot (code) stays
    LevelTable::clearAll();
}

// A level is its folder, its facts and one line in a list of levels: the test level, registered by
// the one line of the test programs' list, brings its own facts, and the shell's tables for its
// number are made of them (no table of the shell was written for it).
TEST(ShellTables, TheTestLevelRegisteredByOneLineBringsItsOwnFacts) {
    LevelTable::registerLevels(TestLevel::levels());
    const LevelHooks* h = LevelTable::at(1);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->facts.controller, "TestLevel");
    EXPECT_EQ(tbl::at(MainClass::SWCArr, 1), "TestLevelMClip");
    EXPECT_EQ(MainClass::INWINDArr[1], (tbl::Ints{0, 2, 12, 22, 1, 14, 10, 13}));
    EXPECT_EQ(tbl::at(MainClass::LEFTGOArr, 1, 1), "a3") << "the hall's left arrow leads to the exit hall";
    ASSERT_EQ(h->facts.slotTargets.size(), 1u);
    EXPECT_EQ(h->facts.slotTargets[0].target, "m10_1");
    EXPECT_EQ(h->facts.slotTargets[0].clip, "TESTLEVEL_FRAMEMC4_SUB10_M10") << "named as the test level names it";
    EXPECT_EQ(h->facts.viewer.target, "m7_1");
    // The game's other levels keep their places and facts.
    EXPECT_EQ(tbl::at(MainClass::SWCArr, 2), "LevelMClip2");
    EXPECT_EQ(LevelTable::size(), 5);
    LevelTable::clearAll();
}
