#pragma once
// A platform started on the authored clips: the loader fills the library the platform is built on.
// (The platform knows nothing of the clip files; this is where the two meet.)
#include <memory>
#include <string>

#include "platform/platform.h"

namespace assets {

// Loads the clips of opt.assetsDir, then each of opt.extraAssetsDirs on top of them, and builds
// the platform on that library. Null, with a message naming the folder and the problem, when a
// clip folder or the settings cannot be loaded.
std::unique_ptr<plat::Platform> createPlatform(const plat::Platform::Options& opt, std::string* error);

}  // namespace assets
