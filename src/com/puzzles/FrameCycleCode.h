#pragma once
// The frame-cycle code: numbered parts of a close-up (dials, wheels, switches, tiles) that each
// show one face per frame. A tap moves a part to its next frame; a part that reaches the turning
// frame goes back to frame 1 at once. The code is solved when every part shows its answer face
// and every clue step is set. The parts' frames are the whole state: the puzzle keeps nothing, so
// its reset has nothing to do.
//
// An instance holds its Config: the level's numbers and choices, and the game's name of its tap
// handler. Its tap handler is bound to the instance.
#include <utility>
#include <vector>

#include "com/puzzles/PuzzleOf.h"
#include "platform/tables.h"
#include "platform/clip.h"

namespace puzzles {

struct FrameCycleCodeConfig {
    const char* prefix = "c";    // parts prefix1 … prefixN, children of the close-up
    int parts = 0;               // N
    int turnFrame = 0;           // a part that reaches this frame goes back to frame 1
    const tbl::Ints* answer = nullptr;  // one-based: entry k is part k's answer face
    std::vector<int> clueSteps = {};  // all must be set for a right arrangement to count
    int doneStep = 0;            // the step that records the solution
    bool doneStepAtSolve = true;      // set by the tap that solves (else by the next state)
    bool clearNestedAtSolve = false;  // nested close-up registers cleared by the solving tap
    std::vector<int> takeOut = {};    // items taken out of the inventory on the solution
    bool faceOneOnArm = true;    // arming numbers the parts and puts them on frame 1
    double solveDelayMs = 300;   // from the solving tap to playing on
    const char* solvedLabel = "a3";  // the close-up plays on from here
    const char* handlerName = nullptr;  // the game's name of the tap handler
    void (*takeOutFn)(int) = nullptr;   // how an item leaves the inventory (null: the kit's takeOut)
    // Faces apart from the parts: a tap on part k (numbered `num` = k at arming) steps the face
    // facePrefix + k instead of the part itself, and the faces are what must match; the
    // parts are then tap areas that keep their frames. Null: each part is its own face.
    const char* facePrefix = nullptr;
    bool handCursor = true;  // the parts show the hand cursor while armed
};

class FrameCycleCode final : public PuzzleOf<FrameCycleCodeConfig> {
public:
    using PuzzleOf::PuzzleOf;

    // The form of the puzzle frames of levels 3 and 4: parts "c1" … numbered and on face 1 at every
    // arming; the solving tap closes the nested close-up and plays on from "a3" after 300 ms, whose
    // state records the done step.
    static Config puzzleFrame(int parts, int turnFrame, const tbl::Ints* answer, std::vector<int> clueSteps,
                              const char* handlerName);
    // The form in which the parts keep the faces they show when armed (no number, no face 1), the
    // solving tap records the done step and the close-up plays on from "a3" 300 ms later, whose
    // state clears the nested close-up.
    static Config facesKept(const char* prefix, int parts, int turnFrame, const tbl::Ints* answer, std::vector<int> clues,
                            int done, const char* handlerName);

    // The puzzle state: every part armed (hand cursor, the tap handler); with faceOneOnArm each
    // part also gets `num` = k and its face goes to frame 1.
    void arm(const plat::ClipRef& closeUp) override;
    // A tap on a part (the event's current target).
    void tap(plat::Event& e);
    // Whether every part shows its answer face (a missing part or answer entry never does).
    bool matches(const plat::Clip& closeUp) const;
    // The tap handler of this instance's parts.
    plat::Handler handler() const;

private:
    plat::ClipRef faceOf(const plat::Clip* closeUp, int k) const;
};

}  // namespace puzzles
