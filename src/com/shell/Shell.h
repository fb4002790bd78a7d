#pragma once
// Every class of the shell, and the one call that starts them all clean again.
#include "com/shell/Ads.h"
#include "com/shell/HomeClass.h"
#include "com/shell/InternetClass.h"
#include "com/shell/LevelApi.h"
#include "com/shell/MainClass.h"
#include "com/shell/ResetClass.h"
#include "platform/tables.h"
#include "com/shell/TimerClass.h"
#include "com/shell/WalkClass.h"

#include <vector>

#include "platform/game.h"

struct Shell {
    // Every symbol, child and label the shell and the built levels name in the clip tables, for
    // the check before the game starts.  [ClipNeeds.cpp]
    static std::vector<plat::ClipNeed> clipNeeds();

    // The app restarted in-process: every class-level variable of the shell and of every level
    // back to its start value. The level slots themselves (code) stay filled.
    static void resetAllState() {
        MainClass::resetAllState();
        ResetClass::resetAllState();
        HomeClass::resetAllState();
        TimerClass::resetAllState();
        InternetClass::resetAllState();
        WalkClass::resetAllState();
        Ads::resetAllState();
        LevelTable::resetAllLevels();
    }
};
