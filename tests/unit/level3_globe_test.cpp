// Level 3's state record: its start values (hotspot 22 locked), the completion rows, the store
// round trip, reading back a store that holds nothing, misses keys or holds ill-formed values, and
// the reset.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "com/level3/Globe3.h"
#include "com/shell/Shell.h"
#include "platform/platform.h"
#include "platform/store.h"
#include "platform/value.h"

namespace {

struct Globe3Test : ::testing::Test {
    std::unique_ptr<plat::Platform> p;
    void SetUp() override {
        p = plat::Platform::forTests();
        Globe3::resetAllState();
    }
    void TearDown() override { Globe3::resetAllState(); }
    std::shared_ptr<plat::Store> store() { return p->stores->open("level3shared"); }
};

// What each row needs, written out from the level's completion table: an item, a step or a copy.
struct RowCase {
    int k;
    char kind;  // 'i' item, 's' step, 'c' copy
    int n;
};
const RowCase kRows[] = {
    {1, 'c', 2},   {2, 'c', 1},   {3, 'i', 5},   {4, 'i', 6},   {5, 's', 24},  {6, 'i', 8},   {7, 'i', 1},
    {8, 'i', 9},   {9, 'i', 12},  {10, 'i', 17}, {11, 's', 26}, {12, 'i', 15}, {13, 'i', 20}, {14, 'i', 10},
    {15, 'i', 2},  {16, 'i', 7},  {17, 'i', 24}, {18, 'i', 23}, {19, 'i', 21}, {20, 'i', 22}, {21, 's', 40},
    {22, 's', 37}, {23, 'i', 31}, {24, 'i', 26}, {25, 'i', 29}, {26, 'i', 32}, {27, 's', 52},
};

void setFlag(const RowCase& r, int v) {
    if (r.kind == 'i') Globe3::ObjectTakeArr[static_cast<std::size_t>(r.n)] = v;
    if (r.kind == 's') Globe3::HitProcessArr[static_cast<std::size_t>(r.n)] = v;
    if (r.kind == 'c') (r.n == 1 ? Globe3::OBJECT4COUNT_1 : Globe3::OBJECT4COUNT_2) = v;
}

std::vector<int> completeHotspots() {
    std::vector<int> out;
    for (int k = 1; k <= Globe3::kHotspots; ++k)
        if (Globe3::CompleteArr[static_cast<std::size_t>(k)] == 1) out.push_back(k);
    return out;
}

}  // namespace

TEST_F(Globe3Test, StartValuesLockHotspot22Only) {
    tbl::Ints complete = tbl::zeros(27);
    complete[22] = 1;
    EXPECT_EQ(Globe3::CompleteArr, complete);
    EXPECT_EQ(Globe3::HitProcessArr, tbl::zeros(52));
    EXPECT_EQ(Globe3::ObjectTakeArr, tbl::zeros(37));
    EXPECT_TRUE(Globe3::array.empty());
    EXPECT_EQ(Globe3::total, 37);
    EXPECT_EQ(Globe3::OBJECT4COUNT + Globe3::OBJECT4HITCOUNT + Globe3::OBJECT4COUNT_1 + Globe3::OBJECT4COUNT_2, 0);
    ASSERT_EQ(Globe3::ZoomCheckArray.size(), 28u);
    for (int k = 1; k <= 27; ++k) EXPECT_EQ(Globe3::ZoomCheckArray[static_cast<std::size_t>(k)], tbl::zeros(1)) << k;
    // With every flag 0 the update leaves the table as it is.
    Globe3::UpdateFun();
    EXPECT_EQ(completeHotspots(), std::vector<int>{22});
}

// Each row becomes complete with exactly its own flag, and only at the next UpdateFun; the locked
// hotspot 22 is complete from the start whatever row 22 says.
TEST_F(Globe3Test, EachCompletionRowNeedsExactlyItsFlag) {
    for (const RowCase& r : kRows) {
        SCOPED_TRACE("row " + std::to_string(r.k));
        Globe3::reset_fun();
        Globe3::CompleteArr[22] = 0;
        setFlag(r, 1);
        EXPECT_TRUE(completeHotspots().empty()) << "not before UpdateFun";
        Globe3::UpdateFun();
        EXPECT_EQ(completeHotspots(), std::vector<int>{r.k});
        EXPECT_EQ(Globe3::ZoomCheckArray[static_cast<std::size_t>(r.k)], tbl::one({1}));
    }
}

// The copy flags, not item 4's taken mark, complete hotspots 1 and 2: the mark goes back to 0 once
// no copy is held, and placing the copies reopens neither.
TEST_F(Globe3Test, CopiesCompleteTheirHotspotsForGood) {
    Globe3::CompleteArr[22] = 0;
    Globe3::OBJECT4COUNT_2 = 1;
    Globe3::ObjectTakeArr[4] = 1;
    Globe3::UpdateFun();
    EXPECT_EQ(completeHotspots(), std::vector<int>{1}) << "copy 1 still lies in hotspot 2";
    Globe3::OBJECT4COUNT_1 = 1;
    Globe3::UpdateFun();
    Globe3::ObjectTakeArr[4] = 0;
    Globe3::OBJECT4HITCOUNT = 2;
    Globe3::UpdateFun();
    EXPECT_EQ(completeHotspots(), (std::vector<int>{1, 2}));
}

TEST_F(Globe3Test, SaveAndLoadGiveBackEveryField) {
    Globe3::CompleteArr[22] = 0;
    Globe3::HitProcessArr[1] = Globe3::HitProcessArr[46] = Globe3::HitProcessArr[52] = 1;
    Globe3::ObjectTakeArr[5] = Globe3::ObjectTakeArr[37] = 1;
    Globe3::array = {37, 4, 5};
    Globe3::OBJECT4COUNT = 1;
    Globe3::OBJECT4HITCOUNT = 1;
    Globe3::OBJECT4COUNT_1 = Globe3::OBJECT4COUNT_2 = 1;
    Globe3::UpdateFun();
    const auto complete = Globe3::CompleteArr, steps = Globe3::HitProcessArr, items = Globe3::ObjectTakeArr;
    const auto rows = Globe3::ZoomCheckArray;
    Globe3::SAVEFUN();
    EXPECT_FALSE(store()->dirty()) << "written out at once";

    Globe3::reset_fun();
    Globe3::LOADFUN();
    EXPECT_EQ(Globe3::CompleteArr, complete);
    EXPECT_EQ(Globe3::CompleteArr[22], 0) << "the unlocked hotspot stays unlocked";
    EXPECT_EQ(Globe3::HitProcessArr, steps);
    EXPECT_EQ(Globe3::ObjectTakeArr, items);
    EXPECT_EQ(Globe3::array, (tbl::Ints{37, 4, 5}));
    EXPECT_EQ(Globe3::OBJECT4COUNT, 1);
    EXPECT_EQ(Globe3::OBJECT4HITCOUNT, 1);
    EXPECT_EQ(Globe3::OBJECT4COUNT_1, 1);
    EXPECT_EQ(Globe3::OBJECT4COUNT_2, 1);
    EXPECT_EQ(Globe3::total, 37);
    EXPECT_EQ(Globe3::ZoomCheckArray, rows);

    // Exactly the ten keys, under the fields' own names.
    std::vector<std::string> keys = store()->keys();
    EXPECT_EQ(keys.size(), 10u);
    for (const char* k : {"CompleteArr", "HitProcessArr", "ObjectTakeArr", "array", "total", "OBJECT4COUNT",
                          "OBJECT4HITCOUNT", "OBJECT4COUNT_1", "OBJECT4COUNT_2", "ZoomCheckArray"})
        EXPECT_TRUE(store()->get(k)) << k;
}

// A store that holds nothing (a level never saved, or reset since) gives every field its start
// value, hotspot 22 locked again; so does a store that misses a key, for that field.
TEST_F(Globe3Test, AnEmptyStoreOrAMissingKeyGivesStartValues) {
    Globe3::CompleteArr[22] = 0;
    Globe3::HitProcessArr[7] = 1;
    Globe3::array = {3};
    Globe3::total = 5;
    Globe3::LOADFUN();
    EXPECT_EQ(Globe3::CompleteArr, Globe3::startComplete());
    EXPECT_EQ(Globe3::HitProcessArr, tbl::zeros(52));
    EXPECT_TRUE(Globe3::array.empty());
    EXPECT_EQ(Globe3::total, 37);

    Globe3::CompleteArr[22] = 0;
    Globe3::HitProcessArr[7] = 1;
    Globe3::SAVEFUN();
    store()->remove("CompleteArr");
    Globe3::LOADFUN();
    EXPECT_EQ(Globe3::CompleteArr, Globe3::startComplete());
    EXPECT_EQ(Globe3::HitProcessArr[7], 1);
}

// A stored value of the wrong shape counts as absent: that field gets its start value, the others
// load as stored.
TEST_F(Globe3Test, IllFormedStoredValuesGiveStartValues) {
    struct Bad {
        const char* key;
        const char* json;
        bool (*atStart)();
    };
    const Bad cases[] = {
        {"CompleteArr", R"(["",0,0])", [] { return Globe3::CompleteArr == Globe3::startComplete(); }},
        {"HitProcessArr", "true", [] { return Globe3::HitProcessArr == tbl::zeros(52); }},
        {"ObjectTakeArr", R"(["",1.5])", [] { return Globe3::ObjectTakeArr == tbl::zeros(37); }},
        {"array", "[4,38]", [] { return Globe3::array.empty(); }},  // an id past the icons
        {"array", "[4,4]", [] { return Globe3::array.empty(); }},   // an item held twice
        {"total", "40", [] { return Globe3::total == 37; }},
        {"OBJECT4COUNT", "3", [] { return Globe3::OBJECT4COUNT == 0; }},  // more copies than there are
        {"OBJECT4HITCOUNT", "-1", [] { return Globe3::OBJECT4HITCOUNT == 0; }},
        {"OBJECT4COUNT_1", R"("1")", [] { return Globe3::OBJECT4COUNT_1 == 0; }},
        {"ZoomCheckArray", R"(["",["",1]])", [] { return Globe3::ZoomCheckArray.size() == 28u; }},
    };
    for (const Bad& b : cases) {
        SCOPED_TRACE(std::string(b.key) + " = " + b.json);
        Globe3::reset_fun();
        Globe3::HitProcessArr[5] = 1;
        Globe3::array = {2};
        Globe3::OBJECT4COUNT_2 = 1;
        Globe3::SAVEFUN();
        std::optional<plat::Value> bad = plat::Value::fromJson(nlohmann::json::parse(b.json));
        ASSERT_TRUE(bad);
        store()->set(b.key, *bad);
        Globe3::reset_fun();
        Globe3::LOADFUN();
        EXPECT_TRUE(b.atStart());
        const std::string k = b.key;
        if (k != "HitProcessArr") {
            EXPECT_EQ(Globe3::HitProcessArr[5], 1);
        }
        if (k != "array") {
            EXPECT_EQ(Globe3::array, tbl::Ints{2});
        }
        EXPECT_EQ(Globe3::OBJECT4COUNT_2, 1);
    }
}

// Reset then clear: the next load finds an empty store and keeps the reset values; the tables are
// new values in the same variables, so the shell's pointers stay valid.
TEST_F(Globe3Test, ResetClearAndLoadStartOver) {
    Globe3::HitProcessArr[1] = 1;
    Globe3::CompleteArr[22] = 0;
    Globe3::SAVEFUN();
    std::vector<int>* before = &Globe3::CompleteArr;
    Globe3::reset_fun();
    Globe3::CLEARFUN();
    EXPECT_FALSE(store()->holdsAnything());
    Globe3::LOADFUN();
    EXPECT_EQ(&Globe3::CompleteArr, before);
    EXPECT_EQ(Globe3::CompleteArr, Globe3::startComplete());
    EXPECT_EQ(Globe3::HitProcessArr, tbl::zeros(52));
}

TEST_F(Globe3Test, TheShellFindsTheRecordAndItsCountersByName) {
    GlobeRef g = globeRefOf<Globe3>();
    EXPECT_TRUE(g.isSet());
    EXPECT_EQ(g.counter("OBJECT4COUNT"), &Globe3::OBJECT4COUNT);
    EXPECT_EQ(g.counter("OBJECT4HITCOUNT"), &Globe3::OBJECT4HITCOUNT);
    EXPECT_EQ(g.counter("OBJECT4COUNT_1"), &Globe3::OBJECT4COUNT_1);
    EXPECT_EQ(g.counter("OBJECT4COUNT_2"), &Globe3::OBJECT4COUNT_2);
    EXPECT_EQ(g.counter("OBJECT4COUNT_3"), nullptr);
    EXPECT_EQ(g.MHitArr, nullptr);
}
