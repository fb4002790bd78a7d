// What the shell's code names in the clip tables, checked before the game starts: the screens'
// clips and labels, and for every built level its scene symbol with the view labels its arrows
// lead to, its pages of the inventory panel and of the flying picture, its picture on the
// selection panel, and what the level lists itself (LevelHooks::needs). A clip table that lacks
// one of them would give a blank screen or an empty clip instead of a message.
#include <algorithm>
#include <string>
#include <vector>

#include "com/shell/MainClass.h"
#include "com/shell/Shell.h"

namespace {

constexpr const char* kMain = "MainTimeline";

// Children of the main clip, with the labels the shell moves them to, and their own children.
struct ScreenNeed {
    const char* child;
    std::vector<const char*> labels;
};
const ScreenNeed kScreens[] = {
    {"", {"a1", "a2", "a3", "a4"}},  // the main clip's screens
    {"Load_Mc", {"a1", "a2", "a3"}},
    {"play_btn", {}},
    {"rateBtn", {}},
    {"PrivacyClip", {}},
    {"next_btns", {}},
    {"LevelSelectMc", {"a1"}},
    {"LevelSelectMc.LArr", {}},
    {"LevelSelectMc.RArr", {}},
    {"MCClip", {}},
    {"pannals", {"empty"}},
    {"pannals.Up_Arr", {}},
    {"pannals.Down_Arr", {}},
    {"called", {"empty"}},
    {"PalImg", {"empty"}},
    {"SelectionMc", {"empty", "a1", "a2"}},
    {"SelectionMc.rateBtn", {}},
    {"SelectionMc.play_btn", {}},
    {"SelectionMc.loadbtn", {}},
    {"SelectionMc.hm_btn", {}},
    {"SelectionMc.hint", {}},
    {"timetxt", {}},
    {"scoretxt", {}},
    {"FinPage", {"empty"}},
    {"FinPage.total_txt", {}},
    {"FinPage.rateBtn", {}},
    {"FinPage.again_btn", {}},
    {"FinPage.hm_btn", {}},
    {"HomeMc", {}},
    {"HomeMc.hmeYesBtn", {}},
    {"HomeMc.hmeNoBtn", {}},
    {"watch_vid", {}},
    {"watch_vid.vid_Btn", {}},
    {"watch_vid.vidNo_Btn", {}},
    {"popUp", {}},
    {"popUp.okBtn", {}},
    {"nMc", {"a1", "a2"}},
    {"nMc.ins", {"a1", "a2", "a3", "a4"}},
    {"Loadpan_mc", {"a1", "a2", "a3", "a4"}},
};

void add(std::vector<plat::ClipNeed>& out, const std::string& symbol, const std::string& child,
         const std::vector<std::string>& labels) {
    if (labels.empty()) out.push_back({symbol, child, ""});
    for (const std::string& l : labels) out.push_back({symbol, child, l});
}

}  // namespace

std::vector<plat::ClipNeed> Shell::clipNeeds() {
    std::vector<plat::ClipNeed> out;
    for (const ScreenNeed& s : kScreens) add(out, kMain, s.child, {s.labels.begin(), s.labels.end()});
    // The chooser's frame f shows the button of level ItemClipArr[f].
    for (std::size_t f = 1; f < MainClass::ItemClipArr.size(); ++f)
        add(out, kMain, "LevelSelectMc.l" + std::to_string(MainClass::ItemClipArr[f]), {});
    for (int n = 1; n <= LevelTable::size(); ++n) {
        const LevelHooks* h = LevelTable::at(n);
        if (!h) continue;
        std::vector<std::string> views;
        for (const tbl::TextRows* t : {&MainClass::RIGHTArr, &MainClass::RIGHTGOArr, &MainClass::LEFTArr, &MainClass::LEFTGOArr})
            for (const std::string& l : tbl::row(*t, n))
                if (!l.empty() && std::find(views.begin(), views.end(), l) == views.end()) views.push_back(l);
        add(out, tbl::at(MainClass::SWCArr, n), "", views);
        add(out, kMain, "pannals.content" + std::to_string(n), {});
        add(out, kMain, "called.called" + std::to_string(n), {});
        add(out, kMain, "PalImg", {tbl::label(n)});
        out.insert(out.end(), h->needs.begin(), h->needs.end());
    }
    return out;
}
