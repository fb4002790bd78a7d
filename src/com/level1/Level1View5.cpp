// Level 1, view 5 (Clip5): m22 a door, m23 the clue spot of m6's puzzle, m24 a drop target, m25 an
// outer and an inner door, m26 the exit: a self-closing drop target whose room look plays the
// thank-you clip and ends the level on the finish page. The view itself gives the loose item 22.
#include "com/MainClass.h"
#include "com/Tables.h"
#include "com/level/LevelKit.h"
#include "com/level1/Level1.h"

using plat::ClipRef;

void Level1::LEVEL1_M22Fun() {
    LEVEL1_FRAMEMC5_SUB22 = lvl::hotspot(LEVEL1_FRAMEMC5, 22);
    lvl::attachHotspot(LEVEL1_FRAMEMC5_SUB22, LEVEL1_FRAMEMC5_SUB22FUN_1, LEVEL1_FRAMEMC5_SUB22FUN_2);
}

void Level1::LEVEL1_FRAMEMC5_SUB22FUN_2() {
    lvl::openCloseUp(LEVEL1_FRAMEMC5_SUB22, 22, LEVEL1_FRAMEMC5_SUB22_M22,
                     {LEVEL1_FRAMEMC5_SUB22FUN_2_1, LEVEL1_FRAMEMC5_SUB22FUN_2_2});
}

void Level1::LEVEL1_M23Fun() {
    LEVEL1_FRAMEMC5_SUB23 = lvl::hotspot(LEVEL1_FRAMEMC5, 23);
    lvl::attachHotspot(LEVEL1_FRAMEMC5_SUB23, LEVEL1_FRAMEMC5_SUB23FUN_1, LEVEL1_FRAMEMC5_SUB23FUN_2);
}

void Level1::LEVEL1_FRAMEMC5_SUB23FUN_2() {
    lvl::openCloseUp(LEVEL1_FRAMEMC5_SUB23, 23, LEVEL1_FRAMEMC5_SUB23_M23, {LEVEL1_FRAMEMC5_SUB23FUN_2_1});
}

void Level1::LEVEL1_M24Fun() {
    LEVEL1_FRAMEMC5_SUB24 = lvl::hotspot(LEVEL1_FRAMEMC5, 24);
    lvl::attachHotspot(LEVEL1_FRAMEMC5_SUB24, LEVEL1_FRAMEMC5_SUB24FUN_1, LEVEL1_FRAMEMC5_SUB24FUN_2);
}

void Level1::LEVEL1_FRAMEMC5_SUB24FUN_2() {
    lvl::openCloseUp(LEVEL1_FRAMEMC5_SUB24, 24, LEVEL1_FRAMEMC5_SUB24_M24,
                     {LEVEL1_FRAMEMC5_SUB24FUN_2_1, LEVEL1_FRAMEMC5_SUB24FUN_2_2, LEVEL1_FRAMEMC5_SUB24FUN_2_3});
}

void Level1::LEVEL1_M25Fun() {
    LEVEL1_FRAMEMC5_SUB25 = lvl::hotspot(LEVEL1_FRAMEMC5, 25);
    lvl::attachHotspot(LEVEL1_FRAMEMC5_SUB25, LEVEL1_FRAMEMC5_SUB25FUN_1, LEVEL1_FRAMEMC5_SUB25FUN_2);
}

void Level1::LEVEL1_FRAMEMC5_SUB25FUN_2() {
    lvl::openCloseUp(LEVEL1_FRAMEMC5_SUB25, 25, LEVEL1_FRAMEMC5_SUB25_M25,
                     {LEVEL1_FRAMEMC5_SUB25FUN_2_1, LEVEL1_FRAMEMC5_SUB25FUN_2_2, LEVEL1_FRAMEMC5_SUB25FUN_2_3});
}

void Level1::LEVEL1_M26Fun() {
    LEVEL1_FRAMEMC5_SUB26 = lvl::hotspot(LEVEL1_FRAMEMC5, 26);
    lvl::attachHotspot(LEVEL1_FRAMEMC5_SUB26, LEVEL1_FRAMEMC5_SUB26FUN_1, LEVEL1_FRAMEMC5_SUB26FUN_2);
}

void Level1::LEVEL1_FRAMEMC5_SUB26FUN_2() {
    lvl::openCloseUp(LEVEL1_FRAMEMC5_SUB26, 26, LEVEL1_FRAMEMC5_SUB26_M26,
                     {LEVEL1_FRAMEMC5_SUB26FUN_2_1, LEVEL1_FRAMEMC5_SUB26FUN_2_2, LEVEL1_FRAMEMC5_SUB26FUN_2_3});
}

// ---- m22: a door that opens with a tap; gives item 19

void Level1::LEVEL1_FRAMEMC5_SUB22FUN_1() {
    ClipRef look = lvl::roomLook(LEVEL1_FRAMEMC5_SUB22, 22);
    lvl::showLook(look, lvl::step(15));
    if (lvl::step(15)) lvl::hidePrizes(look, {19});
}

void Level1::LEVEL1_FRAMEMC5_SUB22FUN_2_1() {
    ClipRef& c = LEVEL1_FRAMEMC5_SUB22_M22;
    if (lvl::resume(c, 15, "a2")) return;
    lvl::goTo(c, "a1");
    lvl::armOpener(c, "doorMc", LEVEL1_FRAMEMC5_SUB22_M22_DoorMcFun);
}

void Level1::LEVEL1_FRAMEMC5_SUB22_M22_DoorMcFun(plat::Event& e) {
    lvl::setStep(15);
    lvl::takeTap(e, LEVEL1_FRAMEMC5_SUB22_M22_DoorMcFun);
    lvl::goTo(LEVEL1_FRAMEMC5_SUB22_M22, "a2");
}

void Level1::LEVEL1_FRAMEMC5_SUB22FUN_2_2() {
    lvl::goTo(LEVEL1_FRAMEMC5_SUB22_M22, "a2");
    lvl::give(LEVEL1_FRAMEMC5_SUB22_M22, 19);
}

// ---- m23: the clue spot of m6's puzzle: opening it sets the clue

void Level1::LEVEL1_FRAMEMC5_SUB23FUN_1() { lvl::roomLook(LEVEL1_FRAMEMC5_SUB23, 23); }

void Level1::LEVEL1_FRAMEMC5_SUB23FUN_2_1() { lvl::setStep(5); }

// ---- m24: item 11 gives item 20

void Level1::LEVEL1_FRAMEMC5_SUB24FUN_1() {
    ClipRef look = lvl::roomLook(LEVEL1_FRAMEMC5_SUB24, 24);
    lvl::showLook(look, lvl::step(27));
    if (lvl::step(27)) lvl::hidePrizes(look, {20});
}

void Level1::LEVEL1_FRAMEMC5_SUB24FUN_2_1() {
    ClipRef& c = LEVEL1_FRAMEMC5_SUB24_M24;
    if (lvl::resume(c, 27, "a3")) return;
    lvl::goTo(c, "a1");
    lvl::dropTarget(c, 11);
}

void Level1::LEVEL1_FRAMEMC5_SUB24FUN_2_2() { lvl::stepState(27); }

// Does not stop: comes to rest here through "a1".
void Level1::LEVEL1_FRAMEMC5_SUB24FUN_2_3() {
    lvl::inputOn();
    lvl::give(LEVEL1_FRAMEMC5_SUB24_M24, 20);
}

// ---- m25: the outer door (a nested close-up, never cleared here) and the inner door

void Level1::LEVEL1_FRAMEMC5_SUB25FUN_1() { lvl::roomLook(LEVEL1_FRAMEMC5_SUB25, 25); }

void Level1::LEVEL1_FRAMEMC5_SUB25FUN_2_1() {
    lvl::goTo(LEVEL1_FRAMEMC5_SUB25_M25, "a1");
    lvl::armOpener(LEVEL1_FRAMEMC5_SUB25_M25, "doorMc", LEVEL1_FRAMEMC5_SUB25_M25_DoorMcFun);
}

void Level1::LEVEL1_FRAMEMC5_SUB25_M25_DoorMcFun(plat::Event& e) {
    lvl::openNested(LEVEL1_FRAMEMC5_SUB25_M25);
    lvl::takeTap(e, LEVEL1_FRAMEMC5_SUB25_M25_DoorMcFun);
    lvl::goTo(LEVEL1_FRAMEMC5_SUB25_M25, "a2");
}

void Level1::LEVEL1_FRAMEMC5_SUB25FUN_2_2() {
    ClipRef& c = LEVEL1_FRAMEMC5_SUB25_M25;
    if (lvl::resume(c, 16, "a3")) return;
    lvl::goTo(c, "a2");
    lvl::armOpener(c, "doorMc1", LEVEL1_FRAMEMC5_SUB25_M25_DoorMcFun1);
}

void Level1::LEVEL1_FRAMEMC5_SUB25_M25_DoorMcFun1(plat::Event& e) {
    lvl::setStep(16);
    lvl::takeTap(e, LEVEL1_FRAMEMC5_SUB25_M25_DoorMcFun1);
    lvl::goTo(LEVEL1_FRAMEMC5_SUB25_M25, "a3");
}

void Level1::LEVEL1_FRAMEMC5_SUB25FUN_2_3() {
    lvl::goTo(LEVEL1_FRAMEMC5_SUB25_M25, "a3");
    lvl::give(LEVEL1_FRAMEMC5_SUB25_M25, 21);
}

// ---- m26: the exit. Item 24 sets step 52 and the close-up closes itself; the room look then sets
// step 53 and plays the thank-you clip, whose end shows the finish page.

void Level1::LEVEL1_FRAMEMC5_SUB26FUN_1() {
    ClipRef look = lvl::roomLook(LEVEL1_FRAMEMC5_SUB26, 26);
    if (!lvl::step(52)) {
        lvl::showLook(look, false);
        return;
    }
    lvl::setStep(53);
    lvl::showLook(look, true);
    LEVEL1_THANKYOUMC = look ? look->child("Thankyoumc") : nullptr;
    lvl::attach(LEVEL1_THANKYOUMC, "a1", LEVEL1_THANKYOUMC_1);
    lvl::attach(LEVEL1_THANKYOUMC, "a2", LEVEL1_THANKYOUMC_2);
}

void Level1::LEVEL1_FRAMEMC5_SUB26FUN_2_1() {
    ClipRef& c = LEVEL1_FRAMEMC5_SUB26_M26;
    if (lvl::resume(c, 52, "a3")) return;
    lvl::goTo(c, "a1");
    lvl::dropTarget(c, 24);
}

void Level1::LEVEL1_FRAMEMC5_SUB26FUN_2_2() { lvl::stepState(52); }

// Input stays off until the thank-you clip ends.
void Level1::LEVEL1_FRAMEMC5_SUB26FUN_2_3() {
    lvl::goTo(LEVEL1_FRAMEMC5_SUB26_M26, "a3");
    lvl::closeSelf(53);
}

void Level1::LEVEL1_THANKYOUMC_1() {
    lvl::goTo(LEVEL1_THANKYOUMC, "a1");
    if (!lvl::step(53) || !LEVEL1_THANKYOUMC) return;
    lvl::inputOff();
    LEVEL1_THANKYOUMC->gotoAndPlay(2);
}

void Level1::LEVEL1_THANKYOUMC_2() {
    lvl::inputOn();
    lvl::goTo(LEVEL1_THANKYOUMC, "a2");
    if (ClipRef frame = MainClass::FrameClip) {
        if (ClipRef bar = frame->child("SelectionMc")) bar->gotoAndStop("empty");
        if (ClipRef fin = frame->child("FinPage")) lvl::goTo(fin, tbl::label(MainClass::levelNum()));
    }
    MainClass::FinLevelFun();
}
