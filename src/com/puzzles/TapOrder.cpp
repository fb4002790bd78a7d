/*
 * Counts taps against a fixed order and plays the close-up on at the tap that completes it.
 */
#include "com/puzzles/TapOrder.h"

#include "com/puzzles/PuzzleKit.h"

namespace puzzles {

plat::Handler TapOrder::handler() const { return bound<TapOrder, &TapOrder::tap>(this); }

void TapOrder::arm(const plat::ClipRef& closeUp) {
    state = {};
    for (int k = 1; k <= cfg_.buttons; ++k) {
        plat::ClipRef b = numbered(closeUp, cfg_.prefix, k);
        if (!b) continue;
        b->setField("num", k);
        b->addListener(plat::EventType::Tap, handler());
    }
}

void TapOrder::tap(plat::Event& e) {
    plat::Clip* b = e.currentTarget;
    if (!b) return;
    int n = ++state.taps;
    if (numOf(*b) == tbl::at(cfg_.order, n, -1)) ++state.matched;

    int length = cfg_.order ? static_cast<int>(cfg_.order->size()) - 1 : 0;
    // With order {0, 3, 1, 2} the length is 3: taps 3, 1, 2 solve it, while a fourth tap makes n 4
    // and rules that out until the counts restart.
    if (length <= 0 || state.matched != length || n != length || !allSet(cfg_.clueSteps)) return;
    state = {};
    clearNested();
    if (plat::Clip* closeUp = b->parent()) closeUp->gotoAndPlay(cfg_.solvedLabel);
}

}  // namespace puzzles
