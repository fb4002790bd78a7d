// Level 1's inspection-window pages in_1 … in_7. The shell shows page k when item INWINDArr[1][k]
// is pressed while the window is empty; the page's script then attaches the page's state scripts.
// A page is made anew at each showing, so its state is rebuilt from the steps.
#include "com/MainClass.h"
#include "com/Tables.h"
#include "com/level/LevelKit.h"
#include "com/level1/Level1.h"

using plat::ClipRef;

namespace {
// The page script of page i: the window stops on "a<i>", `ref` becomes its page in_<i>, and the
// page gets its state scripts.
void showPage(int i, ClipRef& ref, std::initializer_list<lvl::Script> states) {
    ClipRef w = Level1::LEVEL1_INNERWINDOWMC;
    lvl::goTo(w, tbl::label(i));
    ref = w ? w->child("in_" + std::to_string(i)) : nullptr;
    lvl::attachStates(ref, states);
}
}  // namespace

void Level1::LEVEL1_INNERWINDOWMC_FUN1() {
    showPage(1, LEVEL1_INNERWINDOWMC_IN1, {LEVEL1_INNERWINDOWMC_IN1_1, LEVEL1_INNERWINDOWMC_IN1_2});
}

void Level1::LEVEL1_INNERWINDOWMC_FUN2() {
    showPage(2, LEVEL1_INNERWINDOWMC_IN2, {LEVEL1_INNERWINDOWMC_IN2_1, nullptr, LEVEL1_INNERWINDOWMC_IN2_3});
}

void Level1::LEVEL1_INNERWINDOWMC_FUN3() {
    showPage(3, LEVEL1_INNERWINDOWMC_IN3,
             {LEVEL1_INNERWINDOWMC_IN3_1, LEVEL1_INNERWINDOWMC_IN3_2, LEVEL1_INNERWINDOWMC_IN3_3});
}

void Level1::LEVEL1_INNERWINDOWMC_FUN4() {
    showPage(4, LEVEL1_INNERWINDOWMC_IN4,
             {LEVEL1_INNERWINDOWMC_IN4_1, LEVEL1_INNERWINDOWMC_IN4_2, LEVEL1_INNERWINDOWMC_IN4_3,
              LEVEL1_INNERWINDOWMC_IN4_4, LEVEL1_INNERWINDOWMC_IN4_5, LEVEL1_INNERWINDOWMC_IN4_6,
              LEVEL1_INNERWINDOWMC_IN4_7, LEVEL1_INNERWINDOWMC_IN4_8});
}

void Level1::LEVEL1_INNERWINDOWMC_FUN5() {
    showPage(5, LEVEL1_INNERWINDOWMC_IN5,
             {LEVEL1_INNERWINDOWMC_IN5_1, LEVEL1_INNERWINDOWMC_IN5_2, LEVEL1_INNERWINDOWMC_IN5_3,
              LEVEL1_INNERWINDOWMC_IN5_4});
}

void Level1::LEVEL1_INNERWINDOWMC_FUN6() {
    showPage(6, LEVEL1_INNERWINDOWMC_IN6, {LEVEL1_INNERWINDOWMC_IN6_1, LEVEL1_INNERWINDOWMC_IN6_2});
}

void Level1::LEVEL1_INNERWINDOWMC_FUN7() {
    showPage(7, LEVEL1_INNERWINDOWMC_IN7, {LEVEL1_INNERWINDOWMC_IN7_1, LEVEL1_INNERWINDOWMC_IN7_2});
}

// ---- in_1, opened by item 2: a door; behind it the clue of m29's code (step 9)

void Level1::LEVEL1_INNERWINDOWMC_IN1_1() {
    ClipRef& p = LEVEL1_INNERWINDOWMC_IN1;
    if (lvl::resume(p, 9, "a2")) return;
    lvl::goTo(p, "a1");
    lvl::armOpener(p, "doorMc", LEVEL1_INNERWINDOWMC_IN1_DoorMcFun);
}

void Level1::LEVEL1_INNERWINDOWMC_IN1_DoorMcFun(plat::Event& e) {
    lvl::setStep(9);
    lvl::takeTap(e, LEVEL1_INNERWINDOWMC_IN1_DoorMcFun);
    lvl::goTo(LEVEL1_INNERWINDOWMC_IN1, "a2");
}

void Level1::LEVEL1_INNERWINDOWMC_IN1_2() { lvl::goTo(LEVEL1_INNERWINDOWMC_IN1, lvl::step(9) ? "a2" : "a1"); }

// ---- in_2, opened by item 12: a door; gives item 25

void Level1::LEVEL1_INNERWINDOWMC_IN2_1() {
    ClipRef& p = LEVEL1_INNERWINDOWMC_IN2;
    if (lvl::resume(p, 24, "a3")) return;
    lvl::goTo(p, "a1");
    lvl::armOpener(p, "doorMc", LEVEL1_INNERWINDOWMC_IN2_DoorMcFun);
}

void Level1::LEVEL1_INNERWINDOWMC_IN2_DoorMcFun(plat::Event& e) {
    lvl::setStep(24);
    lvl::takeTap(e, LEVEL1_INNERWINDOWMC_IN2_DoorMcFun);
    lvl::playFrom(LEVEL1_INNERWINDOWMC_IN2, "a3");
}

void Level1::LEVEL1_INNERWINDOWMC_IN2_3() {
    lvl::goTo(LEVEL1_INNERWINDOWMC_IN2, "a3");
    lvl::give(LEVEL1_INNERWINDOWMC_IN2, 25);
}

// ---- in_3, opened by item 22: item 5 gives item 26

void Level1::LEVEL1_INNERWINDOWMC_IN3_1() {
    ClipRef& p = LEVEL1_INNERWINDOWMC_IN3;
    if (lvl::resume(p, 25, "a3")) return;
    lvl::goTo(p, "a1");
    lvl::dropTarget(p, 5);
}

void Level1::LEVEL1_INNERWINDOWMC_IN3_2() { lvl::stepState(25); }

// Does not stop: comes to rest here through "a1".
void Level1::LEVEL1_INNERWINDOWMC_IN3_3() {
    lvl::inputOn();
    lvl::give(LEVEL1_INNERWINDOWMC_IN3, 26);
}

// ---- in_4, opened by item 1: item 32, a door, item 16, a second door; gives item 28

void Level1::LEVEL1_INNERWINDOWMC_IN4_1() {
    ClipRef& p = LEVEL1_INNERWINDOWMC_IN4;
    if (lvl::resume(p, 29, "a3")) return;
    lvl::goTo(p, "a1");
    lvl::dropTarget(p, 32);
}

void Level1::LEVEL1_INNERWINDOWMC_IN4_2() { lvl::stepState(29); }

void Level1::LEVEL1_INNERWINDOWMC_IN4_3() {
    ClipRef& p = LEVEL1_INNERWINDOWMC_IN4;
    lvl::inputOn();
    if (lvl::resume(p, 30, "a5")) return;
    lvl::goTo(p, "a3");
    lvl::armOpener(p, "doorMc", LEVEL1_INNERWINDOWMC_IN4_DoorMcFun);
}

void Level1::LEVEL1_INNERWINDOWMC_IN4_DoorMcFun(plat::Event& e) {
    lvl::setStep(30);
    lvl::takeTap(e, LEVEL1_INNERWINDOWMC_IN4_DoorMcFun);
    lvl::playFrom(LEVEL1_INNERWINDOWMC_IN4, "a4");
}

void Level1::LEVEL1_INNERWINDOWMC_IN4_4() { lvl::stepState(30); }

void Level1::LEVEL1_INNERWINDOWMC_IN4_5() {
    ClipRef& p = LEVEL1_INNERWINDOWMC_IN4;
    lvl::inputOn();
    if (lvl::resume(p, 31, "a6")) return;
    lvl::goTo(p, "a5");
    lvl::dropTarget(p, 16);
}

// Reached by the drop of item 16 without input off; records the step itself.
void Level1::LEVEL1_INNERWINDOWMC_IN4_6() {
    ClipRef& p = LEVEL1_INNERWINDOWMC_IN4;
    lvl::inputOn();
    lvl::setStep(31);
    if (lvl::resume(p, 34, "a8")) return;
    lvl::goTo(p, "a6");
    lvl::armOpener(p, "doorMc1", LEVEL1_INNERWINDOWMC_IN4_DoorMcFun1);
}

void Level1::LEVEL1_INNERWINDOWMC_IN4_DoorMcFun1(plat::Event& e) {
    lvl::takeTap(e, LEVEL1_INNERWINDOWMC_IN4_DoorMcFun1);
    lvl::playFrom(LEVEL1_INNERWINDOWMC_IN4, "a7");
}

void Level1::LEVEL1_INNERWINDOWMC_IN4_7() {
    lvl::inputOff();
    lvl::setStep(34);
}

// Does not stop: comes to rest here through "a1".
void Level1::LEVEL1_INNERWINDOWMC_IN4_8() {
    lvl::inputOn();
    lvl::give(LEVEL1_INNERWINDOWMC_IN4, 28);
}

// ---- in_5, opened by item 14: item 28, then a door; gives item 29

void Level1::LEVEL1_INNERWINDOWMC_IN5_1() {
    ClipRef& p = LEVEL1_INNERWINDOWMC_IN5;
    if (lvl::resume(p, 36, "a2")) return;
    lvl::goTo(p, "a1");
    lvl::dropTarget(p, 28);
}

void Level1::LEVEL1_INNERWINDOWMC_IN5_2() {
    ClipRef& p = LEVEL1_INNERWINDOWMC_IN5;
    lvl::setStep(36);
    if (lvl::resume(p, 37, "a4")) return;
    lvl::goTo(p, "a2");
    lvl::armOpener(p, "doorMc", LEVEL1_INNERWINDOWMC_IN5_DoorMcFun);
}

void Level1::LEVEL1_INNERWINDOWMC_IN5_DoorMcFun(plat::Event& e) {
    lvl::takeTap(e, LEVEL1_INNERWINDOWMC_IN5_DoorMcFun);
    lvl::playFrom(LEVEL1_INNERWINDOWMC_IN5, "a3");
}

void Level1::LEVEL1_INNERWINDOWMC_IN5_3() { lvl::stepState(37); }

// Does not stop: comes to rest here through "a1".
void Level1::LEVEL1_INNERWINDOWMC_IN5_4() {
    lvl::inputOn();
    lvl::give(LEVEL1_INNERWINDOWMC_IN5, 29);
}

// ---- in_6, opened by item 10: a door; gives item 30

void Level1::LEVEL1_INNERWINDOWMC_IN6_1() {
    ClipRef& p = LEVEL1_INNERWINDOWMC_IN6;
    if (lvl::resume(p, 47, "a2")) return;
    lvl::goTo(p, "a1");
    lvl::armOpener(p, "doorMc", LEVEL1_INNERWINDOWMC_IN6_DoorMcFun);
}

void Level1::LEVEL1_INNERWINDOWMC_IN6_DoorMcFun(plat::Event& e) {
    lvl::takeTap(e, LEVEL1_INNERWINDOWMC_IN6_DoorMcFun);
    lvl::goTo(LEVEL1_INNERWINDOWMC_IN6, "a2");
}

void Level1::LEVEL1_INNERWINDOWMC_IN6_2() {
    lvl::setStep(47);
    lvl::goTo(LEVEL1_INNERWINDOWMC_IN6, "a2");
    lvl::give(LEVEL1_INNERWINDOWMC_IN6, 30);
}

// ---- in_7, opened by item 13: item 9 gives item 27

void Level1::LEVEL1_INNERWINDOWMC_IN7_1() {
    ClipRef& p = LEVEL1_INNERWINDOWMC_IN7;
    if (lvl::resume(p, 48, "a2")) return;
    lvl::goTo(p, "a1");
    lvl::dropTarget(p, 9);
}

void Level1::LEVEL1_INNERWINDOWMC_IN7_2() {
    lvl::setStep(48);
    lvl::goTo(LEVEL1_INNERWINDOWMC_IN7, "a2");
    lvl::give(LEVEL1_INNERWINDOWMC_IN7, 27);
}
