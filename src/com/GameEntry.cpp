#include "com/Game.h"

#include "platform/platform.h"

namespace escape {

namespace {
// Until the shell lands, the game is the main timeline alone.
class EmptyGame : public plat::Game {
public:
    void start(plat::Platform& p) override { p.stage.root().addChild(p.make("MainTimeline", "main")); }
    void stop() override {}
};
}  // namespace

std::unique_ptr<plat::Game> createGame() { return std::make_unique<EmptyGame>(); }

}  // namespace escape
