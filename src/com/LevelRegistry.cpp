// The levels that are built, one line each. A slot filled earlier (a test level) is left alone.
#include "com/LevelApi.h"
#include "com/level1/Level1.h"
#include "com/level2/Level2.h"

void LevelTable::installAll() {
    if (!levels[1].filled()) Level1::install(levels[1]);
    if (!levels[2].filled()) Level2::install(levels[2]);
}
