#pragma once
// The hotspot pattern and the step mechanisms that every level's scripts are built from.
//
// A level attaches scripts to the labelled frames of its authored clips: per hotspot a room-look
// script at the hotspot's "a1" and a close-up script at its "a2", and per close-up (or window
// page) one state script per label. The states test the current level's state record
// (MainClass::ClassRef) on entry, move their clip between labels, register drop targets, arm
// pickups and tap openers and record steps. The pieces below do each of those things once; a
// level's scripts are short compositions of them with the level's own numbers.
//
// Conventions: "go to" a state moves the clip to the state's label and stops it there, which runs
// that state's script before the move returns; a state that stops "stops on" its own label; a
// step state sets its step and turns input off while the authored animation plays on to the next
// label. Every clip argument may be null or off the stage: the pieces then do nothing harmful.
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
// Attaches the scripts at the labels "a1", "a2", … in order (a null entry leaves that label alone).
void attachStates(const ClipRef& c, std::initializer_list<Script> scripts);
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
// The attach operation: the room look at the hotspot's "a1", the close-up script at its "a2".
void attachHotspot(const ClipRef& hs, Script roomLook, Script closeUp);
// The close-up script: the hotspot stops on "a2" (or on its frame 2 when byFrame), `ref` becomes
// its close-up "m<k>_1", and the close-up gets one state script per label, "a1" first.
void openCloseUp(const ClipRef& hs, int k, ClipRef& ref, std::initializer_list<Script> states, bool byFrame = false);
// The room look: the hotspot stops on "a1" (frame 1 when byFrame); returns its look "m<k>_2".
ClipRef roomLook(const ClipRef& hs, int k, bool byFrame = false);
// A look with two states: "a2" when the hotspot's step is done, "a1" otherwise.
void showLook(const ClipRef& look, bool done);
// Hides the prize picture of each item already taken ("obj<n>_0"); pictures are never armed.
void hidePrizes(const ClipRef& look, std::initializer_list<int> items);
// Hides the picture of each copy of the counted item already picked up ("obj<item>_<c>").
void hideCopies(const ClipRef& look, int item, std::initializer_list<int> copies);

// ---- states
// Resume on entry: when the step is set, go to the state that shows it and say so.
bool resume(const ClipRef& c, int doneStep, const std::string& label);
// A step state: the step set, input off; the clip plays on.
void stepState(int n);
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
// In an opener's handler: disarms the tapped opener, so that a second tap does nothing.
void takeTap(plat::Event& e, plat::Handler h);
// Opens a nested close-up: the down button will first send `nested` back to "a1".
void openNested(const ClipRef& nested);
// The nested close-up closed by the level: the next down button closes the close-up itself.
void clearNested();
// A self-closing close-up's last state: closes the close-up while the follow-up step is 0.
void closeSelf(int followUpStep);

// ---- puzzle pieces and markers
// Arms the pieces "<prefix>1" … "<prefix><count>" of c for a frame-cycle code: each gets its
// number as field "num", the hand cursor, frame 1 and the tap handler.
void armPieces(const ClipRef& c, const std::string& prefix, int count, plat::Handler h);
// Markers "<prefix>1" … of c: marker i to label "a2" (or frame 2) when flag(i) holds, else "a1"
// (frame 1).
void setMarkers(const ClipRef& c, const std::string& prefix, int count, bool (*flag)(int), bool byFrame);

// ---- the exit's thank-you clip (a child "Thankyoumc" of the exit's room look, labels "a1", "a2")
// The room look's part: once the follow-up step is set, `field` becomes the thank-you clip and gets
// the level's scripts at its "a1" and "a2" (which call the two below).
void attachThankYou(const ClipRef& look, int followUpStep, std::weak_ptr<plat::Clip>& field, Script atA1, Script atA2);
// Its "a1": stops there; once the follow-up step is set, input off and the animation plays on.
void thankYouPlays(const ClipRef& t, int followUpStep);
// Its "a2": input on, it stops there, the in-game bar goes, the finish page shows the level's
// label ("a" + the level number) and the shell ends the level.
void thankYouEnds(const ClipRef& t);

}  // namespace lvl
