// The game as the app and the headless driver start it.
#include "com/Game.h"

#include "com/shell/Shell.h"
#include "platform/platform.h"

namespace escape {

namespace {

class ShellGame : public plat::Game {
public:
    explicit ShellGame(std::vector<LevelEntry> list) : list_(std::move(list)) {}

    void start(plat::Platform& p) override {
        LevelTable::registerLevels(list_);
        MainClass::construct();
        p.stage.root().addChild(MainClass::reg.MainMC);
    }

    void stop() override { Shell::resetAllState(); }

    bool inventory(std::vector<int>& out) const override {
        out.clear();
        if (!loaded()) return false;
        out = *MainClass::reg.ClassRef.array;
        return true;
    }

    std::vector<plat::ClipNeed> needs() const override {
        LevelTable::registerLevels(list_);
        return Shell::clipNeeds();
    }

    std::optional<bool> step(int n) const override {
        if (!loaded() || !tbl::has(*MainClass::reg.ClassRef.HitProcessArr, n) || n < 1) return std::nullopt;
        return tbl::at(MainClass::reg.ClassRef.HitProcessArr, n) == 1;
    }

private:
    std::vector<LevelEntry> list_;

    // A level is loaded while its scene clip exists and its record is current.
    static bool loaded() { return MainClass::reg.currentMovieClip && MainClass::reg.ClassRef.isSet(); }
};

}  // namespace

std::unique_ptr<plat::Game> createGame(std::vector<LevelEntry> list) { return std::make_unique<ShellGame>(std::move(list)); }

}  // namespace escape
