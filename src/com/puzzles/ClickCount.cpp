#include "com/puzzles/ClickCount.h"

#include "com/shell/MainClass.h"
#include "com/puzzles/PuzzleKit.h"

namespace puzzles {

void ClickCount::arm(const Config& cfg, const plat::ClipRef& closeUp) {
    if (!closeUp) return;
    for (int k = 1; k <= cfg.parts; ++k) {
        plat::ClipRef p = numbered(closeUp, cfg.prefix, k);
        if (!p) continue;
        p->gotoAndStop(1);
        p->setField(cfg.countField, 0);
        MainClass::arm(p, cfg.handler);
    }
}

bool ClickCount::matches(const Config& cfg, const plat::Clip& closeUp) {
    int right = 0;
    for (int k = 1; k <= cfg.parts; ++k) {
        plat::ClipRef p = numbered(&closeUp, cfg.prefix, k);
        if (p && numOf(*p, cfg.countField) == tbl::at(cfg.answer, k, -1)) ++right;
    }
    return cfg.parts > 0 && right == cfg.parts;
}

void ClickCount::tap(const Config& cfg, plat::Event& e) {
    plat::Clip* p = e.currentTarget;
    if (!p) return;
    p->setField(cfg.countField, numOf(*p, cfg.countField) + 1);
    plat::Clip* closeUp = p->parent();
    if (!closeUp || !matches(cfg, *closeUp) || !allSet(cfg.clueSteps)) return;

    for (int k = 1; k <= cfg.parts; ++k) MainClass::disarm(numbered(closeUp, cfg.prefix, k), cfg.handler);
    clearNested();
    MainClass::DisabledFunc();
    playOnLater(closeUp->ref(), cfg.solveDelayMs, cfg.solvedLabel);
}

}  // namespace puzzles
