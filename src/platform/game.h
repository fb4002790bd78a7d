#pragma once
// What the app and the headless driver need of a game: start it on a platform, forget it (an app
// killed and started again), and a few read-only probes for scripted checks.
#include <optional>
#include <string>
#include <vector>

namespace plat {

class Platform;

// A name the game's code asks the clip tables for: a symbol; in it, a child reached by a dotted
// path of child names (empty: the symbol itself); and a label of that symbol or child (empty:
// none). Checked before the game starts (assets::missingNeeds).
struct ClipNeed {
    std::string symbol, child, label;
};

class Game {
public:
    virtual ~Game() = default;
    // Builds the main clip and puts it on the stage.
    virtual void start(Platform& p) = 0;
    // Forgets every piece of game state kept in memory (the process dies); nothing is saved.
    virtual void stop() = 0;
    // The current level's inventory, newest first; false when no level is loaded.
    virtual bool inventory(std::vector<int>& out) const {
        out.clear();
        return false;
    }
    // The current level's progress step n; empty when no level is loaded or n is out of range.
    virtual std::optional<bool> step(int n) const {
        (void)n;
        return std::nullopt;
    }
    // Every symbol, child and label the game's code names; the app refuses to start the game
    // while the clip tables lack any of them.
    virtual std::vector<ClipNeed> needs() const { return {}; }
};

}  // namespace plat
