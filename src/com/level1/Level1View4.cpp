// Level 1, view 4 (Clip4): m16 a door that is the clue spot of m9's code, m17 the door to the
// ball-and-rods sequence, m18 and m20 doors to codes of four dials, m19 two loose items, m21 a
// drop target. The view itself gives the loose item 31.
#include "com/level/LevelKit.h"
#include "com/level1/Level1.h"

using plat::ClipRef;

namespace {
// A door before a frame-cycle code: "a1", the door (resumes at the end state once solved).
void codeDoor(const ClipRef& c, int doneStep, plat::Handler door) {
    if (lvl::resume(c, doneStep, "a4")) return;
    lvl::goTo(c, "a1");
    lvl::armOpener(c, "doorMc", door);
}

// "a2", the dials: every opening of the door puts them on face 1.
void codeDials(const ClipRef& c, int doneStep, void (*armDials)(const ClipRef&)) {
    if (lvl::resume(c, doneStep, "a4")) return;
    lvl::goTo(c, "a2");
    armDials(c);
}

// The door's tap opens the nested close-up of the dials.
void openCodeDoor(plat::Event& e, const ClipRef& c, plat::Handler self) {
    lvl::openNested(c);
    lvl::takeTap(e, self);
    lvl::goTo(c, "a2");
}

// "a4", the end: gives the prize.
void codeEnd(const ClipRef& c, int item) {
    lvl::goTo(c, "a4");
    lvl::inputOn();
    lvl::give(c, item);
}
}  // namespace

void Level1::LEVEL1_M16Fun() {
    LEVEL1_FRAMEMC4_SUB16 = lvl::hotspot(LEVEL1_FRAMEMC4, 16);
    lvl::attachHotspot(LEVEL1_FRAMEMC4_SUB16, LEVEL1_FRAMEMC4_SUB16FUN_1, LEVEL1_FRAMEMC4_SUB16FUN_2);
}

void Level1::LEVEL1_FRAMEMC4_SUB16FUN_2() {
    lvl::openCloseUp(LEVEL1_FRAMEMC4_SUB16, 16, LEVEL1_FRAMEMC4_SUB16_M16,
                     {LEVEL1_FRAMEMC4_SUB16FUN_2_1, LEVEL1_FRAMEMC4_SUB16FUN_2_2, LEVEL1_FRAMEMC4_SUB16FUN_2_3});
}

void Level1::LEVEL1_M17Fun() {
    LEVEL1_FRAMEMC4_SUB17 = lvl::hotspot(LEVEL1_FRAMEMC4, 17);
    lvl::attachHotspot(LEVEL1_FRAMEMC4_SUB17, LEVEL1_FRAMEMC4_SUB17FUN_1, LEVEL1_FRAMEMC4_SUB17FUN_2);
}

void Level1::LEVEL1_FRAMEMC4_SUB17FUN_2() {
    lvl::openCloseUp(LEVEL1_FRAMEMC4_SUB17, 17, LEVEL1_FRAMEMC4_SUB17_M17,
                     {LEVEL1_FRAMEMC4_SUB17FUN_2_1, LEVEL1_FRAMEMC4_SUB17FUN_2_2, LEVEL1_FRAMEMC4_SUB17FUN_2_3,
                      LEVEL1_FRAMEMC4_SUB17FUN_2_4});
}

void Level1::LEVEL1_M18Fun() {
    LEVEL1_FRAMEMC4_SUB18 = lvl::hotspot(LEVEL1_FRAMEMC4, 18);
    lvl::attachHotspot(LEVEL1_FRAMEMC4_SUB18, LEVEL1_FRAMEMC4_SUB18FUN_1, LEVEL1_FRAMEMC4_SUB18FUN_2);
}

void Level1::LEVEL1_FRAMEMC4_SUB18FUN_2() {
    lvl::openCloseUp(LEVEL1_FRAMEMC4_SUB18, 18, LEVEL1_FRAMEMC4_SUB18_M18,
                     {LEVEL1_FRAMEMC4_SUB18FUN_2_1, LEVEL1_FRAMEMC4_SUB18FUN_2_2, LEVEL1_FRAMEMC4_SUB18FUN_2_3,
                      LEVEL1_FRAMEMC4_SUB18FUN_2_4});
}

void Level1::LEVEL1_M19Fun() {
    LEVEL1_FRAMEMC4_SUB19 = lvl::hotspot(LEVEL1_FRAMEMC4, 19);
    lvl::attachHotspot(LEVEL1_FRAMEMC4_SUB19, LEVEL1_FRAMEMC4_SUB19FUN_1, LEVEL1_FRAMEMC4_SUB19FUN_2);
}

void Level1::LEVEL1_FRAMEMC4_SUB19FUN_2() {
    lvl::openCloseUp(LEVEL1_FRAMEMC4_SUB19, 19, LEVEL1_FRAMEMC4_SUB19_M19, {LEVEL1_FRAMEMC4_SUB19FUN_2_1});
}

void Level1::LEVEL1_M20Fun() {
    LEVEL1_FRAMEMC4_SUB20 = lvl::hotspot(LEVEL1_FRAMEMC4, 20);
    lvl::attachHotspot(LEVEL1_FRAMEMC4_SUB20, LEVEL1_FRAMEMC4_SUB20FUN_1, LEVEL1_FRAMEMC4_SUB20FUN_2);
}

void Level1::LEVEL1_FRAMEMC4_SUB20FUN_2() {
    lvl::openCloseUp(LEVEL1_FRAMEMC4_SUB20, 20, LEVEL1_FRAMEMC4_SUB20_M20,
                     {LEVEL1_FRAMEMC4_SUB20FUN_2_1, LEVEL1_FRAMEMC4_SUB20FUN_2_2, LEVEL1_FRAMEMC4_SUB20FUN_2_3,
                      LEVEL1_FRAMEMC4_SUB20FUN_2_4});
}

void Level1::LEVEL1_M21Fun() {
    LEVEL1_FRAMEMC4_SUB21 = lvl::hotspot(LEVEL1_FRAMEMC4, 21);
    lvl::attachHotspot(LEVEL1_FRAMEMC4_SUB21, LEVEL1_FRAMEMC4_SUB21FUN_1, LEVEL1_FRAMEMC4_SUB21FUN_2);
}

void Level1::LEVEL1_FRAMEMC4_SUB21FUN_2() {
    lvl::openCloseUp(LEVEL1_FRAMEMC4_SUB21, 21, LEVEL1_FRAMEMC4_SUB21_M21,
                     {LEVEL1_FRAMEMC4_SUB21FUN_2_1, LEVEL1_FRAMEMC4_SUB21FUN_2_2, LEVEL1_FRAMEMC4_SUB21FUN_2_3});
}

// ---- m16: a door; opening it is the clue of m9's code

void Level1::LEVEL1_FRAMEMC4_SUB16FUN_1() { lvl::roomLook(LEVEL1_FRAMEMC4_SUB16, 16); }

void Level1::LEVEL1_FRAMEMC4_SUB16FUN_2_1() {
    ClipRef& c = LEVEL1_FRAMEMC4_SUB16_M16;
    if (lvl::resume(c, 11, "a3")) return;
    lvl::goTo(c, "a1");
    lvl::armOpener(c, "doorMc", LEVEL1_FRAMEMC4_SUB16_M16_DOORFUN);
}

void Level1::LEVEL1_FRAMEMC4_SUB16_M16_DOORFUN(plat::Event& e) {
    lvl::takeTap(e, LEVEL1_FRAMEMC4_SUB16_M16_DOORFUN);
    lvl::playFrom(LEVEL1_FRAMEMC4_SUB16_M16, "a2");
}

void Level1::LEVEL1_FRAMEMC4_SUB16FUN_2_2() { lvl::stepState(11); }

void Level1::LEVEL1_FRAMEMC4_SUB16FUN_2_3() {
    lvl::goTo(LEVEL1_FRAMEMC4_SUB16_M16, "a3");
    lvl::inputOn();
}

// ---- m17: the door to the ball-and-rods sequence; gives item 12

void Level1::LEVEL1_FRAMEMC4_SUB17FUN_1() {
    ClipRef look = lvl::roomLook(LEVEL1_FRAMEMC4_SUB17, 17);
    lvl::showLook(look, lvl::step(17));
    if (lvl::step(17)) lvl::hidePrizes(look, {12});
}

void Level1::LEVEL1_FRAMEMC4_SUB17FUN_2_1() {
    ClipRef& c = LEVEL1_FRAMEMC4_SUB17_M17;
    if (lvl::resume(c, 17, "a4")) return;
    lvl::goTo(c, "a1");
    lvl::armOpener(c, "doorMc", LEVEL1_FRAMEMC4_SUB17_M17_DoorMcFun);
}

void Level1::LEVEL1_FRAMEMC4_SUB17_M17_DoorMcFun(plat::Event& e) {
    lvl::openNested(LEVEL1_FRAMEMC4_SUB17_M17);
    lvl::takeTap(e, LEVEL1_FRAMEMC4_SUB17_M17_DoorMcFun);
    lvl::goTo(LEVEL1_FRAMEMC4_SUB17_M17, "a2");
}

// Rests here while the sequence runs; its end plays on from "a3".
void Level1::LEVEL1_FRAMEMC4_SUB17FUN_2_2() {
    ClipRef& c = LEVEL1_FRAMEMC4_SUB17_M17;
    if (lvl::resume(c, 17, "a4")) return;
    lvl::goTo(c, "a2");
    RotFun(c);
}

void Level1::LEVEL1_FRAMEMC4_SUB17FUN_2_3() { lvl::setStep(17); }

void Level1::LEVEL1_FRAMEMC4_SUB17FUN_2_4() {
    lvl::goTo(LEVEL1_FRAMEMC4_SUB17_M17, "a4");
    lvl::inputOn();
    lvl::give(LEVEL1_FRAMEMC4_SUB17_M17, 12);
}

// ---- m18: the code of four ten-face dials (answer 9, 7, 1, 8; clue step 49); gives item 13

void Level1::LEVEL1_FRAMEMC4_SUB18FUN_1() {
    ClipRef look = lvl::roomLook(LEVEL1_FRAMEMC4_SUB18, 18);
    lvl::showLook(look, lvl::step(50));
    if (lvl::step(50)) lvl::hidePrizes(look, {13});
}

void Level1::LEVEL1_FRAMEMC4_SUB18FUN_2_1() {
    codeDoor(LEVEL1_FRAMEMC4_SUB18_M18, 50, LEVEL1_FRAMEMC4_SUB18_M18_DOORMCFUN);
}

void Level1::LEVEL1_FRAMEMC4_SUB18_M18_DOORMCFUN(plat::Event& e) {
    openCodeDoor(e, LEVEL1_FRAMEMC4_SUB18_M18, LEVEL1_FRAMEMC4_SUB18_M18_DOORMCFUN);
}

void Level1::LEVEL1_FRAMEMC4_SUB18FUN_2_2() {
    codeDials(LEVEL1_FRAMEMC4_SUB18_M18, 50, LEVEL1_FRAMEMC4_SUB18_M18_ARMFUN);
}

void Level1::LEVEL1_FRAMEMC4_SUB18FUN_2_3() { lvl::clearNested(); }

void Level1::LEVEL1_FRAMEMC4_SUB18FUN_2_4() { codeEnd(LEVEL1_FRAMEMC4_SUB18_M18, 13); }

// ---- m19: two loose items, 14 and 16

void Level1::LEVEL1_FRAMEMC4_SUB19FUN_1() { lvl::hidePrizes(lvl::roomLook(LEVEL1_FRAMEMC4_SUB19, 19), {14, 16}); }

void Level1::LEVEL1_FRAMEMC4_SUB19FUN_2_1() {
    lvl::goTo(LEVEL1_FRAMEMC4_SUB19_M19, "a1");
    lvl::give(LEVEL1_FRAMEMC4_SUB19_M19, 14);
    lvl::give(LEVEL1_FRAMEMC4_SUB19_M19, 16);
}

// ---- m20: the code of four seven-face dials (answer 1, 3, 4, 6; clue step 22); gives item 17

void Level1::LEVEL1_FRAMEMC4_SUB20FUN_1() {
    ClipRef look = lvl::roomLook(LEVEL1_FRAMEMC4_SUB20, 20);
    lvl::showLook(look, lvl::step(23));
    if (lvl::step(23)) lvl::hidePrizes(look, {17});
}

void Level1::LEVEL1_FRAMEMC4_SUB20FUN_2_1() {
    codeDoor(LEVEL1_FRAMEMC4_SUB20_M20, 23, LEVEL1_FRAMEMC4_SUB20_M20_DOORMCFUN);
}

void Level1::LEVEL1_FRAMEMC4_SUB20_M20_DOORMCFUN(plat::Event& e) {
    openCodeDoor(e, LEVEL1_FRAMEMC4_SUB20_M20, LEVEL1_FRAMEMC4_SUB20_M20_DOORMCFUN);
}

void Level1::LEVEL1_FRAMEMC4_SUB20FUN_2_2() {
    codeDials(LEVEL1_FRAMEMC4_SUB20_M20, 23, LEVEL1_FRAMEMC4_SUB20_M20_ARMFUN);
}

void Level1::LEVEL1_FRAMEMC4_SUB20FUN_2_3() { lvl::clearNested(); }

void Level1::LEVEL1_FRAMEMC4_SUB20FUN_2_4() { codeEnd(LEVEL1_FRAMEMC4_SUB20_M20, 17); }

// ---- m21: item 23 gives item 18

void Level1::LEVEL1_FRAMEMC4_SUB21FUN_1() { lvl::showLook(lvl::roomLook(LEVEL1_FRAMEMC4_SUB21, 21), lvl::step(2)); }

void Level1::LEVEL1_FRAMEMC4_SUB21FUN_2_1() {
    ClipRef& c = LEVEL1_FRAMEMC4_SUB21_M21;
    if (lvl::resume(c, 2, "a3")) return;
    lvl::goTo(c, "a1");
    lvl::dropTarget(c, 23);
}

void Level1::LEVEL1_FRAMEMC4_SUB21FUN_2_2() { lvl::stepState(2); }

void Level1::LEVEL1_FRAMEMC4_SUB21FUN_2_3() {
    lvl::goTo(LEVEL1_FRAMEMC4_SUB21_M21, "a3");
    lvl::inputOn();
    lvl::give(LEVEL1_FRAMEMC4_SUB21_M21, 18);
}
