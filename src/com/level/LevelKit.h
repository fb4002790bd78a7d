#pragma once
// The kit's building blocks: the state record as the current level sees it, labels, input, the
// hotspot's clips, pickups, drop targets and nested close-ups. The level kit (LevelDef.h,
// LevelRun.cpp) runs a level's rows with them; a level's departures use them directly.
//
// Conventions: "go to" a state moves the clip to the state's label and stops it there, which runs
// that state's script before the move returns. Every clip argument may be null or off the stage: the pieces then do nothing harmful.
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/clip.h"

namespace lvl {

using plat::ClipRef;
using Script = void (*)();

// ---- the current level's state record
bool step(int n);                      // step n is set
void setStep(int n);                   // step n set to 1
bool taken(int item);                  // item taken
int counter(const std::string& name);  // a counted-item counter of the record; 0 when it has none

// ---- the level's go-function
// What every controller does first once on the stage: shows page n of the inventory panel and of
// the flying picture and takes them as the shell's `ContentClip`, `CalledParentClip` and
// `CalledClip` (`content<n>`, `called<n>`), writes the counted item's count into its icon, arms the
// panel's arrows and icons, and moves the scene to the saved view (frame 1 when none is saved). The
// level then attaches its view and window scripts.
void enterLevel(int n, const ClipRef& scene);

// ---- labels
// The frame of a label ("label map"); 0 when the clip has no such label.
int frameOf(const ClipRef& c, const std::string& label);
// Attaches a script at the frame that carries the label; nothing when the label is missing.
void attach(const ClipRef& c, const std::string& label, plat::FrameScript s);
void goTo(const ClipRef& c, const std::string& label);      // move and stop
void playFrom(const ClipRef& c, const std::string& label);  // move and play on
// The number after the "a" of the clip's current label ("a4" gives 4; 0 for another label).
int labelNumber(const ClipRef& c);

// ---- input
void inputOff();
void inputOn();

// ---- the hotspot pattern
// Hotspot k of a view ("m" followed by k).
ClipRef hotspot(const ClipRef& view, int k);
// The room look: the hotspot stops on "a1" (frame 1 when byFrame); returns its look "m<k>_2".
ClipRef roomLook(const ClipRef& hs, int k, bool byFrame = false);
// A look with two states: "a2" when the hotspot's step is done, "a1" otherwise.
void showLook(const ClipRef& look, bool done);

// ---- states
// Gives item n: its pickup "obj<n>_0" in c armed with the shell's pickup while not taken,
// hidden once taken.
void give(const ClipRef& c, int item);
// Gives copy `copy` of the counted item: armed while its copy flag ("OBJECT<item>COUNT_<copy>")
// is 0, hidden once picked up.
void giveCopy(const ClipRef& c, int item, int copy);
// Drop target for item n on c's child `hit`, with c as the clip that goes on.
void dropTarget(const ClipRef& c, int item, const std::string& hit = "hitMc");
// A multi-item target waiting for any of its items (HIT_ID 100, no overlap clip).
void waitForAny(const ClipRef& c);

// ---- tap openers and nested close-ups
// Arms c's child as a tap opener with handler h.
void armOpener(const ClipRef& c, const std::string& child, plat::Handler h);
// Opens a nested close-up: the down button will first send `nested` back to "a1".
void openNested(const ClipRef& nested);
// The nested close-up closed by the level: the next down button closes the close-up itself.
void clearNested();
// A self-closing close-up's last state: closes the close-up while the follow-up step is 0, and
// always when `restored` (the close-up reopened by continue, which has never closed itself).
void closeSelf(int followUpStep, bool restored);

// ---- the exit's thank-you clip (the room look's form `thankYou`), then the finish page
// The clip's "a1": stops there; once `step` is set, input off and it plays on from frame 2.
void thankYouPlays(const ClipRef& t, int step);
// The clip's "a2": input on, stops there; the in-game bar to "empty", then the level's end with
// the finish page "a<n>" of the current level n.
void thankYouEnds(const ClipRef& t);
// The level's end: the finish page shown at `finishLabel`, then the shell's FinLevelFun (timers
// stop, the score shown, the level reset and saved).
void endLevel(const std::string& finishLabel);

// ---- the state record's tables a level's departures change
// A locked hotspot opened: its entry of CompleteArr set to 0 (one whose completion row is all done
// goes back to 1 at the next arming). The `unlocks` form also arms the view again.
void unlock(int hotspot);
// An item into the inventory as a pickup puts it there: marked taken, at the front of the list.
void putInInventory(int item);

// ---- the shell's registers a level's departures read
int lastPickup();  // the item of the last pickup in this visit (0: none yet)

// ---- for the puzzle kinds (com/puzzles): what a puzzle does to its parts and to the game
// A control armed: the hand cursor and the handler for `type` (a tap unless given); disarmed: the
// hand cursor off and the handler removed. Null clips are left alone.
void armControl(const ClipRef& c, plat::Handler h, plat::EventType type = plat::EventType::Tap);
void disarmControl(const ClipRef& c, plat::Handler h, plat::EventType type = plat::EventType::Tap);
// Item `item` taken out of the inventory (used up by a solution), the inventory laid out again.
void takeOut(int item);
// The nested close-up registers: openNested and clearNested, above.

}  // namespace lvl
