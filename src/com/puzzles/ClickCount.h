#pragma once
// The click count: numbered tap areas of a close-up, each counting the taps made on it since it
// was armed (its field `count`). The puzzle is solved by the tap after which every area's count
// equals its answer, while every clue step is set. A count has no upper bound and never wraps: an
// area tapped past its answer leaves the puzzle unsolvable until it is armed again. The areas keep
// their frames; the count is not shown. The counts are the areas' own: the puzzle keeps nothing.
//
// An instance holds its Config (the level's numbers and choices, and the game's name of its tap
// handler); its tap handler is bound to the instance.
#include <utility>
#include <vector>

#include "com/puzzles/PuzzleOf.h"
#include "platform/tables.h"
#include "platform/clip.h"

namespace puzzles {

struct ClickCountConfig {
    const char* prefix = "c";           // areas prefix1 … prefixN, children of the close-up
    int parts = 0;                      // N
    const tbl::Ints* answer = nullptr;  // one-based: entry k is the taps area k needs
    std::vector<int> clueSteps = {};         // all must be set for the right counts to count
    const char* countField = "count";   // where an area keeps its taps
    double solveDelayMs = 300;          // from the solving tap to playing on
    const char* solvedLabel = "a3";     // the close-up plays on from here
    const char* handlerName = nullptr;  // the game's name of the tap handler
};

class ClickCount final : public PuzzleOf<ClickCountConfig> {
public:
    using PuzzleOf::PuzzleOf;

    // The puzzle state: every area gets the hand cursor, goes to frame 1, its count 0 and the
    // tap handler.
    void arm(const plat::ClipRef& closeUp) override;
    // A tap on an area (the event's current target): its count rises by one, then the check. The
    // solution disarms the areas, closes the nested close-up, turns input off and plays the close-up
    // on from the solved label after the delay.
    void tap(plat::Event& e);
    // Whether every area's count equals its answer (a missing area or answer entry never does).
    bool matches(const plat::Clip& closeUp) const;
    plat::Handler handler() const;
};

}  // namespace puzzles
