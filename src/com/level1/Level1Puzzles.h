#pragma once
// Level 1's puzzles: the dots and lines of m1, the token swap of m4, the tap order of m6, the
// code dials of m9, m18, m20 and m29, and the ball and rods of m17, each an instance of its kind
// under the game's name of its close-up, with the tables it reads under theirs. `Level1` derives
// from this struct, so every one of them is also `Level1::NAME`.
//
// A close-up state's row arms its puzzle on the close-up (`arm(LEVEL1_FRAMEMC1_SUB1_M1)`), and the
// kit's puzzle reset (the down button) sets every instance's working state back. Every handler
// and callback finds the close-up from the clip that the tap or the tween names, so nothing here
// keeps a close-up between two openings.
#include <vector>

#include "platform/tables.h"
#include "com/puzzles/BallRods.h"
#include "com/puzzles/DotLine.h"
#include "com/puzzles/FrameCycleCode.h"
#include "com/puzzles/NeighbourSwap.h"
#include "com/puzzles/TapOrder.h"
#include "platform/clip.h"

struct Level1Puzzles {
    // ======================================================================================
    // Glows, made once
    // ======================================================================================
    // The selected tokens of m4 and the part to tap in m17.
    inline static const plat::Glow glow{0x99FF00, 1, 15, 15, 2, 2, false, false};
    // The lines of m1.
    inline static const plat::Glow LEVEL1_FRAMEMC1_SUB1_M1_GLOWEFFECT{0x00C6C6, 1, 3, 3, 200, 2, true, false};

    // ======================================================================================
    // m1: dots and lines
    // ======================================================================================
    static tbl::IntRows startLinks() {
        return tbl::rows({{2}, {1, 3, 5, 8}, {2, 5, 4, 6}, {3, 7}, {2, 3, 6, 8}, {3, 5, 7, 8, 9, 10},
                          {4, 6, 10, 11}, {2, 5, 6, 9}, {8, 6, 10, 12}, {6, 7, 9, 11}, {7, 10}, {9}});
    }
    inline static const tbl::IntRows LEVEL1_FRAMEMC1_SUB1_M1_POSSIBLEARRAY = startLinks();
    // Armed by state "a2" of m1_1 while step 13 is 0 (DotPuzzleFun): the dots c1 … c12, each tap
    // LEVEL1_FRAMEMC1_SUB1_M1_LineVisibleFun; its fields LEVEL1_FRAMEMC1_SUB1_M1_POSSIBLEDONEARRAY,
    // _FIRSTCLIP, _SECONDCLIP, _FINCOUNT and _MYSHAPE.
    static puzzles::DotLine LEVEL1_FRAMEMC1_SUB1_M1;

    // ======================================================================================
    // m4: the token swap (the names carry view 2 and hotspot 6)
    // ======================================================================================
    // Armed by state "a1" of m4_1 while step 8 is 0 (SWAP_FUN): tokens m1 … m5 on faces 1 … 5,
    // nothing selected; a tap on a token SWAP_CLICK_FUN, the end of a swap 301 ms after its second
    // tap OnCOMPLETESWAP; its fields LEVEL1_FRAMEMC2_SUB6_M4_FIRSTCLIP, _SECONDCLIP, _CORRECTCOUNT.
    static puzzles::NeighbourSwap LEVEL1_FRAMEMC2_SUB6_M4;

    // ======================================================================================
    // m6: the tap order (the names carry view 2 and hotspot 6)
    // ======================================================================================
    // Armed by state "a2" of m6_1 while step 6 is 0 (NUM_ORDER_FUN): the buttons b1 … b8, each tap
    // NUM_ORDER_CLICK_FUN; its counts LEVEL1_FRAMEMC2_SUB6_M6_ORDERCOUNT and _CORRECTCOUNT.
    static puzzles::TapOrder LEVEL1_FRAMEMC2_SUB6_M6;

    // ======================================================================================
    // m9, m18, m20, m29: the code dials (their tap handlers LEVEL1_FRAMEMC2_SUB9_M9_HOUSEFUN,
    // LEVEL1_FRAMEMC4_SUB18_M18_COLORFUN, LEVEL1_FRAMEMC4_SUB20_M20_COLORFUN and
    // LEVEL1_FRAMEMC6_SUB29_M29_HOUSEFUN); the answers never change
    // ======================================================================================
    // Armed by state "a2" of each close-up: every dial numbered, on face 1 and armed.
    static puzzles::FrameCycleCode LEVEL1_FRAMEMC2_SUB9_M9;
    static puzzles::FrameCycleCode LEVEL1_FRAMEMC4_SUB18_M18;
    static puzzles::FrameCycleCode LEVEL1_FRAMEMC4_SUB20_M20;
    static puzzles::FrameCycleCode LEVEL1_FRAMEMC6_SUB29_M29;

    // ======================================================================================
    // m17: the ball and rods
    // ======================================================================================
    static tbl::IntRows startAngles() { return tbl::rows({{-180, 0}, {90, -90, 90}, {180, 0, 180}, {-90, -270, 270}}); }
    inline static const tbl::IntRows LEVEL1_FRAMEMC4_SUB17_M17_ANGARR = startAngles();
    // Started by state "a2" of m17_1 while step 17 is 0 (RotFun): the ball's taps on_move, the
    // junction's on_rotate; the ball at the spot nex, the junction's turn ended ends, with the ball's
    // move to the rod rod, the ball home onends; its fields LEVEL1_FRAMEMC4_SUB17_M17_INITCOUNT (the
    // pass), _COUNT (the ball's place) and _ACOUNT (the turns of the pass).
    static puzzles::BallRods LEVEL1_FRAMEMC4_SUB17_M17;
};
