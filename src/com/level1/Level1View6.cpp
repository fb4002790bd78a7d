// Level 1, view 6 (Clip6): m27 a door that opens with a tap, m28 a drop target, m29 a door before
// the five-piece code, m30 the door to view 2, which closes its own close-up once it is open.
#include "com/MainClass.h"
#include "com/level/LevelKit.h"
#include "com/level1/Level1.h"

using plat::ClipRef;

// Wires four hotspots of one room view, giving each a look script for its picture in the room and
// an opener script for its close-up. The opener hands over a list of state scripts, in which
// position n goes with label "a<n>". The first state either resumes at the last label, when the
// finishing step is set, or rests at "a1" and waits for a tap or a dropped item. The scripts share
// no locals, only step numbers and the clip members, so a hotspot's look and its first state must
// test the same step.
void Level1::LEVEL1_M27Fun() {
    LEVEL1_FRAMEMC6_SUB27 = lvl::hotspot(LEVEL1_FRAMEMC6, 27);
    lvl::attachHotspot(LEVEL1_FRAMEMC6_SUB27, LEVEL1_FRAMEMC6_SUB27FUN_1, LEVEL1_FRAMEMC6_SUB27FUN_2);
}

void Level1::LEVEL1_FRAMEMC6_SUB27FUN_2() {
    lvl::openCloseUp(LEVEL1_FRAMEMC6_SUB27, 27, LEVEL1_FRAMEMC6_SUB27_M27,
                     {LEVEL1_FRAMEMC6_SUB27FUN_2_1, LEVEL1_FRAMEMC6_SUB27FUN_2_2, LEVEL1_FRAMEMC6_SUB27FUN_2_3});
}

void Level1::LEVEL1_M28Fun() {
    LEVEL1_FRAMEMC6_SUB28 = lvl::hotspot(LEVEL1_FRAMEMC6, 28);
    lvl::attachHotspot(LEVEL1_FRAMEMC6_SUB28, LEVEL1_FRAMEMC6_SUB28FUN_1, LEVEL1_FRAMEMC6_SUB28FUN_2);
}

void Level1::LEVEL1_FRAMEMC6_SUB28FUN_2() {
    lvl::openCloseUp(LEVEL1_FRAMEMC6_SUB28, 28, LEVEL1_FRAMEMC6_SUB28_M28,
                     {LEVEL1_FRAMEMC6_SUB28FUN_2_1, LEVEL1_FRAMEMC6_SUB28FUN_2_2, LEVEL1_FRAMEMC6_SUB28FUN_2_3});
}

void Level1::LEVEL1_M29Fun() {
    LEVEL1_FRAMEMC6_SUB29 = lvl::hotspot(LEVEL1_FRAMEMC6, 29);
    lvl::attachHotspot(LEVEL1_FRAMEMC6_SUB29, LEVEL1_FRAMEMC6_SUB29FUN_1, LEVEL1_FRAMEMC6_SUB29FUN_2);
}

void Level1::LEVEL1_FRAMEMC6_SUB29FUN_2() {
    lvl::openCloseUp(LEVEL1_FRAMEMC6_SUB29, 29, LEVEL1_FRAMEMC6_SUB29_M29,
                     {LEVEL1_FRAMEMC6_SUB29FUN_2_1, LEVEL1_FRAMEMC6_SUB29FUN_2_2, LEVEL1_FRAMEMC6_SUB29FUN_2_3,
                      LEVEL1_FRAMEMC6_SUB29FUN_2_4});
}

void Level1::LEVEL1_M30Fun() {
    LEVEL1_FRAMEMC6_SUB30 = lvl::hotspot(LEVEL1_FRAMEMC6, 30);
    lvl::attachHotspot(LEVEL1_FRAMEMC6_SUB30, LEVEL1_FRAMEMC6_SUB30FUN_1, LEVEL1_FRAMEMC6_SUB30FUN_2);
}

void Level1::LEVEL1_FRAMEMC6_SUB30FUN_2() {
    lvl::openCloseUp(LEVEL1_FRAMEMC6_SUB30, 30, LEVEL1_FRAMEMC6_SUB30_M30,
                     {LEVEL1_FRAMEMC6_SUB30FUN_2_1, LEVEL1_FRAMEMC6_SUB30FUN_2_2, LEVEL1_FRAMEMC6_SUB30FUN_2_3});
}

// ---- m27: a door that opens with one tap; gives item 23

void Level1::LEVEL1_FRAMEMC6_SUB27FUN_1() {
    ClipRef look = lvl::roomLook(LEVEL1_FRAMEMC6_SUB27, 27);
    lvl::showLook(look, lvl::step(1));
    // Item 23 is also the one given at "a3"; change the two together, or the room picture and the
    // close-up will disagree.
    if (lvl::step(1)) lvl::hidePrizes(look, {23});
}

void Level1::LEVEL1_FRAMEMC6_SUB27FUN_2_1() {
    ClipRef& c = LEVEL1_FRAMEMC6_SUB27_M27;
    // The early return keeps the door from being armed again once it is open. With step 1 set the
    // close-up goes to "a3", whose script still offers item 23 if the player left without it.
    if (lvl::resume(c, 1, "a3")) return;
    lvl::goTo(c, "a1");
    lvl::armOpener(c, "DoorMC", LEVEL1_FRAMEMC6_SUB27_M27_DoorMCFun);
}

void Level1::LEVEL1_FRAMEMC6_SUB27_M27_DoorMCFun(plat::Event& e) {
    lvl::takeTap(e, LEVEL1_FRAMEMC6_SUB27_M27_DoorMCFun);
    lvl::playFrom(LEVEL1_FRAMEMC6_SUB27_M27, "a2");
}

void Level1::LEVEL1_FRAMEMC6_SUB27FUN_2_2() {
    lvl::inputOff();
    // Recorded as the opening starts, not when it ends, so a close-up made anew after this point
    // resumes at "a3" instead of showing a closed door.
    lvl::setStep(1);
}

void Level1::LEVEL1_FRAMEMC6_SUB27FUN_2_3() {
    lvl::goTo(LEVEL1_FRAMEMC6_SUB27_M27, "a3");
    // Ends the input lock set at "a2"; without it the player could not take the item. After a
    // resume it runs with no lock before it.
    lvl::inputOn();
    lvl::give(LEVEL1_FRAMEMC6_SUB27_M27, 23);
}

// ---- m28: item 27 gives item 24

void Level1::LEVEL1_FRAMEMC6_SUB28FUN_1() {
    ClipRef look = lvl::roomLook(LEVEL1_FRAMEMC6_SUB28, 28);
    lvl::showLook(look, lvl::step(51));
    if (lvl::step(51)) lvl::hidePrizes(look, {24});
}

void Level1::LEVEL1_FRAMEMC6_SUB28FUN_2_1() {
    ClipRef& c = LEVEL1_FRAMEMC6_SUB28_M28;
    if (lvl::resume(c, 51, "a3")) return;
    lvl::goTo(c, "a1");
    lvl::dropTarget(c, 27);
}

void Level1::LEVEL1_FRAMEMC6_SUB28FUN_2_2() { lvl::stepState(51); }

void Level1::LEVEL1_FRAMEMC6_SUB28FUN_2_3() {
    lvl::inputOn();
    lvl::goTo(LEVEL1_FRAMEMC6_SUB28_M28, "a3");
    lvl::give(LEVEL1_FRAMEMC6_SUB28_M28, 24);
}

// ---- m29: the door before the code of five eight-face dials (answer 8, 2, 6, 3, 4; clue step 9);
// gives copies 3 and 4 of item 4

void Level1::LEVEL1_FRAMEMC6_SUB29FUN_1() {
    ClipRef look = lvl::roomLook(LEVEL1_FRAMEMC6_SUB29, 29);
    lvl::showLook(look, lvl::step(10));
    // Copies 3 and 4 match the two giveCopy calls at "a4". Item 4 is a counted item, so the copy
    // number matters as well as the item number.
    if (lvl::step(10)) lvl::hideCopies(look, 4, {3, 4});
}

void Level1::LEVEL1_FRAMEMC6_SUB29FUN_2_1() {
    ClipRef& c = LEVEL1_FRAMEMC6_SUB29_M29;
    // Opening the door records no step. If the player leaves with the code unsolved, step 10 is
    // still 0, and the next showing starts at "a1" with the door to tap again.
    if (lvl::resume(c, 10, "a4")) return;
    lvl::goTo(c, "a1");
    lvl::armOpener(c, "doorMc", LEVEL1_FRAMEMC6_SUB29_M29_DOORFUN);
}

void Level1::LEVEL1_FRAMEMC6_SUB29_M29_DOORFUN(plat::Event& e) {
    // Starts the nested stage that the script of "a3" clears, so the two calls belong together.
    lvl::openNested(LEVEL1_FRAMEMC6_SUB29_M29);
    lvl::takeTap(e, LEVEL1_FRAMEMC6_SUB29_M29_DOORFUN);
    lvl::goTo(LEVEL1_FRAMEMC6_SUB29_M29, "a2");
}

void Level1::LEVEL1_FRAMEMC6_SUB29FUN_2_2() {
    lvl::goTo(LEVEL1_FRAMEMC6_SUB29_M29, "a2");
    LEVEL1_FRAMEMC6_SUB29_M29_ARMFUN(LEVEL1_FRAMEMC6_SUB29_M29);
}

// Has no goTo, unlike the states around it, so the clip is not stopped here and can run on to
// "a4".
void Level1::LEVEL1_FRAMEMC6_SUB29FUN_2_3() { lvl::clearNested(); }

void Level1::LEVEL1_FRAMEMC6_SUB29FUN_2_4() {
    ClipRef& c = LEVEL1_FRAMEMC6_SUB29_M29;
    lvl::goTo(c, "a4");
    lvl::inputOn();
    lvl::giveCopy(c, 4, 3);
    lvl::giveCopy(c, 4, 4);
}

// ---- m30: the door to view 2, item 18; closes itself once the door is open

void Level1::LEVEL1_FRAMEMC6_SUB30FUN_1() {
    ClipRef look = lvl::roomLook(LEVEL1_FRAMEMC6_SUB30, 30);
    // Step 4 follows step 3 here, in the room look, and not in the close-up. With step 3 at 0
    // neither changes; once the drop has set step 3, the next run of this look sets step 4.
    if (lvl::step(3)) lvl::setStep(4);
    lvl::showLook(look, lvl::step(3));
}

void Level1::LEVEL1_FRAMEMC6_SUB30FUN_2_1() {
    ClipRef& c = LEVEL1_FRAMEMC6_SUB30_M30;
    if (lvl::resume(c, 3, "a3")) return;
    lvl::goTo(c, "a1");
    lvl::dropTarget(c, 18);
}

void Level1::LEVEL1_FRAMEMC6_SUB30FUN_2_2() { lvl::stepState(3); }

void Level1::LEVEL1_FRAMEMC6_SUB30FUN_2_3() {
    lvl::goTo(LEVEL1_FRAMEMC6_SUB30_M30, "a3");
    lvl::inputOn();
    // Gets step 4, the follow-up step that the room look sets, not step 3, which is already set
    // when this state is reached. "a3" is also the resume label, so this call runs again when the
    // opened door is looked at later.
    lvl::closeSelf(4);
}
