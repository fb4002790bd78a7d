// The stores after level 1's scripted play-through has reached its first finish page: the state
// store holds the record's start values, the level's row of the progress table is zero and the other
// levels' rows are still stored, and the timer store holds the finished run's score, the one the
// finish page showed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/driver.h"
#include "com/Game.h"
#include "com/shell/LevelApi.h"
#include "com/level1/Level1.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

const json kOtherRows = json::parse(R"(["", ["", 0, 0, 0, false], ["", 3, 1, 4, true], ["", 2, 0, 0, false],
                                           ["", 0, 0, 0, false], ["", 5, 2, 9, true]])");

std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A one-based table of `size` entries, each 0.
void expectZeros(const json& t, std::size_t size, const char* what) {
    ASSERT_TRUE(t.is_array()) << what;
    ASSERT_EQ(t.size(), size + 1) << what;
    EXPECT_EQ(t[0], "") << what;
    for (std::size_t i = 1; i <= size; ++i) EXPECT_EQ(t[i], 0) << what << " " << i;
}

}  // namespace

TEST(Level1PlayThrough, TheFinishLeavesTheStoresAtTheirStartValuesAndTheRowZero) {
    const fs::path dir = fs::temp_directory_path() / ("escape-level1-finish-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "mainsharedshhh.json") << json{{"FrameArr", kOtherRows}}.dump();

    // The play-through up to the end of its first run, on the finish page.
    const std::string whole = readFile(fs::path(ESCAPE_TEST_DIR) / "level1" / "level1_playthrough.script");
    const std::size_t end = whole.find("# ---- run 2");
    ASSERT_NE(end, std::string::npos);
    const std::string firstRun = whole.substr(0, end) + "expect FinPage label a1\n";
    std::smatch m;
    ASSERT_TRUE(std::regex_search(firstRun, m, std::regex("expect FinPage.total_txt text \"([0-9]+)\"")));
    const int shown = std::stoi(m[1]);

    LevelTable::clearAll();
    escape::DriverOptions o;
    o.assetsDir = ESCAPE_ASSET_DIR;
    o.saveDir = dir.string();
    std::ostringstream out;
    const int rc = escape::runScriptText(firstRun, "level1 first run", o, [] { return escape::createGame(); }, out);
    LevelTable::clearAll();
    ASSERT_EQ(rc, 0) << out.str();

    json main = json::parse(readFile(dir / "mainsharedshhh.json"));
    EXPECT_EQ(main.at("FrameArr").at(1), json::parse(R"(["", 0, 0, 0, false])"));
    for (std::size_t n = 2; n <= 5; ++n) EXPECT_EQ(main["FrameArr"][n], kOtherRows[n]) << "row " << n;

    json s = json::parse(readFile(dir / "level1shared.json"));
    EXPECT_EQ(s.size(), 16u);
    expectZeros(s.at("CompleteArr"), 30, "CompleteArr");
    expectZeros(s.at("HitProcessArr"), 53, "HitProcessArr");
    expectZeros(s.at("ObjectTakeArr"), 32, "ObjectTakeArr");
    expectZeros(s.at("MHitArr"), 4, "MHitArr");
    expectZeros(s.at("MPHitArr"), 4, "MPHitArr");
    EXPECT_EQ(s.at("MHitObjArr"), json::parse(R"(["", 8, 3, 7, 19])"));
    EXPECT_EQ(s.at("MHitValArr"), json::parse(R"(["", 40, 41, 42, 43])"));
    EXPECT_EQ(s.at("array"), json::array());
    EXPECT_EQ(s.at("total"), 32);
    for (const char* c : {"OBJECT4COUNT", "OBJECT4HITCOUNT", "OBJECT4COUNT_1", "OBJECT4COUNT_2", "OBJECT4COUNT_3",
                          "OBJECT4COUNT_4"})
        EXPECT_EQ(s.at(c), 0) << c;
    const json& rows = s.at("ZoomCheckArray");
    ASSERT_EQ(rows.size(), 31u);
    for (std::size_t k = 1; k <= 30; ++k)
        for (std::size_t j = 1; j < rows[k].size(); ++j) EXPECT_EQ(rows[k][j], 0) << "row " << k;

    // The play record keeps the finished run's countdown and score: seven points a second.
    json t = json::parse(readFile(dir / "sublevel1shared.json"));
    EXPECT_EQ(t.at("score"), shown);
    EXPECT_DOUBLE_EQ(t.at("timeCnt").get<double>(), 480.0 - shown / 7.0);
    EXPECT_EQ(t.at("gameStatus"), false);
    fs::remove_all(dir);
}
