#pragma once
// The all-switches puzzle: numbered switches of a close-up, each with a rest frame 1 and an
// authored animation from frame 2 that comes to rest on the state labelled "on" (as a rule "a3").
// A tap plays the switch's animation from frame 2 and turns input off; a fixed time later the
// check runs: when every switch shows its "on" state the puzzle is solved (the switches disarmed,
// the nested close-up closed, input kept off, and the close-up plays on after a pause), otherwise
// input comes back and the player taps on. Nothing is counted: the switches' frames are the state,
// and the puzzle keeps nothing.
//
// An instance holds its Config (the level's numbers and choices, and the game's names of its tap
// handler and its check); its tap handler is bound to the instance.
#include "com/puzzles/PuzzleOf.h"
#include "platform/clip.h"

namespace puzzles {

struct AllSwitchesConfig {
    const char* prefix = "c";          // switches prefix1 … prefixN, children of the close-up
    int switches = 0;                  // N
    const char* onLabel = "a3";        // the label a switch shows once switched
    double checkDelayMs = 600;         // from a tap to its check
    double solveDelayMs = 300;         // from the solving check to playing on
    const char* solvedLabel = "a3";    // the close-up plays on from here
    const char* handlerName = nullptr;  // the game's name of the tap handler
    const char* checkName = nullptr;    // the game's name of the check
};

class AllSwitches final : public PuzzleOf<AllSwitchesConfig> {
public:
    using PuzzleOf::PuzzleOf;

    // The puzzle state: every switch numbered (`num`), on its rest frame 1 and armed.
    void arm(const plat::ClipRef& closeUp) override;
    // A tap on a switch: it plays from frame 2, input off, the check of its close-up after
    // checkDelayMs.
    void tap(plat::Event& e);
    // The check on the close-up (null or gone from the stage: input on, nothing else).
    void check(const plat::ClipRef& closeUp);
    // Whether every switch shows its "on" state (a missing switch never does).
    bool allOn(const plat::Clip& closeUp) const;
    plat::Handler handler() const;
};

}  // namespace puzzles
