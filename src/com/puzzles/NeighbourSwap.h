#pragma once
// The neighbour swap: tokens of a close-up that each show one face (a frame). A first tap selects
// a token (it glows), a second tap on one of its neighbours slides the two past each other and
// their faces change places; the puzzle is solved when every token shows its target face and
// every clue step is set. The check runs at the end of every swap.
//
// An instance is a Config (the level's numbers and choices) and Fields (pointers to the level's
// own working fields, so the level keeps its names and its puzzle reset reaches them). The level
// gives each instance a tap handler of its own that forwards to `tap`.
#include <vector>

#include "platform/tables.h"
#include "platform/clip.h"
#include "platform/clock.h"

namespace puzzles {

struct NeighbourSwap {
    // How the end of a swap is timed: a one-shot delay started with the slides, or the moment
    // both slides have reported their end.
    enum class SwapEnd { AfterDelay, BothSlidesEnded };
    // What a second tap on a token that is no neighbour does: both tokens are let go at once, or
    // the tapped one is never taken and the first is let go a little later.
    // KeepFirst: a tap on a token that is no neighbour changes nothing, and a second tap on the first
    // token lets it go.
    enum class NotNeighbour { LetBothGo, LetFirstGoLater, KeepFirst };

    struct Config {
        const char* prefix = "m";            // tokens prefix1 … prefixN, children of the close-up
        int tokens = 0;                       // N
        const tbl::Ints* startFaces = nullptr;   // one-based; arming puts token k on entry k
        const tbl::IntRows* links = nullptr;     // one-based rows of neighbours; null: numbers k - 1 and k + 1
        const tbl::Ints* targetFaces = nullptr;  // one-based
        std::vector<int> clueSteps;
        const char* faceField = "FID";        // where a token remembers its face
        plat::Glow glow;                      // the look of a selected token
        double slideMs = 300;
        SwapEnd swapEnd = SwapEnd::AfterDelay;
        double swapEndDelayMs = 301;          // AfterDelay: just after the slides' end
        NotNeighbour notNeighbour = NotNeighbour::LetBothGo;
        double letGoDelayMs = 50;             // LetFirstGoLater
        int doneStep = 0;                     // set by the solution
        const char* solvedLabel = "a2";       // the close-up goes there on the solution
        bool solvedPlays = false;             // it plays on from there (else stops there)
        bool inputOnSolved = true;            // the solution turns input on (else off)
        plat::Handler handler = nullptr;      // the instance's tap handler
        void (*onSwapEnd)() = nullptr;        // AfterDelay: what the delay runs (the level's end operation)
        void (*onSlideEnd)() = nullptr;       // BothSlidesEnded: what each slide's end runs (null: slideEnded)
        int solvedAt = 0;                     // tokens on their target face that solve it (0: all of them)
        // The solution's steps of an instance of its own, run instead of the done step and the
        // close-up's move (the tokens are disarmed before; input is on).
        void (*onSolved)(const plat::ClipRef& closeUp) = nullptr;
    };

    // The level's working fields (any pointer but first and second may be null).
    struct Fields {
        plat::ClipRef* first = nullptr;   // the first selected token
        plat::ClipRef* second = nullptr;  // the second one, while a swap runs
        int* matched = nullptr;           // tokens found on their target in the last check, 0 after it
        int* slidesEnded = nullptr;       // BothSlidesEnded: the slides of the running swap that have ended
                                          // (null: kept in the Run)
    };

    // What the puzzle keeps between a swap's start and its end. One per instance.
    struct Run {
        int slidesEnded = 0;
        plat::Clock::Handle letGo = 0;
        void reset();
    };

    // Arms the tokens: each goes to its start face and stops, remembers it, takes its present
    // position as its home (fields dx, dy), gets `num` = k, the hand cursor and the handler.
    // Selections left from an earlier arming are let go: they may belong to clips that are gone.
    static void arm(const Config& cfg, const Fields& f, Run& run, const plat::ClipRef& closeUp);
    // A tap on a token (the event's current target).
    static void tap(const Config& cfg, const Fields& f, Run& run, plat::Event& e);
    // The end of a swap: faces exchanged, tokens home, glows off, both let go, then the check.
    static void endSwap(const Config& cfg, const Fields& f, Run& run);
    // The end of one slide (BothSlidesEnded): the swap ends with the second.
    static void slideEnded(const Config& cfg, const Fields& f, Run& run);
    // Whether b is a neighbour of a by the instance's rule.
    static bool neighbours(const Config& cfg, int a, int b);
};

}  // namespace puzzles
