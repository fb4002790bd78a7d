#include "tour/tour.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>

#include "app/driver.h"
#include "com/Game.h"
#include "platform/stage.h"

namespace tour {

namespace {

constexpr const char* kProbe = "?glow";

std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> w;
    std::istringstream in(line);
    for (std::string s; in >> s;) {
        if (s[0] == '#') break;
        w.push_back(s);
    }
    return w;
}

std::vector<std::string> parts(const std::string& path) {
    std::vector<std::string> p;
    std::size_t at = 0;
    for (;;) {
        std::size_t dot = path.find('.', at);
        p.push_back(path.substr(at, dot == std::string::npos ? std::string::npos : dot - at));
        if (dot == std::string::npos) return p;
        at = dot + 1;
    }
}

// The finish page shown (each level has a label of its own on it).
bool isFinish(const std::vector<std::string>& w) {
    return w.size() == 4 && w[0] == "expect" && w[1] == "FinPage" && w[2] == "label" && w[3] != "empty";
}

int inventoryCount(const std::vector<std::string>& w) {
    if (w.size() < 2 || w[0] != "expect" || w[1] != "inventory") return -1;
    return static_cast<int>(w.size()) - 2;
}

// The stop a line of the script marks, or "".
std::string stopOf(const std::vector<std::string>& w) {
    if (w.size() < 3 || w[0] != "expect") return "";
    if (isFinish(w)) return "finish";
    std::vector<std::string> p = parts(w[1]);
    const std::string& what = w[2];
    const bool label = what == "label" && w.size() == 4 && w[3] != "empty";
    // The scene in the play container: its label is the room shown.
    if (p.size() == 2 && p[0] == "MCClip" && label) return "room-" + w[3];
    // A hotspot's close-up: hotspot mK holds mK_1.
    if (p.size() >= 2 && what == "visible" && p.back() == p[p.size() - 2] + "_1") return "closeup-" + p[p.size() - 2];
    // The scene's window of inspection pages.
    if (p.size() == 3 && p[0] == "MCClip" && p[2] == "InWind" && label) return "page-" + w[3];
    // What the shell shows over the level: dialogs, panels.
    if (p.size() == 1 && what == "visible") return "shell-" + p[0];
    if (p.size() == 1 && label) return "shell-" + p[0] + "-" + w[3];
    return "";
}

Kind kindOf(const std::string& name) {
    if (name.rfind("room-", 0) == 0) return Kind::Room;
    if (name.rfind("closeup-", 0) == 0) return Kind::CloseUp;
    if (name.rfind("page-", 0) == 0) return Kind::Page;
    if (name.rfind("glow-", 0) == 0) return Kind::Glow;
    if (name == "inventory-full") return Kind::Inventory;
    if (name == "finish") return Kind::Finish;
    return Kind::Shell;
}

bool anyGlow(const plat::Clip& c) {
    if (!c.visible()) return false;
    if (!c.filters().empty()) return true;
    for (const auto& k : c.children())
        if (anyGlow(*k)) return true;
    return false;
}

}  // namespace

std::string playthroughText(int level) {
    const std::string n = std::to_string(level);
    std::ifstream in(std::string(ESCAPE_TEST_DIR) + "/level" + n + "/level" + n + "_playthrough.script", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

Plan levelPlan(int level) {
    return plan(playthroughText(level), "level" + std::to_string(level) + "_playthrough.script");
}

Plan plan(const std::string& text, const std::string& name) {
    std::vector<std::string> lines;
    {
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);) lines.push_back(l);
    }
    // The first run ends on the first finish page; its fullest inventory is the one shown.
    std::size_t end = lines.size();
    int most = 0;
    std::size_t fullest = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::vector<std::string> w = split(lines[i]);
        if (isFinish(w)) {
            end = i + 1;
            break;
        }
        int n = inventoryCount(w);
        if (n > most) {
            most = n;
            fullest = i;
        }
    }
    Plan p;
    p.name = name;
    for (std::size_t i = 0; i < end; ++i) {
        p.script += lines[i] + "\n";
        std::vector<std::string> w = split(lines[i]);
        std::string stop = stopOf(w);
        if (!stop.empty()) p.script += "screenshot " + stop + "\n";
        if (i == fullest) p.script += "screenshot inventory-full\n";
        // A glow may show for a frame only (a token selected, then swapped by the next tap).
        if ((w.size() == 2 && w[0] == "frames" && w[1] == "1") || (!w.empty() && w[0] == "tap"))
            p.script += std::string("screenshot ") + kProbe + "\n";
    }
    return p;
}

bool glowShows(const plat::Stage& stage) { return anyGlow(const_cast<plat::Stage&>(stage).root()); }

bool isView(const Stop& s) { return s.kind == Kind::Room || s.kind == Kind::CloseUp || s.kind == Kind::Glow; }

int run(const Plan& p, const AtStop& at, std::ostream& out, const RunOptions& options) {
    namespace fs = std::filesystem;
    std::string dir = (fs::temp_directory_path() / "escape-tour-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        out << "cannot make a save folder under " << fs::temp_directory_path() << "\n";
        return 2;
    }
    std::set<std::string> seen;
    std::string lastView;           // the room or close-up shown last
    std::set<std::string> glowing;  // views that showed a glow (at their stop, or later)
    bool ended = false;
    escape::DriverOptions o;
    o.assetsDir = ESCAPE_ASSET_DIR;
    o.saveDir = dir;
    std::string shown;  // the stop shown now: a stop that shows anew is a new showing
    o.screenshot = [&](plat::Stage& stage, const plat::OverlayState& ov, const std::string& name, std::string*) {
        if (options.between) options.between(stage, ov);
        std::string stopName = name;
        if (name == kProbe) {
            if (lastView.empty() || glowing.count(lastView) || !glowShows(stage)) return true;
            glowing.insert(lastView);
            stopName = "glow-" + lastView.substr(lastView.find('-') + 1);
        }
        Kind k = kindOf(stopName);
        if (k == Kind::Room || k == Kind::CloseUp) {
            lastView = stopName;
            if (!seen.count(stopName) && glowShows(stage)) glowing.insert(stopName);
        }
        const bool first = seen.insert(stopName).second;
        if (!first && !(options.everyShowing && stopName != shown)) return true;
        shown = stopName;
        // Ending the tour here fails the driver's screenshot line, which ends the script.
        ended = !at(Stop{stopName, k}, stage, ov);
        return !ended;
    };
    std::ostringstream log;
    int rc = escape::runScriptText(p.script, p.name + " (tour)", o,
                                   [] { return escape::createGame(); }, log);
    std::error_code ec;
    fs::remove_all(dir, ec);
    if (ended) return 0;
    out << log.str();
    return rc;
}

}  // namespace tour
