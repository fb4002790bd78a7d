#pragma once
// The game in a window on the real clock.
#include "app/driver.h"

namespace escape {
int runWindowed(const DriverOptions& opt, const GameFactory& makeGame);
}
