#pragma once
// Dots and lines: numbered dots of a close-up and a table of the links between them. The player
// taps dots in pairs; a pair joined by a link that is not drawn yet gets a glowing line, any
// other pair is let go without a word. Drawing every link solves it.
//
// An instance holds its Config (the level's numbers and choices, and the game's names of its
// operations and fields) and its working State; its tap handler is bound to the instance.
#include <cstdint>
#include <utility>
#include <vector>

#include "com/puzzles/PuzzleOf.h"
#include "platform/tables.h"
#include "platform/clip.h"

namespace puzzles {

using DotMarks = std::vector<std::vector<bool>>;  // one-based rows, shaped like the link table

struct DotLineConfig {
    const char* prefix = "c";      // dots prefix1 … prefixN, children of the close-up
    int dots = 0;
    const tbl::IntRows* links = nullptr;  // row d: the dots that dot d is linked to
    const char* layer = "cont";    // the line layer: at the close-up's origin, no transform
    plat::Glow lineGlow = {};
    double lineWidth = 10;
    std::uint32_t lineColor = 0x00FFFF;
    double lineAlpha = 1;
    int doneStep = 0;
    double solveDelayMs = 300;
    const char* solvedLabel = "a3";  // the close-up goes there and stops
    struct Names {
        const char* arm = nullptr;  // the arming
        const char* tap = nullptr;  // the tap handler
        const char* drawn = nullptr, *first = nullptr, *second = nullptr, *count = nullptr, *shape = nullptr;  // State
    } names;
};

struct DotLineState {
    DotMarks drawn;                // entry j of row d: the link to the j-th dot of row d is drawn (made at arming)
    plat::ClipRef first, second;   // the dots of the pair being tapped
    int count = 0;                 // links drawn
    plat::ClipRef shape = plat::Clip::createEmpty();  // the clip of the line drawn last
};

class DotLine final : public PuzzleOf<DotLineConfig, DotLineState> {
public:
    using PuzzleOf::PuzzleOf;

    using Marks = DotMarks;

    // Every mark false, one per entry of the link table.
    static Marks unmarked(const tbl::IntRows& links);
    // Number of links: each is listed at both of its ends.
    static int linkCount(const tbl::IntRows& links);

    // Arms the dots (`num` = d, hand cursor, tap handler). The working state starts afresh and the
    // line layer is emptied, so what the puzzle counts always matches what it shows.
    void arm(const plat::ClipRef& closeUp) override;
    // A tap on a dot (the event's current target).
    void tap(plat::Event& e);
    plat::Handler handler() const;
};

}  // namespace puzzles
