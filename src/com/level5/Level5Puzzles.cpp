/*
 * Builds level 5's six puzzles as static instances, each from a config that holds its pieces,
 * steps and game names. The two tap sequences go through one local helper that adds the shared
 * glow, the three frame-cycle codes share a factory, and the sliding grid is spelled out field by
 * field. Answers and grid tables are handed over by address from the headers included here. As
 * inline constants defined ahead of these objects, they are initialized earlier and destroyed
 * later than the puzzles that point at them.
 */
#include "com/level5/Level5Puzzles.h"
#include "com/level5/Level5Facts.h"

using puzzles::FrameCycleCode;
using puzzles::SlidingGrid;
using puzzles::TapSequence;
using L = Level5Puzzles;

namespace {
// `code` is passed on as a pointer while the puzzles last for the whole program, so it has to
// point at a string that lasts as long, not at a local one.
TapSequence::Config sequence(int buttons, const std::string* code, std::vector<int> clues, int done,
                             TapSequence::Config::Names names) {
    TapSequence::Config c = TapSequence::exact("d", buttons, code, std::move(clues), done, L::glow);
    // exact() is given no names, so they are put in afterwards; without this step the names listed
    // in the definitions below would be lost.
    c.names = names;
    return c;
}
}  // namespace

// The answer is fifteen taps on three buttons: d1 seven times, then d2 three times, then d3 five
// times. The names in braces must stay in the order in which Names declares them, or the
// initializer does not compile.
TapSequence L::LEVEL5_FRAMEMC3_SUB17_M17{sequence(3, &level5::LEVEL5_FRAMEMC3_SUB17_M17_str1, {38}, 39,
                                                  {.arm = "LEVEL5_FRAMEMC3_SUB17_M17_startfun",
                                                   .tap = "LEVEL5_FRAMEMC3_SUB17_M17_Numberfun",
                                                   .pause = "checkfun",
                                                   .entry = "LEVEL5_FRAMEMC3_SUB17_M17_str",
                                                   .last = "LEVEL5_FRAMEMC3_SUB17_M17_Clip"})};
// The answer is five taps, d2, d5, d4, d1, d2, so one of the ten buttons is needed twice.
TapSequence L::LEVEL5_FRAMEMC3_SUB19_M19{sequence(10, &level5::LEVEL5_FRAMEMC3_SUB19_M19_str1, {26, 32, 64, 36, 47}, 65,
                                                  {.arm = "LEVEL5_FRAMEMC3_SUB19_M19_startfun",
                                                   .tap = "LEVEL5_FRAMEMC3_SUB19_M19_Numberfun",
                                                   .pause = "checkfun1",
                                                   .entry = "LEVEL5_FRAMEMC3_SUB19_M19_str",
                                                   .last = "LEVEL5_FRAMEMC3_SUB19_M19_Clip"})};

// The number after the four pieces is one above the highest face: 5 here for faces 1 to 4, 11 in
// the two codes below for faces 1 to 10. The answer runs from the first piece on, so this one is
// solved at d1 = 1, d2 = 1, d3 = 2, d4 = 1.
FrameCycleCode L::LEVEL5_FRAMEMC2_SUB10_M10{
    FrameCycleCode::facesKept("d", 4, 5, &level5::LEVEL5_FRAMEMC2_SUB10_M10_FINARRAY, {48}, 49, "LEVEL5_FRAMEMC2_SUB10_M10_Numberfun")};
FrameCycleCode L::LEVEL5_FRAMEMC4_SUB25_M25{
    FrameCycleCode::facesKept("d", 4, 11, &level5::LEVEL5_FRAMEMC4_SUB25_M25_FINARRAY, {8}, 12, "LEVEL5_FRAMEMC4_SUB25_M25_Numberfun")};
// Solved at faces 4, 9, 5, 3 on d1 to d4; an answer face has to lie within 1 to 10.
FrameCycleCode L::LEVEL5_FRAMEMC4_SUB27_M27{
    FrameCycleCode::facesKept("d", 4, 11, &level5::LEVEL5_FRAMEMC4_SUB27_M27_FINARRAY, {30}, 31, "LEVEL5_FRAMEMC4_SUB27_M27_Numberfun")};

// ---- m37: the 12 × 8 grid of the level's tables
SlidingGrid L::LEVEL5_FRAMEMC5_SUB37_M37{{.doneStep = 62,
                                         .endLabel = "a4",
                                         .resetLabel = "a6",
                                         .posArr = &LEVEL5_FRAMEMC5_SUB37_M37_posArr,
                                         .movArr = &LEVEL5_FRAMEMC5_SUB37_M37_movArr,
                                         .hitpropArr = &LEVEL5_FRAMEMC5_SUB37_M37_hitpropArr,
                                         .hitArr = &LEVEL5_FRAMEMC5_SUB37_M37_hitArr,
                                         .hitposArr = &LEVEL5_FRAMEMC5_SUB37_M37_hitposArr,
                                         .names = {.start = "LEVEL5_FRAMEMC5_SUB37_M37_startFun",
                                                   .init = "LEVEL5_FRAMEMC5_SUB37_M37_initFun",
                                                   .arrow = "LEVEL5_FRAMEMC5_SUB37_M37_arrFun",
                                                   .check = "LEVEL5_FRAMEMC5_SUB37_M37_completeFun",
                                                   .skip = "LEVEL5_FRAMEMC5_SUB37_M37_SkipBtnFun",
                                                   .reset = "LEVEL5_FRAMEMC5_SUB37_M37_ResetBtnFun",
                                                   .end = "LEVEL5_FRAMEMC5_SUB37_M37_GoClipFun",
                                                   .tempposArr = "LEVEL5_FRAMEMC5_SUB37_M37_tempposArr",
                                                   .tempmovArr = "LEVEL5_FRAMEMC5_SUB37_M37_tempmovArr",
                                                   .hitCheckArr = "LEVEL5_FRAMEMC5_SUB37_M37_hitCheckArr",
                                                   .RandCount = "LEVEL5_FRAMEMC5_SUB37_M37_RandCount",
                                                   .RandNum = "LEVEL5_FRAMEMC5_SUB37_M37_RandNum",
                                                   .hitCount = "LEVEL5_FRAMEMC5_SUB37_M37_hitCount",
                                                   .mClip = "LEVEL5_FRAMEMC5_SUB37_M37_mClip",
                                                   .finhitClip = "LEVEL5_FRAMEMC5_SUB37_M37_finhitClip",
                                                   .tempfinClip = "LEVEL5_FRAMEMC5_SUB37_M37_tempfinClip"}}};
