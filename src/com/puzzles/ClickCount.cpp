/*
 * Counts taps on the clips themselves and compares all counts with the answer after each tap. With
 * answers 2 and 1, two taps on the first area and one on the second solve it in any order, while a
 * third on the first spoils it.
 */
#include "com/puzzles/ClickCount.h"

#include "com/puzzles/PuzzleKit.h"

namespace puzzles {

plat::Handler ClickCount::handler() const { return bound<ClickCount, &ClickCount::tap>(this); }

void ClickCount::arm(const plat::ClipRef& closeUp) {
    if (!closeUp) return;
    for (int k = 1; k <= cfg_.parts; ++k) {
        plat::ClipRef p = numbered(closeUp, cfg_.prefix, k);
        if (!p) continue;
        p->gotoAndStop(1);
        p->setField(cfg_.countField, 0);
        lvl::armControl(p, handler());
    }
}

bool ClickCount::matches(const plat::Clip& closeUp) const {
    int right = 0;
    for (int k = 1; k <= cfg_.parts; ++k) {
        plat::ClipRef p = numbered(&closeUp, cfg_.prefix, k);
        // Counts start at 0 and only rise, so the fallback -1 for a missing answer entry can never
        // match.
        if (p && numOf(*p, cfg_.countField) == tbl::at(cfg_.answer, k, -1)) ++right;
    }
    // Keeps a puzzle with no areas from counting as solved.
    return cfg_.parts > 0 && right == cfg_.parts;
}

void ClickCount::tap(plat::Event& e) {
    plat::Clip* p = e.currentTarget;
    if (!p) return;
    p->setField(cfg_.countField, numOf(*p, cfg_.countField) + 1);
    plat::Clip* closeUp = p->parent();
    if (!closeUp || !matches(*closeUp) || !allSet(cfg_.clueSteps)) return;

    for (int k = 1; k <= cfg_.parts; ++k) lvl::disarmControl(numbered(closeUp, cfg_.prefix, k), handler());
    clearNested();
    lvl::inputOff();
    playOnLater(closeUp->ref(), cfg_.solveDelayMs, cfg_.solvedLabel);
}

}  // namespace puzzles
