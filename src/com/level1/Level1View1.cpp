// Level 1, view 1 (Clip1): m1 the door to the dot-and-line puzzle, m2 the counted-item target for
// the four copies of item 4, m3 the door to view 3 (a staged drop target that closes itself), m4
// the neighbour-swap puzzle, m5 a staged drop target for items 20 and 29.
#include <memory>

#include "com/MainClass.h"
#include "com/level/LevelKit.h"
#include "com/level1/Level1.h"
#include "platform/platform.h"

using plat::ClipRef;

namespace {
// Copy c of item 4 lies on m2.
bool copyPlaced(int c) { return lvl::step(tbl::at(Level1::LEVEL1_FRAMEMC1_SUB2_M2_ARR, c)); }
}  // namespace

void Level1::LEVEL1_M1Fun() {
    LEVEL1_FRAMEMC1_SUB1 = lvl::hotspot(LEVEL1_FRAMEMC1, 1);
    lvl::attachHotspot(LEVEL1_FRAMEMC1_SUB1, LEVEL1_FRAMEMC1_SUB1FUN_1, LEVEL1_FRAMEMC1_SUB1FUN_2);
}

void Level1::LEVEL1_FRAMEMC1_SUB1FUN_2() {
    lvl::openCloseUp(LEVEL1_FRAMEMC1_SUB1, 1, LEVEL1_FRAMEMC1_SUB1_M1,
                     {LEVEL1_FRAMEMC1_SUB1FUN_2_1, LEVEL1_FRAMEMC1_SUB1FUN_2_2, LEVEL1_FRAMEMC1_SUB1FUN_2_3});
}

void Level1::LEVEL1_M2Fun() {
    LEVEL1_FRAMEMC1_SUB2 = lvl::hotspot(LEVEL1_FRAMEMC1, 2);
    lvl::attachHotspot(LEVEL1_FRAMEMC1_SUB2, LEVEL1_FRAMEMC1_SUB2FUN_1, LEVEL1_FRAMEMC1_SUB2FUN_2);
}

void Level1::LEVEL1_FRAMEMC1_SUB2FUN_2() {
    lvl::openCloseUp(LEVEL1_FRAMEMC1_SUB2, 2, LEVEL1_FRAMEMC1_SUB2_M2,
                     {LEVEL1_FRAMEMC1_SUB2FUN_2_1, LEVEL1_FRAMEMC1_SUB2FUN_2_2});
}

void Level1::LEVEL1_M3Fun() {
    LEVEL1_FRAMEMC1_SUB3 = lvl::hotspot(LEVEL1_FRAMEMC1, 3);
    lvl::attachHotspot(LEVEL1_FRAMEMC1_SUB3, LEVEL1_FRAMEMC1_SUB3FUN_1, LEVEL1_FRAMEMC1_SUB3FUN_2);
}

void Level1::LEVEL1_FRAMEMC1_SUB3FUN_2() {
    lvl::openCloseUp(LEVEL1_FRAMEMC1_SUB3, 3, LEVEL1_FRAMEMC1_SUB3_M3,
                     {LEVEL1_FRAMEMC1_SUB3FUN_2_1, LEVEL1_FRAMEMC1_SUB3FUN_2_2, LEVEL1_FRAMEMC1_SUB3FUN_2_3,
                      LEVEL1_FRAMEMC1_SUB3FUN_2_4, LEVEL1_FRAMEMC1_SUB3FUN_2_5});
}

void Level1::LEVEL1_M4Fun() {
    LEVEL1_FRAMEMC1_SUB4 = lvl::hotspot(LEVEL1_FRAMEMC1, 4);
    lvl::attachHotspot(LEVEL1_FRAMEMC1_SUB4, LEVEL1_FRAMEMC1_SUB4FUN_1, LEVEL1_FRAMEMC1_SUB4FUN_2);
}

void Level1::LEVEL1_FRAMEMC1_SUB4FUN_2() {
    lvl::openCloseUp(LEVEL1_FRAMEMC1_SUB4, 4, LEVEL1_FRAMEMC1_SUB4_M4,
                     {LEVEL1_FRAMEMC1_SUB4FUN_2_1, LEVEL1_FRAMEMC1_SUB4FUN_2_2}, true);
}

void Level1::LEVEL1_M5Fun() {
    LEVEL1_FRAMEMC1_SUB5 = lvl::hotspot(LEVEL1_FRAMEMC1, 5);
    lvl::attachHotspot(LEVEL1_FRAMEMC1_SUB5, LEVEL1_FRAMEMC1_SUB5FUN_1, LEVEL1_FRAMEMC1_SUB5FUN_2);
}

void Level1::LEVEL1_FRAMEMC1_SUB5FUN_2() {
    lvl::openCloseUp(LEVEL1_FRAMEMC1_SUB5, 5, LEVEL1_FRAMEMC1_SUB5_M5,
                     {LEVEL1_FRAMEMC1_SUB5FUN_2_1, LEVEL1_FRAMEMC1_SUB5FUN_2_2, LEVEL1_FRAMEMC1_SUB5FUN_2_3,
                      LEVEL1_FRAMEMC1_SUB5FUN_2_4});
}

// ---- m1: the door to the dot-and-line puzzle

void Level1::LEVEL1_FRAMEMC1_SUB1FUN_1() {
    ClipRef look = lvl::roomLook(LEVEL1_FRAMEMC1_SUB1, 1);
    lvl::showLook(look, lvl::step(13));
    if (lvl::step(13)) lvl::hidePrizes(look, {1});
}

void Level1::LEVEL1_FRAMEMC1_SUB1FUN_2_1() {
    ClipRef& c = LEVEL1_FRAMEMC1_SUB1_M1;
    if (lvl::resume(c, 13, "a3")) return;
    lvl::goTo(c, "a1");
    lvl::armOpener(c, "doorMc", M1DoorMcFun);
}

void Level1::M1DoorMcFun(plat::Event& e) {
    lvl::openNested(LEVEL1_FRAMEMC1_SUB1_M1);
    lvl::takeTap(e, M1DoorMcFun);
    lvl::goTo(LEVEL1_FRAMEMC1_SUB1_M1, "a2");
}

void Level1::LEVEL1_FRAMEMC1_SUB1FUN_2_2() {
    ClipRef& c = LEVEL1_FRAMEMC1_SUB1_M1;
    lvl::goTo(c, "a2");
    if (lvl::resume(c, 13, "a3")) return;
    DotPuzzleFun(c);
}

void Level1::LEVEL1_FRAMEMC1_SUB1FUN_2_3() {
    lvl::goTo(LEVEL1_FRAMEMC1_SUB1_M1, "a3");
    lvl::give(LEVEL1_FRAMEMC1_SUB1_M1, 1);
}

// ---- m2: the counted-item target; the shell places the copies one at a time

void Level1::LEVEL1_FRAMEMC1_SUB2FUN_1() { lvl::roomLook(LEVEL1_FRAMEMC1_SUB2, 2); }

void Level1::LEVEL1_FRAMEMC1_SUB2FUN_2_1() {
    ClipRef& c = LEVEL1_FRAMEMC1_SUB2_M2;
    if (lvl::resume(c, 22, "a2")) return;
    lvl::goTo(c, "a1");
    lvl::setMarkers(c, "same", 4, copyPlaced, false);
    lvl::dropTarget(c, 4);
}

void Level1::LEVEL1_FRAMEMC1_SUB2FUN_2_2() {
    lvl::goTo(LEVEL1_FRAMEMC1_SUB2_M2, "a2");
    lvl::setStep(22);
}

// ---- m3: the door to view 3, items 25 then 31; closes itself once the door is open

void Level1::LEVEL1_FRAMEMC1_SUB3FUN_1() {
    ClipRef look = lvl::roomLook(LEVEL1_FRAMEMC1_SUB3, 3);
    if (lvl::step(33)) lvl::setStep(35);
    lvl::showLook(look, lvl::step(33));
}

void Level1::LEVEL1_FRAMEMC1_SUB3FUN_2_1() {
    ClipRef& c = LEVEL1_FRAMEMC1_SUB3_M3;
    if (lvl::resume(c, 32, "a3")) return;
    lvl::goTo(c, "a1");
    lvl::dropTarget(c, 25);
}

void Level1::LEVEL1_FRAMEMC1_SUB3FUN_2_2() { lvl::stepState(32); }

void Level1::LEVEL1_FRAMEMC1_SUB3FUN_2_3() {
    ClipRef& c = LEVEL1_FRAMEMC1_SUB3_M3;
    lvl::inputOn();
    if (lvl::resume(c, 33, "a5")) return;
    lvl::goTo(c, "a3");
    lvl::dropTarget(c, 31);
}

void Level1::LEVEL1_FRAMEMC1_SUB3FUN_2_4() { lvl::stepState(33); }

void Level1::LEVEL1_FRAMEMC1_SUB3FUN_2_5() {
    lvl::inputOn();
    lvl::goTo(LEVEL1_FRAMEMC1_SUB3_M3, "a5");
    lvl::closeSelf(35);
}

// ---- m4: the neighbour-swap puzzle, open at once (the hotspot moves by frame number)

void Level1::LEVEL1_FRAMEMC1_SUB4FUN_1() { lvl::roomLook(LEVEL1_FRAMEMC1_SUB4, 4, true); }

void Level1::LEVEL1_FRAMEMC1_SUB4FUN_2_1() {
    ClipRef& c = LEVEL1_FRAMEMC1_SUB4_M4;
    if (lvl::resume(c, 8, "a2")) return;
    lvl::goTo(c, "a1");
    SWAP_FUN(c);
}

void Level1::LEVEL1_FRAMEMC1_SUB4FUN_2_2() {
    lvl::goTo(LEVEL1_FRAMEMC1_SUB4_M4, "a2");
    lvl::give(LEVEL1_FRAMEMC1_SUB4_M4, 2);
}

// ---- m5: items 20 then 29; the second registration waits 300 ms with input off, since the shell
// clears the registers only after the close-up has gone on from the first drop

void Level1::LEVEL1_FRAMEMC1_SUB5FUN_1() {
    ClipRef look = lvl::roomLook(LEVEL1_FRAMEMC1_SUB5, 5);
    lvl::showLook(look, lvl::step(39));
    if (lvl::step(39)) lvl::hidePrizes(look, {3});
}

void Level1::LEVEL1_FRAMEMC1_SUB5FUN_2_1() {
    ClipRef& c = LEVEL1_FRAMEMC1_SUB5_M5;
    lvl::goTo(c, "a1");
    if (lvl::resume(c, 38, "a2")) return;
    lvl::dropTarget(c, 20);
}

void Level1::LEVEL1_FRAMEMC1_SUB5FUN_2_2() {
    ClipRef& c = LEVEL1_FRAMEMC1_SUB5_M5;
    lvl::setStep(38);
    lvl::inputOn();
    if (lvl::resume(c, 39, "a4")) return;
    lvl::goTo(c, "a2");
    lvl::inputOff();
    std::weak_ptr<plat::Clip> waiting = c;
    plat::P().clock.setTimeout(300, [waiting] {
        lvl::inputOn();
        // Register only for the close-up that still waits here: an earlier end of the input lock
        // (the ad break's) may have let the player close it meanwhile.
        ClipRef c = waiting.lock();
        if (c && c == LEVEL1_FRAMEMC1_SUB5_M5 && c->onStage() && c->currentLabel() == "a2") lvl::dropTarget(c, 29);
    });
}

void Level1::LEVEL1_FRAMEMC1_SUB5FUN_2_3() { lvl::stepState(39); }

void Level1::LEVEL1_FRAMEMC1_SUB5FUN_2_4() {
    lvl::inputOn();
    lvl::goTo(LEVEL1_FRAMEMC1_SUB5_M5, "a4");
    lvl::give(LEVEL1_FRAMEMC1_SUB5_M5, 3);
}
