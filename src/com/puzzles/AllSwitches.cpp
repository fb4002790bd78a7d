#include "com/puzzles/AllSwitches.h"

#include "com/shell/MainClass.h"
#include "com/puzzles/PuzzleKit.h"
#include "platform/platform.h"

namespace puzzles {

void AllSwitches::arm(const Config& cfg, const plat::ClipRef& closeUp) {
    if (!closeUp) return;
    for (int k = 1; k <= cfg.switches; ++k) {
        plat::ClipRef s = numbered(closeUp, cfg.prefix, k);
        if (!s) continue;
        s->setField("num", k);
        s->gotoAndStop(1);
        MainClass::arm(s, cfg.handler);
    }
}

void AllSwitches::tap(const Config& cfg, plat::Event& e) {
    plat::Clip* t = e.currentTarget;
    if (!t) return;
    // The switch named by the tapped clip's number plays its animation; it stays armed.
    if (plat::ClipRef s = numbered(t->parent(), cfg.prefix, numOf(*t))) s->gotoAndPlay(2);
    MainClass::DisabledFunc();
    void (*check)() = cfg.check;
    plat::P().clock.setTimeout(cfg.checkDelayMs, [check] {
        if (check) check();
        else MainClass::EnabledFunc();
    });
}

bool AllSwitches::allOn(const Config& cfg, const plat::Clip& closeUp) {
    int on = 0;
    for (int k = 1; k <= cfg.switches; ++k) {
        plat::ClipRef s = numbered(&closeUp, cfg.prefix, k);
        if (s && s->currentLabel() == cfg.onLabel) ++on;
    }
    return cfg.switches > 0 && on == cfg.switches;
}

void AllSwitches::check(const Config& cfg, const plat::ClipRef& closeUp) {
    if (!closeUp || !closeUp->onStage() || !allOn(cfg, *closeUp)) {
        MainClass::EnabledFunc();
        return;
    }
    for (int k = 1; k <= cfg.switches; ++k) MainClass::disarm(numbered(closeUp, cfg.prefix, k), cfg.handler);
    clearNested();
    // Input stays off until the close-up's result state.
    playOnLater(closeUp, cfg.solveDelayMs, cfg.solvedLabel);
}

}  // namespace puzzles
