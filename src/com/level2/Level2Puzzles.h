#pragma once
// Level 2's puzzles: the tap-sequence codes of m5 (prefix form) and m29 (exact form), the
// frame-cycle codes of m16, m17, m18, m26, m30, m31 and m32, the link swap of m20 and the key-piece
// drag of page 10, each an instance of its kind under the game's name of its close-up (or page),
// with the tables and texts it reads under theirs. `Level2` derives from this struct, so every one
// of them is also `Level2::NAME`. A state's row arms its puzzle on the clip it runs on, and the
// kit's puzzle reset (every down press in level 2) sets every instance's working state back; every
// handler finds its clip from the event, so nothing here keeps a close-up between two openings.
#include <string>

#include "platform/tables.h"
#include "com/puzzles/FrameCycleCode.h"
#include "com/puzzles/KeyPieceDrag.h"
#include "com/puzzles/NeighbourSwap.h"
#include "com/puzzles/TapSequence.h"
#include "platform/clip.h"

struct Level2Puzzles {
    // The glow of the selected tokens of m20 and the tapped buttons of m29, made once.
    inline static const plat::Glow glow{0x99FF00, 1, 15, 15, 2, 2, false, false};

    // ---- m5: the prefix-form tap sequence of d1 … d3 (clue step 35; solved: step 38, "a6"), armed
    // by LEVEL2_FRAMEMC1_SUB5_M5_startfun with an empty entry (LEVEL2_FRAMEMC1_SUB5_M5_str), each tap
    // LEVEL2_FRAMEMC1_SUB5_M5_Numberfun; a wrong tap's checkfun (LEVEL2_FRAMEMC1_SUB5_M5_checkfun:
    // input on, buttons to frame 1, armed again) is the pause after it.
    static puzzles::TapSequence LEVEL2_FRAMEMC1_SUB5_M5;

    // ---- m29: the exact-form tap sequence of 30 buttons (clue step 9; solved: step 10, item 4
    // out), armed by LEVEL2_FRAMEMC4_SUB29_M29_startfun, each tap LEVEL2_FRAMEMC4_SUB29_M29_Numberfun,
    // the 300 ms after it ending in LEVEL2_FRAMEMC4_SUB29_M29_checkfun's work (input on, the glow
    // off); its entry LEVEL2_FRAMEMC4_SUB29_M29_str, the button tapped last LEVEL2_FRAMEMC4_SUB29_M29_Clip.
    static puzzles::TapSequence LEVEL2_FRAMEMC4_SUB29_M29;

    // ---- the frame-cycle codes: pieces d1 … keep the faces they show when armed (the answers never
    // change); each code's tap handler is its LEVEL2_…_Numberfun
    static puzzles::FrameCycleCode LEVEL2_FRAMEMC2_SUB16_M16;
    static puzzles::FrameCycleCode LEVEL2_FRAMEMC2_SUB17_M17;
    static puzzles::FrameCycleCode LEVEL2_FRAMEMC2_SUB18_M18;
    static puzzles::FrameCycleCode LEVEL2_FRAMEMC3_SUB26_M26;
    static puzzles::FrameCycleCode LEVEL2_FRAMEMC4_SUB30_M30;
    static puzzles::FrameCycleCode LEVEL2_FRAMEMC4_SUB31_M31;
    static puzzles::FrameCycleCode LEVEL2_FRAMEMC4_SUB32_M32;

    // ---- m20: the neighbour swap over a table of links (no clue; solved: step 45, plays from "a4"),
    // armed by LEVEL2_FRAMEMC2_SUB20_M20_MoveFun1, each tap LEVEL2_FRAMEMC2_SUB20_M20_fun1. The check
    // after each swap (LEVEL2_FRAMEMC2_SUB20_M20_checkFun) is the puzzle kind's end of a swap, which
    // is the end of both slides (counted in LEVEL2_FRAMEMC2_SUB20_M20_correctCount, reported by
    // LEVEL2_FRAMEMC2_SUB20_M20_endFun); its selections LEVEL2_FRAMEMC2_SUB20_M20_temp and
    // LEVEL2_FRAMEMC2_SUB20_M20_secondclip. The game's tap counts LEVEL2_FRAMEMC2_SUB20_M20_selectCount
    // and _GlowCount are read by no rule and not kept.
    inline static const tbl::Ints LEVEL2_FRAMEMC2_SUB20_M20_frmArr1 = tbl::one({1, 2, 3, 4, 5, 5, 5, 5});
    inline static const tbl::IntRows LEVEL2_FRAMEMC2_SUB20_M20_nextArr1 =
        tbl::rows({{5, 7}, {5, 6}, {6, 8}, {8, 7}, {1, 2}, {2, 3}, {4, 1}, {4, 3}});
    inline static const tbl::Ints LEVEL2_FRAMEMC2_SUB20_M20_FINARRAY = tbl::one({5, 5, 5, 5, 4, 1, 3, 2});
    static puzzles::NeighbourSwap LEVEL2_FRAMEMC2_SUB20_M20;

    // ---- page 10: the key-piece drag (solved: step 72, plays from "a3" after 300 ms), armed by
    // LEVEL2_INNERWINDOWMC_IN10_Fun: a press on a piece LEVEL2_INNERWINDOWMC_IN10_down_fun, every
    // frame of the drag LEVEL2_INNERWINDOWMC_IN10_enter_fun, the release LEVEL2_INNERWINDOWMC_IN10_up_fun
    // (a fit runs LEVEL2_INNERWINDOWMC_IN10_checkfun's work); its fields LEVEL2_INNERWINDOWMC_IN10_dragged
    // and LEVEL2_INNERWINDOWMC_IN10_Clip.
    static puzzles::KeyPieceDrag LEVEL2_INNERWINDOWMC_IN10;
};
