/*
 * Runs a puzzle whose only state is the label each switch clip stands on. A tap starts the
 * switch's animation and a timer, and the check reads the labels once the timer fires, so the
 * delay has to cover the animation. Input goes off at the tap, and an unsolved check has to bring
 * it back.
 */
#include "com/puzzles/AllSwitches.h"

#include <memory>

#include "com/puzzles/PuzzleKit.h"
#include "platform/platform.h"

namespace puzzles {

plat::Handler AllSwitches::handler() const { return bound<AllSwitches, &AllSwitches::tap>(this); }

void AllSwitches::arm(const plat::ClipRef& closeUp) {
    if (!closeUp) return;
    for (int k = 1; k <= cfg_.switches; ++k) {
        plat::ClipRef s = numbered(closeUp, cfg_.prefix, k);
        if (!s) continue;
        // tap() reads this number back to find which switch was hit.
        s->setField("num", k);
        s->gotoAndStop(1);
        lvl::armControl(s, handler());
    }
}

void AllSwitches::tap(plat::Event& e) {
    plat::Clip* t = e.currentTarget;
    if (!t) return;
    // The switch named by the tapped clip's number plays its animation; it stays armed.
    if (plat::ClipRef s = numbered(t->parent(), cfg_.prefix, numOf(*t))) s->gotoAndPlay(2);
    lvl::inputOff();
    // Held weakly so that the timer does not keep a closed close-up alive; check() then gets null
    // and just restores input.
    plat::WeakClip closeUp = t->parent() ? t->parent()->ref() : nullptr;
    plat::P().clock.setTimeout(cfg_.checkDelayMs, [this, closeUp] { check(closeUp.lock()); });
}

bool AllSwitches::allOn(const plat::Clip& closeUp) const {
    int on = 0;
    for (int k = 1; k <= cfg_.switches; ++k) {
        plat::ClipRef s = numbered(&closeUp, cfg_.prefix, k);
        if (s && s->currentLabel() == cfg_.onLabel) ++on;
    }
    // With no switches configured, 0 == 0 would count as solved, hence the first test.
    return cfg_.switches > 0 && on == cfg_.switches;
}

void AllSwitches::check(const plat::ClipRef& closeUp) {
    if (!closeUp || !closeUp->onStage() || !allOn(*closeUp)) {
        lvl::inputOn();
        return;
    }
    for (int k = 1; k <= cfg_.switches; ++k) lvl::disarmControl(numbered(closeUp, cfg_.prefix, k), handler());
    clearNested();
    // Input stays off until the close-up's result state.
    playOnLater(closeUp, cfg_.solveDelayMs, cfg_.solvedLabel);
}

}  // namespace puzzles
