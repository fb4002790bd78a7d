/*
 * Drives a fixed sequence of taps in which ball and junction hand the turn to each other. Each tap
 * handler takes its own listener off, turns input off and starts a tween; the tween's end advances
 * the state, gives input back and arms the next part. The move to the rod differs: rod() advances
 * the state and arms the ball at once, while the tween still runs. Pass 1 uses two junction turns
 * and later passes three, because those begin with one.
 */
#include "com/puzzles/BallRods.h"

#include <string>

#include "com/puzzles/PuzzleKit.h"
#include "platform/platform.h"

namespace puzzles {

namespace {

plat::ClipRef part(const plat::Clip* closeUp, const char* name) { return closeUp ? closeUp->child(name) : nullptr; }
plat::ClipRef marker(const plat::Clip* closeUp, const char* prefix, int pass) { return numbered(closeUp, prefix, pass); }

// Gives lvl::inputOn the clip parameter that a tween's end callback takes.
void inputOn(const plat::ClipRef&) { lvl::inputOn(); }

}  // namespace

plat::Handler BallRods::moveHandler() const { return bound<BallRods, &BallRods::move>(this); }
plat::Handler BallRods::rotateHandler() const { return bound<BallRods, &BallRods::rotate>(this); }

// Back to where the close-up's timeline placed it, with nothing running, glowing or armed.
void BallRods::putBack(const plat::Clip& closeUp, const plat::ClipRef& c) const {
    if (!c) return;
    // Has to come before the reset, or a running tween would go on moving the clip away from its
    // restored place.
    plat::P().tweens().killOf(*c);
    if (const plat::Symbol* s = closeUp.symbol()) {
        for (const plat::Placement& pl : s->children) {
            // A name can be placed several times on the timeline, so only the placement whose
            // frame range covers the current frame counts. If none does, position and rotation
            // stay as they are.
            if (pl.name != c->name() || closeUp.currentFrame() < pl.first || closeUp.currentFrame() > pl.last) continue;
            c->setPos(pl.x, pl.y);
            c->setRotation(pl.rotation);
            break;
        }
    }
    glowOff(c);
    c->removeListener(plat::EventType::Tap, moveHandler());
    c->removeListener(plat::EventType::Tap, rotateHandler());
    c->setHandCursor(false);
}

void BallRods::armBall(const plat::ClipRef& ball) const {
    if (!ball) return;
    glowOn(ball, cfg_.glow);
    ball->addListener(plat::EventType::Tap, moveHandler());
}

void BallRods::start(const plat::ClipRef& closeUp) {
    // Reset ahead of the null test, so even a start without a close-up leaves the state at pass 1.
    state = {};
    if (!closeUp) return;
    putBack(*closeUp, part(closeUp.get(), cfg_.ball));
    putBack(*closeUp, part(closeUp.get(), cfg_.junction));
    for (int i = 1; i <= cfg_.passes; ++i) {
        plat::ClipRef r = numbered(closeUp, cfg_.rodPrefix, i);
        putBack(*closeUp, r);
        if (r) r->gotoAndStop(1);
    }
    plat::ClipRef ball = part(closeUp.get(), cfg_.ball);
    if (!ball) return;
    ball->setHandCursor(true);
    armBall(ball);
}

void BallRods::move(plat::Event& e) {
    plat::ClipRef ball = refOf(e.currentTarget);
    if (!ball) return;
    plat::Clip* closeUp = ball->parent();
    int pass = state.pass;
    // Position picks the target: 0 goes to the spot, 1 to the rod, 2 back to the spot, 3 home.
    // Position 1 sets no end callback, since rod() takes over what follows.
    int pos = tbl::toInt(state.position);
    plat::ClipRef to;
    plat::Tweens::Done end;
    switch (pos) {
        case 0: to = marker(closeUp, cfg_.spotPrefix, pass); end = [this](const plat::ClipRef& b) { spotReached(b); }; break;
        case 1: to = marker(closeUp, cfg_.meetPrefix, pass); break;
        case 2: to = marker(closeUp, cfg_.spotPrefix, pass); end = [this](const plat::ClipRef& b) { spotReached(b); }; break;
        case 3: to = part(closeUp, cfg_.home); end = [this](const plat::ClipRef& b) { homeReached(b); }; break;
        default: break;
    }
    // Tested before anything is changed, so glow, listener and input are untouched when the ball
    // has nowhere to go.
    if (!to) return;  // no such pass or marker: the ball stays as it is

    glowOff(ball);
    ball->removeListener(plat::EventType::Tap, moveHandler());
    lvl::inputOff();
    plat::P().tweens().to(ball, cfg_.moveMs, {{plat::Prop::X, to->x()}, {plat::Prop::Y, to->y()}}, plat::Ease::QuadOut, end);
    // Must follow the listener's removal above, because rod() adds it again.
    if (pos == 1) rod(ball);
}

void BallRods::spotReached(const plat::ClipRef& ball) {
    lvl::inputOn();
    // Serves both arrivals on the spot: 0 becomes 1 on the way out, 2 becomes 3 on the way back.
    state.position += 1;
    plat::ClipRef j = ball ? part(ball->parent(), cfg_.junction) : nullptr;
    if (!j) return;
    glowOn(j, cfg_.glow);
    j->addListener(plat::EventType::Tap, rotateHandler());
}

void BallRods::rotate(plat::Event& e) {
    plat::ClipRef j = refOf(e.currentTarget);
    if (!j) return;
    int pass = state.pass;
    int turn = tbl::toInt(state.turns) + 1;
    // Row and entry are counted from 1: in pass 2, with one turn made, the angle is row 2, entry
    // 2.
    const tbl::Ints& row = tbl::row(cfg_.angles, pass);
    if (!tbl::has(row, turn) || turn < 1) return;  // no such turn: the junction stays as it is
    double angle = row[static_cast<std::size_t>(turn)];

    glowOff(j);
    j->removeListener(plat::EventType::Tap, rotateHandler());
    lvl::inputOff();
    state.turns = turn;
    plat::P().tweens().to(j, cfg_.turnMs, {{plat::Prop::Rotation, angle}}, plat::Ease::QuadOut,
                          [this](const plat::ClipRef& junction) { turnDone(junction); });
}

void BallRods::turnDone(const plat::ClipRef& junction) {
    lvl::inputOn();
    if (junction) armBall(part(junction->parent(), cfg_.ball));
}

void BallRods::rod(const plat::ClipRef& ball) {
    state.position += 1;
    int pass = state.pass;
    plat::ClipRef r = ball ? numbered(ball->parent(), cfg_.rodPrefix, pass) : nullptr;
    bool slides = r && pass >= 1 && pass <= static_cast<int>(cfg_.rodSlides.size());
    if (slides) {
        lvl::inputOff();
        // The list counts from 0, so pass 1 reads entry 0. The slide is added to the rod's present
        // place, which is why start() puts the rods back first; otherwise a second run would slide
        // them further still.
        const auto& by = cfg_.rodSlides[static_cast<std::size_t>(pass - 1)];
        plat::P().tweens().to(r, cfg_.rodMs, {{plat::Prop::X, r->x() + by.first}, {plat::Prop::Y, r->y() + by.second}},
                              plat::Ease::QuadOut, inputOn);
    } else {
        lvl::inputOn();  // nothing slides, so nothing would give input back
    }
    armBall(ball);
}

void BallRods::homeReached(const plat::ClipRef& ball) {
    state.pass += 1;
    state.position = 0;
    state.turns = 0;
    plat::Clip* closeUp = ball ? ball->parent() : nullptr;
    plat::ClipRef j = part(closeUp, cfg_.junction);
    // After pass 1 of 3, pass is now 2 and the junction is armed; after the last it is 4 and the
    // ending below runs.
    if (state.pass <= cfg_.passes) {
        lvl::inputOn();
        if (!j) return;
        glowOn(j, cfg_.glow);
        lvl::armControl(j, rotateHandler());
        return;
    }
    lvl::disarmControl(ball, moveHandler());
    lvl::disarmControl(j, rotateHandler());
    lvl::inputOff();
    clearNested();
    if (!closeUp) return;
    plat::ClipRef c = closeUp->ref();
    const char* label = cfg_.solvedLabel;
    // Captures the clip and the label, not the puzzle, so the callback does not depend on the
    // instance.
    plat::P().clock.setTimeout(cfg_.endDelayMs, [c, label] { c->gotoAndPlay(label); });
}

}  // namespace puzzles
