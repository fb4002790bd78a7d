#pragma once
// Tap order: numbered buttons of a close-up that must be tapped in a fixed order, and no more.
// The puzzle counts the taps and the taps that hit the order at their position; it is solved at
// the tap that completes the order when every tap matched and the clue steps are set. A wrong
// tap is never undone and never shown.
#include <vector>

#include "platform/tables.h"
#include "platform/clip.h"

namespace puzzles {

struct TapOrder {
    struct Config {
        const char* prefix = "b";        // buttons prefix1 … prefixN, children of the close-up
        int buttons = 0;
        const tbl::Ints* order = nullptr;  // one-based: entry n is the button the n-th tap must hit
        std::vector<int> clueSteps;
        const char* solvedLabel = "a3";  // the close-up plays on from here
        plat::Handler handler = nullptr;
    };

    struct Fields {
        int* taps = nullptr;     // taps since the puzzle started
        int* matched = nullptr;  // taps that hit the order at their position
    };

    // Arms the buttons (`num` = k and the handler; no hand cursor). Both counts start at 0.
    static void arm(const Config& cfg, const Fields& f, const plat::ClipRef& closeUp);
    // A tap on a button (the event's current target).
    static void tap(const Config& cfg, const Fields& f, plat::Event& e);
};

}  // namespace puzzles
