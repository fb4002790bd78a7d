// Pickups and the inventory panel: taking an item, the flight of its picture into the panel, the
// layout of the level's inventory page, removing an item, and scrolling the page.
#include <string>

#include "com/shell/MainClass.h"
#include "com/shell/ResetClass.h"
#include "platform/platform.h"

namespace {

using plat::ClipRef;

// Where the flight goes: the stage centre, then the panel.
constexpr double kCentreX = 400, kCentreY = 240;
constexpr double kPanelX = 746, kPanelY = 86;
constexpr double kFlyOutMs = 500, kShrinkMs = 300, kToPanelMs = 300;
constexpr double kParkedX = -500;     // the picture rests here after a flight
constexpr double kRemovedX = 1500;    // an icon taken out of the inventory goes here
constexpr double kScrollStep = 399;   // one scroll of the page
constexpr double kScrollMs = 500;
constexpr double kScrollBottom = -3192;

// A pickup clip's name: "obj", a one- or two-digit item id, "_" and a copy digit ("0" for a
// single item). False for any other name.
bool parsePickupName(const std::string& name, int& id, int& copy) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (name.compare(0, 3, "obj") != 0) return false;
    if (name.size() == 6 && digit(name[3]) && name[4] == '_' && digit(name[5])) {
        id = name[3] - '0';
    } else if (name.size() == 7 && digit(name[3]) && digit(name[4]) && name[5] == '_' && digit(name[6])) {
        id = (name[3] - '0') * 10 + (name[4] - '0');
    } else {
        return false;
    }
    copy = name.back() - '0';
    return id >= 1;
}

std::string countName(int id) { return "OBJECT" + std::to_string(id) + "COUNT"; }

// Whether id is the current level's counted item.
bool isCountedItem(int id) { return tbl::find1(tbl::row(MainClass::SAMEOBJArr, MainClass::levelNum()), id) > 0; }

ClipRef icon(int id) {
    return MainClass::reg.ContentClip ? MainClass::reg.ContentClip->child("md" + std::to_string(id)) : nullptr;
}

ClipRef panelArrow(const char* name) {
    if (!MainClass::reg.FrameClip) return nullptr;
    ClipRef panel = MainClass::reg.FrameClip->child("pannals");
    return panel ? panel->child(name) : nullptr;
}

// Whether the pickup clip lies in the inspection window, that is on the page it shows.
bool onWindowPage(const plat::Clip& pick) {
    const plat::Clip* window = MainClass::reg.currentMovieClip ? MainClass::reg.currentMovieClip->childPtr("InWind") : nullptr;
    if (!window) return false;
    for (const plat::Clip* c = pick.parent(); c; c = c->parent())
        if (c == window) return true;
    return false;
}

// The window rule of a pickup: a pickup that lies on the page the window shows (the page's prize)
// takes the inspected item out of the inventory when that page is marked as used up (and, for a
// page used up only once several items are taken, when they all are). A pickup elsewhere in the
// view beside the page leaves the inspected item alone: its page still has a prize to give.
void windowRule(const plat::Clip& pick) {
    if (!onWindowPage(pick)) return;
    const int n = MainClass::levelNum();
    const int k = MainClass::reg.INWIND_INT == 0 ? 0 : tbl::find1(tbl::row(MainClass::INWINDArr, n), MainClass::reg.INWIND_INT);
    if (k == 0 || tbl::at(MainClass::INWSPLICEINDArr, n, k) != 1) return;
    if (const LevelHooks* h = ResetClass::level(); h && tbl::has(h->facts.pages, k - 1))
        for (int item : h->facts.pages[static_cast<std::size_t>(k - 1)].usedUpOnce)
            if (tbl::at(MainClass::reg.ClassRef.ObjectTakeArr, item) != 1) return;
    MainClass::PannalSpliceFun(MainClass::reg.INWIND_INT);
}

}  // namespace

// ------------------------------------------------------------------------------------- pickup

void MainClass::ObjectTakeClipFun(plat::Event& e) {
    if (!e.currentTarget || !reg.ClassRef.isSet()) return;
    int id = 0, copy = 0;
    if (!parsePickupName(e.currentTarget->name(), id, copy)) return;
    ClipRef pick = e.currentTarget->ref();

    reg.CollectNum = id;
    DisabledFunc();
    // An id beyond the record's table counts as taken: nothing is added for it.
    if (tbl::at(reg.ClassRef.ObjectTakeArr, id, 1) == 0) {
        tbl::set(reg.ClassRef.ObjectTakeArr, id, 1);
        windowRule(*pick);
        tbl::pushFront(reg.ClassRef.array, id);
    }
    disarm(pick, ObjectTakeClipFun);
    pick->setVisible(false);

    if (reg.CalledParentClip) reg.CalledParentClip->setAlpha(1);
    if (reg.CalledClip) {
        reg.CalledClip->setAlpha(1);
        reg.CalledClip->gotoAndStop(id);
    }
    pannalResetFun();
    if (reg.CalledParentClip) reg.CalledParentClip->setPos(e.stageX, e.stageY);
    DisabledFunc();

    // A copy of a counted item raises the held count; one picked up while another is held only
    // flies to the centre.
    bool fullFlight = true;
    if (copy != 0) {
        if (int* held = reg.ClassRef.counter(countName(id))) {
            fullFlight = *held == 0;
            ++*held;
        }
        if (int* flag = reg.ClassRef.counter(countName(id) + "_" + std::to_string(copy))) *flag = 1;
    }
    if (!reg.CalledParentClip) {  // nothing to fly: end at once
        forloop2(nullptr);
        return;
    }
    plat::P().tweens().to(reg.CalledParentClip, kFlyOutMs,
                          {{plat::Prop::X, kCentreX}, {plat::Prop::Y, kCentreY},
                           {plat::Prop::ScaleX, 2}, {plat::Prop::ScaleY, 2}},
                          plat::Ease::QuadOut, fullFlight ? zoomfun1 : forloop2);
}

void MainClass::pannalResetFun() {
    if (!reg.ContentClip || !reg.ClassRef.total) return;
    for (int k = 1; k <= *reg.ClassRef.total; ++k)
        if (ClipRef c = icon(k)) c->gotoAndStop(1);
}

void MainClass::zoomfun1(const plat::ClipRef& c) {
    plat::P().tweens().to(c, kShrinkMs, {{plat::Prop::ScaleX, 1}, {plat::Prop::ScaleY, 1}}, plat::Ease::QuadOut,
                          zoomfun2);
}

void MainClass::zoomfun2(const plat::ClipRef& c) {
    plat::P().tweens().to(c, kToPanelMs, {{plat::Prop::X, kPanelX}, {plat::Prop::Y, kPanelY}}, plat::Ease::SineIn,
                          forloop2);
}

void MainClass::forloop2(const plat::ClipRef&) {
    if (isCountedItem(reg.CollectNum))
        if (ClipRef c = icon(reg.CollectNum))
            if (ClipRef t = c->child("stxt"))
                if (const int* held = reg.ClassRef.counter(countName(reg.CollectNum))) t->setText(std::to_string(*held));
    if (reg.CalledParentClip) {
        reg.CalledParentClip->clearFilters();
        reg.CalledParentClip->setScale(1);
        reg.CalledParentClip->setX(kParkedX);
    }
    EnabledFunc();
    funloop();
}

// ------------------------------------------------------------------------------------- layout

void MainClass::funloop() {
    if (!reg.ClassRef.array) return;
    if (const LevelHooks* h = ResetClass::level(); h && h->itemRules && h->itemRules(*h)) funloop();
    const std::vector<int>& list = *reg.ClassRef.array;
    for (std::size_t i = 0; i < list.size(); ++i) {
        ClipRef c = icon(list[i]);
        if (!c) continue;
        if (ClipRef slot = reg.ContentClip->child("nn" + std::to_string(i))) c->setPos(slot->x(), slot->y());
        c->gotoAndStop(1);
        c->setVisible(true);
        c->setAlpha(1);
    }
}

void MainClass::PannalSpliceFun(int id) {
    if (reg.ClassRef.array) {
        const int at = tbl::find0(reg.ClassRef.array, id);
        if (at >= 0) {
            if (ClipRef c = icon(id)) c->setX(kRemovedX);
            reg.ClassRef.array->erase(reg.ClassRef.array->begin() + at);
        }
    }
    funloop();
}

// ------------------------------------------------------------------------------------- scrolling

void MainClass::InvFun() {
    // The go-function calls this each time the level is chosen or started anew: a pickup made
    // before belongs to an earlier visit.
    reg.CollectNum = 0;
    reg.PannalMoveClip = reg.ContentClip;
    if (!reg.PannalMoveClip) return;
    // The counted item's icon.
    for (int id : tbl::row(SAMEOBJArr, levelNum()))
        if (id != 0)
            if (ClipRef c = icon(id)) Obj1_4_40Fun(c);
    const int a1 = reg.PannalMoveClip->frameOf("a1");
    if (a1 > 0) reg.PannalMoveClip->addFrameScript(a1, InventoryMoveFun);
}

void MainClass::InventoryMoveFun() {
    if (!reg.PannalMoveClip) return;
    const double y = reg.PannalMoveClip->y();
    if (y > kScrollBottom) arm(panelArrow("Up_Arr"), udown_fun, plat::EventType::Press);
    if (y <= 0) arm(panelArrow("Down_Arr"), ddown_fun);
}

void MainClass::udown_fun(plat::Event&) {
    if (!reg.PannalMoveClip || !(reg.PannalMoveClip->y() > kScrollBottom)) return;
    DisabledFunc();
    plat::P().tweens().to(reg.PannalMoveClip, kScrollMs, {{plat::Prop::Y, reg.PannalMoveClip->y() - kScrollStep}},
                          plat::Ease::QuadOut, endFun);
}

void MainClass::ddown_fun(plat::Event&) {
    if (!reg.PannalMoveClip || !(reg.PannalMoveClip->y() < 0)) return;
    DisabledFunc();
    plat::P().tweens().to(reg.PannalMoveClip, kScrollMs, {{plat::Prop::Y, reg.PannalMoveClip->y() + kScrollStep}},
                          plat::Ease::QuadOut, endFun);
}

void MainClass::endFun(const plat::ClipRef&) { EnabledFunc(); }

void MainClass::Obj1_4_40Fun(const plat::ClipRef& c) {
    if (!c) return;
    c->stop();
    if (ClipRef t = c->child("stxt")) t->setSelectable(false);
}
