#pragma once
// The ball and rods: a ball, a junction that turns and one rod per pass stand in a close-up. In
// each pass the ball goes out to the pass's spot, the junction turns, the ball goes on to the
// pass's rod (which slides), comes back to the spot, the junction turns again and the ball goes
// home; every pass after the first begins with one more turn. Whenever the sequence waits, one
// part glows and only that part takes a tap. There is no wrong move.
//
// An instance holds its Config (the level's numbers and choices, and the game's names of its
// operations and fields) and its working State; its handlers are bound to the instance.
#include <utility>
#include <vector>

#include "com/puzzles/PuzzleOf.h"
#include "platform/tables.h"
#include "platform/clip.h"

namespace puzzles {

struct BallRodsConfig {
    const char* ball = "bb";
    const char* junction = "m1";
    const char* rodPrefix = "r";    // rod i for pass i
    const char* spotPrefix = "s";   // marker: the spot of pass i
    const char* meetPrefix = "k";   // marker: where the ball meets rod i
    const char* home = "rr";        // marker: the ball's home
    int passes = 0;
    std::vector<std::pair<double, double>> rodSlides;  // entry i - 1: how far rod i slides (x, y)
    const tbl::IntRows* angles = nullptr;  // row i, entry t: the junction's angle for turn t of pass i
    double moveMs = 500;
    double turnMs = 1000;
    double rodMs = 500;
    double endDelayMs = 300;
    plat::Glow glow = {};
    const char* solvedLabel = "a3";  // the close-up plays on from here at the end
    struct Names {
        const char* start = nullptr;     // start
        const char* move = nullptr;      // the ball's tap handler
        const char* spot = nullptr;      // spotReached
        const char* rotate = nullptr;    // the junction's tap handler
        const char* turned = nullptr;    // turnDone
        const char* rod = nullptr;       // rod
        const char* home = nullptr;      // homeReached
        const char* pass = nullptr, *position = nullptr, *turns = nullptr;  // State
    } names;
};

struct BallRodsState {
    int pass = 1;         // 1 … passes; passes + 1 once the last has ended
    double position = 0;  // 0 home, 1 on the spot, 2 at the rod, 3 back on the spot
    double turns = 0;     // turns of the junction made in the pass
};

class BallRods final : public PuzzleOf<BallRodsConfig, BallRodsState> {
public:
    using PuzzleOf::PuzzleOf;

    // Starts the sequence: the state at pass 1, home, no turn; the parts back on their authored
    // places with nothing glowing or armed; rods on frame 1; the ball glows and takes taps.
    void arm(const plat::ClipRef& closeUp) override { start(closeUp); }
    void start(const plat::ClipRef& closeUp);
    // Tap on the ball: its move for the pass and position.
    void move(plat::Event& e);
    // The ball has reached the spot: the junction glows and takes taps.
    void spotReached(const plat::ClipRef& ball);
    // Tap on the junction: it turns to the pass's next angle.
    void rotate(plat::Event& e);
    // The turn has ended: the ball glows and takes taps.
    void turnDone(const plat::ClipRef& junction);
    // With the ball's move to the rod: the rod slides; the ball takes taps again at once, input
    // comes back when the rod stops.
    void rod(const plat::ClipRef& ball);
    // The ball is home: the next pass begins with a turn, or after the last the close-up plays on.
    void homeReached(const plat::ClipRef& ball);

    plat::Handler moveHandler() const;
    plat::Handler rotateHandler() const;

private:
    void putBack(const plat::Clip& closeUp, const plat::ClipRef& c) const;
    void armBall(const plat::ClipRef& ball) const;
};

}  // namespace puzzles
