// The level rules of the drop: the multi-item targets and the clue viewer, read from the current
// level's facts (its slot targets and viewer). A waiting multi-item target registers itself with
// HIT_ID 100; before a drop is judged, EachLevelCheckFun puts the dragged item's id in its place
// and picks the slot.
#include <string>
#include <vector>

#include "com/shell/MainClass.h"
#include "com/shell/ResetClass.h"
#include "platform/platform.h"

namespace {

using plat::ClipRef;
using M = MainClass;

constexpr double kRefillPauseMs = 300;  // input off after a partial fill, then the target waits again

bool named(const ClipRef& c, const std::string& name) { return c && !name.empty() && c->name() == name; }

// The first slot 1…slots whose item is id; 0 when none.
int slotOf(const std::vector<int>* items, int id, int slots) {
    if (!items) return 0;
    for (int k = 1; k <= slots; ++k)
        if (tbl::has(*items, k) && (*items)[static_cast<std::size_t>(k)] == id) return k;
    return 0;
}

const std::vector<int>* itemsOf(const SlotTarget& t) {
    return t.second ? M::reg.ClassRef.MHitObjArr1 : M::reg.ClassRef.MHitObjArr;
}
std::vector<int>* fillsOf(const SlotTarget& t) { return t.second ? M::reg.ClassRef.MHitArr1 : M::reg.ClassRef.MHitArr; }

// The current level's slot target of the registered close-up; null when it is none.
const SlotTarget* targetNamed(const LevelHooks* h, const ClipRef& c) {
    if (!h) return nullptr;
    for (const SlotTarget& t : h->facts.slotTargets)
        if (named(c, t.target)) return &t;
    return nullptr;
}

bool isViewer(const LevelHooks* h, const ClipRef& c) { return h && h->facts.viewer.hotspot > 0 && named(c, h->facts.viewer.target); }

// The target waits again for its remaining items once the pause after a partial fill is over.
void registerAgain(int hotspot) {
    const LevelHooks* h = ResetClass::level();
    const SlotTarget* t = nullptr;
    if (h)
        for (const SlotTarget& s : h->facts.slotTargets)
            if (s.hotspot == hotspot) t = &s;
    if (!t) return;
    ClipRef target = h->clip(t->clip);
    M::reg.HIT_ID = M::kWaitAnyId;
    M::reg.HIT_MOVE_CLIP = !t->markerIsOverlap && target ? target->child("hitMc") : nullptr;
    M::reg.HIT_PARENT_CLIP = target;
}

// Slot k of target T is filled; T goes on once every slot is, else it waits again after a pause.
void slotFill(const ClipRef& target, const SlotTarget& t, int k) {
    std::vector<int>* fills = fillsOf(t);
    tbl::set(fills, k, 1);
    if (ClipRef m = target->child(t.marker + std::to_string(k))) m->gotoAndStop(2);
    if (fills && tbl::allOnes(*fills, 1, t.slots)) {
        ResetClass::playAccepted(target);
        return;
    }
    M::DisabledFunc();
    const int hotspot = t.hotspot;
    plat::P().clock.setTimeout(kRefillPauseMs, [hotspot] {
        M::EnabledFunc();
        registerAgain(hotspot);
    });
}

}  // namespace

void ResetClass::playAccepted(const ClipRef& c) {
    if (!c) return;
    if (const LevelHooks* h = level())
        if (h->dropAccepted) h->dropAccepted(*h, c);
    c->gotoAndPlay(c->currentFrame() + 1);
}

void ResetClass::EachLevelCheckFun() {
    if (M::reg.SAMEOBJECT_FOUND || !M::reg.CalledParentClip || !M::reg.PannalClip || !M::reg.HIT_PARENT_CLIP || M::reg.HIT_ID == 0)
        return;
    const LevelHooks* h = level();
    const int id = tbl::toInt(M::reg.PannalClip->field("id"));
    const ClipRef& target = M::reg.HIT_PARENT_CLIP;
    // The clue viewer takes any item of the slot table in place of the one it registered.
    if (isViewer(h, target) && M::reg.HIT_MOVE_CLIP && M::reg.HIT_ID != id) {
        if (slotOf(M::reg.ClassRef.MHitObjArr, id, h->facts.viewer.slots) > 0) M::reg.HIT_ID = id;
    }
    if (const SlotTarget* t = targetNamed(h, target)) {
        if (int k = slotOf(itemsOf(*t), id, t->slots)) {
            if (t->markerIsOverlap) M::reg.HIT_MOVE_CLIP = nullptr;
            M::reg.PanNum = k;
            M::reg.HIT_ID = id;
            if (t->markerIsOverlap) LevelGoCheckFun(k);
        }
    }
}

void ResetClass::LevelGoCheckFun(int k) {
    const SlotTarget* t = targetNamed(level(), M::reg.HIT_PARENT_CLIP);
    const int step = tbl::at(M::reg.ClassRef.MHitValArr, k);
    if (k != 0 && !M::reg.HIT_MOVE_CLIP && t && t->markerIsOverlap && slotOf(itemsOf(*t), M::reg.HIT_ID, t->slots) > 0 &&
        step > 0 && tbl::at(M::reg.ClassRef.HitProcessArr, step) == 1) {
        M::reg.HIT_MOVE_CLIP = M::reg.HIT_PARENT_CLIP->child(t->marker + std::to_string(k));
    } else {
        M::reg.HIT_MOVE_CLIP = nullptr;  // no overlap clip: the drop is refused
    }
}

void ResetClass::LevelPlayCheckFun(int k) { LevelPlayCheckTakeFun(k); }

bool ResetClass::LevelPlayCheckTakeFun(int k) {
    const ClipRef target = M::reg.HIT_PARENT_CLIP;
    if (!target) return false;
    const LevelHooks* h = level();
    const int id = M::reg.HIT_ID;
    // The clue viewer: slot j's item plays it on from "a<2j>" (the first slot's is its own drop).
    if (k == 0 && isViewer(h, target)) {
        const int j = slotOf(M::reg.ClassRef.MHitObjArr, id, h->facts.viewer.slots);
        if (j > 1) {
            target->gotoAndPlay(tbl::label(2 * j));
            return true;
        }
    }
    const SlotTarget* t = targetNamed(h, target);
    if (!t) {
        ResetClass::playAccepted(target);  // an ordinary drop
        return true;
    }
    if (k != 0 && M::reg.HIT_MOVE_CLIP && slotOf(itemsOf(*t), id, t->slots) > 0) {
        slotFill(target, *t, k);
        return true;
    }
    if (t->singleDropAfter > 0 && tbl::at(M::reg.ClassRef.HitProcessArr, t->singleDropAfter) == 1) {
        ResetClass::playAccepted(target);
        return true;
    }
    return false;
}

void ResetClass::LevelsObjCallFun() {
    auto& rec = M::reg.ClassRef;
    const LevelHooks* h = level();
    if (h && h->facts.viewer.hotspot > 0 && named(M::reg.MClip, h->facts.viewer.look) && M::reg.MClip->currentFrame() == 1) {
        for (int k = 1; k <= h->facts.viewer.slots; ++k) {
            const int item = tbl::at(rec.MHitObjArr, k);
            if (tbl::at(rec.MHitArr, k, 1) == 0 && tbl::at(rec.MPHitArr, k) == 1 && item > 0 &&
                tbl::at(rec.ObjectTakeArr, item) == 1) {
                tbl::set(rec.MPHitArr, k, 0);
                tbl::pushFront(rec.array, item);
            }
        }
    }
    M::funloop();
}
