#pragma once
// The platform of a test on the game's real authored clips, with stores in memory.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "level_rig.h"

inline std::unique_ptr<plat::Platform> realAssetsPlatform() {
    std::string err;
    std::unique_ptr<plat::Platform> p = realPlatform(&err);
    EXPECT_TRUE(p) << err;
    return p;
}
