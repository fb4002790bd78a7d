#include "com/puzzles/KeyPieceDrag.h"

#include <algorithm>
#include <memory>
#include <string>

#include "com/shell/MainClass.h"
#include "com/puzzles/PuzzleKit.h"
#include "platform/platform.h"

namespace puzzles {

namespace {

plat::Stage& stage() { return plat::P().stage; }

plat::ClipRef wall(const KeyPieceDrag::Config& cfg, const plat::Clip& page, int k) {
    plat::ClipRef walls = page.child(cfg.walls);
    return walls ? numbered(walls, cfg.wallPrefix, k) : nullptr;
}

// Whether the piece's path since the last test touches a wall; the piece's place is tested from now.
bool pathHitsWall(const KeyPieceDrag::Config& cfg, const KeyPieceDrag::Fields& f, const plat::Clip& piece) {
    const plat::Rect now = piece.stageBounds();
    const plat::Rect from = f.tested->empty() ? now : *f.tested;
    *f.tested = now;
    const plat::Clip* page = piece.parent();
    if (!page || now.empty()) return false;
    for (int k = 1; k <= cfg.wallCount; ++k) {
        plat::ClipRef w = wall(cfg, *page, k);
        if (w && w->onStage() && KeyPieceDrag::sweptHits(from, now, w->stageBounds())) return true;
    }
    return false;
}

void removeStageHandlers(const KeyPieceDrag::Config& cfg) {
    stage().removeListener(plat::EventType::EnterFrame, cfg.enter);
    stage().removeListener(plat::EventType::Release, cfg.up);
}

void sendHome(const plat::ClipRef& piece) {
    if (piece) piece->setPos(piece->field("dx"), piece->field("dy"));
}

void endDrag(const KeyPieceDrag::Fields& f) {
    stage().stopDrag();
    *f.dragged = false;
    *f.tested = {};
}

}  // namespace

bool KeyPieceDrag::sweptHits(const plat::Rect& from, const plat::Rect& to, const plat::Rect& w) {
    if (from.empty() || to.empty() || w.empty()) return false;
    // The box's centre moves from c0 to c0 + d; it overlaps the wall while the centre lies strictly
    // inside the wall grown by half the box on each side.
    const double hw = from.w / 2, hh = from.h / 2;
    const double c0x = from.cx(), c0y = from.cy();
    const double dx = to.cx() - c0x, dy = to.cy() - c0y;
    double lo = 0, hi = 1;
    auto axis = [&lo, &hi](double c, double d, double min, double max) {
        if (d == 0) return c > min && c < max;
        double t0 = (min - c) / d, t1 = (max - c) / d;
        if (t0 > t1) std::swap(t0, t1);
        lo = std::max(lo, t0);
        hi = std::min(hi, t1);
        return lo < hi;
    };
    return axis(c0x, dx, w.x - hw, w.right() + hw) && axis(c0y, dy, w.y - hh, w.bottom() + hh) && lo < hi;
}

void KeyPieceDrag::arm(const Config& cfg, const Fields& f, const plat::ClipRef& page) {
    *f.dragged = false;
    *f.clip = nullptr;
    *f.tested = {};
    if (!page) return;
    for (int k = 1; k <= cfg.pieces; ++k) {
        plat::ClipRef p = numbered(page, cfg.piecePrefix, k);
        if (!p) continue;
        p->setField("num", k);
        p->setField("dx", p->x());
        p->setField("dy", p->y());
        MainClass::arm(p, cfg.down, plat::EventType::Press);
    }
    if (plat::ClipRef head = page->child(cfg.head)) head->setVisible(false);
}

void KeyPieceDrag::press(const Config& cfg, const Fields& f, plat::Event& e) {
    plat::ClipRef piece = refOf(e.currentTarget);
    plat::Clip* page = piece ? piece->parent() : nullptr;
    if (!piece || !page) return;
    *f.clip = piece;
    page->raiseToTop(*piece);
    *f.dragged = true;
    stage().startDrag(piece);
    *f.tested = piece->stageBounds();
    stage().addListener(plat::EventType::Release, cfg.up);
    stage().addListener(plat::EventType::EnterFrame, cfg.enter);
}

void KeyPieceDrag::frame(const Config& cfg, const Fields& f) {
    plat::ClipRef piece = *f.clip;
    if (!*f.dragged || !piece || !piece->onStage()) {
        // Nothing to test (the drag was ended by a reset or the page went): stop listening.
        if (*f.dragged) endDrag(f);
        stage().removeListener(plat::EventType::EnterFrame, cfg.enter);
        return;
    }
    if (!pathHitsWall(cfg, f, *piece)) return;
    endDrag(f);
    sendHome(piece);
    stage().removeListener(plat::EventType::EnterFrame, cfg.enter);
}

void KeyPieceDrag::release(const Config& cfg, const Fields& f) {
    if (!*f.dragged) return;
    plat::ClipRef piece = *f.clip;
    plat::ClipRef page = piece && piece->parent() ? piece->parent()->ref() : nullptr;
    if (!piece || !page || !piece->onStage()) {
        endDrag(f);
        removeStageHandlers(cfg);
        return;
    }
    // The last stretch since the last frame counts too: a release beyond a wall is a wall hit.
    const bool wallOnPath = pathHitsWall(cfg, f, *piece);
    plat::ClipRef key = page->child(cfg.key);
    plat::ClipRef socket = key ? key->child(cfg.socket) : nullptr;
    const bool fits = !wallOnPath && socket && piece->hitTestPixels(*socket) && numOf(*piece) == cfg.fits;
    if (!fits) {
        endDrag(f);
        sendHome(piece);
        removeStageHandlers(cfg);
        return;
    }
    endDrag(f);
    for (int k = 1; k <= cfg.pieces; ++k)
        if (plat::ClipRef p = numbered(page, cfg.piecePrefix, k)) p->setVisible(false);
    if (plat::ClipRef head = page->child(cfg.head)) head->setVisible(true);
    setStep(cfg.doneStep);
    removeStageHandlers(cfg);
    // What follows the solution: no piece takes a press, input off, then the page plays on.
    MainClass::DisabledFunc();
    for (int k = 1; k <= cfg.pieces; ++k)
        MainClass::disarm(numbered(page, cfg.piecePrefix, k), cfg.down, plat::EventType::Press);
    std::weak_ptr<plat::Clip> w = page;
    const char* label = cfg.solvedLabel;
    plat::P().clock.setTimeout(cfg.solveDelayMs, [w, label] {
        if (plat::ClipRef pg = w.lock())
            if (pg->onStage()) pg->gotoAndPlay(label);
    });
}

}  // namespace puzzles
