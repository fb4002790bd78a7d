#pragma once
// The game as the app and the driver see it.
#include <memory>

#include "platform/game.h"

namespace escape {
std::unique_ptr<plat::Game> createGame();
}
