/*
 * Turns a ring of tiles at each press of its button, as an addition to the neighbour swap. The
 * tiles change places for the eye only: press records the frame each is to show and starts the
 * slides, then endTurn puts each tile back on its own spot with the recorded frame. Slides and
 * pointer share one counter, and the last to finish calls endTurn. That gives input back, moves
 * the pointer on and hands the taps to the tile it now stands for.
 */
#include "com/puzzles/TurningRing.h"

#include <memory>

#include "com/puzzles/PuzzleKit.h"
#include "platform/platform.h"

namespace puzzles {

plat::Handler TurningRing::buttonHandler() const { return bound<TurningRing, &TurningRing::press>(this); }

void TurningRing::reset() {
    NeighbourSwap::reset();
    turn = {};
}

// Wraps i into the ring, negatives too, and gives degrees above -180 and up to 180. In a ring of
// 8, place 4 gives 180, place 5 gives 225 and so -135, and -1 becomes place 7, which gives -45.
double TurningRing::rotationAt(int i) const {
    const int n = ring_.ring > 0 ? ring_.ring : 1;
    const int place = ((i % n) + n) % n;
    double deg = 360.0 * place / n;
    if (deg > 180) deg -= 360;
    return deg;
}

void TurningRing::tappable(const plat::ClipRef& closeUp, int i) const {
    // i counts from 0 and the tiles from 1, so i = 2 leaves tile 3 as the one that takes input.
    for (int k = 1; k <= ring_.ring; ++k)
        if (plat::ClipRef t = numbered(closeUp, cfg_.prefix, k)) t->setTakesInput(k == i + 1);
}

void TurningRing::arm(const plat::ClipRef& closeUp) {
    reset();
    NeighbourSwap::arm(closeUp);
    armRing(closeUp);
}

void TurningRing::armRing(const plat::ClipRef& closeUp) {
    turn.pointer = 0;
    if (!closeUp) return;
    tappable(closeUp, 0);
    if (plat::ClipRef p = closeUp->child(ring_.pointer)) {
        p->setRotation(rotationAt(0));
        p->setTakesInput(false);
    }
    lvl::armControl(closeUp->child(ring_.button), buttonHandler());
}

void TurningRing::tap(plat::Event& e) {
    turn.tapped = refOf(e.currentTarget);
    NeighbourSwap::tap(e);
}

void TurningRing::press(plat::Event& e) {
    plat::Clip* button = e.currentTarget;
    plat::ClipRef closeUp = button && button->parent() ? button->parent()->ref() : nullptr;
    if (!closeUp || state.second) return;  // a swap is running
    // Every selection let go.
    for (int k = 1; k <= cfg_.tokens; ++k) glowOff(numbered(closeUp, cfg_.prefix, k));
    state.first = nullptr;
    state.second = nullptr;

    // The work lists, every face recorded before anything moves.
    turn.movesCopy = tbl::Ints{0};
    turn.slidesCopy = tbl::Ints{0};
    turn.facesCopy = tbl::Ints{0};
    // Slot 0 is a filler, so that slot k goes with entry k of the ring's one-based tables.
    turn.moving.assign(1, nullptr);
    turn.towards.assign(1, nullptr);
    turn.facesOf = tbl::Ints{0};
    for (int k = 1; k <= ring_.ring; ++k) {
        const int m = tbl::at(ring_.moves, k), s = tbl::at(ring_.slidesTo, k), from = tbl::at(ring_.facesFrom, k);
        turn.movesCopy.push_back(m);
        turn.slidesCopy.push_back(s);
        turn.facesCopy.push_back(from);
        turn.facesOf.push_back(from);
        plat::ClipRef tile = numbered(closeUp, cfg_.prefix, m);
        turn.moving.push_back(tile);
        turn.towards.push_back(numbered(closeUp, cfg_.prefix, s));
        plat::ClipRef source = numbered(closeUp, cfg_.prefix, from);
        if (tile) {
            // The frame is kept in a field until the slide is over. With moves 3, slidesTo 4 and
            // facesFrom 2, tile 3 slides to tile 4's place, then jumps home showing what tile 2
            // showed.
            tile->setField(cfg_.faceField, source ? source->currentFrame() : tile->currentFrame());
            tile->setField("dx", tile->x());
            tile->setField("dy", tile->y());
        }
    }

    lvl::inputOff();
    turn.turnEnds = 0;
    std::vector<std::pair<plat::ClipRef, std::pair<double, double>>> slides;
    for (int k = 1; k <= ring_.ring; ++k) {
        const plat::ClipRef& tile = turn.moving[static_cast<std::size_t>(k)];
        const plat::ClipRef& to = turn.towards[static_cast<std::size_t>(k)];
        if (tile && to) slides.push_back({tile, {to->field("dx", to->x()), to->field("dy", to->y())}});
    }
    plat::ClipRef pointer = closeUp->child(ring_.pointer);
    const int expected = static_cast<int>(slides.size()) + (pointer ? 1 : 0);
    // With nothing to animate no end would ever be reported, so the turn is finished here and
    // input comes back.
    if (expected == 0) {
        endTurn(closeUp);
        return;
    }
    plat::WeakClip cu = closeUp;
    auto done = [this, cu, expected](const plat::ClipRef&) {
        // With 8 slides and a pointer, expected is 9 and the first 8 ends return here.
        if (++turn.turnEnds < expected) return;
        turn.turnEnds = 0;
        endTurn(cu.lock());
    };
    plat::Tweens& tw = plat::P().tweens();
    for (const auto& s : slides)
        tw.to(s.first, ring_.turnMs, {{plat::Prop::X, s.second.first}, {plat::Prop::Y, s.second.second}},
              plat::Ease::QuadOut, done);
    // The target is not wrapped: in a ring of 8, a pointer at 180 heads for 225 and so keeps
    // turning forward; endTurn then sets the equal angle -135.
    if (pointer)
        tw.to(pointer, ring_.turnMs, {{plat::Prop::Rotation, pointer->rotation() + 360.0 / (ring_.ring > 0 ? ring_.ring : 1)}},
              plat::Ease::QuadOut, done);
}

void TurningRing::endTurn(const plat::ClipRef& closeUp) {
    turn.turnEnds = 0;
    for (std::size_t k = 1; k < turn.moving.size(); ++k) {
        const plat::ClipRef& tile = turn.moving[k];
        if (!tile) continue;
        tile->setPos(tile->field("dx"), tile->field("dy"));
        tile->gotoAndStop(tbl::toInt(tile->field(cfg_.faceField)));
    }
    lvl::inputOn();
    const int n = ring_.ring > 0 ? ring_.ring : 1;
    turn.pointer = (turn.pointer + 1) % n;
    // Without a close-up the tiles, the input and the pointer count have still been settled above.
    if (!closeUp) return;
    if (plat::ClipRef p = closeUp->child(ring_.pointer)) p->setRotation(rotationAt(turn.pointer));
    tappable(closeUp, turn.pointer);
}

void TurningRing::solved(const plat::ClipRef& closeUp) {
    if (closeUp) lvl::disarmControl(closeUp->child(ring_.button), buttonHandler());
    // Input goes off before the delay, so nothing can be tapped while it runs.
    lvl::inputOff();
    clearNested();
    playOnLater(closeUp, ring_.solveDelayMs, ring_.solvedLabel);
}

}  // namespace puzzles
