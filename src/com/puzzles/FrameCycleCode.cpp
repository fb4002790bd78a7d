#include "com/puzzles/FrameCycleCode.h"

#include <utility>

#include "com/shell/MainClass.h"
#include "com/puzzles/PuzzleKit.h"
#include "platform/platform.h"

namespace puzzles {

FrameCycleCode::Config FrameCycleCode::facesKept(const char* prefix, int parts, int turnFrame, const tbl::Ints* answer,
                                                 std::vector<int> clues, int done, plat::Handler handler) {
    Config c;
    c.prefix = prefix;
    c.parts = parts;
    c.turnFrame = turnFrame;
    c.answer = answer;
    c.clueSteps = std::move(clues);
    c.doneStep = done;
    c.doneStepAtSolve = true;
    c.clearNestedAtSolve = false;
    c.faceOneOnArm = false;
    c.solveDelayMs = 300;
    c.solvedLabel = "a3";
    c.handler = handler;
    return c;
}

namespace {
// The face that part k shows its state on: the part itself, or its face apart from it.
plat::ClipRef faceOf(const FrameCycleCode::Config& cfg, const plat::Clip* closeUp, int k) {
    return numbered(closeUp, cfg.facePrefix ? cfg.facePrefix : cfg.prefix, k);
}
}  // namespace

FrameCycleCode::Config FrameCycleCode::puzzleFrame(int parts, int turnFrame, const tbl::Ints* answer,
                                                   std::vector<int> clueSteps, plat::Handler handler) {
    Config c;
    c.prefix = "c";
    c.parts = parts;
    c.turnFrame = turnFrame;
    c.answer = answer;
    c.clueSteps = std::move(clueSteps);
    c.doneStepAtSolve = false;
    c.clearNestedAtSolve = true;
    c.faceOneOnArm = true;
    c.solveDelayMs = 300;
    c.solvedLabel = "a3";
    c.handler = handler;
    return c;
}

void FrameCycleCode::arm(const Config& cfg, const plat::ClipRef& closeUp) {
    if (!closeUp) return;
    for (int k = 1; k <= cfg.parts; ++k) {
        plat::ClipRef p = numbered(closeUp, cfg.prefix, k);
        if (!p) continue;
        if (cfg.faceOneOnArm) {
            p->setField("num", k);
            if (plat::ClipRef f = faceOf(cfg, closeUp.get(), k)) f->gotoAndStop(1);
        }
        if (cfg.handCursor)
            MainClass::arm(p, cfg.handler);
        else
            p->addListener(plat::EventType::Tap, cfg.handler);
    }
}

bool FrameCycleCode::matches(const Config& cfg, const plat::Clip& closeUp) {
    int right = 0;
    for (int k = 1; k <= cfg.parts; ++k) {
        plat::ClipRef p = faceOf(cfg, &closeUp, k);
        if (p && p->currentFrame() == tbl::at(cfg.answer, k, -1)) ++right;
    }
    return cfg.parts > 0 && right == cfg.parts;
}

void FrameCycleCode::tap(const Config& cfg, plat::Event& e) {
    plat::Clip* p = e.currentTarget;
    if (!p) return;
    plat::Clip* closeUp = p->parent();
    plat::ClipRef face = cfg.facePrefix ? faceOf(cfg, closeUp, numOf(*p)) : p->ref();
    if (face) {
        face->gotoAndStop(face->currentFrame() + 1);
        if (face->currentFrame() == cfg.turnFrame) face->gotoAndStop(1);
    }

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
