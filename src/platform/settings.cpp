/*
 * Turns a JSON settings file into a Settings value, starting from the compiled-in defaults and
 * overwriting only what passes its checks. loadSettings reads the file and hands its text to
 * parseSettings, which walks a table of string fields and then treats the walkthrough list
 * separately. Trouble with one key adds a warning and the other keys are still read; trouble with
 * the whole file sets error and leaves the defaults.
 */
#include "platform/settings.h"


#include <nlohmann/json.hpp>

#include "platform/browser.h"
#include "platform/files.h"

namespace plat {

namespace {

using nlohmann::json;

enum class Kind { Text, Url };

struct Field {
    const char* key;
    std::string Settings::*member;
    Kind kind;
};

// Each row ties a key to the member it overrides, so a new string setting needs a member and a row
// here. walkthroughUrls is not listed because it is an array.
const Field kFields[] = {
    {"bannerUnitId", &Settings::bannerUnitId, Kind::Text},
    {"interstitialUnitId", &Settings::interstitialUnitId, Kind::Text},
    {"videoAppId", &Settings::videoAppId, Kind::Text},
    {"videoZoneId", &Settings::videoZoneId, Kind::Text},
    {"pushAppId", &Settings::pushAppId, Kind::Text},
    {"pushSenderNumber", &Settings::pushSenderNumber, Kind::Text},
    {"rateAppId", &Settings::rateAppId, Kind::Text},
    {"privacyUrl", &Settings::privacyUrl, Kind::Url},
    {"ratingPageUrl", &Settings::ratingPageUrl, Kind::Url},
    {"fontFile", &Settings::fontFile, Kind::Text},
};

std::string quoted(const std::string& s) { return "'" + s + "'"; }

void readWalkthroughs(const json& v, SettingsLoad& out) {
    const char* key = "walkthroughUrls";
    if (!v.is_array() || v.size() != static_cast<std::size_t>(Settings::kLevels)) {
        out.warnings.push_back("setting " + quoted(key) + " must be a list of " +
                               std::to_string(Settings::kLevels) + " addresses; using the default");
        return;
    }
    // Collected in a local array and stored only once every entry has passed, so a bad entry 3
    // leaves no mix of new and default addresses.
    std::array<std::string, Settings::kLevels> urls;
    for (std::size_t i = 0; i < urls.size(); ++i) {
        // The type test comes first because reading a JSON value of another type as a string
        // throws.
        if (!v[i].is_string() || !Browser::acceptable(v[i].get<std::string>())) {
            out.warnings.push_back("setting " + quoted(key) + " entry " + std::to_string(i + 1) +
                                   " is not an http or https address; using the default list");
            return;
        }
        urls[i] = v[i].get<std::string>();
    }
    out.settings.walkthroughUrls = urls;
}

}  // namespace

SettingsLoad parseSettings(const std::string& text, const std::string& name) {
    SettingsLoad out;
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        // The parser's own message quotes the text around the fault, which may be an identifier:
        // only the position is given.
        out.error = "settings file " + quoted(name) + " is not valid JSON (near byte " + std::to_string(e.byte) + ")";
        return out;
    }
    if (!doc.is_object()) {
        out.error = "settings file " + quoted(name) + " does not hold a JSON object";
        return out;
    }
    for (const Field& f : kFields) {
        auto it = doc.find(f.key);
        if (it == doc.end()) continue;
        if (!it->is_string()) {
            out.warnings.push_back("setting " + quoted(f.key) + " is not a string; using the default");
            continue;
        }
        std::string value = it->get<std::string>();
        // Only Url values are checked; a Text value is taken as it is, even when empty.
        if (f.kind == Kind::Url && !Browser::acceptable(value)) {
            out.warnings.push_back("setting " + quoted(f.key) + " is not an http or https address; using the default");
            continue;
        }
        out.settings.*f.member = std::move(value);
    }
    if (auto it = doc.find("walkthroughUrls"); it != doc.end()) readWalkthroughs(*it, out);
    return out;
}

SettingsLoad loadSettings(const std::string& path, bool mustExist) {
    FileRead r = readRegularFile(path, kMaxSettingsBytes);
    if (!r.ok()) {
        SettingsLoad out;
        // An absent optional file gives the defaults with ok() true; a file refused for another
        // reason is an error even when it is optional.
        if (mustExist || r.status != FileRead::Status::Missing)
            out.error = "cannot read settings file " + quoted(path) + ": it " + r.reason;
        return out;
    }
    return parseSettings(r.text, path);
}

}  // namespace plat
