// Level 2's state record: the locked hotspot 9, completion rows, the store round trip with both
// slot tables, and ill-formed stored values.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "com/level2/Globe2.h"
#include "platform/platform.h"
#include "platform/store.h"
#include "platform/value.h"

namespace {

struct Globe2Test : ::testing::Test {
    std::unique_ptr<plat::Platform> p;
    void SetUp() override {
        p = plat::Platform::forTests();
        Globe2::reset_fun();
    }
    void TearDown() override { Globe2::reset_fun(); }
};

void take(int n) { Globe2::ObjectTakeArr[static_cast<std::size_t>(n)] = 1; }
void set(int n) { Globe2::HitProcessArr[static_cast<std::size_t>(n)] = 1; }
int complete(int k) { return Globe2::CompleteArr[static_cast<std::size_t>(k)]; }

// What a row needs, written out from the completion table of the level's design.
struct RowCase {
    int k;
    std::vector<int> items, steps;
};
const RowCase kRows[] = {
    {1, {4}, {}},   {2, {}, {54}},     {3, {5, 12}, {}},  {4, {11}, {}},  {5, {}, {39}},  {6, {6}, {}},
    {7, {}, {38}},  {8, {13}, {}},     {9, {7}, {}},      {10, {10}, {}}, {11, {8}, {}},  {12, {14}, {}},
    {13, {15}, {}}, {14, {16, 17}, {}}, {15, {19}, {}},   {16, {20}, {}}, {17, {21, 22}, {}}, {18, {23}, {}},
    {19, {24}, {}}, {20, {25}, {}},    {21, {}, {23}},    {22, {}, {26}}, {23, {26}, {}}, {24, {}, {6}},
    {25, {28}, {}}, {26, {30}, {}},    {27, {}, {68}},    {28, {31}, {}}, {29, {33}, {}}, {30, {34}, {}},
    {31, {35}, {}}, {32, {36}, {}},    {33, {38}, {}},    {34, {39}, {}}, {35, {37}, {}}, {36, {40}, {}},
    {37, {}, {73}},
};

}  // namespace

TEST_F(Globe2Test, StartValuesLockHotspotNine) {
    tbl::Ints locked = tbl::zeros(37);
    locked[9] = 1;
    EXPECT_EQ(Globe2::CompleteArr, locked);
    EXPECT_EQ(Globe2::HitProcessArr, tbl::zeros(74));
    EXPECT_EQ(Globe2::ObjectTakeArr, tbl::zeros(48));
    EXPECT_EQ(Globe2::MHitObjArr, tbl::one({12, 13, 37}));
    EXPECT_EQ(Globe2::MHitObjArr1, tbl::one({14, 28}));
    EXPECT_EQ(Globe2::MHitArr, tbl::zeros(3));
    EXPECT_EQ(Globe2::MHitArr1, tbl::zeros(2));
    EXPECT_EQ(Globe2::total, 48);
    Globe2::UpdateFun();
    EXPECT_EQ(Globe2::CompleteArr, locked);  // locked, although its row is not complete
    EXPECT_EQ(Globe2::ZoomCheckArray[9], tbl::zeros(1));
}

// Each row becomes complete with exactly its own flags, and only at the next UpdateFun.
TEST_F(Globe2Test, EachCompletionRowNeedsExactlyItsFlags) {
    for (const RowCase& r : kRows) {
        SCOPED_TRACE("row " + std::to_string(r.k));
        Globe2::reset_fun();
        Globe2::CompleteArr[9] = 0;  // as after the rope
        for (std::size_t i = 0; i + 1 < r.items.size() + r.steps.size(); ++i) {
            // every flag but the last: not yet complete
            if (i < r.items.size()) take(r.items[i]); else set(r.steps[i - r.items.size()]);
        }
        Globe2::UpdateFun();
        EXPECT_EQ(complete(r.k), 0);
        for (int n : r.items) take(n);
        for (int n : r.steps) set(n);
        EXPECT_EQ(complete(r.k), 0);
        Globe2::UpdateFun();
        EXPECT_EQ(complete(r.k), 1);
        for (int k = 1; k <= Globe2::kHotspots; ++k)
            if (k != r.k) {
                EXPECT_EQ(complete(k), 0) << "hotspot " << k;
            }
    }
}

// The rope sets entry 9 to 0; once item 7 is taken completion sets it to 1 again, also when the
// rope's last state opens it again on a later visit.
TEST_F(Globe2Test, LockedHotspotOpensAndIsRetiredByItsItem) {
    Globe2::CompleteArr[9] = 0;
    Globe2::UpdateFun();
    EXPECT_EQ(complete(9), 0);
    take(7);
    Globe2::UpdateFun();
    EXPECT_EQ(complete(9), 1);
    Globe2::CompleteArr[9] = 0;
    Globe2::UpdateFun();
    EXPECT_EQ(complete(9), 1);
}

TEST_F(Globe2Test, SaveAndLoadGiveBackEveryField) {
    Globe2::CompleteArr[9] = 0;
    take(28);
    take(29);
    set(61);
    Globe2::MHitArr = tbl::one({1, 0, 1});
    Globe2::MHitArr1 = tbl::one({0, 1});
    Globe2::array = {29, 28, 3, 1};
    Globe2::UpdateFun();
    const tbl::Ints complete = Globe2::CompleteArr, steps = Globe2::HitProcessArr, taken = Globe2::ObjectTakeArr;
    Globe2::SAVEFUN();
    Globe2::reset_fun();
    Globe2::LOADFUN();
    EXPECT_EQ(Globe2::CompleteArr, complete);
    EXPECT_EQ(complete[9], 0);
    EXPECT_EQ(complete[25], 1);
    EXPECT_EQ(Globe2::HitProcessArr, steps);
    EXPECT_EQ(Globe2::ObjectTakeArr, taken);
    EXPECT_EQ(Globe2::MHitArr, tbl::one({1, 0, 1}));
    EXPECT_EQ(Globe2::MHitArr1, tbl::one({0, 1}));
    EXPECT_EQ(Globe2::array, (tbl::Ints{29, 28, 3, 1}));
    // the store never written: every field at its start value, hotspot 9 locked
    p->stores->open("level2shared")->clear();
    Globe2::LOADFUN();
    EXPECT_EQ(Globe2::CompleteArr[9], 1);
    EXPECT_TRUE(Globe2::array.empty());
}

// A stored value of the wrong shape or out of bounds gives that field its start value.
TEST_F(Globe2Test, IllFormedStoredValuesGiveStartValues) {
    struct Bad {
        const char* key;
        const char* json;
        bool (*atStart)();
    };
    const Bad cases[] = {
        {"CompleteArr", R"(["",1,1])", [] { return Globe2::CompleteArr == Globe2::startComplete(); }},
        {"MHitObjArr", R"(["",12,13,49])", [] { return Globe2::MHitObjArr == tbl::one({12, 13, 37}); }},
        {"MHitObjArr1", R"(["",14])", [] { return Globe2::MHitObjArr1 == tbl::one({14, 28}); }},
        {"MHitArr1", "true", [] { return Globe2::MHitArr1 == tbl::zeros(2); }},
        {"array", "[1,49]", [] { return Globe2::array.empty(); }},
        {"total", "0", [] { return Globe2::total == 48; }},
    };
    for (const Bad& b : cases) {
        SCOPED_TRACE(std::string(b.key) + " = " + b.json);
        Globe2::reset_fun();
        Globe2::array = {2};
        Globe2::SAVEFUN();
        std::optional<plat::Value> bad = plat::Value::fromJson(nlohmann::json::parse(b.json));
        ASSERT_TRUE(bad);
        p->stores->open("level2shared")->set(b.key, *bad);
        Globe2::reset_fun();
        Globe2::LOADFUN();
        EXPECT_TRUE(b.atStart());
        if (std::string(b.key) != "array") {
            EXPECT_EQ(Globe2::array, (tbl::Ints{2}));
        }
    }
}
