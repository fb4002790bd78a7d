#include "com/puzzles/SlidingGrid.h"

#include <cmath>
#include <memory>
#include <string>

#include "com/shell/MainClass.h"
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

bool taken(const plat::ClipRef& cell) { return !cell || cell->field("prop") != 0; }
void mark(const plat::ClipRef& cell, bool on) {
    if (cell) cell->setField("prop", on ? 1 : 0);
}

void disarmControls(const SlidingGrid::Config& cfg, const plat::ClipRef& closeUp) {
    for (int k = 1; k <= 4; ++k)
        if (plat::ClipRef a = numbered(closeUp, cfg.arrowPrefix, k)) a->removeListener(plat::EventType::Tap, cfg.arrowHandler);
    MainClass::disarm(closeUp ? closeUp->child(cfg.skipName) : nullptr, cfg.skipHandler);
    if (plat::ClipRef r = closeUp ? closeUp->child(cfg.resetName) : nullptr)
        r->removeListener(plat::EventType::Tap, cfg.resetHandler);
}

void clearWork(const SlidingGrid::Fields& f) {
    if (f.tempposArr) f.tempposArr->clear();
    if (f.tempmovArr) f.tempmovArr->clear();
    if (f.mClip) *f.mClip = nullptr;
}

}  // namespace

tbl::IntRows SlidingGrid::sources(int cols, int rows) {
    tbl::IntRows t(5);
    auto cell = [cols](int r, int c) { return (r - 1) * cols + c; };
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
    return static_cast<int>(std::ceil(r * cfg.skipSpan)) + cfg.skipBase;
}

void SlidingGrid::start(const Config& cfg, const Fields& f, const plat::ClipRef& closeUp) {
    if (!closeUp) return;
    cancel(f);
    plat::ClipRef skipBtn = closeUp->child(cfg.skipName);
    if (skipBtn) skipBtn->setVisible(false);
    if (f.RandNum) *f.RandNum = threshold(cfg, plat::P().random());
    MainClass::arm(skipBtn, cfg.skipHandler);
    // initFun: the taken marks, the arrows, the reset button (no hand cursor on either).
    const int cells = cfg.cols * cfg.rows;
    for (int n = 1; n <= cells; ++n) mark(numbered(closeUp, cfg.cellPrefix, n), tbl::at(f.hitpropArr, n) != 0);
    for (int k = 1; k <= 4; ++k)
        if (plat::ClipRef a = numbered(closeUp, cfg.arrowPrefix, k)) {
            a->setField("num", k);
            a->addListener(plat::EventType::Tap, cfg.arrowHandler);
        }
    if (plat::ClipRef r = closeUp->child(cfg.resetName)) r->addListener(plat::EventType::Tap, cfg.resetHandler);
}

void SlidingGrid::press(const Config& cfg, const Fields& f, plat::Event& e) {
    plat::Clip* arrow = e.currentTarget;
    plat::Clip* parent = arrow ? arrow->parent() : nullptr;
    if (!arrow || !parent || !f.posArr || !f.movArr) return;
    if (f.pending && *f.pending != 0) return;  // one check at a time
    const int k = numOf(*arrow);
    if (k < 1 || k > 4) return;
    plat::ClipRef closeUp = parent->ref();
    MainClass::DisabledFunc();
    if (f.mClip) *f.mClip = arrow->ref();
    const tbl::Ints& src = tbl::row(f.posArr, k);
    const tbl::Ints& dst = tbl::row(f.movArr, k);
    if (f.tempposArr) *f.tempposArr = src;
    if (f.tempmovArr) *f.tempmovArr = dst;
    // Every overlap test sees the pieces where they stood before the press: the slides move them
    // only on the next frames.
    for (std::size_t i = 0; i < src.size() && i < dst.size(); ++i) {
        plat::ClipRef from = numbered(closeUp, cfg.cellPrefix, src[i]);
        plat::ClipRef to = numbered(closeUp, cfg.cellPrefix, dst[i]);
        if (!from || !to) continue;
        for (int p = 1; p <= cfg.pieces; ++p) {
            plat::ClipRef piece = numbered(closeUp, cfg.piecePrefix, p);
            if (!piece || !covers(cfg, piece, from) || taken(to)) continue;
            mark(from, false);
            mark(to, true);
            plat::P().tweens().to(piece, cfg.tweenMs, {{plat::Prop::X, to->x()}, {plat::Prop::Y, to->y()}},
                                  plat::Ease::SineIn);
        }
    }
    const Config* c = &cfg;
    Fields fl = f;
    std::weak_ptr<plat::Clip> w = closeUp;
    plat::Clock::Handle h = plat::P().clock.setTimeout(cfg.checkMs, [c, fl, w] {
        if (fl.pending) *fl.pending = 0;
        plat::ClipRef cu = w.lock();
        if (!cu || !cu->onStage()) {
            MainClass::EnabledFunc();
            return;
        }
        check(*c, fl, cu);
    });
    if (f.pending) *f.pending = h;
}

void SlidingGrid::check(const Config& cfg, const Fields& f, const plat::ClipRef& closeUp) {
    clearWork(f);
    if (!f.hitCount) return;
    const int goals = f.hitArr ? static_cast<int>(f.hitArr->size()) - 1 : 0;
    for (int g = 1; g <= goals; ++g) {
        plat::ClipRef cell = numbered(closeUp, cfg.cellPrefix, tbl::at(f.hitArr, g));
        if (f.finhitClip) *f.finhitClip = cell;
        if (f.hitCheckArr) *f.hitCheckArr = tbl::row(f.hitposArr, g);
        for (int p : tbl::row(f.hitposArr, g)) {
            plat::ClipRef piece = numbered(closeUp, cfg.piecePrefix, p);
            if (f.tempfinClip) *f.tempfinClip = piece;
            if (cell && piece && covers(cfg, cell, piece)) {
                *f.hitCount += 1;
                break;
            }
        }
    }
    if (goals > 0 && *f.hitCount == goals) {
        end(cfg, f, closeUp);
    } else {
        MainClass::EnabledFunc();
        if (f.RandCount) *f.RandCount += 1;
        *f.hitCount = 0;
    }
    if (f.RandCount && f.RandNum && *f.RandCount >= *f.RandNum)
        if (plat::ClipRef s = closeUp->child(cfg.skipName)) s->setVisible(true);
}

void SlidingGrid::skip(const Config& cfg, const Fields& f, plat::Event& e) {
    plat::Clip* b = e.currentTarget;
    plat::Clip* parent = b ? b->parent() : nullptr;
    if (!parent || !f.RandCount || !f.RandNum || *f.RandCount < *f.RandNum) return;
    cancel(f);
    end(cfg, f, parent->ref());
}

void SlidingGrid::reset(const Config& cfg, const Fields& f, plat::Event& e) {
    plat::Clip* b = e.currentTarget;
    plat::Clip* parent = b ? b->parent() : nullptr;
    if (!b || !parent) return;
    b->removeListener(plat::EventType::Tap, cfg.resetHandler);
    cancel(f);
    parent->gotoAndStop(cfg.resetLabel);
}

void SlidingGrid::end(const Config& cfg, const Fields& f, const plat::ClipRef& closeUp) {
    if (!closeUp) return;
    MainClass::DisabledFunc();  // on again at the state that follows
    disarmControls(cfg, closeUp);
    if (cfg.doneStep) setStep(cfg.doneStep);
    (void)f;
    std::weak_ptr<plat::Clip> w = closeUp;
    const char* label = cfg.endLabel;
    plat::P().clock.setTimeout(cfg.endMs, [w, label] {
        if (plat::ClipRef c = w.lock())
            if (c->onStage()) c->gotoAndPlay(label);
    });
}

void SlidingGrid::cancel(const Fields& f) {
    if (!f.pending || *f.pending == 0) return;
    if (plat::hasPlatform()) plat::P().clock.clear(*f.pending);
    *f.pending = 0;
    clearWork(f);
    MainClass::EnabledFunc();
}

}  // namespace puzzles
