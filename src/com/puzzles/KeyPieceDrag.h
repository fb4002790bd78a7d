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
// An instance is a Config and Fields (the level's own working fields). The level gives the
// instance its own press, per-frame and release handlers, which forward here.
#include <vector>

#include "platform/clip.h"
#include "platform/geometry.h"

namespace puzzles {

struct KeyPieceDrag {
    struct Config {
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
        plat::Handler down = nullptr;    // press on a piece
        plat::Handler enter = nullptr;   // per frame, on the stage, while a piece is dragged
        plat::Handler up = nullptr;      // release, on the stage
    };

    struct Fields {
        bool* dragged = nullptr;          // a piece is being dragged
        plat::ClipRef* clip = nullptr;    // the piece being dragged, or dragged last
        plat::Rect* tested = nullptr;     // where the dragged piece was last tested, in stage units
    };

    // Whether a box moved in a straight line from `from` to `to` (same size) overlaps `wall` on the
    // way, the ends included.
    static bool sweptHits(const plat::Rect& from, const plat::Rect& to, const plat::Rect& wall);

    // Arms the pieces (number, home, press handler, hand cursor) and hides the head.
    static void arm(const Config& cfg, const Fields& f, const plat::ClipRef& page);
    static void press(const Config& cfg, const Fields& f, plat::Event& e);
    static void frame(const Config& cfg, const Fields& f);
    static void release(const Config& cfg, const Fields& f);
};

}  // namespace puzzles
