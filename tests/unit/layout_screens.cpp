#include "layout_screens.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <vector>

namespace layout {

using plat::Clip;
using plat::ClipRef;
using plat::Rect;

namespace {

// The stops of a clip: the frames of its labels, or every frame when it has none.
std::vector<int> stopsOf(const Clip& c) {
    std::vector<int> s;
    for (const plat::Label& l : c.labels()) s.push_back(l.frame);
    if (s.empty())
        for (int f = 1; f <= c.totalFrames(); ++f) s.push_back(f);
    return s;
}

// Moves every clip below `c` to its j-th stop (or its last, when it has fewer), parents before
// children; a clip that `keep` holds keeps its frame (what lies below it still moves). Gives the
// most stops that any of them has.
int vary(Clip& c, int j, const std::function<bool(const Clip&)>& keep) {
    int most = 1;
    // Moving a child to another frame leaves its siblings be; a copy of the list keeps the walk
    // safe all the same.
    std::vector<ClipRef> kids = c.children();
    for (const ClipRef& ch : kids) {
        if (ch->isText()) continue;
        if (!keep(*ch)) {
            std::vector<int> s = stopsOf(*ch);
            most = std::max(most, static_cast<int>(s.size()));
            ch->gotoAndStop(s[static_cast<std::size_t>(std::min(j, static_cast<int>(s.size()) - 1))]);
        }
        most = std::max(most, vary(*ch, j, keep));
    }
    return most;
}

bool numbered(const std::string& s, const char* prefix) {
    std::size_t n = std::char_traits<char>::length(prefix);
    if (s.size() <= n || s.compare(0, n, prefix) != 0) return false;
    return std::all_of(s.begin() + static_cast<std::ptrdiff_t>(n), s.end(),
                       [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); });
}

// A hotspot of a room: m<k>, its room look m<k>_2 on frame 1 and its close-up m<k>_1 on frame 2.
bool hotspot(const Clip& c) {
    if (!numbered(c.name(), "m") || !c.symbol()) return false;
    bool look = false, closeUp = false;
    for (const plat::Placement& pl : c.symbol()->children) {
        look = look || pl.name == c.name() + "_2";
        closeUp = closeUp || pl.name == c.name() + "_1";
    }
    return look && closeUp;
}

void show(const ClipRef& c, bool on) {
    if (c) c->setVisible(on);
}

std::string nth(int j) {
    static const char* kEnds[] = {"th", "st", "nd", "rd"};
    int k = j % 10 < 4 && (j / 10) % 10 != 1 ? j % 10 : 0;
    return std::to_string(j) + kEnds[k];
}

// Judges the screen with the parts below `root` in each of their states in turn.
void eachState(Checker& c, Screen s, Clip& root, const std::function<bool(const Clip&)>& keep) {
    const std::string base = s.name;
    for (int j = 0, most = 1; j < most; ++j) {
        most = vary(root, j, keep);
        s.name = most > 1 ? base + ", parts on their " + nth(j + 1) + " state" : base;
        c.check(s);
    }
}

bool none(const Clip&) { return false; }

}  // namespace

Game::Game(plat::Platform& p) : p_(p) {
    main_ = p_.make("MainTimeline");
    p_.stage.root().addChild(main_);
}

Game::~Game() {
    if (main_) main_->removeFromParent();
}

// The game screen as in play: the level's clips go into the play container; the chooser, the
// level picture, the selection panel's front, the finish page, the dialogs, the ad break and the
// curtain show nothing.
void Game::gameScreen() {
    main_->gotoAndStop("a4");
    for (const char* name : {"PalImg", "FinPage"})
        if (ClipRef c = main_->child(name)) c->gotoAndStop(1);
    for (const char* name : {"HomeMc", "watch_vid", "popUp"}) show(main_->child(name), false);
    if (ClipRef bar = main_->child("SelectionMc")) bar->gotoAndStop("a2");
    // The countdown and the score as a level shows them.
    if (ClipRef t = main_->child("timetxt")) t->setText("478");
    if (ClipRef t = main_->child("scoretxt")) t->setText("14");
}

// A screen of the level: the area is the stage less the in-game bar, the inventory panel and the
// banner, as their clips lie; the bar is judged with every screen.
Screen Game::playScreen(const std::string& name) const {
    Screen s;
    s.name = name;
    s.banner = true;
    Rect bar = main_->child("SelectionMc")->stageBounds();
    Rect panel = main_->child("pannals")->stageBounds();
    s.area = {0, bar.bottom(), panel.x, plat::Stage::kHeight - plat::sdl::kBannerHeight - bar.bottom()};
    s.beyond = {"off the stage", "under the in-game bar", "under the inventory panel", "under the banner advertisement"};
    // The bar lies above the level, left of the panel, clear of the banner.
    for (const char* name : {"SelectionMc", "timetxt", "scoretxt"})
        s.subjects.push_back({main_->child(name), Rect{0, 0, panel.x, s.area.bottom()},
                              {"off the stage", "off the stage", "under the inventory panel", "under the banner advertisement"}});
    return s;
}

bool Game::level(int n, Checker& c) {
    const std::string sceneName = "LevelMClip" + std::to_string(n);
    if (!p_.library.find(sceneName)) return false;
    gameScreen();
    ClipRef container = main_->child("MCClip");
    ClipRef panel = main_->child("pannals");
    if (!container || !panel) return false;
    panel->gotoAndStop(n);
    ClipRef scene = p_.make(sceneName, sceneName);
    container->addChild(scene);
    levelScreens(n, "level " + std::to_string(n), scene, c);
    scene->removeFromParent();
    return true;
}

void Game::levelScreens(int n, const std::string& level, const ClipRef& scene, Checker& c) {
    ClipRef right = scene->child("RightBtn"), left = scene->child("LeftBtn"), up = scene->child("UpBtn");
    ClipRef down = scene->child("DownBtn"), close = scene->child("CloseBtn");
    ClipRef window = scene->child("InWind");
    auto buttons = [&](bool arrows, bool back, bool closing) {
        show(right, arrows);
        show(left, arrows);
        show(up, false);
        show(down, back);
        show(close, closing);
    };
    if (window) window->gotoAndStop("empty");

    // ---- rooms and close-ups
    for (int v = 1; v <= scene->totalFrames(); ++v) {
        scene->gotoAndStop(v);
        ClipRef view = scene->child("Clip" + std::to_string(v));
        if (!view) continue;
        buttons(true, false, false);
        Screen s = playScreen(level + ", room Clip" + std::to_string(v));
        s.obstructions = {right, left};
        s.subjects.push_back({view, false});
        // The room's own clips (in-room clips, the level's parts) keep to their frames.
        for (const ClipRef& ch : view->children())
            if (!ch->name().empty() && !hotspot(*ch) && !numbered(ch->name().substr(0, ch->name().find('_')), "obj"))
                s.frames.push_back(ch);
        s.subjects.push_back({right, true});
        s.subjects.push_back({left, true});
        eachState(c, s, *view, hotspot);

        std::vector<ClipRef> spots;
        for (const ClipRef& ch : view->children())
            if (hotspot(*ch)) spots.push_back(ch);
        for (const ClipRef& h : spots) {
            vary(*view, 0, hotspot);
            // The game raises the hotspot it opens above the rest of the room, and puts it back
            // at its depth when the close-up closes.
            const int depth = view->childIndex(*h);
            view->raiseToTop(*h);
            h->gotoAndStop(2);
            ClipRef cu = h->child(h->name() + "_1");
            if (!cu) continue;
            buttons(false, true, false);
            std::vector<plat::Label> labels = cu->labels();
            if (labels.empty()) labels.push_back({"", 1});
            for (const plat::Label& l : labels) {
                cu->gotoAndStop(l.frame);
                Screen cs = playScreen(level + ", close-up " + h->name() + "_1" +
                                       (l.name.empty() ? "" : " at " + l.name));
                cs.obstructions = {down};
                cs.subjects.push_back({cu, false});
                cs.subjects.push_back({down, true});
                eachState(c, cs, *cu, none);
            }
            h->gotoAndStop(1);
            view->setChildIndex(*h, depth);
        }
    }

    // ---- window pages, over the first room
    scene->gotoAndStop(1);
    if (ClipRef view = scene->child("Clip1")) vary(*view, 0, hotspot);
    if (window) {
        for (const plat::Label& wl : window->labels()) {
            if (wl.name == "empty") continue;
            window->gotoAndStop(wl.frame);
            buttons(true, true, true);
            for (const ClipRef& page : window->children()) {
                std::vector<plat::Label> labels = page->labels();
                if (labels.empty()) labels.push_back({"", 1});
                for (const plat::Label& l : labels) {
                    page->gotoAndStop(l.frame);
                    Screen s = playScreen(level + ", window page " + page->name() + (l.name.empty() ? "" : " at " + l.name));
                    s.obstructions = {right, left, down};
                    s.subjects.push_back({page, false});
                    s.subjects.push_back({close, true});
                    s.frames = {page};
                    eachState(c, s, *page, none);
                }
            }
        }
        window->gotoAndStop("empty");
    }
    buttons(true, false, false);

    // ---- the inventory page: every icon in one of the four places in view, four at a time, as
    // the panel shows them after scrolling
    ClipRef panel = main_->child("pannals");
    ClipRef content = panel ? panel->child("content" + std::to_string(n)) : nullptr;
    if (content) {
        std::vector<ClipRef> icons, places;
        for (const ClipRef& ch : content->children()) {
            if (numbered(ch->name(), "md")) icons.push_back(ch);
            if (numbered(ch->name(), "nn")) places.push_back(ch);
        }
        auto id = [](const ClipRef& c) { return std::stoi(c->name().substr(2)); };
        std::sort(icons.begin(), icons.end(), [&](const ClipRef& a, const ClipRef& b) { return id(a) < id(b); });
        std::sort(places.begin(), places.end(), [&](const ClipRef& a, const ClipRef& b) { return id(a) < id(b); });
        const std::size_t inView = std::min<std::size_t>(4, places.size());
        std::vector<std::pair<double, double>> parked;
        for (const ClipRef& i : icons) parked.push_back({i->x(), i->y()});
        for (std::size_t first = 0; inView > 0 && first < icons.size(); first += inView) {
            for (std::size_t k = 0; k < icons.size(); ++k) {
                const ClipRef& icon = icons[k];
                icon->gotoAndStop(1);
                if (k >= first && k < first + inView) icon->setPos(places[k - first]->x(), places[k - first]->y());
                else icon->setPos(parked[k].first, parked[k].second);
                if (ClipRef count = icon->child("stxt")) count->setText("4");
            }
            Screen s = playScreen(level + ", inventory page with " + icons[first]->name() + " to " +
                                  icons[std::min(first + inView, icons.size()) - 1]->name());
            // The panel's own area: where it lies, above the banner.
            Rect own = panel->stageBounds();
            own.h = std::min(own.bottom(), s.area.bottom()) - own.y;
            s.subjects = {{panel, own, {"into the room", "off the stage", "off the stage", "under the banner advertisement"}}};
            c.check(s);
        }
        for (std::size_t k = 0; k < icons.size(); ++k) icons[k]->setPos(parked[k].first, parked[k].second);
    }

    // ---- the flying picture, each item in turn, in the middle of the room
    if (ClipRef flying = main_->child("called")) {
        const double parkedX = flying->x(), parkedY = flying->y();
        flying->gotoAndStop(n);
        Screen s = playScreen("");
        flying->setPos(s.area.cx(), s.area.cy());
        if (ClipRef pic = flying->child("called" + std::to_string(n))) {
            for (int k = 1; k <= pic->totalFrames(); ++k) {
                pic->gotoAndStop(k);
                s.name = level + ", flying picture of item " + std::to_string(k);
                s.subjects = {{flying, false}};
                c.check(s);
            }
        }
        flying->setPos(parkedX, parkedY);
        flying->gotoAndStop("empty");
    }
}

void Game::shell(Checker& c) {
    const Rect stage{0, 0, plat::Stage::kWidth, plat::Stage::kHeight};
    // The front pages, before any level: no banner yet.
    for (const char* page : {"a2", "a3"}) {
        main_->gotoAndStop(page);
        Screen s;
        s.name = std::string("shell, main timeline at ") + page;
        s.area = stage;
        s.subjects = {{main_, false}};
        c.check(s);
    }
    // The game screen: the banner shows from the first level on and stays.
    gameScreen();
    Screen base;
    base.banner = true;
    base.area = {0, 0, plat::Stage::kWidth, plat::Stage::kHeight - plat::sdl::kBannerHeight};
    base.beyond[3] = "under the banner advertisement";
    ClipRef bar = main_->child("SelectionMc"), panel = main_->child("pannals"), picture = main_->child("PalImg");
    ClipRef chooser = main_->child("LevelSelectMc");
    for (const char* name : {"timetxt", "scoretxt"}) main_->child(name)->setText("");
    bar->gotoAndStop("empty");
    panel->gotoAndStop("empty");
    if (chooser) {
        for (int f = 1; f <= chooser->totalFrames(); ++f) {
            chooser->gotoAndStop(f);
            Screen s = base;
            s.name = "shell, level chooser on frame " + std::to_string(f);
            s.subjects = {{chooser, false}};
            c.check(s);
        }
    }
    // The selection panel over each level's picture.
    bar->gotoAndStop("a1");
    for (const plat::Label& l : picture->labels()) {
        if (l.name == "empty") continue;
        picture->gotoAndStop(l.frame);
        Screen s = base;
        s.name = "shell, selection panel over the level picture " + l.name;
        s.subjects = {{picture, false}, {bar, false}};
        c.check(s);
    }
    picture->gotoAndStop("empty");
    // The dialogs, over level 1's first room in play.
    const std::string sceneName = "LevelMClip1";
    ClipRef scene = p_.library.find(sceneName) ? p_.make(sceneName, sceneName) : nullptr;
    gameScreen();
    panel->gotoAndStop(1);
    if (scene) {
        main_->child("MCClip")->addChild(scene);
        if (ClipRef w = scene->child("InWind")) w->gotoAndStop("empty");
        show(scene->child("UpBtn"), false);
        show(scene->child("DownBtn"), false);
        show(scene->child("CloseBtn"), false);
    }
    for (const char* name : {"HomeMc", "watch_vid", "popUp"}) {
        ClipRef d = main_->child(name);
        if (!d) continue;
        d->setVisible(true);
        Screen s = base;
        s.name = std::string("shell, dialog ") + name;
        s.subjects = {{d, false}};
        c.check(s);
        d->setVisible(false);
    }
    if (scene) scene->removeFromParent();
    // The finish page in each state, with a score.
    ClipRef fin = main_->child("FinPage");
    for (const plat::Label& l : fin->labels()) {
        if (l.name == "empty") continue;
        fin->gotoAndStop(l.frame);
        if (ClipRef t = fin->child("total_txt")) t->setText("1234");
        Screen s = base;
        s.name = "shell, finish page at " + l.name;
        s.subjects = {{fin, false}};
        c.check(s);
    }
    fin->gotoAndStop("empty");
}

}  // namespace layout
