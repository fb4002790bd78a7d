#pragma once
// The all-switches puzzle: numbered switches of a close-up, each with a rest frame 1 and an
// authored animation from frame 2 that comes to rest on the state labelled "on" (as a rule "a3").
// A tap plays the switch's animation from frame 2 and turns input off; a fixed time later the
// check runs: when every switch shows its "on" state the puzzle is solved (the switches disarmed,
// the nested close-up closed, input kept off, and the close-up plays on after a pause), otherwise
// input comes back and the player taps on. Nothing is counted: the switches' frames are the state.
//
// An instance is a Config. The level gives it a tap handler of its own and a check function of
// its own (plain functions forwarding to `tap` and `check`), since the check runs from a delay.
#include "platform/clip.h"

namespace puzzles {

struct AllSwitches {
    struct Config {
        const char* prefix = "c";          // switches prefix1 … prefixN, children of the close-up
        int switches = 0;                  // N
        const char* onLabel = "a3";        // the label a switch shows once switched
        double checkDelayMs = 600;         // from a tap to its check
        double solveDelayMs = 300;         // from the solving check to playing on
        const char* solvedLabel = "a3";    // the close-up plays on from here
        plat::Handler handler = nullptr;   // the instance's tap handler
        void (*check)() = nullptr;         // the instance's check, run checkDelayMs after a tap
    };

    // The puzzle state: every switch numbered (`num`), on its rest frame 1 and armed.
    static void arm(const Config& cfg, const plat::ClipRef& closeUp);
    // A tap on a switch: it plays from frame 2, input off, the check after checkDelayMs.
    static void tap(const Config& cfg, plat::Event& e);
    // The check on the close-up (null or gone from the stage: input on, nothing else).
    static void check(const Config& cfg, const plat::ClipRef& closeUp);
    // Whether every switch shows its "on" state (a missing switch never does).
    static bool allOn(const Config& cfg, const plat::Clip& closeUp);
};

}  // namespace puzzles
