#pragma once
// The neighbour swap: tokens of a close-up that each show one face (a frame). A first tap selects
// a token (it glows), a second tap on one of its neighbours slides the two past each other and
// their faces change places; the puzzle is solved when every token shows its target face and
// every clue step is set. The check runs at the end of every swap.
//
// An instance holds its Config (the level's numbers and choices, and the game's names of its
// operations and fields) and its working State; its tap handler is bound to the instance.
#include <utility>
#include <vector>

#include "com/puzzles/PuzzleOf.h"
#include "platform/tables.h"
#include "platform/clip.h"
#include "platform/clock.h"

namespace puzzles {

// How the end of a swap is timed: a one-shot delay started with the slides, or the moment both
// slides have reported their end.
enum class SwapEnd { AfterDelay, BothSlidesEnded };
// What a second tap on a token that is no neighbour does: both tokens are let go at once, or the
// tapped one is never taken and the first is let go a little later. KeepFirst: a tap on a token
// that is no neighbour changes nothing, and a second tap on the first token lets it go.
enum class NotNeighbour { LetBothGo, LetFirstGoLater, KeepFirst };

struct NeighbourSwapConfig {
    const char* prefix = "m";            // tokens prefix1 … prefixN, children of the close-up
    int tokens = 0;                       // N
    const tbl::Ints* startFaces = nullptr;   // one-based; arming puts token k on entry k
    const tbl::IntRows* links = nullptr;     // one-based rows of neighbours; null: numbers k - 1 and k + 1
    const tbl::Ints* targetFaces = nullptr;  // one-based
    std::vector<int> clueSteps = {};
    const char* faceField = "FID";        // where a token remembers its face
    plat::Glow glow = {};                 // the look of a selected token
    double slideMs = 300;
    SwapEnd swapEnd = SwapEnd::AfterDelay;
    double swapEndDelayMs = 301;          // AfterDelay: just after the slides' end
    NotNeighbour notNeighbour = NotNeighbour::LetBothGo;
    double letGoDelayMs = 50;             // LetFirstGoLater
    int doneStep = 0;                     // set by the solution
    const char* solvedLabel = "a2";       // the close-up goes there on the solution
    bool solvedPlays = false;             // it plays on from there (else stops there)
    bool inputOnSolved = true;            // the solution turns input on (else off)
    int solvedAt = 0;                     // tokens on their target face that solve it (0: all of them)
    struct Names {
        const char* arm = nullptr;      // the arming
        const char* tap = nullptr;      // the tap handler
        const char* swapEnd = nullptr;  // the end of a swap (AfterDelay) or of one of its slides
        const char* check = nullptr;    // the check at a swap's end
        const char* first = nullptr, *second = nullptr, *matched = nullptr, *slidesEnded = nullptr;  // State
    } names = {};
};

struct NeighbourSwapState {
    plat::ClipRef first;           // the first selected token
    plat::ClipRef second;          // the second one, while a swap runs
    int matched = 0;               // tokens found on their target in the last check, 0 after it
    int slidesEnded = 0;           // BothSlidesEnded: the slides of the running swap that have ended
    plat::Clock::Handle letGo = 0;  // LetFirstGoLater: the pending let-go of the first token
};

class NeighbourSwap : public PuzzleOf<NeighbourSwapConfig, NeighbourSwapState> {
public:
    using PuzzleOf::PuzzleOf;

    using SwapEnd = puzzles::SwapEnd;
    using NotNeighbour = puzzles::NotNeighbour;

    // Arms the tokens: each goes to its start face and stops, remembers it, takes its present
    // position as its home (fields dx, dy), gets `num` = k, the hand cursor and the tap handler.
    // Selections left from an earlier arming are let go: they may belong to clips that are gone.
    void arm(const plat::ClipRef& closeUp) override;
    // A tap on a token (the event's current target).
    virtual void tap(plat::Event& e);
    // The end of a swap: faces exchanged, tokens home, glows off, both let go, then the check.
    void endSwap();
    // The end of one slide (BothSlidesEnded): the swap ends with the second.
    void slideEnded();
    // Whether b is a neighbour of a by the instance's rule.
    bool neighbours(int a, int b) const;
    // The tap handler of the tokens.
    plat::Handler handler() const;

protected:
    // The solution, once the tokens are disarmed: the done step, input on or off, and the close-up
    // to its solved label.
    virtual void solved(const plat::ClipRef& closeUp);

private:
    void cancelLetGo();
};

}  // namespace puzzles
