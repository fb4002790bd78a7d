#pragma once
// The key-piece drag: loose pieces of a page that the finger drags (the piece itself follows the
// finger, centre locked). Walls stand in the way: a piece whose bounding box touches a wall while it
// is dragged goes back to where it started. Released so that its visible pixels overlap the key's
// socket, the fitting piece, and only that one, solves the puzzle; any other release sends the
// piece home.
//
// A drag is tested along its path, not only where the piece is now: each frame (and at the release)
// the box is swept from where it was last tested to where it is, so a fast move that jumps a wall
// between two frames still hits it.
//
// An instance holds its Config (the level's numbers and choices, and the game's names of its
// operations and fields) and its working State; its press, per-frame and release handlers are
// bound to the instance.
#include <utility>
#include <vector>

#include "com/puzzles/PuzzleOf.h"
#include "platform/clip.h"
#include "platform/geometry.h"

namespace puzzles {

struct KeyPieceDragConfig {
    const char* piecePrefix = "m";  // pieces prefix1 … prefixN, children of the page
    int pieces = 4;
    int fits = 3;                    // the piece that fits
    const char* walls = "hitMc1";    // the walls' container …
    const char* wallPrefix = "hit";  // … and its walls hit1 … hitW
    int wallCount = 4;
    const char* key = "key";         // the key …
    const char* socket = "dd";       // … and its socket
    const char* head = "head";       // hidden while the puzzle runs, shown on the solution
    int doneStep = 0;
    double solveDelayMs = 300;
    const char* solvedLabel = "a3";  // the page plays on from here after the delay
    struct Names {
        const char* arm = nullptr;    // the arming
        const char* down = nullptr;   // press on a piece
        const char* enter = nullptr;  // per frame, on the stage, while a piece is dragged
        const char* up = nullptr;     // release, on the stage
        const char* fit = nullptr;    // the work of a fitting release
        const char* dragged = nullptr, *clip = nullptr;  // State
    } names = {};
};

struct KeyPieceDragState {
    bool dragged = false;  // a piece is being dragged
    plat::ClipRef clip;    // the piece being dragged, or dragged last
    plat::Rect tested;     // where the dragged piece was last tested, in stage units
};

class KeyPieceDrag final : public PuzzleOf<KeyPieceDragConfig, KeyPieceDragState> {
public:
    using PuzzleOf::PuzzleOf;

    // Whether a box moved in a straight line from `from` to `to` (same size) overlaps `wall` on the
    // way, the ends included.
    static bool sweptHits(const plat::Rect& from, const plat::Rect& to, const plat::Rect& wall);

    // Arms the pieces (number, home, press handler, hand cursor) and hides the head.
    void arm(const plat::ClipRef& page) override;
    void press(plat::Event& e);
    void frame(plat::Event& e);
    void release(plat::Event& e);
    plat::Handler downHandler() const;
    plat::Handler enterHandler() const;
    plat::Handler upHandler() const;

private:
    bool pathHitsWall(const plat::Clip& piece);
    void removeStageHandlers() const;
    void endDrag();
};

}  // namespace puzzles
