#pragma once
// Loads the clip tables under assets/ into a plat::Library and checks them.
//
// Every *.json file under the folder (recursively, in path order) holds symbols; the file
// settings.json at the top of the folder is not one of them. assets/FORMAT.md describes the format.
#include <optional>
#include <string>
#include <vector>

#include "platform/game.h"
#include "platform/symbol.h"

namespace assets {

// What went wrong, and where. `file` is relative to the loaded folder (generic separators);
// `symbol` is empty for problems outside any symbol; `field` is a path into the symbol such as
// `children[3].frames` (empty when the symbol as a whole is at fault); `line` is set for JSON
// syntax errors only (1-based, 0 otherwise).
struct LoadError {
    std::string file, symbol, field, message;
    int line = 0;

    // One line for the log: "rooms/hall.json: symbol Door, children[3].frames: message".
    std::string text() const;
};

// Reads every symbol file under `dir`, resolves each child's symbol and checks the whole table.
// On success `out` holds exactly the symbols loaded (anything it held before is dropped) and the
// result is empty. On failure `out` is left as it was and the first problem found is returned.
// Never throws.
std::optional<LoadError> loadLibrary(const std::string& dir, plat::Library& out);

// The needs the library does not meet, one line each ("symbol MainTimeline: no child play_btn",
// "symbol MainTimeline, child nMc.ins: no label a3", "no symbol LevelMClip1"), in the order of the
// needs, each told once. A child is looked up among the placements of its parent's symbol, on any
// frame.
std::vector<std::string> missingNeeds(const plat::Library& lib, const std::vector<plat::ClipNeed>& needs);

}  // namespace assets
