// The kit that runs a level's description: see LevelDef.h for what a row means.
#include <string>

#include "com/LevelApi.h"
#include "com/MainClass.h"
#include "com/TimerClass.h"
#include "com/level/LevelDef.h"
#include "com/level/LevelKit.h"
#include "platform/platform.h"

namespace lvl {

// ---------------------------------------------------------------- action makers

Action give(int item) { return Action(Action::Kind::Give, item); }
Action giveCopy(int item, int copy) { return Action(Action::Kind::GiveCopy, item, copy); }
Action drop(int item, const char* hit) {
    Action a{Action::Kind::Drop, item};
    a.text = hit;
    return a;
}
Action dropLater(int item, const char* hit) {
    Action a{Action::Kind::DropLater, item};
    a.text = hit;
    return a;
}
Action open(const Opener& o) {
    Action a{Action::Kind::Open};
    a.opener = &o;
    return a;
}
Action arm(void (*armFn)(const ClipRef&)) {
    Action a{Action::Kind::Arm};
    a.arm = armFn;
    return a;
}
Action counted(int item, std::vector<int> copySteps) {
    Action a{Action::Kind::Counted, item};
    a.steps = std::move(copySteps);
    return a;
}
Action slots(int count) { return Action(Action::Kind::Slots, count); }
Action slotsMarked(int count, const char* marker, bool second) {
    Action a{Action::Kind::Slots, count, second ? 1 : 0};
    a.text = marker;
    return a;
}
Action closesSelf(int followUpStep) { return Action(Action::Kind::CloseSelf, followUpStep); }
Action returns(int item, std::vector<int> usersDone, int guardStep) {
    Action a{Action::Kind::Return, item, guardStep};
    a.steps = std::move(usersDone);
    return a;
}
Action endsNested() { return Action(Action::Kind::ClearNested); }
Action custom(void (*fn)(const ClipRef&, int), int arg) {
    Action a{Action::Kind::Call, arg};
    a.call = fn;
    return a;
}

// ---------------------------------------------------------------- lookups

const Hotspot* LevelDef::hotspot(int k) const {
    for (const Hotspot& h : hotspots)
        if (h.k == k) return &h;
    return nullptr;
}

const Page* LevelDef::page(int i) const {
    for (const Page& p : pages)
        if (p.i == i) return &p;
    return nullptr;
}

const View* LevelDef::view(int v) const {
    for (const View& w : views)
        if (w.v == v) return &w;
    return nullptr;
}

namespace {

template <std::size_t N>
ClipRef slot(const std::array<WeakClip, N>& a, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < N ? a[static_cast<std::size_t>(i)].lock() : nullptr;
}
template <std::size_t N>
void keep(std::array<WeakClip, N>& a, int i, const ClipRef& c) {
    if (i >= 0 && static_cast<std::size_t>(i) < N) a[static_cast<std::size_t>(i)] = c;
}

ClipRef kid(const ClipRef& c, const std::string& name) { return c ? c->child(name) : nullptr; }
ClipRef sceneOf(const LevelDef& d) { return d.clips->scene.lock(); }
ClipRef sceneChild(const LevelDef& d, const char* name) { return kid(sceneOf(d), name); }

// ---------------------------------------------------------------- the accepted-drop rule

// The drop target that a state of the kit registered last, and the step its next state records.
struct Registration {
    WeakClip target;
    int recordStep = 0;
};
Registration g_registered;
WeakClip g_accepted;  // a target that took its item and has not yet run its recording state
// The close-up that the shell reopened from the position row (continue). Saved open, it has never
// closed itself, so its self-closing state closes it whatever its follow-up step says: the view's
// scripts, which run before it reopens, may have set that step already (level 5's lamp sets step
// 38 on seeing step 37, the exit gate step 66 on seeing step 65).
WeakClip g_restored;

// The step that the state after state `idx` records (0 when there is none).
int nextRecord(const std::vector<State>& states, std::size_t idx) {
    return idx + 1 < states.size() ? states[idx + 1].record : 0;
}

void noteRegistration(const ClipRef& c, const std::vector<State>& states, std::size_t idx) {
    g_registered = {c, nextRecord(states, idx)};
}

// ---------------------------------------------------------------- states

void runState(const std::vector<State>& states, std::size_t idx, const ClipRef& c);

void attachStatesTo(const std::vector<State>& states, const ClipRef& c) {
    if (!c) return;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (!states[i].name) continue;  // a label with no script
        const int f = c->frameOf(tbl::label(static_cast<int>(i) + 1));
        if (f <= 0) continue;
        // A frame script belongs to its clip and runs only while the clip lives, so the clip may
        // be captured bare; it is held for the run, which may close it. The state is the one at
        // the label shown (two pointers keep the script free of heap allocation).
        const std::vector<State>* list = &states;
        plat::Clip* self = c.get();
        c->addFrameScript(f, [list, self] {
            ClipRef clip = self->ref();
            const int idx = labelNumber(clip) - 1;
            if (idx >= 0 && static_cast<std::size_t>(idx) < list->size()) runState(*list, static_cast<std::size_t>(idx), clip);
        });
    }
}

// A delayed registration: input off; 300 ms later input on and the drop target, if the clip still
// waits where it did (and, for an in-room clip, no close-up has been opened meanwhile).
// A close-up is open: the open-hotspot number is not 0 (or the shell's flag says so).
bool closeUpOpen() { return MainClass::TopCount != 0 || MainClass::DOWNPRESSED; }

void registerLater(const ClipRef& c, int item, const std::string& hit, bool roomOnly, const std::vector<State>& states,
                   std::size_t idx) {
    inputOff();
    WeakClip w = c;
    const std::string own = tbl::label(static_cast<int>(idx) + 1);
    const int record = nextRecord(states, idx);
    plat::P().clock.setTimeout(300, [w, own, hit, item, record, roomOnly] {
        inputOn();
        // Register only for the clip that still waits here: an earlier end of the input
        // lock (the ad break's) may have let the player close it meanwhile.
        ClipRef clip = w.lock();
        if (!clip || !clip->onStage() || clip->currentLabel() != own) return;
        if (roomOnly && closeUpOpen()) return;
        dropTarget(clip, item, hit);
        g_registered = {clip, record};
    });
}

bool allFilled(const std::vector<int>* fills, int count) { return fills && tbl::allOnes(*fills, 1, count); }

// A filled target shown again goes on to its next state as a drop would take it there: stopped on
// a state that stops, playing through one that plays on (a step state's animation).
void goOn(const ClipRef& c, const std::vector<State>& states, std::size_t idx) {
    const std::string next = tbl::label(static_cast<int>(idx) + 2);
    if (idx + 1 < states.size() && !states[idx + 1].stop)
        playFrom(c, next);
    else
        goTo(c, next);
}

// Does one action of state `idx`; false when the clip has moved on to another state, so that the
// rest of this state's actions no longer apply.
bool doAction(const Action& a, const std::vector<State>& states, std::size_t idx, const ClipRef& c) {
    switch (a.kind) {
        case Action::Kind::Give: lvl::give(c, a.a); break;
        case Action::Kind::GiveCopy: lvl::giveCopy(c, a.a, a.b); break;
        case Action::Kind::Drop:
            if (a.roomOnly && closeUpOpen()) break;
            dropTarget(c, a.a, a.text ? a.text : "hitMc");
            noteRegistration(c, states, idx);
            break;
        case Action::Kind::DropLater: registerLater(c, a.a, a.text ? a.text : "hitMc", a.roomOnly, states, idx); break;
        case Action::Kind::Open:
            if (a.opener) armOpener(c, a.opener->child, plat::Handler(openerTap, a.opener));
            break;
        case Action::Kind::Arm:
            if (a.arm) a.arm(c);
            break;
        case Action::Kind::Counted: {
            // Every copy placed but the step not recorded (left during the animation): go on.
            bool all = !a.steps.empty();
            for (std::size_t i = 0; i < a.steps.size(); ++i) {
                const bool placed = step(a.steps[i]);
                all = all && placed;
                goTo(kid(c, "same" + std::to_string(i + 1)), placed ? "a2" : "a1");
            }
            if (all) {
                goOn(c, states, idx);
                return false;
            }
            if (a.delayed) {
                registerLater(c, a.a, "hitMc", false, states, idx);
                break;
            }
            dropTarget(c, a.a);
            noteRegistration(c, states, idx);
            break;
        }
        case Action::Kind::Slots: {
            const std::vector<int>* fills = a.b == 1 ? MainClass::ClassRef.MHitArr1 : MainClass::ClassRef.MHitArr;
            const std::string marker = a.text ? a.text : "hitMc";
            for (int k = 1; k <= a.a; ++k)
                if (ClipRef m = kid(c, marker + std::to_string(k))) m->gotoAndStop(tbl::at(fills, k) == 1 ? 2 : 1);
            if (allFilled(fills, a.a)) {
                goOn(c, states, idx);
                return false;
            }
            waitForAny(c);
            if (a.text) MainClass::HIT_MOVE_CLIP = kid(c, "hitMc");
            noteRegistration(c, states, idx);
            break;
        }
        case Action::Kind::CloseSelf: lvl::closeSelf(a.a, g_restored.lock() == c); break;
        case Action::Kind::Return: {
            bool needed = false;
            for (int done : a.steps) needed = needed || !step(done);
            if (!needed || step(a.b)) break;
            setStep(a.b);
            // An item is held once (a stored inventory holding an item twice does not load).
            if (tbl::find0(MainClass::ClassRef.array, a.a) < 0) tbl::pushFront(MainClass::ClassRef.array, a.a);
            MainClass::funloop();
            break;
        }
        case Action::Kind::ClearNested: lvl::clearNested(); break;
        case Action::Kind::Call:
            if (a.call) a.call(c, a.a);
            break;
    }
    return c->onStage();
}

void runState(const std::vector<State>& states, std::size_t idx, const ClipRef& c) {
    const State& st = states[idx];
    const bool recording = g_accepted.lock() == c;
    if (recording) g_accepted.reset();
    if (st.record) setStep(st.record);
    // The target's recording state ends the lock that the accepted drop took, unless it keeps
    // input off for its own animation.
    if (st.inputOn || (recording && !st.inputOff)) inputOn();
    if (st.done && step(st.done)) {
        goTo(c, st.jumpTo);
        return;
    }
    if (st.stop) goTo(c, tbl::label(static_cast<int>(idx) + 1));
    if (st.inputOff) inputOff();
    for (const Action& a : st.acts)
        if (!doAction(a, states, idx, c)) return;
}

}  // namespace

// ---------------------------------------------------------------- tap openers

void openerTap(plat::Event& e, const void* context) {
    const Opener* o = static_cast<const Opener*>(context);
    if (!o || !e.currentTarget) return;
    ClipRef opener = e.currentTarget->ref();
    MainClass::disarm(opener, plat::Handler(openerTap, o));
    plat::Clip* parent = opener->parent();
    ClipRef c = parent ? parent->ref() : nullptr;
    if (!c) return;
    switch (o->kind) {
        case Opener::Kind::Nested:
            openNested(c);
            goTo(c, o->label);
            break;
        case Opener::Kind::RecordShow:
            setStep(o->step);
            goTo(c, o->label);
            break;
        case Opener::Kind::RecordPlay:
            setStep(o->step);
            playFrom(c, o->label);
            break;
        case Opener::Kind::Play: playFrom(c, o->label); break;
        case Opener::Kind::Show: goTo(c, o->label); break;
    }
}

void attachStates(const std::vector<State>& states, const ClipRef& clip) { attachStatesTo(states, clip); }

ClipRef attachRoomClip(const ClipRef& view, const char* name, WeakClip& ref, const std::vector<State>& states) {
    ClipRef c = view && name ? view->child(name) : nullptr;
    ref = c;
    attachStatesTo(states, c);
    return c;
}

void dropAccepted(const ClipRef& target) {
    if (!target || g_registered.target.lock() != target || g_registered.recordStep <= 0) return;
    setStep(g_registered.recordStep);
    inputOff();
    g_accepted = target;
}

void forgetAcceptedDrop() {
    g_registered = {};
    g_accepted.reset();
}

// ---------------------------------------------------------------- the level's clips by name

ClipRef closeUp(const LevelDef& def, int k) { return slot(def.clips->closeUps, k); }
ClipRef page(const LevelDef& def, int i) { return slot(def.clips->pages, i); }

ClipRef clipNamed(const LevelDef& def, const std::string& name) {
    for (const Hotspot& h : def.hotspots) {
        if (name == h.ref) return slot(def.clips->hotspots, h.k);
        if (name == std::string(h.ref) + "_M" + std::to_string(h.k)) return closeUp(def, h.k);
    }
    for (const Page& p : def.pages)
        if (name == p.ref) return page(def, p.i);
    for (const View& v : def.views)
        if (name == v.ref) return slot(def.clips->views, v.v);
    return nullptr;
}

namespace {

// ---------------------------------------------------------------- hotspots

void runLook(const LevelDef& def, const Hotspot& h) {
    ClipRef hs = slot(def.clips->hotspots, h.k);
    ClipRef lk = roomLook(hs, h.k, h.byFrame);
    const Look& l = h.roomLook;
    if (l.followUp && l.done && step(l.done)) setStep(l.followUp);
    if (l.done) showLook(lk, step(l.done));
    if (l.doneItem) showLook(lk, taken(l.doneItem));
    if (l.second && step(l.second)) goTo(lk, "a3");
    for (int item : l.prizes)
        if (taken(item))
            if (ClipRef p = kid(lk, "obj" + std::to_string(item) + "_0")) p->setVisible(false);
    for (int copy : l.copies)
        if (counter("OBJECT" + std::to_string(l.copyItem) + "COUNT_" + std::to_string(copy)) == 1)
            if (ClipRef p = kid(lk, "obj" + std::to_string(l.copyItem) + "_" + std::to_string(copy)))
                p->setVisible(false);
    if (l.custom) l.custom(lk);
}

void openHotspot(const LevelDef& def, const Hotspot& h) {
    ClipRef hs = slot(def.clips->hotspots, h.k);
    if (!hs) return;
    if (h.byFrame)
        hs->gotoAndStop(2);
    else
        goTo(hs, "a2");
    ClipRef cu = hs->child("m" + std::to_string(h.k) + "_1");
    keep(def.clips->closeUps, h.k, cu);
    g_restored = MainClass::ZoomReopening ? cu : nullptr;
    attachStatesTo(h.states, cu);
}

void wireHotspot(const LevelDef& def, const Hotspot& h, const ClipRef& viewClip) {
    ClipRef hs = hotspot(viewClip, h.k);
    keep(def.clips->hotspots, h.k, hs);
    if (!hs) return;
    const LevelDef* d = &def;
    const Hotspot* row = &h;
    const int closed = hs->frameOf("a1"), open = hs->frameOf("a2");
    hs->addFrameScript(closed > 0 ? closed : 1, [d, row] { runLook(*d, *row); });
    hs->addFrameScript(open > 0 ? open : 2, [d, row] { openHotspot(*d, *row); });
}

// ---------------------------------------------------------------- views and pages

void zoomScript(const LevelDef& def) {
    const View* v = def.view(labelNumber(sceneOf(def)));
    if (!v) return;
    ClipRef viewClip = slot(def.clips->views, v->v);
    for (const Hotspot& h : def.hotspots)
        if (h.k >= v->first && h.k <= v->last) wireHotspot(def, h, viewClip);
}

void buttonsShown(const LevelDef& def) {
    const ClipRef scene = sceneOf(def);
    const std::vector<ClipRef>& b = def.clips->buttons;
    auto button = [&b](int i) { return tbl::has(b, i) ? b[static_cast<std::size_t>(i)] : nullptr; };
    if (ClipRef close = kid(scene, "CloseBtn")) close->setVisible(false);
    if (MainClass::DOWNPRESSED) {
        for (int i = 1; i <= 3; ++i)
            if (const ClipRef& c = button(i)) c->setVisible(false);
        if (const ClipRef& c = button(4)) c->setVisible(true);
    } else {
        const int view = labelNumber(scene);
        if (def.viewLabel) *def.viewLabel = view;
        for (int i = 1; i <= 4; ++i)
            if (const ClipRef& c = button(i)) c->setVisible(tbl::at(def.buttons, view, i) == 1);
    }
    MainClass::arm(kid(scene, "RightBtn"), MainClass::RightBtnFun);
    MainClass::arm(kid(scene, "LeftBtn"), MainClass::LeftBtnFun);
    MainClass::arm(kid(scene, "UpBtn"), MainClass::UpBtnFun);
    MainClass::arm(kid(scene, "DownBtn"), MainClass::DownBtnFun);
    MainClass::arm(kid(scene, "CloseBtn"), MainClass::CloseBtnFun);
}

void viewScript(const LevelDef& def, const View& v) {
    ClipRef viewClip = sceneChild(def, ("Clip" + std::to_string(v.v)).c_str());
    keep(def.clips->views, v.v, viewClip);
    for (int item : v.pickups) lvl::give(viewClip, item);
    if (v.setUp) v.setUp(viewClip);
    MainClass::ZoomMC = viewClip;
    for (const View::Arrow& a : v.arrows)
        if (step(a.step)) tbl::set(def.buttons, v.v, a.button, 1);
    buttonsShown(def);
    zoomScript(def);
    MainClass::ZoomCallFun(v.first, v.last);
}

void initViews(const LevelDef& def) {
    if (ClipRef w = sceneChild(def, "InWind")) w->gotoAndStop("empty");
    ClipRef scene = sceneOf(def);
    if (!scene) return;
    for (const View& v : def.views) {
        const View* row = &v;
        const LevelDef* d = &def;
        attach(scene, tbl::label(v.v), [d, row] { viewScript(*d, *row); });
    }
}

void showPage(const LevelDef& def, const Page& p) {
    ClipRef w = def.clips->window.lock();
    goTo(w, tbl::label(p.i));
    ClipRef pg = kid(w, "in_" + std::to_string(p.i));
    keep(def.clips->pages, p.i, pg);
    attachStatesTo(p.states, pg);
}

void initPages(const LevelDef& def) {
    ClipRef w = sceneChild(def, "InWind");
    def.clips->window = w;
    for (const Page& p : def.pages) {
        const Page* row = &p;
        const LevelDef* d = &def;
        attach(w, tbl::label(p.i), [d, row] { showPage(*d, *row); });
    }
}

void goFun(const LevelDef& def) {
    forgetAcceptedDrop();
    enterLevel(def.n, sceneOf(def));
    initViews(def);
    initPages(def);
}

// ---------------------------------------------------------------- the slot, per level number

const LevelDef* g_defs[LevelTable::kLevels + 1] = {};

void onStage(plat::Event& e, const void* context) {
    const LevelDef* def = static_cast<const LevelDef*>(context);
    if (e.currentTarget) e.currentTarget->removeListener(plat::EventType::AddedToStage, plat::Handler(onStage, def));
    if (def) goFun(*def);
}

template <int N>
struct Slot {
    static const LevelDef& def() { return *g_defs[N]; }
    static ClipRef createScene() { return plat::P().make(def().scene, def().scene); }
    static ClipRef createController() {
        LevelClips& c = *def().clips;
        c = LevelClips{};
        c.scene = MainClass::currentMovieClip;
        c.buttons = {nullptr, sceneChild(def(), "RightBtn"), sceneChild(def(), "LeftBtn"), sceneChild(def(), "UpBtn"),
                     sceneChild(def(), "DownBtn")};
        ClipRef ctl = plat::Clip::createEmpty(def().controller);
        ctl->addListener(plat::EventType::AddedToStage, plat::Handler(onStage, &def()));
        return ctl;
    }
    static void ZoomScriptFun() { zoomScript(def()); }
    static void InitCallFun() { initViews(def()); }
    static void InitInWindCallFun() { initPages(def()); }
    static void BtnVisibleFun() { buttonsShown(def()); }
    static void LEVELSAVEFUN() { TimerClass::SUBLEVELSAVEFUN(N); }
    static void LEVELLOADFUN() { TimerClass::SUBLEVELLOADFUN(N); }
    static void LEVELCLEARFUN() { TimerClass::SUBLEVELCLEARFUN(N); }
    static void ResetVariableFun() { ::call(def().puzzleReset); }
    static void resetAllState() {
        const LevelDef& d = def();
        *d.play = PlayRecord{};
        *d.buttons = d.startButtons;
        *d.clips = LevelClips{};
        if (d.viewLabel) *d.viewLabel = 0;
        forgetAcceptedDrop();
        if (LevelHooks* h = LevelTable::at(N)) ::call(h->Globe.reset_fun);
        ::call(d.puzzleReset);
        ::call(d.resetOwn);
    }
    static ClipRef named(const std::string& name) { return clipNamed(def(), name); }

    static void fill(LevelHooks& h) {
        h.createScene = createScene;
        h.createController = createController;
        h.ZoomScriptFun = ZoomScriptFun;
        h.LevelMCInitCallFun = InitCallFun;
        h.LevelMCInitInWindCallFun = InitInWindCallFun;
        h.BtnVisibleFun = BtnVisibleFun;
        h.LEVELSAVEFUN = LEVELSAVEFUN;
        h.LEVELLOADFUN = LEVELLOADFUN;
        h.LEVELCLEARFUN = LEVELCLEARFUN;
        h.ResetVariableFun = ResetVariableFun;
        h.resetAllState = resetAllState;
        h.named = named;
        PlayRecord& p = *def().play;
        h.timeCnt = &p.timeCnt;
        h.score = &p.score;
        h.gametimeStart = &p.gametimeStart;
        h.gameStatus = &p.gameStatus;
        h.BtnVisibleArray = def().buttons;
        h.leaving = def().leaving;
    }
};

// What the description names in the clip tables, for the check before the game starts.
void addStates(std::vector<plat::ClipNeed>& out, const std::string& scene, const std::string& path,
               const std::vector<State>& states) {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name) out.push_back({scene, path, tbl::label(static_cast<int>(i) + 1)});
        for (const Action& a : states[i].acts) {
            std::string child;
            switch (a.kind) {
                case Action::Kind::Give: child = "obj" + std::to_string(a.a) + "_0"; break;
                case Action::Kind::GiveCopy: child = "obj" + std::to_string(a.a) + "_" + std::to_string(a.b); break;
                case Action::Kind::Drop:
                case Action::Kind::DropLater: child = a.text ? a.text : "hitMc"; break;
                case Action::Kind::Open: child = a.opener ? a.opener->child : ""; break;
                default: break;
            }
            if (!child.empty()) out.push_back({scene, path + "." + child, ""});
        }
    }
}

std::vector<plat::ClipNeed> needsOf(const LevelDef& def) {
    std::vector<plat::ClipNeed> out;
    const std::string scene = def.scene;
    for (const char* b : {"RightBtn", "LeftBtn", "UpBtn", "DownBtn", "CloseBtn"}) out.push_back({scene, b, ""});
    for (const View& v : def.views) {
        const std::string view = "Clip" + std::to_string(v.v);
        out.push_back({scene, "", tbl::label(v.v)});
        for (const Hotspot& h : def.hotspots) {
            if (h.k < v.first || h.k > v.last) continue;
            const std::string hs = view + ".m" + std::to_string(h.k);
            if (h.byFrame) {
                out.push_back({scene, hs, ""});
            } else {
                out.push_back({scene, hs, "a1"});
                out.push_back({scene, hs, "a2"});
            }
            out.push_back({scene, hs + ".m" + std::to_string(h.k) + "_2", h.roomLook.done ? "a2" : ""});
            addStates(out, scene, hs + ".m" + std::to_string(h.k) + "_1", h.states);
        }
    }
    for (const Page& p : def.pages) {
        out.push_back({scene, "InWind", tbl::label(p.i)});
        addStates(out, scene, "InWind.in_" + std::to_string(p.i), p.states);
    }
    return out;
}

}  // namespace

void install(LevelHooks& h, const LevelDef& def, const GlobeRef& record) {
    if (def.n < 1 || def.n > LevelTable::kLevels || !def.clips || !def.play || !def.buttons) return;
    h = LevelHooks{};
    h.Globe = record;
    g_defs[def.n] = &def;
    *def.buttons = def.startButtons;
    switch (def.n) {
        case 1: Slot<1>::fill(h); break;
        case 2: Slot<2>::fill(h); break;
        case 3: Slot<3>::fill(h); break;
        case 4: Slot<4>::fill(h); break;
        case 5: Slot<5>::fill(h); break;
        default: break;
    }
    h.needs = needsOf(def);
}

}  // namespace lvl
