#pragma once
// The game as the app and the driver see it.
#include <memory>
#include <vector>

#include "platform/game.h"

struct LevelHooks;

namespace escape {

// One entry of a list of levels: fills the level's slot (see com/shell/LevelApi.h).
using LevelEntry = void (*)(LevelHooks&);

// The game's levels: level n is entry n.  [LevelRegistry.cpp]
const std::vector<LevelEntry>& levels();

// The game on a list of levels (the game's own unless a test gives another).
std::unique_ptr<plat::Game> createGame(std::vector<LevelEntry> list = levels());

}  // namespace escape
