#include "com/level/LevelKit.h"

#include "com/MainClass.h"
#include "com/ResetClass.h"
#include "com/Tables.h"

#include <utility>

namespace lvl {

namespace {
std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n); }
}  // namespace

// ---------------------------------------------------------------- the level's go-function

void enterLevel(int n, const ClipRef& scene) {
    if (ClipRef frame = MainClass::FrameClip) {
        if (ClipRef pannals = frame->child("pannals")) {
            pannals->gotoAndStop(n);
            MainClass::ContentClip = pannals->child(numbered("content", n));
        }
        if (ClipRef called = frame->child("called")) {
            called->gotoAndStop(n);
            MainClass::CalledParentClip = called;
            MainClass::CalledClip = called->child(numbered("called", n));
        }
    }
    ResetClass::SameObjectFun();
    MainClass::InvFun();
    MainClass::InventoryDragFun();
    if (scene) {
        scene->setPos(0, 0);
        scene->stop();
        scene->gotoAndStop(MainClass::CurFrame > 0 ? MainClass::CurFrame : 1);
    }
}

// ---------------------------------------------------------------- state record

bool step(int n) { return tbl::at(MainClass::ClassRef.HitProcessArr, n) == 1; }

void setStep(int n) { tbl::set(MainClass::ClassRef.HitProcessArr, n, 1); }

bool taken(int item) { return tbl::at(MainClass::ClassRef.ObjectTakeArr, item) == 1; }

int counter(const std::string& name) {
    const int* c = MainClass::ClassRef.counter(name);
    return c ? *c : 0;
}

// ---------------------------------------------------------------- labels

int frameOf(const ClipRef& c, const std::string& label) { return c ? c->frameOf(label) : 0; }

void attach(const ClipRef& c, const std::string& label, plat::FrameScript s) {
    int f = frameOf(c, label);
    if (f > 0 && s) c->addFrameScript(f, std::move(s));
}

void attachStates(const ClipRef& c, std::initializer_list<Script> scripts) {
    int i = 0;
    for (Script s : scripts) attach(c, tbl::label(++i), s);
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

void attachHotspot(const ClipRef& hs, Script roomLook, Script closeUp) {
    attach(hs, "a1", roomLook);
    attach(hs, "a2", closeUp);
}

void openCloseUp(const ClipRef& hs, int k, ClipRef& ref, std::initializer_list<Script> states, bool byFrame) {
    if (!hs) return;
    if (byFrame)
        hs->gotoAndStop(2);
    else
        goTo(hs, "a2");
    ref = hs->child(numbered("m", k) + "_1");
    attachStates(ref, states);
}

ClipRef roomLook(const ClipRef& hs, int k, bool byFrame) {
    if (!hs) return nullptr;
    if (byFrame)
        hs->gotoAndStop(1);
    else
        goTo(hs, "a1");
    return hs->child(numbered("m", k) + "_2");
}

void showLook(const ClipRef& look, bool done) { goTo(look, done ? "a2" : "a1"); }

void hidePrizes(const ClipRef& look, std::initializer_list<int> items) {
    if (!look) return;
    for (int n : items)
        if (taken(n))
            if (ClipRef p = look->child(numbered("obj", n) + "_0")) p->setVisible(false);
}

void hideCopies(const ClipRef& look, int item, std::initializer_list<int> copies) {
    if (!look) return;
    for (int c : copies)
        if (counter("OBJECT" + std::to_string(item) + "COUNT_" + std::to_string(c)) == 1)
            if (ClipRef p = look->child(numbered("obj", item) + "_" + std::to_string(c))) p->setVisible(false);
}

// ---------------------------------------------------------------- states

bool resume(const ClipRef& c, int doneStep, const std::string& label) {
    if (!step(doneStep)) return false;
    goTo(c, label);
    return true;
}

void stepState(int n) {
    setStep(n);
    inputOff();
}

namespace {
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
    std::string flag = "OBJECT" + std::to_string(item) + "COUNT_" + std::to_string(copy);
    offer(c->child(numbered("obj", item) + "_" + std::to_string(copy)), counter(flag) == 1);
}

void dropTarget(const ClipRef& c, int item, const std::string& hit) {
    if (!c) return;
    MainClass::HIT_MOVE_CLIP = c->child(hit);
    MainClass::HIT_PARENT_CLIP = c;
    MainClass::HIT_ID = item;
}

void waitForAny(const ClipRef& c) {
    MainClass::HIT_ID = MainClass::kWaitAnyId;
    MainClass::HIT_MOVE_CLIP = nullptr;
    MainClass::HIT_PARENT_CLIP = c;
}

// ---------------------------------------------------------------- tap openers

void armOpener(const ClipRef& c, const std::string& child, plat::Handler h) {
    if (c) MainClass::arm(c->child(child), h);
}

void takeTap(plat::Event& e, plat::Handler h) {
    if (e.currentTarget) MainClass::disarm(e.currentTarget->ref(), h);
}

void openNested(const ClipRef& nested) {
    MainClass::DOWNPARENT_CLIP = nested;
    MainClass::DOWNPARENT_PRESSED = true;
}

void clearNested() {
    MainClass::DOWNPARENT_CLIP = nullptr;
    MainClass::DOWNPARENT_PRESSED = false;
}

void closeSelf(int followUpStep) {
    if (!step(followUpStep)) MainClass::ZoomResetFun();
}

// ---------------------------------------------------------------- pieces and markers

void armPieces(const ClipRef& c, const std::string& prefix, int count, plat::Handler h) {
    if (!c) return;
    for (int k = 1; k <= count; ++k) {
        ClipRef p = c->child(prefix + std::to_string(k));
        if (!p) continue;
        p->setField("num", k);
        p->gotoAndStop(1);
        MainClass::arm(p, h);
    }
}

void setMarkers(const ClipRef& c, const std::string& prefix, int count, bool (*flag)(int), bool byFrame) {
    if (!c || !flag) return;
    for (int i = 1; i <= count; ++i) {
        ClipRef m = c->child(prefix + std::to_string(i));
        if (!m) continue;
        bool on = flag(i);
        if (byFrame)
            m->gotoAndStop(on ? 2 : 1);
        else
            goTo(m, on ? "a2" : "a1");
    }
}

// ---------------------------------------------------------------- the exit's thank-you clip

void attachThankYou(const ClipRef& look, int followUpStep, std::weak_ptr<plat::Clip>& field, Script atA1, Script atA2) {
    if (!step(followUpStep)) return;
    ClipRef t = look ? look->child("Thankyoumc") : nullptr;
    field = t;
    attach(t, "a1", atA1);
    attach(t, "a2", atA2);
}

void thankYouPlays(const ClipRef& t, int followUpStep) {
    goTo(t, "a1");
    if (!step(followUpStep) || !t) return;
    inputOff();
    t->gotoAndPlay(2);
}

void thankYouEnds(const ClipRef& t) {
    inputOn();
    goTo(t, "a2");
    if (ClipRef frame = MainClass::FrameClip) {
        if (ClipRef bar = frame->child("SelectionMc")) bar->gotoAndStop("empty");
        if (ClipRef fin = frame->child("FinPage")) goTo(fin, tbl::label(MainClass::levelNum()));
    }
    MainClass::FinLevelFun();
}

}  // namespace lvl
