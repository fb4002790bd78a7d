#include "com/puzzles/TapOrder.h"

#include "com/puzzles/PuzzleKit.h"

namespace puzzles {

void TapOrder::arm(const Config& cfg, const Fields& f, const plat::ClipRef& closeUp) {
    *f.taps = 0;
    *f.matched = 0;
    for (int k = 1; k <= cfg.buttons; ++k) {
        plat::ClipRef b = numbered(closeUp, cfg.prefix, k);
        if (!b) continue;
        b->setField("num", k);
        b->addListener(plat::EventType::Tap, cfg.handler);
    }
}

void TapOrder::tap(const Config& cfg, const Fields& f, plat::Event& e) {
    plat::Clip* b = e.currentTarget;
    if (!b) return;
    int n = ++*f.taps;
    if (numOf(*b) == tbl::at(cfg.order, n, -1)) ++*f.matched;

    int length = cfg.order ? static_cast<int>(cfg.order->size()) - 1 : 0;
    if (length <= 0 || *f.matched != length || n != length || !allSet(cfg.clueSteps)) return;
    *f.taps = 0;
    *f.matched = 0;
    clearNested();
    if (plat::Clip* closeUp = b->parent()) closeUp->gotoAndPlay(cfg.solvedLabel);
}

}  // namespace puzzles
