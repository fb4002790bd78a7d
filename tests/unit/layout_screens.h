#pragma once
// The game's screens for the layout check, built from the clip tables on the stage the way the game
// places its clips: the main timeline on its game screen with the in-game bar, the inventory panel
// on the level's page and the banner advertisement; the level's scene in the play container on
// each of its views, each hotspot open on its close-up, the inspection window on each of its pages;
// and the shell's own screens.
//
// No game code runs: clips are placed and moved to their frames as the game moves them, and the
// buttons are shown as the game shows them:
// - in a room, both arrows (a room may show either as play goes on; the up button never shows);
// - in a close-up, the down button alone;
// - over a window page, its close button, and the arrows and the down button (the window opens
//   over a room or a close-up); the close button belongs on the page, but nothing of the page may
//   lie under it all the same (its texts, its tappable things).
//
// Each state of a room, close-up or page is judged with its parts in each of their states in
// turn: on the n-th look, every part below it shows its n-th label (or frame, for a part without
// labels), or its last one when it has fewer.
#include <string>

#include "layout_check.h"
#include "platform/platform.h"

namespace layout {

class Game {
public:
    // The main timeline on the platform's stage, its game screen shown.
    explicit Game(plat::Platform& p);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Level n: every room, close-up and window page in each state, its inventory page with every
    // icon in a place, its flying picture with every item, each with the in-game bar above.
    // False when the tables have no scene for level n.
    bool level(int n, Checker& c);
    // The title and instructions pages, the level chooser on each of its frames, the selection
    // panel over each level's picture, the home and hint dialogs, the no-internet pop-up, and the
    // finish page in each state.
    void shell(Checker& c);

private:
    void gameScreen();
    void levelScreens(int n, const std::string& name, const plat::ClipRef& scene, Checker& c);
    Screen playScreen(const std::string& name) const;

    plat::Platform& p_;
    plat::ClipRef main_;
};

}  // namespace layout
