#pragma once
// Placeholder until level 1's puzzles land: their real header replaces this whole file.
//
// Level1 derives from Level1Puzzles, so the puzzles' fields and operations are reached as
// Level1::NAME. The close-up scripts of level 1 call these puzzle operations by name:
//   DotPuzzleFun()       m1_1 "a2", arms the dots (dot-and-line puzzle)
//   SWAP_FUN()           m4_1 "a1", arms the tokens (neighbour-swap puzzle)
//   NUM_ORDER_FUN()      m6_1 "a2", arms the buttons (tap-order puzzle)
//   RotFun()             m17_1 "a2", starts the ball-and-rods sequence
//   ResetVariableFun()   the level's puzzle reset (the shell's down button), also part of the
//                        in-process restart
// and arm the dials of the frame-cycle codes with the puzzles' tap handlers
//   LEVEL1_FRAMEMC2_SUB9_M9_HOUSEFUN, LEVEL1_FRAMEMC4_SUB18_M18_COLORFUN,
//   LEVEL1_FRAMEMC4_SUB20_M20_COLORFUN, LEVEL1_FRAMEMC6_SUB29_M29_HOUSEFUN.
// Until then the declarations below stand in for them (defined empty in zz_stubs_level1.cpp);
// Level1's scripts call them unqualified, so the same calls find the class's members once the
// real header is in place.
#include "platform/clip.h"

struct Level1Puzzles {};

void DotPuzzleFun();
void SWAP_FUN();
void NUM_ORDER_FUN();
void RotFun();
void ResetVariableFun();
void LEVEL1_FRAMEMC2_SUB9_M9_HOUSEFUN(plat::Event& e);
void LEVEL1_FRAMEMC4_SUB18_M18_COLORFUN(plat::Event& e);
void LEVEL1_FRAMEMC4_SUB20_M20_COLORFUN(plat::Event& e);
void LEVEL1_FRAMEMC6_SUB29_M29_HOUSEFUN(plat::Event& e);
