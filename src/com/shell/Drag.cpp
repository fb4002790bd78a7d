// Dragging items out of the inventory panel, the drop on the registered target (single items and
// copies of the counted item), and the inspection window that some items open instead.
#include <string>

#include "com/shell/MainClass.h"
#include "com/shell/ResetClass.h"
#include "platform/platform.h"

namespace {

using plat::ClipRef;

constexpr double kFollow = 0.8;  // share of the remaining distance the picture closes each frame
constexpr double kParkX = 1500, kParkY = 0;

// The held-count field of the item being dragged, found when the drag starts (null for a
// single item).
int* g_heldCount = nullptr;

ClipRef sceneChild(const char* name) {
    return MainClass::reg.currentMovieClip ? MainClass::reg.currentMovieClip->child(name) : nullptr;
}

// The window shows nothing (a scene without a window has nothing to show either).
bool windowEmpty() {
    ClipRef w = sceneChild("InWind");
    return !w || w->currentLabel() == "empty";
}

int draggedId() { return MainClass::reg.PannalClip ? tbl::toInt(MainClass::reg.PannalClip->field("id")) : 0; }

void clearRegisters() {
    MainClass::reg.HIT_ID = 0;
    MainClass::reg.HIT_MOVE_CLIP = nullptr;
    MainClass::reg.HIT_PARENT_CLIP = nullptr;
}

void startDrag(int id, double x, double y) {
    using M = MainClass;
    if (M::reg.CalledParentClip) M::reg.CalledParentClip->setPos(x, y);
    if (M::reg.CalledClip) M::reg.CalledClip->gotoAndStop(id);
    M::reg.DragObject = true;
    // Whether this is the level's counted item is settled now, so that a release before the
    // first frame of the drag is judged as what it is.
    const int n = M::levelNum();
    const int i = tbl::find1(tbl::row(M::SAMEOBJArr, n), id);
    g_heldCount = nullptr;
    if (i > 0) {
        M::reg.SAME_OBJINT = tbl::at(M::SAMEOBJHITArr, n, i);
        M::reg.SAME_OBJVALINT = n;
        M::reg.SAMEOBJECT_FOUND = true;
        g_heldCount = M::reg.ClassRef.counter("OBJECT" + std::to_string(id) + "COUNT");
    }
    if (M::reg.MainMC) {
        M::reg.MainMC->addListener(plat::EventType::EnterFrame, M::ENTER_FUN);
        M::reg.MainMC->addListener(plat::EventType::Release, M::UP_FUN);
    }
}

// One copy of the counted item placed on its target.
void placeCopy(int id) {
    using M = MainClass;
    const std::string base = "OBJECT" + std::to_string(id);
    int* held = M::reg.ClassRef.counter(base + "COUNT");
    int* placed = M::reg.ClassRef.counter(base + "HITCOUNT");
    if (!held || !placed) return;
    --*held;
    if (ClipRef t = M::reg.PannalClip ? M::reg.PannalClip->child("stxt") : nullptr) t->setText(std::to_string(*held));
    const int h = ++*placed;
    const int step = tbl::at(M::SAMEOBJHITVALArr, M::reg.SAME_OBJVALINT, h);
    if (step > 0) tbl::set(M::reg.ClassRef.HitProcessArr, step, 1);
    ClipRef target = M::reg.HIT_PARENT_CLIP;
    if (ClipRef marker = target->child("same" + std::to_string(h))) marker->gotoAndStop("a2");
    if (*held <= 0) {
        tbl::set(M::reg.ClassRef.ObjectTakeArr, id, 0);
        M::PannalSpliceFun(id);
    }
    if (h == M::reg.SAME_OBJINT) {
        ResetClass::playAccepted(target);
        clearRegisters();
    }
}

}  // namespace

void MainClass::InventoryDragFun() {
    if (!reg.ContentClip || !reg.ClassRef.total) return;
    for (int k = 1; k <= *reg.ClassRef.total; ++k) {
        ClipRef c = reg.ContentClip->child("md" + std::to_string(k));
        if (!c) continue;
        c->setField("id", k);
        arm(c, PannalsDownFun, plat::EventType::Press);
    }
}

void MainClass::PannalsDownFun(plat::Event& e) {
    if (!e.currentTarget) return;
    reg.PannalClip = e.currentTarget->ref();
    const int id = draggedId();

    ClipRef window = sceneChild("InWind");
    const int page = window && windowEmpty() ? tbl::find1(tbl::row(INWINDArr, levelNum()), id) : 0;
    if (page > 0) {
        if (reg.HIT_MOVE_CLIP) {
            reg.TEMP_HIT_MOVE_CLIP = reg.HIT_MOVE_CLIP;
            reg.TEMP_HIT_PARENT_CLIP = reg.HIT_PARENT_CLIP;
            reg.TEMP_HIT_ID = reg.HIT_ID;
        }
        reg.INWIND_INT = id;
        window->gotoAndStop(page);
        ResetClass::InCallFun();
        if (ClipRef b = sceneChild("CloseBtn")) b->setVisible(true);
        return;
    }
    startDrag(id, e.stageX, e.stageY);
}

void MainClass::ENTER_FUN(plat::Event& e) {
    if (!reg.DragObject) return;
    // Input turned off meanwhile (the ad break, a pause): no release can end this drag.
    if (reg.MainMC && !reg.MainMC->mouseChildren()) {
        reg.DragObject = false;
        ResetCallFun();
        return;
    }
    ClipRef pic = reg.CalledParentClip;
    if (pic) pic->setPos(pic->x() + (e.stageX - pic->x()) * kFollow, pic->y() + (e.stageY - pic->y()) * kFollow);
    if (reg.PannalClip && !(reg.SAMEOBJECT_FOUND && g_heldCount && *g_heldCount > 1)) reg.PannalClip->setVisible(false);
    if (pic && (pic->x() > plat::Stage::kWidth || pic->x() < 0 || pic->y() > plat::Stage::kHeight || pic->y() < 0)) {
        reg.DragObject = false;
        ResetCallFun();
    }
}

void MainClass::UP_FUN(plat::Event&) {
    if (!reg.DragObject) {
        ResetCallFun();
        return;
    }
    ResetClass::EachLevelCheckFun();
    const int id = draggedId();
    // The registered clips must still be shown: a close-up closed, a page emptied or a nested
    // close-up sent back leaves a registration that nothing can land on.
    const bool hit = reg.CalledParentClip && reg.HIT_MOVE_CLIP && reg.PannalClip && reg.HIT_PARENT_CLIP && reg.HIT_ID != 0 &&
                     reg.HIT_ID == id && reg.HIT_MOVE_CLIP->onStage() && reg.HIT_PARENT_CLIP->onStage() &&
                     reg.CalledParentClip->hitTestObject(*reg.HIT_MOVE_CLIP.lock());
    if (hit) {
        const plat::Clip* parent = reg.HIT_PARENT_CLIP->parent();
        const bool onPage = parent && parent->name() == "InWind";
        const bool empty = windowEmpty();
        const LevelHooks* h = ResetClass::level();
        const bool inside = h && h->facts.counted.insideWindow;  // the counted item's target is on a page
        const bool single = !reg.SAMEOBJECT_FOUND;
        const bool caseA = single && !onPage && empty;               // a single item outside the window
        const bool caseB = single && onPage;                         // a single item on a window page
        const bool caseC = !single && !onPage && empty && !inside;   // a copy outside the window
        const bool caseD = !single && onPage && !empty && inside;    // a copy inside it
        if (caseA || caseB) {
            // A drop that no rule of the level takes is refused: the item stays.
            if (ResetClass::LevelPlayCheckTakeFun(reg.PanNum)) {
                PannalSpliceFun(id);
                clearRegisters();
            }
        } else if (caseC || caseD) {
            placeCopy(id);
        }
    }
    ResetCallFun();
}

void MainClass::ResetCallFun() {
    reg.PanNum = 0;
    reg.SAMEOBJECT_FOUND = false;
    reg.SAME_OBJINT = 0;
    reg.SAME_OBJVALINT = 0;
    g_heldCount = nullptr;
    if (reg.CalledParentClip) reg.CalledParentClip->setPos(kParkX, kParkY);
    if (reg.PannalClip) reg.PannalClip->setVisible(true);
    reg.DragObject = false;
    if (reg.MainMC) {
        reg.MainMC->removeListener(plat::EventType::EnterFrame, ENTER_FUN);
        reg.MainMC->removeListener(plat::EventType::Release, UP_FUN);
    }
}

void MainClass::CloseBtnFun(plat::Event&) {
    if (reg.TEMP_HIT_MOVE_CLIP) {
        reg.HIT_MOVE_CLIP = reg.TEMP_HIT_MOVE_CLIP;
        reg.HIT_PARENT_CLIP = reg.TEMP_HIT_PARENT_CLIP;
        reg.HIT_ID = reg.TEMP_HIT_ID;
    } else {
        clearRegisters();
    }
    reg.TEMP_HIT_MOVE_CLIP = nullptr;
    reg.TEMP_HIT_PARENT_CLIP = nullptr;
    reg.TEMP_HIT_ID = 0;
    reg.INWIND_INT = 0;
    if (ClipRef w = sceneChild("InWind")) w->gotoAndStop("empty");
    if (ClipRef b = sceneChild("CloseBtn")) b->setVisible(false);
    reg.PannalClip = nullptr;
}
