/*
 * Builds a text from the names of the tapped buttons and compares it with the code. Both forms
 * share the entry, the arming and the solving step, and part ways in tap after the button has
 * moved on a frame. The Prefix form starts over through arm after a wrong tap; the Exact form
 * keeps adding to the entry until the buttons are armed again.
 */
#include "com/puzzles/TapSequence.h"

#include <memory>
#include <utility>

#include "com/puzzles/PuzzleKit.h"
#include "platform/platform.h"

namespace puzzles {

plat::Handler TapSequence::handler() const { return bound<TapSequence, &TapSequence::tap>(this); }

void TapSequence::solved(plat::Clip& closeUp) {
    setStep(cfg_.doneStep);
    for (int id : cfg_.takeOut) lvl::takeOut(id);
    // The handlers come off at once, so a tap during the pause before playing on cannot add to the
    // entry or solve the code twice.
    for (int k = 1; k <= cfg_.buttons; ++k) lvl::disarmControl(numbered(&closeUp, cfg_.prefix, k), handler());
    plat::ClipRef c = closeUp.ref();
    if (!cfg_.solvedPlays) {
        c->gotoAndStop(cfg_.solvedLabel);
        return;
    }
    plat::WeakClip w = c;
    const char* label = cfg_.solvedLabel;
    plat::P().clock.setTimeout(cfg_.pauseMs, [w, label] {
        if (plat::ClipRef clip = w.lock())
            if (clip->onStage()) clip->gotoAndPlay(label);
    });
}

TapSequence::Config TapSequence::exact(const char* prefix, int buttons, const std::string* code, std::vector<int> clues,
                                       int done, const plat::Glow& glow) {
    Config t;
    t.prefix = prefix;
    t.buttons = buttons;
    t.code = code;
    t.form = Form::Exact;
    t.clueSteps = std::move(clues);
    t.doneStep = done;
    t.pauseMs = 300;
    t.solvedLabel = "a3";
    t.solvedPlays = true;
    t.glow = glow;
    return t;
}

bool TapSequence::isPrefix(const std::string& entry, const std::string& code) {
    return entry.size() <= code.size() && code.compare(0, entry.size(), entry) == 0;
}

void TapSequence::arm(const plat::ClipRef& closeUp) {
    // The glow goes first, because clearing the state drops the handle of the button that has it.
    glowOff(state.last);
    state = {};
    if (!closeUp || (cfg_.form == Form::Prefix && !allSet(cfg_.clueSteps))) return;
    for (int k = 1; k <= cfg_.buttons; ++k) {
        plat::ClipRef b = numbered(closeUp, cfg_.prefix, k);
        if (b) b->setField("num", k);
        lvl::armControl(b, handler());
    }
}

void TapSequence::tap(plat::Event& e) {
    plat::Clip* b = e.currentTarget;
    plat::Clip* closeUp = b ? b->parent() : nullptr;
    if (!b || !closeUp || !cfg_.code) return;
    std::string& entry = state.entry;
    entry += b->name();
    if (b->currentFrame() < b->totalFrames()) b->gotoAndStop(b->currentFrame() + 1);
    const std::string& code = *cfg_.code;

    if (cfg_.form == Form::Prefix) {
        // With code "d2d1", the entry "d2" passes and "d2d2" fails at the second tap.
        if (!isPrefix(entry, code)) {
            entry.clear();
            lvl::inputOff();
            plat::WeakClip w = closeUp->ref();
            plat::P().clock.setTimeout(cfg_.pauseMs, [this, w] {
                // Input comes on before the close-up is looked at, so it returns even when the
                // close-up has been left meanwhile.
                lvl::inputOn();
                plat::ClipRef cu = w.lock();
                if (!cu || !cu->onStage()) return;
                for (int k = 1; k <= cfg_.buttons; ++k)
                    if (plat::ClipRef btn = numbered(cu, cfg_.prefix, k)) btn->gotoAndStop(1);
                arm(cu);
            });
            return;
        }
        if (entry == code && allSet(cfg_.clueSteps)) solved(*closeUp);
        return;
    }

    // Exact: the tapped button glows while input is off for the pause.
    plat::ClipRef btn = b->ref();
    // Old glow off, then new glow on: if the same button is tapped twice, the other order would
    // wipe the glow just set.
    glowOff(state.last);
    state.last = btn;
    glowOn(btn, cfg_.glow);
    lvl::inputOff();
    plat::WeakClip glowing = btn;
    plat::P().clock.setTimeout(cfg_.pauseMs, [glowing] {
        lvl::inputOn();
        glowOff(glowing.lock());
    });
    if (entry == code && allSet(cfg_.clueSteps)) solved(*closeUp);
}

}  // namespace puzzles
