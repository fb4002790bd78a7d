#pragma once
// Tap order: numbered buttons of a close-up that must be tapped in a fixed order, and no more.
// The puzzle counts the taps and the taps that hit the order at their position; it is solved at
// the tap that completes the order when every tap matched and the clue steps are set. A wrong
// tap is never undone and never shown.
//
// An instance holds its Config (the level's numbers and choices, and the game's names of its
// operations and fields) and its working State; its tap handler is bound to the instance.
#include <utility>
#include <vector>

#include "com/puzzles/PuzzleOf.h"
#include "platform/tables.h"
#include "platform/clip.h"

namespace puzzles {

struct TapOrderConfig {
    const char* prefix = "b";        // buttons prefix1 … prefixN, children of the close-up
    int buttons = 0;
    const tbl::Ints* order = nullptr;  // one-based: entry n is the button the n-th tap must hit
    std::vector<int> clueSteps = {};
    const char* solvedLabel = "a3";  // the close-up plays on from here
    struct Names {
        const char* arm = nullptr;      // the arming
        const char* tap = nullptr;      // the tap handler
        const char* taps = nullptr;     // State::taps
        const char* matched = nullptr;  // State::matched
    } names;
};

struct TapOrderState {
    int taps = 0;     // taps since the puzzle started
    int matched = 0;  // taps that hit the order at their position
};

class TapOrder final : public PuzzleOf<TapOrderConfig, TapOrderState> {
public:
    using PuzzleOf::PuzzleOf;

    // Arms the buttons (`num` = k and the tap handler; no hand cursor). Both counts start at 0.
    void arm(const plat::ClipRef& closeUp) override;
    // A tap on a button (the event's current target).
    void tap(plat::Event& e);
    plat::Handler handler() const;
};

}  // namespace puzzles
