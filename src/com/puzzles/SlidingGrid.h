#pragma once
// The sliding grid: pieces on a grid of cells ("hit1" … row by row, each with an overlap marker
// "dd" and a taken mark "prop" as a clip field), four arrows ("arr1" … "arr4": one row on, one
// row back, one column on, one column back), a reset and a skip button, all children of one
// close-up state. A press of an arrow moves every piece that can move one cell that way (a line
// of pieces moves as one, unless its front piece is held by the edge, a block or a piece that
// stays); the check after the press counts the goal cells covered; all goals covered ends the
// grid. After a drawn number of unsuccessful checks the skip button shows and ends it too.
//
// Timing: input goes off at every press and comes on again only when that press's own check has
// found the grid unsolved, whether or not a piece moved; so at most one check is ever pending, and
// a press that still arrives meanwhile is ignored. A pending check is cancelled (input on again)
// when the grid is left. From the end of the grid input stays off until the close-up's next state
// turns it on.
//
// An instance is a Config and the level's own Fields (the game's named tables and counters).
#include "platform/tables.h"
#include "platform/clip.h"
#include "platform/clock.h"

namespace puzzles {

struct SlidingGrid {
    struct Config {
        int cols = 12, rows = 8;
        int pieces = 4;                 // "m1" … "m<pieces>", each with a "dd"
        const char* cellPrefix = "hit";
        const char* piecePrefix = "m";
        const char* arrowPrefix = "arr";
        const char* marker = "dd";
        const char* resetName = "ResetBtn";
        const char* skipName = "SkipBtn";
        double tweenMs = 500;           // a piece's slide (sine ease-in)
        double checkMs = 550;           // from a press to its check
        double endMs = 300;             // from the end of the grid to playing on
        int skipBase = 20, skipSpan = 6;  // the skip threshold: ceil(r * span) + base
        int doneStep = 0;               // set at the end of the grid
        const char* endLabel = "a4";    // played from endMs after the end
        const char* resetLabel = "a6";  // where the reset button sends the close-up
        plat::Handler arrowHandler, skipHandler, resetHandler;
    };

    struct Fields {
        tbl::IntRows* posArr = nullptr;     // per arrow (1 to 4): the source cells, in test order
        tbl::IntRows* movArr = nullptr;     // per arrow: the destination of each source
        tbl::Ints* hitpropArr = nullptr;    // per cell (one-based): start taken mark (1 taken)
        tbl::Ints* hitArr = nullptr;        // the goal cells (one-based)
        tbl::IntRows* hitposArr = nullptr;  // per goal: the pieces that may cover it, in test order
        tbl::Ints* tempposArr = nullptr;    // the rows of the arrow being handled
        tbl::Ints* tempmovArr = nullptr;
        tbl::Ints* hitCheckArr = nullptr;   // the row of hitposArr under test
        int* RandCount = nullptr;           // unsuccessful checks since the last puzzle reset
        int* RandNum = nullptr;             // the skip threshold
        double* hitCount = nullptr;         // goals covered in the current check
        plat::ClipRef* mClip = nullptr;     // the arrow being handled
        plat::ClipRef* finhitClip = nullptr;   // the goal cell under test
        plat::ClipRef* tempfinClip = nullptr;  // the piece under test
        plat::Clock::Handle* pending = nullptr;  // the pending check (0: none)
    };

    // The move tables of a cols × rows grid, one row per arrow (index 0 empty): sources nearest the
    // edge of travel first, none on that edge; the destination rows of the column moves carry one
    // last entry past the sources (never read: a press walks the pairs by the source row's length).
    static tbl::IntRows sources(int cols, int rows);
    static tbl::IntRows destinations(int cols, int rows);
    // The skip threshold for a random r in [0, 1).
    static int threshold(const Config& cfg, double r);

    // The start of the grid on the close-up: skip button hidden and armed, a new threshold from the
    // platform's random source, the taken marks from hitpropArr, the arrows numbered and armed, the
    // reset button armed.
    static void start(const Config& cfg, const Fields& f, const plat::ClipRef& closeUp);
    // A press of an arrow (the event's current target).
    static void press(const Config& cfg, const Fields& f, plat::Event& e);
    // The check after a press.
    static void check(const Config& cfg, const Fields& f, const plat::ClipRef& closeUp);
    // The skip button: ends the grid once the threshold is reached.
    static void skip(const Config& cfg, const Fields& f, plat::Event& e);
    // The reset button: disarms itself, sends the close-up to the reset label.
    static void reset(const Config& cfg, const Fields& f, plat::Event& e);
    // The end of the grid: controls disarmed, the done step set, input off; plays on after endMs.
    static void end(const Config& cfg, const Fields& f, const plat::ClipRef& closeUp);
    // The grid is left: a pending check is dropped and input comes on again. Safe at any time.
    static void cancel(const Fields& f);
};

}  // namespace puzzles
