// Level 1, view 2 (Clip2): m6 the door to the tap-order puzzle, m7 the clue viewer, m8 the clue
// spot of m4's puzzle, m9 the door to a code of four ten-face dials, m10 the four-slot target.
#include "com/MainClass.h"
#include "com/level/LevelKit.h"
#include "com/level1/Level1.h"

using plat::ClipRef;

namespace {
// Slot k of the four-slot target m10 is filled.
bool slotFilled(int k) { return tbl::at(MainClass::ClassRef.MHitArr, k) == 1; }

ClipRef numOpenClip() {
    return Level1::LEVEL1_FRAMEMC2_SUB7_M7 ? Level1::LEVEL1_FRAMEMC2_SUB7_M7->child("NumOpenClip") : nullptr;
}

// m7's step state of slot k: the item of slot k has come into the viewer.
void viewerTakes(int k) {
    if (ClipRef clue = numOpenClip()) clue->gotoAndStop(1);
    lvl::inputOff();
    tbl::set(MainClass::ClassRef.MPHitArr, k, 1);
}

// m7's result state: the viewer holds its item; the clue opens on a tap.
void viewerHolds(const char* label) {
    lvl::inputOn();
    lvl::goTo(Level1::LEVEL1_FRAMEMC2_SUB7_M7, label);
    if (ClipRef clue = numOpenClip()) {
        clue->gotoAndStop(1);
        MainClass::arm(clue, Level1::NumOpenClipFun);
    }
}
}  // namespace

void Level1::LEVEL1_M6Fun() {
    LEVEL1_FRAMEMC2_SUB6 = lvl::hotspot(LEVEL1_FRAMEMC2, 6);
    lvl::attachHotspot(LEVEL1_FRAMEMC2_SUB6, LEVEL1_FRAMEMC2_SUB6FUN_1, LEVEL1_FRAMEMC2_SUB6FUN_2);
}

void Level1::LEVEL1_FRAMEMC2_SUB6FUN_2() {
    lvl::openCloseUp(LEVEL1_FRAMEMC2_SUB6, 6, LEVEL1_FRAMEMC2_SUB6_M6,
                     {LEVEL1_FRAMEMC2_SUB6FUN_2_1, LEVEL1_FRAMEMC2_SUB6FUN_2_2, LEVEL1_FRAMEMC2_SUB6FUN_2_3,
                      LEVEL1_FRAMEMC2_SUB6FUN_2_4});
}

void Level1::LEVEL1_M7Fun() {
    LEVEL1_FRAMEMC2_SUB7 = lvl::hotspot(LEVEL1_FRAMEMC2, 7);
    lvl::attachHotspot(LEVEL1_FRAMEMC2_SUB7, LEVEL1_FRAMEMC2_SUB7FUN_1, LEVEL1_FRAMEMC2_SUB7FUN_2);
}

void Level1::LEVEL1_FRAMEMC2_SUB7FUN_2() {
    lvl::openCloseUp(LEVEL1_FRAMEMC2_SUB7, 7, LEVEL1_FRAMEMC2_SUB7_M7,
                     {LEVEL1_FRAMEMC2_SUB7FUN_2_1, LEVEL1_FRAMEMC2_SUB7FUN_2_2, LEVEL1_FRAMEMC2_SUB7FUN_2_3,
                      LEVEL1_FRAMEMC2_SUB7FUN_2_4, LEVEL1_FRAMEMC2_SUB7FUN_2_5, LEVEL1_FRAMEMC2_SUB7FUN_2_6,
                      LEVEL1_FRAMEMC2_SUB7FUN_2_7, LEVEL1_FRAMEMC2_SUB7FUN_2_8, LEVEL1_FRAMEMC2_SUB7FUN_2_9});
}

void Level1::LEVEL1_M8Fun() {
    LEVEL1_FRAMEMC2_SUB8 = lvl::hotspot(LEVEL1_FRAMEMC2, 8);
    lvl::attachHotspot(LEVEL1_FRAMEMC2_SUB8, LEVEL1_FRAMEMC2_SUB8FUN_1, LEVEL1_FRAMEMC2_SUB8FUN_2);
}

void Level1::LEVEL1_FRAMEMC2_SUB8FUN_2() {
    lvl::openCloseUp(LEVEL1_FRAMEMC2_SUB8, 8, LEVEL1_FRAMEMC2_SUB8_M8, {LEVEL1_FRAMEMC2_SUB8FUN_2_1});
}

void Level1::LEVEL1_M9Fun() {
    LEVEL1_FRAMEMC2_SUB9 = lvl::hotspot(LEVEL1_FRAMEMC2, 9);
    lvl::attachHotspot(LEVEL1_FRAMEMC2_SUB9, LEVEL1_FRAMEMC2_SUB9FUN_1, LEVEL1_FRAMEMC2_SUB9FUN_2);
}

void Level1::LEVEL1_FRAMEMC2_SUB9FUN_2() {
    lvl::openCloseUp(LEVEL1_FRAMEMC2_SUB9, 9, LEVEL1_FRAMEMC2_SUB9_M9,
                     {LEVEL1_FRAMEMC2_SUB9FUN_2_1, LEVEL1_FRAMEMC2_SUB9FUN_2_2, LEVEL1_FRAMEMC2_SUB9FUN_2_3,
                      LEVEL1_FRAMEMC2_SUB9FUN_2_4});
}

void Level1::LEVEL1_M10Fun() {
    LEVEL1_FRAMEMC2_SUB10 = lvl::hotspot(LEVEL1_FRAMEMC2, 10);
    lvl::attachHotspot(LEVEL1_FRAMEMC2_SUB10, LEVEL1_FRAMEMC2_SUB10FUN_1, LEVEL1_FRAMEMC2_SUB10FUN_2);
}

void Level1::LEVEL1_FRAMEMC2_SUB10FUN_2() {
    lvl::openCloseUp(LEVEL1_FRAMEMC2_SUB10, 10, LEVEL1_FRAMEMC2_SUB10_M10,
                     {LEVEL1_FRAMEMC2_SUB10FUN_2_1, LEVEL1_FRAMEMC2_SUB10FUN_2_2});
}

// ---- m6: the door to the tap-order puzzle; gives copies 1 and 2 of item 4

void Level1::LEVEL1_FRAMEMC2_SUB6FUN_1() { lvl::showLook(lvl::roomLook(LEVEL1_FRAMEMC2_SUB6, 6), lvl::step(6)); }

void Level1::LEVEL1_FRAMEMC2_SUB6FUN_2_1() {
    ClipRef& c = LEVEL1_FRAMEMC2_SUB6_M6;
    if (lvl::resume(c, 6, "a4")) return;
    lvl::goTo(c, "a1");
    lvl::armOpener(c, "doorMc", LEVEL1_FRAMEMC2_SUB6_M6_DOORMCFUN);
}

void Level1::LEVEL1_FRAMEMC2_SUB6_M6_DOORMCFUN(plat::Event& e) {
    lvl::openNested(LEVEL1_FRAMEMC2_SUB6_M6);
    lvl::takeTap(e, LEVEL1_FRAMEMC2_SUB6_M6_DOORMCFUN);
    lvl::goTo(LEVEL1_FRAMEMC2_SUB6_M6, "a2");
}

void Level1::LEVEL1_FRAMEMC2_SUB6FUN_2_2() {
    ClipRef& c = LEVEL1_FRAMEMC2_SUB6_M6;
    if (lvl::resume(c, 6, "a4")) return;
    lvl::goTo(c, "a2");
    NUM_ORDER_FUN(c);
}

void Level1::LEVEL1_FRAMEMC2_SUB6FUN_2_3() { lvl::stepState(6); }

// Does not stop: the close-up plays past its last frame to "a1", which comes back here to rest.
void Level1::LEVEL1_FRAMEMC2_SUB6FUN_2_4() {
    lvl::inputOn();
    lvl::giveCopy(LEVEL1_FRAMEMC2_SUB6_M6, 4, 1);
    lvl::giveCopy(LEVEL1_FRAMEMC2_SUB6_M6, 4, 2);
}

// ---- m7: the clue viewer; the shell sends an item in by its slot and gives it back on closing

void Level1::LEVEL1_FRAMEMC2_SUB7FUN_1() { lvl::roomLook(LEVEL1_FRAMEMC2_SUB7, 7); }

void Level1::LEVEL1_FRAMEMC2_SUB7FUN_2_1() {
    ClipRef& c = LEVEL1_FRAMEMC2_SUB7_M7;
    lvl::goTo(c, "a1");
    lvl::dropTarget(c, 3);
}

void Level1::LEVEL1_FRAMEMC2_SUB7FUN_2_2() { viewerTakes(1); }
void Level1::LEVEL1_FRAMEMC2_SUB7FUN_2_3() { viewerHolds("a3"); }
void Level1::LEVEL1_FRAMEMC2_SUB7FUN_2_4() { viewerTakes(2); }
void Level1::LEVEL1_FRAMEMC2_SUB7FUN_2_5() { viewerHolds("a5"); }
void Level1::LEVEL1_FRAMEMC2_SUB7FUN_2_6() { viewerTakes(3); }
void Level1::LEVEL1_FRAMEMC2_SUB7FUN_2_7() { viewerHolds("a7"); }
void Level1::LEVEL1_FRAMEMC2_SUB7FUN_2_8() { viewerTakes(4); }
void Level1::LEVEL1_FRAMEMC2_SUB7FUN_2_9() { viewerHolds("a9"); }

// The clue: a nested close-up of its own, opened while it shows its frame 1. Stays armed.
void Level1::NumOpenClipFun(plat::Event&) {
    ClipRef clue = numOpenClip();
    if (!clue || clue->currentFrame() != 1) return;
    // The viewer's result state says whose clue it is: "a3" slot 1 … "a9" slot 4.
    int state = lvl::labelNumber(LEVEL1_FRAMEMC2_SUB7_M7);
    if (state != 3 && state != 5 && state != 7 && state != 9) return;
    int slot = (state - 1) / 2;
    lvl::openNested(clue);
    lvl::setStep(39 + slot);  // 40 … 43: slot k of m10 accepts its item from now on
    clue->gotoAndStop(slot + 1);
}

// ---- m8: the clue spot of m4's puzzle: opening it sets the clue

void Level1::LEVEL1_FRAMEMC2_SUB8FUN_1() { lvl::roomLook(LEVEL1_FRAMEMC2_SUB8, 8); }

void Level1::LEVEL1_FRAMEMC2_SUB8FUN_2_1() { lvl::setStep(7); }

// ---- m9: the door to the code of four ten-face dials (answer 10, 9, 2, 4; clue step 11)

void Level1::LEVEL1_FRAMEMC2_SUB9FUN_1() {
    ClipRef look = lvl::roomLook(LEVEL1_FRAMEMC2_SUB9, 9);
    lvl::showLook(look, lvl::step(12));
    if (lvl::step(12)) lvl::hidePrizes(look, {5});
}

void Level1::LEVEL1_FRAMEMC2_SUB9FUN_2_1() {
    ClipRef& c = LEVEL1_FRAMEMC2_SUB9_M9;
    if (lvl::resume(c, 12, "a4")) return;
    lvl::goTo(c, "a1");
    lvl::armOpener(c, "doorMc", LEVEL1_FRAMEMC2_SUB9_M9_DOORFUN);
}

void Level1::LEVEL1_FRAMEMC2_SUB9_M9_DOORFUN(plat::Event& e) {
    lvl::openNested(LEVEL1_FRAMEMC2_SUB9_M9);
    lvl::takeTap(e, LEVEL1_FRAMEMC2_SUB9_M9_DOORFUN);
    lvl::goTo(LEVEL1_FRAMEMC2_SUB9_M9, "a2");
}

void Level1::LEVEL1_FRAMEMC2_SUB9FUN_2_2() {
    lvl::goTo(LEVEL1_FRAMEMC2_SUB9_M9, "a2");
    LEVEL1_FRAMEMC2_SUB9_M9_ARMFUN(LEVEL1_FRAMEMC2_SUB9_M9);
}

void Level1::LEVEL1_FRAMEMC2_SUB9FUN_2_3() { lvl::clearNested(); }

void Level1::LEVEL1_FRAMEMC2_SUB9FUN_2_4() {
    lvl::goTo(LEVEL1_FRAMEMC2_SUB9_M9, "a4");
    lvl::inputOn();
    lvl::give(LEVEL1_FRAMEMC2_SUB9_M9, 5);
}

// ---- m10: the four-slot target for items 8, 3, 7 and 19; the shell fills the slots

void Level1::LEVEL1_FRAMEMC2_SUB10FUN_1() {
    ClipRef look = lvl::roomLook(LEVEL1_FRAMEMC2_SUB10, 10);
    lvl::showLook(look, lvl::step(44));
    if (lvl::step(44)) lvl::hidePrizes(look, {6});
}

void Level1::LEVEL1_FRAMEMC2_SUB10FUN_2_1() {
    ClipRef& c = LEVEL1_FRAMEMC2_SUB10_M10;
    if (lvl::resume(c, 44, "a2")) return;
    lvl::goTo(c, "a1");
    lvl::setMarkers(c, "hitMc", 4, slotFilled, true);
    lvl::waitForAny(c);
}

void Level1::LEVEL1_FRAMEMC2_SUB10FUN_2_2() {
    lvl::goTo(LEVEL1_FRAMEMC2_SUB10_M10, "a2");
    lvl::setStep(44);
    lvl::give(LEVEL1_FRAMEMC2_SUB10_M10, 6);
}
