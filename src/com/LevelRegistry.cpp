// The levels that are built, one line each, in their slots. A slot that a test has filled
// before the game starts keeps the test's level.
#include "com/LevelApi.h"

void LevelTable::installAll() {
    // No level is built yet; each one adds its line here:
    //     if (!levels[1].filled()) Level1::install(levels[1]);
}
