#pragma once
// The ball and rods: a ball, a junction that turns and one rod per pass stand in a close-up. In
// each pass the ball goes out to the pass's spot, the junction turns, the ball goes on to the
// pass's rod (which slides), comes back to the spot, the junction turns again and the ball goes
// home; every pass after the first begins with one more turn. Whenever the sequence waits, one
// part glows and only that part takes a tap. There is no wrong move.
#include <utility>
#include <vector>

#include "platform/tables.h"
#include "platform/clip.h"

namespace puzzles {

struct BallRods {
    using Done = void (*)(const plat::ClipRef&);

    struct Config {
        const char* ball = "bb";
        const char* junction = "m1";
        const char* rodPrefix = "r";    // rod i for pass i
        const char* spotPrefix = "s";   // marker: the spot of pass i
        const char* meetPrefix = "k";   // marker: where the ball meets rod i
        const char* home = "rr";        // marker: the ball's home
        int passes = 0;
        std::vector<std::pair<double, double>> rodSlides;  // entry i - 1: how far rod i slides (x, y)
        double moveMs = 500;
        double turnMs = 1000;
        double rodMs = 500;
        double endDelayMs = 300;
        plat::Glow glow;
        const char* solvedLabel = "a3";  // the close-up plays on from here at the end
        plat::Handler onMove = nullptr;    // the ball's tap handler
        plat::Handler onRotate = nullptr;  // the junction's tap handler
        Done atSpot = nullptr;     // end of a move of the ball to the spot
        Done turnEnded = nullptr;  // end of a turn of the junction
        Done atRod = nullptr;      // with the ball's move to the rod (null: `rod`)
        Done atHome = nullptr;     // end of a move of the ball home
    };

    struct Fields {
        int* pass = nullptr;         // 1 … passes; passes + 1 once the last has ended
        double* position = nullptr;  // 0 home, 1 on the spot, 2 at the rod, 3 back on the spot
        double* turns = nullptr;     // turns of the junction made in the pass
        const tbl::IntRows* angles = nullptr;  // row i, entry t: the junction's angle for turn t of pass i
    };

    // Starts the sequence: fields at pass 1, home, no turn; the parts back on their authored
    // places with nothing glowing or armed; rods on frame 1; the ball glows and takes taps.
    static void start(const Config& cfg, const Fields& f, const plat::ClipRef& closeUp);
    // Tap on the ball: its move for the pass and position.
    static void move(const Config& cfg, const Fields& f, plat::Event& e);
    // The ball has reached the spot: the junction glows and takes taps.
    static void spotReached(const Config& cfg, const Fields& f, const plat::ClipRef& ball);
    // Tap on the junction: it turns to the pass's next angle.
    static void rotate(const Config& cfg, const Fields& f, plat::Event& e);
    // The turn has ended: the ball glows and takes taps.
    static void turnDone(const Config& cfg, const Fields& f, const plat::ClipRef& junction);
    // With the ball's move to the rod: the rod slides; the ball takes taps again at once, input
    // comes back when the rod stops.
    static void rod(const Config& cfg, const Fields& f, const plat::ClipRef& ball);
    // The ball is home: the next pass begins with a turn, or after the last the close-up plays on.
    static void homeReached(const Config& cfg, const Fields& f, const plat::ClipRef& ball);
};

}  // namespace puzzles
