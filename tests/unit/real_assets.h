#pragma once
// The platform of a test on the game's real authored clips, with stores in memory.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/start.h"
#include "platform/platform.h"

inline std::unique_ptr<plat::Platform> realAssetsPlatform() {
    plat::Platform::Options o;
    o.assetsDir = ESCAPE_ASSET_DIR;
    o.memoryStores = true;
    std::string err;
    std::unique_ptr<plat::Platform> p = assets::createPlatform(o, &err);
    EXPECT_TRUE(p) << err;
    return p;
}
