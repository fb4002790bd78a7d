// The kit that runs a level's description: see LevelDef.h for what a row means.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "com/shell/LevelApi.h"
#include "com/shell/MainClass.h"
#include "com/shell/TimerClass.h"
#include "com/level/LevelDef.h"
#include "com/level/LevelKit.h"
#include "platform/platform.h"

namespace lvl {

// ---------------------------------------------------------------- action makers

Action give(int item) {
    Action a{Action::Kind::Give};
    a.item = item;
    return a;
}
Action giveCopy(int item, int copy) {
    Action a{Action::Kind::GiveCopy};
    a.item = item;
    a.copy = copy;
    return a;
}
Action drop(int item, const char* hit) {
    Action a{Action::Kind::Drop};
    a.item = item;
    a.hit = hit;
    return a;
}
Action dropLater(int item, const char* hit) {
    Action a{Action::Kind::DropLater};
    a.item = item;
    a.hit = hit;
    return a;
}
Action open(const Opener& o) {
    // The action keeps the address of the opener, so the opener has to outlive the rows that name
    // it. The same address is the handler's context later, which is how openerTap finds the row
    // and disarms exactly what was armed.
    Action a{Action::Kind::Open};
    a.opener = &o;
    return a;
}
// The puzzle is held by address and not owned. Several states may name the same puzzle; puzzlesOf
// compares these addresses to list it once.
Action arm(Puzzle& puzzle) {
    Action a{Action::Kind::Arm};
    a.puzzle = &puzzle;
    return a;
}
// Carries no item: doAction reads the item and its copy steps from the description of the level
// being played.
Action counted() { return Action(Action::Kind::Counted); }
Action slots(int count) {
    Action a{Action::Kind::Slots};
    a.slots = count;
    return a;
}
Action slotsMarked(int count, const char* marker, bool second) {
    Action a{Action::Kind::Slots};
    a.slots = count;
    a.marker = marker;
    a.second = second;
    return a;
}
Action closesSelf(int followUpStep) {
    Action a{Action::Kind::CloseSelf};
    a.step = followUpStep;
    return a;
}
// The item comes back while at least one of the steps in usersDone is still unset. guardStep is
// set when that happens, so the return is done once per playing of the level.
Action returns(int item, std::vector<int> usersDone, int guardStep) {
    Action a{Action::Kind::Return};
    a.item = item;
    a.steps = std::move(usersDone);
    a.step = guardStep;
    return a;
}
Action endsNested() { return Action(Action::Kind::ClearNested); }
// The hotspot numbers travel in the action's steps field, which for this kind does not hold step
// numbers.
Action unlocks(std::initializer_list<int> hotspots) {
    Action a{Action::Kind::Unlocks};
    a.steps = hotspots;
    return a;
}
Action marksSlots(const char* marker, int count, bool second) {
    Action a{Action::Kind::MarkSlots};
    a.marker = marker;
    a.slots = count;
    a.second = second;
    return a;
}
Action endsLevel(const char* finishLabel) {
    Action a{Action::Kind::EndsLevel};
    a.hit = finishLabel;
    return a;
}
Action custom(void (*fn)(const ClipRef&, int), int arg) {
    Action a{Action::Kind::Call};
    a.call = fn;
    a.arg = arg;
    return a;
}

// ---------------------------------------------------------------- lookups

const Hotspot* LevelDef::hotspot(int k) const {
    // Rows are found by their own number k, not by their place in the list, so the rows may stand
    // in any order. With two rows of the same number the first one wins.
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

// ---------------------------------------------------------------- what the kit keeps per level

namespace {

// A level the kit runs: its description and what it holds while played.
struct KitLevel {
    // Set by install. It stays null when stateOf has made the entry first, and current() then
    // returns null for that level.
    const LevelDef* def = nullptr;
    LevelState state;
};
// By level number (index 0 unused); an entry is made once and lives for the run.
std::vector<std::unique_ptr<KitLevel>> g_levels;

// Makes the entry on first use: asking for level 5 of an empty table resizes it to 6 places and
// fills place 5. The entries are held through pointers because install hands out addresses inside
// them, and these must survive a later resize. A number below 1 lands on place 0.
KitLevel& kitLevel(int n) {
    const std::size_t i = n > 0 ? static_cast<std::size_t>(n) : 0;
    if (g_levels.size() <= i) g_levels.resize(i + 1);
    if (!g_levels[i]) g_levels[i] = std::make_unique<KitLevel>();
    return *g_levels[i];
}

// Valid once install has set the owner; it is dereferenced here without a check.
const LevelDef& defOf(const LevelHooks& h) { return *static_cast<const KitLevel*>(h.owner)->def; }
// The owner is kept as a pointer to const, but the entry behind it was created non-const in
// kitLevel, so casting the const away to change the state is well defined.
LevelState& stateOf(const LevelHooks& h) { return const_cast<KitLevel*>(static_cast<const KitLevel*>(h.owner))->state; }

// The description of the level being played (null: none of the kit's).
const LevelDef* current() {
    const int n = MainClass::levelNum();
    return n > 0 && static_cast<std::size_t>(n) < g_levels.size() && g_levels[static_cast<std::size_t>(n)]
               ? g_levels[static_cast<std::size_t>(n)]->def
               : nullptr;
}

}  // namespace

// Goes by the level's number, so it reaches the same record as the form that takes the hooks, and
// creates the record if there is none yet.
LevelState& stateOf(const LevelDef& def) { return kitLevel(def.n).state; }

namespace {

template <std::size_t N>
ClipRef slot(const std::array<WeakClip, N>& a, int i) {
    // A number outside the table gives null just as a clip that has died does, so callers need a
    // single null test.
    return i >= 0 && static_cast<std::size_t>(i) < N ? a[static_cast<std::size_t>(i)].lock() : nullptr;
}
template <std::size_t N>
void keep(std::array<WeakClip, N>& a, int i, const ClipRef& c) {
    // A number outside the table is dropped silently; check() refuses such numbers at installation
    // so that no row of a description ends up here. A null clip is stored too, which clears what
    // an earlier visit left.
    if (i >= 0 && static_cast<std::size_t>(i) < N) a[static_cast<std::size_t>(i)] = c;
}

ClipRef kid(const ClipRef& c, const std::string& name) { return c ? c->child(name) : nullptr; }
ClipRef sceneChild(const LevelDef& d, const char* name) { return kid(sceneOf(d), name); }

// ---------------------------------------------------------------- the accepted-drop rule

// The drop target that a state of the kit registered last, and the step its next state records.
struct Registration {
    // Weak, so remembering a target does not keep a closed clip alive.
    WeakClip target;
    // 0 means that the next state records nothing; dropAccepted then leaves both the steps and the
    // input as they are.
    int recordStep = 0;
};
// What the kit keeps between a level's states, as one value (forgotten with one assignment when a
// level is entered, left or reset).
struct Between {
    Registration registered;
    WeakClip accepted;  // a target that took its item and has not yet run its recording state
    // The close-up that the shell reopened from the position row (continue). Saved open, it has
    // never closed itself, so its self-closing state closes it whatever its follow-up step says:
    // the view's scripts, which run before it reopens, may have set that step already (level 5's
    // lamp sets step 38 on seeing step 37, the exit gate step 66 on seeing step 65).
    WeakClip restored;
};
Between g_between;

// The step that the state after state `idx` records (0 when there is none).
int nextRecord(const std::vector<State>& states, std::size_t idx) {
    // In a list whose second state records step 12, the first state (idx 0) gives 12 and the last
    // state gives 0, having nothing after it.
    return idx + 1 < states.size() ? states[idx + 1].record : 0;
}

void noteRegistration(const ClipRef& c, const std::vector<State>& states, std::size_t idx) {
    g_between.registered = {c, nextRecord(states, idx)};
}

// ---------------------------------------------------------------- states

void runState(const std::vector<State>& states, std::size_t idx, const ClipRef& c);

// State i goes to label i + 1, so the first state sits at "a1"; a label the clip lacks is skipped.
// The script captures the address of the list, not a copy, so the list must stay in place and
// unchanged in size for as long as the clip can run.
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
        // One and the same script serves all the labels: it works out its state from the label
        // shown when it runs, so label "a3" runs list entry 2. A label without a number gives -1
        // and runs nothing.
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
bool closeUpOpen() { return MainClass::reg.TopCount != 0 || MainClass::reg.DOWNPRESSED; }

void registerLater(const ClipRef& c, int item, const std::string& hit, bool roomOnly, const std::vector<State>& states,
                   std::size_t idx) {
    // The lock is taken at once and released by the timer below, so the player cannot act on a
    // target that is not registered yet.
    inputOff();
    WeakClip w = c;
    const std::string own = tbl::label(static_cast<int>(idx) + 1);
    // Worked out now and captured as a number, so the timer needs neither the list of states nor
    // the index when it fires.
    const int record = nextRecord(states, idx);
    plat::P().clock.setTimeout(300, [w, own, hit, item, record, roomOnly] {
        // Comes before all the checks, so that the input returns even when the clip has gone or
        // moved on and nothing is registered.
        inputOn();
        // Register only for the clip that still waits here: an earlier end of the input
        // lock (the ad break's) may have let the player close it meanwhile.
        ClipRef clip = w.lock();
        if (!clip || !clip->onStage() || clip->currentLabel() != own) return;
        if (roomOnly && closeUpOpen()) return;
        dropTarget(clip, item, hit);
        // Noted together with the registration itself: dropAccepted compares against this target,
        // and would otherwise still know the one before it.
        g_between.registered = {clip, record};
    });
}

// A missing table counts as not filled. Slots are numbered from 1, so entry 0 plays no part.
bool allFilled(const std::vector<int>* fills, int count) { return fills && tbl::allOnes(*fills, 1, count); }

// A filled target shown again goes on to its next state as a drop would take it there: stopped on
// a state that stops, playing through one that plays on (a step state's animation).
void goOn(const ClipRef& c, const std::vector<State>& states, std::size_t idx) {
    // idx counts from 0 and labels from 1, so the state after idx 2 (label "a3") is entry 3 at
    // label "a4". Past the end of the list the clip is still sent to the next label, which then
    // has no row of its own.
    const std::string next = tbl::label(static_cast<int>(idx) + 2);
    if (idx + 1 < states.size() && !states[idx + 1].stop)
        playFrom(c, next);
    else
        goTo(c, next);
}

// The markers of a multi-item target by its fill table.
void markSlots(const ClipRef& c, const char* marker, int count, bool second) {
    // Two fill tables exist side by side so that two multi-item targets can keep their slots
    // apart; the row says which one is its own.
    const std::vector<int>* fills = second ? MainClass::reg.ClassRef.MHitArr1 : MainClass::reg.ClassRef.MHitArr;
    const std::string prefix = marker ? marker : "hitMc";
    // Marker k stands on frame 2 when its slot is filled and on frame 1 otherwise. With entries 1
    // and 0 for slots 1 and 2, "hitMc1" shows frame 2 and "hitMc2" frame 1. Markers that the clip
    // lacks are skipped.
    for (int k = 1; k <= count; ++k)
        if (ClipRef m = kid(c, prefix + std::to_string(k))) m->gotoAndStop(tbl::at(fills, k) == 1 ? 2 : 1);
}

// Locked hotspots opened, and the view that holds the first of them armed again.
void unlockHotspots(const LevelDef& d, const std::vector<int>& hotspots) {
    // All entries are changed before any arming, because the arming goes by them. The view is
    // chosen by the first number alone: for {7, 8} and a view holding 5 to 9, ZoomCallFun(5, 9)
    // arms the whole view once.
    for (int k : hotspots) unlock(k);
    if (hotspots.empty()) return;
    for (const View& v : d.views)
        if (hotspots.front() >= v.first && hotspots.front() <= v.last) MainClass::ZoomCallFun(v.first, v.last);
}

// Does one action of state `idx`; false when the clip has moved on to another state, so that the
// rest of this state's actions no longer apply.
bool doAction(const Action& a, const std::vector<State>& states, std::size_t idx, const ClipRef& c) {
    switch (a.kind) {
        case Action::Kind::Give: lvl::give(c, a.item); break;
        case Action::Kind::GiveCopy: lvl::giveCopy(c, a.item, a.copy); break;
        case Action::Kind::Drop:
        case Action::Kind::Viewer:
            // A clip of the room must not take over the drop target while a close-up lies over it,
            // so the registration is skipped and the rest of the state's actions still run.
            if (a.roomOnly && closeUpOpen()) break;
            dropTarget(c, a.item, a.hit);
            noteRegistration(c, states, idx);
            break;
        case Action::Kind::DropLater: registerLater(c, a.item, a.hit, a.roomOnly, states, idx); break;
        case Action::Kind::Open:
            // The opener row is the handler's context. openerTap builds the same pair of function
            // and context to disarm it, so both places must agree.
            if (a.opener) armOpener(c, a.opener->child, plat::Handler(openerTap, a.opener));
            break;
        case Action::Kind::Arm:
            if (a.puzzle) a.puzzle->arm(c);
            break;
        case Action::Kind::Counted: {
            const LevelDef* d = current();
            if (!d || d->counted.item <= 0) break;
            const std::vector<int>& copySteps = d->counted.steps;
            // Every copy placed but the step not recorded (left during the animation): go on.
            bool all = !copySteps.empty();
            // Places the copies by their steps: with steps {12, 13} and only 12 set, "same1" goes
            // to "a2", "same2" to "a1", and the target goes on waiting. An empty list leaves all
            // false, so it is not taken for a finished one.
            for (std::size_t i = 0; i < copySteps.size(); ++i) {
                const bool placed = step(copySteps[i]);
                all = all && placed;
                goTo(kid(c, "same" + std::to_string(i + 1)), placed ? "a2" : "a1");
            }
            if (all) {
                goOn(c, states, idx);
                // goOn has already run the next state's script, so going on with this state's
                // actions would overwrite what that state registered.
                return false;
            }
            if (a.delayed) {
                registerLater(c, d->counted.item, "hitMc", false, states, idx);
                break;
            }
            dropTarget(c, d->counted.item);
            noteRegistration(c, states, idx);
            break;
        }
        case Action::Kind::Slots: {
            const std::vector<int>* fills = a.second ? MainClass::reg.ClassRef.MHitArr1 : MainClass::reg.ClassRef.MHitArr;
            markSlots(c, a.marker, a.slots, a.second);
            // Covers a target whose slots were all filled before its next state was recorded, for
            // instance when it was left during the animation: it must go on rather than wait for
            // an item that will not come.
            if (allFilled(fills, a.slots)) {
                goOn(c, states, idx);
                return false;
            }
            waitForAny(c);
            // Has to follow waitForAny, which sets the target up without an overlap clip. A row
            // with its own marker name uses the child "hitMc" for the overlap, while the plain
            // form has its "hitMc" children as markers.
            if (a.marker) MainClass::reg.HIT_MOVE_CLIP = kid(c, "hitMc");
            noteRegistration(c, states, idx);
            break;
        }
        // c is not null here, so an empty restored register cannot match it by accident.
        case Action::Kind::CloseSelf: lvl::closeSelf(a.step, g_between.restored.lock() == c); break;
        case Action::Kind::Return: {
            bool needed = false;
            // With steps {10, 11} and only 10 set, the item is still needed for 11 and comes back.
            // With both set, or with an empty list, nothing is returned.
            for (int done : a.steps) needed = needed || !step(done);
            if (!needed || step(a.step)) break;
            // Set before the item is put back, so that showing this state again finds the guard
            // and does not return the item a second time.
            setStep(a.step);
            // An item is held once (a stored inventory holding an item twice does not load).
            if (tbl::find0(MainClass::reg.ClassRef.array, a.item) < 0) tbl::pushFront(MainClass::reg.ClassRef.array, a.item);
            MainClass::funloop();
            break;
        }
        case Action::Kind::ClearNested: lvl::clearNested(); break;
        case Action::Kind::Unlocks:
            if (const LevelDef* d = current()) unlockHotspots(*d, a.steps);
            break;
        case Action::Kind::MarkSlots: markSlots(c, a.marker, a.slots, a.second); break;
        case Action::Kind::EndsLevel: lvl::endLevel(a.hit); break;
        case Action::Kind::Call:
            if (a.call) a.call(c, a.arg);
            break;
    }
    // An action may have closed the close-up and taken the clip off the stage; the caller then
    // stops working on it.
    return c->onStage();
}

void runState(const std::vector<State>& states, std::size_t idx, const ClipRef& c) {
    const State& st = states[idx];
    // Read and cleared before anything else. The moves below run other states' scripts before they
    // return, and those must not take themselves for the recording state of this drop.
    const bool recording = g_between.accepted.lock() == c;
    if (recording) g_between.accepted.reset();
    // Before the jump test, so a state that jumps away has still recorded its step, and the script
    // at the jump's label already sees it. After an accepted drop the step is set already, and
    // setting it again changes nothing.
    if (st.record) setStep(st.record);
    // The target's recording state ends the lock that the accepted drop took, unless it keeps
    // input off for its own animation.
    if (st.inputOn || (recording && !st.inputOff)) inputOn();
    // A jump replaces the rest of the state: the stop, the input lock and the actions are all
    // skipped, because the state jumped to has by now run its own.
    if (st.done && step(st.done)) {
        goTo(c, st.jumpTo);
        return;
    }
    // The script runs on its own label's frame, so stopping there is stopping.
    if (st.stop) c->stop();
    // After inputOn above, so a state that asks for both ends with the input off.
    if (st.inputOff) inputOff();
    for (const Action& a : st.acts)
        if (!doAction(a, states, idx, c)) return;
}

// ---------------------------------------------------------------- the clue viewer

ClipRef clueOf(const ClipRef& viewer) { return viewer ? viewer->child("NumOpenClip") : nullptr; }

// The viewer's clue, a nested close-up of its own, opened while it shows its frame 1. Stays armed.
void NumOpenClipFun(plat::Event& e) {
    // The clue's parent is taken as the viewer, whose label tells the slot, so a clue without a
    // parent is ignored.
    if (!e.currentTarget || !e.currentTarget->parent()) return;
    ClipRef clue = e.currentTarget->ref();
    ClipRef viewer = e.currentTarget->parent()->ref();
    // Frame 1 is the closed clue. On any other frame the clue is already open, and a tap must not
    // open it again or set its step twice.
    if (clue->currentFrame() != 1) return;
    // The viewer's result state says whose clue it is: "a3" slot 1, "a5" slot 2, …
    const int state = labelNumber(viewer);
    if (state < 3 || state % 2 == 0) return;
    // The waiting state "a1" and the even states, in which an item is being taken, were turned
    // away above. From "a5" the slot is (5 - 1) / 2 = 2, and the clue then shows frame 3, one past
    // the slot because frame 1 is the closed look.
    const int slot = (state - 1) / 2;
    // The table gives, for each slot, the step that the clue sets. 0 stands for a slot without a
    // clue, and nothing opens.
    const int unlocks = tbl::at(MainClass::reg.ClassRef.MHitValArr, slot);
    if (unlocks <= 0) return;
    openNested(clue);
    setStep(unlocks);  // slot k of the multi-item target accepts its item from now on
    clue->gotoAndStop(slot + 1);
}

// Runs in the even states. The clue of the item before is closed first, and the input stays off
// while the state plays on; the result state that follows turns it on again.
void viewerTakes(const ClipRef& viewer, int slot) {
    if (ClipRef clue = clueOf(viewer)) clue->gotoAndStop(1);
    inputOff();
    tbl::set(MainClass::reg.ClassRef.MPHitArr, slot, 1);
}

// The clue is armed anew in each result state, on its closed frame, since NumOpenClipFun refuses
// any other. The unnamed number is there because custom() expects a function of this shape.
void viewerHolds(const ClipRef& viewer, int) {
    if (ClipRef clue = clueOf(viewer)) {
        clue->gotoAndStop(1);
        MainClass::arm(clue, NumOpenClipFun);
    }
}

}  // namespace

std::vector<State> viewerStates(int firstItem, std::initializer_list<const char*> names) {
    std::vector<State> states;
    int i = 0;
    // The names are one waiting state followed by pairs of taking and result states. Five names
    // give 5 / 2 = 2 slots: "a2" and "a3" belong to slot 1, "a4" and "a5" to slot 2.
    // NumOpenClipFun relies on this layout to get from a label back to its slot.
    const int slotCount = static_cast<int>(names.size()) / 2;
    for (const char* name : names) {
        if (i == 0) {
            Action wait{Action::Kind::Viewer};
            wait.item = firstItem;
            wait.slots = slotCount;
            states.push_back(S(name).then({wait}));
        } else if (i % 2 == 1) {
            states.push_back(S(name).plays().then({custom(viewerTakes, (i + 1) / 2)}));
        } else {
            states.push_back(S(name).on().then({custom(viewerHolds)}));
        }
        ++i;
    }
    return states;
}

// ---------------------------------------------------------------- tap openers

void openerTap(plat::Event& e, const void* context) {
    const Opener* o = static_cast<const Opener*>(context);
    if (!o || !e.currentTarget) return;
    ClipRef opener = e.currentTarget->ref();
    // Disarmed before the clip moves, so a second tap cannot run the opener again. The handler
    // must be built from the same function and the same row as the one that armOpener was given.
    MainClass::disarm(opener, plat::Handler(openerTap, o));
    plat::Clip* parent = opener->parent();
    // Held for the rest of the tap, because the scripts run by the move may close the clip.
    ClipRef c = parent ? parent->ref() : nullptr;
    if (!c) return;
    switch (o->kind) {
        case Opener::Kind::Nested:
            // Registered before the move: the state's script runs inside goTo, and a state that
            // ends the nested close-up there must find it registered, not have it registered again
            // afterwards.
            openNested(c);
            goTo(c, o->label);
            break;
        case Opener::Kind::RecordShow:
            // The step comes first because the script at the label runs before goTo returns and
            // may look at it.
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

ClipRef attachRoomClip(const ClipRef& view, const char* name, const std::vector<State>& states) {
    // A missing view, name or child gives null, and attaching to null does nothing, so a room clip
    // that is absent costs no special case.
    ClipRef c = view && name ? view->child(name) : nullptr;
    attachStatesTo(states, c);
    return c;
}

ClipRef attachRoomClip(const ClipRef& view, const char* name, const char* gameName, const std::vector<State>& states) {
    ClipRef c = attachRoomClip(view, name, states);
    const LevelDef* d = current();
    if (!d || !gameName) return c;
    auto& kept = stateOf(*d).roomClips;
    // A view's clip is looked up afresh whenever the view is set up, so an entry with this name is
    // replaced instead of joined by a second one; clipNamed would otherwise stop at the older
    // clip. A null clip replaces it as well.
    for (auto& [n, ref] : kept)
        if (std::string_view(n) == gameName) {
            ref = c;
            return c;
        }
    kept.emplace_back(gameName, c);
    return c;
}

// ---------------------------------------------------------------- the level's puzzles

std::vector<Puzzle*> puzzlesOf(const LevelDef& def) {
    // Collects the puzzles that the states of hotspots and pages arm, in order of first
    // appearance. A puzzle armed by several states is listed once, so resetPuzzles resets it once.
    std::vector<Puzzle*> out;
    auto add = [&out](const std::vector<State>& states) {
        for (const State& st : states)
            for (const Action& a : st.acts)
                if (a.kind == Action::Kind::Arm && a.puzzle && std::find(out.begin(), out.end(), a.puzzle) == out.end())
                    out.push_back(a.puzzle);
    };
    for (const Hotspot& h : def.hotspots) add(h.states);
    for (const Page& p : def.pages) add(p.states);
    return out;
}

void resetPuzzles(const LevelDef& def) {
    for (Puzzle* p : puzzlesOf(def)) p->reset();
}

void dropAccepted(const ClipRef& target) {
    // Goes by the target registered last: a drop on any other clip, or one whose next state
    // records nothing, changes nothing here.
    if (!target || g_between.registered.target.lock() != target || g_between.registered.recordStep <= 0) return;
    // Recorded at the moment of the drop and not at the end of the animation, so the step is kept
    // even if the clip is left before its next state runs. The input lock taken here is ended by
    // runState when it meets this target as the accepted one.
    setStep(g_between.registered.recordStep);
    inputOff();
    g_between.accepted = target;
}

void forgetAcceptedDrop() {
    // Drops the registration, the accepted target and the reopened close-up together. They are
    // weak references, so no clip is closed or freed by this.
    g_between = {};
}

// ---------------------------------------------------------------- the level's clips by name

ClipRef sceneOf(const LevelDef& def) { return stateOf(def).clips.scene.lock(); }
ClipRef closeUp(const LevelDef& def, int k) { return slot(stateOf(def).clips.closeUps, k); }
ClipRef page(const LevelDef& def, int i) { return slot(stateOf(def).clips.pages, i); }

ClipRef clipNamed(const LevelDef& def, const std::string& name) {
    // Searched in a fixed order, hotspots with their close-ups, pages, views, then room clips, and
    // the first match wins. The close-up of hotspot 7 goes by the hotspot's ref followed by "_M7".
    // A known name whose clip is gone gives null, like an unknown one.
    const LevelClips& clips = stateOf(def).clips;
    for (const Hotspot& h : def.hotspots) {
        if (name == h.ref) return slot(clips.hotspots, h.k);
        if (name == std::string(h.ref) + "_M" + std::to_string(h.k)) return closeUp(def, h.k);
    }
    for (const Page& p : def.pages)
        if (name == p.ref) return page(def, p.i);
    for (const View& v : def.views)
        if (name == v.ref) return slot(clips.views, v.v);
    for (const auto& [n, ref] : stateOf(def).roomClips)
        if (name == n) return ref.lock();
    return nullptr;
}

namespace {

// ---------------------------------------------------------------- hotspots

// The exit's thank-you clip: once the look's follow-up step is set, its "a1" plays it on and its
// "a2" ends the level.
void attachThankYou(const LevelDef& def, const Look& l, const ClipRef& lk) {
    // Until the follow-up step is set the clip gets no scripts at all.
    if (!l.followUp || !step(l.followUp)) return;
    ClipRef t = kid(lk, "Thankyoumc");
    // The scripts below fetch the clip from the level's state when they run, so they neither hold
    // it nor fail when it has gone. They refer to the description itself, which therefore must
    // outlive them.
    stateOf(def).thankYou = t;
    const int follow = l.followUp;
    attach(t, "a1", [&def, follow] { thankYouPlays(stateOf(def).thankYou.lock(), follow); });
    attach(t, "a2", [&def] { thankYouEnds(stateOf(def).thankYou.lock()); });
}

void runLook(const LevelDef& def, const Hotspot& h) {
    ClipRef hs = slot(stateOf(def).clips.hotspots, h.k);
    ClipRef lk = roomLook(hs, h.k, h.byFrame);
    const Look& l = h.roomLook;
    // First of all, since attachThankYou at the end tests this step. With done 65 and follow-up
    // 66, the look shown after step 65 sets 66 and gets its thank-you scripts in the same run.
    if (l.followUp && l.done && step(l.done)) setStep(l.followUp);
    // The rows that follow are applied in turn and the later one decides: doneItem overrides done,
    // and "a3" for the second step overrides both.
    if (l.done) showLook(lk, step(l.done));
    if (l.doneItem) showLook(lk, taken(l.doneItem));
    if (l.second && step(l.second)) goTo(lk, "a3");
    for (int item : l.prizes)
        if (taken(item))
            if (ClipRef p = kid(lk, "obj" + std::to_string(item) + "_0")) p->setVisible(false);
    // The counter's name and the clip's name are built from the same two numbers: for item 4, copy
    // 2, the counter "OBJECT4COUNT_2" at 1 hides "obj4_2".
    for (int copy : l.copies)
        if (counter("OBJECT" + std::to_string(l.copyItem) + "COUNT_" + std::to_string(copy)) == 1)
            if (ClipRef p = kid(lk, "obj" + std::to_string(l.copyItem) + "_" + std::to_string(copy)))
                p->setVisible(false);
    // Once the look's step is done it stands on its finished state, where the slots' markers no
    // longer apply.
    if (l.slotMarker && !(l.done && step(l.done))) markSlots(lk, l.slotMarker, l.slotCount, l.slotsSecond);
    if (l.thankYouName) attachThankYou(def, l, lk);
    // Last, so the level's own function finds the look complete and has the final word on it.
    if (l.custom) l.custom(lk);
}

void openHotspot(const LevelDef& def, const Hotspot& h) {
    LevelClips& clips = stateOf(def).clips;
    ClipRef hs = slot(clips.hotspots, h.k);
    if (!hs) return;
    // A hotspot without labels is moved by frame number: 2 is its open state, as 1 is its closed
    // one in roomLook.
    if (h.byFrame)
        hs->gotoAndStop(2);
    else
        goTo(hs, "a2");
    ClipRef cu = hs->child("m" + std::to_string(h.k) + "_1");
    keep(clips.closeUps, h.k, cu);
    // Cleared on an ordinary opening, so a close-up opened by a tap is not taken for one reopened
    // by continue. It is set before the states are attached because a self-closing state compares
    // its clip with it.
    g_between.restored = MainClass::reg.ZoomReopening ? cu : nullptr;
    attachStatesTo(h.states, cu);
}

void wireHotspot(const LevelDef& def, const Hotspot& h, const ClipRef& viewClip) {
    ClipRef hs = hotspot(viewClip, h.k);
    // Stored before the null test, so a hotspot that this view lacks does not leave the clip of an
    // earlier visit in the table.
    keep(stateOf(def).clips.hotspots, h.k, hs);
    if (!hs) return;
    // The scripts hold addresses of the description and of its row, so the description must not be
    // moved or have its hotspot list changed after this.
    const LevelDef* d = &def;
    const Hotspot* row = &h;
    // A clip without these labels gives 0, and the scripts then go to frames 1 and 2.
    const int closed = hs->frameOf("a1"), open = hs->frameOf("a2");
    hs->addFrameScript(closed > 0 ? closed : 1, [d, row] { runLook(*d, *row); });
    hs->addFrameScript(open > 0 ? open : 2, [d, row] { openHotspot(*d, *row); });
}

// ---------------------------------------------------------------- views and pages

void zoomScript(const LevelDef& def) {
    // The view is the one the scene shows now. On a label that belongs to no view nothing is
    // wired.
    const View* v = def.view(labelNumber(sceneOf(def)));
    if (!v) return;
    ClipRef viewClip = slot(stateOf(def).clips.views, v->v);
    for (const Hotspot& h : def.hotspots)
        if (h.k >= v->first && h.k <= v->last) wireHotspot(def, h, viewClip);
}

void buttonsShown(const LevelDef& def) {
    LevelState& st = stateOf(def);
    const ClipRef scene = sceneOf(def);
    const std::vector<ClipRef>& b = st.clips.buttons;
    auto button = [&b](int i) { return tbl::has(b, i) ? b[static_cast<std::size_t>(i)] : nullptr; };
    if (ClipRef close = kid(scene, "CloseBtn")) close->setVisible(false);
    // In a close-up the way out is the down button, number 4, so it is shown alone. The view's
    // number is not stored in this case and keeps its last value.
    if (MainClass::reg.DOWNPRESSED) {
        for (int i = 1; i <= 3; ++i)
            if (const ClipRef& c = button(i)) c->setVisible(false);
        if (const ClipRef& c = button(4)) c->setVisible(true);
    } else {
        const int view = labelNumber(scene);
        st.label = view;
        // Row and column of the table are the view's and the button's number: the entry for view
        // 2, button 3 tells whether the up arrow is shown there. Anything but 1 hides the button.
        for (int i = 1; i <= 4; ++i)
            if (const ClipRef& c = button(i)) c->setVisible(tbl::at(st.BtnVisibleArray, view, i) == 1);
    }
    MainClass::arm(kid(scene, "RightBtn"), MainClass::RightBtnFun);
    MainClass::arm(kid(scene, "LeftBtn"), MainClass::LeftBtnFun);
    MainClass::arm(kid(scene, "UpBtn"), MainClass::UpBtnFun);
    MainClass::arm(kid(scene, "DownBtn"), MainClass::DownBtnFun);
    MainClass::arm(kid(scene, "CloseBtn"), MainClass::CloseBtnFun);
}

void viewScript(const LevelDef& def, const View& v) {
    LevelState& st = stateOf(def);
    ClipRef viewClip = sceneChild(def, ("Clip" + std::to_string(v.v)).c_str());
    // First, because the steps below and the hotspots' wiring work on the clip kept here.
    keep(st.clips.views, v.v, viewClip);
    for (int item : v.pickups) lvl::give(viewClip, item);
    for (const Pickup& p : v.copies) lvl::giveCopy(viewClip, p.item, p.copy);
    if (v.setUp) v.setUp(viewClip);
    MainClass::reg.ZoomMC = viewClip;
    // An arrow opened by a step is written into the table before buttonsShown reads it. Entries
    // are set to 1 here and not taken back, so the arrow stays until the level's state is reset.
    for (const View::Arrow& a : v.arrows)
        if (step(a.step)) tbl::set(st.BtnVisibleArray, v.v, a.button, 1);
    buttonsShown(def);
    zoomScript(def);
    // After zoomScript, so the hotspots already have their scripts when the shell arms them or
    // reopens a saved close-up.
    MainClass::ZoomCallFun(v.first, v.last);
}

void initViews(const LevelDef& def) {
    // The item window starts on its "empty" label, so no page lies over the scene when the level
    // begins.
    if (ClipRef w = sceneChild(def, "InWind")) w->gotoAndStop("empty");
    ClipRef scene = sceneOf(def);
    if (!scene) return;
    for (const View& v : def.views) {
        // The script keeps the row's address, which is why the list of views must stay as it is
        // while the level is installed.
        const View* row = &v;
        const LevelDef* d = &def;
        attach(scene, tbl::label(v.v), [d, row] { viewScript(*d, *row); });
    }
}

void showPage(const LevelDef& def, const Page& p) {
    LevelClips& clips = stateOf(def).clips;
    ClipRef w = clips.window.lock();
    goTo(w, tbl::label(p.i));
    // Fetched after the move, so it is the page clip that stands at this label and not one from
    // the page shown before.
    ClipRef pg = kid(w, "in_" + std::to_string(p.i));
    keep(clips.pages, p.i, pg);
    attachStatesTo(p.states, pg);
}

void initPages(const LevelDef& def) {
    ClipRef w = sceneChild(def, "InWind");
    stateOf(def).clips.window = w;
    for (const Page& p : def.pages) {
        const Page* row = &p;
        const LevelDef* d = &def;
        attach(w, tbl::label(p.i), [d, row] { showPage(*d, *row); });
    }
}

void goFun(const LevelDef& def) {
    // Before the scene moves, so that a target from the last visit cannot end a lock or record a
    // step in this one.
    forgetAcceptedDrop();
    enterLevel(def.n, sceneOf(def));
    initViews(def);
    initPages(def);
}

// ---------------------------------------------------------------- the slot's operations

void onStage(plat::Event& e, const void* context) {
    const LevelDef* def = static_cast<const LevelDef*>(context);
    // The controller may be put on the stage more than once, but the level must be entered once
    // per controller. The handler is matched by function and context, so it is built just as
    // createController built it.
    if (e.currentTarget) e.currentTarget->removeListener(plat::EventType::AddedToStage, plat::Handler(onStage, def));
    if (def) goFun(*def);
}

ClipRef createScene(const LevelHooks& h) { return plat::P().make(defOf(h).scene, defOf(h).scene); }

ClipRef createController(const LevelHooks& h) {
    const LevelDef& d = defOf(h);
    LevelClips& c = stateOf(h).clips;
    // The clips of the last visit are forgotten, while the rest of the level's state, such as the
    // opened arrows and the play record, is kept.
    c = LevelClips{};
    // Must come before the buttons, because sceneChild finds them through the scene stored here.
    c.scene = MainClass::reg.currentMovieClip;
    // Place 0 is left empty so that the buttons' numbers 1 to 4 (right, left, up, down) match the
    // columns of BtnVisibleArray.
    c.buttons = {nullptr, sceneChild(d, "RightBtn"), sceneChild(d, "LeftBtn"), sceneChild(d, "UpBtn"),
                 sceneChild(d, "DownBtn")};
    ClipRef ctl = plat::Clip::createEmpty(d.controller);
    ctl->addListener(plat::EventType::AddedToStage, plat::Handler(onStage, &d));
    return ctl;
}

void resetLevel(const LevelHooks& h) {
    const LevelDef& d = defOf(h);
    // Assigned in place and not replaced by a new object: install gave the shell pointers to the
    // fields inside, and they stay valid. The arrows return to the description's starting table
    // and the clips are forgotten.
    stateOf(h) = LevelState{.BtnVisibleArray = d.startButtons};
    forgetAcceptedDrop();
    ::call(h.Globe.reset_fun);
    resetPuzzles(d);
}

// What the description names in the clip tables, for the check before the game starts.
void addStates(std::vector<plat::ClipNeed>& out, const std::string& scene, const std::string& path,
               const std::vector<State>& states) {
    for (std::size_t i = 0; i < states.size(); ++i) {
        // A state without a name has no script, so its label is not demanded of the clip.
        if (states[i].name) out.push_back({scene, path, tbl::label(static_cast<int>(i) + 1)});
        for (const Action& a : states[i].acts) {
            std::string child;
            switch (a.kind) {
                // The names must be those that the pickups look for: item 5 in the path
                // "Clip1.m3.m3_1" asks for "Clip1.m3.m3_1.obj5_0".
                case Action::Kind::Give: child = "obj" + std::to_string(a.item) + "_0"; break;
                case Action::Kind::GiveCopy: child = "obj" + std::to_string(a.item) + "_" + std::to_string(a.copy); break;
                case Action::Kind::Drop:
                case Action::Kind::DropLater:
                case Action::Kind::Viewer: child = a.hit; break;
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
        // The empty path stands for the scene itself, which needs a label for each of its views.
        out.push_back({scene, "", tbl::label(v.v)});
        for (const Hotspot& h : def.hotspots) {
            // A hotspot's path begins with its view's clip, so it is listed under the view whose
            // range holds its number.
            if (h.k < v.first || h.k > v.last) continue;
            const std::string hs = view + ".m" + std::to_string(h.k);
            // A hotspot moved by frame number has to exist but needs no labels.
            if (h.byFrame) {
                out.push_back({scene, hs, ""});
            } else {
                out.push_back({scene, hs, "a1"});
                out.push_back({scene, hs, "a2"});
            }
            // The second state is demanded of the look when the row has a done step, as showLook
            // then goes to it.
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

// The facts the shell's tables are made of, from the description.
LevelFacts factsOf(const LevelDef& def) {
    LevelFacts f;
    f.scene = def.scene;
    f.controller = def.controller;
    f.record = def.record;
    f.timerStore = def.timerStore;
    for (const View& v : def.views) {
        // 0 means that there is no view on that side, and no entry is made.
        if (v.right) f.right.push_back({v.v, v.right});
        if (v.left) f.left.push_back({v.v, v.left});
    }
    f.startButtons = def.startButtons;
    for (const Page& p : def.pages) f.pages.push_back({p.item, p.usedUp, p.usedUpOnce});
    f.counted = def.counted;
    for (const Hotspot& h : def.hotspots) {
        for (const State& st : h.states) {
            for (const Action& a : st.acts) {
                const std::string target = "m" + std::to_string(h.k) + "_1";
                if (a.kind == Action::Kind::Slots) {
                    SlotTarget t;
                    t.hotspot = h.k;
                    t.target = target;
                    t.clip = std::string(h.ref) + "_M" + std::to_string(h.k);
                    t.slots = a.slots;
                    t.marker = a.marker ? a.marker : "hitMc";
                    t.second = a.second;
                    // With the default name the markers are also the clips tested for overlap; a
                    // marker name of its own leaves that to the child "hitMc".
                    t.markerIsOverlap = !a.marker;
                    t.singleDropAfter = a.singleDropAfter;
                    f.slotTargets.push_back(t);
                } else if (a.kind == Action::Kind::Viewer) {
                    // There is room for one viewer per level. With several such rows the last one
                    // would remain.
                    f.viewer.hotspot = h.k;
                    f.viewer.target = target;
                    f.viewer.look = "m" + std::to_string(h.k);
                    f.viewer.slots = a.slots;
                }
            }
        }
    }
    return f;
}

// A description the kit cannot run: a mistake in the code, which no player can mend.
[[noreturn]] void refuse(const LevelDef& def, const std::string& why) {
    // Ends the program after naming the level and the reason, so the code after a call may count
    // on the condition it tested.
    std::cerr << "escape: level " << def.n << " (" << (def.controller ? def.controller : "?") << "): " << why << "\n";
    std::abort();
}

void checkRows(const LevelDef& def, const std::vector<State>& states, const char* of) {
    for (const State& st : states)
        if (st.outOfOrder)
            refuse(def, std::string("the state ") + (st.name ? st.name : "?") + " of " + of +
                            " is not written in the order it runs (sets, on, jump, plays, off, then)");
}

void check(const LevelDef& def, const LevelHooks& h) {
    // 0 means that the slot has no number yet, which is accepted. Otherwise slot and description
    // must agree, since the kit finds its records by the description's number.
    if (h.n != 0 && h.n != def.n) refuse(def, "its number is not its place in the list of levels");
    if (def.n < 1) refuse(def, "its number is not a level's");
    if (static_cast<int>(def.views.size()) > LevelClips::kMaxViews) refuse(def, "more views than a level holds");
    if (static_cast<int>(def.pages.size()) > LevelClips::kMaxPages) refuse(def, "more pages than a level holds");
    // keep and slot pass over numbers outside their tables without a word, so a wrong number would
    // show as a clip that is mysteriously null. Here it stops the game at the start instead.
    for (const View& v : def.views)
        if (v.v < 1 || v.v > LevelClips::kMaxViews) refuse(def, "a view number out of range");
    for (const Hotspot& hs : def.hotspots) {
        if (hs.k < 1 || hs.k > LevelClips::kMaxHotspots) refuse(def, "a hotspot number out of range");
        checkRows(def, hs.states, hs.name);
    }
    for (const Page& p : def.pages) {
        if (p.i < 1 || p.i > LevelClips::kMaxPages) refuse(def, "a page number out of range");
        checkRows(def, p.states, p.name);
    }
}

std::string listed(const std::vector<int>& v) {
    std::string t;
    // An empty list gives "{}", and the numbers 3 and 7 give "{3, 7}".
    for (int x : v) t += (t.empty() ? "" : ", ") + std::to_string(x);
    return "{" + t + "}";
}

}  // namespace

LevelDef withFacts(const Facts& facts, LevelDef def) {
    // Works on its own copy of the description and returns it completed. A value the description
    // leaves at 0 or empty is taken from the facts; one that it states must agree with them, or
    // the program stops. Here a number of 0 takes the facts' level.
    if (def.n && facts.level != def.n) refuse(def, "its facts are level " + std::to_string(facts.level) + "'s");
    def.n = facts.level;
    if (def.scene && std::strcmp(def.scene, facts.scene) != 0)
        refuse(def, std::string("its scene is not its facts' ") + facts.scene);
    def.scene = facts.scene;
    for (View& v : def.views) {
        const ViewFacts* f = facts.view(v.v);
        if (!f) refuse(def, "view " + std::to_string(v.v) + " is not in its facts");
        // A range of 0 to 0 counts as not stated. If either end is given, both must match.
        if ((v.first || v.last) && (v.first != f->first || v.last != f->last))
            refuse(def, "view " + std::to_string(v.v) + "'s hotspots are not its facts'");
        std::vector<int> items;
        std::vector<Pickup> copies;
        // A copy number of 0 marks a plain item. With item 4 and copy 2 of item 9 lying loose and
        // 4 held back, the view gets no plain pickups and the one copy; heldBack does not apply to
        // copies.
        for (const Pickup& p : f->loose) {
            if (p.copy != 0) copies.push_back(p);
            else if (std::find(v.heldBack.begin(), v.heldBack.end(), p.item) == v.heldBack.end()) items.push_back(p.item);
        }
        // The comparison includes the order, so a stated list must name the items as the facts do.
        if (!v.pickups.empty() && v.pickups != items)
            refuse(def, "view " + std::to_string(v.v) + "'s pickups " + listed(v.pickups) + " are not its facts'");
        v.first = f->first;
        v.last = f->last;
        v.pickups = items;
        v.copies = copies;
    }
    // The loop has shown that each view described is in the facts; equal counts then show the
    // reverse, provided no view is described twice.
    if (def.views.size() != facts.views.size()) refuse(def, "its facts have views its description has not");
    for (Page& p : def.pages) {
        const PageFacts* f = facts.page(p.i);
        if (!f) refuse(def, "page " + std::to_string(p.i) + " is not in its facts");
        if (p.item && p.item != f->item) refuse(def, "page " + std::to_string(p.i) + "'s item is not its facts'");
        p.item = f->item;
    }
    if (def.pages.size() != facts.pages.size()) refuse(def, "its facts have pages its description has not");
    for (Hotspot& h : def.hotspots) {
        // The prizes are indexed by hotspot number, so place 0 is not used and a table for
        // hotspots 1 to 9 has 10 places.
        if (h.k < 1 || static_cast<std::size_t>(h.k) >= facts.prizes.size())
            refuse(def, "hotspot " + std::to_string(h.k) + " is not in its facts");
        std::vector<int> items, copies;
        // A look has room for one counted item, so the copies in one hotspot are expected to be of
        // the same item; the last one read gives the number.
        int copyItem = 0;
        for (const Pickup& p : facts.prizes[static_cast<std::size_t>(h.k)]) {
            if (p.copy == 0) {
                items.push_back(p.item);
            } else {
                copyItem = p.item;
                copies.push_back(p.copy);
            }
        }
        Look& l = h.roomLook;
        if (!l.prizes.empty() && l.prizes != items)
            refuse(def, std::string(l.name ? l.name : "a look") + "'s prizes " + listed(l.prizes) + " are not its facts' " +
                            listed(items));
        if (!l.copies.empty() && (l.copies != copies || l.copyItem != copyItem))
            refuse(def, std::string(l.name ? l.name : "a look") + "'s copies are not its facts'");
        l.prizes = items;
        l.copyItem = copyItem;
        l.copies = copies;
    }
    // As with the other values, the check is made when the description states either number, and
    // both must then match.
    if ((def.counted.item || def.counted.copies) &&
        (def.counted.item != facts.countedItem || def.counted.copies != facts.countedCopies))
        refuse(def, "its counted item is not its facts'");
    def.counted.item = facts.countedItem;
    def.counted.copies = facts.countedCopies;
    return def;
}

void install(LevelHooks& h, const LevelDef& def, const GlobeRef& record) {
    // Before the hooks are touched, so the description is known to be usable when they are
    // rebuilt.
    check(def, h);
    // The slot's own number is carried over the wipe below, which clears whatever an earlier
    // installation left in the hooks.
    const int n = h.n;
    h = LevelHooks{};
    h.n = n;
    KitLevel& kit = kitLevel(def.n);
    // The description is kept by address: it must live as long as the level can be played and must
    // not be moved afterwards.
    kit.def = &def;
    kit.state = LevelState{.BtnVisibleArray = def.startButtons};
    // The functions below capture nothing; they get back to the description and the state through
    // this pointer.
    h.owner = &kit;
    h.facts = factsOf(def);
    h.Globe = record;
    h.createScene = createScene;
    h.createController = createController;
    h.ZoomScriptFun = [](const LevelHooks& l) { zoomScript(defOf(l)); };
    h.LevelMCInitCallFun = [](const LevelHooks& l) { initViews(defOf(l)); };
    h.LevelMCInitInWindCallFun = [](const LevelHooks& l) { initPages(defOf(l)); };
    h.BtnVisibleFun = [](const LevelHooks& l) { buttonsShown(defOf(l)); };
    h.LEVELSAVEFUN = [](const LevelHooks& l) { TimerClass::SUBLEVELSAVEFUN(defOf(l).n); };
    h.LEVELLOADFUN = [](const LevelHooks& l) { TimerClass::SUBLEVELLOADFUN(defOf(l).n); };
    h.LEVELCLEARFUN = [](const LevelHooks& l) { TimerClass::SUBLEVELCLEARFUN(defOf(l).n); };
    h.ResetVariableFun = [](const LevelHooks& l) { resetPuzzles(defOf(l)); };
    h.resetAllState = resetLevel;
    h.leaving = [](const LevelHooks& l) { ::call(defOf(l).leaving); };
    h.dropAccepted = [](const LevelHooks&, const ClipRef& target) { dropAccepted(target); };
    h.itemRules = def.itemRules;
    h.named = [](const LevelHooks& l, const std::string& name) { return clipNamed(defOf(l), name); };
    // The shell reads and writes the play record through these pointers. They stay good because
    // the entry has a fixed address and resetLevel assigns to the state in place.
    PlayRecord& p = kit.state.play;
    h.timeCnt = &p.timeCnt;
    h.score = &p.score;
    h.gametimeStart = &p.gametimeStart;
    h.gameStatus = &p.gameStatus;
    h.BtnVisibleArray = &kit.state.BtnVisibleArray;
    // Made from the finished description, so that labels and child clips it names can be checked
    // before the game starts.
    h.needs = needsOf(def);
}

}  // namespace lvl
