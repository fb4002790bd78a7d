// The game as the app and the headless driver start it.
#include "com/Game.h"

#include "com/shell/Shell.h"
#include "platform/platform.h"

namespace escape {

namespace {

class ShellGame : public plat::Game {
public:
    void start(plat::Platform& p) override {
        LevelTable::installAll();
        MainClass::construct();
        p.stage.root().addChild(MainClass::MainMC);
    }

    void stop() override { Shell::resetAllState(); }

    bool inventory(std::vector<int>& out) const override {
        out.clear();
        if (!loaded()) return false;
        out = *MainClass::ClassRef.array;
        return true;
    }

    std::vector<plat::ClipNeed> needs() const override {
        LevelTable::installAll();
        return Shell::clipNeeds();
    }

    std::optional<bool> step(int n) const override {
        if (!loaded() || !tbl::has(*MainClass::ClassRef.HitProcessArr, n) || n < 1) return std::nullopt;
        return tbl::at(MainClass::ClassRef.HitProcessArr, n) == 1;
    }

private:
    // A level is loaded while its scene clip exists and its record is current.
    static bool loaded() { return MainClass::currentMovieClip && MainClass::ClassRef.isSet(); }
};

}  // namespace

std::unique_ptr<plat::Game> createGame() { return std::make_unique<ShellGame>(); }

}  // namespace escape
