// Level 1's controller: the go-function, the view scripts, the view buttons, the play record and
// the level's slot. The hotspots' scripts are in Level1View1.cpp … Level1View6.cpp, the window
// pages in Level1Window.cpp.
#include "com/level1/Level1.h"

#include "Globe/Globe1.h"
#include "com/MainClass.h"
#include "com/ResetClass.h"
#include "com/TimerClass.h"
#include "com/level/LevelKit.h"
#include "platform/platform.h"
#include "platform/store.h"
#include "platform/value.h"

using plat::ClipRef;

namespace {

ClipRef sceneChild(const char* name) { return Level1::LevelMC1 ? Level1::LevelMC1->child(name) : nullptr; }

// Every clip reference of the controller, for the in-process restart.
plat::ClipRef* const kClipRefs[] = {&Level1::LevelMC1,
                                    &Level1::LEVEL1_FRAMEMC,
                                    &Level1::LEVEL1_INNERWINDOWMC,
                                    &Level1::LEVEL1_THANKYOUMC,
                                    &Level1::LEVEL1_FRAMEMC1,
                                    &Level1::LEVEL1_FRAMEMC2,
                                    &Level1::LEVEL1_FRAMEMC3,
                                    &Level1::LEVEL1_FRAMEMC4,
                                    &Level1::LEVEL1_FRAMEMC5,
                                    &Level1::LEVEL1_FRAMEMC6,
                                    &Level1::LEVEL1_FRAMEMC1_SUB1,
                                    &Level1::LEVEL1_FRAMEMC1_SUB1_M1,
                                    &Level1::LEVEL1_FRAMEMC1_SUB2,
                                    &Level1::LEVEL1_FRAMEMC1_SUB2_M2,
                                    &Level1::LEVEL1_FRAMEMC1_SUB3,
                                    &Level1::LEVEL1_FRAMEMC1_SUB3_M3,
                                    &Level1::LEVEL1_FRAMEMC1_SUB4,
                                    &Level1::LEVEL1_FRAMEMC1_SUB4_M4,
                                    &Level1::LEVEL1_FRAMEMC1_SUB5,
                                    &Level1::LEVEL1_FRAMEMC1_SUB5_M5,
                                    &Level1::LEVEL1_FRAMEMC2_SUB6,
                                    &Level1::LEVEL1_FRAMEMC2_SUB6_M6,
                                    &Level1::LEVEL1_FRAMEMC2_SUB7,
                                    &Level1::LEVEL1_FRAMEMC2_SUB7_M7,
                                    &Level1::LEVEL1_FRAMEMC2_SUB8,
                                    &Level1::LEVEL1_FRAMEMC2_SUB8_M8,
                                    &Level1::LEVEL1_FRAMEMC2_SUB9,
                                    &Level1::LEVEL1_FRAMEMC2_SUB9_M9,
                                    &Level1::LEVEL1_FRAMEMC2_SUB10,
                                    &Level1::LEVEL1_FRAMEMC2_SUB10_M10,
                                    &Level1::LEVEL1_FRAMEMC3_SUB11,
                                    &Level1::LEVEL1_FRAMEMC3_SUB11_M11,
                                    &Level1::LEVEL1_FRAMEMC3_SUB12,
                                    &Level1::LEVEL1_FRAMEMC3_SUB12_M12,
                                    &Level1::LEVEL1_FRAMEMC3_SUB13,
                                    &Level1::LEVEL1_FRAMEMC3_SUB13_M13,
                                    &Level1::LEVEL1_FRAMEMC3_SUB14,
                                    &Level1::LEVEL1_FRAMEMC3_SUB14_M14,
                                    &Level1::LEVEL1_FRAMEMC3_SUB15,
                                    &Level1::LEVEL1_FRAMEMC3_SUB15_M15,
                                    &Level1::LEVEL1_FRAMEMC4_SUB16,
                                    &Level1::LEVEL1_FRAMEMC4_SUB16_M16,
                                    &Level1::LEVEL1_FRAMEMC4_SUB17,
                                    &Level1::LEVEL1_FRAMEMC4_SUB17_M17,
                                    &Level1::LEVEL1_FRAMEMC4_SUB18,
                                    &Level1::LEVEL1_FRAMEMC4_SUB18_M18,
                                    &Level1::LEVEL1_FRAMEMC4_SUB19,
                                    &Level1::LEVEL1_FRAMEMC4_SUB19_M19,
                                    &Level1::LEVEL1_FRAMEMC4_SUB20,
                                    &Level1::LEVEL1_FRAMEMC4_SUB20_M20,
                                    &Level1::LEVEL1_FRAMEMC4_SUB21,
                                    &Level1::LEVEL1_FRAMEMC4_SUB21_M21,
                                    &Level1::LEVEL1_FRAMEMC5_SUB22,
                                    &Level1::LEVEL1_FRAMEMC5_SUB22_M22,
                                    &Level1::LEVEL1_FRAMEMC5_SUB23,
                                    &Level1::LEVEL1_FRAMEMC5_SUB23_M23,
                                    &Level1::LEVEL1_FRAMEMC5_SUB24,
                                    &Level1::LEVEL1_FRAMEMC5_SUB24_M24,
                                    &Level1::LEVEL1_FRAMEMC5_SUB25,
                                    &Level1::LEVEL1_FRAMEMC5_SUB25_M25,
                                    &Level1::LEVEL1_FRAMEMC5_SUB26,
                                    &Level1::LEVEL1_FRAMEMC5_SUB26_M26,
                                    &Level1::LEVEL1_FRAMEMC6_SUB27,
                                    &Level1::LEVEL1_FRAMEMC6_SUB27_M27,
                                    &Level1::LEVEL1_FRAMEMC6_SUB28,
                                    &Level1::LEVEL1_FRAMEMC6_SUB28_M28,
                                    &Level1::LEVEL1_FRAMEMC6_SUB29,
                                    &Level1::LEVEL1_FRAMEMC6_SUB29_M29,
                                    &Level1::LEVEL1_FRAMEMC6_SUB30,
                                    &Level1::LEVEL1_FRAMEMC6_SUB30_M30,
                                    &Level1::LEVEL1_INNERWINDOWMC_IN1,
                                    &Level1::LEVEL1_INNERWINDOWMC_IN2,
                                    &Level1::LEVEL1_INNERWINDOWMC_IN3,
                                    &Level1::LEVEL1_INNERWINDOWMC_IN4,
                                    &Level1::LEVEL1_INNERWINDOWMC_IN5,
                                    &Level1::LEVEL1_INNERWINDOWMC_IN6,
                                    &Level1::LEVEL1_INNERWINDOWMC_IN7};

}  // namespace

// ======================================================================================
// The slot and the constructor
// ======================================================================================

void Level1::install(LevelHooks& h) {
    h.createScene = createScene;
    h.createController = createController;
    h.ZoomScriptFun = ZoomScriptFun;
    h.LevelMCInitCallFun = LevelMC1InitCallFun;
    h.LevelMCInitInWindCallFun = LevelMC1InitInWindCallFun;
    h.BtnVisibleFun = BtnVisibleFun;
    h.LEVELSAVEFUN = LEVELSAVEFUN;
    h.LEVELLOADFUN = LEVELLOADFUN;
    h.LEVELCLEARFUN = LEVELCLEARFUN;
    h.ResetVariableFun = ResetVariableFun;  // the puzzles' working fields
    h.resetAllState = resetAllState;
    h.timeCnt = &timeCnt;
    h.score = &score;
    h.gametimeStart = &gametimeStart;
    h.gameStatus = &gameStatus;
    h.BtnVisibleArray = &BtnVisibleArray;
    h.clips = {{"LEVEL1_FRAMEMC2_SUB10_M10", &LEVEL1_FRAMEMC2_SUB10_M10}};
    h.Globe = Globe1::ref();
}

ClipRef Level1::createScene() { return plat::P().make("LevelMClip1", "LevelMClip1"); }

ClipRef Level1::createController() {
    LevelMC1 = MainClass::currentMovieClip;
    BtnMcArray = {nullptr, sceneChild("RightBtn"), sceneChild("LeftBtn"), sceneChild("UpBtn"), sceneChild("DownBtn")};
    ClipRef c = plat::Clip::createEmpty("Level1");
    c->addListener(plat::EventType::AddedToStage, init);
    return c;
}

void Level1::init(plat::Event& e) {
    LEVEL1_GOFUN();
    if (e.currentTarget) e.currentTarget->removeListener(plat::EventType::AddedToStage, init);
}

void Level1::LEVEL1_GOFUN() {
    lvl::enterLevel(1, LevelMC1);
    LevelMC1InitCallFun();
    LevelMC1InitInWindCallFun();
}

// ======================================================================================
// View scripts
// ======================================================================================

void Level1::LevelMC1InitCallFun() {
    if (ClipRef w = sceneChild("InWind")) w->gotoAndStop("empty");
    LEVEL1_FRAMEMC = LevelMC1;
    lvl::attachStates(LEVEL1_FRAMEMC, {LEVEL1_FRAMEMC_FUN1, LEVEL1_FRAMEMC_FUN2, LEVEL1_FRAMEMC_FUN3,
                                       LEVEL1_FRAMEMC_FUN4, LEVEL1_FRAMEMC_FUN5, LEVEL1_FRAMEMC_FUN6});
}

void Level1::LevelMC1InitInWindCallFun() {
    LEVEL1_INNERWINDOWMC = sceneChild("InWind");
    lvl::attachStates(
        LEVEL1_INNERWINDOWMC,
        {LEVEL1_INNERWINDOWMC_FUN1, LEVEL1_INNERWINDOWMC_FUN2, LEVEL1_INNERWINDOWMC_FUN3, LEVEL1_INNERWINDOWMC_FUN4,
         LEVEL1_INNERWINDOWMC_FUN5, LEVEL1_INNERWINDOWMC_FUN6, LEVEL1_INNERWINDOWMC_FUN7});
}

void Level1::LEVEL1_FRAMEMC_FUN1() {
    LEVEL1_FRAMEMC1 = sceneChild("Clip1");
    MainClass::ZoomMC = LEVEL1_FRAMEMC1;
    if (lvl::step(35)) tbl::set(BtnVisibleArray, 1, 2, 1);  // the door m3 is open: left to view 3
    BtnVisibleFun();
    ZoomScriptFun();
    MainClass::ZoomCallFun(1, 5);
}

void Level1::LEVEL1_FRAMEMC_FUN2() {
    LEVEL1_FRAMEMC2 = sceneChild("Clip2");
    lvl::give(LEVEL1_FRAMEMC2, 32);
    MainClass::ZoomMC = LEVEL1_FRAMEMC2;
    BtnVisibleFun();
    ZoomScriptFun();
    MainClass::ZoomCallFun(6, 10);
}

void Level1::LEVEL1_FRAMEMC_FUN3() {
    LEVEL1_FRAMEMC3 = sceneChild("Clip3");
    MainClass::ZoomMC = LEVEL1_FRAMEMC3;
    BtnVisibleFun();
    ZoomScriptFun();
    MainClass::ZoomCallFun(11, 15);
}

void Level1::LEVEL1_FRAMEMC_FUN4() {
    LEVEL1_FRAMEMC4 = sceneChild("Clip4");
    lvl::give(LEVEL1_FRAMEMC4, 31);
    MainClass::ZoomMC = LEVEL1_FRAMEMC4;
    BtnVisibleFun();
    ZoomScriptFun();
    MainClass::ZoomCallFun(16, 21);
}

void Level1::LEVEL1_FRAMEMC_FUN5() {
    LEVEL1_FRAMEMC5 = sceneChild("Clip5");
    lvl::give(LEVEL1_FRAMEMC5, 22);
    MainClass::ZoomMC = LEVEL1_FRAMEMC5;
    BtnVisibleFun();
    ZoomScriptFun();
    MainClass::ZoomCallFun(22, 26);
}

void Level1::LEVEL1_FRAMEMC_FUN6() {
    LEVEL1_FRAMEMC6 = sceneChild("Clip6");
    MainClass::ZoomMC = LEVEL1_FRAMEMC6;
    if (lvl::step(4)) tbl::set(BtnVisibleArray, 6, 1, 1);  // the door m30 is open: right to view 2
    BtnVisibleFun();
    ZoomScriptFun();
    MainClass::ZoomCallFun(27, 30);
}

void Level1::ZoomScriptFun() {
    switch (lvl::labelNumber(LevelMC1)) {
        case 1:
            LEVEL1_M1Fun();
            LEVEL1_M2Fun();
            LEVEL1_M3Fun();
            LEVEL1_M4Fun();
            LEVEL1_M5Fun();
            break;
        case 2:
            LEVEL1_M6Fun();
            LEVEL1_M7Fun();
            LEVEL1_M8Fun();
            LEVEL1_M9Fun();
            LEVEL1_M10Fun();
            break;
        case 3:
            LEVEL1_M11Fun();
            LEVEL1_M12Fun();
            LEVEL1_M13Fun();
            LEVEL1_M14Fun();
            LEVEL1_M15Fun();
            break;
        case 4:
            LEVEL1_M16Fun();
            LEVEL1_M17Fun();
            LEVEL1_M18Fun();
            LEVEL1_M19Fun();
            LEVEL1_M20Fun();
            LEVEL1_M21Fun();
            break;
        case 5:
            LEVEL1_M22Fun();
            LEVEL1_M23Fun();
            LEVEL1_M24Fun();
            LEVEL1_M25Fun();
            LEVEL1_M26Fun();
            break;
        case 6:
            LEVEL1_M27Fun();
            LEVEL1_M28Fun();
            LEVEL1_M29Fun();
            LEVEL1_M30Fun();
            break;
        default:
            break;
    }
}

void Level1::BtnVisibleFun() {
    if (ClipRef close = sceneChild("CloseBtn")) close->setVisible(false);
    if (MainClass::DOWNPRESSED) {
        for (int i = 1; i <= 3; ++i)
            if (tbl::has(BtnMcArray, i) && BtnMcArray[static_cast<std::size_t>(i)])
                BtnMcArray[static_cast<std::size_t>(i)]->setVisible(false);
        if (tbl::has(BtnMcArray, 4) && BtnMcArray[4]) BtnMcArray[4]->setVisible(true);
    } else {
        LEVEL1_Label = lvl::labelNumber(LevelMC1);
        int view = static_cast<int>(LEVEL1_Label);
        for (int i = 1; i <= 4; ++i)
            if (tbl::has(BtnMcArray, i) && BtnMcArray[static_cast<std::size_t>(i)])
                BtnMcArray[static_cast<std::size_t>(i)]->setVisible(tbl::at(BtnVisibleArray, view, i) == 1);
    }
    MainClass::arm(sceneChild("RightBtn"), MainClass::RightBtnFun);
    MainClass::arm(sceneChild("LeftBtn"), MainClass::LeftBtnFun);
    MainClass::arm(sceneChild("UpBtn"), MainClass::UpBtnFun);
    MainClass::arm(sceneChild("DownBtn"), MainClass::DownBtnFun);
    MainClass::arm(sceneChild("CloseBtn"), MainClass::CloseBtnFun);
}

// ======================================================================================
// The play record
// ======================================================================================

namespace {
plat::Store& playStore() {
    Level1::SUBLEVEL_SO = plat::P().stores->open(Level1::kStoreName);
    return *Level1::SUBLEVEL_SO;
}
}  // namespace

void Level1::LEVELSAVEFUN() {
    plat::Store& st = playStore();
    st.set("timeCnt", plat::Value(timeCnt));
    st.set("score", plat::Value(static_cast<std::int32_t>(score)));
    st.set("gametimeStart", plat::Value(gametimeStart));
    st.set("gameStatus", plat::Value(gameStatus));
    st.flush();
}

void Level1::LEVELLOADFUN() {
    // A key the store does not hold, of another kind, or out of what play produces: the start value.
    TimerClass::PLAYRECORDLOADFUN(playStore(), &timeCnt, &score, &gametimeStart, &gameStatus);
}

void Level1::LEVELCLEARFUN() { playStore().clear(); }

void Level1::resetAllState() {
    timeCnt = 0;
    score = 0;
    gametimeStart = false;
    gameStatus = false;
    SUBLEVEL_SO = nullptr;
    BtnMcArray.clear();
    BtnVisibleArray = startBtnVisibleArray();
    LEVEL1_Label = 0;
    for (plat::ClipRef* r : kClipRefs) *r = nullptr;
    Globe1::resetAllState();
    ResetVariableFun();  // the puzzles' working fields
}
