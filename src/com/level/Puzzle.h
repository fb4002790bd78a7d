#pragma once
// A puzzle as the kit sees it: an object of one of the puzzle kinds (com/puzzles) that holds its
// level's numbers and options and owns its working state.
//
// A state row arms it on the clip the state runs on (`arm(puzzle)`, LevelDef.h); the kit resets
// every puzzle that the level's close-ups and pages arm, at the shell's puzzle reset
// (ResetVariableFun, on every press of the down button) and when the app restarts in-process, so a
// level writes no reset list. Its handlers are bound to the object (context handlers), so that
// arming a clip twice with the same puzzle's handler leaves one.
#include "platform/clip.h"

namespace lvl {

class Puzzle {
public:
    Puzzle(const Puzzle&) = delete;
    Puzzle& operator=(const Puzzle&) = delete;

    // The puzzle state on this clip (a close-up or a page): its parts armed.
    virtual void arm(const plat::ClipRef& closeUp) = 0;
    // The working state back to its start values (nothing pending is left to act on it).
    virtual void reset() = 0;

protected:
    Puzzle() = default;
    ~Puzzle() = default;
};

}  // namespace lvl
