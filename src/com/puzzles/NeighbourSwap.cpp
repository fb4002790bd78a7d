/*
 * Exchanges the faces of two neighbouring tokens and checks the arrangement after each swap. tap
 * selects the first token, then takes the second, turns input off and starts two slides; endSwap
 * follows from a timer or from the second slideEnded. The clips only seem to change places: they
 * return to their homes and trade frames instead. A set state.second means that a swap is running,
 * and taps are ignored until endSwap or arm clears it.
 */
#include "com/puzzles/NeighbourSwap.h"

#include <memory>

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

}  // namespace

plat::Handler NeighbourSwap::handler() const { return bound<NeighbourSwap, &NeighbourSwap::tap>(this); }

void NeighbourSwap::cancelLetGo() {
    // 0 stands for no pending timer, so this may be called at any time.
    if (state.letGo) plat::P().clock.clear(state.letGo);
    state.letGo = 0;
}

bool NeighbourSwap::neighbours(int a, int b) const {
    if (!cfg_.links) return b == a - 1 || b == a + 1;
    // Only the row of the first token is read, so a pair that should swap in either order of taps
    // has to be listed in both rows.
    const tbl::Ints& row = tbl::row(cfg_.links, a);
    for (std::size_t i = 1; i < row.size(); ++i)
        if (row[i] == b) return true;
    return false;
}

void NeighbourSwap::arm(const plat::ClipRef& closeUp) {
    cancelLetGo();
    glowOff(state.first);
    glowOff(state.second);
    state.first = nullptr;
    state.second = nullptr;
    state.matched = 0;
    state.slidesEnded = 0;
    if (!closeUp) return;
    for (int k = 1; k <= cfg_.tokens; ++k) {
        plat::ClipRef t = numbered(closeUp, cfg_.prefix, k);
        if (!t) continue;
        // A token without an entry in startFaces starts on face 1.
        int face = tbl::at(cfg_.startFaces, k, 1);
        t->gotoAndStop(face);
        t->setField(cfg_.faceField, face);
        t->setField("num", k);
        t->setField("dx", t->x());
        t->setField("dy", t->y());
        glowOff(t);
        lvl::armControl(t, handler());
    }
}

void NeighbourSwap::tap(plat::Event& e) {
    plat::ClipRef t = refOf(e.currentTarget);
    if (!t || state.second) return;  // a swap is running
    if (!state.first) {
        state.first = t;
        remember(cfg_, t);
        glowOn(t, cfg_.glow);
        return;
    }
    plat::ClipRef first = state.first;
    // A second tap on the first token counts as not next and is handled by the same rules as a tap
    // on a stranger.
    bool next = t != first && neighbours(numOf(*first), numOf(*t));

    if (!next) {
        if (cfg_.notNeighbour == NotNeighbour::KeepFirst) {
            if (t != first) return;  // the first selection stays
            glowOff(first);
            state.first = nullptr;
            return;
        }
        if (cfg_.notNeighbour == NotNeighbour::LetBothGo) {
            // Taken as the second and let go with the first at once.
            glowOff(first);
            glowOff(t);
            state.first = nullptr;
            return;
        }
        // The tapped token is never taken; the first goes a little later, unless a swap has
        // begun with it meanwhile.
        cancelLetGo();
        plat::WeakClip was = first;
        state.letGo = plat::P().clock.setTimeout(cfg_.letGoDelayMs, [this, was] {
            // The timer has fired, so its handle is dropped first; cancelLetGo would otherwise try
            // to clear a spent one.
            state.letGo = 0;
            plat::ClipRef w = was.lock();
            if (!w || state.first != w || state.second) return;
            glowOff(w);
            state.first = nullptr;
        });
        return;
    }

    cancelLetGo();
    state.second = t;
    // endSwap takes the faces from these fields, so both must be stored before the swap ends.
    remember(cfg_, first);
    remember(cfg_, t);
    glowOn(t, cfg_.glow);
    lvl::inputOff();
    state.slidesEnded = 0;
    plat::Tweens& tw = plat::P().tweens();
    if (cfg_.swapEnd == SwapEnd::BothSlidesEnded) {
        auto done = [this](const plat::ClipRef&) { slideEnded(); };
        // Each token heads for the other's stored home, not for its present position, so the
        // targets do not shift as the slides run.
        tw.to(first, cfg_.slideMs, {{plat::Prop::X, t->field("dx")}, {plat::Prop::Y, t->field("dy")}}, plat::Ease::QuadOut, done);
        tw.to(t, cfg_.slideMs, {{plat::Prop::X, first->field("dx")}, {plat::Prop::Y, first->field("dy")}}, plat::Ease::QuadOut, done);
        return;
    }
    tw.to(first, cfg_.slideMs, {{plat::Prop::X, t->field("dx")}, {plat::Prop::Y, t->field("dy")}});
    tw.to(t, cfg_.slideMs, {{plat::Prop::X, first->field("dx")}, {plat::Prop::Y, first->field("dy")}});
    // The delay has to outlast the slides, as the default 301 does against 300 ms: a slide still
    // running could move the tokens off again after endSwap has put them home.
    plat::P().clock.setTimeout(cfg_.swapEndDelayMs, [this] { endSwap(); });
}

void NeighbourSwap::slideEnded() {
    if (++state.slidesEnded < 2) return;
    state.slidesEnded = 0;
    endSwap();
}

void NeighbourSwap::endSwap() {
    state.slidesEnded = 0;
    plat::ClipRef a = state.first, b = state.second;
    if (!a || !b) return;  // nothing is swapping (the puzzle was set back meanwhile)
    // Both faces are read before either token changes. If a remembers 2 and b remembers 5, a goes
    // to frame 5 and b to frame 2; once both are home, the picture is the one the slides ended on.
    int faceA = remembered(cfg_, *a), faceB = remembered(cfg_, *b);
    a->gotoAndStop(faceB);
    b->gotoAndStop(faceA);
    remember(cfg_, a);
    remember(cfg_, b);
    home(a);
    home(b);
    glowOff(a);
    glowOff(b);
    // Cleared before the check, so that taps are accepted again as soon as input is back on.
    state.first = nullptr;
    state.second = nullptr;

    plat::Clip* closeUp = a->parent();
    int right = 0;
    for (int k = 1; k <= cfg_.tokens; ++k) {
        plat::ClipRef t = numbered(closeUp, cfg_.prefix, k);
        if (t && t->currentFrame() == tbl::at(cfg_.targetFaces, k, -1)) ++right;
    }
    state.matched = right;
    // With 9 tokens, solvedAt 7 accepts 7, 8 or 9 right faces, while 0 asks for all 9.
    const int needed = cfg_.solvedAt > 0 ? cfg_.solvedAt : cfg_.tokens;
    bool isSolved = cfg_.tokens > 0 && right >= needed && allSet(cfg_.clueSteps);
    state.matched = 0;
    if (!isSolved) {
        // Input has been off since the swap began; an unsolved check gives it back here, a solved
        // one leaves the choice to solved().
        lvl::inputOn();
        return;
    }
    for (int k = 1; k <= cfg_.tokens; ++k) lvl::disarmControl(numbered(closeUp, cfg_.prefix, k), handler());
    solved(closeUp ? closeUp->ref() : nullptr);
}

void NeighbourSwap::solved(const plat::ClipRef& closeUp) {
    if (cfg_.inputOnSolved) lvl::inputOn();
    else lvl::inputOff();
    setStep(cfg_.doneStep);
    // The done step is already recorded, so a missing close-up costs only the move to the solved
    // label.
    if (!closeUp) return;
    if (cfg_.solvedPlays) closeUp->gotoAndPlay(cfg_.solvedLabel);
    else closeUp->gotoAndStop(cfg_.solvedLabel);
}

}  // namespace puzzles
