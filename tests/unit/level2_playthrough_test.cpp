// The stores after level 2's scripted play-through has reached the finish page: the state store
// holds the record's start values (hotspot 9 locked again), the level's row of the progress table
// is zero and the other levels' rows are still stored.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/driver.h"
#include "com/Game.h"
#include "com/LevelApi.h"
#include "com/level2/Level2.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// A file that cannot be opened gives an empty string. The callers notice: json::parse throws on
// it, and the search for the script's marker finds nothing.
std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(Level2PlayThrough, TheFinishLeavesTheStoresAtTheirStartValuesAndTheRowZero) {
    // The empty string at index 0 makes row n sit at index n. Rows 1, 3 and 5 hold values other
    // than zero, so wiping them by mistake would show.
    const json other = json::parse(R"(["", ["", 3, 1, 4, true], ["", 0, 0, 0, false], ["", 2, 0, 0, false],
                                       ["", 0, 0, 0, false], ["", 5, 2, 9, true]])");
    // The process id keeps test processes running side by side out of each other's stores.
    const fs::path dir = fs::temp_directory_path() / ("escape-level2-finish-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the driver reads it.
    std::ofstream(dir / "mainsharedshhh.json") << json{{"FrameArr", other}}.dump();

    LevelTable::clearAll();
    Level2::install(LevelTable::levels[2]);
    escape::DriverOptions o;
    o.assetsDir = ESCAPE_ASSET_DIR;
    o.saveDir = dir.string();
    std::ostringstream out;
    // The play-through up to its finish page (before play again).
    const std::string whole = readFile(fs::path(ESCAPE_TEST_DIR) / "level2" / "level2_playthrough.script");
    const std::size_t end = whole.find("# ---- play again");
    // Without the marker, end would be npos and substr would return the whole script, running on
    // past the finish page.
    ASSERT_NE(end, std::string::npos);
    const std::string run = whole.substr(0, end) + "expect FinPage label a2\n";
    const int rc = escape::runScriptText(run, "level2 play-through", o, [] { return escape::createGame(); }, out);
    // Cleared before the result is asserted, so a failed run does not leave level 2 installed for
    // later tests.
    LevelTable::clearAll();
    ASSERT_EQ(rc, 0) << out.str();

    json main = json::parse(readFile(dir / "mainsharedshhh.json"));
    EXPECT_EQ(main.at("FrameArr").at(2), json::parse(R"(["", 0, 0, 0, false])"));
    for (std::size_t n : {1u, 3u, 4u, 5u}) EXPECT_EQ(main["FrameArr"][n], other[n]) << "row " << n;

    json s = json::parse(readFile(dir / "level2shared.json"));
    EXPECT_EQ(s.size(), 10u);
    json locked = json::array({""});
    // Gives 38 entries: the empty string, then 37 flags with a 1 at index 9 alone.
    for (int k = 1; k <= 37; ++k) locked.push_back(k == 9 ? 1 : 0);
    EXPECT_EQ(s.at("CompleteArr"), locked);
    for (const auto& [key, size] : {std::pair<const char*, int>{"HitProcessArr", 74}, {"ObjectTakeArr", 48},
                                    {"MHitArr", 3}, {"MHitArr1", 2}}) {
        json zeros = json::array({""});
        for (int i = 0; i < size; ++i) zeros.push_back(0);
        EXPECT_EQ(s.at(key), zeros) << key;
    }
    EXPECT_EQ(s.at("MHitObjArr"), json::parse(R"(["", 12, 13, 37])"));
    EXPECT_EQ(s.at("MHitObjArr1"), json::parse(R"(["", 14, 28])"));
    EXPECT_EQ(s.at("array"), json::array());
    EXPECT_EQ(s.at("total"), 48);
    json t = json::parse(readFile(dir / "sublevel2shared.json"));
    // The play record is not reset along with the state store: the score earned is still there
    // after the finish.
    EXPECT_GT(t.at("score").get<int>(), 0);
    fs::remove_all(dir);
}
