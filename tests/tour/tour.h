#pragma once
// A level's play-through as a tour of what it shows: the real game, in process, on the headless
// driver, stopping at each room, close-up, window page, dialog, the first glow in a close-up, the
// inventory full and the finish page. The stops are found in the play-through script itself (the
// line that checks a room's label, a close-up shown, a page's label, ...), so the tour follows the
// script wherever it goes and needs none of the level's code names.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/overlay.h"

namespace plat {
class Stage;
}

namespace tour {

enum class Kind { Room, CloseUp, Page, Shell, Inventory, Glow, Finish };

struct Stop {
    std::string name;  // also a file name: letters, digits and '-'
    Kind kind;
};

// The play-through up to its first finish page, with a driver line after each line that marks a
// stop (and a probe for a glow after every tap and settled frame).
struct Plan {
    std::string script;
    std::string name;  // the play-through's, for messages
};
Plan plan(const std::string& playthroughText, const std::string& name = "level1_playthrough.script");
// tests/level<N>/level<N>_playthrough.script, read from the source tree.
std::string playthroughText(int level = 1);
// That play-through's plan.
Plan levelPlan(int level);

// Called at each stop with the stage as the game shows it (and what the services show over it);
// returns whether the tour goes on.
using AtStop = std::function<bool(const Stop&, plat::Stage&, const plat::OverlayState&)>;

// Called at every line where the tour may stop or look (each tap and each single frame), before
// any stop there.
using Between = std::function<void(plat::Stage&, const plat::OverlayState&)>;

struct RunOptions {
    bool everyShowing = false;  // stop again each time a stop shows anew, not only the first time
    Between between;
};

// Runs the plan on a fresh game in a temporary save folder. Returns the driver's exit code (0: the
// play-through passed, or was ended by at); messages go to out.
int run(const Plan& p, const AtStop& at, std::ostream& out, const RunOptions& options = {});

// Whether a glow shows anywhere on the stage.
bool glowShows(const plat::Stage& stage);

// The views the play-through shows, in order: the rooms and close-ups, and a close-up that first
// shows a glow after it opened.
bool isView(const Stop& s);

}  // namespace tour
