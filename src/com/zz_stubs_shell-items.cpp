// Temporary empty definitions of operations that other branches implement and this branch calls.
// Deleted when the branches are merged.
#include "com/ResetClass.h"

void ResetClass::InCallFun() {}
