// Temporary empty definitions of the shell operations that level 1's puzzles call, so the
// puzzles link before the shell lands. Deleted when the branches are merged.
#include "com/MainClass.h"

void MainClass::PannalSpliceFun(int) {}
