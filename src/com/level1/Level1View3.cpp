// Level 1, view 3 (Clip3): m11 a double door, m12 and m14 drop targets, m13 a staged drop target
// for items 6 and 17, m15 a drop target that is also the clue spot of m18's code.
#include "com/level/LevelKit.h"
#include "com/level1/Level1.h"

using plat::ClipRef;

// Keeps the hotspot clip in a static field because the room look and the close-up opener both read
// it later, then hooks up those two handlers. m12 to m15 are set up the same way.
void Level1::LEVEL1_M11Fun() {
    LEVEL1_FRAMEMC3_SUB11 = lvl::hotspot(LEVEL1_FRAMEMC3, 11);
    lvl::attachHotspot(LEVEL1_FRAMEMC3_SUB11, LEVEL1_FRAMEMC3_SUB11FUN_1, LEVEL1_FRAMEMC3_SUB11FUN_2);
}

void Level1::LEVEL1_FRAMEMC3_SUB11FUN_2() {
    // The handlers are listed in label order: the first serves "a1", the second "a2", the third
    // "a3". Reordering the list would run a handler in the wrong state.
    lvl::openCloseUp(LEVEL1_FRAMEMC3_SUB11, 11, LEVEL1_FRAMEMC3_SUB11_M11,
                     {LEVEL1_FRAMEMC3_SUB11FUN_2_1, LEVEL1_FRAMEMC3_SUB11FUN_2_2, LEVEL1_FRAMEMC3_SUB11FUN_2_3});
}

void Level1::LEVEL1_M12Fun() {
    LEVEL1_FRAMEMC3_SUB12 = lvl::hotspot(LEVEL1_FRAMEMC3, 12);
    lvl::attachHotspot(LEVEL1_FRAMEMC3_SUB12, LEVEL1_FRAMEMC3_SUB12FUN_1, LEVEL1_FRAMEMC3_SUB12FUN_2);
}

void Level1::LEVEL1_FRAMEMC3_SUB12FUN_2() {
    lvl::openCloseUp(LEVEL1_FRAMEMC3_SUB12, 12, LEVEL1_FRAMEMC3_SUB12_M12,
                     {LEVEL1_FRAMEMC3_SUB12FUN_2_1, LEVEL1_FRAMEMC3_SUB12FUN_2_2, LEVEL1_FRAMEMC3_SUB12FUN_2_3});
}

void Level1::LEVEL1_M13Fun() {
    LEVEL1_FRAMEMC3_SUB13 = lvl::hotspot(LEVEL1_FRAMEMC3, 13);
    lvl::attachHotspot(LEVEL1_FRAMEMC3_SUB13, LEVEL1_FRAMEMC3_SUB13FUN_1, LEVEL1_FRAMEMC3_SUB13FUN_2);
}

// Five states for two items: "a1" waits for item 6, "a2" records step 45, "a3" waits for item 17,
// "a4" records step 46 and "a5" gives item 10.
void Level1::LEVEL1_FRAMEMC3_SUB13FUN_2() {
    lvl::openCloseUp(LEVEL1_FRAMEMC3_SUB13, 13, LEVEL1_FRAMEMC3_SUB13_M13,
                     {LEVEL1_FRAMEMC3_SUB13FUN_2_1, LEVEL1_FRAMEMC3_SUB13FUN_2_2, LEVEL1_FRAMEMC3_SUB13FUN_2_3,
                      LEVEL1_FRAMEMC3_SUB13FUN_2_4, LEVEL1_FRAMEMC3_SUB13FUN_2_5});
}

void Level1::LEVEL1_M14Fun() {
    LEVEL1_FRAMEMC3_SUB14 = lvl::hotspot(LEVEL1_FRAMEMC3, 14);
    lvl::attachHotspot(LEVEL1_FRAMEMC3_SUB14, LEVEL1_FRAMEMC3_SUB14FUN_1, LEVEL1_FRAMEMC3_SUB14FUN_2);
}

void Level1::LEVEL1_FRAMEMC3_SUB14FUN_2() {
    lvl::openCloseUp(LEVEL1_FRAMEMC3_SUB14, 14, LEVEL1_FRAMEMC3_SUB14_M14,
                     {LEVEL1_FRAMEMC3_SUB14FUN_2_1, LEVEL1_FRAMEMC3_SUB14FUN_2_2, LEVEL1_FRAMEMC3_SUB14FUN_2_3});
}

void Level1::LEVEL1_M15Fun() {
    LEVEL1_FRAMEMC3_SUB15 = lvl::hotspot(LEVEL1_FRAMEMC3, 15);
    lvl::attachHotspot(LEVEL1_FRAMEMC3_SUB15, LEVEL1_FRAMEMC3_SUB15FUN_1, LEVEL1_FRAMEMC3_SUB15FUN_2);
}

void Level1::LEVEL1_FRAMEMC3_SUB15FUN_2() {
    lvl::openCloseUp(LEVEL1_FRAMEMC3_SUB15, 15, LEVEL1_FRAMEMC3_SUB15_M15,
                     {LEVEL1_FRAMEMC3_SUB15FUN_2_1, LEVEL1_FRAMEMC3_SUB15FUN_2_2, LEVEL1_FRAMEMC3_SUB15FUN_2_3});
}

// ---- m11: an outer door (a nested close-up, never cleared here), then an inner door

void Level1::LEVEL1_FRAMEMC3_SUB11FUN_1() { lvl::roomLook(LEVEL1_FRAMEMC3_SUB11, 11); }

// Has no resume check, unlike the other "a1" handlers here, so the outer door must be tapped again
// on each visit, even after the inner door has been opened.
void Level1::LEVEL1_FRAMEMC3_SUB11FUN_2_1() {
    lvl::goTo(LEVEL1_FRAMEMC3_SUB11_M11, "a1");
    lvl::armOpener(LEVEL1_FRAMEMC3_SUB11_M11, "doorMc", LEVEL1_FRAMEMC3_SUB11_M11_DoorMcFun);
}

void Level1::LEVEL1_FRAMEMC3_SUB11_M11_DoorMcFun(plat::Event& e) {
    lvl::openNested(LEVEL1_FRAMEMC3_SUB11_M11);
    lvl::takeTap(e, LEVEL1_FRAMEMC3_SUB11_M11_DoorMcFun);
    lvl::goTo(LEVEL1_FRAMEMC3_SUB11_M11, "a2");
}

void Level1::LEVEL1_FRAMEMC3_SUB11FUN_2_2() {
    ClipRef& c = LEVEL1_FRAMEMC3_SUB11_M11;
    // Step 14 means the inner door is already open. The early return matters: going on would move
    // the clip back to "a2" and arm that door again.
    if (lvl::resume(c, 14, "a3")) return;
    lvl::goTo(c, "a2");
    lvl::armOpener(c, "doorMc1", LEVEL1_FRAMEMC3_SUB11_M11_DoorMcFun1);
}

void Level1::LEVEL1_FRAMEMC3_SUB11_M11_DoorMcFun1(plat::Event& e) {
    // The step is recorded at the tap, not when the items are taken, so a player who leaves
    // without them finds the inner door open next time.
    lvl::setStep(14);
    lvl::takeTap(e, LEVEL1_FRAMEMC3_SUB11_M11_DoorMcFun1);
    lvl::goTo(LEVEL1_FRAMEMC3_SUB11_M11, "a3");
}

void Level1::LEVEL1_FRAMEMC3_SUB11FUN_2_3() {
    lvl::goTo(LEVEL1_FRAMEMC3_SUB11_M11, "a3");
    lvl::give(LEVEL1_FRAMEMC3_SUB11_M11, 7);
    lvl::give(LEVEL1_FRAMEMC3_SUB11_M11, 8);
}

// ---- m12: item 21 gives item 9

void Level1::LEVEL1_FRAMEMC3_SUB12FUN_1() { lvl::roomLook(LEVEL1_FRAMEMC3_SUB12, 12); }

void Level1::LEVEL1_FRAMEMC3_SUB12FUN_2_1() {
    ClipRef& c = LEVEL1_FRAMEMC3_SUB12_M12;
    // Once step 28 is set, item 21 is no longer asked for and the close-up goes on to its end
    // state.
    if (lvl::resume(c, 28, "a3")) return;
    lvl::goTo(c, "a1");
    lvl::dropTarget(c, 21);
}

void Level1::LEVEL1_FRAMEMC3_SUB12FUN_2_2() { lvl::stepState(28); }

// Does not stop: comes to rest here through "a1".
void Level1::LEVEL1_FRAMEMC3_SUB12FUN_2_3() {
    lvl::inputOn();
    lvl::give(LEVEL1_FRAMEMC3_SUB12_M12, 9);
}

// ---- m13: items 6 then 17 give item 10

void Level1::LEVEL1_FRAMEMC3_SUB13FUN_1() {
    ClipRef look = lvl::roomLook(LEVEL1_FRAMEMC3_SUB13, 13);
    lvl::showLook(look, lvl::step(46));
    // Item 10 belongs to the solved look, so its pictures are dealt with only once step 46 is set.
    if (lvl::step(46)) lvl::hidePrizes(look, {10});
}

void Level1::LEVEL1_FRAMEMC3_SUB13FUN_2_1() {
    ClipRef& c = LEVEL1_FRAMEMC3_SUB13_M13;
    // Resuming is chained. With steps 45 and 46 both set, "a1" resumes at "a3", whose own check
    // resumes at "a5". With only 45 set, it rests at "a3" and waits for item 17.
    if (lvl::resume(c, 45, "a3")) return;
    lvl::goTo(c, "a1");
    lvl::dropTarget(c, 6);
}

void Level1::LEVEL1_FRAMEMC3_SUB13FUN_2_2() { lvl::stepState(45); }

void Level1::LEVEL1_FRAMEMC3_SUB13FUN_2_3() {
    ClipRef& c = LEVEL1_FRAMEMC3_SUB13_M13;
    // Comes before the resume check so that input is on whichever way the handler leaves.
    lvl::inputOn();
    if (lvl::resume(c, 46, "a5")) return;
    lvl::goTo(c, "a3");
    // Item 17 gets its drop target only in this state, which is what forces the order 6, then 17.
    lvl::dropTarget(c, 17);
}

void Level1::LEVEL1_FRAMEMC3_SUB13FUN_2_4() { lvl::stepState(46); }

void Level1::LEVEL1_FRAMEMC3_SUB13FUN_2_5() {
    lvl::inputOn();
    lvl::goTo(LEVEL1_FRAMEMC3_SUB13_M13, "a5");
    lvl::give(LEVEL1_FRAMEMC3_SUB13_M13, 10);
}

// ---- m14: item 26 gives item 11

void Level1::LEVEL1_FRAMEMC3_SUB14FUN_1() { lvl::roomLook(LEVEL1_FRAMEMC3_SUB14, 14); }

void Level1::LEVEL1_FRAMEMC3_SUB14FUN_2_1() {
    ClipRef& c = LEVEL1_FRAMEMC3_SUB14_M14;
    // The two 26s here are different things: this one is a step number, the one passed to
    // dropTarget is an item number. Changing one does not call for changing the other.
    if (lvl::resume(c, 26, "a3")) return;
    lvl::goTo(c, "a1");
    lvl::dropTarget(c, 26);
}

void Level1::LEVEL1_FRAMEMC3_SUB14FUN_2_2() { lvl::stepState(26); }

// Does not stop: comes to rest here through "a1".
void Level1::LEVEL1_FRAMEMC3_SUB14FUN_2_3() {
    lvl::inputOn();
    lvl::give(LEVEL1_FRAMEMC3_SUB14_M14, 11);
}

// ---- m15: item 30 shows the clue of m18's code

void Level1::LEVEL1_FRAMEMC3_SUB15FUN_1() { lvl::showLook(lvl::roomLook(LEVEL1_FRAMEMC3_SUB15, 15), lvl::step(49)); }

void Level1::LEVEL1_FRAMEMC3_SUB15FUN_2_1() {
    ClipRef& c = LEVEL1_FRAMEMC3_SUB15_M15;
    // Step 49 is shared: it marks this target as done, selects the room look, and is the clue step
    // of m18's code. Renumber it in all of these places together.
    if (lvl::resume(c, 49, "a3")) return;
    lvl::goTo(c, "a1");
    lvl::dropTarget(c, 30);
}

void Level1::LEVEL1_FRAMEMC3_SUB15FUN_2_2() { lvl::stepState(49); }

// The end state gives no item; the close-up just rests on "a3" with input on, as the reward is the
// clue itself.
void Level1::LEVEL1_FRAMEMC3_SUB15FUN_2_3() {
    lvl::inputOn();
    lvl::goTo(LEVEL1_FRAMEMC3_SUB15_M15, "a3");
}
