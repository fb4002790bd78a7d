/*
 * Gives level code its small operations: reading and setting steps, moving clips by label,
 * offering pickups, registering drop targets and ending the level. The functions keep no state of
 * their own; they work on the shell's registers in MainClass::reg and on the level record reached
 * through its ClassRef, so that record must be the current level's before steps, items or counters
 * are used. Helpers that move, offer or look up clips accept a null clip and then do nothing or
 * return null.
 */
#include "com/level/LevelKit.h"

#include "com/shell/MainClass.h"
#include "com/shell/ResetClass.h"
#include "platform/tables.h"

#include <charconv>
#include <utility>

namespace lvl {

namespace {
// A name and its number, "m12": looked up on every view, so written without a second string.
std::string numbered(const char* prefix, int n) {
    char digits[12];
    // to_chars writes no terminating zero, so the length comes from the end pointer it returns.
    const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    std::string s(prefix);
    s.append(digits, static_cast<std::size_t>(end - digits));
    return s;
}
}  // namespace

// ---------------------------------------------------------------- the level's go-function

void enterLevel(int n, const ClipRef& scene) {
    // Each part of the frame is optional; where one is missing, its registers keep their earlier
    // values.
    if (ClipRef frame = MainClass::reg.FrameClip) {
        if (ClipRef pannals = frame->child("pannals")) {
            pannals->gotoAndStop(n);
            MainClass::reg.ContentClip = pannals->child(numbered("content", n));
        }
        if (ClipRef called = frame->child("called")) {
            called->gotoAndStop(n);
            MainClass::reg.CalledParentClip = called;
            MainClass::reg.CalledClip = called->child(numbered("called", n));
        }
    }
    ResetClass::SameObjectFun();
    MainClass::InvFun();
    MainClass::InventoryDragFun();
    if (scene) {
        scene->setPos(0, 0);
        scene->stop();
        // A CurFrame of 0 or less falls back to frame 1, as frames count from 1.
        scene->gotoAndStop(MainClass::reg.CurFrame > 0 ? MainClass::reg.CurFrame : 1);
    }
}

// ---------------------------------------------------------------- state record

bool step(int n) { return tbl::at(MainClass::reg.ClassRef.HitProcessArr, n) == 1; }

void setStep(int n) { tbl::set(MainClass::reg.ClassRef.HitProcessArr, n, 1); }

bool taken(int item) { return tbl::at(MainClass::reg.ClassRef.ObjectTakeArr, item) == 1; }

// A name the record does not have reads as 0, the same as a counter not yet raised.
int counter(const std::string& name) {
    const int* c = MainClass::reg.ClassRef.counter(name);
    return c ? *c : 0;
}

// ---------------------------------------------------------------- labels

int frameOf(const ClipRef& c, const std::string& label) { return c ? c->frameOf(label) : 0; }

// A label the clip lacks gives frame 0, and the script is then dropped without a message.
void attach(const ClipRef& c, const std::string& label, plat::FrameScript s) {
    int f = frameOf(c, label);
    if (f > 0 && s) c->addFrameScript(f, std::move(s));
}


void goTo(const ClipRef& c, const std::string& label) {
    if (c && c->frameOf(label) > 0) c->gotoAndStop(label);
}

void playFrom(const ClipRef& c, const std::string& label) {
    if (c && c->frameOf(label) > 0) c->gotoAndPlay(label);
}

int labelNumber(const ClipRef& c) { return c ? tbl::labelNumber(c->currentLabel()) : 0; }

// ---------------------------------------------------------------- input

void inputOff() { MainClass::DisabledFunc(); }
void inputOn() { MainClass::EnabledFunc(); }

// ---------------------------------------------------------------- the hotspot pattern

ClipRef hotspot(const ClipRef& view, int k) { return view ? view->child(numbered("m", k)) : nullptr; }



// The hotspot goes to its closed frame before the child is looked up, so the look returned is the
// one on that frame: "m3_2" for hotspot 3.
ClipRef roomLook(const ClipRef& hs, int k, bool byFrame) {
    if (!hs) return nullptr;
    if (byFrame)
        hs->gotoAndStop(1);
    else
        goTo(hs, "a1");
    return hs->child(numbered("m", k) + "_2");
}

void showLook(const ClipRef& look, bool done) { goTo(look, done ? "a2" : "a1"); }



// ---------------------------------------------------------------- states



namespace {
// A pickup already taken is disarmed as well as hidden. One still to be taken is only armed; its
// visibility is left as it stands.
void offer(const ClipRef& pickup, bool gone) {
    if (!pickup) return;
    if (gone) {
        MainClass::disarm(pickup, MainClass::ObjectTakeClipFun);
        pickup->setVisible(false);
    } else {
        MainClass::arm(pickup, MainClass::ObjectTakeClipFun);
    }
}
}  // namespace

void give(const ClipRef& c, int item) {
    if (c) offer(c->child(numbered("obj", item) + "_0"), taken(item));
}

void giveCopy(const ClipRef& c, int item, int copy) {
    if (!c) return;
    // Item 7, copy 2 gives the clip "obj7_2" and the flag "OBJECT7COUNT_2"; the pickup counts as
    // gone once that flag is 1.
    std::string flag = "OBJECT" + std::to_string(item) + "COUNT_" + std::to_string(copy);
    offer(c->child(numbered("obj", item) + "_" + std::to_string(copy)), counter(flag) == 1);
}

// There is one set of target registers, so registering a target replaces the one before it. The
// three are written together to keep item, overlap clip and owner matched.
void dropTarget(const ClipRef& c, int item, const std::string& hit) {
    if (!c) return;
    MainClass::reg.HIT_MOVE_CLIP = c->child(hit);
    MainClass::reg.HIT_PARENT_CLIP = c;
    MainClass::reg.HIT_ID = item;
}

// The special id takes the place of an item number, and the overlap clip is cleared so that none
// is left over from an earlier single-item target.
void waitForAny(const ClipRef& c) {
    MainClass::reg.HIT_ID = MainClass::kWaitAnyId;
    MainClass::reg.HIT_MOVE_CLIP = nullptr;
    MainClass::reg.HIT_PARENT_CLIP = c;
}

// ---------------------------------------------------------------- tap openers

void armOpener(const ClipRef& c, const std::string& child, plat::Handler h) {
    if (c) MainClass::arm(c->child(child), h);
}


// Clip and flag are set as a pair here and cleared as a pair in clearNested, so the down button
// never finds one without the other from these two.
void openNested(const ClipRef& nested) {
    MainClass::reg.DOWNPARENT_CLIP = nested;
    MainClass::reg.DOWNPARENT_PRESSED = true;
}

void clearNested() {
    MainClass::reg.DOWNPARENT_CLIP = nullptr;
    MainClass::reg.DOWNPARENT_PRESSED = false;
}

void closeSelf(int followUpStep, bool restored) {
    // With the follow-up step at 1 the close-up stays open, unless it was restored, which closes
    // it whatever the step.
    if (restored || !step(followUpStep)) MainClass::ZoomResetFun();
}

// ---------------------------------------------------------------- the thank-you clip and the end

void thankYouPlays(const ClipRef& t, int doneStep) {
    // The clip rests at "a1" until the step is set. After that it plays from frame 2 with input
    // off, and thankYouEnds turns input on again.
    goTo(t, "a1");
    if (!step(doneStep) || !t) return;
    inputOff();
    t->gotoAndPlay(2);
}

void thankYouEnds(const ClipRef& t) {
    inputOn();
    goTo(t, "a2");
    if (ClipRef frame = MainClass::reg.FrameClip)
        if (ClipRef bar = frame->child("SelectionMc")) bar->gotoAndStop("empty");
    // The finish page's label is made from the current level's number.
    endLevel(tbl::label(MainClass::levelNum()));
}

// The finish page is shown before FinLevelFun, which runs even when the frame or the page is
// absent.
void endLevel(const std::string& finishLabel) {
    if (ClipRef frame = MainClass::reg.FrameClip)
        if (ClipRef fin = frame->child("FinPage")) goTo(fin, finishLabel);
    MainClass::FinLevelFun();
}

// ---------------------------------------------------------------- registers

int lastPickup() { return MainClass::reg.CollectNum; }

// Changes the record only; arming the hotspot's view is a separate step.
void unlock(int hotspot) { tbl::set(MainClass::reg.ClassRef.CompleteArr, hotspot, 0); }

// Marking the item taken makes a later give() hide its pickup instead of offering it a second
// time. The item goes to the front of the list, but nothing is laid out here.
void putInInventory(int item) {
    tbl::set(MainClass::reg.ClassRef.ObjectTakeArr, item, 1);
    tbl::pushFront(MainClass::reg.ClassRef.array, item);
}

// ---------------------------------------------------------------- for the puzzle kinds

void armControl(const ClipRef& c, plat::Handler h, plat::EventType type) { MainClass::arm(c, h, type); }

void disarmControl(const ClipRef& c, plat::Handler h, plat::EventType type) { MainClass::disarm(c, h, type); }

void takeOut(int item) { MainClass::PannalSpliceFun(item); }

}  // namespace lvl
