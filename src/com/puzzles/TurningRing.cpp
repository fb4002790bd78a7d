#include "com/puzzles/TurningRing.h"

#include <memory>

#include "com/shell/MainClass.h"
#include "com/puzzles/PuzzleKit.h"
#include "platform/platform.h"

namespace puzzles {

void TurningRing::Run::reset() {
    swap.reset();
    turnEnds = 0;
}

double TurningRing::rotationAt(const Config& cfg, int i) {
    const int n = cfg.ring > 0 ? cfg.ring : 1;
    const int place = ((i % n) + n) % n;
    double deg = 360.0 * place / n;
    if (deg > 180) deg -= 360;
    return deg;
}

void TurningRing::tappable(const Config& cfg, const plat::ClipRef& closeUp, int i) {
    for (int k = 1; k <= cfg.ring; ++k)
        if (plat::ClipRef t = numbered(closeUp, cfg.swap.prefix, k)) t->setTakesInput(k == i + 1);
}

void TurningRing::arm(const Config& cfg, const Fields& f, Run& run, const plat::ClipRef& closeUp) {
    run.turnEnds = 0;
    NeighbourSwap::arm(cfg.swap, f.swap, run.swap, closeUp);
    armRing(cfg, f, closeUp);
}

void TurningRing::armRing(const Config& cfg, const Fields& f, const plat::ClipRef& closeUp) {
    *f.pointer = 0;
    if (!closeUp) return;
    tappable(cfg, closeUp, 0);
    if (plat::ClipRef p = closeUp->child(cfg.pointer)) {
        p->setRotation(rotationAt(cfg, 0));
        p->setTakesInput(false);
    }
    MainClass::arm(closeUp->child(cfg.button), cfg.turnHandler);
}

void TurningRing::turn(const Config& cfg, const Fields& f, Run& run, plat::Event& e) {
    plat::Clip* button = e.currentTarget;
    plat::ClipRef closeUp = button && button->parent() ? button->parent()->ref() : nullptr;
    if (!closeUp || *f.swap.second) return;  // a swap is running
    // Every selection let go.
    for (int k = 1; k <= cfg.swap.tokens; ++k) glowOff(numbered(closeUp, cfg.swap.prefix, k));
    *f.swap.first = nullptr;
    *f.swap.second = nullptr;

    // The work lists, every face recorded before anything moves.
    *f.movesCopy = tbl::Ints{0};
    *f.slidesCopy = tbl::Ints{0};
    *f.facesCopy = tbl::Ints{0};
    f.moving->assign(1, nullptr);
    f.towards->assign(1, nullptr);
    *f.facesOf = tbl::Ints{0};
    for (int k = 1; k <= cfg.ring; ++k) {
        const int m = tbl::at(cfg.moves, k), s = tbl::at(cfg.slidesTo, k), from = tbl::at(cfg.facesFrom, k);
        f.movesCopy->push_back(m);
        f.slidesCopy->push_back(s);
        f.facesCopy->push_back(from);
        f.facesOf->push_back(from);
        plat::ClipRef tile = numbered(closeUp, cfg.swap.prefix, m);
        f.moving->push_back(tile);
        f.towards->push_back(numbered(closeUp, cfg.swap.prefix, s));
        plat::ClipRef source = numbered(closeUp, cfg.swap.prefix, from);
        if (tile) {
            tile->setField(cfg.swap.faceField, source ? source->currentFrame() : tile->currentFrame());
            tile->setField("dx", tile->x());
            tile->setField("dy", tile->y());
        }
    }

    MainClass::DisabledFunc();
    run.turnEnds = 0;
    const Config* c = &cfg;
    Fields fl = f;
    Run* r = &run;
    std::weak_ptr<plat::Clip> cu = closeUp;
    std::vector<std::pair<plat::ClipRef, std::pair<double, double>>> slides;
    for (int k = 1; k <= cfg.ring; ++k) {
        const plat::ClipRef& tile = (*f.moving)[static_cast<std::size_t>(k)];
        const plat::ClipRef& to = (*f.towards)[static_cast<std::size_t>(k)];
        if (tile && to) slides.push_back({tile, {to->field("dx", to->x()), to->field("dy", to->y())}});
    }
    plat::ClipRef pointer = closeUp->child(cfg.pointer);
    const int expected = static_cast<int>(slides.size()) + (pointer ? 1 : 0);
    auto done = [c, fl, r, cu, expected](const plat::ClipRef&) {
        if (++r->turnEnds < expected) return;
        r->turnEnds = 0;
        if (c->onTurnEnd) c->onTurnEnd(cu.lock());
        else endTurn(*c, fl, *r, cu.lock());
    };
    if (expected == 0) {
        endTurn(cfg, f, run, closeUp);
        return;
    }
    plat::Tweens& tw = plat::P().tweens();
    for (const auto& s : slides)
        tw.to(s.first, cfg.turnMs, {{plat::Prop::X, s.second.first}, {plat::Prop::Y, s.second.second}},
              plat::Ease::QuadOut, done);
    if (pointer)
        tw.to(pointer, cfg.turnMs, {{plat::Prop::Rotation, pointer->rotation() + 360.0 / (cfg.ring > 0 ? cfg.ring : 1)}},
              plat::Ease::QuadOut, done);
}

void TurningRing::endTurn(const Config& cfg, const Fields& f, Run& run, const plat::ClipRef& closeUp) {
    run.turnEnds = 0;
    for (std::size_t k = 1; k < f.moving->size(); ++k) {
        const plat::ClipRef& tile = (*f.moving)[k];
        if (!tile) continue;
        tile->setPos(tile->field("dx"), tile->field("dy"));
        tile->gotoAndStop(tbl::toInt(tile->field(cfg.swap.faceField)));
    }
    MainClass::EnabledFunc();
    const int n = cfg.ring > 0 ? cfg.ring : 1;
    *f.pointer = (*f.pointer + 1) % n;
    if (!closeUp) return;
    if (plat::ClipRef p = closeUp->child(cfg.pointer)) p->setRotation(rotationAt(cfg, *f.pointer));
    tappable(cfg, closeUp, *f.pointer);
}

void TurningRing::solve(const Config& cfg, const plat::ClipRef& closeUp) {
    if (closeUp) MainClass::disarm(closeUp->child(cfg.button), cfg.turnHandler);
    MainClass::DisabledFunc();
    clearNested();
    playOnLater(closeUp, cfg.solveDelayMs, cfg.solvedLabel);
}

}  // namespace puzzles
