// Temporary empty stand-ins for the operations of other developers that level 1 calls, until
// their branches are merged. Deleted at the merge.
#include "com/MainClass.h"
#include "com/ResetClass.h"
#include "com/level1/Level1Puzzles.h"

// ---- the shell
void MainClass::ObjectTakeClipFun(plat::Event&) {}
void MainClass::ZoomCallFun(int, int) {}
void MainClass::ZoomResetFun() {}
void MainClass::RightBtnFun(plat::Event&) {}
void MainClass::LeftBtnFun(plat::Event&) {}
void MainClass::UpBtnFun(plat::Event&) {}
void MainClass::DownBtnFun(plat::Event&) {}
void MainClass::CloseBtnFun(plat::Event&) {}
void MainClass::InvFun() {}
void MainClass::InventoryDragFun() {}
void MainClass::FinLevelFun() {}
void ResetClass::SameObjectFun() {}

// ---- level 1's puzzles
void DotPuzzleFun() {}
void SWAP_FUN() {}
void NUM_ORDER_FUN() {}
void RotFun() {}
void ResetVariableFun() {}
void LEVEL1_FRAMEMC2_SUB9_M9_HOUSEFUN(plat::Event&) {}
void LEVEL1_FRAMEMC4_SUB18_M18_COLORFUN(plat::Event&) {}
void LEVEL1_FRAMEMC4_SUB20_M20_COLORFUN(plat::Event&) {}
void LEVEL1_FRAMEMC6_SUB29_M29_HOUSEFUN(plat::Event&) {}
