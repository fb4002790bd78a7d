#pragma once
// The platform the game runs on: one object holding the clock, the stage, the symbol library, the
// stores, the network, the browser, the app lifecycle, the settings and the outside services.
// Game code reaches the running one through plat::P().
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/browser.h"
#include "platform/clock.h"
#include "platform/network.h"
#include "platform/overlay.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/stage.h"
#include "platform/store.h"
#include "platform/symbol.h"

namespace plat {


class Platform {
public:
    struct Options {
        bool headless = true;      // virtual clock, simulated network, recording browser
        std::string saveDir;       // empty: the default save folder
        std::string settingsFile;  // empty: assets/settings.json when present
        std::string assetsDir;     // the authored clips (assets::createPlatform loads them)
        // Further clip folders loaded on top, in order: a symbol of the same name replaces the
        // one loaded before (a test level in place of a level's pages). Each folder must hold
        // every symbol its own symbols place.
        std::vector<std::string> extraAssetsDirs;
        bool memoryStores = false; // unit tests: stores in memory
    };

    // Builds a platform on a symbol library and makes it the current one; null with a message when
    // the settings cannot be loaded. assets::createPlatform loads the library from the clip folders
    // of the options and calls this.
    static std::unique_ptr<Platform> create(const Options& opt, Library library, std::string* error);
    // A bare platform for unit tests: no assets, stores in memory, simulated everything.
    static std::unique_ptr<Platform> forTests();
    // Waits until what was saved is on the disk (quitting, closing the window, the driver's end).
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    Clock clock;
    Stage stage{clock};
    Library library;
    Settings settings;
    App app;
    std::unique_ptr<Stores> stores;
    std::unique_ptr<Network> network;
    std::unique_ptr<Browser> browser;
    std::unique_ptr<Services> services;
    // Problems found at start that the game runs on through, one line each, for the app to print:
    // settings ignored, a save folder that cannot be written.
    std::vector<std::string> warnings;

    Tweens& tweens() { return stage.tweens(); }
    const Options& options() const { return options_; }
    // A number in [0, 1).
    double random();
    // A new instance of a library symbol (an empty clip when the library has no such symbol).
    ClipRef make(const std::string& symbol, const std::string& name = "");

    SimNetwork* simNetwork() { return dynamic_cast<SimNetwork*>(network.get()); }
    RecordingBrowser* recordingBrowser() { return dynamic_cast<RecordingBrowser*>(browser.get()); }
    OverlayState overlays();

    // The app is killed and started again: timers, the display list, services and cached stores
    // are dropped; the save folder, the settings and the library stay. The kill comes once what
    // was saved is on the disk.
    void restart();

private:
    Platform() = default;
    void buildServices();
    Options options_;
    std::mt19937 rng_{20261231u};
};

// The platform the game runs on now.
Platform& P();
bool hasPlatform();

}  // namespace plat
