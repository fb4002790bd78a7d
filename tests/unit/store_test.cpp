/*
 * Checks saving from the single value up to whole games that are killed while they save. Values
 * are sent through JSON text; stores are then written and reopened on a FileBackend in a temporary
 * folder, or on a MemoryBackend that counts writes and can be told to fail. The last part plays
 * the test level along the roads in kRoads: a first pass counts a road's storage operations, and
 * further passes cut the folder off after 0, 1, 2 and so on of them, after which a new start must
 * find the stores in agreement. That cut is made by KilledAfter or by FileBackend's step hook,
 * while KilledMidFlushLeavesOldOrNewContents kills a real child process.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/store.h"
#include "platform/store_writer.h"
#include "platform/value.h"
#include "held_disk.h"
#include "temp_dir.h"
#include "testlevel_rig.h"

namespace fs = std::filesystem;
using plat::FileBackend;
using plat::MemoryBackend;
using plat::Store;
using plat::Stores;
using plat::Value;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Names the array type outright, so that a braced list of mixed literals, nested ones included,
// becomes one array value.
Value::Array arr(std::initializer_list<Value> items) { return Value::Array(items); }

// Through text, the way a value reaches a file and comes back.
std::optional<Value> throughText(const Value& v) {
    // The dump and the parse matter: comparing the JSON objects alone would miss what the written
    // text loses, such as the difference between 2 and 2.0.
    return Value::fromJson(nlohmann::json::parse(v.toJson().dump()));
}

// Binary mode, because set-aside files are compared byte for byte.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The folder has to exist already; the stream would fail without a word and the test would run on
// no file.
void spit(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// Directory iteration has no fixed order, so the names are sorted before they are compared with a
// list. Hidden temporary files and folders are included.
std::vector<std::string> listDir(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Gives each test a folder of its own. dir_ is a path below it that is not created, so a test can
// see whether the store makes it; tests that plant files create it first.
class SaveFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "store_test.XXXXXX").string();
        // mkdtemp replaces the X's in the buffer it is given, so the string must be writable and
        // root_ is taken from it afterwards.
        ASSERT_NE(::mkdtemp(&tmpl[0]), nullptr);
        root_ = tmpl;
        dir_ = root_ / "saves";
    }
    void TearDown() override {
        // The error code keeps remove_all from throwing, so a failed clean-up does not fail the
        // test.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    // A new backend for each call, made on the value dir_ has at that moment; a test that changes
    // dir_ must do so first.
    std::shared_ptr<FileBackend> backend() { return std::make_shared<FileBackend>(dir_.string()); }
    fs::path file(const std::string& name) const { return dir_ / (name + ".json"); }

    fs::path root_;
    fs::path dir_;
};

// A value of every kind, including the awkward ones.
std::map<std::string, Value> everyKind() {
    // The pairs are chosen to be easily mixed up or damaged: 2 and 2.0, the ends of the int range,
    // a negative zero, the smallest and largest doubles, a third that has no exact decimal, and
    // text that needs escaping.
    return {
        {"t", true},
        {"f", false},
        {"zero", 0},
        {"two", 2},
        {"twoReal", 2.0},
        {"intMin", std::numeric_limits<std::int32_t>::min()},
        {"intMax", std::numeric_limits<std::int32_t>::max()},
        {"negZero", -0.0},
        {"tiny", 5e-324},
        {"huge", 1.7976931348623157e308},
        {"third", 1.0 / 3.0},
        {"empty", ""},
        {"text", "caf\xc3\xa9 \"quoted\" \\ \n tab\t"},
        {"table", arr({"", 1, 2.5, "x", true})},  // one-based table: "" at index 0
        {"nested", arr({arr({}), arr({arr({1, arr({"deep", false})})}), 3.0})},
    };
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Value

TEST(StoreValue, EveryKindSurvivesJsonWithItsType) {
    // The type is compared as well as the value. A plain comparison of doubles finds -0.0 equal to
    // 0.0, so the sign of zero gets its own check after the loop.
    for (const auto& [key, v] : everyKind()) {
        SCOPED_TRACE(key);
        auto back = throughText(v);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->type(), v.type());
        EXPECT_EQ(*back, v);
    }
    // Bit-exact reals, not just close ones.
    EXPECT_TRUE(std::signbit(*throughText(-0.0)->asReal()));
    // 0.1 has no exact binary form; equality holds only if the text carries enough digits to give
    // the same double back.
    EXPECT_EQ(*throughText(0.1)->asReal(), 0.1);
}

// A real is written with its fraction, 2.0 and not 2, which is what lets the reader tell the two
// apart. 1e20 is a whole number but too large for an int, and stays real.
TEST(StoreValue, IntAndRealStayApart) {
    EXPECT_NE(Value(2), Value(2.0));
    EXPECT_EQ(Value(2).toJson().dump(), "2");
    EXPECT_TRUE(throughText(2)->isInt());
    EXPECT_TRUE(throughText(2.0)->isReal());
    EXPECT_TRUE(throughText(-7.0)->isReal());
    EXPECT_TRUE(throughText(1e20)->isReal());
}

// JSON has no notation for these three, and the library would write null, which does not load as a
// value. So they travel as fixed words and come back as strings that asReal understands.
TEST(StoreValue, NonFiniteRealsAreWrittenAsStrings) {
    struct Case {
        double d;
        const char* written;
    } cases[] = {{kNaN, "NaN"}, {kInf, "Infinity"}, {-kInf, "-Infinity"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        nlohmann::json j = Value(c.d).toJson();
        ASSERT_TRUE(j.is_string());
        EXPECT_EQ(j.get<std::string>(), c.written);
        auto back = Value::fromJson(j);
        ASSERT_TRUE(back.has_value());
        auto r = back->asReal();
        ASSERT_TRUE(r.has_value());
        // NaN is unequal to itself as a double, so it needs isnan where the infinities can be
        // compared.
        if (std::isnan(c.d))
            EXPECT_TRUE(std::isnan(*r));
        else
            EXPECT_EQ(*r, c.d);
    }
    EXPECT_EQ(Value(arr({kNaN, 1.5})).toJson().dump(), R"(["NaN",1.5])");
    EXPECT_EQ(Value(kNaN), Value(kNaN));  // a stored NaN is the same value as itself
    EXPECT_NE(Value(kNaN), Value("NaN"));
}

// A whole number that fits 32 bits is read as int, and one step past either end it becomes real:
// 2147483647 is an int, 2147483648 a real. Null and objects cannot be held, and one of them deep
// inside an array makes the whole array unreadable.
TEST(StoreValue, ReadingJsonNumbersAndRejects) {
    struct Case {
        const char* json;
        std::optional<Value> want;  // nullopt: not representable
    } cases[] = {
        {"2147483647", Value(std::numeric_limits<std::int32_t>::max())},
        {"-2147483648", Value(std::numeric_limits<std::int32_t>::min())},
        {"2147483648", Value(2147483648.0)},
        {"-2147483649", Value(-2147483649.0)},
        {"18446744073709551615", Value(18446744073709551615.0)},
        {"2.0", Value(2.0)},
        {"1e2", Value(100.0)},
        {"\"Infinity\"", Value("Infinity")},
        {"null", std::nullopt},
        {"{}", std::nullopt},
        {"{\"a\":1}", std::nullopt},
        {"[1,null]", std::nullopt},
        {"[[{}]]", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto got = Value::fromJson(nlohmann::json::parse(c.json));
        // Where nothing is wanted the check ends here; the type and value below are looked at only
        // when there is a result.
        ASSERT_EQ(got.has_value(), c.want.has_value());
        if (got) {
            EXPECT_EQ(got->type(), c.want->type());
            EXPECT_EQ(*got, *c.want);
        }
    }
}

TEST(StoreValue, NestingDepthIsBounded) {
    // Builds that many brackets around a 1: depth 3 gives [[[1]]].
    auto nested = [](int depth) {
        return nlohmann::json::parse(std::string(depth, '[') + "1" + std::string(depth, ']'));
    };
    EXPECT_TRUE(Value::fromJson(nested(Value::kMaxDepth)).has_value());
    // The limit itself is allowed and one level more is refused, so a file cannot drive the reader
    // into ever deeper nesting.
    EXPECT_FALSE(Value::fromJson(nested(Value::kMaxDepth + 1)).has_value());
}

// The fraction is cut before the range is judged. 2147483647.9 becomes 2147483647 and fits, while
// 2147483648.0 is one too many and gives nothing.
TEST(StoreValue, AsIntCutsFractionsTowardZeroWithinRange) {
    struct Case {
        Value v;
        std::optional<std::int32_t> want;
    } cases[] = {
        {7, 7},
        {3.7, 3},
        {-3.7, -3},
        {2.0, 2},
        {-0.0, 0},
        {2147483647.9, 2147483647},
        {-2147483648.9, std::numeric_limits<std::int32_t>::min()},
        {2147483648.0, std::nullopt},
        {-2147483649.0, std::nullopt},
        {kNaN, std::nullopt},
        {kInf, std::nullopt},
        {-kInf, std::nullopt},
        {true, std::nullopt},
        {"3", std::nullopt},
        {arr({1}), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v.toJson().dump());
        EXPECT_EQ(c.v.asInt(), c.want);
    }
}

// Widening an int to a real is allowed, and so are the exact words for the non-finite reals. No
// other crossing is: a 0 or 1 is not a bool, and "1.5" is not a number.
TEST(StoreValue, OtherAccessorsRefuseOtherTypes) {
    EXPECT_EQ(Value(2).asReal(), 2.0);
    EXPECT_EQ(Value("-Infinity").asReal(), -kInf);
    EXPECT_FALSE(Value("nan").asReal());  // only the exact spellings we write
    EXPECT_FALSE(Value("1.5").asReal());
    EXPECT_FALSE(Value(true).asReal());
    EXPECT_FALSE(Value(1).asBool());
    EXPECT_FALSE(Value(0).asBool());
    EXPECT_FALSE(Value(1.0).asString());
    EXPECT_EQ(Value(arr({})).asString(), std::nullopt);
    EXPECT_EQ(Value("x").asArray(), nullptr);
    EXPECT_EQ(Value("x").asBool(), std::nullopt);
    EXPECT_EQ(Value(false).asBool(), false);
    ASSERT_NE(Value(arr({1, 2})).asArray(), nullptr);
    EXPECT_EQ(Value(arr({1, 2})).asArray()->size(), 2u);
    // A literal string is a string, not a bool.
    EXPECT_TRUE(Value("yes").isString());
}

// ---------------------------------------------------------------------------------------------
// Store on files

using StoreFiles = SaveFolderTest;

// The first Stores ends with its block, so the second has to get everything from the file and
// cannot answer from memory.
TEST_F(StoreFiles, EveryKindRoundTripsThroughTheFile) {
    const auto want = everyKind();
    {
        Stores stores(backend());
        auto s = stores.open("progress");
        EXPECT_EQ(s->loadState(), Store::LoadState::Absent);
        EXPECT_FALSE(s->holdsAnything());
        for (const auto& [k, v] : want) s->set(k, v);
        s->set("nan", kNaN);
        s->set("inf", kInf);
        s->set("ninf", -kInf);
        ASSERT_TRUE(s->flush());
    }
    Stores stores(backend());
    auto s = stores.open("progress");
    EXPECT_EQ(s->loadState(), Store::LoadState::Loaded);
    EXPECT_EQ(s->droppedOnLoad(), 0);
    for (const auto& [k, v] : want) {
        SCOPED_TRACE(k);
        auto got = s->get(k);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->type(), v.type());
        EXPECT_EQ(*got, v);
    }
    // The fallback 0 is not NaN, so a missing key fails here too.
    EXPECT_TRUE(std::isnan(s->getReal("nan").value_or(0)));
    EXPECT_EQ(s->getReal("inf"), kInf);
    EXPECT_EQ(s->getReal("ninf"), -kInf);
    EXPECT_EQ(s->getInt("two"), 2);
    EXPECT_EQ(s->getInt("twoReal"), 2);  // converts, but the stored type is still real
    EXPECT_TRUE(s->get("twoReal")->isReal());
    // The three extra entries are nan, inf and ninf, set beside the table.
    EXPECT_EQ(s->size(), want.size() + 3);
}

TEST_F(StoreFiles, TypedGetsGiveNothingForMissingOrWrongType) {
    Stores stores(backend());
    auto s = stores.open("typed");
    s->set("b", true);
    s->set("i", 5);
    s->set("r", 3.7);
    s->set("s", "word");
    s->set("a", Value(arr({1, "", 2.5})));
    ASSERT_TRUE(s->flush());
    // Drops the open stores, so the next open reads the file again.
    stores.reset();
    s = stores.open("typed");

    EXPECT_EQ(s->getInt("r"), 3);  // a stored fraction read as int is cut
    EXPECT_EQ(s->getReal("i"), 5.0);
    EXPECT_EQ(s->getArray("a"), arr({1, "", 2.5}));

    // Each list holds the keys that the getter must refuse. Ints and reals answer to both getInt
    // and getReal, so "i" and "r" are missing from those two lists; the other getters accept just
    // their own type.
    for (const char* key : {"b", "s", "a", "missing"}) EXPECT_FALSE(s->getInt(key)) << key;
    for (const char* key : {"i", "r", "s", "a", "missing"}) EXPECT_FALSE(s->getBool(key)) << key;
    for (const char* key : {"b", "s", "a", "missing"}) EXPECT_FALSE(s->getReal(key)) << key;
    for (const char* key : {"b", "i", "r", "a", "missing"}) EXPECT_FALSE(s->getString(key)) << key;
    for (const char* key : {"b", "i", "r", "s", "missing"}) EXPECT_FALSE(s->getArray(key)) << key;
    EXPECT_FALSE(s->get("missing"));
    EXPECT_FALSE(s->has("missing"));
}

// There are two kinds of case: text that is no JSON, and valid JSON whose top is not an object. A
// store is a table of keys, so both count as unreadable.
TEST_F(StoreFiles, UnreadableFileCountsAsEmptyAndIsKeptAside) {
    const std::string good = R"({"level":3,"items":["","key",2]})";
    // The garbage case starts with a zero byte, so its length is given (3 bytes and 7 letters, 10
    // in all); without it the string would end before it began.
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"garbage", std::string("\x00\xff\x13garbage", 10)},
        {"empty file", ""},
        {"array at top", R"([1,2,3])"},
        {"string at top", R"("level")"},
        {"number at top", "42"},
        {"null at top", "null"},
        {"bad utf-8", "{\"a\":\"\xc3\x28\"}"},
        {"trailing junk", good + " x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        spit(file("save"), c.text);

        // Opening alone sets the file aside. The checks below run before the first set, so the old
        // text is already kept by the time anything new can be written.
        Stores stores(backend());
        auto s = stores.open("save");
        EXPECT_EQ(s->loadState(), Store::LoadState::Unreadable);
        EXPECT_FALSE(s->holdsAnything());
        EXPECT_TRUE(s->keys().empty());
        // Kept aside byte for byte, before anything is written.
        EXPECT_FALSE(fs::exists(file("save")));
        ASSERT_TRUE(fs::exists(dir_ / "save.json.bad"));
        EXPECT_EQ(slurp(dir_ / "save.json.bad"), c.text);

        s->set("level", 1);
        ASSERT_TRUE(s->flush());
        EXPECT_EQ(nlohmann::json::parse(slurp(file("save"))), nlohmann::json::parse(R"({"level":1})"));
        // The new save must leave the kept copy as it was.
        EXPECT_EQ(slurp(dir_ / "save.json.bad"), c.text);
    }
}

// The suffix counts up to the first free name: .bad and .bad1 are taken, so the third file becomes
// .bad2.
TEST_F(StoreFiles, QuarantineNeverOverwritesAnEarlierOne) {
    fs::create_directories(dir_);
    spit(dir_ / "save.json.bad", "first");
    spit(dir_ / "save.json.bad1", "second");
    spit(file("save"), "third");
    Stores stores(backend());
    EXPECT_FALSE(stores.open("save")->holdsAnything());
    EXPECT_EQ(slurp(dir_ / "save.json.bad"), "first");
    EXPECT_EQ(slurp(dir_ / "save.json.bad1"), "second");
    EXPECT_EQ(slurp(dir_ / "save.json.bad2"), "third");
}

// The folder is renamed with its contents. Were it left in place, the flush could not put a file
// under that name.
TEST_F(StoreFiles, FolderInPlaceOfTheFileIsSetAside) {
    fs::create_directories(file("save") / "inner");
    Stores stores(backend());
    auto s = stores.open("save");
    EXPECT_EQ(s->loadState(), Store::LoadState::Unreadable);
    s->set("k", 1);
    ASSERT_TRUE(s->flush());
    EXPECT_TRUE(fs::is_directory(dir_ / "save.json.bad" / "inner"));
    EXPECT_TRUE(fs::is_regular_file(file("save")));
}

// Three keys go: n is null, o is an object, and arr holds a null, which costs the whole array and
// not just the entry. The file as a whole is still readable, so nothing is set aside.
TEST_F(StoreFiles, UnrepresentableKeysAreDroppedOthersKept) {
    fs::create_directories(dir_);
    spit(file("save"), R"({"a":1,"n":null,"o":{"x":1},"arr":[1,null],"s":"x","t":["",[true]]})");
    Stores stores(backend());
    auto s = stores.open("save");
    EXPECT_EQ(s->loadState(), Store::LoadState::Loaded);
    EXPECT_EQ(s->keys(), (std::vector<std::string>{"a", "s", "t"}));
    EXPECT_EQ(s->droppedOnLoad(), 3);
    EXPECT_EQ(s->get("t"), Value(arr({"", arr({true})})));
    EXPECT_FALSE(fs::exists(dir_ / "save.json.bad"));
}

TEST_F(StoreFiles, CreatesFolderAndParentsOnFirstWriteOnly) {
    // Changed before backend() is called, which is when the path is taken over. None of a, b and c
    // exists yet.
    dir_ = root_ / "a" / "b" / "c";
    Stores stores(backend());
    auto s = stores.open("save");
    EXPECT_FALSE(fs::exists(root_ / "a"));  // opening and reading makes nothing
    s->set("k", "v");
    ASSERT_TRUE(s->flush());
    EXPECT_EQ(listDir(dir_), (std::vector<std::string>{"save.json"}));
}

// A write first goes to a hidden temporary file whose name carries the store's own. The sweep is
// limited to that store, so the leftover of "other" must still be there afterwards.
TEST_F(StoreFiles, WritesLeaveNoTempFilesAndSweepStaleOnes) {
    fs::create_directories(dir_);
    spit(dir_ / ".save.json.tmp.ab12CD", "left by a crash");
    spit(dir_ / ".other.json.tmp.ab12CD", "another store's");
    Stores stores(backend());
    auto s = stores.open("save");
    for (int i = 0; i < 5; ++i) {
        s->set("i", i);
        ASSERT_TRUE(s->flush());
    }
    EXPECT_EQ(listDir(dir_), (std::vector<std::string>{".other.json.tmp.ab12CD", "save.json"}));
    EXPECT_EQ(nlohmann::json::parse(slurp(file("save"))).at("i"), 4);
}

// The list has path parts, dots, spaces, non-ASCII letters, a text with a zero byte inside and a
// name of 65 characters; 64 are still accepted below.
TEST_F(StoreFiles, NamesThatCouldSteerAPathAreRefused) {
    const std::string bad[] = {"",   "a/b",  "..",    "../x", ".",         "a.b", "a b",
                               "/x", "a\\b", "caf\xc3\xa9", std::string("a\0b", 3),
                               std::string(65, 'x')};
    auto be = backend();
    Stores stores(be);
    for (const auto& name : bad) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(plat::validStoreName(name));
        // Each backend operation refuses the name by itself, so the rule holds even for callers
        // that go past Stores.
        EXPECT_FALSE(be->write(name, "{}"));
        EXPECT_FALSE(be->read(name));
        EXPECT_FALSE(be->remove(name));
        EXPECT_FALSE(be->quarantine(name));
        auto s = stores.open(name);
        ASSERT_NE(s, nullptr);
        s->set("k", 1);  // still usable in memory
        EXPECT_EQ(s->getInt("k"), 1);
        // The store works in memory, but there is no file it could go to, so the flush must report
        // failure and not pretend that the data is saved.
        EXPECT_FALSE(s->flush());
    }
    EXPECT_EQ(listDir(root_), std::vector<std::string>{});  // not even the save folder
    for (const std::string& good : {std::string("a"), std::string("Level_1-save"), std::string(64, 'z')}) {
        EXPECT_TRUE(be->write(good, "{}")) << good;
        EXPECT_TRUE(fs::exists(file(good))) << good;
    }
}

// The names become two files, Save.json and save.json, so the temporary folder has to be on a file
// system that tells upper from lower case.
TEST_F(StoreFiles, NamesAreCaseSensitive) {
    Stores stores(backend());
    stores.open("Save")->set("k", 1);
    stores.open("save")->set("k", 2);
    ASSERT_TRUE(stores.flushAll());
    stores.reset();
    EXPECT_EQ(stores.open("Save")->getInt("k"), 1);
    EXPECT_EQ(stores.open("save")->getInt("k"), 2);
}

// clear() reaches the folder at once, with no flush after it. Opened again, the store counts as
// absent and not as loaded with nothing in it.
TEST_F(StoreFiles, ClearEmptiesAndRemovesTheFile) {
    Stores stores(backend());
    auto s = stores.open("save");
    s->set("k", 1);
    ASSERT_TRUE(s->flush());
    ASSERT_TRUE(fs::exists(file("save")));
    s->clear();
    EXPECT_FALSE(s->holdsAnything());
    EXPECT_FALSE(fs::exists(file("save")));
    stores.reset();
    EXPECT_EQ(stores.open("save")->loadState(), Store::LoadState::Absent);
}

// Sharing one object per name keeps two parts of the game from overwriting each other's values.
// reset() breaks that link, and changes that were not flushed are lost to the next open.
TEST_F(StoreFiles, OpenGivesTheSameObjectUntilReset) {
    Stores stores(backend());
    auto a = stores.open("save");
    EXPECT_EQ(stores.open("save"), a);
    a->set("k", 1);  // not flushed: an app restart loses it
    stores.reset();
    auto b = stores.open("save");
    EXPECT_NE(b, a);
    EXPECT_FALSE(b->has("k"));
    EXPECT_EQ(a->getInt("k"), 1);  // the old handle stays safe to use
}

// A child process flushes versions A and B of a largish store in turn and is killed at random
// moments; each time the file must hold exactly A or exactly B.
TEST_F(StoreFiles, KilledMidFlushLeavesOldOrNewContents) {
    // Under each shared key the two versions hold different values, and b has 200 keys more, so a
    // file mixed from both could equal neither.
    std::map<std::string, Value> a, b;
    for (int i = 0; i < 1500; ++i) {
        const std::string key = "key" + std::to_string(i);
        a[key] = Value(arr({"", i, i * 0.25, std::string(60, 'a'), arr({true, "x"})}));
        b[key] = Value(std::string(90, 'b') + std::to_string(i));
    }
    for (int i = 0; i < 200; ++i) b["extra" + std::to_string(i)] = i + 0.5;
    {
        Stores stores(backend());
        // A is stored before the first child starts, so there is a whole version in the folder
        // from the beginning.
        ASSERT_TRUE(stores.open("big")->replaceAll(a));
    }
    // Chosen anew for each run and printed on failure; it sets the pauses before the kills.
    const auto seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> pauseUs(0, 30000);
    // On a slow machine the loop stops early with fewer than 16 rounds and does not run on for
    // minutes.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int seenA = 0, seenB = 0;

    for (int round = 0; round < 16 && std::chrono::steady_clock::now() < deadline; ++round) {
        int pipefd[2];
        ASSERT_EQ(::pipe(pipefd), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(pipefd[0]);
            ::alarm(60);  // never outlive a parent that died
            // The child opens the folder for itself and stays in this loop until it is killed, so
            // it does not return into the test program.
            Stores stores(std::make_shared<FileBackend>(dir_.string()));
            auto s = stores.open("big");
            // n starts at 0, so b is written first and then a and b in turn.
            for (unsigned n = 0;; ++n) {
                s->replaceAll(n % 2 ? a : b);
                // One byte tells the parent that the first write is complete. _exit leaves without
                // running the clean-up of the copied test program, which could remove the parent's
                // folder.
                if (n == 0 && ::write(pipefd[1], "w", 1) != 1) ::_exit(3);
            }
        }
        ::close(pipefd[1]);
        // Wait for the first complete write, so the kill lands inside the write loop.
        pollfd pfd{pipefd[0], POLLIN, 0};
        // Waits at most 30 seconds, so a child that hangs becomes a failure and not a stuck run.
        const int ready = ::poll(&pfd, 1, 30000);
        char c = 0;
        const bool started = ready == 1 && ::read(pipefd[0], &c, 1) == 1;
        ::close(pipefd[0]);
        // The pause of up to 30 milliseconds moves the kill to a different point of the write loop
        // in each round.
        if (started) std::this_thread::sleep_for(std::chrono::microseconds(pauseUs(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        // The child is collected before its outcome is judged, so a failing round leaves no
        // process behind and nobody is writing while the file is read.
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(started) << "the writer never finished a first write";
        // Death by any other cause, such as the alarm or exit code 3, would mean that the round
        // tested nothing.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        Stores stores(backend());
        auto s = stores.open("big");
        // Absent would mean there was a moment with no file at all, and Unreadable a file that was
        // half written.
        ASSERT_EQ(s->loadState(), Store::LoadState::Loaded) << "round " << round;
        const bool isA = s->contents() == a, isB = s->contents() == b;
        ASSERT_TRUE(isA || isB) << "round " << round << ": neither version";
        // How often each version was found depends on timing, so the counts are recorded for the
        // report and not checked.
        seenA += isA;
        seenB += isB;
        EXPECT_FALSE(fs::exists(dir_ / "big.json.bad"));
    }
    RecordProperty("seenA", seenA);
    RecordProperty("seenB", seenB);
    // One is taken off for big.json itself; the rest are temporary files of killed writes.
    RecordProperty("tempFilesLeft", static_cast<int>(listDir(dir_).size()) - 1);

    // Temp files a kill left behind go with the next write of that store.
    Stores stores(backend());
    auto s = stores.open("big");
    s->set("after", 1);
    ASSERT_TRUE(s->flush());
    EXPECT_EQ(listDir(dir_), (std::vector<std::string>{"big.json"}));
}

// ---------------------------------------------------------------------------------------------
// Store on memory

TEST(StoreMemory, ReplaceAllIsOneWriteOfExactlyTheNewTable) {
    auto mem = std::make_shared<MemoryBackend>();
    Stores stores(mem);
    auto s = stores.open("save");
    s->set("old", 1);
    s->set("keep", "no");
    ASSERT_TRUE(s->flush());
    ASSERT_EQ(mem->writeCount(), 1);

    // replaceAll writes by itself. "old" must be gone and "keep" changed after a single write, so
    // no state between the two tables reaches the backend.
    ASSERT_TRUE(s->replaceAll({{"new", Value(arr({"", 1}))}, {"keep", "yes"}}));
    EXPECT_EQ(mem->writeCount(), 2);
    EXPECT_EQ(s->keys(), (std::vector<std::string>{"keep", "new"}));
    EXPECT_EQ(nlohmann::json::parse(*mem->raw("save")),
              nlohmann::json::parse(R"({"keep":"yes","new":["",1]})"));
    EXPECT_FALSE(s->dirty());
}

// The comparison is with the text that the backend holds, not with a count of changes. Setting k
// to 2 and back to 1 costs no second write, while the same values in another layout do cost one.
TEST(StoreMemory, ContentTheBackendAlreadyHoldsIsNotWrittenAgain) {
    struct Case {
        const char* what;
        const char* stored;                 // planted before the store is opened ("" for none)
        void (*change)(Store& s);           // after a first flush
        int writes;                         // by the first flush and the one after the change
    };
    const Case cases[] = {
        {"the same value set again", "", [](Store& s) { s.set("k", 1); }, 1},
        {"nothing changed", "", [](Store&) {}, 1},
        {"a value changed", "", [](Store& s) { s.set("k", 2); }, 2},
        {"a value changed and back", "", [](Store& s) {
             s.set("k", 2);
             s.set("k", 1);
         }, 1},
        {"a key removed", "", [](Store& s) { s.remove("k"); }, 2},
        {"cleared, then the same set again", "", [](Store& s) {
             s.clear();
             s.set("k", 1);
         }, 2},
        {"read as we write it", "{\"k\":1}\n", [](Store&) {}, 0},
        {"read in another layout", "{ \"k\" : 1 }", [](Store&) {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto mem = std::make_shared<MemoryBackend>();
        // An empty text in the table means that the store starts with no file.
        if (*c.stored) mem->inject("save", c.stored);
        Stores stores(mem);
        auto s = stores.open("save");
        s->set("k", 1);
        ASSERT_TRUE(s->flush());
        c.change(*s);
        ASSERT_TRUE(s->flush());
        EXPECT_EQ(mem->writeCount(), c.writes);
        // A flush that skips the write still counts as done and must leave the store clean.
        EXPECT_FALSE(s->dirty());
        // And what the backend holds is the content.
        auto saved = mem->raw("save");
        ASSERT_TRUE(saved);
        // Starts as an object, because a default value would be null and would not equal the {} of
        // a store without keys.
        nlohmann::json want = nlohmann::json::object();
        for (const auto& kv : s->contents()) want[kv.first] = kv.second.toJson();
        EXPECT_EQ(nlohmann::json::parse(*saved), want) << *saved;
    }
}

// replaceAll fails to write but keeps the new table in memory. That is why the later flushAll
// stores x and not the k that was set before it, and why the old text stays whole until then.
TEST(StoreMemory, FailedWriteReportsFalseAndStaysDirty) {
    auto mem = std::make_shared<MemoryBackend>();
    mem->inject("save", R"({"k":1})");
    Stores stores(mem);
    auto s = stores.open("save");
    mem->failWrites(true);
    s->set("k", 2);
    EXPECT_FALSE(s->flush());
    EXPECT_FALSE(s->replaceAll({{"x", 1}}));
    EXPECT_TRUE(s->dirty());
    EXPECT_EQ(*mem->raw("save"), R"({"k":1})");
    mem->failWrites(false);
    EXPECT_TRUE(stores.flushAll());
    EXPECT_FALSE(s->dirty());
    EXPECT_EQ(nlohmann::json::parse(*mem->raw("save")), nlohmann::json::parse(R"({"x":1})"));
}

// With setting aside made to fail, the broken text is the one copy there is, so neither flush nor
// clear may touch it. A later flush tries again, and once the text is set aside the new content
// goes in.
TEST(StoreMemory, UnreadableTextIsNeverWrittenOverUntilSetAside) {
    auto mem = std::make_shared<MemoryBackend>();
    mem->inject("save", "{broken");
    mem->failQuarantine(true);
    Stores stores(mem);
    auto s = stores.open("save");
    EXPECT_EQ(s->loadState(), Store::LoadState::Unreadable);
    s->set("k", 1);
    EXPECT_FALSE(s->flush());
    s->clear();  // must not delete it either
    EXPECT_EQ(mem->raw("save"), "{broken");
    EXPECT_EQ(mem->writeCount(), 0);

    mem->failQuarantine(false);
    s->set("k", 2);
    ASSERT_TRUE(s->flush());
    EXPECT_EQ(mem->quarantined("save"), std::vector<std::string>{"{broken"});
    EXPECT_EQ(nlohmann::json::parse(*mem->raw("save")), nlohmann::json::parse(R"({"k":2})"));
}

// The JSON library throws on such bytes by default, and one bad string would then cost the whole
// save. What replaces the bytes is left open; the readable start and the other keys must come
// through.
TEST(StoreMemory, InvalidUtf8StringStillSavesAValidFile) {
    auto mem = std::make_shared<MemoryBackend>();
    Stores stores(mem);
    auto s = stores.open("save");
    s->set("s", std::string("ok\xff\xfe"));
    s->set("n", 1);
    ASSERT_TRUE(s->flush());
    auto j = nlohmann::json::parse(*mem->raw("save"));
    EXPECT_EQ(j.at("n"), 1);
    EXPECT_EQ(j.at("s").get<std::string>().substr(0, 2), "ok");
}

// Nothing outlasts the process this way, but the game can run and its flushes succeed.
TEST(StoreMemory, NullBackendFallsBackToMemory) {
    Stores stores(nullptr);
    auto s = stores.open("save");
    s->set("k", 1);
    EXPECT_TRUE(s->flush());
}

// ---------------------------------------------------------------------------------------------
// Save folder

class SaveDir : public ::testing::Test {
protected:
    // The environment belongs to the whole process, so both variables are kept here and put back
    // afterwards. One that was not set has no entry in saved_ and is unset again.
    void SetUp() override {
        for (const char* var : {"XDG_DATA_HOME", "HOME"})
            if (const char* v = std::getenv(var)) saved_[var] = v;
    }
    void TearDown() override {
        for (const char* var : {"XDG_DATA_HOME", "HOME"}) {
            auto it = saved_.find(var);
            if (it != saved_.end())
                ::setenv(var, it->second.c_str(), 1);
            else
                ::unsetenv(var);
        }
    }
    // A null pointer unsets the variable, which is a different case from setting it to an empty
    // text.
    static void env(const char* var, const char* value) {
        if (value)
            ::setenv(var, value, 1);
        else
            ::unsetenv(var);
    }
    std::map<std::string, std::string> saved_;
};

// An empty command line value counts as none given, but a relative one is taken as it is. A
// relative XDG_DATA_HOME is passed over in favour of HOME, and a slash at the end of HOME must not
// be doubled: "/home/u/" gives "/home/u/.local/share/escape".
TEST_F(SaveDir, CommandLineThenXdgThenHome) {
    struct Case {
        std::optional<std::string> cli;
        const char* xdg;
        const char* home;
        std::string want;
    } cases[] = {
        {"/cli/dir", "/xdg", "/home/u", "/cli/dir"},
        {"rel/dir", "/xdg", "/home/u", "rel/dir"},
        {std::nullopt, "/xdg", "/home/u", "/xdg/escape"},
        {std::string(), "/xdg", "/home/u", "/xdg/escape"},
        {std::nullopt, "", "/home/u", "/home/u/.local/share/escape"},
        {std::nullopt, "relative", "/home/u", "/home/u/.local/share/escape"},
        {std::nullopt, nullptr, "/home/u/", "/home/u/.local/share/escape"},
        {std::nullopt, nullptr, "/", "/.local/share/escape"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want);
        env("XDG_DATA_HOME", c.xdg);
        env("HOME", c.home);
        EXPECT_EQ(plat::defaultSaveDir(c.cli), c.want);
    }
    // Without HOME the home folder comes from the password database, never an empty prefix.
    env("XDG_DATA_HOME", nullptr);
    env("HOME", nullptr);
    const std::string got = plat::defaultSaveDir(std::nullopt);
    EXPECT_NE(got, "/.local/share/escape");
    EXPECT_NE(got.find("escape"), std::string::npos);
}

// ---------------------------------------------------------------------------------------------
// The stores kept in step across a kill on the game's roads that reset or first save a level

namespace {

// The save folder as a process sees it that is killed after `lives` more store operations from
// the moment it is armed: nothing the game does afterwards reaches the folder.
class KilledAfter : public plat::StoreBackend {
public:
    explicit KilledAfter(std::shared_ptr<MemoryBackend> disk) : disk_(std::move(disk)) {}
    // 0 cuts the folder off at once, 2 lets two more operations through, and -1 sets no limit.
    void arm(int lives) { left_ = lives; }
    int operations() const { return ops_; }

    std::optional<std::string> read(const std::string& name) override { return disk_->read(name); }
    bool write(const std::string& name, const std::string& text) override {
        // Reports success once the kill has struck, so the game runs on without noticing. The test
        // then judges the folder, not how the game handles errors.
        return !live() || disk_->write(name, text);
    }
    bool remove(const std::string& name) override { return !live() || disk_->remove(name); }
    bool quarantine(const std::string& name) override { return !live() || disk_->quarantine(name); }

private:
    // One more operation reaches the folder; false once the process is gone (it never learns).
    bool live() {
        // The test for 0 comes before the counting down, so with 2 left the values go 2, 1, 0 and
        // the third call is refused. ops_ counts just the operations that got through.
        if (left_ == 0) return false;
        if (left_ > 0) --left_;
        ++ops_;
        return true;
    }
    std::shared_ptr<MemoryBackend> disk_;
    int left_ = -1;  // unarmed: every operation reaches the folder
    int ops_ = 0;
};

const std::string kOtherRows =
    R"({"FrameArr":["",["",0,0,0,false],["",3,1,4,true],["",2,0,0,false],["",0,0,0,false],["",5,2,9,true]]})";
const std::string kTL = "MCClip.TestLevelMClip.";
const char* const kStoreNames[] = {"mainsharedshhh", "level1shared", "sublevel1shared"};

// A store as the memory holds it: null when there is none, discarded when unreadable.
nlohmann::json storedJson(const MemoryBackend& disk, const std::string& name) {
    // Parsing without exceptions turns broken text into a discarded value. That is neither null
    // nor an object, so a caller's check for those two catches it.
    std::optional<std::string> t = disk.raw(name);
    return t ? nlohmann::json::parse(*t, nullptr, false) : nlohmann::json();
}

// A save folder holding the other levels' rows, that a kill stops after any number of its
// operations once armed.
class KillableFolder {
public:
    virtual ~KillableFolder() = default;
    virtual std::shared_ptr<plat::StoreBackend> backend() = 0;  // what the game saves through
    virtual void arm(int lives) = 0;
    virtual int operations() = 0;  // carried out so far
    // What the folder holds for a store: null when there is none, discarded when unreadable.
    virtual nlohmann::json stored(const std::string& name) = 0;
    virtual std::shared_ptr<plat::StoreBackend> nextStart() = 0;  // the folder as the next process opens it
};

// Stores written at once, each write, emptying or setting aside one operation.
class KillableMemory : public KillableFolder {
public:
    // Planted past the KilledAfter wrapper, so that it does not count as an operation.
    KillableMemory() { disk_->inject("mainsharedshhh", kOtherRows); }
    std::shared_ptr<plat::StoreBackend> backend() override { return folder_; }
    void arm(int lives) override { folder_->arm(lives); }
    int operations() override { return folder_->operations(); }
    nlohmann::json stored(const std::string& name) override { return storedJson(*disk_, name); }
    // The bare memory without the wrapper: same content, and no kill in the way of the next start.
    std::shared_ptr<plat::StoreBackend> nextStart() override { return disk_; }

private:
    std::shared_ptr<MemoryBackend> disk_ = std::make_shared<MemoryBackend>();
    // Built from disk_, which therefore has to be declared before it.
    std::shared_ptr<KilledAfter> folder_ = std::make_shared<KilledAfter>(disk_);
};

// Files written by the writer's thread, each step on the folder (a temporary file made, written,
// synced, put in place, the folder synced, a file removed or set aside) one operation.
class KillableDisk : public KillableFolder {
public:
    KillableDisk() {
        std::ofstream(dir_.path() / "mainsharedshhh.json") << kOtherRows;
        // Returning false stops the step from being carried out. The hook counts the way
        // KilledAfter does, but in steps of the file work, so a single save gives several points
        // at which to kill.
        files_->setStepHook([this](plat::DiskStep, const std::string&) {
            if (left_ == 0) return false;
            if (left_ > 0) --left_;
            ++ops_;
            return true;
        });
    }
    std::shared_ptr<plat::StoreBackend> backend() override { return writer_; }
    void arm(int lives) override { left_ = lives; }
    int operations() override {
        // The writer works behind the game, so the count is final only once it has nothing left to
        // do. Calling this first also makes the files ready for stored().
        writer_->waitUntilWritten();
        return ops_;
    }
    nlohmann::json stored(const std::string& name) override {
        const fs::path p = dir_.path() / (name + ".json");
        if (!fs::exists(p)) return nlohmann::json();
        return nlohmann::json::parse(slurp(p), nullptr, false);
    }
    std::shared_ptr<plat::StoreBackend> nextStart() override {
        // A new writer on a new FileBackend without the hook, so that the next start is not cut
        // off.
        return std::make_shared<plat::StoreWriter>(std::make_shared<FileBackend>(dir_.str()));
    }

private:
    ::TempDir dir_;
    // The three members build on one another in this order: the folder, the files in it and the
    // writer on those files.
    std::shared_ptr<FileBackend> files_ = std::make_shared<FileBackend>(dir_.str());
    std::shared_ptr<plat::StoreWriter> writer_ = std::make_shared<plat::StoreWriter>(files_);
    // Atomic because the hook runs on the writer's thread while the test arms the kill and reads
    // the count.
    std::atomic<int> left_{-1};  // unarmed
    std::atomic<int> ops_{0};
};

// The rig's protected members are made public because the steps in kRoads are plain functions
// outside the class.
class StoreRoads : public TestLevelRig {
public:  // for the roads' steps below
    using TestLevelRig::frames;
    using TestLevelRig::p_;
    using TestLevelRig::tap;
    using TestLevelRig::toLevelChoice;
    // The game started again on the same folder, with no kill armed.
    void restartOn(const std::shared_ptr<plat::StoreBackend>& folder) {
        // The old game stops before the platform restarts and its stores are replaced. The first
        // call of a test may have no game yet.
        if (game_) game_->stop();
        p_->restart();
        p_->stores = std::make_unique<Stores>(folder);
        start();
    }
    // Starts on the selection panel and ends with step 2 set and the box's close-up open, which a
    // save stores as the row 1, 2, 3, true.
    void newGameLeverAndBox() {
        tap("SelectionMc.play_btn");
        frames(1);
        tap(kTL + "Clip1.m2");
        frames(1);
        tap(kTL + "Clip1.m2.m2_1.doorMc");
        for (int i = 0; i < 3; ++i) tap(kTL + "Clip1.m2.m2_1.leverMc");
        tap(kTL + "DownBtn");
        frames(1);
        tap(kTL + "Clip1.m3");
        frames(1);
    }
    void homeYes() {
        tap("SelectionMc.hm_btn");
        tap("HomeMc.hmeYesBtn");
    }
    // Expects the box's close-up to be open: the first DownBtn closes it. The ASSERT at the end
    // leaves this method alone, so callers look at HasFatalFailure.
    void toFinish() {
        tap(kTL + "DownBtn");
        frames(1);
        tap(kTL + "LeftBtn");
        frames(1);
        tap(kTL + "Clip3.m11");
        frames(1);
        tap(kTL + "Clip3.m11.m11_1.doorMc");
        frames(60);
        ASSERT_EQ(at("FinPage")->currentLabel(), "a1");
    }
    // A game saved by the home dialog with the box's close-up open and step 2 set, then the app
    // started again and level 1 chosen.
    void savedGameChosen(const std::shared_ptr<plat::StoreBackend>& folder) {
        toLevelChoice();
        newGameLeverAndBox();
        homeYes();
        // The folder must be the one the game was using. The saved game is then really read back
        // from it, and the operations of the road that follows go through the same counter.
        restartOn(folder);
        toLevelChoice();
    }

    // Each road is played once to count its store operations, then once for every point between
    // two of them at which the process is killed. What the folder then holds must be a state the
    // next start takes up consistently: every store readable; a row that offers continue points
    // at a stored state record (the row is written after what it points to, and rewritten before
    // that is emptied); the other levels' rows are kept; and the next start either continues
    // where the saved game stood or starts afresh.
    void killAtEveryOperation(const std::function<std::unique_ptr<KillableFolder>()>& makeFolder);

    // The app ends: the game stops and the platform goes, as after the window's loop or at the
    // driver's end. The next case starts on a new platform.
    void quit() {
        // The order matters: the game uses the platform, so it is stopped and destroyed before the
        // platform goes. p_ is empty afterwards, and platformAgain() has to run before the next
        // start.
        game_->stop();
        game_.reset();
        p_.reset();
    }
    void platformAgain() {
        if (!p_) SetUp();
    }
};

struct Road {
    const char* name;
    void (*before)(StoreRoads&, const std::shared_ptr<plat::StoreBackend>&);  // up to the road, nothing killed
    void (*road)(StoreRoads&);                                             // the store operations killed
};

// Some roads begin with a saved game in the folder, which must be reset without a moment where the
// row points at nothing. Others save the level for the first time, where the row must not arrive
// before the record.
const Road kRoads[] = {
    {"new game over a saved game", [](StoreRoads& t, const std::shared_ptr<plat::StoreBackend>& f) { t.savedGameChosen(f); },
     [](StoreRoads& t) { t.tap("SelectionMc.play_btn"); }},
    {"a level's first save by the home dialog",
     [](StoreRoads& t, const std::shared_ptr<plat::StoreBackend>&) {
         t.toLevelChoice();
         t.newGameLeverAndBox();
     },
     [](StoreRoads& t) { t.homeYes(); }},
    {"a level's first save by going to the background",
     [](StoreRoads& t, const std::shared_ptr<plat::StoreBackend>&) {
         t.toLevelChoice();
         t.newGameLeverAndBox();
     },
     [](StoreRoads& t) { t.p_->app.fireDeactivate(); }},
    {"the finish page of a continued game",
     [](StoreRoads& t, const std::shared_ptr<plat::StoreBackend>& f) {
         t.savedGameChosen(f);
         // Continuing reopens the box's close-up, which toFinish() needs as its starting point.
         t.tap("SelectionMc.loadbtn");
         t.frames(2);
     },
     [](StoreRoads& t) { t.toFinish(); }},
    {"play again",
     [](StoreRoads& t, const std::shared_ptr<plat::StoreBackend>& f) {
         t.savedGameChosen(f);
         t.tap("SelectionMc.loadbtn");
         t.frames(2);
         t.toFinish();
     },
     [](StoreRoads& t) { t.tap("FinPage.again_btn"); }},
    {"going to the background on the finish page",
     [](StoreRoads& t, const std::shared_ptr<plat::StoreBackend>& f) {
         t.savedGameChosen(f);
         t.tap("SelectionMc.loadbtn");
         t.frames(2);
         t.toFinish();
     },
     [](StoreRoads& t) { t.p_->app.fireDeactivate(); }},
};

}  // namespace

void StoreRoads::killAtEveryOperation(const std::function<std::unique_ptr<KillableFolder>()>& makeFolder) {
    for (const Road& r : kRoads) {
        int count = -1;  // the road's store operations, found by the first, unkilled pass
        // The pass with -1 finds the count. With a count of 3 the killed passes are 0, 1 and 2; a
        // kill after all 3 would be the first pass again.
        for (int lives = -1; lives == -1 || lives < count; ++lives) {
            SCOPED_TRACE(std::string(r.name) + (lives < 0 ? ", not killed" : ", killed after " + std::to_string(lives)));
            std::unique_ptr<KillableFolder> folder = makeFolder();
            restartOn(folder->backend());
            r.before(*this, folder->backend());
            if (HasFatalFailure()) return;
            // For files this also waits for the writer. Without it, saves from the preparation
            // could still be under way and would use up the operations allowed to the road.
            const int opsBefore = folder->operations();
            folder->arm(lives);
            r.road(*this);
            if (HasFatalFailure()) return;
            // A writer goes on after the road until the kill stops it.
            const int ops = folder->operations();
            // The difference leaves out the operations of the preparation.
            if (lives < 0) count = ops - opsBefore;

            // The folder as the kill left it.
            for (const char* name : kStoreNames) {
                // No file or a whole object will do; text that broke off will not.
                const nlohmann::json j = folder->stored(name);
                EXPECT_TRUE(j.is_null() || j.is_object()) << name << " is readable";
            }
            const nlohmann::json main = folder->stored("mainsharedshhh");
            ASSERT_TRUE(main.is_object());
            const nlohmann::json& rows = main.at("FrameArr");
            const nlohmann::json others = nlohmann::json::parse(kOtherRows).at("FrameArr");
            for (std::size_t n = 2; n <= 5; ++n) EXPECT_EQ(rows.at(n), others.at(n)) << "row " << n << " is kept";
            // The frame in level 1's row: above 0 the level counts as started.
            const bool offersContinue = rows.at(1).at(1).get<int>() > 0;
            const nlohmann::json state = folder->stored("level1shared");
            // Checked in this direction only. A record without a row is allowed, since the record
            // is written first and a kill may fall between the two.
            if (offersContinue) {
                EXPECT_TRUE(state.is_object() && !state.empty()) << "a row points at an emptied level";
            }

            // The next start.
            restartOn(folder->nextStart());
            toLevelChoice();
            const bool offered = at("SelectionMc.loadbtn")->currentFrame() == 2;
            // What the player is offered must agree with the files, whichever point the kill
            // struck.
            EXPECT_EQ(offered, offersContinue);
            if (offered) {
                tap("SelectionMc.loadbtn");
                frames(2);
                EXPECT_EQ(TestGlobe::HitProcessArr[2], 1) << "continued where the saved game stood";
                // The hotspot number of the box, whose close-up was open when the game was saved.
                EXPECT_EQ(MainClass::reg.TopCount, 3);
                EXPECT_TRUE(shown(kTL + "Clip1.m3.m3_1"));
            } else {
                tap("SelectionMc.play_btn");
                frames(1);
                EXPECT_EQ(TestGlobe::HitProcessArr[2], 0) << "afresh";
                EXPECT_TRUE(TestGlobe::array.empty());
            }
            // One second lets the countdown run, so that a bad stored time would show as an empty
            // or negative text.
            ms(1000);
            const std::string countdown = at("timetxt")->text();
            EXPECT_TRUE(!countdown.empty() && countdown[0] != '-') << countdown;
            EXPECT_EQ(at("nMc")->currentLabel(), "a1") << "no ad break at once";
        }
        // With no operations counted, the loop would end after the first pass and the road would
        // pass without a single kill.
        EXPECT_GT(count, 0) << r.name;
    }
}

TEST_F(StoreRoads, AKillAtAnyStoreOperationOfAResetOrFirstSaveLeavesTheStoresInStep) {
    // The factory is called for each pass, so no pass finds what an earlier one left.
    killAtEveryOperation([] { return std::make_unique<KillableMemory>(); });
}

// The same roads on files written by the writer's thread, killed at each step it takes on the
// folder, while the game has long gone on.
TEST_F(StoreRoads, AKillAtAnyStepOfTheWriterOnDiskLeavesTheStoresInStep) {
    killAtEveryOperation([] { return std::make_unique<KillableDisk>(); });
}

// The same roads are played twice on a disk that logs its operations, first directly and then
// through a StoreWriter. The two logs must match, because the order of the row and the record is
// what keeps them in step across a kill.
TEST_F(StoreRoads, TheWriterCarriesOutEachRoadsSavesInTheOrderTheyWereMade) {
    for (const Road& r : kRoads) {
        SCOPED_TRACE(r.name);
        std::vector<std::string> logs[2];  // at once, behind a writer
        for (int behind = 0; behind < 2; ++behind) {
            auto disk = std::make_shared<HeldDisk>();
            disk->mem->inject("mainsharedshhh", kOtherRows);
            std::shared_ptr<plat::StoreBackend> folder = disk;
            if (behind) folder = std::make_shared<plat::StoreWriter>(disk);
            restartOn(folder);
            r.before(*this, folder);
            r.road(*this);
            if (HasFatalFailure()) return;
            // The writer may still be busy when the road ends, and a log taken too early would be
            // short.
            folder->waitUntilWritten();
            logs[behind] = disk->log();
        }
        // Two empty logs would be equal as well and prove nothing.
        EXPECT_FALSE(logs[0].empty());
        EXPECT_EQ(logs[1], logs[0]);
    }
}

// The saves of a road are handed over while the disk holds every operation at its gate: the game
// goes on, reads what it saved, and the background then waits until the disk has it all.
TEST_F(StoreRoads, TheGameNeverWaitsForTheDiskUntilTheBackground) {
    // Held from the start, so no operation gets through until open() is called.
    auto disk = std::make_shared<HeldDisk>(/*held=*/true);
    disk->mem->inject("mainsharedshhh", kOtherRows);
    auto writer = std::make_shared<plat::StoreWriter>(disk);
    restartOn(writer);
    toLevelChoice();
    newGameLeverAndBox();
    homeYes();
    EXPECT_TRUE(shown("SelectionMc"));
    EXPECT_TRUE(disk->log().empty());
    // At least one operation for each of the three stores is waiting.
    EXPECT_GT(writer->pending(), 2u);
    // Read through the writer, which answers with the text handed to it, while the disk itself
    // still has the rows planted at the start.
    const nlohmann::json saved = nlohmann::json::parse(writer->read("mainsharedshhh").value_or("null"));
    EXPECT_EQ(saved.at("FrameArr").at(1), nlohmann::json::parse(R"(["", 1, 2, 3, true])"));
    EXPECT_EQ(storedJson(*disk->mem, "mainsharedshhh"), nlohmann::json::parse(kOtherRows));

    // Going to the background blocks this thread until the disk is done, so another thread has to
    // open the gate. The delay makes it likely that the wait has begun by then.
    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        disk->open();
    });
    p_->app.fireDeactivate();
    EXPECT_EQ(writer->pending(), 0u);
    // Joined before the checks, as the thread works on local variables of this test.
    opener.join();
    EXPECT_FALSE(disk->overran()) << "the game waited for the disk";
    EXPECT_EQ(storedJson(*disk->mem, "mainsharedshhh"), saved);
    EXPECT_EQ(storedJson(*disk->mem, "level1shared").at("HitProcessArr").at(2), 1);
}

// On a disk that takes a few milliseconds for each step, as a slow card would: once the
// background, a restart or quitting is done, what the game saved before is in the folder.
TEST_F(StoreRoads, NothingSavedIsLostToTheBackgroundARestartOrQuitting) {
    // Going to the background saves by itself, so its save step is empty. A restart and quitting
    // are tried after a save by the home dialog.
    struct Case {
        const char* what;
        void (*save)(StoreRoads&);
        void (*end)(StoreRoads&);
    };
    const Case cases[] = {
        {"the background", [](StoreRoads&) {}, [](StoreRoads& t) { t.p_->app.fireDeactivate(); }},
        {"a restart", [](StoreRoads& t) { t.homeYes(); }, [](StoreRoads& t) { t.p_->restart(); }},
        {"quitting", [](StoreRoads& t) { t.homeYes(); }, [](StoreRoads& t) { t.quit(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The quitting case leaves no platform behind, so one is made here where it is missing.
        platformAgain();
        ::TempDir dir;
        auto files = std::make_shared<FileBackend>(dir.str());
        files->setStepHook([](plat::DiskStep, const std::string&) {
            // At 3 milliseconds a step the writer is still behind when the end comes, so a save
            // that nobody waited for would be missing from the folder.
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            return true;
        });
        restartOn(std::make_shared<plat::StoreWriter>(files));
        toLevelChoice();
        newGameLeverAndBox();
        c.save(*this);
        c.end(*this);

        auto stored = [&](const std::string& name) {
            // Read through a new FileBackend and not through the writer, so that a text still
            // waiting in memory cannot pass for a stored one. A missing store becomes null and
            // fails the checks below.
            return nlohmann::json::parse(FileBackend(dir.str()).read(name).value_or("null"), nullptr, false);
        };
        const nlohmann::json main = stored("mainsharedshhh");
        ASSERT_TRUE(main.is_object());
        EXPECT_EQ(main.at("FrameArr").at(1), nlohmann::json::parse(R"(["", 1, 2, 3, true])"));
        const nlohmann::json state = stored("level1shared");
        ASSERT_TRUE(state.is_object());
        EXPECT_EQ(state.at("HitProcessArr").at(2), 1);
        EXPECT_TRUE(stored("sublevel1shared").is_object());
    }
}
