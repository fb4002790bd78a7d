// The levels that are built, one line each. A slot filled earlier (a test level) is left alone.
#include "com/shell/LevelApi.h"
#include "com/level1/Level1.h"
#include "com/level2/Level2.h"
#include "com/level3/Level3.h"
#include "com/level4/Level4.h"
#include "com/level5/Level5.h"

void LevelTable::installAll() {
    if (!levels[1].filled()) Level1::install(levels[1]);
    if (!levels[2].filled()) Level2::install(levels[2]);
    if (!levels[3].filled()) Level3::install(levels[3]);
    if (!levels[4].filled()) Level4::install(levels[4]);
    if (!levels[5].filled()) Level5::install(levels[5]);
}
