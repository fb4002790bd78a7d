#pragma once
// A level as a description that the kit runs.
//
// A level gives its facts (names, stores, arrows, buttons, the counted item), its views, hotspots
// and window pages as rows (`LevelDef`); the kit (LevelRun.cpp) provides from them what every
// controller does: its slot of the shell's list of levels with the facts the shell's tables are
// made of, the go-function, the view scripts, `ZoomScriptFun`, `BtnVisibleFun`, the hotspots'
// wiring, looks and close-up states, the window pages, tap openers, the play record and the
// level's reset. The kit also keeps what a level holds while it is played (its clips, play record,
// buttons and view label: `LevelState`), one value per level, reset by one assignment.
//
// Every hotspot and page is a list of states, one per label "a1", "a2", …, each built from the
// step forms below. A state runs in the order its row is written, which is this order: it records
// its step (`sets`), turns input on (`on`), makes its done-flag jump (`jump`: when the step is set,
// the clip moves to the state that shows it, whose script runs, and this state ends), stops on its
// own label (unless it `plays` on), turns input off (`off`), and then does its actions in order
// (give a pickup, register a drop target, arm a tap opener or a puzzle, …). A row whose builders
// stand in another order is refused when the level is registered. A departure that no form covers
// is an action that calls a function of the level, named as the game names it.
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
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "com/level/Facts.h"
#include "com/level/Puzzle.h"
#include "com/shell/LevelApi.h"
#include "platform/clip.h"
#include "platform/tables.h"

namespace lvl {

using plat::ClipRef;
using WeakClip = plat::WeakClip;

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
        Give,         // item `item`'s pickup "obj<item>_0" armed while not taken, hidden once taken
        GiveCopy,     // copy `copy` of counted item `item` ("obj<item>_<copy>"), by its copy flag
        Drop,         // drop target for item `item` on child `hit`, the clip going on
        DropLater,    // input off; after 300 ms input on and the drop target, if the clip still waits here
        Open,         // arms the tap opener `opener`
        Arm,          // arms the puzzle `puzzle` on the clip
        Counted,      // the level's counted-item target: markers "same<c>" by the copy steps
        Slots,        // multi-item target of `slots` slots: waits for any of its items (see `slots`)
        Viewer,       // the clue viewer's waiting state: drop target for item `item` (see `viewerStates`)
        CloseSelf,    // closes the close-up while step `step` (the follow-up) is 0, and always when the
                      // shell reopened it from the position row (continue)
        Return,       // item-return guard of item `item`: see `returns`
        ClearNested,  // the nested close-up closed: the next down press closes the close-up
        Unlocks,      // the locked hotspots `steps` opened, their view armed again (see `unlocks`)
        MarkSlots,    // markers "<marker><k>" of the clip by the multi-item target's fills (see `marksSlots`)
        EndsLevel,    // the finish page shown at `hit` ("a1") and the level ended (see `endsLevel`)
        Call,         // a departure: `call(clip, arg)`
    };
    explicit Action(Kind k) : kind(k) {}
    Kind kind;
    int item = 0;                 // Give, GiveCopy, Drop, DropLater, Viewer, Return
    int copy = 0;                 // GiveCopy
    const char* hit = "hitMc";    // Drop, DropLater, Viewer: the overlap clip
    int slots = 0;                // Slots, Viewer: how many
    const char* marker = nullptr;  // Slots: markers "<marker><k>" beside one "hitMc"; null: "hitMc<k>", each its slot's overlap clip
    bool second = false;          // Slots: the record's second pair of slot tables (MHitArr1, MHitObjArr1)
    int singleDropAfter = 0;      // Slots: once this step is set, a single drop the clip registers plays it on
    int step = 0;                 // CloseSelf: the follow-up step; Return: the guard step
    std::vector<int> steps;       // Return: the users' done steps; Unlocks: the hotspots
    const Opener* opener = nullptr;
    Puzzle* puzzle = nullptr;     // Arm
    void (*call)(const ClipRef&, int) = nullptr;
    int arg = 0;                  // Call
    bool roomOnly = false;        // Drop, DropLater: registers only while no close-up is open
    bool delayed = false;         // Counted: registers like DropLater (input off, 300 ms, then the target)

    // A drop target of an in-room clip: left alone while a close-up is open.
    Action& inRoom() { roomOnly = true; return *this; }
    // A counted-item target whose registration waits 300 ms with input off.
    Action& later() { delayed = true; return *this; }
    // A multi-item target that, once `doneStep` is set, also takes the single drop it registers.
    Action& singleDropOnce(int doneStep) { singleDropAfter = doneStep; return *this; }
};

Action give(int item);
Action giveCopy(int item, int copy);
Action drop(int item, const char* hit = "hitMc");
Action dropLater(int item, const char* hit = "hitMc");
Action open(const Opener& o);
// Arms the puzzle on the clip the state runs on; the level's puzzle reset resets it (see Puzzle.h).
Action arm(Puzzle& puzzle);
// The level's counted-item target (its item, copies and copy steps are the level's `counted`).
Action counted();
// A multi-item target of `count` slots whose markers "hitMc<k>" are also the slots' overlap clips
// (slot k lands only once step MHitValArr[k] is set).
Action slots(int count);
// A multi-item target with markers "<marker>1" … beside the one overlap clip "hitMc"; `second`:
// the slot tables MHitArr1/MHitObjArr1.
Action slotsMarked(int count, const char* marker, bool second = false);
// A self-closing close-up's end: closes the close-up while the follow-up step is 0.
Action closesSelf(int followUpStep);
// The item-return guard of an item that several drop targets use, run at one user's end state:
// while any user's done step (`usedUp`) is 0 and this user's guard step is 0, the guard step is
// set and the item goes back to the front of the inventory (laid out again). So the item comes back
// once from each user but the last, and never twice from the same one.
Action returns(int item, std::vector<int> usersDone, int guardStep);
Action endsNested();
// Locked hotspots opened by a step: their entries of CompleteArr set to 0 (a hotspot whose
// completion row is all done goes back to 1 at the next arming), and the view that holds them
// armed again (from inside a close-up, they become usable once it is closed).
Action unlocks(std::initializer_list<int> hotspots);
// All of a record's locked hotspots (its kLocked) at once.
template <std::size_t N>
Action unlocks(const int (&hotspots)[N]) {
    Action a{Action::Kind::Unlocks};
    a.steps.assign(hotspots, hotspots + N);
    return a;
}
// The markers "<marker>1" … "<marker><count>" of the clip show the multi-item target's filled
// slots: frame 2 for a filled slot, frame 1 for an empty one (`second`: the tables MHitArr1).
Action marksSlots(const char* marker, int count, bool second = false);
// The level's end without a thank-you clip: the finish page at `finishLabel`, then the shell's
// FinLevelFun (timers stop, the score shown, the level reset and saved).
Action endsLevel(const char* finishLabel);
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
    bool outOfOrder = false;  // a builder came after one that runs later (refused at registration)

    State& sets(int n) { order(1); record = n; return *this; }
    State& on() { order(2); inputOn = true; return *this; }
    State& jump(int n, const char* label) { order(3); done = n; jumpTo = label; return *this; }
    State& plays() { order(4); stop = false; return *this; }
    State& off() { order(5); inputOff = true; return *this; }
    State& then(std::initializer_list<Action> a) {
        order(6);
        acts.insert(acts.end(), a.begin(), a.end());
        return *this;
    }

private:
    int phase_ = 0;
    void order(int phase) {
        if (phase < phase_) outOfOrder = true;
        phase_ = phase;
    }
};

// A state row; builders on it give its form.
inline State S(const char* name) { return State(name); }
// The step state: records step n, input off, plays on through its animation.
inline State stepState(const char* name, int n) { return S(name).sets(n).plays().off(); }

// The clue viewer's states, one name per label "a1", "a2", …: "a1" waits for `firstItem` (the
// shell sends the viewer's other items of the slot table to their slot's state); slot k's item
// comes in at "a<2k>", which records it as lying in the viewer (MPHitArr), and its clue is armed
// at "a<2k+1>": a tap on the clue "NumOpenClip" opens it as a nested close-up showing slot k's
// clue and sets the step that lets slot k of the multi-item target accept its item (MHitValArr).
std::vector<State> viewerStates(int firstItem, std::initializer_list<const char*> names);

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
    const char* slotMarker = nullptr;  // while `done` is 0: markers "<slotMarker><k>" by the target's fills
    int slotCount = 0;
    bool slotsSecond = false;
    // The exit's thank-you clip, the look's child "Thankyoumc", once the follow-up step is set:
    // its "a1" plays it on (input off), its "a2" shows the finish page of the level and ends it.
    // The game's names of the clip and of its two scripts.
    const char* thankYouName = nullptr;   // "LEVEL1_THANKYOUMC"
    const char* thankYouFirst = nullptr;  // "LEVEL1_THANKYOUMC_1"
    const char* thankYouLast = nullptr;   // "LEVEL1_THANKYOUMC_2"
    void (*custom)(const ClipRef& look) = nullptr;  // a look of its own (after the above)

    Look& shows(int step) { done = step; return *this; }
    Look& showsTaken(int item) { doneItem = item; return *this; }
    Look& thenShows(int step) { second = step; return *this; }
    Look& follow(int step) { followUp = step; return *this; }
    Look& hides(std::initializer_list<int> items) { prizes = items; return *this; }
    Look& hidesCopies(int item, std::initializer_list<int> cs) { copyItem = item; copies = cs; return *this; }
    Look& marksSlots(const char* marker, int count, bool second = false) {
        slotMarker = marker;
        slotCount = count;
        slotsSecond = second;
        return *this;
    }
    Look& thankYou(const char* name, const char* first, const char* last) {
        thankYouName = name;
        thankYouFirst = first;
        thankYouLast = last;
        return *this;
    }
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
    bool usedUp;       // its item is used up once a new item is picked up from the page (INWSPLICEINDArr)
    std::vector<State> states;
    std::vector<int> usedUpOnce = {};  // … but only once these items are all taken too
    int item = 0;      // the item that opens the page (the shell's INWINDArr): the level's facts
};

// A view: the scene's label "a<v>" with its clip "Clip<v>".
struct View {
    int v;
    const char* name;  // the view script ("LEVEL1_FRAMEMC_FUN1")
    const char* ref;   // the view's reference ("LEVEL1_FRAMEMC1")
    // From the level's facts: its hotspots, and the pickups lying in the view itself (loose items,
    // and copies of the counted item by their copy flags).
    int first = 0, last = 0;
    std::vector<int> pickups = {};
    std::vector<Pickup> copies = {};
    int right = 0, left = 0;        // the views the right and left buttons lead to (0: nowhere)
    struct Arrow {
        int step, button;  // once `step` is set, button (1 right, 2 left, 3 up, 4 down) shows here
    };
    std::vector<Arrow> arrows = {};
    std::vector<int> heldBack = {};  // loose items the view does not offer itself (its set-up does, when it may)
    // The view's own clips (in-room clips), set up after its pickups: usually their states
    // attached with `attachStates`.
    void (*setUp)(const ClipRef& view) = nullptr;
};

// ---------------------------------------------------------------- what the kit keeps per level

// The clips a level holds while it is shown. Weak: the display list owns them, so a clip of a
// scene no longer shown reads as null and is never acted on.
struct LevelClips {
    static constexpr int kMaxViews = 8, kMaxHotspots = 40, kMaxPages = 12;
    WeakClip scene, window;
    std::array<WeakClip, kMaxViews + 1> views;
    std::array<WeakClip, kMaxHotspots + 1> hotspots, closeUps;
    std::array<WeakClip, kMaxPages + 1> pages;
    std::vector<plat::ClipRef> buttons;  // one-based: right, left, up, down (BtnMcArray)
};

struct PlayRecord {
    double timeCnt = 0;          // seconds of countdown left
    int score = 0;
    bool gametimeStart = false;  // started and not left since
    bool gameStatus = false;     // finished flag (never set true)
};

// What a level holds while it is played, as one value: reset with one assignment when the level
// is left or the app restarts.
struct LevelState {
    LevelClips clips = {};
    PlayRecord play = {};               // the play record, in the level's timer store
    tbl::IntRows BtnVisibleArray = {};  // rows per view: right, left, up, down (1 shown); starts as the level's startButtons
    double label = 0;              // the view shown, as BtnVisibleFun read it (the level's labelName)
    WeakClip thankYou = {};        // the exit's thank-you clip while it is shown (the look's thankYouName)
    // The level's in-room clips while shown, by their game names (attachRoomClip).
    std::vector<std::pair<const char*, WeakClip>> roomClips = {};
};

// ---------------------------------------------------------------- the level

struct LevelDef {
    int n = 0;                    // its number, its place in the list of levels: its facts' (withFacts)
    const char* scene = nullptr;  // the scene symbol, also the clip's name: its facts' (withFacts)
    const char* controller;       // the controller clip's name ("Level1")
    const char* record;      // the state record ("Globe1")
    const char* timerStore;  // the play record's store ("sublevel1shared")
    const char* goName;      // the go-function ("LEVEL1_GOFUN")
    const char* initName;    // the view scripts' attaching ("LevelMC1InitCallFun")
    const char* inWindName;  // the window pages' attaching ("LevelMC1InitInWindCallFun")
    const char* labelName;   // the view shown ("LEVEL1_Label": LevelState::label)
    std::vector<View> views = {};
    std::vector<Hotspot> hotspots = {};  // by number, from 1
    std::vector<Page> pages = {};        // by number, from 1
    tbl::IntRows startButtons = {};      // BtnVisibleArray's start rows (one-based in use)
    LevelFacts::Counted counted = {};  // the counted item: id, copies its target needs, the step of each copy
    // The level left while shown (the app to the background, the home dialog confirmed): a
    // pending timed step of the level's own dropped (LevelHooks::leaving). Null: nothing.
    void (*leaving)() = nullptr;
    // An item that comes with another one (LevelHooks::itemRules; given the level's slot, whose
    // clips it may name). Null: none.
    bool (*itemRules)(const LevelHooks&) = nullptr;

    const Hotspot* hotspot(int k) const;
    const Page* page(int i) const;
    const View* view(int v) const;
};

// The description with what the level's facts give: its number and scene, each view's hotspots and loose
// pickups, each page's item, each room look's prize pictures, the counted item and its copies. A
// row of the description that the facts do not have (or the other way round), or that says
// otherwise than the facts, is told on standard error and stops the program.
LevelDef withFacts(const Facts& facts, LevelDef def);

// Fills a level's slot afresh from its description (`def` must live for the whole run) and its
// state record (`globeRefOf<Globe<n>>()`): the facts the shell's tables are made of, the kit's
// operations, the fields of what the kit keeps for the level, and the description's needs of the
// clip tables (its views, hotspots, states' labels and the children their actions name), checked
// before the game starts. A description the kit cannot run (a number that is not its place in the
// list, a row out of order, more views, hotspots or pages than a level holds) is told on standard
// error and stops the program.
void install(LevelHooks& h, const LevelDef& def, const GlobeRef& record);

// What the kit keeps for the level (its clips, play record, buttons, view label).
LevelState& stateOf(const LevelDef& def);

// The clips of the current level by their game names ("LEVEL1_FRAMEMC2_SUB10_M10"); null when
// not shown.
ClipRef clipNamed(const LevelDef& def, const std::string& name);
ClipRef closeUp(const LevelDef& def, int k);
ClipRef page(const LevelDef& def, int i);
ClipRef sceneOf(const LevelDef& def);

// Attaches the states at the clip's labels "a1", "a2", …: how the kit runs a close-up or a page,
// and how a level runs a clip of its own (an in-room clip) by the same forms.
void attachStates(const std::vector<State>& states, const ClipRef& clip);
// An in-room clip: the child `name` of a view (or of a page), run by `states` (attachStates); null
// when there is no such child. With a game name ("LEVEL5_FRAMEMC2_bombMC"), the kit keeps it for
// the current level under that name, where clipNamed finds it.
ClipRef attachRoomClip(const ClipRef& view, const char* name, const std::vector<State>& states);
ClipRef attachRoomClip(const ClipRef& view, const char* name, const char* gameName, const std::vector<State>& states);

// ---------------------------------------------------------------- the level's puzzles

// Every puzzle that the level's close-ups and pages arm, each once, in the order of the rows.
std::vector<Puzzle*> puzzlesOf(const LevelDef& def);
// The level's puzzle reset: every one of them back to its start state (the shell's
// ResetVariableFun, and the in-process restart).
void resetPuzzles(const LevelDef& def);

// The kit's side of the accepted-drop rule (LevelHooks::dropAccepted): called by the shell before
// an accepted target plays on.
void dropAccepted(const ClipRef& target);
// Forgets a drop still waiting for its recording state (a level left or reset).
void forgetAcceptedDrop();

}  // namespace lvl
