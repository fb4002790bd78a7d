/*
 * Slides pieces over a grid of cells and tells when the goal cells are covered. No piece's cell is
 * stored: overlap tests between markers find it, and the "prop" field of a cell tells whether it
 * is taken. A press turns input off, moves the taken marks at once, starts the slides and sets a
 * timer. When the timer fires, the check either ends the grid or gives input back. The handle of
 * that timer is the link between press, cancel and reset, so it must be cleared before the state
 * is.
 */
#include "com/puzzles/SlidingGrid.h"

#include <cmath>
#include <memory>
#include <string>

#include "com/puzzles/PuzzleKit.h"
#include "platform/platform.h"
#include "platform/tween.h"

namespace puzzles {

namespace {

plat::ClipRef markerOf(const SlidingGrid::Config& cfg, const plat::ClipRef& c) {
    return c ? c->child(cfg.marker) : nullptr;
}

bool covers(const SlidingGrid::Config& cfg, const plat::ClipRef& a, const plat::ClipRef& b) {
    plat::ClipRef da = markerOf(cfg, a), db = markerOf(cfg, b);
    return da && db && da->hitTestObject(*db);
}

// A cell that does not exist counts as taken, so nothing can move into it.
bool taken(const plat::ClipRef& cell) { return !cell || cell->field("prop") != 0; }
void mark(const plat::ClipRef& cell, bool on) {
    if (cell) cell->setField("prop", on ? 1 : 0);
}

}  // namespace

tbl::IntRows SlidingGrid::sources(int cols, int rows) {
    tbl::IntRows t(5);
    // Cells count row by row from 1: with 12 columns, row 2, column 3 is (2 - 1) * 12 + 3 = 15.
    auto cell = [cols](int r, int c) { return (r - 1) * cols + c; };
    // The row nearest the edge of travel comes first, so a front piece frees its cell before the
    // piece behind it is tested. In the other order a line of pieces would break up, its front
    // piece moving alone.
    for (int r = rows - 1; r >= 1; --r)
        for (int c = 1; c <= cols; ++c) t[1].push_back(cell(r, c));
    for (int r = 2; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c) t[2].push_back(cell(r, c));
    for (int r = 1; r <= rows; ++r)
        for (int c = cols - 1; c >= 1; --c) t[3].push_back(cell(r, c));
    for (int r = 1; r <= rows; ++r)
        for (int c = 2; c <= cols; ++c) t[4].push_back(cell(r, c));
    return t;
}

tbl::IntRows SlidingGrid::destinations(int cols, int rows) {
    tbl::IntRows src = sources(cols, rows);
    // Indexed by arrow: with 12 columns, arrow 1 takes cell 73 to 85 and arrow 4 takes cell 2 to
    // 1.
    const int step[5] = {0, cols, -cols, 1, -1};
    tbl::IntRows t(5);
    for (int k = 1; k <= 4; ++k)
        for (int s : src[static_cast<std::size_t>(k)]) t[static_cast<std::size_t>(k)].push_back(s + step[k]);
    // The column moves' destination rows end on one more entry, their last source again (85 and
    // 96 on the 12 × 8 grid), as the game's tables hold them.
    if (!src[3].empty()) t[3].push_back(src[3].back());
    if (!src[4].empty()) t[4].push_back(src[4].back());
    return t;
}

int SlidingGrid::threshold(const Config& cfg, double r) {
    // With span 6 and base 20, r = 0 gives 20, r = 0.5 gives 23 and r = 0.99 gives 26.
    return static_cast<int>(std::ceil(r * cfg.skipSpan)) + cfg.skipBase;
}

plat::Handler SlidingGrid::arrowHandler() const { return bound<SlidingGrid, &SlidingGrid::press>(this); }
plat::Handler SlidingGrid::skipHandler() const { return bound<SlidingGrid, &SlidingGrid::skip>(this); }
plat::Handler SlidingGrid::resetHandler() const { return bound<SlidingGrid, &SlidingGrid::resetButton>(this); }

void SlidingGrid::disarmControls(const plat::ClipRef& closeUp) const {
    for (int k = 1; k <= 4; ++k)
        if (plat::ClipRef a = numbered(closeUp, cfg_.arrowPrefix, k)) a->removeListener(plat::EventType::Tap, arrowHandler());
    lvl::disarmControl(closeUp ? closeUp->child(cfg_.skipName) : nullptr, skipHandler());
    if (plat::ClipRef r = closeUp ? closeUp->child(cfg_.resetName) : nullptr)
        r->removeListener(plat::EventType::Tap, resetHandler());
}

void SlidingGrid::clearWork() {
    state.tempposArr.clear();
    state.tempmovArr.clear();
    state.mClip = nullptr;
}

void SlidingGrid::reset() {
    // The timer handle lives in the state, so the check is dropped before the state is
    // overwritten; otherwise it would still fire.
    cancel();
    state = {};
}

void SlidingGrid::arm(const plat::ClipRef& closeUp) {
    if (!closeUp) return;
    cancel();
    plat::ClipRef skipBtn = closeUp->child(cfg_.skipName);
    if (skipBtn) skipBtn->setVisible(false);
    // RandCount is left alone here, so failed checks from before a new arming count towards the
    // new threshold.
    state.RandNum = threshold(cfg_, plat::P().random());
    lvl::armControl(skipBtn, skipHandler());
    // initFun: the taken marks, the arrows, the reset button (no hand cursor on either).
    const int cells = cfg_.cols * cfg_.rows;
    for (int n = 1; n <= cells; ++n) mark(numbered(closeUp, cfg_.cellPrefix, n), tbl::at(cfg_.hitpropArr, n) != 0);
    for (int k = 1; k <= 4; ++k)
        if (plat::ClipRef a = numbered(closeUp, cfg_.arrowPrefix, k)) {
            a->setField("num", k);
            a->addListener(plat::EventType::Tap, arrowHandler());
        }
    if (plat::ClipRef r = closeUp->child(cfg_.resetName)) r->addListener(plat::EventType::Tap, resetHandler());
}

void SlidingGrid::press(plat::Event& e) {
    plat::Clip* arrow = e.currentTarget;
    plat::Clip* parent = arrow ? arrow->parent() : nullptr;
    // All the guards come before input goes off, since a press that sets no timer would have
    // nothing to turn it on again.
    if (!arrow || !parent || !cfg_.posArr || !cfg_.movArr) return;
    if (state.pending != 0) return;  // one check at a time
    const int k = numOf(*arrow);
    if (k < 1 || k > 4) return;
    plat::ClipRef closeUp = parent->ref();
    lvl::inputOff();
    state.mClip = arrow->ref();
    const tbl::Ints& src = tbl::row(cfg_.posArr, k);
    const tbl::Ints& dst = tbl::row(cfg_.movArr, k);
    state.tempposArr = src;
    state.tempmovArr = dst;
    // Every overlap test sees the pieces where they stood before the press: the slides move them
    // only on the next frames.
    for (std::size_t i = 0; i < src.size() && i < dst.size(); ++i) {
        plat::ClipRef from = numbered(closeUp, cfg_.cellPrefix, src[i]);
        plat::ClipRef to = numbered(closeUp, cfg_.cellPrefix, dst[i]);
        if (!from || !to) continue;
        for (int p = 1; p <= cfg_.pieces; ++p) {
            plat::ClipRef piece = numbered(closeUp, cfg_.piecePrefix, p);
            // Pieces in cells 1 and 2, arrow 3: the pair 2 to 3 comes first, frees 2 and takes 3,
            // then 1 to 2 finds 2 free. Had 3 been taken, 2 would stay taken and both pieces would
            // stay put.
            if (!piece || !covers(cfg_, piece, from) || taken(to)) continue;
            mark(from, false);
            mark(to, true);
            plat::P().tweens().to(piece, cfg_.tweenMs, {{plat::Prop::X, to->x()}, {plat::Prop::Y, to->y()}},
                                  plat::Ease::SineIn);
        }
    }
    plat::WeakClip w = closeUp;
    // checkMs has to be longer than tweenMs (550 against 500), or the overlap tests would meet
    // pieces still sliding.
    state.pending = plat::P().clock.setTimeout(cfg_.checkMs, [this, w] {
        state.pending = 0;
        plat::ClipRef cu = w.lock();
        if (!cu || !cu->onStage()) {
            lvl::inputOn();
            return;
        }
        check(cu);
    });
}

void SlidingGrid::check(const plat::ClipRef& closeUp) {
    clearWork();
    // Entry 0 of the one-based table is no goal: a size of 5 means 4 goals.
    const int goals = cfg_.hitArr ? static_cast<int>(cfg_.hitArr->size()) - 1 : 0;
    for (int g = 1; g <= goals; ++g) {
        plat::ClipRef cell = numbered(closeUp, cfg_.cellPrefix, tbl::at(cfg_.hitArr, g));
        state.finhitClip = cell;
        state.hitCheckArr = tbl::row(cfg_.hitposArr, g);
        for (int p : tbl::row(cfg_.hitposArr, g)) {
            plat::ClipRef piece = numbered(closeUp, cfg_.piecePrefix, p);
            state.tempfinClip = piece;
            if (cell && piece && covers(cfg_, cell, piece)) {
                state.hitCount += 1;
                // A goal counts once even if two pieces overlap it, so hitCount can reach the
                // number of goals only when each is covered.
                break;
            }
        }
    }
    if (goals > 0 && state.hitCount == goals) {
        end(closeUp);
    } else {
        lvl::inputOn();
        state.RandCount += 1;
        state.hitCount = 0;
    }
    if (state.RandCount >= state.RandNum)
        if (plat::ClipRef s = closeUp->child(cfg_.skipName)) s->setVisible(true);
}

void SlidingGrid::skip(plat::Event& e) {
    plat::Clip* b = e.currentTarget;
    plat::Clip* parent = b ? b->parent() : nullptr;
    // The button is armed from the start, while still hidden, so the count is tested here too.
    if (!parent || state.RandCount < state.RandNum) return;
    // cancel may turn input on and end turns it off, so they must run in this order.
    cancel();
    end(parent->ref());
}

void SlidingGrid::resetButton(plat::Event& e) {
    plat::Clip* b = e.currentTarget;
    plat::Clip* parent = b ? b->parent() : nullptr;
    if (!b || !parent) return;
    b->removeListener(plat::EventType::Tap, resetHandler());
    cancel();
    parent->gotoAndStop(cfg_.resetLabel);
}

void SlidingGrid::end(const plat::ClipRef& closeUp) {
    if (!closeUp) return;
    lvl::inputOff();  // on again at the state that follows
    disarmControls(closeUp);
    if (cfg_.doneStep) setStep(cfg_.doneStep);
    plat::WeakClip w = closeUp;
    const char* label = cfg_.endLabel;
    plat::P().clock.setTimeout(cfg_.endMs, [w, label] {
        if (plat::ClipRef c = w.lock())
            if (c->onStage()) c->gotoAndPlay(label);
    });
}

void SlidingGrid::cancel() {
    // With no check pending, input is left as it is, so a call after the end of the grid does not
    // turn it on early.
    if (state.pending == 0) return;
    if (plat::hasPlatform()) plat::P().clock.clear(state.pending);
    state.pending = 0;
    clearWork();
    lvl::inputOn();
}

}  // namespace puzzles
