/*
 * Steps the faces of numbered parts and tests the whole arrangement after each tap. arm attaches
 * the handler, tap moves one face on and then asks matches, which counts the right faces afresh
 * from the clips. When they all match and the clue steps are set, the same tap disarms the parts,
 * turns input off and lets the close-up play on after a delay.
 */
#include "com/puzzles/FrameCycleCode.h"

#include <utility>

#include "com/puzzles/PuzzleKit.h"
#include "platform/platform.h"

namespace puzzles {

FrameCycleCode::Config FrameCycleCode::facesKept(const char* prefix, int parts, int turnFrame, const tbl::Ints* answer,
                                                 std::vector<int> clues, int done, const char* handlerName) {
    // With faceOneOnArm off, arm writes no `num` either. That works because facePrefix stays null,
    // so tap steps the tapped clip itself and needs no number. Designated initialisers must keep
    // the order in which the config declares its members.
    return {.prefix = prefix, .parts = parts, .turnFrame = turnFrame, .answer = answer, .clueSteps = std::move(clues),
            .doneStep = done, .doneStepAtSolve = true, .clearNestedAtSolve = false, .faceOneOnArm = false,
            .handlerName = handlerName};
}

FrameCycleCode::Config FrameCycleCode::puzzleFrame(int parts, int turnFrame, const tbl::Ints* answer,
                                                   std::vector<int> clueSteps, const char* handlerName) {
    // doneStep keeps its default here, since tap reads it only when doneStepAtSolve is on.
    return {.prefix = "c", .parts = parts, .turnFrame = turnFrame, .answer = answer, .clueSteps = std::move(clueSteps),
            .doneStepAtSolve = false, .clearNestedAtSolve = true, .faceOneOnArm = true, .handlerName = handlerName};
}

plat::Handler FrameCycleCode::handler() const { return bound<FrameCycleCode, &FrameCycleCode::tap>(this); }

// The face that part k shows its state on: the part itself, or its face apart from it.
plat::ClipRef FrameCycleCode::faceOf(const plat::Clip* closeUp, int k) const {
    return numbered(closeUp, cfg_.facePrefix ? cfg_.facePrefix : cfg_.prefix, k);
}

void FrameCycleCode::arm(const plat::ClipRef& closeUp) {
    if (!closeUp) return;
    for (int k = 1; k <= cfg_.parts; ++k) {
        plat::ClipRef p = numbered(closeUp, cfg_.prefix, k);
        if (!p) continue;
        if (cfg_.faceOneOnArm) {
            p->setField("num", k);
            if (plat::ClipRef f = faceOf(closeUp.get(), k)) f->gotoAndStop(1);
        }
        if (cfg_.handCursor)
            lvl::armControl(p, handler());
        else
            p->addListener(plat::EventType::Tap, handler());
    }
}

bool FrameCycleCode::matches(const plat::Clip& closeUp) const {
    int right = 0;
    for (int k = 1; k <= cfg_.parts; ++k) {
        plat::ClipRef p = faceOf(&closeUp, k);
        // The fallback -1 is no frame number, so a part without an answer entry cannot count as
        // right.
        if (p && p->currentFrame() == tbl::at(cfg_.answer, k, -1)) ++right;
    }
    // Without the first test an instance with no parts would match, 0 being equal to 0.
    return cfg_.parts > 0 && right == cfg_.parts;
}

void FrameCycleCode::tap(plat::Event& e) {
    plat::Clip* p = e.currentTarget;
    if (!p) return;
    plat::Clip* closeUp = p->parent();
    plat::ClipRef face = cfg_.facePrefix ? faceOf(closeUp, numOf(*p)) : p->ref();
    if (face) {
        face->gotoAndStop(face->currentFrame() + 1);
        // The turning frame is passed through and never rested on: with turnFrame 5 the faces run
        // 1, 2, 3, 4 and then 1 again.
        if (face->currentFrame() == cfg_.turnFrame) face->gotoAndStop(1);
    }

    // The clue steps are looked at only here, on a tap. If the last clue is set while the faces
    // are already right, nothing happens until a later tap leaves them right again.
    if (!closeUp || !matches(*closeUp) || !allSet(cfg_.clueSteps)) return;

    if (cfg_.doneStepAtSolve) setStep(cfg_.doneStep);
    if (cfg_.clearNestedAtSolve) clearNested();
    for (int k = 1; k <= cfg_.parts; ++k) lvl::disarmControl(numbered(closeUp, cfg_.prefix, k), handler());
    lvl::inputOff();
    for (int id : cfg_.takeOut) (cfg_.takeOutFn ? cfg_.takeOutFn : &lvl::takeOut)(id);
    // Holding a reference keeps the close-up alive through the delay, and the copied label frees
    // the callback from this instance.
    plat::ClipRef c = closeUp->ref();
    const char* label = cfg_.solvedLabel;
    plat::P().clock.setTimeout(cfg_.solveDelayMs, [c, label] { c->gotoAndPlay(label); });
}

}  // namespace puzzles
