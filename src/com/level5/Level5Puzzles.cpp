#include "com/level5/Level5Puzzles.h"

using puzzles::FrameCycleCode;
using puzzles::SlidingGrid;
using puzzles::TapSequence;
using L = Level5Puzzles;

namespace {
TapSequence::Config sequence(int buttons, const std::string* code, std::vector<int> clues, int done,
                             TapSequence::Config::Names names) {
    TapSequence::Config c = TapSequence::exact("d", buttons, code, std::move(clues), done, L::glow);
    c.names = names;
    return c;
}
}  // namespace

TapSequence L::LEVEL5_FRAMEMC3_SUB17_M17{sequence(3, &LEVEL5_FRAMEMC3_SUB17_M17_str1, {38}, 39,
                                                  {.arm = "LEVEL5_FRAMEMC3_SUB17_M17_startfun",
                                                   .tap = "LEVEL5_FRAMEMC3_SUB17_M17_Numberfun",
                                                   .pause = "checkfun",
                                                   .entry = "LEVEL5_FRAMEMC3_SUB17_M17_str",
                                                   .last = "LEVEL5_FRAMEMC3_SUB17_M17_Clip"})};
TapSequence L::LEVEL5_FRAMEMC3_SUB19_M19{sequence(10, &LEVEL5_FRAMEMC3_SUB19_M19_str1, {26, 32, 64, 36, 47}, 65,
                                                  {.arm = "LEVEL5_FRAMEMC3_SUB19_M19_startfun",
                                                   .tap = "LEVEL5_FRAMEMC3_SUB19_M19_Numberfun",
                                                   .pause = "checkfun1",
                                                   .entry = "LEVEL5_FRAMEMC3_SUB19_M19_str",
                                                   .last = "LEVEL5_FRAMEMC3_SUB19_M19_Clip"})};

FrameCycleCode L::LEVEL5_FRAMEMC2_SUB10_M10{
    FrameCycleCode::facesKept("d", 4, 5, &LEVEL5_FRAMEMC2_SUB10_M10_FINARRAY, {48}, 49, "LEVEL5_FRAMEMC2_SUB10_M10_Numberfun")};
FrameCycleCode L::LEVEL5_FRAMEMC4_SUB25_M25{
    FrameCycleCode::facesKept("d", 4, 11, &LEVEL5_FRAMEMC4_SUB25_M25_FINARRAY, {8}, 12, "LEVEL5_FRAMEMC4_SUB25_M25_Numberfun")};
FrameCycleCode L::LEVEL5_FRAMEMC4_SUB27_M27{
    FrameCycleCode::facesKept("d", 4, 11, &LEVEL5_FRAMEMC4_SUB27_M27_FINARRAY, {30}, 31, "LEVEL5_FRAMEMC4_SUB27_M27_Numberfun")};

const SlidingGrid::Config& Level5Puzzles::gridConfig() {
    static const SlidingGrid::Config c = [] {
        SlidingGrid::Config g;
        g.doneStep = 62;
        g.endLabel = "a4";
        g.resetLabel = "a6";
        g.arrowHandler = LEVEL5_FRAMEMC5_SUB37_M37_arrFun;
        g.skipHandler = LEVEL5_FRAMEMC5_SUB37_M37_SkipBtnFun;
        g.resetHandler = LEVEL5_FRAMEMC5_SUB37_M37_ResetBtnFun;
        return g;
    }();
    return c;
}

SlidingGrid::Fields Level5Puzzles::gridFields() {
    SlidingGrid::Fields f;
    f.posArr = &LEVEL5_FRAMEMC5_SUB37_M37_posArr;
    f.movArr = &LEVEL5_FRAMEMC5_SUB37_M37_movArr;
    f.hitpropArr = &LEVEL5_FRAMEMC5_SUB37_M37_hitpropArr;
    f.hitArr = &LEVEL5_FRAMEMC5_SUB37_M37_hitArr;
    f.hitposArr = &LEVEL5_FRAMEMC5_SUB37_M37_hitposArr;
    f.tempposArr = &LEVEL5_FRAMEMC5_SUB37_M37_tempposArr;
    f.tempmovArr = &LEVEL5_FRAMEMC5_SUB37_M37_tempmovArr;
    f.hitCheckArr = &LEVEL5_FRAMEMC5_SUB37_M37_hitCheckArr;
    f.RandCount = &LEVEL5_FRAMEMC5_SUB37_M37_RandCount;
    f.RandNum = &LEVEL5_FRAMEMC5_SUB37_M37_RandNum;
    f.hitCount = &LEVEL5_FRAMEMC5_SUB37_M37_hitCount;
    f.mClip = &LEVEL5_FRAMEMC5_SUB37_M37_mClip;
    f.finhitClip = &LEVEL5_FRAMEMC5_SUB37_M37_finhitClip;
    f.tempfinClip = &LEVEL5_FRAMEMC5_SUB37_M37_tempfinClip;
    f.pending = &gridCheck_;
    return f;
}

void Level5Puzzles::LEVEL5_FRAMEMC5_SUB37_M37_startFun(const plat::ClipRef& closeUp) {
    SlidingGrid::start(gridConfig(), gridFields(), closeUp);
}
void Level5Puzzles::LEVEL5_FRAMEMC5_SUB37_M37_arrFun(plat::Event& e) { SlidingGrid::press(gridConfig(), gridFields(), e); }
void Level5Puzzles::LEVEL5_FRAMEMC5_SUB37_M37_completeFun(const plat::ClipRef& closeUp) {
    SlidingGrid::check(gridConfig(), gridFields(), closeUp);
}
void Level5Puzzles::LEVEL5_FRAMEMC5_SUB37_M37_SkipBtnFun(plat::Event& e) { SlidingGrid::skip(gridConfig(), gridFields(), e); }
void Level5Puzzles::LEVEL5_FRAMEMC5_SUB37_M37_ResetBtnFun(plat::Event& e) {
    SlidingGrid::reset(gridConfig(), gridFields(), e);
}
void Level5Puzzles::LEVEL5_FRAMEMC5_SUB37_M37_GoClipFun(const plat::ClipRef& closeUp) {
    SlidingGrid::end(gridConfig(), gridFields(), closeUp);
}

void Level5Puzzles::gridLeft() { SlidingGrid::cancel(gridFields()); }

void Level5Puzzles::ResetVariableFun() {
    SlidingGrid::cancel(gridFields());
    L::LEVEL5_FRAMEMC5_SUB37_M37_posArr = SlidingGrid::sources(12, 8);
    L::LEVEL5_FRAMEMC5_SUB37_M37_movArr = SlidingGrid::destinations(12, 8);
    L::LEVEL5_FRAMEMC5_SUB37_M37_hitpropArr = startHitprop();
    L::LEVEL5_FRAMEMC5_SUB37_M37_hitArr = startGoals();
    L::LEVEL5_FRAMEMC5_SUB37_M37_hitposArr = startHitpos();
    L::LEVEL5_FRAMEMC5_SUB37_M37_tempposArr = {};
    L::LEVEL5_FRAMEMC5_SUB37_M37_tempmovArr = {};
    L::LEVEL5_FRAMEMC5_SUB37_M37_hitCheckArr = {};
    L::LEVEL5_FRAMEMC5_SUB37_M37_RandCount = 0;
    L::LEVEL5_FRAMEMC5_SUB37_M37_RandNum = 0;
    L::LEVEL5_FRAMEMC5_SUB37_M37_hitCount = 0;
    L::LEVEL5_FRAMEMC5_SUB37_M37_mClip = nullptr;
    L::LEVEL5_FRAMEMC5_SUB37_M37_finhitClip = nullptr;
    L::LEVEL5_FRAMEMC5_SUB37_M37_tempfinClip = nullptr;
}

void Level5Puzzles::resetAllState() {
    gridCheck_ = 0;  // the clock that held it is gone with the app
    ResetVariableFun();
}
