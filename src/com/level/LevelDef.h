#pragma once
// A level as a description that the kit runs.
//
// A level gives its views, hotspots, window pages and play record as rows (`LevelDef`); the kit
// (LevelRun.cpp) provides from them what every controller does: its slot of the level table, the
// go-function, the view scripts, `ZoomScriptFun`, `BtnVisibleFun`, the hotspots' wiring, looks
// and close-up states, the window pages, tap openers, the play record and the level's reset.
//
// Every hotspot and page is a list of states, one per label "a1", "a2", …, each built from the
// step forms below. A state runs, in this order: it records its step (`sets`), turns input on
// (`on`), makes its done-flag jump (`jump`: when the step is set, the clip moves to the state that
// shows it, whose script runs, and this state ends), stops on its own label (unless it `plays`
// on), turns input off (`off`), and then does its actions in order (give a pickup, register a drop
// target, arm a tap opener or a puzzle, …). A departure that no form covers is an action that
// calls a function of the level, named as the game names it.
//
// Names: each row carries the game's names of what it runs (`LEVEL1_FRAMEMC1_SUB3FUN_2_1` is the
// state row of m3's close-up label "a1"; `LEVEL1_M3Fun` the hotspot row), so a search for a name
// lands on its row. A unit test checks every name against the pattern of its place.
//
// Rules the kit keeps for every level:
// - An item accepted by a target is never lost: from the drop until the target's next state (the
//   one that records the step) has run, input is off and the step counts as recorded, so that a
//   save in that stretch stores it. The recording state then turns input on unless it is a step
//   state that keeps input off for its animation.
// - A multi-item or counted-item target whose slots are all filled goes on to its recording
//   state when it is shown again, instead of waiting for items no longer held.
// - A delayed registration registers only while its clip still waits where it did.
// - An in-room clip's drop target (`inRoom()`) registers only while no close-up is open, so it
//   never takes the place of the open close-up's own target (after continue, for instance).
#include <array>
#include <string>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/clip.h"

struct LevelHooks;
struct GlobeRef;

namespace lvl {

using plat::ClipRef;
using WeakClip = std::weak_ptr<plat::Clip>;

// ---------------------------------------------------------------- tap openers

// The tap handler of every opener, its row as the context.
void openerTap(plat::Event& e, const void* opener);

// A child armed for one tap. Its tap disarms it, then:
struct Opener {
    enum class Kind {
        Nested,      // opens a nested close-up: the down button first sends the clip back to "a1"; moves to `label`
        RecordShow,  // sets `step`, moves the clip to `label`
        RecordPlay,  // sets `step`, plays the clip on from `label`
        Play,        // plays the clip on from `label` (whose state records the step)
        Show,        // moves the clip to `label` (whose state records the step)
    };
    const char* name;   // the handler's name ("M1DoorMcFun")
    const char* child;  // the opener ("doorMc")
    Kind kind;
    int step = 0;
    const char* label = "a2";
};

// ---------------------------------------------------------------- actions of a state

struct Action {
    enum class Kind {
        Give,         // item `a`'s pickup "obj<a>_0" armed while not taken, hidden once taken
        GiveCopy,     // copy `b` of counted item `a` ("obj<a>_<b>"), by its copy flag
        Drop,         // drop target for item `a` on child `text`, the clip going on
        DropLater,    // input off; after 300 ms input on and the drop target, if the clip still waits here
        Open,         // arms the tap opener `opener`
        Arm,          // arms the clip's puzzle: `arm(clip)`
        Counted,      // counted-item target for item `a`: markers "same<c>" by the copy steps `steps`
        Slots,        // multi-item target of `a` slots (markers "hitMc<k>" by frame): waits for any of its items;
                      // with `text`, the markers are "<text><k>" beside one overlap clip "hitMc", and `b` 1
                      // reads the record's second pair of slot tables (MHitArr1)
        CloseSelf,    // closes the close-up while step `a` (the follow-up) is 0, and always when the
                      // shell reopened it from the position row (continue)
        Return,       // item-return guard of item `a`: see `returns`
        ClearNested,  // the nested close-up closed: the next down press closes the close-up
        Call,         // a departure: `call(clip, a)`
    };
    explicit Action(Kind k, int first = 0, int second = 0) : kind(k), a(first), b(second) {}
    Kind kind;
    int a = 0, b = 0;
    const char* text = nullptr;
    const Opener* opener = nullptr;
    void (*arm)(const ClipRef&) = nullptr;
    void (*call)(const ClipRef&, int) = nullptr;
    std::vector<int> steps;
    bool roomOnly = false;  // Drop, DropLater: registers only while no close-up is open
    bool delayed = false;   // Counted: registers like DropLater (input off, 300 ms, then the target)

    // A drop target of an in-room clip: left alone while a close-up is open.
    Action& inRoom() { roomOnly = true; return *this; }
    // A counted-item target whose registration waits 300 ms with input off.
    Action& later() { delayed = true; return *this; }
};

Action give(int item);
Action giveCopy(int item, int copy);
Action drop(int item, const char* hit = "hitMc");
Action dropLater(int item, const char* hit = "hitMc");
Action open(const Opener& o);
Action arm(void (*armFn)(const ClipRef&));
Action counted(int item, std::vector<int> copySteps);
Action slots(int count);
// A multi-item target with markers "<marker>1" … and the overlap clip "hitMc"; `second`: the slot
// tables MHitArr1/MHitObjArr1.
Action slotsMarked(int count, const char* marker, bool second = false);
// A self-closing close-up's last state: it closes the close-up once, while the follow-up step is
// 0 (the room look or the view then sets it), or when continue reopened the close-up saved open.
Action closesSelf(int followUpStep);
// The item-return guard of an item that several drop targets use, run at one user's end state:
// while any user's done step (`usersDone`) is 0 and this user's guard step is 0, the guard step is
// set and the item goes back to the front of the inventory (laid out again). So the item comes back
// once from each user but the last, and never twice from the same one.
Action returns(int item, std::vector<int> usersDone, int guardStep);
Action endsNested();
Action custom(void (*fn)(const ClipRef&, int), int arg = 0);

// ---------------------------------------------------------------- states

struct State {
    explicit State(const char* n) : name(n) {}
    const char* name;
    int record = 0;         // step set on entry
    bool inputOn = false;
    int done = 0;           // done-flag jump: when step `done` is set …
    const char* jumpTo = nullptr;  // … move to this label instead
    bool stop = true;       // stops on its own label
    bool inputOff = false;
    std::vector<Action> acts;

    State& sets(int n) { record = n; return *this; }
    State& on() { inputOn = true; return *this; }
    State& jump(int n, const char* label) { done = n; jumpTo = label; return *this; }
    State& plays() { stop = false; return *this; }
    State& off() { inputOff = true; return *this; }
    State& then(std::initializer_list<Action> a) { acts.insert(acts.end(), a.begin(), a.end()); return *this; }
};

// A state row; builders on it give its form.
inline State S(const char* name) { return State(name); }
// The step state: records step n, input off, plays on through its animation.
inline State stepState(const char* name, int n) { return S(name).sets(n).plays().off(); }

// ---------------------------------------------------------------- hotspots and pages

// The room look ("m<k>_2"), run whenever the hotspot shows its closed frame.
struct Look {
    const char* name = nullptr;  // "LEVEL1_FRAMEMC1_SUB3FUN_1"
    int done = 0;                // the look shows "a2" once this step is set ("a1" before); 0: no change
    int doneItem = 0;            // the look shows "a2" once this item is taken ("a1" before)
    int second = 0;              // a look of two stages: "a3" once this step is set too
    int followUp = 0;            // a self-closing close-up: the look sets this step once `done` is set
    std::vector<int> prizes;     // prize pictures "obj<n>_0" hidden once taken
    int copyItem = 0;            // prize pictures of copies "obj<copyItem>_<c>" hidden once picked up
    std::vector<int> copies;
    void (*custom)(const ClipRef& look) = nullptr;  // a look of its own (after the above)

    Look& shows(int step) { done = step; return *this; }
    Look& showsTaken(int item) { doneItem = item; return *this; }
    Look& thenShows(int step) { second = step; return *this; }
    Look& follow(int step) { followUp = step; return *this; }
    Look& hides(std::initializer_list<int> items) { prizes = items; return *this; }
    Look& hidesCopies(int item, std::initializer_list<int> cs) { copyItem = item; copies = cs; return *this; }
    Look& then(void (*fn)(const ClipRef&)) { custom = fn; return *this; }
};
inline Look look(const char* name) { Look l; l.name = name; return l; }

struct Hotspot {
    int k;
    const char* name;      // the wiring operation ("LEVEL1_M3Fun")
    const char* ref;       // the hotspot's reference ("LEVEL1_FRAMEMC1_SUB3"; its close-up's: ref + "_M3")
    const char* openName;  // the close-up wiring ("LEVEL1_FRAMEMC1_SUB3FUN_2")
    Look roomLook;
    std::vector<State> states;  // the close-up's states at "a1", "a2", …
    bool byFrame = false;       // the hotspot moves by frame number (1 closed, 2 open)
};

struct Page {
    int i;
    const char* name;  // the page's script at the window's "a<i>" ("LEVEL1_INNERWINDOWMC_FUN4")
    const char* ref;   // the page's reference ("LEVEL1_INNERWINDOWMC_IN4")
    std::vector<State> states;
};

// A view: the scene's label "a<v>" with its clip "Clip<v>".
struct View {
    int v;
    const char* name;  // the view script ("LEVEL1_FRAMEMC_FUN1")
    const char* ref;   // the view's reference ("LEVEL1_FRAMEMC1")
    int first, last;   // its hotspots
    std::vector<int> pickups;  // loose items in the view itself
    struct Arrow {
        int step, button;  // once `step` is set, button (1 right, 2 left, 3 up, 4 down) shows here
    };
    std::vector<Arrow> arrows;
    // The view's own clips (in-room clips), set up after its pickups: usually their states
    // attached with `attachStates`.
    void (*setUp)(const ClipRef& view) = nullptr;
};

// ---------------------------------------------------------------- the level's clips

// The clips a level holds while it is shown, as one value: reset with one assignment when the
// level is left or reset. Weak: the display list owns them, so a clip of a scene no longer shown
// reads as null and is never acted on.
struct LevelClips {
    static constexpr int kMaxViews = 8, kMaxHotspots = 40, kMaxPages = 12;
    WeakClip scene, window;
    std::array<WeakClip, kMaxViews + 1> views;
    std::array<WeakClip, kMaxHotspots + 1> hotspots, closeUps;
    std::array<WeakClip, kMaxPages + 1> pages;
    std::vector<plat::ClipRef> buttons;  // one-based: right, left, up, down (BtnMcArray)
};

// ---------------------------------------------------------------- the play record

struct PlayRecord {
    double timeCnt = 0;          // seconds of countdown left
    int score = 0;
    bool gametimeStart = false;  // started and not left since
    bool gameStatus = false;     // finished flag (never set true)
};

// ---------------------------------------------------------------- the level

struct LevelDef {
    int n;
    const char* scene;       // the scene symbol, also the clip's name ("LevelMClip1")
    const char* controller;  // the controller clip's name ("Level1")
    const char* goName;      // the go-function ("LEVEL1_GOFUN")
    const char* initName;    // the view scripts' attaching ("LevelMC1InitCallFun")
    const char* inWindName;  // the window pages' attaching ("LevelMC1InitInWindCallFun")
    std::vector<View> views;
    std::vector<Hotspot> hotspots;  // by number, from 1
    std::vector<Page> pages;        // by number, from 1
    std::vector<std::vector<int>> startButtons;  // BtnVisibleArray's start rows (one-based in use)
    // The level's own state, kept by the level as class-level variables.
    LevelClips* clips;
    PlayRecord* play;
    std::vector<std::vector<int>>* buttons;  // BtnVisibleArray
    double* viewLabel;                       // LEVEL<n>_Label: the view shown, as BtnVisibleFun read it
    void (*puzzleReset)() = nullptr;         // ResetVariableFun: the puzzles' working fields
    void (*resetOwn)() = nullptr;            // the rest of the level's own fields (in-process restart)
    // The level left while shown (the app to the background, the home dialog confirmed): a
    // pending timed step of the level's own dropped (LevelHooks::leaving). Null: nothing.
    void (*leaving)() = nullptr;

    const Hotspot* hotspot(int k) const;
    const Page* page(int i) const;
    const View* view(int v) const;
};

// Fills a level's slot afresh from its description (`def` must live for the whole run) and its
// state record (`globeRefOf<Globe<n>>()`), with the description's needs of the clip tables (its
// views, hotspots, states' labels and the children their actions name), checked before the game
// starts.
void install(LevelHooks& h, const LevelDef& def, const GlobeRef& record);

// The clips of the current level by their game names ("LEVEL1_FRAMEMC2_SUB10_M10"); null when
// not shown.
ClipRef clipNamed(const LevelDef& def, const std::string& name);
ClipRef closeUp(const LevelDef& def, int k);
ClipRef page(const LevelDef& def, int i);

// Attaches the states at the clip's labels "a1", "a2", …: how the kit runs a close-up or a page,
// and how a level runs a clip of its own (an in-room clip) by the same forms.
void attachStates(const std::vector<State>& states, const ClipRef& clip);
// An in-room clip: the view's child `name`, kept in `ref` and run by `states` (attachStates); null
// (and `ref` cleared) when the view has no such child.
ClipRef attachRoomClip(const ClipRef& view, const char* name, WeakClip& ref, const std::vector<State>& states);

// The shell's side of the accepted-drop rule: called before an accepted target plays on.
void dropAccepted(const ClipRef& target);
// Forgets a drop still waiting for its recording state (a level left or reset).
void forgetAcceptedDrop();

}  // namespace lvl
