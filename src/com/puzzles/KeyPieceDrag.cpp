/*
 * Lets the finger drag one piece at a time past walls and decides at the drop whether it solves
 * the puzzle. press starts the stage's drag and adds two stage listeners; frame sweeps the piece's
 * box against the walls, and release sweeps the last stretch before it tries the socket.
 * state.dragged guards both, so an event that comes after the drag has ended changes nothing.
 * endDrag runs before a piece is sent home or hidden.
 */
#include "com/puzzles/KeyPieceDrag.h"

#include <algorithm>
#include <memory>
#include <string>

#include "com/puzzles/PuzzleKit.h"
#include "platform/platform.h"

namespace puzzles {

namespace {

plat::Stage& stage() { return plat::P().stage; }

plat::ClipRef wall(const KeyPieceDrag::Config& cfg, const plat::Clip& page, int k) {
    plat::ClipRef walls = page.child(cfg.walls);
    return walls ? numbered(walls, cfg.wallPrefix, k) : nullptr;
}

void sendHome(const plat::ClipRef& piece) {
    // The fields are written by arm, which therefore has to run before any piece can be sent home.
    if (piece) piece->setPos(piece->field("dx"), piece->field("dy"));
}

}  // namespace

bool KeyPieceDrag::sweptHits(const plat::Rect& from, const plat::Rect& to, const plat::Rect& w) {
    if (from.empty() || to.empty() || w.empty()) return false;
    // The box's centre moves from c0 to c0 + d; it overlaps the wall while the centre lies strictly
    // inside the wall grown by half the box on each side.
    const double hw = from.w / 2, hh = from.h / 2;
    const double c0x = from.cx(), c0y = from.cy();
    const double dx = to.cx() - c0x, dy = to.cy() - c0y;
    // lo and hi bound the part of the path, as fractions from 0 to 1, on which the centre is
    // inside on the axes looked at so far.
    double lo = 0, hi = 1;
    auto axis = [&lo, &hi](double c, double d, double min, double max) {
        // Without movement on this axis there is nothing to divide by: the centre is inside for
        // the whole path or not at all. The strict comparison means that boxes which merely share
        // an edge do not hit.
        if (d == 0) return c > min && c < max;
        // A box 10 wide whose centre goes from 0 to 100 meets a wall from 40 to 50, grown to 35 to
        // 55, between t = 0.35 and 0.55, though it is clear of it at both ends.
        double t0 = (min - c) / d, t1 = (max - c) / d;
        // A move to the left or up has a negative d, which yields the far side first.
        if (t0 > t1) std::swap(t0, t1);
        lo = std::max(lo, t0);
        hi = std::min(hi, t1);
        return lo < hi;
    };
    // Both axes narrow the same interval, so they must overlap at the same moment. Inside on x
    // from 0.35 to 0.55 but on y from 0.6 to 0.8 leaves lo = 0.6 and hi = 0.55: the box passes the
    // corner.
    return axis(c0x, dx, w.x - hw, w.right() + hw) && axis(c0y, dy, w.y - hh, w.bottom() + hh) && lo < hi;
}

plat::Handler KeyPieceDrag::downHandler() const { return bound<KeyPieceDrag, &KeyPieceDrag::press>(this); }
plat::Handler KeyPieceDrag::enterHandler() const { return bound<KeyPieceDrag, &KeyPieceDrag::frame>(this); }
plat::Handler KeyPieceDrag::upHandler() const { return bound<KeyPieceDrag, &KeyPieceDrag::release>(this); }

// Whether the piece's path since the last test touches a wall; the piece's place is tested from now.
bool KeyPieceDrag::pathHitsWall(const plat::Clip& piece) {
    const plat::Rect now = piece.stageBounds();
    // With no earlier box the sweep has no length and tests just the place where the piece is.
    const plat::Rect from = state.tested.empty() ? now : state.tested;
    // Moved on before any return, so the next sweep begins exactly where this one ended and no
    // stretch is left out.
    state.tested = now;
    const plat::Clip* page = piece.parent();
    if (!page || now.empty()) return false;
    for (int k = 1; k <= cfg_.wallCount; ++k) {
        plat::ClipRef w = wall(cfg_, *page, k);
        if (w && w->onStage() && sweptHits(from, now, w->stageBounds())) return true;
    }
    return false;
}

void KeyPieceDrag::removeStageHandlers() const {
    stage().removeListener(plat::EventType::EnterFrame, enterHandler());
    stage().removeListener(plat::EventType::Release, upHandler());
}

void KeyPieceDrag::endDrag() {
    stage().stopDrag();
    state.dragged = false;
    state.tested = {};
}

void KeyPieceDrag::arm(const plat::ClipRef& page) {
    state = {};
    if (!page) return;
    for (int k = 1; k <= cfg_.pieces; ++k) {
        plat::ClipRef p = numbered(page, cfg_.piecePrefix, k);
        if (!p) continue;
        p->setField("num", k);
        // Home is wherever the piece stands at arming; arming again takes its place at that time.
        p->setField("dx", p->x());
        p->setField("dy", p->y());
        lvl::armControl(p, downHandler(), plat::EventType::Press);
    }
    if (plat::ClipRef head = page->child(cfg_.head)) head->setVisible(false);
}

void KeyPieceDrag::press(plat::Event& e) {
    plat::ClipRef piece = refOf(e.currentTarget);
    plat::Clip* page = piece ? piece->parent() : nullptr;
    if (!piece || !page) return;
    state.clip = piece;
    page->raiseToTop(*piece);
    state.dragged = true;
    stage().startDrag(piece);
    // The first sweep starts from the box at the press, so movement before the first frame is
    // tested too.
    state.tested = piece->stageBounds();
    // Both listeners sit on the stage, so the drag goes on and ends properly even when the finger
    // is not over the piece.
    stage().addListener(plat::EventType::Release, upHandler());
    stage().addListener(plat::EventType::EnterFrame, enterHandler());
}

void KeyPieceDrag::frame(plat::Event&) {
    plat::ClipRef piece = state.clip;
    if (!state.dragged || !piece || !piece->onStage()) {
        // Nothing to test (the drag was ended by a reset or the page went): stop listening.
        if (state.dragged) endDrag();
        stage().removeListener(plat::EventType::EnterFrame, enterHandler());
        return;
    }
    if (!pathHitsWall(*piece)) return;
    // The drag must end first, or the stage would go on moving the piece away from its home. The
    // finger may still be down; its later release finds dragged false and returns.
    endDrag();
    sendHome(piece);
    stage().removeListener(plat::EventType::EnterFrame, enterHandler());
}

void KeyPieceDrag::release(plat::Event&) {
    if (!state.dragged) return;
    plat::ClipRef piece = state.clip;
    plat::ClipRef page = piece && piece->parent() ? piece->parent()->ref() : nullptr;
    if (!piece || !page || !piece->onStage()) {
        endDrag();
        removeStageHandlers();
        return;
    }
    // The last stretch since the last frame counts too: a release beyond a wall is a wall hit.
    const bool wallOnPath = pathHitsWall(*piece);
    plat::ClipRef key = page->child(cfg_.key);
    plat::ClipRef socket = key ? key->child(cfg_.socket) : nullptr;
    // A wall on the last stretch rules out a fit even if the piece now lies on the socket. A
    // missing key or socket leaves socket null, and the piece goes home like any misfit.
    const bool fits = !wallOnPath && socket && piece->hitTestPixels(*socket) && numOf(*piece) == cfg_.fits;
    if (!fits) {
        endDrag();
        sendHome(piece);
        removeStageHandlers();
        return;
    }
    endDrag();
    for (int k = 1; k <= cfg_.pieces; ++k)
        if (plat::ClipRef p = numbered(page, cfg_.piecePrefix, k)) p->setVisible(false);
    if (plat::ClipRef head = page->child(cfg_.head)) head->setVisible(true);
    setStep(cfg_.doneStep);
    removeStageHandlers();
    // What follows the solution: no piece takes a press, input off, then the page plays on.
    lvl::inputOff();
    for (int k = 1; k <= cfg_.pieces; ++k)
        lvl::disarmControl(numbered(page, cfg_.piecePrefix, k), downHandler(), plat::EventType::Press);
    // A weak reference, so the delay does not keep the page alive; if the page is gone or off the
    // stage by then, the callback does nothing.
    plat::WeakClip w = page;
    const char* label = cfg_.solvedLabel;
    plat::P().clock.setTimeout(cfg_.solveDelayMs, [w, label] {
        if (plat::ClipRef pg = w.lock())
            if (pg->onStage()) pg->gotoAndPlay(label);
    });
}

}  // namespace puzzles
