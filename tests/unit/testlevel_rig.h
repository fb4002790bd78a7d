#pragma once
// The whole game with the test level as level 1, in-process on a headless platform with stores in
// memory: for checks that a script cannot make (the stores' contents, calls to the services).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/start.h"
#include "com/Game.h"
#include "com/shell/MainClass.h"
#include "platform/platform.h"
#include "testlevel/TestLevel.h"

class TestLevelRig : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Platform::Options o;
        o.headless = true;
        o.memoryStores = true;
        o.assetsDir = ESCAPE_ASSET_DIR;
        o.extraAssetsDirs = {std::string(ESCAPE_TEST_DIR) + "/testlevel/assets"};
        std::string err;
        p_ = assets::createPlatform(o, &err);
        ASSERT_TRUE(p_) << err;
        mem_ = dynamic_cast<plat::MemoryBackend*>(p_->stores->backend().get());
        ASSERT_TRUE(mem_);
    }
    void TearDown() override {
        if (game_) game_->stop();
    }

    void start() {
        game_ = escape::createGame(TestLevel::levels());
        game_->start(*p_);
    }
    plat::ClipRef at(const std::string& path) const { return MainClass::reg.MainMC ? MainClass::reg.MainMC->find(path) : nullptr; }
    bool shown(const std::string& path) const {
        plat::ClipRef c = at(path);
        return c && c->visibleOnStage();
    }
    // A tap at the centre of a shown clip, through the stage's hit testing.
    void tap(const std::string& path) {
        plat::ClipRef c = at(path);
        ASSERT_TRUE(c && c->visibleOnStage()) << path;
        const plat::Rect b = c->stageBounds();
        ASSERT_FALSE(b.empty()) << path;
        p_->stage.pointerDown(b.cx(), b.cy());
        p_->stage.pointerUp(b.cx(), b.cy());
    }
    void frames(int n) { p_->clock.advanceFrames(n); }
    void ms(double t) { p_->clock.advanceMs(t); }

    // From the loader to level 1's selection panel (the chooser opens on level 5).
    void toLevelChoice() {
        frames(40);
        tap("play_btn");
        tap("next_btns");
        for (int i = 0; i < 4; ++i) tap("LevelSelectMc.RArr");
        tap("LevelSelectMc.l1");
        frames(40);
    }
    // In play on the test level: the lever opens the way to the exit hall, the way out ends the
    // level on the finish page.
    void finishTestLevel() {
        const std::string s = "MCClip.TestLevelMClip.";
        tap(s + "Clip1.m2");
        frames(1);
        tap(s + "Clip1.m2.m2_1.doorMc");
        for (int i = 0; i < 3; ++i) tap(s + "Clip1.m2.m2_1.leverMc");
        tap(s + "DownBtn");
        frames(1);
        tap(s + "LeftBtn");
        frames(1);
        tap(s + "Clip3.m11");
        frames(1);
        tap(s + "Clip3.m11.m11_1.doorMc");
        frames(60);
        ASSERT_EQ(at("FinPage")->currentLabel(), "a1");
    }

    std::unique_ptr<plat::Platform> p_;
    plat::MemoryBackend* mem_ = nullptr;
    std::unique_ptr<plat::Game> game_;
};
