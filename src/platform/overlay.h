#pragma once
// What the outside services show over the game: drawn by the window and in screenshots.

namespace plat {

struct OverlayState {
    bool banner = false;                 // a banner strip along the bottom of the stage
    bool interstitial = false;           // a full-window advertisement ...
    double interstitialSecondsLeft = 0;  // ... with its countdown
    bool video = false;                  // a full-window video advertisement ...
    double videoSecondsLeft = 0;         // ... with its countdown
};

}  // namespace plat
