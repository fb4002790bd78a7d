// Level 1's authored clips against what its scripts and the shell rely on: labels, named children
// in the states that use them, the authoring rules (a step recorded on the frame right after the
// state that waits for it; final states that play on lie on the last frame, so they come to rest),
// and backdrops that keep what a close-up or page hides from being tapped through it.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "level1_fixture.h"
#include "platform/sdl/render.h"

using plat::ClipRef;

namespace {

const plat::Symbol* symbolOf(plat::Platform& p, const std::string& name) { return p.library.find(name).get(); }

const plat::Placement* placement(const plat::Symbol* s, const std::string& name) {
    if (!s) return nullptr;
    for (const auto& c : s->children)
        if (c.name == name) return &c;
    return nullptr;
}

std::string closeUpSymbol(int k) { return "Level1_m" + std::to_string(k) + "_1"; }
std::string pageSymbol(int i) { return "Level1_in_" + std::to_string(i); }

// The labels each close-up has.
const int kCloseUpLabels[31] = {0, 3, 2, 5, 2, 4, 4, 9, 1, 4, 2, 3, 3, 5, 3, 3,
                                3, 4, 4, 1, 4, 3, 2, 1, 3, 3, 3, 3, 3, 4, 3};
const int kPageLabels[8] = {0, 2, 3, 3, 8, 4, 2, 2};

}  // namespace

TEST_F(Level1Test, SceneClipContract) {
    const plat::Symbol* s = symbolOf(*p, "LevelMClip1");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->frames, 6);
    EXPECT_FALSE(s->plays);
    for (int v = 1; v <= 6; ++v) {
        EXPECT_EQ(s->frameOf("a" + std::to_string(v)), v);
        const plat::Placement* view = placement(s, "Clip" + std::to_string(v));
        ASSERT_TRUE(view);
        EXPECT_EQ(view->first, v);
        EXPECT_EQ(view->last, v);
    }
    for (const char* name : {"InWind", "RightBtn", "LeftBtn", "UpBtn", "DownBtn", "CloseBtn"}) {
        const plat::Placement* c = placement(s, name);
        ASSERT_TRUE(c) << name;
        EXPECT_EQ(c->first, 1);
        EXPECT_GE(c->last, 6);
    }
    const plat::Symbol* w = symbolOf(*p, "Level1_InWind");
    ASSERT_TRUE(w);
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(w->frameOf("a" + std::to_string(i)), i) << "page k is the window's frame k";
        const plat::Placement* pg = placement(w, "in_" + std::to_string(i));
        ASSERT_TRUE(pg);
        EXPECT_EQ(pg->first, i);
        EXPECT_EQ(pg->last, i);
        const plat::Symbol* ps = symbolOf(*p, pageSymbol(i));
        ASSERT_TRUE(ps);
        EXPECT_EQ(static_cast<int>(ps->labels.size()), kPageLabels[i]);
    }
    EXPECT_GT(w->frameOf("empty"), 7);
}

TEST_F(Level1Test, HotspotContract) {
    for (int k = 1; k <= 30; ++k) {
        SCOPED_TRACE("m" + std::to_string(k));
        int v = viewOf(k);
        const plat::Placement* hs = placement(symbolOf(*p, "Level1_Clip" + std::to_string(v)), "m" + std::to_string(k));
        ASSERT_TRUE(hs);
        const plat::Symbol* h = hs->symbol.get();
        EXPECT_EQ(h->frames, 2);
        EXPECT_EQ(h->frameOf("a1"), 1);
        EXPECT_EQ(h->frameOf("a2"), 2);
        const plat::Placement* look = placement(h, "m" + std::to_string(k) + "_2");
        const plat::Placement* cu = placement(h, "m" + std::to_string(k) + "_1");
        ASSERT_TRUE(look && cu);
        EXPECT_EQ(look->first, 1);
        EXPECT_EQ(look->last, 1);
        EXPECT_EQ(cu->first, 2);
        EXPECT_EQ(cu->last, 2);
        EXPECT_EQ(cu->symbolName, closeUpSymbol(k));
        const plat::Symbol* c = cu->symbol.get();
        ASSERT_EQ(static_cast<int>(c->labels.size()), kCloseUpLabels[k]);
        for (int j = 1; j <= kCloseUpLabels[k]; ++j) EXPECT_GT(c->frameOf("a" + std::to_string(j)), 0);
        EXPECT_EQ(c->frameOf("a1"), 1) << "each opening starts at \"a1\"";
        EXPECT_FALSE(c->plays);
    }
}

// A state that records a step sits on the frame right after the state that waits for it.
TEST_F(Level1Test, StepsAreRecordedOnTheFrameAfterTheWait) {
    struct Case {
        std::string symbol;
        const char* wait;
        const char* records;
    };
    std::vector<Case> cases;
    for (int k : {2, 3, 5, 7, 10, 12, 13, 14, 15, 21, 24, 26, 28, 30}) cases.push_back({closeUpSymbol(k), "a1", "a2"});
    cases.push_back({closeUpSymbol(3), "a3", "a4"});
    cases.push_back({closeUpSymbol(5), "a2", "a3"});
    cases.push_back({closeUpSymbol(13), "a3", "a4"});
    for (int i : {3, 4, 5, 7}) cases.push_back({pageSymbol(i), "a1", "a2"});
    cases.push_back({pageSymbol(4), "a5", "a6"});
    for (const Case& c : cases) {
        const plat::Symbol* s = symbolOf(*p, c.symbol);
        ASSERT_TRUE(s) << c.symbol;
        EXPECT_EQ(s->frameOf(c.records), s->frameOf(c.wait) + 1) << c.symbol << " " << c.records;
    }
}

// A final state that does not stop lies on the last frame: the clip passes on to "a1", whose
// script sends it back there to rest.
TEST_F(Level1Test, FinalStatesThatPlayOnLieOnTheLastFrame) {
    struct Case {
        std::string symbol;
        const char* state;
    };
    const Case cases[] = {{closeUpSymbol(6), "a4"},  {closeUpSymbol(12), "a3"}, {closeUpSymbol(14), "a3"},
                          {closeUpSymbol(24), "a3"}, {pageSymbol(3), "a3"},     {pageSymbol(4), "a8"},
                          {pageSymbol(5), "a4"},     {"Level1_Thankyou", "a2"}};
    for (const Case& c : cases) {
        const plat::Symbol* s = symbolOf(*p, c.symbol);
        ASSERT_TRUE(s) << c.symbol;
        EXPECT_EQ(s->frameOf(c.state), s->frames) << c.symbol;
    }
    EXPECT_EQ(symbolOf(*p, "Level1_Thankyou")->frameOf("a1"), 1);
}

// The children that each state uses exist in that state.
TEST_F(Level1Test, StatesHoldTheChildrenTheirScriptsUse) {
    struct Case {
        int k;
        const char* state;
        std::vector<std::string> children;
    };
    std::vector<std::string> dots, tokens, buttons, dials4, dials5, rods;
    for (int d = 1; d <= 12; ++d) dots.push_back("c" + std::to_string(d));
    dots.push_back("cont");
    for (int t = 1; t <= 5; ++t) tokens.push_back("m" + std::to_string(t));
    for (int b = 1; b <= 8; ++b) buttons.push_back("b" + std::to_string(b));
    for (int d = 1; d <= 4; ++d) dials4.push_back("c" + std::to_string(d));
    dials5 = dials4;
    dials5.push_back("c5");
    rods = {"bb", "m1", "rr"};
    for (int i = 1; i <= 4; ++i)
        for (const char* n : {"r", "s", "k"}) rods.push_back(n + std::to_string(i));
    const Case cases[] = {
        {1, "a1", {"doorMc"}},
        {1, "a2", dots},
        {1, "a3", {"obj1_0"}},
        {2, "a1", {"hitMc", "same1", "same2", "same3", "same4"}},
        {3, "a1", {"hitMc"}},
        {3, "a3", {"hitMc"}},
        {4, "a1", tokens},
        {4, "a2", {"obj2_0"}},
        {5, "a1", {"hitMc"}},
        {5, "a2", {"hitMc"}},
        {5, "a4", {"obj3_0"}},
        {6, "a1", {"doorMc"}},
        {6, "a2", buttons},
        {6, "a4", {"obj4_1", "obj4_2"}},
        {7, "a1", {"hitMc"}},
        {7, "a3", {"NumOpenClip"}},
        {7, "a9", {"NumOpenClip"}},
        {9, "a1", {"doorMc"}},
        {9, "a2", dials4},
        {9, "a4", {"obj5_0"}},
        {10, "a1", {"hitMc1", "hitMc2", "hitMc3", "hitMc4"}},
        {10, "a2", {"obj6_0"}},
        {11, "a1", {"doorMc"}},
        {11, "a2", {"doorMc1"}},
        {11, "a3", {"obj7_0", "obj8_0"}},
        {12, "a1", {"hitMc"}},
        {12, "a3", {"obj9_0"}},
        {13, "a1", {"hitMc"}},
        {13, "a3", {"hitMc"}},
        {13, "a5", {"obj10_0"}},
        {14, "a1", {"hitMc"}},
        {14, "a3", {"obj11_0"}},
        {15, "a1", {"hitMc"}},
        {16, "a1", {"doorMc"}},
        {17, "a1", {"doorMc"}},
        {17, "a2", rods},
        {17, "a4", {"obj12_0"}},
        {18, "a1", {"doorMc"}},
        {18, "a2", dials4},
        {18, "a4", {"obj13_0"}},
        {19, "a1", {"obj14_0", "obj16_0"}},
        {20, "a1", {"doorMc"}},
        {20, "a2", dials4},
        {20, "a4", {"obj17_0"}},
        {21, "a1", {"hitMc"}},
        {21, "a3", {"obj18_0"}},
        {22, "a1", {"doorMc"}},
        {22, "a2", {"obj19_0"}},
        {24, "a1", {"hitMc"}},
        {24, "a3", {"obj20_0"}},
        {25, "a1", {"doorMc"}},
        {25, "a2", {"doorMc1"}},
        {25, "a3", {"obj21_0"}},
        {26, "a1", {"hitMc"}},
        {27, "a1", {"DoorMC"}},
        {27, "a3", {"obj23_0"}},
        {28, "a1", {"hitMc"}},
        {28, "a3", {"obj24_0"}},
        {29, "a1", {"doorMc"}},
        {29, "a2", dials5},
        {29, "a4", {"obj4_3", "obj4_4"}},
        {30, "a1", {"hitMc"}},
    };
    for (const Case& c : cases) {
        ClipRef cu = p->make(closeUpSymbol(c.k), "cu");
        cu->gotoAndStop(c.state);
        for (const std::string& n : c.children)
            EXPECT_TRUE(cu->child(n)) << "m" << c.k << "_1 " << c.state << ": " << n;
    }
    // Dials have their faces and one turning frame more; the clue viewer's clue has five frames.
    EXPECT_GE(p->make("Level1_dial10")->totalFrames(), 11);
    EXPECT_GE(p->make("Level1_cdial10")->totalFrames(), 11);
    EXPECT_GE(p->make("Level1_cdial7")->totalFrames(), 8);
    EXPECT_GE(p->make("Level1_dial8")->totalFrames(), 9);
    EXPECT_GE(p->make("Level1_token")->totalFrames(), 5);
    EXPECT_EQ(p->make("Level1_NumOpenClip")->totalFrames(), 5);
    EXPECT_EQ(p->make("Level1_NumOpenClip")->frameOf("a1"), 1);
    for (const char* look : {"Level1_m26_2"}) {
        ClipRef l = p->make(look);
        l->gotoAndStop("a2");
        EXPECT_TRUE(l->child("Thankyoumc"));
    }
}

// Every pickup and prize picture is named the way the shell reads ids from names.
TEST_F(Level1Test, PickupNamesCarryTheirItem) {
    int pickups = 0;
    for (const auto& [name, s] : p->library.all()) {
        if (name.rfind("Level1_", 0) != 0) continue;
        for (const auto& c : s->children) {
            if (c.name.rfind("obj", 0) != 0) continue;
            ++pickups;
            ASSERT_TRUE(c.name.size() == 6 || c.name.size() == 7) << name << ": " << c.name;
            int id = std::stoi(c.name.substr(3, c.name.size() - 5));
            int copy = c.name.back() - '0';
            EXPECT_GE(id, 1);
            EXPECT_LE(id, 32);
            EXPECT_EQ(c.name[c.name.size() - 2], '_');
            EXPECT_TRUE(copy == 0 || (id == 4 && copy >= 1 && copy <= 4)) << c.name;
            // A prize on a room look shows the item's small picture.
            bool look = name.rfind("Level1_m", 0) == 0 && name.compare(name.size() - 2, 2, "_2") == 0;
            EXPECT_EQ(c.symbolName, (look ? "Level1_prize" : "Level1_obj") + std::to_string(id)) << name;
        }
    }
    EXPECT_GT(pickups, 40);
}

// Level 1's page and frame set are the ones the shell's inventory panel and flying picture hold on
// their frame 1.
TEST_F(Level1Test, InventoryPageAndFlyingPictureFrames) {
    ClipRef panel = p->make("InventoryPanel");
    ClipRef page = panel->child("content1");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->frameOf("a1"), 1);
    for (int k = 1; k <= 32; ++k) {
        ClipRef icon = page->child("md" + std::to_string(k));
        ASSERT_TRUE(icon) << k;
        EXPECT_EQ(icon->x(), 1500) << "out of sight until held";
    }
    for (int i = 0; i < 32; ++i) EXPECT_TRUE(page->child("nn" + std::to_string(i))) << i;
    ClipRef count = page->find("md4.stxt");
    ASSERT_TRUE(count);
    EXPECT_TRUE(count->isText());
    // Four places per scroll step of 399.
    EXPECT_DOUBLE_EQ(page->child("nn4")->y() - page->child("nn0")->y(), 399);
    ClipRef called = p->make("FlyingPicture")->child("called1");
    ASSERT_TRUE(called);
    EXPECT_EQ(called->totalFrames(), 32);
}

// With a close-up open, every point of the stage outside the scene's buttons lands on the close-up;
// with a page shown, every point of the page lands on the page.
TEST_F(Level1Test, CloseUpsAndPagesCoverWhatTheyHide) {
    auto inside = [](const plat::Clip* hit, const ClipRef& c) {
        for (const plat::Clip* q = hit; q; q = q->parent())
            if (q == c.get()) return true;
        return false;
    };
    auto overButton = [&](double x, double y) {
        for (const char* b : {"RightBtn", "LeftBtn", "UpBtn", "DownBtn", "CloseBtn"}) {
            ClipRef c = at(b);
            if (c->visibleOnStage() && c->stageBounds().contains(x, y)) return true;
        }
        return false;
    };
    for (int k = 1; k <= 30; ++k) {
        SCOPED_TRACE("m" + std::to_string(k));
        if (k == 1 || viewOf(k) != viewOf(k - 1)) startLevel(viewOf(k));
        ClipRef cu = open(k);
        int misses = 0;
        for (double x = 5; x < 800; x += 30)
            for (double y = 5; y < 480; y += 30)
                if (!overButton(x, y) && !inside(p->stage.hitTarget(x, y), cu)) ++misses;
        EXPECT_EQ(misses, 0);
        close();
    }
    for (int i = 1; i <= 7; ++i) {
        SCOPED_TRACE("in_" + std::to_string(i));
        ClipRef pg = page(i);
        plat::Rect r = pg->stageBounds();
        EXPECT_GE(r.w, 480);
        int misses = 0;
        for (double x = r.x + 2; x < r.right(); x += 20)
            for (double y = r.y + 2; y < r.bottom(); y += 20)
                if (!overButton(x, y) && !inside(p->stage.hitTarget(x, y), pg)) ++misses;
        EXPECT_EQ(misses, 0);
    }
}

// What lies above the level: the shell's inventory panel from x 700 on, its in-game bar along the top,
// the banner advertisement along the bottom, and the scene's own buttons above close-ups and pages.
// Every part the player taps in a view, a close-up or a page lies clear of them, or it cannot be
// reached. A card that fills the whole stage (the clue viewer's clues) is a picture.
TEST_F(Level1Test, PartsThePlayerTapsLieClearOfWhatCoversTheLevel) {
    const plat::Symbol* panel = symbolOf(*p, "InventoryPanel");
    ASSERT_TRUE(panel && panel->hasClip);
    ClipRef bar = p->make("SelectionPanel");
    p->stage.root().addChild(bar);
    bar->gotoAndStop("a2");
    const std::vector<std::pair<std::string, plat::Rect>> shell = {
        {"inventory panel", panel->clip},
        {"in-game bar", bar->stageBounds()},
        {"banner", {0, plat::Stage::kHeight - plat::sdl::kBannerHeight, plat::Stage::kWidth, plat::sdl::kBannerHeight}}};
    bar->removeFromParent();
    ClipRef scene = p->make("LevelMClip1");
    p->stage.root().addChild(scene);
    auto clear = [&](const ClipRef& part, const std::vector<std::pair<std::string, plat::Rect>>& above,
                     const std::string& where) {
        const plat::Rect r = part->stageBounds();
        if (r.w >= plat::Stage::kWidth) return;
        for (const auto& [name, area] : above) EXPECT_FALSE(r.intersects(area)) << where << " " << part->name() << " under the " << name;
    };
    auto button = [&](const char* name) -> std::pair<std::string, plat::Rect> {
        return {std::string(name), scene->child(name)->stageBounds()};
    };
    for (const char* b : {"RightBtn", "LeftBtn", "DownBtn", "CloseBtn"}) clear(scene->child(b), shell, "scene");
    auto withButtons = [&](std::initializer_list<const char*> names) {
        auto all = shell;
        for (const char* n : names) all.push_back(button(n));
        return all;
    };
    const auto overView = withButtons({"RightBtn", "LeftBtn"});
    const auto overCloseUp = withButtons({"DownBtn"});
    const auto overPage = withButtons({"RightBtn", "LeftBtn", "DownBtn", "CloseBtn"});
    auto check = [&](const ClipRef& holder, const std::vector<std::pair<std::string, plat::Rect>>& above) {
        for (const plat::Label& l : holder->labels()) {
            holder->gotoAndStop(l.frame);
            for (const ClipRef& part : holder->children())
                if (!part->name().empty() && part->visibleOnStage()) clear(part, above, holder->name() + " " + l.name);
        }
    };
    for (int v = 1; v <= 6; ++v) {
        scene->gotoAndStop(v);
        ClipRef view = scene->child("Clip" + std::to_string(v));
        ASSERT_TRUE(view) << v;
        for (const ClipRef& part : view->children())
            if (!part->name().empty()) clear(part, overView, view->name());
    }
    for (int k = 1; k <= 30; ++k) {
        scene->gotoAndStop(viewOf(k));
        ClipRef hs = scene->find("Clip" + std::to_string(viewOf(k)) + ".m" + std::to_string(k));
        ASSERT_TRUE(hs) << k;
        hs->gotoAndStop(2);
        ClipRef cu = hs->child("m" + std::to_string(k) + "_1");
        ASSERT_TRUE(cu) << k;
        check(cu, overCloseUp);
    }
    ClipRef window = scene->child("InWind");
    for (int i = 1; i <= 7; ++i) {
        window->gotoAndStop(i);
        ClipRef pg = window->child("in_" + std::to_string(i));
        ASSERT_TRUE(pg) << i;
        check(pg, overPage);
    }
    // The inventory page shows its first four places between the panel's arrows, above the banner.
    ClipRef panelClip = p->make("InventoryPanel");
    p->stage.root().addChild(panelClip);
    ClipRef page = panelClip->child("content1");
    ASSERT_TRUE(page);
    const std::vector<std::pair<std::string, plat::Rect>> overPanel = {
        shell[2], {"up arrow", panelClip->child("Up_Arr")->stageBounds()},
        {"down arrow", panelClip->child("Down_Arr")->stageBounds()}};
    for (int i = 0; i < 4; ++i) {
        ClipRef slot = page->child("nn" + std::to_string(i));
        ClipRef icon = page->child("md" + std::to_string(i + 1));
        icon->setX(slot->x());
        icon->setY(slot->y());
        clear(icon, overPanel, "content1 place " + std::to_string(i));
    }
    for (const char* a : {"Up_Arr", "Down_Arr"}) clear(panelClip->child(a), {shell[2]}, "panel");
}

// The scripted runs name level 1's clips by path: every such path names children that the authored
// clips place (on some frame). The driver finds a misspelt path only where it looks for the clip;
// an `expect PATH absent` would pass with any misspelling.
TEST_F(Level1Test, ScriptsNameExistingClips) {
    auto resolve = [&](const std::string& root, const std::string& rest) -> std::string {
        const plat::Symbol* s = symbolOf(*p, root);
        std::size_t from = 0;
        while (s && from <= rest.size()) {
            std::size_t dot = rest.find('.', from);
            std::string seg = rest.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
            const plat::Placement* c = placement(s, seg);
            if (!c) return seg;
            if (dot == std::string::npos) return "";
            if (c->isText) return "text " + seg + " has no children";
            s = c->symbol.get();
            from = dot + 1;
        }
        return "?";
    };
    int checked = 0;
    std::vector<std::string> scripts;
    for (const auto& e : std::filesystem::directory_iterator(std::string(ESCAPE_TEST_DIR) + "/level1"))
        if (e.path().extension() == ".script") scripts.push_back(e.path().string());
    EXPECT_GE(scripts.size(), 4u);
    for (const std::string& path : scripts) {
        const std::string name = std::filesystem::path(path).filename().string();
        std::ifstream in(path);
        ASSERT_TRUE(in) << path;
        std::string line;
        int n = 0;
        while (std::getline(in, line)) {
            ++n;
            std::istringstream words(line);
            std::string word;
            while (words >> word) {
                std::string missing;
                if (word.rfind("MCClip.LevelMClip1.", 0) == 0)
                    missing = resolve("LevelMClip1", word.substr(19));
                else if (word.rfind("pannals.content1.", 0) == 0)
                    missing = resolve("Content1", word.substr(17));
                else
                    continue;
                ++checked;
                EXPECT_EQ(missing, "") << name << ":" << n << ": " << word;
            }
        }
    }
    EXPECT_GT(checked, 500);
}
