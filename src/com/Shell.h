#pragma once
// Every class of the shell, and the one call that starts them all clean again.
#include "com/Ads.h"
#include "com/HomeClass.h"
#include "com/InternetClass.h"
#include "com/LevelApi.h"
#include "com/MainClass.h"
#include "com/ResetClass.h"
#include "com/Tables.h"
#include "com/TimerClass.h"
#include "com/WalkClass.h"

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
