#pragma once
// Small helpers shared by the puzzle kinds: the level's steps, the numbered parts of a close-up
// found by name, the glow of a selected part, handlers bound to a puzzle object, and playing a
// solved close-up on. The kinds reach the game only through the level kit (com/level/LevelKit.h).
#include <memory>
#include <string>
#include <vector>

#include "com/level/LevelKit.h"
#include "com/level/Puzzle.h"
#include "platform/tables.h"
#include "platform/clip.h"
#include "platform/platform.h"

namespace puzzles {

// Step n of the current level's state record: 1 once it happened.
inline bool stepSet(int n) { return lvl::step(n); }
inline void setStep(int n) { lvl::setStep(n); }
// Every step of the list is set (an empty list is).
inline bool allSet(const std::vector<int>& steps) {
    for (int s : steps)
        if (!stepSet(s)) return false;
    return true;
}

// The child prefix + k of a close-up ("c3", "m5"); null when it has none.
inline plat::ClipRef numbered(const plat::Clip* closeUp, const char* prefix, int k) {
    if (!closeUp) return nullptr;
    return closeUp->child(std::string(prefix) + std::to_string(k));
}
inline plat::ClipRef numbered(const plat::ClipRef& closeUp, const char* prefix, int k) { return numbered(closeUp.get(), prefix, k); }

// A shared handle of a clip that an event names (null for none).
inline plat::ClipRef refOf(plat::Clip* c) { return c ? c->ref() : nullptr; }

// The number field of a clip ("num"), as an int; 0 when it is missing or not a number.
inline int numOf(const plat::Clip& c, const char* field = "num") { return tbl::toInt(c.field(field)); }

// A part that glows has exactly that filter; losing the glow empties its filter list.
inline void glowOn(const plat::ClipRef& c, const plat::Glow& g) {
    if (c) c->setFilters({g});
}
inline void glowOff(const plat::ClipRef& c) {
    if (c) c->clearFilters();
}

// The next press of the down button closes the whole close-up.
inline void clearNested() { lvl::clearNested(); }

// The handler that runs member M of the puzzle `self`, the puzzle as its context: the same
// puzzle's handler is always the same handler, so arming a part twice leaves one, and two puzzles
// of one kind never take each other's handlers off.
template <class P, void (P::*M)(plat::Event&)>
plat::Handler bound(const P* self) {
    return plat::Handler([](plat::Event& e, const void* c) { (const_cast<P*>(static_cast<const P*>(c))->*M)(e); }, self);
}

// A solved puzzle's close-up plays on from `label` after `ms`, input staying off meanwhile; a
// close-up gone by then (left once an ad break's end gave input back) is not played, and input is
// turned on since nothing else will.
inline void playOnLater(const plat::ClipRef& closeUp, double ms, const char* label) {
    plat::WeakClip c = closeUp;
    plat::P().clock.setTimeout(ms, [c, label] {
        plat::ClipRef clip = c.lock();
        if (clip && clip->onStage())
            clip->gotoAndPlay(label);
        else
            lvl::inputOn();
    });
}

}  // namespace puzzles
