#pragma once
// Build settings: the identifiers of the outside services and the addresses of the pages the game
// opens. The game's own values are compiled in; assets/settings.json (or --settings FILE) may
// override any of them. Identifiers are never printed: warnings name the key, never the value.
#include <array>
#include <string>
#include <vector>

namespace plat {

struct Settings {
    static constexpr int kLevels = 5;

    std::string bannerUnitId = "ca-app-pub-5031768830157659/6087315528";
    std::string interstitialUnitId = "ca-app-pub-5031768830157659/1650483396";
    std::string videoAppId = "app2d51f0c7b3e8a6d914";
    std::string videoZoneId = "vz5c08e1b7d2f96a4e30";
    std::string pushAppId = "9e2b07d3-58fc-41a0-b6e8-d07f2c915be3";
    std::string pushSenderNumber = "31826093172";
    std::string rateAppId = "123456";
    std::string privacyUrl = "https://example.com/privacy";
    // One walkthrough video page per level, level 1 first.
    std::array<std::string, kLevels> walkthroughUrls = {
        "https://example.com/walkthrough/level1", "https://example.com/walkthrough/level2",
        "https://example.com/walkthrough/level3", "https://example.com/walkthrough/level4",
        "https://example.com/walkthrough/level5"};
    std::string ratingPageUrl = "https://example.com/rate";
    // Font for text fields; empty: search the usual places.
    std::string fontFile;
};

struct SettingsLoad {
    Settings settings;                  // defaults where the file said nothing usable
    std::vector<std::string> warnings;  // one per key that was ignored
    std::string error;                  // set when the file as a whole was refused
    bool ok() const { return error.empty(); }
};

// Reads a settings file. Unknown keys are ignored; a key with a value of the wrong type (or a page
// address that the browser would refuse) keeps its default, with a warning naming the key.
// A file that is not a JSON object is an error naming the file, and every value is the default.
// A missing file is an error only when mustExist.
SettingsLoad loadSettings(const std::string& path, bool mustExist);
// The same for text already read; name is what messages call it.
SettingsLoad parseSettings(const std::string& text, const std::string& name);

}  // namespace plat
