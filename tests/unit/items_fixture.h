#pragma once
// A small stand-in level for the item tests: the main clip with the inventory panel and the
// flying picture, a scene clip with one view of hotspots and pickups, an inspection window of ten
// pages, and a state record with every table the item rules use. The test picks the level number
// the stand-in plays (the shell's tables and rules are chosen by it) and sets the shell's
// references as a level's go-function would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "com/Game.h"
#include "com/shell/Shell.h"
#include "platform/platform.h"

namespace items {

using plat::ClipRef;
using M = MainClass;

// ------------------------------------------------------------------------------ the stand-in level

struct Rec {
    inline static std::vector<int> CompleteArr, HitProcessArr, ObjectTakeArr, array;
    inline static int total = 45;
    inline static std::vector<int> MHitArr, MHitObjArr, MHitArr1, MHitObjArr1, MHitValArr, MPHitArr;
    inline static int OBJECT4COUNT = 0, OBJECT4HITCOUNT = 0;
    inline static int OBJECT4COUNT_1 = 0, OBJECT4COUNT_2 = 0, OBJECT4COUNT_3 = 0, OBJECT4COUNT_4 = 0;
    inline static int level = 1;

    static void reset_fun() {
        CompleteArr = tbl::zeros(40);
        HitProcessArr = tbl::zeros(70);
        ObjectTakeArr = tbl::zeros(45);
        array.clear();
        total = 45;
        MHitArr = tbl::zeros(level == 1 ? 4 : 3);
        MHitObjArr = level == 1 ? tbl::one({8, 3, 7, 19}) : level == 2 ? tbl::one({12, 13, 37}) : tbl::one({18, 9, 28});
        MHitArr1 = tbl::zeros(2);
        MHitObjArr1 = tbl::one({14, 28});
        MHitValArr = tbl::one({40, 41, 42, 43});
        MPHitArr = tbl::zeros(4);
        OBJECT4COUNT = OBJECT4HITCOUNT = 0;
        OBJECT4COUNT_1 = OBJECT4COUNT_2 = OBJECT4COUNT_3 = OBJECT4COUNT_4 = 0;
    }
};

struct Level {
    inline static ClipRef LEVEL1_FRAMEMC2_SUB10_M10, LEVEL2_FRAMEMC3_SUB28_M28, LEVEL2_FRAMEMC2_SUB20_M20,
        LEVEL2_FRAMEMC3_SUB25_M25, LEVEL5_FRAMEMC1_SUB3_M3;

    static ClipRef scene() { return plat::P().make("ItemsScene", "LevelMClipT"); }
    static ClipRef controller() { return plat::Clip::createEmpty("LevelT"); }
    static void resetAll(const LevelHooks&) {
        LEVEL1_FRAMEMC2_SUB10_M10 = LEVEL2_FRAMEMC3_SUB28_M28 = LEVEL2_FRAMEMC2_SUB20_M20 = nullptr;
        LEVEL2_FRAMEMC3_SUB25_M25 = LEVEL5_FRAMEMC1_SUB3_M3 = nullptr;
        Rec::reset_fun();
    }

    // Fills slot n with the stand-in, which plays level n as the game's level n's facts and item
    // rules describe it (the shell's rules read them); the record gets level n's multi-item
    // tables, and the counted-item counters unless n is 2 (which has no counted item).
    static void install(int n) {
        Rec::level = n;
        LevelTable::registerLevels(escape::levels());
        LevelHooks& h = LevelTable::levels[static_cast<std::size_t>(n)];
        LevelFacts facts = std::move(h.facts);
        auto itemRules = h.itemRules;
        h = LevelHooks{};
        h.n = n;
        h.facts = std::move(facts);
        h.itemRules = itemRules;
        h.createScene = [](const LevelHooks&) { return scene(); };
        h.createController = [](const LevelHooks&) { return controller(); };
        h.resetAllState = resetAll;
        h.clips = {{"LEVEL1_FRAMEMC2_SUB10_M10", &LEVEL1_FRAMEMC2_SUB10_M10},
                   {"LEVEL2_FRAMEMC3_SUB28_M28", &LEVEL2_FRAMEMC3_SUB28_M28},
                   {"LEVEL2_FRAMEMC2_SUB20_M20", &LEVEL2_FRAMEMC2_SUB20_M20},
                   {"LEVEL2_FRAMEMC3_SUB25_M25", &LEVEL2_FRAMEMC3_SUB25_M25},
                   {"LEVEL5_FRAMEMC1_SUB3_M3", &LEVEL5_FRAMEMC1_SUB3_M3}};
        GlobeRef& g = h.Globe;
        g.reset_fun = Rec::reset_fun;
        g.CompleteArr = &Rec::CompleteArr;
        g.HitProcessArr = &Rec::HitProcessArr;
        g.ObjectTakeArr = &Rec::ObjectTakeArr;
        g.array = &Rec::array;
        g.total = &Rec::total;
        g.MHitArr = &Rec::MHitArr;
        g.MHitObjArr = &Rec::MHitObjArr;
        if (n == 2) {
            g.MHitArr1 = &Rec::MHitArr1;
            g.MHitObjArr1 = &Rec::MHitObjArr1;
        }
        if (n == 1) {
            g.MHitValArr = &Rec::MHitValArr;
            g.MPHitArr = &Rec::MPHitArr;
        }
        if (n != 2)
            g.counters = {{"OBJECT4COUNT", &Rec::OBJECT4COUNT},     {"OBJECT4HITCOUNT", &Rec::OBJECT4HITCOUNT},
                          {"OBJECT4COUNT_1", &Rec::OBJECT4COUNT_1}, {"OBJECT4COUNT_2", &Rec::OBJECT4COUNT_2},
                          {"OBJECT4COUNT_3", &Rec::OBJECT4COUNT_3}, {"OBJECT4COUNT_4", &Rec::OBJECT4COUNT_4}};
        Rec::reset_fun();
        LevelTable::tablesFromSlots();
    }
};

// ------------------------------------------------------------------------------ the clips

// Item ids that have a pickup clip in the view (4 has four copies; 28 and 29 lie in m25's close-up).
inline std::vector<int> viewPickups() {
    std::vector<int> ids;
    for (int id = 1; id <= 45; ++id)
        if (id != 4 && id != 28 && id != 29) ids.push_back(id);
    return ids;
}

// Item ids that also have a pickup clip on every window page.
inline std::vector<int> pagePickups() { return {40, 43, 44}; }

inline std::shared_ptr<plat::Symbol> symbol(plat::Library& lib, const std::string& name, int frames = 1,
                                             std::vector<plat::Label> labels = {}) {
    auto s = std::make_shared<plat::Symbol>();
    s->name = name;
    s->frames = frames;
    s->labels = std::move(labels);
    lib.add(s);
    return s;
}
inline void box(plat::Symbol& s, plat::Rect r) {
    plat::ArtLayer l;
    plat::ShapeArt a;
    a.box = r;
    l.shapes.push_back(a);
    s.art.push_back(l);
}
inline void place(plat::Symbol& s, const std::string& name, const plat::Library& lib, const std::string& sym,
                  double x, double y, int first = 1, int last = 1 << 30) {
    plat::Placement p;
    p.name = name;
    p.symbolName = sym;
    p.symbol = lib.find(sym);
    p.x = x;
    p.y = y;
    p.first = first;
    p.last = last;
    s.children.push_back(p);
}
inline std::vector<plat::Label> labelsA(int count) {
    std::vector<plat::Label> v;
    for (int i = 1; i <= count; ++i) v.push_back({tbl::label(i), i});
    return v;
}

// Where things are on the stage: the view's pickups in a grid from (10, 10); a close-up covers
// (50, 40)–(550, 440) with its hitMc at (250, 190); a window page covers (100, 300)–(500, 460)
// with its hitMc at (320, 380); the panel's slots nn<i> at (700, 50 i).
inline void buildLibrary(plat::Library& lib) {
    box(*symbol(lib, "Box40"), {0, 0, 40, 40});
    box(*symbol(lib, "Marker2", 2, labelsA(2)), {0, 0, 30, 30});
    symbol(lib, "Empty");
    box(*symbol(lib, "Icon", 2), {0, 0, 40, 40});
    {
        auto s = symbol(lib, "CountIcon", 2);
        box(*s, {0, 0, 40, 40});
        plat::Placement t;
        t.name = "stxt";
        t.isText = true;
        t.text.box = {0, 0, 40, 16};
        s->children.push_back(t);
    }
    {
        auto s = symbol(lib, "Content", 1, {{"a1", 1}});
        for (int k = 1; k <= 45; ++k) place(*s, "md" + std::to_string(k), lib, k == 4 ? "CountIcon" : "Icon", 1500, 0);
        for (int i = 0; i < 12; ++i) place(*s, "nn" + std::to_string(i), lib, "Empty", 0, 50.0 * i);
    }
    {
        auto s = symbol(lib, "Pannal", 6, {{"empty", 6}});
        for (int n = 1; n <= 5; ++n) place(*s, "content" + std::to_string(n), lib, "Content", 0, 0, n, n);
        place(*s, "Up_Arr", lib, "Box40", 55, 380);
        place(*s, "Down_Arr", lib, "Box40", 55, 430);
    }
    {
        auto s = symbol(lib, "FlyFrames", 45);
        box(*s, {-20, -20, 40, 40});
        auto c = symbol(lib, "Called", 6, {{"empty", 6}});
        for (int n = 1; n <= 5; ++n) place(*c, "called" + std::to_string(n), lib, "FlyFrames", 0, 0, n, n);
    }
    {
        // A nested close-up: its own hitMc shows on its frame 2 only.
        auto s = symbol(lib, "Nested", 2, labelsA(2));
        place(*s, "hitMc", lib, "Box40", 0, 0, 2, 2);
    }
    {
        auto s = symbol(lib, "CloseUp", 9, labelsA(9));
        box(*s, {0, 0, 500, 400});
        place(*s, "hitMc", lib, "Box40", 200, 150);
        for (int k = 1; k <= 4; ++k) place(*s, "same" + std::to_string(k), lib, "Marker2", 40.0 * k - 30, 10);
        for (int k = 1; k <= 3; ++k) place(*s, "s" + std::to_string(k), lib, "Marker2", 40.0 * k - 30, 60);
        for (int k = 1; k <= 4; ++k) place(*s, "hitMc" + std::to_string(k), lib, "Marker2", 100.0 * k - 60, 300);
        place(*s, "nest", lib, "Nested", 380, 150);
        place(*s, "obj28_0", lib, "Box40", 20, 200);
        place(*s, "obj29_0", lib, "Box40", 80, 200);
    }
    {
        auto s = symbol(lib, "Page", 3, labelsA(3));
        box(*s, {100, 300, 400, 160});
        place(*s, "hitMc", lib, "Box40", 320, 380);
        for (int k = 1; k <= 2; ++k) place(*s, "same" + std::to_string(k), lib, "Marker2", 40.0 * k + 80, 310);
        // Prizes on the page, named like pickups of the view (another parent).
        for (int id : pagePickups()) place(*s, "obj" + std::to_string(id) + "_0", lib, "Box40", 180 + 45.0 * (id % 5), 360);
        auto w = symbol(lib, "Window", 11, labelsA(10));
        w->labels.push_back({"empty", 11});
        for (int i = 1; i <= 10; ++i) place(*w, "in_" + std::to_string(i), lib, "Page", 0, 0, i, i);
    }
    {
        auto v = symbol(lib, "View1");
        const std::vector<int> ids = viewPickups();
        for (std::size_t i = 0; i < ids.size(); ++i)
            place(*v, "obj" + std::to_string(ids[i]) + "_0", lib, "Box40", 10 + 45.0 * (i % 9), 10 + 45.0 * (i / 9));
        for (int k = 1; k <= 4; ++k) place(*v, "obj4_" + std::to_string(k), lib, "Box40", 10 + 45.0 * (k - 1), 235);
        for (int k : {1, 3, 7, 10, 20, 25, 28}) {
            auto h = symbol(lib, "Hot" + std::to_string(k), 2, labelsA(2));
            place(*h, "m" + std::to_string(k) + "_2", lib, "Empty", 0, 0, 1, 1);
            place(*h, "m" + std::to_string(k) + "_1", lib, "CloseUp", 50, 40, 2, 2);
            place(*v, "m" + std::to_string(k), lib, "Hot" + std::to_string(k), 0, 0);
        }
    }
    {
        auto s = symbol(lib, "ItemsScene", 2, labelsA(2));
        place(*s, "Clip1", lib, "View1", 0, 0, 1, 1);
        place(*s, "Clip2", lib, "Empty", 0, 0, 2, 2);
        place(*s, "InWind", lib, "Window", 0, 0);
        place(*s, "CloseBtn", lib, "Box40", 560, 10);
    }
    {
        auto s = symbol(lib, "ItemsMain");
        box(*s, {0, 0, 800, 480});  // the game screen's backdrop: every release lands on the main clip
        place(*s, "MCClip", lib, "Empty", 0, 0);
        place(*s, "pannals", lib, "Pannal", 700, 0);
        place(*s, "called", lib, "Called", 1500, 0);
    }
}

// ------------------------------------------------------------------------------ the fixture

class ItemsTest : public ::testing::Test {
protected:
    std::unique_ptr<plat::Platform> platform;
    ClipRef main, scene;

    void SetUp() override {
        platform = plat::Platform::forTests();
        buildLibrary(platform->library);
        Shell::resetAllState();
        LevelTable::clearAll();
        main = platform->make("ItemsMain", "main");
        platform->stage.root().addChild(main);
        M::reg.MainMC = main;
        M::reg.FrameClip = main;
    }
    void TearDown() override {
        Shell::resetAllState();
        LevelTable::clearAll();
        main = scene = nullptr;
        platform.reset();
    }

    // The player chooses level n: its slot, a new scene clip, and what the go-function does.
    void chooseLevel(int n) {
        if (scene) scene->removeFromParent();
        Level::install(n);
        M::reg.LevelClip = plat::Clip::createEmpty("l" + std::to_string(n));
        M::reg.LevelClip->setField("num", n);
        M::reg.ClassRef = LevelTable::levels[n].Globe;
        scene = Level::scene();
        main->child("MCClip")->addChild(scene);
        M::reg.currentMovieClip = scene;
        goFunction(n);
        window()->gotoAndStop("empty");
        closeBtn()->setVisible(false);
        M::arm(closeBtn(), M::CloseBtnFun);  // as the level's button refresh does
        for (const ClipRef& c : view()->children())
            if (c->name().rfind("obj", 0) == 0) M::arm(c, M::ObjectTakeClipFun);
        frames(1);  // the page's "a1" script runs on the next frame
    }
    void goFunction(int n) {
        ClipRef pannals = main->child("pannals"), called = main->child("called");
        pannals->gotoAndStop(n);
        called->gotoAndStop(n);
        M::reg.ContentClip = pannals->child("content" + std::to_string(n));
        M::reg.CalledParentClip = called;
        M::reg.CalledClip = called->child("called" + std::to_string(n));
        M::InvFun();
        M::InventoryDragFun();
    }

    // ---- clips
    ClipRef view() const { return scene->child("Clip1"); }
    ClipRef window() const { return scene->child("InWind"); }
    ClipRef closeBtn() const { return scene->child("CloseBtn"); }
    ClipRef page(int k) const { return window()->child("in_" + std::to_string(k)); }
    ClipRef pickup(int id, int copy = 0) const {
        return view()->child("obj" + std::to_string(id) + "_" + std::to_string(copy));
    }
    ClipRef pagePickup(int k, int id) const { return page(k)->child("obj" + std::to_string(id) + "_0"); }
    ClipRef icon(int id) const { return M::reg.ContentClip->child("md" + std::to_string(id)); }
    ClipRef slot(int i) const { return M::reg.ContentClip->child("nn" + std::to_string(i)); }
    ClipRef picture() const { return M::reg.CalledParentClip; }
    ClipRef arrow(const char* name) const { return main->child("pannals")->child(name); }
    // Opens hotspot k's close-up on top of the view (as the shell does) and returns it.
    ClipRef openCloseUp(int k) {
        ClipRef h = view()->child("m" + std::to_string(k));
        view()->raiseToTop(*h);
        h->gotoAndStop(2);
        return h->child("m" + std::to_string(k) + "_1");
    }
    void closeCloseUp(int k) { view()->child("m" + std::to_string(k))->gotoAndStop(1); }
    // Opens window page k as a press on a listed item would, without the press.
    void showPage(int k) { window()->gotoAndStop(k); }

    // ---- registers
    static void registerTarget(const ClipRef& move, const ClipRef& parent, int id) {
        M::reg.HIT_MOVE_CLIP = move;
        M::reg.HIT_PARENT_CLIP = parent;
        M::reg.HIT_ID = id;
    }

    // ---- time and input
    void frames(int n) { platform->clock.advanceFrames(n); }
    void ms(double t) { platform->clock.advanceMs(t); }
    static plat::Point centre(const ClipRef& c) {
        plat::Rect r = c->stageBounds();
        return {r.cx(), r.cy()};
    }
    void tap(const ClipRef& c) {
        plat::Point p = centre(c);
        platform->stage.pointerDown(p.x, p.y);
        platform->stage.pointerUp(p.x, p.y);
    }
    void press(const ClipRef& c) {
        plat::Point p = centre(c);
        platform->stage.pointerDown(p.x, p.y);
    }
    // As the driver's drag: press, move to the target's centre, 15 frames, release, 1 frame.
    // With after = 0 the release is the last thing done (the target is seen on the frame it went to).
    void drag(const ClipRef& from, plat::Point to, int after = 1) {
        press(from);
        platform->stage.pointerMove(to.x, to.y);
        frames(15);
        platform->stage.pointerUp(to.x, to.y);
        frames(after);
    }
    void dragItem(int id, const ClipRef& to, int after = 1) { drag(icon(id), centre(to), after); }
    void dragItem(int id, plat::Point to, int after = 1) { drag(icon(id), to, after); }
    static bool inputOn() { return M::reg.MainMC->mouseChildren(); }

    // ---- the inventory
    // Puts items into the inventory as a level gives them (front of the list, then the layout).
    static void give(std::initializer_list<int> ids) {
        for (int id : ids) {
            tbl::set(Rec::ObjectTakeArr, id, 1);
            tbl::pushFront(Rec::array, id);
        }
        M::funloop();
    }
    // Taps a pickup clip and lets its flight end.
    void pickUp(int id, int copy = 0) { pickUp(pickup(id, copy), id); }
    void pickUp(const ClipRef& c, int id) {
        ASSERT_TRUE(c) << "no pickup for item " << id;
        M::arm(c, M::ObjectTakeClipFun);
        tap(c);
        ms(1200);
    }
    static bool held(int id) { return tbl::find0(Rec::array, id) >= 0; }
    static bool dragListening() {
        return M::reg.MainMC->hasListener(plat::EventType::EnterFrame, M::ENTER_FUN) ||
               M::reg.MainMC->hasListener(plat::EventType::Release, M::UP_FUN);
    }
};

}  // namespace items
