#pragma once
// The turning ring: a neighbour swap (selection, glow and slides of NeighbourSwap) whose first
// `ring` tiles form a ring that a button turns on by one place per press, while a pointer turns a
// quarter turn. Only the ring tile under the pointer takes taps; it swaps its face with its partner
// (the swap's links). The pointer's place is an index 0 … ring - 1 kept with the level's puzzle
// fields: the tappable tile is chosen from it, and the pointer's rotation is drawn from it, never
// read back as an angle.
//
// A turn: every selection is let go; the ring's tiles record the faces they will show (tile
// moves[k] takes the face of tile facesFrom[k]) and their homes, slide to the places of the tiles
// slidesTo[k] while the pointer turns, input off; when the slides and the turn have ended, the
// tiles are back home showing the recorded faces, input is on and the next ring tile takes taps.
// No check follows a turn: turns only move faces along the ring.
//
// An instance is a Config and Fields (pointers to the level's own working fields, so that the
// level keeps its names and its puzzle reset reaches them).
#include <vector>

#include "platform/tables.h"
#include "com/puzzles/NeighbourSwap.h"
#include "platform/clip.h"

namespace puzzles {

struct TurningRing {
    struct Config {
        NeighbourSwap::Config swap;             // the tiles, their faces, partners, glow and slides
        int ring = 4;                           // tiles 1 … ring form the ring
        const tbl::Ints* moves = nullptr;       // one-based: the tile a turn moves as its k-th
        const tbl::Ints* slidesTo = nullptr;    // one-based: the tile to whose place it slides
        const tbl::Ints* facesFrom = nullptr;   // one-based: the tile whose face it takes
        const char* button = "r1";              // the turning button
        const char* pointer = "ss";             // the pointer: turns with the button, takes no taps
        double turnMs = 20;                     // a turn's slides and the pointer's quarter turn
        plat::Handler turnHandler = nullptr;    // the instance's handler of the button
        void (*onTurnEnd)(const plat::ClipRef& closeUp) = nullptr;  // what a turn's end runs (null: endTurn)
        double solveDelayMs = 300;              // from the solving swap to playing on
        const char* solvedLabel = "a4";         // the close-up plays on from here
    };

    // The level's working fields (none may be null).
    struct Fields {
        NeighbourSwap::Fields swap;          // the selections and the count of ended slides
        int* pointer = nullptr;              // the pointer's place, 0 … ring - 1
        tbl::Ints* movesCopy = nullptr;      // a turn's copies of moves, slidesTo and facesFrom
        tbl::Ints* slidesCopy = nullptr;
        tbl::Ints* facesCopy = nullptr;
        std::vector<plat::ClipRef>* moving = nullptr;  // one-based: a turn's moving tiles
        std::vector<plat::ClipRef>* towards = nullptr; // one-based: the tiles whose places they take
        tbl::Ints* facesOf = nullptr;        // one-based: the tiles whose faces they take
    };

    // What the puzzle keeps between a turn's start and its end. One per instance.
    struct Run {
        NeighbourSwap::Run swap;
        int turnEnds = 0;  // slides and the pointer's turn ended so far
        void reset();
    };

    // The puzzle state: the tiles armed on their start faces (NeighbourSwap::arm), the pointer at
    // place 0 and transparent to taps, the first ring tile alone of the ring taking taps, the button
    // armed.
    static void arm(const Config& cfg, const Fields& f, Run& run, const plat::ClipRef& closeUp);
    // Its second half, after the tiles: the pointer, the tappable ring tile and the button.
    static void armRing(const Config& cfg, const Fields& f, const plat::ClipRef& closeUp);
    // A tap on the button (the event's current target).
    static void turn(const Config& cfg, const Fields& f, Run& run, plat::Event& e);
    // The end of a turn.
    static void endTurn(const Config& cfg, const Fields& f, Run& run, const plat::ClipRef& closeUp);
    // The solution (the swap's onSolved): the button disarmed, the nested close-up closed, input
    // off, and after the delay the close-up plays on from the solved label.
    static void solve(const Config& cfg, const plat::ClipRef& closeUp);
    // The pointer's rotation at place i: 0, 90, 180, -90 degrees for a ring of four.
    static double rotationAt(const Config& cfg, int i);
    // Only ring tile i + 1 takes taps; the tiles off the ring always do.
    static void tappable(const Config& cfg, const plat::ClipRef& closeUp, int i);
};

}  // namespace puzzles
