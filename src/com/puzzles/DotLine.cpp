/*
 * Turns taps on pairs of dots into drawn links and closes the puzzle once the last link is in. arm
 * wipes the state and the old lines and gives each dot it finds a number and the handler; tap
 * gathers two dots, looks the pair up in the link table and draws a line if the link is still
 * open. The marks have the shape of the link table and a link is marked in both of its rows, so a
 * repeated pair adds nothing to the count.
 */
#include "com/puzzles/DotLine.h"

#include "com/puzzles/PuzzleKit.h"
#include "platform/platform.h"

namespace puzzles {

namespace {

const char* const kLineName = "dotLine";

// The first entry of row `from` that names `to` and is not drawn yet; 0 when none.
int undrawnEntry(const tbl::IntRows& links, const DotLine::Marks& drawn, int from, int to) {
    const tbl::Ints& row = tbl::row(links, from);
    if (!tbl::has(drawn, from)) return 0;
    const std::vector<bool>& marks = drawn[static_cast<std::size_t>(from)];
    // Slot 0 of a one-based row is unused, so the search starts at 1 and a result of 0 is free to
    // mean none.
    for (std::size_t j = 1; j < row.size(); ++j)
        if (row[j] == to && j < marks.size() && !marks[j]) return static_cast<int>(j);
    return 0;
}

}  // namespace

DotLine::Marks DotLine::unmarked(const tbl::IntRows& links) {
    Marks m(links.size());
    for (std::size_t d = 0; d < links.size(); ++d) m[d].assign(links[d].size(), false);
    return m;
}

int DotLine::linkCount(const tbl::IntRows& links) {
    int entries = 0;
    for (std::size_t d = 1; d < links.size(); ++d)
        if (!links[d].empty()) entries += static_cast<int>(links[d].size()) - 1;
    // Rows {0,2,3}, {0,1} and {0,1} for dots 1 to 3 give 2 + 1 + 1 = 4 entries, so 2 links.
    return entries / 2;
}

plat::Handler DotLine::handler() const { return bound<DotLine, &DotLine::tap>(this); }

void DotLine::arm(const plat::ClipRef& closeUp) {
    state = {};
    if (cfg_.links) state.drawn = unmarked(*cfg_.links);
    if (!closeUp) return;
    if (plat::ClipRef layer = closeUp->child(cfg_.layer)) {
        // Backwards, because removing a child moves the later ones down an index and an upward
        // walk would skip some.
        for (int i = layer->numChildren() - 1; i >= 0; --i) {
            plat::ClipRef c = layer->childAt(i);  // held: removing drops the layer's handle
            if (c && c->name() == kLineName) layer->removeChild(*c);
        }
    }
    for (int d = 1; d <= cfg_.dots; ++d) {
        plat::ClipRef dot = numbered(closeUp, cfg_.prefix, d);
        if (!dot) continue;
        dot->setField("num", d);
        lvl::armControl(dot, handler());
    }
}

void DotLine::tap(plat::Event& e) {
    plat::ClipRef dot = refOf(e.currentTarget);
    if (!dot || !cfg_.links) return;
    const tbl::IntRows& links = *cfg_.links;
    if (!state.first) state.first = dot;
    else if (!state.second) state.second = dot;

    plat::ClipRef a = state.first, b = state.second;
    if (a && b) {
        if (a != b) {
            int na = numOf(*a), nb = numOf(*b);
            int ja = undrawnEntry(links, state.drawn, na, nb);
            int jb = undrawnEntry(links, state.drawn, nb, na);
            a->gotoAndStop(1);
            b->gotoAndStop(1);
            // Each dot must list the other and both entries must be open. With row 1 = {0,2,3} and
            // row 3 = {0,1}, the pair 1 and 3 gives ja = 2 and jb = 1, so drawn[1][2] and
            // drawn[3][1] are set.
            if (ja && jb) {
                ++state.count;
                state.drawn[static_cast<std::size_t>(na)][static_cast<std::size_t>(ja)] = true;
                state.drawn[static_cast<std::size_t>(nb)][static_cast<std::size_t>(jb)] = true;
                plat::ClipRef line = plat::Clip::createEmpty(kLineName);
                state.shape = line;
                // The dots' positions in the close-up are used unchanged inside the layer; a moved
                // or scaled layer would put the lines beside the dots.
                line->addLine({a->x(), a->y(), b->x(), b->y(), cfg_.lineWidth, cfg_.lineColor, cfg_.lineAlpha});
                line->setFilters({cfg_.lineGlow});
                if (plat::Clip* closeUp = a->parent()) {
                    if (plat::ClipRef layer = closeUp->child(cfg_.layer)) {
                        layer->addChild(line);
                        layer->setTakesInput(false);
                    }
                }
            }
        } else {
            a->gotoAndStop(1);
        }
        state.first = nullptr;
        state.second = nullptr;
    }

    if (state.count != linkCount(links)) return;
    lvl::inputOff();
    plat::Clip* closeUp = dot->parent();
    for (int d = 1; d <= cfg_.dots; ++d) lvl::disarmControl(numbered(closeUp, cfg_.prefix, d), handler());
    clearNested();
    setStep(cfg_.doneStep);
    if (!closeUp) return;
    plat::ClipRef c = closeUp->ref();
    const char* layerName = cfg_.layer;
    const char* label = cfg_.solvedLabel;
    // The callback holds the close-up and copies of the two pointers, so it reads nothing from
    // this instance; input stays off until it runs.
    plat::P().clock.setTimeout(cfg_.solveDelayMs, [c, layerName, label] {
        if (plat::ClipRef layer = c->child(layerName)) layer->setVisible(false);
        lvl::inputOn();
        c->gotoAndStop(label);
    });
}

}  // namespace puzzles
