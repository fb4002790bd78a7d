#pragma once
// Level 5's puzzles: the sliding grid of m37, the tap-sequence codes of m17 and m19 and the
// frame-cycle codes of m10, m25 and m27, each an instance of its kind under the game's name of its
// close-up, with the tables it reads under theirs. The kit's puzzle reset (every down press in
// level 5, the shell's ResetVariableFun) sets each instance's working state back. Their handlers
// find their close-up from the event, so nothing here keeps a close-up between two openings.
#include <string>

#include "platform/tables.h"
#include "com/puzzles/FrameCycleCode.h"
#include "com/puzzles/SlidingGrid.h"
#include "com/puzzles/TapSequence.h"
#include "platform/clip.h"
#include "platform/clock.h"

struct Level5Puzzles {
    // ---- m37: the sliding grid (done step 62; plays from "a4" 300 ms after its end), started on
    // m37_1's "a3" (LEVEL5_FRAMEMC5_SUB37_M37_startFun and initFun): a press of an arrow
    // LEVEL5_FRAMEMC5_SUB37_M37_arrFun, its check 550 ms later LEVEL5_FRAMEMC5_SUB37_M37_completeFun,
    // the skip button LEVEL5_FRAMEMC5_SUB37_M37_SkipBtnFun, the reset button
    // LEVEL5_FRAMEMC5_SUB37_M37_ResetBtnFun, the end LEVEL5_FRAMEMC5_SUB37_M37_GoClipFun. Its tables
    // below never change; its working fields (LEVEL5_FRAMEMC5_SUB37_M37_tempposArr, _tempmovArr,
    // _hitCheckArr, _RandCount, _RandNum, _hitCount, _mClip, _finhitClip, _tempfinClip) are the
    // instance's state.
    static tbl::Ints startHitprop() {
        tbl::Ints t = tbl::zeros(96);
        for (int n : {30, 31, 42, 43, 89, 90, 91, 92}) tbl::set(t, n, 1);
        return t;
    }
    inline static const tbl::IntRows LEVEL5_FRAMEMC5_SUB37_M37_posArr = puzzles::SlidingGrid::sources(12, 8);
    inline static const tbl::IntRows LEVEL5_FRAMEMC5_SUB37_M37_movArr = puzzles::SlidingGrid::destinations(12, 8);
    inline static const tbl::Ints LEVEL5_FRAMEMC5_SUB37_M37_hitpropArr = startHitprop();
    inline static const tbl::Ints LEVEL5_FRAMEMC5_SUB37_M37_hitArr = tbl::one({16, 21, 64, 69});  // rows 2 and 6, columns 4 and 9
    inline static const tbl::IntRows LEVEL5_FRAMEMC5_SUB37_M37_hitposArr =
        tbl::rows({{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}});
    static puzzles::SlidingGrid LEVEL5_FRAMEMC5_SUB37_M37;

    // The glow of the code buttons pressed last, made once.
    inline static const plat::Glow glow{0x99FF00, 1, 15, 15, 2, 2, false, false};

    // ---- m17 and m19: the tap-sequence codes (exact form; m19 is the exit code), armed by
    // LEVEL5_FRAMEMC3_SUB17_M17_startfun (clue step 38, done 39) and LEVEL5_FRAMEMC3_SUB19_M19_startfun
    // (clues 26, 32, 64, 36, 47; done 65), each press LEVEL5_FRAMEMC3_SUB17_M17_Numberfun /
    // LEVEL5_FRAMEMC3_SUB19_M19_Numberfun: it glows its button and takes input away for 300 ms
    // (checkfun, checkfun1: input on, the glow off); the solving press plays the close-up on from
    // "a3" 300 ms later. Their entries LEVEL5_FRAMEMC3_SUB17_M17_str, LEVEL5_FRAMEMC3_SUB19_M19_str
    // and buttons tapped last LEVEL5_FRAMEMC3_SUB17_M17_Clip, LEVEL5_FRAMEMC3_SUB19_M19_Clip.
    static puzzles::TapSequence LEVEL5_FRAMEMC3_SUB17_M17;
    static puzzles::TapSequence LEVEL5_FRAMEMC3_SUB19_M19;

    // ---- the frame-cycle codes of m10 (faces 1 to 4; clue 48, done 49), m25 and m27 (faces 1 to
    // 10; clue 8, done 12 / clue 30, done 31): pieces d1 … d4 keep their faces when armed, the
    // solving tap sets the done step and the close-up plays on from "a3" after 300 ms. Their tap
    // handlers: LEVEL5_FRAMEMC2_SUB10_M10_Numberfun, … (the answers never change)
    static puzzles::FrameCycleCode LEVEL5_FRAMEMC2_SUB10_M10;
    static puzzles::FrameCycleCode LEVEL5_FRAMEMC4_SUB25_M25;
    static puzzles::FrameCycleCode LEVEL5_FRAMEMC4_SUB27_M27;
};
