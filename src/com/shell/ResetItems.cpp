// The level rules of the drop: multi-item targets (levels 1, 2 and 5) and level 1's clue viewer.
// A waiting multi-item target registers itself with HIT_ID 100; before a drop is judged,
// EachLevelCheckFun puts the dragged item's id in its place and picks the slot.
#include <initializer_list>
#include <string>
#include <vector>

#include "com/level/LevelDef.h"
#include "com/shell/MainClass.h"
#include "com/shell/ResetClass.h"
#include "platform/platform.h"

namespace {

using plat::ClipRef;
using M = MainClass;

constexpr double kRefillPauseMs = 300;  // input off after a partial fill, then the target waits again

bool named(const ClipRef& c, const char* name) { return c && c->name() == name; }

bool oneOf(int v, std::initializer_list<int> set) {
    for (int s : set)
        if (v == s) return true;
    return false;
}

// The first slot 1…slots whose item is id; 0 when none.
int slotOf(const std::vector<int>* items, int id, int slots) {
    for (int k = 1; k <= slots; ++k)
        if (tbl::has(*items, k) && (*items)[static_cast<std::size_t>(k)] == id) return k;
    return 0;
}
int slotOf(const std::vector<int>* items, int id) {
    return items ? slotOf(items, id, static_cast<int>(items->size()) - 1) : 0;
}

// An accepted target goes on from the frame after the one it shows; its step counts as recorded
// from now on, with input off until its recording state has run.
void playOn(const ClipRef& c) {
    if (!c) return;
    lvl::dropAccepted(c);
    c->gotoAndPlay(c->currentFrame() + 1);
}

// The target that a partial fill registers again once the pause is over.
enum class Waiting { Level1Slots, Level2M28, Level2M20, Level5M3 };

void registerAgain(Waiting w) {
    LevelHooks* h = ResetClass::level();
    auto ref = [h](const char* name) { return h ? h->clip(name) : nullptr; };
    ClipRef target;
    bool ownHitMc = true;
    switch (w) {
        case Waiting::Level1Slots: target = ref("LEVEL1_FRAMEMC2_SUB10_M10"); ownHitMc = false; break;
        case Waiting::Level2M28: target = ref("LEVEL2_FRAMEMC3_SUB28_M28"); break;
        case Waiting::Level2M20: target = ref("LEVEL2_FRAMEMC2_SUB20_M20"); break;
        case Waiting::Level5M3: target = ref("LEVEL5_FRAMEMC1_SUB3_M3"); break;
    }
    M::HIT_ID = M::kWaitAnyId;
    M::HIT_MOVE_CLIP = ownHitMc && target ? target->child("hitMc") : nullptr;
    M::HIT_PARENT_CLIP = target;
}

// Slot k of target T is filled; T goes on once every slot is, else it waits again after a pause.
void slotFill(const ClipRef& target, std::vector<int>* fills, int slots, const char* marker, int k, Waiting w) {
    tbl::set(fills, k, 1);
    if (ClipRef m = target->child(marker + std::to_string(k))) m->gotoAndStop(2);
    if (fills && tbl::allOnes(*fills, 1, slots)) {
        playOn(target);
        return;
    }
    M::DisabledFunc();
    plat::P().clock.setTimeout(kRefillPauseMs, [w] {
        M::EnabledFunc();
        registerAgain(w);
    });
}

}  // namespace

void ResetClass::EachLevelCheckFun() {
    auto& rec = M::ClassRef;
    if (M::SAMEOBJECT_FOUND || !M::CalledParentClip || !M::PannalClip || !M::HIT_PARENT_CLIP || M::HIT_ID == 0)
        return;
    const int id = tbl::toInt(M::PannalClip->field("id"));
    const ClipRef& target = M::HIT_PARENT_CLIP;
    const int n = M::levelNum();
    if (n == 1) {
        if (named(target, "m7_1") && M::HIT_MOVE_CLIP && M::HIT_ID != id) {
            if (slotOf(rec.MHitObjArr, id) > 0) M::HIT_ID = id;
        }
        if (named(target, "m10_1")) {
            if (int k = slotOf(rec.MHitObjArr, id)) {
                M::HIT_MOVE_CLIP = nullptr;
                M::PanNum = k;
                M::HIT_ID = id;
                LevelGoCheckFun(k);
            }
        }
    } else if (n == 2) {
        if (named(target, "m28_1") && rec.MHitObjArr) {
            if (int k = slotOf(rec.MHitObjArr, id, 3)) {
                M::PanNum = k;
                M::HIT_ID = id;
            }
        }
        if (named(target, "m20_1") && rec.MHitObjArr1) {
            if (int k = slotOf(rec.MHitObjArr1, id, 2)) {
                M::PanNum = k;
                M::HIT_ID = id;
            }
        }
    } else if (n == 5) {
        if (named(target, "m3_1") && rec.MHitObjArr) {
            if (int k = slotOf(rec.MHitObjArr, id, 3)) {
                M::PanNum = k;
                M::HIT_ID = id;
            }
        }
    }
}

void ResetClass::LevelGoCheckFun(int k) {
    const int step = tbl::at(M::ClassRef.MHitValArr, k);
    if (k != 0 && !M::HIT_MOVE_CLIP && named(M::HIT_PARENT_CLIP, "m10_1") && oneOf(M::HIT_ID, {3, 7, 8, 19}) &&
        step > 0 && tbl::at(M::ClassRef.HitProcessArr, step) == 1) {
        M::HIT_MOVE_CLIP = M::HIT_PARENT_CLIP->child("hitMc" + std::to_string(k));
    } else {
        M::HIT_MOVE_CLIP = nullptr;  // no overlap clip: the drop is refused
    }
}

void ResetClass::LevelPlayCheckFun(int k) { LevelPlayCheckTakeFun(k); }

bool ResetClass::LevelPlayCheckTakeFun(int k) {
    auto& rec = M::ClassRef;
    const ClipRef target = M::HIT_PARENT_CLIP;
    if (!target) return false;
    const int id = M::HIT_ID;
    const int n = M::levelNum();
    if (n == 1) {
        if (k == 0 && oneOf(id, {3, 7, 19}) && named(target, "m7_1")) {
            target->gotoAndPlay(id == 3 ? "a4" : id == 7 ? "a6" : "a8");
            return true;
        }
        if (k != 0 && M::HIT_MOVE_CLIP && oneOf(id, {3, 7, 8, 19}) && named(target, "m10_1")) {
            slotFill(target, rec.MHitArr, 4, "hitMc", k, Waiting::Level1Slots);
            return true;
        }
        if (!named(target, "m10_1")) {
            playOn(target);
            return true;
        }
        return false;
    }
    if (n == 2) {
        if (k != 0 && M::HIT_MOVE_CLIP && oneOf(id, {12, 13, 37}) && named(target, "m28_1")) {
            slotFill(target, rec.MHitArr, 3, "s", k, Waiting::Level2M28);
            return true;
        }
        if (!named(target, "m28_1") && !named(target, "m20_1")) {
            playOn(target);
            return true;
        }
        if (k != 0 && M::HIT_MOVE_CLIP && oneOf(id, {14, 28}) && named(target, "m20_1")) {
            slotFill(target, rec.MHitArr1, 2, "s", k, Waiting::Level2M20);
            return true;
        }
        if (named(target, "m20_1") && tbl::at(rec.HitProcessArr, 45) == 1) {
            playOn(target);
            return true;
        }
        return false;
    }
    if (n == 5) {
        if (k != 0 && M::HIT_MOVE_CLIP && oneOf(id, {18, 9, 28}) && named(target, "m3_1")) {
            slotFill(target, rec.MHitArr, 3, "s", k, Waiting::Level5M3);
            return true;
        }
        if (!named(target, "m3_1")) {
            playOn(target);
            return true;
        }
        return false;
    }
    playOn(target);  // levels 3 and 4
    return true;
}

void ResetClass::LevelsObjCallFun() {
    auto& rec = M::ClassRef;
    if (M::levelNum() == 1 && named(M::MClip, "m7") && M::MClip->currentFrame() == 1) {
        for (int k = 1; k <= 4; ++k) {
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
