#include "com/puzzles/FrameCycleCode.h"

#include "com/MainClass.h"
#include "com/puzzles/PuzzleKit.h"
#include "platform/platform.h"

namespace puzzles {

void FrameCycleCode::arm(const Config& cfg, const plat::ClipRef& closeUp) {
    if (!closeUp) return;
    for (int k = 1; k <= cfg.parts; ++k) {
        plat::ClipRef p = numbered(closeUp, cfg.prefix, k);
        if (!p) continue;
        if (cfg.faceOneOnArm) {
            p->setField("num", k);
            p->gotoAndStop(1);
        }
        MainClass::arm(p, cfg.handler);
    }
}

bool FrameCycleCode::matches(const Config& cfg, const plat::Clip& closeUp) {
    int right = 0;
    for (int k = 1; k <= cfg.parts; ++k) {
        plat::ClipRef p = numbered(&closeUp, cfg.prefix, k);
        if (p && p->currentFrame() == tbl::at(cfg.answer, k, -1)) ++right;
    }
    return cfg.parts > 0 && right == cfg.parts;
}

void FrameCycleCode::tap(const Config& cfg, plat::Event& e) {
    plat::Clip* p = e.currentTarget;
    if (!p) return;
    p->gotoAndStop(p->currentFrame() + 1);
    if (p->currentFrame() == cfg.turnFrame) p->gotoAndStop(1);

    plat::Clip* closeUp = p->parent();
    if (!closeUp || !matches(cfg, *closeUp) || !allSet(cfg.clueSteps)) return;

    if (cfg.doneStepAtSolve) setStep(cfg.doneStep);
    if (cfg.clearNestedAtSolve) clearNested();
    for (int k = 1; k <= cfg.parts; ++k) MainClass::disarm(numbered(closeUp, cfg.prefix, k), cfg.handler);
    MainClass::DisabledFunc();
    for (int id : cfg.takeOut) (cfg.takeOutFn ? cfg.takeOutFn : &MainClass::PannalSpliceFun)(id);
    plat::ClipRef c = closeUp->ref();
    const char* label = cfg.solvedLabel;
    plat::P().clock.setTimeout(cfg.solveDelayMs, [c, label] { c->gotoAndPlay(label); });
}

}  // namespace puzzles
