// Temporary: empty stand-ins for operations other branches implement, so this branch links on
// its own. Deleted when the branches are merged.
#include "com/MainClass.h"

void MainClass::handleDeactivate() {}
