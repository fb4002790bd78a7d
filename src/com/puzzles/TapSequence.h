#pragma once
// The tap-sequence code: numbered buttons of a close-up ("d1", "d2", …). Each tap appends the
// tapped button's name to an entry text, compared with a code text made of the names of the right
// sequence joined together (every name begins with the prefix, so a joined text stands for one
// sequence of taps). When the entry matches and every clue step is set, the code is solved.
//
// Two forms:
// - Prefix: after every tap the entry is compared with the beginning of the code; the first wrong
//   tap empties it, input goes off, and after a pause the buttons go back to frame 1 and are armed
//   again. The buttons are armed only while the clue steps are set.
// - Exact: every tap glows its button and turns input off for a pause; only the whole entry equal
//   to the code solves it, and a wrong tap is never taken back.
//
// The entry is emptied whenever the buttons are armed, so an entry left from an earlier visit (a
// continued game, a down press) can neither complete the code nor block it.
//
// An instance holds its Config (the level's code and choices, and the game's names of its
// operations and fields) and its working State; its tap handler is bound to the instance.
#include <string>
#include <utility>
#include <vector>

#include "com/puzzles/PuzzleOf.h"
#include "platform/clip.h"

namespace puzzles {

enum class TapForm { Prefix, Exact };

struct TapSequenceConfig {
    const char* prefix = "d";    // buttons prefix1 … prefixN, children of the close-up
    int buttons = 0;             // N
    const std::string* code = nullptr;  // the right sequence of names, joined (the level's text)
    TapForm form = TapForm::Prefix;
    std::vector<int> clueSteps = {};  // all must be set for a match to count
    int doneStep = 0;            // set by the tap that solves
    std::vector<int> takeOut = {};    // items taken out of the inventory on the solution
    double pauseMs = 300;        // Prefix: after a wrong tap; Exact: after every tap
    const char* solvedLabel = "a6";
    bool solvedPlays = false;    // plays on from solvedLabel after pauseMs (else goes there at once)
    plat::Glow glow = {};             // Exact: the look of the button tapped last
    struct Names {
        const char* arm = nullptr;    // the arming
        const char* tap = nullptr;    // the tap handler
        const char* pause = nullptr;  // the end of the pause after a tap
        const char* entry = nullptr, *last = nullptr;  // State
    } names;
};

struct TapSequenceState {
    std::string entry;   // the entry text
    plat::ClipRef last;  // Exact: the button tapped last
};

class TapSequence final : public PuzzleOf<TapSequenceConfig, TapSequenceState> {
public:
    using PuzzleOf::PuzzleOf;

    using Form = TapForm;

    // The exact form as the levels use it: a 300 ms pause after every tap, the solving tap playing
    // the close-up on from "a3" after it.
    static Config exact(const char* prefix, int buttons, const std::string* code, std::vector<int> clues, int done,
                        const plat::Glow& glow);

    // Whether the entry is the code or a beginning of it.
    static bool isPrefix(const std::string& entry, const std::string& code);

    // Arms the buttons, each with its number as `num` (Prefix: only while the clue steps are set), and
    // empties the entry.
    void arm(const plat::ClipRef& closeUp) override;
    // A tap on a button (the event's current target).
    void tap(plat::Event& e);
    plat::Handler handler() const;

private:
    void solved(plat::Clip& closeUp);
};

}  // namespace puzzles
