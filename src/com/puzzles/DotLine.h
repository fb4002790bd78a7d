#pragma once
// Dots and lines: numbered dots of a close-up and a table of the links between them. The player
// taps dots in pairs; a pair joined by a link that is not drawn yet gets a glowing line, any
// other pair is let go without a word. Drawing every link solves it.
#include <cstdint>
#include <vector>

#include "platform/tables.h"
#include "platform/clip.h"

namespace puzzles {

struct DotLine {
    using Marks = std::vector<std::vector<bool>>;  // one-based rows, shaped like the link table

    struct Config {
        const char* prefix = "c";      // dots prefix1 … prefixN, children of the close-up
        int dots = 0;
        const char* layer = "cont";    // the line layer: at the close-up's origin, no transform
        plat::Glow lineGlow;
        double lineWidth = 10;
        std::uint32_t lineColor = 0x00FFFF;
        double lineAlpha = 1;
        int doneStep = 0;
        double solveDelayMs = 300;
        const char* solvedLabel = "a3";  // the close-up goes there and stops
        plat::Handler handler = nullptr;
    };

    // The level's working fields.
    struct Fields {
        tbl::IntRows* links = nullptr;  // row d: the dots that dot d is linked to
        Marks* drawn = nullptr;         // entry j of row d: the link to the j-th dot of row d is drawn
        plat::ClipRef* first = nullptr;
        plat::ClipRef* second = nullptr;
        int* count = nullptr;           // links drawn
        plat::ClipRef* shape = nullptr; // the clip of the line drawn last
    };

    // Every mark false, one per entry of the link table.
    static Marks unmarked(const tbl::IntRows& links);
    // Number of links: each is listed at both of its ends.
    static int linkCount(const tbl::IntRows& links);

    // Arms the dots (`num` = d, hand cursor, handler). The working state starts afresh and the
    // line layer is emptied, so what the puzzle counts always matches what it shows.
    static void arm(const Config& cfg, const Fields& f, const plat::ClipRef& closeUp);
    // A tap on a dot (the event's current target).
    static void tap(const Config& cfg, const Fields& f, plat::Event& e);
};

}  // namespace puzzles
