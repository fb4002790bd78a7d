/*
 * Builds one symbol table from the main clip folder and then the extra folders in list order,
 * re-links placements across them, and hands the table to the platform; the first failed load ends
 * it with null.
 */
#include "assets/start.h"

#include <utility>

#include "assets/loader.h"

namespace assets {

std::unique_ptr<plat::Platform> createPlatform(const plat::Platform::Options& opt, std::string* error) {
    plat::Library library;
    if (!opt.assetsDir.empty()) {
        if (auto err = loadLibrary(opt.assetsDir, library)) {
            if (error) *error = err->text();
            return nullptr;
        }
    }
    for (const std::string& dir : opt.extraAssetsDirs) {
        // A separate table per folder, because loadLibrary drops whatever its target held before.
        plat::Library extra;
        if (auto err = loadLibrary(dir, extra)) {
            if (error) *error = dir + ": " + err->text();
            return nullptr;
        }
        for (auto& kv : extra.mutableAll()) library.add(kv.second);
    }
    // Each load linked children within its own folder: if an extra folder replaces Door, a base
    // Hall still points at the old Door until this pass.
    if (!opt.extraAssetsDirs.empty()) {
        // Placements resolve by name, so that a replaced symbol is placed everywhere it is named.
        for (auto& kv : library.mutableAll())
            for (plat::Placement& pl : kv.second->children)
                if (!pl.isText && !pl.symbolName.empty())
                    if (plat::SymbolRef s = library.find(pl.symbolName)) pl.symbol = s;
    }
    return plat::Platform::create(opt, std::move(library), error);
}

}  // namespace assets
