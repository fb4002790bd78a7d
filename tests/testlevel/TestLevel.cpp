// The test level: controller and state record, written the way every level is (class-level state,
// scripts attached at labels, the shell reached through MainClass and ResetClass).
#include "testlevel/TestLevel.h"

#include <array>
#include <functional>
#include <string>

#include "com/MainClass.h"
#include "com/level/LevelKit.h"
#include "com/ResetClass.h"
#include "com/TimerClass.h"
#include "platform/platform.h"

using plat::ClipRef;
using plat::Value;
using M = MainClass;

namespace {

constexpr const char* kStateStore = "level1shared";
constexpr const char* kTimerStore = "sublevel1shared";
constexpr int kLeverPulls = 3;

// ---------------------------------------------------------------- clip references

struct Refs {
    ClipRef scene;                          // the scene clip, taken from currentMovieClip
    ClipRef window;                         // InWind
    std::array<ClipRef, 5> views{};         // Clip1, Clip3, Clip4 by view number
    std::array<ClipRef, 12> hotspots{};     // m1 … m11
    std::array<ClipRef, 12> closeUps{};     // m1_1 … m11_1
    std::array<ClipRef, 8> pages{};         // in_1 … in_7
    ClipRef thankYou;                       // Thankyoumc of the way out
};
Refs R;

// ---------------------------------------------------------------- small helpers

bool stepSet(int n) { return tbl::at(TestGlobe::HitProcessArr, n) == 1; }
void setStep(int n) { tbl::set(TestGlobe::HitProcessArr, n, 1); }
bool taken(int id) { return tbl::at(TestGlobe::ObjectTakeArr, id) == 1; }
ClipRef kid(const ClipRef& c, const std::string& name) { return c ? c->child(name) : nullptr; }

void attachAt(const ClipRef& c, const std::string& label, plat::FrameScript script) {
    if (!c) return;
    const int frame = c->frameOf(label);
    if (frame > 0) c->addFrameScript(frame, std::move(script));
}

void stopAt(const ClipRef& c, const std::string& label) {
    if (c) c->gotoAndStop(label);
}

// Gives an item: its pickup is armed while the item is not taken, and hidden once it is.
void give(const ClipRef& holder, const std::string& pickup, bool isTaken) {
    ClipRef p = kid(holder, pickup);
    if (!p) return;
    if (isTaken) {
        M::disarm(p, M::ObjectTakeClipFun);
        p->setVisible(false);
    } else {
        M::arm(p, M::ObjectTakeClipFun);
    }
}

int copyFlag(int copy) {
    switch (copy) {
        case 1: return TestGlobe::OBJECT4COUNT_1;
        case 2: return TestGlobe::OBJECT4COUNT_2;
        case 3: return TestGlobe::OBJECT4COUNT_3;
        case 4: return TestGlobe::OBJECT4COUNT_4;
        default: return 0;
    }
}

void registerTarget(const ClipRef& overlap, const ClipRef& target, int id) {
    M::HIT_MOVE_CLIP = overlap;
    M::HIT_PARENT_CLIP = target;
    M::HIT_ID = id;
}

// ---------------------------------------------------------------- the state record's rows

// Row k: the flags hotspot k needs, as values (an absent hotspot has an empty row).
tbl::IntRows completionRows() {
    const auto item = [](int id) { return tbl::at(TestGlobe::ObjectTakeArr, id); };
    const auto step = [](int n) { return tbl::at(TestGlobe::HitProcessArr, n); };
    tbl::IntRows r(TestGlobe::kHotspots + 1);
    r[1] = tbl::one({item(2), item(5), item(12), TestGlobe::OBJECT4COUNT_1, TestGlobe::OBJECT4COUNT_2});
    r[2] = tbl::one({item(8)});
    r[3] = tbl::one({item(19)});
    r[4] = tbl::one({step(22), item(7)});
    r[5] = tbl::one({});
    r[6] = tbl::one({TestGlobe::OBJECT4COUNT_3, TestGlobe::OBJECT4COUNT_4, item(3)});
    r[7] = tbl::one({step(44)});
    r[8] = tbl::one({});
    r[9] = tbl::one({});
    r[10] = tbl::one({item(6)});
    r[11] = tbl::one({step(53)});
    return r;
}

// ---------------------------------------------------------------- stores

Value oneBased(const tbl::Ints& v) {
    Value::Array a;
    a.reserve(v.size());
    a.emplace_back("");
    for (std::size_t i = 1; i < v.size(); ++i) a.emplace_back(v[i]);
    return Value(std::move(a));
}

// A one-based table of n entries, each within lo…hi; anything else gives the start value.
tbl::Ints readOneBased(const plat::Store& st, const char* key, int n, int lo, int hi, tbl::Ints start) {
    std::optional<Value::Array> a = st.getArray(key);
    if (!a || static_cast<int>(a->size()) != n + 1) return start;
    tbl::Ints out(static_cast<std::size_t>(n + 1), 0);
    for (int i = 1; i <= n; ++i) {
        std::optional<std::int32_t> x = (*a)[static_cast<std::size_t>(i)].asInt();
        if (!x || *x < lo || *x > hi) return start;
        out[static_cast<std::size_t>(i)] = *x;
    }
    return out;
}

int readInt(const plat::Store& st, const char* key, int lo, int hi, int start) {
    std::optional<std::int32_t> x = st.getInt(key);
    return x && *x >= lo && *x <= hi ? *x : start;
}

// The inventory: item ids 1…total, each at most once; anything else gives an empty list.
tbl::Ints readInventory(const plat::Store& st) {
    std::optional<Value::Array> a = st.getArray("array");
    if (!a || static_cast<int>(a->size()) > TestGlobe::kTotal) return {};
    tbl::Ints out;
    for (const Value& v : *a) {
        std::optional<std::int32_t> x = v.asInt();
        if (!x || *x < 1 || *x > TestGlobe::kTotal || tbl::find0(out, *x) >= 0) return {};
        out.push_back(*x);
    }
    return out;
}

// ---------------------------------------------------------------- forward declarations

void viewScript(int view);
void roomLook(int k);
void closeUp(int k);
void pageScript(int i);
void BtnVisibleFun();
void ZoomScriptFun();
void LevelMCInitCallFun();
void LevelMCInitInWindCallFun();

// ---------------------------------------------------------------- tap handlers

void CabinetDoorFun(plat::Event& e) {
    ClipRef cu = R.closeUps[2];
    M::DOWNPARENT_CLIP = cu;
    M::DOWNPARENT_PRESSED = true;
    if (e.currentTarget) M::disarm(e.currentTarget->ref(), CabinetDoorFun);
    stopAt(cu, "a2");
}

void LeverFun(plat::Event&) {
    ClipRef cu = R.closeUps[2];
    ClipRef lever = kid(cu, "leverMc");
    ++TestLevel::TESTLEVEL_LEVER_COUNT;
    if (TestLevel::TESTLEVEL_LEVER_COUNT < kLeverPulls) {
        if (lever) lever->gotoAndStop(TestLevel::TESTLEVEL_LEVER_COUNT + 1);
        return;
    }
    setStep(2);
    M::disarm(lever, LeverFun);
    M::DOWNPARENT_CLIP = nullptr;
    M::DOWNPARENT_PRESSED = false;
    stopAt(cu, "a3");
}

void NumOpenClipFun(plat::Event&) {
    ClipRef cu = R.closeUps[7];
    ClipRef clue = kid(cu, "NumOpenClip");
    if (!clue || clue->currentFrame() != 1) return;
    const int slot = (tbl::labelNumber(cu->currentLabel()) - 1) / 2;  // "a3" 1, "a5" 2, "a7" 3, "a9" 4
    if (slot < 1 || slot > 4) return;
    M::DOWNPARENT_CLIP = clue;
    M::DOWNPARENT_PRESSED = true;
    setStep(39 + slot);
    clue->gotoAndStop(slot + 1);
}

void ExitHandleFun(plat::Event& e) {
    if (e.currentTarget) M::disarm(e.currentTarget->ref(), ExitHandleFun);
    if (R.closeUps[11]) R.closeUps[11]->gotoAndPlay("a2");
}

void NoteFlapFun(plat::Event& e) {
    setStep(9);
    if (e.currentTarget) M::disarm(e.currentTarget->ref(), NoteFlapFun);
    stopAt(R.pages[1], "a2");
}

// ---------------------------------------------------------------- views

void viewScript(int view) {
    ClipRef v = kid(R.scene, "Clip" + std::to_string(view));
    R.views[static_cast<std::size_t>(view)] = v;
    M::ZoomMC = v;
    if (view == 1 && stepSet(2)) tbl::set(TestLevel::BtnVisibleArray, 1, 2, 1);
    BtnVisibleFun();
    ZoomScriptFun();
    if (view == 1) M::ZoomCallFun(1, 4);
    else if (view == 4) M::ZoomCallFun(6, 10);
    else if (view == 3) M::ZoomCallFun(11, 11);
}

void attachHotspot(int view, int k) {
    ClipRef hs = kid(R.views[static_cast<std::size_t>(view)], "m" + std::to_string(k));
    R.hotspots[static_cast<std::size_t>(k)] = hs;
    attachAt(hs, "a1", [k] { roomLook(k); });
    attachAt(hs, "a2", [k] { closeUp(k); });
}

void ZoomScriptFun() {
    if (!R.scene) return;
    const std::string& label = R.scene->currentLabel();
    if (label == "a1") {
        for (int k : {1, 2, 3, 4}) attachHotspot(1, k);
    } else if (label == "a4") {
        for (int k : {6, 7, 10}) attachHotspot(4, k);
    } else if (label == "a3") {
        attachHotspot(3, 11);
    }
}

void BtnVisibleFun() {
    ClipRef right = kid(R.scene, "RightBtn"), left = kid(R.scene, "LeftBtn"), up = kid(R.scene, "UpBtn");
    ClipRef down = kid(R.scene, "DownBtn"), close = kid(R.scene, "CloseBtn");
    if (close) close->setVisible(false);
    if (M::DOWNPRESSED) {
        for (const ClipRef& b : {right, left, up})
            if (b) b->setVisible(false);
        if (down) down->setVisible(true);
    } else {
        const int r = tbl::labelNumber(R.scene ? R.scene->currentLabel() : std::string());
        const ClipRef buttons[] = {right, left, up, down};
        for (int i = 0; i < 4; ++i)
            if (buttons[i]) buttons[i]->setVisible(tbl::at(TestLevel::BtnVisibleArray, r, i + 1) == 1);
    }
    M::arm(right, M::RightBtnFun);
    M::arm(left, M::LeftBtnFun);
    M::arm(up, M::UpBtnFun);
    M::arm(down, M::DownBtnFun);
    M::arm(close, M::CloseBtnFun);
}

void LevelMCInitCallFun() {
    R.window = kid(R.scene, "InWind");
    stopAt(R.window, "empty");
    attachAt(R.scene, "a1", [] { viewScript(1); });
    attachAt(R.scene, "a3", [] { viewScript(3); });
    attachAt(R.scene, "a4", [] { viewScript(4); });
}

void LevelMCInitInWindCallFun() {
    R.window = kid(R.scene, "InWind");
    for (int i = 1; i <= 7; ++i) attachAt(R.window, tbl::label(i), [i] { pageScript(i); });
}

// ---------------------------------------------------------------- hotspots

void roomLook(int k) {
    ClipRef hs = R.hotspots[static_cast<std::size_t>(k)];
    stopAt(hs, "a1");
    ClipRef look = kid(hs, "m" + std::to_string(k) + "_2");
    if (k == 2) {
        stopAt(look, stepSet(2) ? "a2" : "a1");
    } else if (k == 11) {
        if (!stepSet(52)) {
            stopAt(look, "a1");
            return;
        }
        setStep(53);
        stopAt(look, "a2");
        R.thankYou = kid(look, "Thankyoumc");
        attachAt(R.thankYou, "a1", [] {
            stopAt(R.thankYou, "a1");
            if (!stepSet(53)) return;
            M::DisabledFunc();
            if (R.thankYou) R.thankYou->gotoAndPlay(2);
        });
        attachAt(R.thankYou, "a2", [] {
            M::EnabledFunc();
            stopAt(R.thankYou, "a2");
            if (M::FrameClip) {
                stopAt(M::FrameClip->child("SelectionMc"), "empty");
                stopAt(M::FrameClip->child("FinPage"), tbl::label(M::levelNum()));
            }
            M::FinLevelFun();
        });
    }
}

void closeUpStates(int k, const ClipRef& cu) {
    switch (k) {
        case 1:
            attachAt(cu, "a1", [] {
                ClipRef c = R.closeUps[1];
                stopAt(c, "a1");
                give(c, "obj2_0", taken(2));
                give(c, "obj5_0", taken(5));
                give(c, "obj12_0", taken(12));
                give(c, "obj4_1", copyFlag(1) == 1);
                give(c, "obj4_2", copyFlag(2) == 1);
            });
            break;
        case 2:
            attachAt(cu, "a1", [] {
                ClipRef c = R.closeUps[2];
                if (stepSet(2)) return stopAt(c, "a3");
                stopAt(c, "a1");
                M::arm(kid(c, "doorMc"), CabinetDoorFun);
            });
            attachAt(cu, "a2", [] {
                ClipRef c = R.closeUps[2];
                if (stepSet(2)) return stopAt(c, "a3");
                stopAt(c, "a2");
                M::arm(kid(c, "leverMc"), LeverFun);
            });
            attachAt(cu, "a3", [] {
                ClipRef c = R.closeUps[2];
                stopAt(c, "a3");
                give(c, "obj8_0", taken(8));
            });
            break;
        case 3:
            attachAt(cu, "a1", [] {
                ClipRef c = R.closeUps[3];
                if (stepSet(3)) return stopAt(c, "a3");
                stopAt(c, "a1");
                registerTarget(kid(c, "hitMc"), c, 5);
            });
            attachAt(cu, "a2", [] {
                setStep(3);
                M::DisabledFunc();
            });
            attachAt(cu, "a3", [] {
                ClipRef c = R.closeUps[3];
                M::EnabledFunc();
                stopAt(c, "a3");
                give(c, "obj19_0", taken(19));
            });
            break;
        case 4:
            attachAt(cu, "a1", [] {
                ClipRef c = R.closeUps[4];
                if (stepSet(22)) return stopAt(c, "a2");
                stopAt(c, "a1");
                for (int copy = 1; copy <= 4; ++copy)
                    stopAt(kid(c, "same" + std::to_string(copy)), stepSet(17 + copy) ? "a2" : "a1");
                registerTarget(kid(c, "hitMc"), c, 4);
            });
            attachAt(cu, "a2", [] {
                ClipRef c = R.closeUps[4];
                stopAt(c, "a2");
                setStep(22);
                give(c, "obj7_0", taken(7));
            });
            break;
        case 6:
            attachAt(cu, "a1", [] {
                ClipRef c = R.closeUps[6];
                stopAt(c, "a1");
                give(c, "obj4_3", copyFlag(3) == 1);
                give(c, "obj4_4", copyFlag(4) == 1);
                give(c, "obj3_0", taken(3));
            });
            break;
        case 7:
            attachAt(cu, "a1", [] {
                ClipRef c = R.closeUps[7];
                stopAt(c, "a1");
                registerTarget(kid(c, "hitMc"), c, 3);
            });
            for (int slot = 1; slot <= 4; ++slot) {
                attachAt(cu, tbl::label(2 * slot), [slot] {
                    ClipRef c = R.closeUps[7];
                    stopAt(kid(c, "NumOpenClip"), "a1");
                    M::DisabledFunc();
                    tbl::set(TestGlobe::MPHitArr, slot, 1);
                });
                attachAt(cu, tbl::label(2 * slot + 1), [slot] {
                    ClipRef c = R.closeUps[7];
                    M::EnabledFunc();
                    stopAt(c, tbl::label(2 * slot + 1));
                    ClipRef clue = kid(c, "NumOpenClip");
                    if (clue) clue->gotoAndStop(1);
                    M::arm(clue, NumOpenClipFun);
                });
            }
            break;
        case 10:
            attachAt(cu, "a1", [] {
                ClipRef c = R.closeUps[10];
                if (stepSet(44)) return stopAt(c, "a2");
                stopAt(c, "a1");
                for (int slot = 1; slot <= 4; ++slot)
                    if (ClipRef mark = kid(c, "hitMc" + std::to_string(slot)))
                        mark->gotoAndStop(tbl::at(TestGlobe::MHitArr, slot) == 1 ? 2 : 1);
                M::HIT_ID = M::kWaitAnyId;
                M::HIT_MOVE_CLIP = nullptr;
                M::HIT_PARENT_CLIP = c;
            });
            attachAt(cu, "a2", [] {
                ClipRef c = R.closeUps[10];
                stopAt(c, "a2");
                setStep(44);
                give(c, "obj6_0", taken(6));
            });
            break;
        case 11:
            attachAt(cu, "a1", [] {
                ClipRef c = R.closeUps[11];
                if (stepSet(52)) return stopAt(c, "a3");
                stopAt(c, "a1");
                M::arm(kid(c, "doorMc"), ExitHandleFun);
            });
            attachAt(cu, "a2", [] {
                setStep(52);
                M::DisabledFunc();
            });
            attachAt(cu, "a3", [] {
                ClipRef c = R.closeUps[11];
                stopAt(c, "a3");
                if (!stepSet(53)) M::ZoomResetFun();
            });
            break;
        default:
            break;
    }
}

void closeUp(int k) {
    ClipRef hs = R.hotspots[static_cast<std::size_t>(k)];
    stopAt(hs, "a2");
    ClipRef cu = kid(hs, "m" + std::to_string(k) + "_1");
    R.closeUps[static_cast<std::size_t>(k)] = cu;
    if (k == 10) TestLevel::LEVEL1_FRAMEMC2_SUB10_M10 = cu;
    closeUpStates(k, cu);
}

// ---------------------------------------------------------------- window pages

void pageScript(int i) {
    stopAt(R.window, tbl::label(i));
    ClipRef page = kid(R.window, "in_" + std::to_string(i));
    R.pages[static_cast<std::size_t>(i)] = page;
    if (i == 1) {
        attachAt(page, "a1", [] {
            ClipRef p = R.pages[1];
            if (stepSet(9)) return stopAt(p, "a2");
            stopAt(p, "a1");
            M::arm(kid(p, "doorMc"), NoteFlapFun);
        });
        attachAt(page, "a2", [] {
            ClipRef p = R.pages[1];
            stopAt(p, "a2");
            give(p, "obj13_0", taken(13));
        });
    } else if (i == 2) {
        attachAt(page, "a1", [] {
            ClipRef p = R.pages[2];
            if (stepSet(10)) return stopAt(p, "a2");
            stopAt(p, "a1");
            give(p, "obj14_0", taken(14));
            registerTarget(kid(p, "hitMc"), p, 13);
        });
        attachAt(page, "a2", [] {
            ClipRef p = R.pages[2];
            setStep(10);
            stopAt(p, "a2");
            give(p, "obj14_0", taken(14));
        });
    } else if (i == 5) {
        // A target for the counted item inside the window: level 1 takes no copy there.
        attachAt(page, "a1", [] {
            ClipRef p = R.pages[5];
            stopAt(p, "a1");
            registerTarget(kid(p, "hitMc"), p, 4);
        });
    } else {
        attachAt(page, "a1", [i] { stopAt(R.pages[static_cast<std::size_t>(i)], "a1"); });
    }
}

// ---------------------------------------------------------------- the controller

void GOFUN() {
    lvl::enterLevel(1, R.scene);
    LevelMCInitCallFun();
    LevelMCInitInWindCallFun();
}

void init(plat::Event& e) {
    if (e.currentTarget) e.currentTarget->removeListener(plat::EventType::AddedToStage, init);
    GOFUN();
}

ClipRef createScene() { return plat::P().make("TestLevelMClip", "TestLevelMClip"); }

ClipRef createController() {
    R = Refs{};
    R.scene = M::currentMovieClip;
    ClipRef c = plat::Clip::createEmpty("TestLevel");
    c->addListener(plat::EventType::AddedToStage, init);
    return c;
}

void LEVELSAVEFUN() {
    auto st = plat::P().stores->open(kTimerStore);
    st->set("timeCnt", Value(TestLevel::timeCnt));
    st->set("score", Value(TestLevel::score));
    st->set("gametimeStart", Value(TestLevel::gametimeStart));
    st->set("gameStatus", Value(TestLevel::gameStatus));
    st->flush();
}

void LEVELLOADFUN() {
    TimerClass::PLAYRECORDLOADFUN(*plat::P().stores->open(kTimerStore), &TestLevel::timeCnt, &TestLevel::score,
                                  &TestLevel::gametimeStart, &TestLevel::gameStatus);
}

void LEVELCLEARFUN() { plat::P().stores->open(kTimerStore)->clear(); }

void ResetVariableFun() { TestLevel::TESTLEVEL_LEVER_COUNT = 0; }

void resetAllState() {
    TestGlobe::reset_fun();
    TestLevel::timeCnt = 0;
    TestLevel::score = 0;
    TestLevel::gametimeStart = false;
    TestLevel::gameStatus = false;
    TestLevel::BtnVisibleArray =
        tbl::rows({{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}, {0, 1, 0, 0}});
    TestLevel::TESTLEVEL_LEVER_COUNT = 0;
    TestLevel::LEVEL1_FRAMEMC2_SUB10_M10 = nullptr;
    R = Refs{};
}

}  // namespace

// ---------------------------------------------------------------- the state record

void TestGlobe::UpdateFun() {
    ZoomCheckArray = completionRows();
    for (int k = 1; k <= kHotspots; ++k)
        if (tbl::allOnes(tbl::row(ZoomCheckArray, k), 1, static_cast<int>(tbl::row(ZoomCheckArray, k).size()) - 1))
            tbl::set(CompleteArr, k, 1);
}

void TestGlobe::SAVEFUN() {
    auto st = plat::P().stores->open(kStateStore);
    st->set("CompleteArr", oneBased(CompleteArr));
    st->set("HitProcessArr", oneBased(HitProcessArr));
    st->set("ObjectTakeArr", oneBased(ObjectTakeArr));
    st->set("MHitArr", oneBased(MHitArr));
    st->set("MPHitArr", oneBased(MPHitArr));
    st->set("MHitObjArr", oneBased(MHitObjArr));
    st->set("MHitValArr", oneBased(MHitValArr));
    Value::Array inv;
    for (int id : array) inv.emplace_back(id);
    st->set("array", Value(std::move(inv)));
    st->set("total", Value(total));
    st->set("OBJECT4COUNT", Value(OBJECT4COUNT));
    st->set("OBJECT4HITCOUNT", Value(OBJECT4HITCOUNT));
    st->set("OBJECT4COUNT_1", Value(OBJECT4COUNT_1));
    st->set("OBJECT4COUNT_2", Value(OBJECT4COUNT_2));
    st->set("OBJECT4COUNT_3", Value(OBJECT4COUNT_3));
    st->set("OBJECT4COUNT_4", Value(OBJECT4COUNT_4));
    Value::Array rows;
    rows.emplace_back("");
    for (std::size_t k = 1; k < ZoomCheckArray.size(); ++k) rows.push_back(oneBased(ZoomCheckArray[k]));
    st->set("ZoomCheckArray", Value(std::move(rows)));
    st->flush();
}

void TestGlobe::LOADFUN() {
    auto st = plat::P().stores->open(kStateStore);
    CompleteArr = readOneBased(*st, "CompleteArr", kHotspots, 0, 1, tbl::zeros(kHotspots));
    HitProcessArr = readOneBased(*st, "HitProcessArr", kSteps, 0, 1, tbl::zeros(kSteps));
    ObjectTakeArr = readOneBased(*st, "ObjectTakeArr", kTotal, 0, 1, tbl::zeros(kTotal));
    MHitArr = readOneBased(*st, "MHitArr", 4, 0, 1, tbl::zeros(4));
    MPHitArr = readOneBased(*st, "MPHitArr", 4, 0, 1, tbl::zeros(4));
    MHitObjArr = readOneBased(*st, "MHitObjArr", 4, 1, kTotal, tbl::one({8, 3, 7, 19}));
    MHitValArr = readOneBased(*st, "MHitValArr", 4, 1, kSteps, tbl::one({40, 41, 42, 43}));
    array = readInventory(*st);
    total = readInt(*st, "total", kTotal, kTotal, kTotal);
    OBJECT4COUNT = readInt(*st, "OBJECT4COUNT", 0, 4, 0);
    OBJECT4HITCOUNT = readInt(*st, "OBJECT4HITCOUNT", 0, 4, 0);
    OBJECT4COUNT_1 = readInt(*st, "OBJECT4COUNT_1", 0, 1, 0);
    OBJECT4COUNT_2 = readInt(*st, "OBJECT4COUNT_2", 0, 1, 0);
    OBJECT4COUNT_3 = readInt(*st, "OBJECT4COUNT_3", 0, 1, 0);
    OBJECT4COUNT_4 = readInt(*st, "OBJECT4COUNT_4", 0, 1, 0);
    // The rows are rebuilt from the flags before every use; the stored ones add nothing.
    ZoomCheckArray = completionRows();
}

void TestGlobe::CLEARFUN() { plat::P().stores->open(kStateStore)->clear(); }

void TestGlobe::reset_fun() {
    CompleteArr = tbl::zeros(kHotspots);
    HitProcessArr = tbl::zeros(kSteps);
    ObjectTakeArr = tbl::zeros(kTotal);
    MHitArr = tbl::zeros(4);
    MPHitArr = tbl::zeros(4);
    MHitObjArr = tbl::one({8, 3, 7, 19});
    MHitValArr = tbl::one({40, 41, 42, 43});
    array = {};
    total = kTotal;
    OBJECT4COUNT = 0;
    OBJECT4HITCOUNT = 0;
    OBJECT4COUNT_1 = 0;
    OBJECT4COUNT_2 = 0;
    OBJECT4COUNT_3 = 0;
    OBJECT4COUNT_4 = 0;
    ZoomCheckArray = completionRows();
}

// ---------------------------------------------------------------- the slot

void TestLevel::install(LevelHooks& h) {
    h = LevelHooks{};
    h.createScene = createScene;
    h.createController = createController;
    h.ZoomScriptFun = ZoomScriptFun;
    h.LevelMCInitCallFun = LevelMCInitCallFun;
    h.LevelMCInitInWindCallFun = LevelMCInitInWindCallFun;
    h.BtnVisibleFun = BtnVisibleFun;
    h.LEVELSAVEFUN = LEVELSAVEFUN;
    h.LEVELLOADFUN = LEVELLOADFUN;
    h.LEVELCLEARFUN = LEVELCLEARFUN;
    h.ResetVariableFun = ResetVariableFun;
    h.resetAllState = resetAllState;
    h.timeCnt = &timeCnt;
    h.score = &score;
    h.gametimeStart = &gametimeStart;
    h.gameStatus = &gameStatus;
    h.BtnVisibleArray = &BtnVisibleArray;
    h.clips = {{"LEVEL1_FRAMEMC2_SUB10_M10", &LEVEL1_FRAMEMC2_SUB10_M10}};
    h.Globe = globeRefOf<TestGlobe>();
    GlobeRef& g = h.Globe;
    g.MHitArr = &TestGlobe::MHitArr;
    g.MHitObjArr = &TestGlobe::MHitObjArr;
    g.MHitValArr = &TestGlobe::MHitValArr;
    g.MPHitArr = &TestGlobe::MPHitArr;
    g.counters = {{"OBJECT4COUNT", &TestGlobe::OBJECT4COUNT},     {"OBJECT4HITCOUNT", &TestGlobe::OBJECT4HITCOUNT},
                  {"OBJECT4COUNT_1", &TestGlobe::OBJECT4COUNT_1}, {"OBJECT4COUNT_2", &TestGlobe::OBJECT4COUNT_2},
                  {"OBJECT4COUNT_3", &TestGlobe::OBJECT4COUNT_3}, {"OBJECT4COUNT_4", &TestGlobe::OBJECT4COUNT_4}};
}
