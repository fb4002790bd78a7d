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
// An instance holds its Config (the level's numbers, its tables and the game's names of its
// operations and fields) and its working State; its arrow, skip and reset handlers are bound to
// the instance.
#include "com/puzzles/PuzzleOf.h"
#include "platform/tables.h"
#include "platform/clip.h"
#include "platform/clock.h"

namespace puzzles {

struct SlidingGridConfig {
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
    // The level's tables (under the game's short names):
    const tbl::IntRows* posArr = nullptr;     // per arrow (1 to 4): the source cells, in test order (sources)
    const tbl::IntRows* movArr = nullptr;     // per arrow: the destination of each source (destinations)
    const tbl::Ints* hitpropArr = nullptr;    // per cell (one-based): start taken mark (1 taken)
    const tbl::Ints* hitArr = nullptr;        // the goal cells (one-based)
    const tbl::IntRows* hitposArr = nullptr;  // per goal: the pieces that may cover it, in test order
    struct Names {
        const char* start = nullptr;  // the start of the grid
        const char* init = nullptr;   // its second half: the taken marks, the arrows, the reset button
        const char* arrow = nullptr;  // the arrows' tap handler
        const char* check = nullptr;  // the check after a press
        const char* skip = nullptr;   // the skip button's tap handler
        const char* reset = nullptr;  // the reset button's tap handler
        const char* end = nullptr;    // the end of the grid
        const char* tempposArr = nullptr, *tempmovArr = nullptr, *hitCheckArr = nullptr, *RandCount = nullptr,
                    *RandNum = nullptr, *hitCount = nullptr, *mClip = nullptr, *finhitClip = nullptr,
                    *tempfinClip = nullptr;  // State
    } names = {};
};

// The working state, under the game's short names.
struct SlidingGridState {
    tbl::Ints tempposArr, tempmovArr;  // the rows of the arrow being handled
    tbl::Ints hitCheckArr;             // the row of hitposArr under test
    int RandCount = 0;                 // unsuccessful checks since the last puzzle reset
    int RandNum = 0;                   // the skip threshold
    double hitCount = 0;               // goals covered in the current check
    plat::ClipRef mClip;               // the arrow being handled
    plat::ClipRef finhitClip;          // the goal cell under test
    plat::ClipRef tempfinClip;         // the piece under test
    plat::Clock::Handle pending = 0;   // the pending check (0: none)
};

class SlidingGrid final : public PuzzleOf<SlidingGridConfig, SlidingGridState> {
public:
    using PuzzleOf::PuzzleOf;

    // The move tables of a cols × rows grid, one row per arrow (index 0 empty): sources nearest the
    // edge of travel first, none on that edge; the destination rows of the column moves carry one
    // last entry past the sources (never read: a press walks the pairs by the source row's length).
    static tbl::IntRows sources(int cols, int rows);
    static tbl::IntRows destinations(int cols, int rows);
    // The skip threshold for a random r in [0, 1).
    static int threshold(const Config& cfg, double r);

    // The start of the grid on the close-up (arm): skip button hidden and armed, a new threshold
    // from the platform's random source, the taken marks from hitpropArr, the arrows numbered and
    // armed, the reset button armed.
    void arm(const plat::ClipRef& closeUp) override;
    // A pending check dropped (input on again), then the state back to its start.
    void reset() override;
    // A press of an arrow (the event's current target).
    void press(plat::Event& e);
    // The check after a press.
    void check(const plat::ClipRef& closeUp);
    // The skip button: ends the grid once the threshold is reached.
    void skip(plat::Event& e);
    // The reset button: disarms itself, sends the close-up to the reset label.
    void resetButton(plat::Event& e);
    // The end of the grid: controls disarmed, the done step set, input off; plays on after endMs.
    void end(const plat::ClipRef& closeUp);
    // The grid is left: a pending check is dropped and input comes on again. Safe at any time.
    void cancel();

    plat::Handler arrowHandler() const;
    plat::Handler skipHandler() const;
    plat::Handler resetHandler() const;

private:
    void disarmControls(const plat::ClipRef& closeUp) const;
    void clearWork();
};

}  // namespace puzzles
