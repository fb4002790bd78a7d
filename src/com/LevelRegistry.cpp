// The list of the game's levels: level n is entry n, one line each.
#include "com/Game.h"
#include "com/level1/Level1.h"
#include "com/level2/Level2.h"
#include "com/level3/Level3.h"
#include "com/level4/Level4.h"
#include "com/level5/Level5.h"

const std::vector<escape::LevelEntry>& escape::levels() {
    static const std::vector<LevelEntry> list{
        Level1::install,
        Level2::install,
        Level3::install,
        Level4::install,
        Level5::install,
    };
    return list;
}
