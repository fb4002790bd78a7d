#include "com/puzzles/NeighbourSwap.h"

#include <memory>

#include "com/shell/MainClass.h"
#include "com/puzzles/PuzzleKit.h"
#include "platform/platform.h"

namespace puzzles {

namespace {

void remember(const NeighbourSwap::Config& cfg, const plat::ClipRef& t) {
    if (t) t->setField(cfg.faceField, t->currentFrame());
}

int remembered(const NeighbourSwap::Config& cfg, const plat::Clip& t) { return tbl::toInt(t.field(cfg.faceField)); }

void home(const plat::ClipRef& t) {
    if (t) t->setPos(t->field("dx"), t->field("dy"));
}

void cancelLetGo(NeighbourSwap::Run& run) {
    if (run.letGo) plat::P().clock.clear(run.letGo);
    run.letGo = 0;
}

}  // namespace

void NeighbourSwap::Run::reset() {
    slidesEnded = 0;
    letGo = 0;
}

bool NeighbourSwap::neighbours(const Config& cfg, int a, int b) {
    if (!cfg.links) return b == a - 1 || b == a + 1;
    const tbl::Ints& row = tbl::row(cfg.links, a);
    for (std::size_t i = 1; i < row.size(); ++i)
        if (row[i] == b) return true;
    return false;
}

void NeighbourSwap::arm(const Config& cfg, const Fields& f, Run& run, const plat::ClipRef& closeUp) {
    cancelLetGo(run);
    run.slidesEnded = 0;
    glowOff(*f.first);
    glowOff(*f.second);
    *f.first = nullptr;
    *f.second = nullptr;
    if (f.matched) *f.matched = 0;
    if (!closeUp) return;
    for (int k = 1; k <= cfg.tokens; ++k) {
        plat::ClipRef t = numbered(closeUp, cfg.prefix, k);
        if (!t) continue;
        int face = tbl::at(cfg.startFaces, k, 1);
        t->gotoAndStop(face);
        t->setField(cfg.faceField, face);
        t->setField("num", k);
        t->setField("dx", t->x());
        t->setField("dy", t->y());
        glowOff(t);
        MainClass::arm(t, cfg.handler);
    }
}

void NeighbourSwap::tap(const Config& cfg, const Fields& f, Run& run, plat::Event& e) {
    plat::ClipRef t = refOf(e.currentTarget);
    if (!t || *f.second) return;  // a swap is running
    if (!*f.first) {
        *f.first = t;
        remember(cfg, t);
        glowOn(t, cfg.glow);
        return;
    }
    plat::ClipRef first = *f.first;
    bool next = t != first && neighbours(cfg, numOf(*first), numOf(*t));

    if (!next) {
        if (cfg.notNeighbour == NotNeighbour::KeepFirst) {
            if (t != first) return;  // the first selection stays
            glowOff(first);
            *f.first = nullptr;
            return;
        }
        if (cfg.notNeighbour == NotNeighbour::LetBothGo) {
            // Taken as the second and let go with the first at once.
            glowOff(first);
            glowOff(t);
            *f.first = nullptr;
            return;
        }
        // The tapped token is never taken; the first goes a little later, unless a swap has
        // begun with it meanwhile.
        cancelLetGo(run);
        std::weak_ptr<plat::Clip> was = first;
        plat::ClipRef* firstField = f.first;
        plat::ClipRef* secondField = f.second;
        run.letGo = plat::P().clock.setTimeout(cfg.letGoDelayMs, [&run, was, firstField, secondField] {
            run.letGo = 0;
            plat::ClipRef w = was.lock();
            if (!w || *firstField != w || *secondField) return;
            glowOff(w);
            *firstField = nullptr;
        });
        return;
    }

    cancelLetGo(run);
    *f.second = t;
    remember(cfg, first);
    remember(cfg, t);
    glowOn(t, cfg.glow);
    MainClass::DisabledFunc();
    run.slidesEnded = 0;
    if (f.slidesEnded) *f.slidesEnded = 0;
    plat::Tweens& tw = plat::P().tweens();
    if (cfg.swapEnd == SwapEnd::BothSlidesEnded) {
        const Config* c = &cfg;
        Fields fl = f;
        Run* r = &run;
        auto done = [c, fl, r](const plat::ClipRef&) {
            if (c->onSlideEnd) c->onSlideEnd();
            else slideEnded(*c, fl, *r);
        };
        tw.to(first, cfg.slideMs, {{plat::Prop::X, t->field("dx")}, {plat::Prop::Y, t->field("dy")}}, plat::Ease::QuadOut, done);
        tw.to(t, cfg.slideMs, {{plat::Prop::X, first->field("dx")}, {plat::Prop::Y, first->field("dy")}}, plat::Ease::QuadOut, done);
        return;
    }
    tw.to(first, cfg.slideMs, {{plat::Prop::X, t->field("dx")}, {plat::Prop::Y, t->field("dy")}});
    tw.to(t, cfg.slideMs, {{plat::Prop::X, first->field("dx")}, {plat::Prop::Y, first->field("dy")}});
    const Config* c = &cfg;
    Fields fl = f;
    Run* r = &run;
    plat::P().clock.setTimeout(cfg.swapEndDelayMs, [c, fl, r] {
        if (c->onSwapEnd) c->onSwapEnd();
        else endSwap(*c, fl, *r);
    });
}

void NeighbourSwap::slideEnded(const Config& cfg, const Fields& f, Run& run) {
    int& ended = f.slidesEnded ? *f.slidesEnded : run.slidesEnded;
    if (++ended < 2) return;
    ended = 0;
    endSwap(cfg, f, run);
}

void NeighbourSwap::endSwap(const Config& cfg, const Fields& f, Run& run) {
    run.slidesEnded = 0;
    if (f.slidesEnded) *f.slidesEnded = 0;
    plat::ClipRef a = *f.first, b = *f.second;
    if (!a || !b) return;  // nothing is swapping (the puzzle was set back meanwhile)
    int faceA = remembered(cfg, *a), faceB = remembered(cfg, *b);
    a->gotoAndStop(faceB);
    b->gotoAndStop(faceA);
    remember(cfg, a);
    remember(cfg, b);
    home(a);
    home(b);
    glowOff(a);
    glowOff(b);
    *f.first = nullptr;
    *f.second = nullptr;

    plat::Clip* closeUp = a->parent();
    int right = 0;
    for (int k = 1; k <= cfg.tokens; ++k) {
        plat::ClipRef t = numbered(closeUp, cfg.prefix, k);
        if (t && t->currentFrame() == tbl::at(cfg.targetFaces, k, -1)) ++right;
    }
    if (f.matched) *f.matched = right;
    const int needed = cfg.solvedAt > 0 ? cfg.solvedAt : cfg.tokens;
    bool solved = cfg.tokens > 0 && right >= needed && allSet(cfg.clueSteps);
    if (f.matched) *f.matched = 0;
    if (!solved) {
        MainClass::EnabledFunc();
        return;
    }
    if (cfg.onSolved) {
        MainClass::EnabledFunc();
        for (int k = 1; k <= cfg.tokens; ++k) MainClass::disarm(numbered(closeUp, cfg.prefix, k), cfg.handler);
        cfg.onSolved(closeUp ? closeUp->ref() : nullptr);
        return;
    }
    if (cfg.inputOnSolved) MainClass::EnabledFunc();
    else MainClass::DisabledFunc();
    for (int k = 1; k <= cfg.tokens; ++k) MainClass::disarm(numbered(closeUp, cfg.prefix, k), cfg.handler);
    setStep(cfg.doneStep);
    if (!closeUp) return;
    if (cfg.solvedPlays) closeUp->gotoAndPlay(cfg.solvedLabel);
    else closeUp->gotoAndStop(cfg.solvedLabel);
}

}  // namespace puzzles
