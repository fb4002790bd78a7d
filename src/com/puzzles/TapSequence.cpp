#include "com/puzzles/TapSequence.h"

#include <memory>
#include <utility>

#include "com/shell/MainClass.h"
#include "com/puzzles/PuzzleKit.h"
#include "platform/platform.h"

namespace puzzles {

namespace {

void disarmAll(const TapSequence::Config& cfg, const plat::Clip* closeUp) {
    for (int k = 1; k <= cfg.buttons; ++k) MainClass::disarm(numbered(closeUp, cfg.prefix, k), cfg.handler);
}

void solved(const TapSequence::Config& cfg, plat::Clip& closeUp) {
    setStep(cfg.doneStep);
    for (int id : cfg.takeOut) MainClass::PannalSpliceFun(id);
    disarmAll(cfg, &closeUp);
    plat::ClipRef c = closeUp.ref();
    if (!cfg.solvedPlays) {
        c->gotoAndStop(cfg.solvedLabel);
        return;
    }
    std::weak_ptr<plat::Clip> w = c;
    const char* label = cfg.solvedLabel;
    plat::P().clock.setTimeout(cfg.pauseMs, [w, label] {
        if (plat::ClipRef clip = w.lock())
            if (clip->onStage()) clip->gotoAndPlay(label);
    });
}

}  // namespace

TapSequence::Config TapSequence::exact(const char* prefix, int buttons, const std::string* code, std::vector<int> clues,
                                       int done, const plat::Glow& glow, plat::Handler handler) {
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
    t.handler = handler;
    return t;
}

bool TapSequence::isPrefix(const std::string& entry, const std::string& code) {
    return entry.size() <= code.size() && code.compare(0, entry.size(), entry) == 0;
}

void TapSequence::arm(const Config& cfg, const Fields& f, const plat::ClipRef& closeUp) {
    if (f.entry) f.entry->clear();
    if (f.last) {
        glowOff(*f.last);
        *f.last = nullptr;
    }
    if (!closeUp || (cfg.form == Form::Prefix && !allSet(cfg.clueSteps))) return;
    for (int k = 1; k <= cfg.buttons; ++k) {
        plat::ClipRef b = numbered(closeUp, cfg.prefix, k);
        if (b) b->setField("num", k);
        MainClass::arm(b, cfg.handler);
    }
}

void TapSequence::tap(const Config& cfg, const Fields& f, plat::Event& e) {
    plat::Clip* b = e.currentTarget;
    plat::Clip* closeUp = b ? b->parent() : nullptr;
    if (!b || !closeUp || !f.entry || !cfg.code) return;
    std::string& entry = *f.entry;
    entry += b->name();
    if (b->currentFrame() < b->totalFrames()) b->gotoAndStop(b->currentFrame() + 1);
    const std::string& code = *cfg.code;

    if (cfg.form == Form::Prefix) {
        if (!isPrefix(entry, code)) {
            entry.clear();
            MainClass::DisabledFunc();
            const Config* c = &cfg;
            Fields fl = f;
            std::weak_ptr<plat::Clip> w = closeUp->ref();
            plat::P().clock.setTimeout(cfg.pauseMs, [c, fl, w] {
                MainClass::EnabledFunc();
                plat::ClipRef cu = w.lock();
                if (!cu || !cu->onStage()) return;
                for (int k = 1; k <= c->buttons; ++k)
                    if (plat::ClipRef btn = numbered(cu, c->prefix, k)) btn->gotoAndStop(1);
                arm(*c, fl, cu);
            });
            return;
        }
        if (entry == code && allSet(cfg.clueSteps)) solved(cfg, *closeUp);
        return;
    }

    // Exact: the tapped button glows while input is off for the pause.
    plat::ClipRef btn = b->ref();
    if (f.last) {
        glowOff(*f.last);
        *f.last = btn;
    }
    glowOn(btn, cfg.glow);
    MainClass::DisabledFunc();
    std::weak_ptr<plat::Clip> glowing = btn;
    plat::P().clock.setTimeout(cfg.pauseMs, [glowing] {
        MainClass::EnabledFunc();
        glowOff(glowing.lock());
    });
    if (entry == code && allSet(cfg.clueSteps)) solved(cfg, *closeUp);
}

}  // namespace puzzles
