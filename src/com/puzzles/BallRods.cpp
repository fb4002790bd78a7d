#include "com/puzzles/BallRods.h"

#include <string>

#include "com/shell/MainClass.h"
#include "com/puzzles/PuzzleKit.h"
#include "platform/platform.h"

namespace puzzles {

namespace {

plat::ClipRef part(const plat::Clip* closeUp, const char* name) { return closeUp ? closeUp->child(name) : nullptr; }
plat::ClipRef marker(const plat::Clip* closeUp, const char* prefix, int pass) { return numbered(closeUp, prefix, pass); }

// Back to where the close-up's timeline placed it, with nothing running, glowing or armed.
void putBack(const plat::Clip& closeUp, const plat::ClipRef& c, const BallRods::Config& cfg) {
    if (!c) return;
    plat::P().tweens().killOf(*c);
    if (const plat::Symbol* s = closeUp.symbol()) {
        for (const plat::Placement& pl : s->children) {
            if (pl.name != c->name() || closeUp.currentFrame() < pl.first || closeUp.currentFrame() > pl.last) continue;
            c->setPos(pl.x, pl.y);
            c->setRotation(pl.rotation);
            break;
        }
    }
    glowOff(c);
    c->removeListener(plat::EventType::Tap, cfg.onMove);
    c->removeListener(plat::EventType::Tap, cfg.onRotate);
    c->setHandCursor(false);
}

void armBall(const BallRods::Config& cfg, const plat::ClipRef& ball) {
    if (!ball) return;
    glowOn(ball, cfg.glow);
    ball->addListener(plat::EventType::Tap, cfg.onMove);
}

void inputOn(const plat::ClipRef&) { MainClass::EnabledFunc(); }

}  // namespace

void BallRods::start(const Config& cfg, const Fields& f, const plat::ClipRef& closeUp) {
    *f.pass = 1;
    *f.position = 0;
    *f.turns = 0;
    if (!closeUp) return;
    putBack(*closeUp, part(closeUp.get(), cfg.ball), cfg);
    putBack(*closeUp, part(closeUp.get(), cfg.junction), cfg);
    for (int i = 1; i <= cfg.passes; ++i) {
        plat::ClipRef r = numbered(closeUp, cfg.rodPrefix, i);
        putBack(*closeUp, r, cfg);
        if (r) r->gotoAndStop(1);
    }
    plat::ClipRef ball = part(closeUp.get(), cfg.ball);
    if (!ball) return;
    ball->setHandCursor(true);
    armBall(cfg, ball);
}

void BallRods::move(const Config& cfg, const Fields& f, plat::Event& e) {
    plat::ClipRef ball = refOf(e.currentTarget);
    if (!ball) return;
    plat::Clip* closeUp = ball->parent();
    int pass = *f.pass;
    int pos = tbl::toInt(*f.position);
    plat::ClipRef to;
    Done done = nullptr;
    switch (pos) {
        case 0: to = marker(closeUp, cfg.spotPrefix, pass); done = cfg.atSpot; break;
        case 1: to = marker(closeUp, cfg.meetPrefix, pass); break;
        case 2: to = marker(closeUp, cfg.spotPrefix, pass); done = cfg.atSpot; break;
        case 3: to = part(closeUp, cfg.home); done = cfg.atHome; break;
        default: break;
    }
    if (!to) return;  // no such pass or marker: the ball stays as it is

    glowOff(ball);
    ball->removeListener(plat::EventType::Tap, cfg.onMove);
    MainClass::DisabledFunc();
    plat::Tweens::Done end;
    if (done) end = done;
    plat::P().tweens().to(ball, cfg.moveMs, {{plat::Prop::X, to->x()}, {plat::Prop::Y, to->y()}}, plat::Ease::QuadOut, end);
    if (pos == 1) cfg.atRod ? cfg.atRod(ball) : rod(cfg, f, ball);
}

void BallRods::spotReached(const Config& cfg, const Fields& f, const plat::ClipRef& ball) {
    MainClass::EnabledFunc();
    *f.position += 1;
    plat::ClipRef j = ball ? part(ball->parent(), cfg.junction) : nullptr;
    if (!j) return;
    glowOn(j, cfg.glow);
    j->addListener(plat::EventType::Tap, cfg.onRotate);
}

void BallRods::rotate(const Config& cfg, const Fields& f, plat::Event& e) {
    plat::ClipRef j = refOf(e.currentTarget);
    if (!j) return;
    int pass = *f.pass;
    int turn = tbl::toInt(*f.turns) + 1;
    const tbl::Ints& row = tbl::row(f.angles, pass);
    if (!tbl::has(row, turn) || turn < 1) return;  // no such turn: the junction stays as it is
    double angle = row[static_cast<std::size_t>(turn)];

    glowOff(j);
    j->removeListener(plat::EventType::Tap, cfg.onRotate);
    MainClass::DisabledFunc();
    *f.turns = turn;
    plat::Tweens::Done end;
    if (cfg.turnEnded) end = cfg.turnEnded;
    plat::P().tweens().to(j, cfg.turnMs, {{plat::Prop::Rotation, angle}}, plat::Ease::QuadOut, end);
}

void BallRods::turnDone(const Config& cfg, const Fields&, const plat::ClipRef& junction) {
    MainClass::EnabledFunc();
    if (junction) armBall(cfg, part(junction->parent(), cfg.ball));
}

void BallRods::rod(const Config& cfg, const Fields& f, const plat::ClipRef& ball) {
    *f.position += 1;
    int pass = *f.pass;
    plat::ClipRef r = ball ? numbered(ball->parent(), cfg.rodPrefix, pass) : nullptr;
    bool slides = r && pass >= 1 && pass <= static_cast<int>(cfg.rodSlides.size());
    if (slides) {
        MainClass::DisabledFunc();
        const auto& by = cfg.rodSlides[static_cast<std::size_t>(pass - 1)];
        plat::P().tweens().to(r, cfg.rodMs, {{plat::Prop::X, r->x() + by.first}, {plat::Prop::Y, r->y() + by.second}},
                              plat::Ease::QuadOut, inputOn);
    } else {
        MainClass::EnabledFunc();  // nothing slides, so nothing would give input back
    }
    armBall(cfg, ball);
}

void BallRods::homeReached(const Config& cfg, const Fields& f, const plat::ClipRef& ball) {
    *f.pass += 1;
    *f.position = 0;
    *f.turns = 0;
    plat::Clip* closeUp = ball ? ball->parent() : nullptr;
    plat::ClipRef j = part(closeUp, cfg.junction);
    if (*f.pass <= cfg.passes) {
        MainClass::EnabledFunc();
        if (!j) return;
        glowOn(j, cfg.glow);
        MainClass::arm(j, cfg.onRotate);
        return;
    }
    MainClass::disarm(ball, cfg.onMove);
    MainClass::disarm(j, cfg.onRotate);
    MainClass::DisabledFunc();
    clearNested();
    if (!closeUp) return;
    plat::ClipRef c = closeUp->ref();
    const char* label = cfg.solvedLabel;
    plat::P().clock.setTimeout(cfg.endDelayMs, [c, label] { c->gotoAndPlay(label); });
}

}  // namespace puzzles
