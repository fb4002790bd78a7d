#pragma once
// The click count: numbered tap areas of a close-up, each counting the taps made on it since it
// was armed (its field `count`). The puzzle is solved by the tap after which every area's count
// equals its answer, while every clue step is set. A count has no upper bound and never wraps: an
// area tapped past its answer leaves the puzzle unsolvable until it is armed again. The areas keep
// their frames; the count is not shown.
//
// An instance is a Config: the level's numbers and choices as data, with the instance's tap
// handler (a plain function of the level that forwards to `tap`), so that the solution can take it
// off the areas again.
#include <vector>

#include "platform/tables.h"
#include "platform/clip.h"

namespace puzzles {

struct ClickCount {
    struct Config {
        const char* prefix = "c";           // areas prefix1 … prefixN, children of the close-up
        int parts = 0;                      // N
        const tbl::Ints* answer = nullptr;  // one-based: entry k is the taps area k needs
        std::vector<int> clueSteps;         // all must be set for the right counts to count
        const char* countField = "count";   // where an area keeps its taps
        double solveDelayMs = 300;          // from the solving tap to playing on
        const char* solvedLabel = "a3";     // the close-up plays on from here
        plat::Handler handler = nullptr;    // the instance's tap handler
    };

    // The puzzle state: every area gets the hand cursor, goes to frame 1, its count 0 and the
    // instance's handler.
    static void arm(const Config& cfg, const plat::ClipRef& closeUp);
    // A tap on an area (the event's current target): its count rises by one, then the check. The
    // solution disarms the areas, closes the nested close-up, turns input off and plays the close-up
    // on from the solved label after the delay.
    static void tap(const Config& cfg, plat::Event& e);
    // Whether every area's count equals its answer (a missing area or answer entry never does).
    static bool matches(const Config& cfg, const plat::Clip& closeUp);
};

}  // namespace puzzles
