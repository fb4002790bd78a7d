#pragma once
// The turning ring: a neighbour swap (selection, glow and slides of NeighbourSwap) whose first
// `ring` tiles form a ring that a button turns on by one place per press, while a pointer turns a
// quarter turn. Only the ring tile under the pointer takes taps; it swaps its face with its partner
// (the swap's links). The pointer's place is an index 0 … ring - 1 kept in the puzzle's state: the
// tappable tile is chosen from it, and the pointer's rotation is drawn from it, never read back as
// an angle.
//
// A turn: every selection is let go; the ring's tiles record the faces they will show (tile
// moves[k] takes the face of tile facesFrom[k]) and their homes, slide to the places of the tiles
// slidesTo[k] while the pointer turns, input off; when the slides and the turn have ended, the
// tiles are back home showing the recorded faces, input is on and the next ring tile takes taps.
// No check follows a turn: turns only move faces along the ring.
//
// An instance holds its Config (the swap's and the ring's numbers and choices, and the game's names
// of its operations and fields) and its working state: the swap's (NeighbourSwap::state) and the
// ring's (`turn`). Arming starts both afresh; the reset sets both back.
#include <utility>
#include <vector>

#include "platform/tables.h"
#include "com/puzzles/NeighbourSwap.h"
#include "platform/clip.h"

namespace puzzles {

class TurningRing final : public NeighbourSwap {
public:
    struct RingConfig {
        NeighbourSwap::Config swap;             // the tiles, their faces, partners, glow and slides
        int ring = 4;                           // tiles 1 … ring form the ring
        const tbl::Ints* moves = nullptr;       // one-based: the tile a turn moves as its k-th
        const tbl::Ints* slidesTo = nullptr;    // one-based: the tile to whose place it slides
        const tbl::Ints* facesFrom = nullptr;   // one-based: the tile whose face it takes
        const char* button = "r1";              // the turning button
        const char* pointer = "ss";             // the pointer: turns with the button, takes no taps
        double turnMs = 20;                     // a turn's slides and the pointer's quarter turn
        double solveDelayMs = 300;              // from the solving swap to playing on
        const char* solvedLabel = "a4";         // the close-up plays on from here
        struct Names {
            const char* armRing = nullptr;  // the second half of the arming: pointer, tappable tile, button
            const char* turn = nullptr;     // the button's tap handler
            const char* turnEnd = nullptr;  // the end of a turn
            const char* movesCopy = nullptr, *slidesCopy = nullptr, *facesCopy = nullptr;  // Turn
            const char* moving = nullptr, *towards = nullptr, *facesOf = nullptr, *tapped = nullptr;
            // Fields that the game sets back with the others but no rule reads: not kept.
            const char* unreadClip = nullptr, *unreadCount = nullptr;
        } names = {};
    };

    // The ring's working state (the work lists keep their "" at index 0).
    struct Turn {
        int pointer = 0;                           // the pointer's place, 0 … ring - 1
        tbl::Ints movesCopy = {0}, slidesCopy = {0}, facesCopy = {0};  // a turn's copies of moves, slidesTo, facesFrom
        std::vector<plat::ClipRef> moving = {nullptr};   // a turn's moving tiles
        std::vector<plat::ClipRef> towards = {nullptr};  // the tiles whose places they take
        tbl::Ints facesOf = {0};                   // the tiles whose faces they take
        plat::ClipRef tapped;                      // the tile whose tap is being handled
        int turnEnds = 0;                          // slides and the pointer's turn ended so far
    };
    Turn turn;

    explicit TurningRing(RingConfig c) : NeighbourSwap(c.swap), ring_(std::move(c)) {}
    const RingConfig& ringConfig() const { return ring_; }

    // The puzzle state: both states afresh, the tiles armed on their start faces (NeighbourSwap),
    // then armRing.
    void arm(const plat::ClipRef& closeUp) override;
    void reset() override;
    // The second half of the arming: the pointer at place 0 and transparent to taps, the first ring
    // tile alone of the ring taking taps, the button armed.
    void armRing(const plat::ClipRef& closeUp);
    // A tap on a tile: kept as the tapped tile, then the swap's tap.
    void tap(plat::Event& e) override;
    // A tap on the button (the event's current target).
    void press(plat::Event& e);
    // The end of a turn.
    void endTurn(const plat::ClipRef& closeUp);
    // The pointer's rotation at place i: 0, 90, 180, -90 degrees for a ring of four.
    double rotationAt(int i) const;
    // Only ring tile i + 1 takes taps; the tiles off the ring always do.
    void tappable(const plat::ClipRef& closeUp, int i) const;
    plat::Handler buttonHandler() const;

protected:
    // The solution (the tiles disarmed): the button disarmed, the nested close-up closed, input
    // off, and after the delay the close-up plays on from the solved label.
    void solved(const plat::ClipRef& closeUp) override;

private:
    RingConfig ring_;
};

}  // namespace puzzles
