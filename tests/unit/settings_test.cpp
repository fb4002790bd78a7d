/*
 * Checks how settings are read from JSON text or from a file, and what is left when the input is
 * bad. A refused value keeps its default and adds a warning, while text that is not a JSON object,
 * or a required file that is missing, gives an error. Most tests compare the result with a
 * default-constructed Settings, and several check that messages name the key or file without
 * quoting the refused content.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/settings.h"

using plat::loadSettings;
using plat::parseSettings;
using plat::Settings;

namespace {

// Compares field by field, so a field added to Settings must be added here too. Otherwise a wrong
// value in it would pass unnoticed wherever defaults are expected.
bool sameSettings(const Settings& a, const Settings& b) {
    return a.bannerUnitId == b.bannerUnitId && a.interstitialUnitId == b.interstitialUnitId &&
           a.videoAppId == b.videoAppId && a.videoZoneId == b.videoZoneId && a.pushAppId == b.pushAppId &&
           a.pushSenderNumber == b.pushSenderNumber && a.rateAppId == b.rateAppId && a.privacyUrl == b.privacyUrl &&
           a.walkthroughUrls == b.walkthroughUrls && a.ratingPageUrl == b.ratingPageUrl && a.fontFile == b.fontFile;
}

std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v) s += x + "\n";
    return s;
}

}  // namespace

TEST(Settings, ShippedFileHoldsTheCompiledInValues) {
    // The flag makes the file required, so a missing asset fails here instead of quietly yielding
    // the same defaults.
    auto r = loadSettings(std::string(ESCAPE_ASSET_DIR) + "/settings.json", true);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.warnings.empty()) << joined(r.warnings);
    // Ties the asset to the defaults in code: a value changed in one place must be changed in the
    // other.
    EXPECT_TRUE(sameSettings(r.settings, Settings{}));
}

TEST(Settings, GoodValuesReplaceDefaultsAndUnknownKeysAreIgnored) {
    auto r = parseSettings(R"({
        "videoZoneId": "zone-from-file",
        "privacyUrl": "HTTPS://example.org/p",
        "walkthroughUrls": ["https://a/1", "https://a/2", "https://a/3", "https://a/4", "https://a/5"],
        "fontFile": "/fonts/x.ttf",
        "someFutureKey": {"nested": [1, 2]}
    })", "t.json");
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.warnings.empty()) << joined(r.warnings);
    EXPECT_EQ(r.settings.videoZoneId, "zone-from-file");
    // The URL scheme is accepted in capitals, and the value is kept as written.
    EXPECT_EQ(r.settings.privacyUrl, "HTTPS://example.org/p");
    EXPECT_EQ(r.settings.walkthroughUrls[4], "https://a/5");
    EXPECT_EQ(r.settings.fontFile, "/fonts/x.ttf");
    // A key absent from the text keeps its default and causes no warning.
    EXPECT_EQ(r.settings.bannerUnitId, Settings{}.bannerUnitId);
}

TEST(Settings, WrongTypeKeepsTheDefaultAndWarnsByKeyOnly) {
    struct Case {
        const char* json;
        const char* key;
        const char* leak;  // part of the refused value, which must not be shown
    };
    // Besides wrong JSON types, the cases cover URLs with a refused scheme and walkthrough lists
    // that are too short or hold one bad entry among five. One bad entry refuses the whole list,
    // and the warning must not quote its good entries either.
    const Case cases[] = {
        {R"({"videoZoneId": 31415926})", "videoZoneId", "31415926"},
        {R"({"pushSenderNumber": 27182818})", "pushSenderNumber", "27182818"},
        {R"({"bannerUnitId": ["ca-app-pub-secret"]})", "bannerUnitId", "secret"},
        {R"({"rateAppId": null})", "rateAppId", "null"},
        {R"({"fontFile": false})", "fontFile", "false"},
        {R"({"privacyUrl": "javascript:void(0)//secret"})", "privacyUrl", "secret"},
        {R"({"ratingPageUrl": "market://details?id=secret"})", "ratingPageUrl", "secret"},
        {R"({"walkthroughUrls": "https://secret/1"})", "walkthroughUrls", "secret"},
        {R"({"walkthroughUrls": ["https://secret/1", "https://a/2"]})", "walkthroughUrls", "secret"},
        {R"({"walkthroughUrls": ["https://a/1", "https://a/2", 3, "https://a/4", "https://secret/5"]})",
         "walkthroughUrls", "secret"},
        {R"({"walkthroughUrls": ["https://a/1", "https://a/2", "file:///secret", "https://a/4", "https://a/5"]})",
         "walkthroughUrls", "secret"},
    };
    for (const auto& k : cases) {
        auto r = parseSettings(k.json, "t.json");
        // A refused value is a warning, not an error, so the result still counts as ok.
        ASSERT_TRUE(r.ok()) << k.json;
        ASSERT_EQ(r.warnings.size(), 1u) << k.json;
        EXPECT_NE(r.warnings[0].find(k.key), std::string::npos) << r.warnings[0];
        EXPECT_EQ(r.warnings[0].find(k.leak), std::string::npos) << k.json;
        EXPECT_TRUE(sameSettings(r.settings, Settings{})) << k.json;
    }
}

TEST(Settings, OneBadKeyDoesNotCostTheOthers) {
    auto r = parseSettings(R"({"videoAppId": 7, "videoZoneId": "z", "walkthroughUrls": [], "rateAppId": "9"})", "t.json");
    ASSERT_TRUE(r.ok());
    // One warning for the number in videoAppId and one for the empty list. The two good keys,
    // which come after a bad one, are still taken.
    EXPECT_EQ(r.warnings.size(), 2u) << joined(r.warnings);
    EXPECT_EQ(r.settings.videoAppId, Settings{}.videoAppId);
    EXPECT_EQ(r.settings.walkthroughUrls, Settings{}.walkthroughUrls);
    EXPECT_EQ(r.settings.videoZoneId, "z");
    EXPECT_EQ(r.settings.rateAppId, "9");
}

TEST(Settings, FileThatIsNotAJsonObjectIsAnErrorNamingTheFile) {
    // The first three do not parse: a missing comma, an unclosed string and empty text. The last
    // two are valid JSON, but not objects.
    const char* cases[] = {
        R"({"bannerUnitId": "ca-app-pub-1234567890/secret" "interstitialUnitId": "x"})",
        R"({"videoZoneId": "vz-secret)",
        "",
        "[1, 2, 3]",
        R"("just a string")",
    };
    for (const char* text : cases) {
        auto r = parseSettings(text, "broken-settings.json");
        EXPECT_FALSE(r.ok()) << text;
        EXPECT_NE(r.error.find("broken-settings.json"), std::string::npos) << r.error;
        EXPECT_EQ(r.error.find("secret"), std::string::npos) << r.error;
        // Even after an error the settings hold the full defaults, with nothing half read.
        EXPECT_TRUE(sameSettings(r.settings, Settings{}));
    }
}

TEST(Settings, MissingFileIsAnErrorOnlyWhenAskedFor) {
    const std::string path = ::testing::TempDir() + "escape-no-such-settings.json";
    auto optional = loadSettings(path, false);
    // An optional file that is missing counts as success with defaults.
    EXPECT_TRUE(optional.ok());
    EXPECT_TRUE(sameSettings(optional.settings, Settings{}));

    auto required = loadSettings(path, true);
    EXPECT_FALSE(required.ok());
    EXPECT_NE(required.error.find(path), std::string::npos) << required.error;
}

TEST(Settings, LoadsFromAFile) {
    const std::string path = ::testing::TempDir() + "escape-settings-test.json";
    {
        // The inner scope closes the stream, so the text is on disk before the file is loaded.
        std::ofstream out(path);
        out << R"({"pushAppId": "from-disk", "privacyUrl": 1})";
    }
    auto r = loadSettings(path, true);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.settings.pushAppId, "from-disk");
    // The number given for privacyUrl shows that a file goes through the same checks as text
    // passed in directly.
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_NE(r.warnings[0].find("privacyUrl"), std::string::npos);
    std::remove(path.c_str());
}
