// Level 1's state record: completion rows, UpdateFun, the store round trip, reading back a store
// that holds nothing or ill-formed values, and the reset.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "com/level1/Globe1.h"
#include "com/shell/Shell.h"
#include "platform/platform.h"
#include "platform/store.h"
#include "platform/value.h"

namespace {

// Globe1's fields are static and outlive a test, so they are reset on both sides of each one.
// SetUp makes a new platform before the reset, and a test that saves or loads goes through that
// platform's stores.
struct Globe1Test : ::testing::Test {
    std::unique_ptr<plat::Platform> p;
    void SetUp() override {
        p = plat::Platform::forTests();
        Globe1::resetAllState();
    }
    void TearDown() override { Globe1::resetAllState(); }
    // The cast is unchecked: it holds only while the test platform's stores sit on a
    // MemoryBackend. Tests use it to read the raw stored text.
    plat::MemoryBackend& backend() { return static_cast<plat::MemoryBackend&>(*p->stores->backend()); }
};

// What a row needs, written out from the completion table of the level's design.
struct RowCase {
    // k is the hotspot number, which indexes CompleteArr. The lists below hold the indexes of the
    // flags that must be 1: items in ObjectTakeArr, steps in HitProcessArr, copies as the suffix
    // of OBJECT4COUNT_1 to OBJECT4COUNT_4.
    int k;
    std::vector<int> items, steps, copies;
};
// Written by hand rather than read from Globe1::record().completion, so a wrong entry there shows
// up as a mismatch. No flag appears in two rows, which is why setting one row's flags can be
// expected to complete that row alone. Rows 6, 11, 19 and 29 need two flags, the others one.
const RowCase kRows[] = {
    {1, {1}, {}, {}},     {2, {}, {23}, {}},  {3, {}, {33}, {}},  {4, {2}, {}, {}},       {5, {3}, {}, {}},
    {6, {}, {}, {1, 2}},  {7, {}, {44}, {}},  {8, {}, {8}, {}},   {9, {5}, {}, {}},       {10, {6}, {}, {}},
    {11, {7, 8}, {}, {}}, {12, {9}, {}, {}},  {13, {10}, {}, {}}, {14, {11}, {}, {}},     {15, {}, {50}, {}},
    {16, {}, {12}, {}},   {17, {12}, {}, {}}, {18, {13}, {}, {}}, {19, {14, 16}, {}, {}}, {20, {17}, {}, {}},
    {21, {18}, {}, {}},   {22, {19}, {}, {}}, {23, {}, {6}, {}},  {24, {20}, {}, {}},     {25, {21}, {}, {}},
    {26, {}, {53}, {}},   {27, {23}, {}, {}}, {28, {24}, {}, {}}, {29, {}, {}, {3, 4}},   {30, {}, {3}, {}},
};

// The null at index 0 lets c equal the suffix of the field's name. c must be 1 to 4: 0 gives a
// null pointer that callers would dereference, and a larger value reads past the array.
int* copyFlag(int c) {
    int* f[] = {nullptr, &Globe1::OBJECT4COUNT_1, &Globe1::OBJECT4COUNT_2, &Globe1::OBJECT4COUNT_3,
                &Globe1::OBJECT4COUNT_4};
    return f[c];
}

void setAll(const RowCase& r, int v) {
    for (int n : r.items) Globe1::ObjectTakeArr[static_cast<std::size_t>(n)] = v;
    for (int n : r.steps) Globe1::HitProcessArr[static_cast<std::size_t>(n)] = v;
    for (int c : r.copies) *copyFlag(c) = v;
}

// Starts at 1 because the tables are one-based and slot 0 holds no hotspot. The result is in
// ascending order, so it can be compared directly with a list of expected numbers.
std::vector<int> completeHotspots() {
    std::vector<int> out;
    for (int k = 1; k <= Globe1::kHotspots; ++k)
        if (Globe1::CompleteArr[static_cast<std::size_t>(k)] == 1) out.push_back(k);
    return out;
}

}  // namespace

TEST_F(Globe1Test, StartValues) {
    EXPECT_EQ(Globe1::CompleteArr, tbl::zeros(30));
    EXPECT_EQ(Globe1::HitProcessArr, tbl::zeros(53));
    EXPECT_EQ(Globe1::ObjectTakeArr, tbl::zeros(32));
    EXPECT_EQ(Globe1::MHitObjArr, tbl::one({8, 3, 7, 19}));
    EXPECT_EQ(Globe1::MHitValArr, tbl::one({40, 41, 42, 43}));
    EXPECT_TRUE(Globe1::array.empty());
    EXPECT_EQ(Globe1::total, 32);
    // 31 entries are the unused slot 0 plus 30 hotspots. This is an ASSERT because the next lines
    // index into the table.
    ASSERT_EQ(Globe1::ZoomCheckArray.size(), 31u);
    EXPECT_EQ(Globe1::ZoomCheckArray[6], tbl::zeros(2));  // two flags, both 0
    EXPECT_EQ(Globe1::ZoomCheckArray[1], tbl::zeros(1));
    Globe1::UpdateFun();
    EXPECT_TRUE(completeHotspots().empty());
}

// Each row becomes complete with exactly its own flags, and only at the next UpdateFun.
TEST_F(Globe1Test, EachCompletionRowNeedsExactlyItsFlags) {
    for (const RowCase& r : kRows) {
        SCOPED_TRACE("row " + std::to_string(r.k));
        // Completion is not withdrawn by later updates, so without this reset the rows completed
        // earlier in the loop would still be in the list.
        Globe1::reset_fun();
        setAll(r, 1);
        EXPECT_TRUE(completeHotspots().empty()) << "not before UpdateFun";
        Globe1::UpdateFun();
        EXPECT_EQ(completeHotspots(), std::vector<int>{r.k});
        // A row of two flags with only its first one set stays incomplete.
        if (r.items.size() + r.steps.size() + r.copies.size() == 2) {
            // The row was completed just above and would stay so; the partial case has to start
            // from a clean record.
            Globe1::reset_fun();
            setAll(r, 1);
            // Index 1 exists because no two-flag row mixes kinds: if items is not empty here, it
            // holds both flags. For row 11, items 7 and 8 are set and then 8 is cleared, leaving 7
            // alone.
            if (!r.items.empty()) Globe1::ObjectTakeArr[static_cast<std::size_t>(r.items[1])] = 0;
            if (!r.copies.empty()) *copyFlag(r.copies[1]) = 0;
            Globe1::UpdateFun();
            EXPECT_TRUE(completeHotspots().empty());
        }
    }
}

TEST_F(Globe1Test, CompleteStaysCompleteAndRowsHoldValues) {
    // Row 6 depends on copies 1 and 2. Item 4, set next, belongs to no completion row, so clearing
    // it later cannot affect the result.
    Globe1::OBJECT4COUNT_1 = Globe1::OBJECT4COUNT_2 = 1;
    Globe1::ObjectTakeArr[4] = 1;
    Globe1::UpdateFun();
    EXPECT_EQ(Globe1::CompleteArr[6], 1);
    EXPECT_EQ(Globe1::ZoomCheckArray[6], tbl::one({1, 1}));
    // Both copies placed on m2, none held: the item's taken flag goes back, the copy flags stay.
    Globe1::ObjectTakeArr[4] = 0;
    Globe1::UpdateFun();
    EXPECT_EQ(Globe1::CompleteArr[6], 1);
    // A flag that goes back to 0 shows in the rows at the next update, but completion stays.
    Globe1::ObjectTakeArr[1] = 1;
    Globe1::UpdateFun();
    Globe1::ObjectTakeArr[1] = 0;
    // The row still reads 1 although the flag is already 0: ZoomCheckArray holds values copied at
    // the last UpdateFun, not a live view of the flags.
    EXPECT_EQ(Globe1::ZoomCheckArray[1], tbl::one({1}));
    Globe1::UpdateFun();
    EXPECT_EQ(Globe1::ZoomCheckArray[1], tbl::one({0}));
    EXPECT_EQ(Globe1::CompleteArr[1], 1);
}

TEST_F(Globe1Test, SaveAndLoadGiveBackEveryField) {
    // The values are chosen to differ from the start state and to reach the ends of the tables:
    // step 53 and item 32 are the last slots.
    Globe1::HitProcessArr[13] = 1;
    Globe1::HitProcessArr[53] = 1;
    Globe1::ObjectTakeArr[1] = Globe1::ObjectTakeArr[32] = 1;
    Globe1::MHitArr[2] = 1;
    Globe1::MPHitArr[4] = 1;
    Globe1::array = {25, 4, 1, 32};
    Globe1::OBJECT4COUNT = 2;
    Globe1::OBJECT4HITCOUNT = 1;
    Globe1::OBJECT4COUNT_1 = Globe1::OBJECT4COUNT_2 = Globe1::OBJECT4COUNT_3 = 1;
    // Fills the derived tables before saving. Step 53 completes row 26, item 1 row 1, and copies 1
    // and 2 row 6; copy 3 alone leaves row 29 incomplete.
    Globe1::UpdateFun();
    const auto complete = Globe1::CompleteArr, steps = Globe1::HitProcessArr, items = Globe1::ObjectTakeArr;
    const auto rows = Globe1::ZoomCheckArray;
    Globe1::SAVEFUN();
    EXPECT_FALSE(p->stores->open("level1shared")->dirty()) << "written out at once";

    // Wipes the fields in memory, so the values checked below can only have come from the store.
    Globe1::reset_fun();
    Globe1::LOADFUN();
    EXPECT_EQ(Globe1::CompleteArr, complete);
    EXPECT_EQ(Globe1::HitProcessArr, steps);
    EXPECT_EQ(Globe1::ObjectTakeArr, items);
    EXPECT_EQ(Globe1::MHitArr, tbl::one({0, 1, 0, 0}));
    EXPECT_EQ(Globe1::MPHitArr, tbl::one({0, 0, 0, 1}));
    EXPECT_EQ(Globe1::array, (tbl::Ints{25, 4, 1, 32}));
    EXPECT_EQ(Globe1::OBJECT4COUNT, 2);
    EXPECT_EQ(Globe1::OBJECT4HITCOUNT, 1);
    EXPECT_EQ(Globe1::OBJECT4COUNT_3, 1);
    EXPECT_EQ(Globe1::OBJECT4COUNT_4, 0);
    EXPECT_EQ(Globe1::ZoomCheckArray, rows);

    // The keys are the fields' own names; one-based tables keep "" at index 0.
    std::vector<std::string> keys = p->stores->open("level1shared")->keys();
    // One key per field: eight tables counting ZoomCheckArray, the plain list named array, total,
    // and the six OBJECT4 counters.
    EXPECT_EQ(keys.size(), 16u);
    std::string raw = backend().raw("level1shared").value_or("");
    EXPECT_NE(raw.find("\"MHitObjArr\":[\"\",8,3,7,19]"), std::string::npos) << raw.substr(0, 200);
    EXPECT_NE(raw.find("\"array\":[25,4,1,32]"), std::string::npos);
}

TEST_F(Globe1Test, LoadFromAnEmptyStoreGivesStartValues) {
    // Nothing has been saved in this test. The fields are moved off their start values first, so
    // the load has to overwrite them and not merely leave them alone.
    Globe1::HitProcessArr[7] = 1;
    Globe1::array = {3};
    Globe1::total = 5;
    Globe1::MHitObjArr = tbl::one({1, 1, 1, 1});
    Globe1::LOADFUN();
    EXPECT_EQ(Globe1::HitProcessArr, tbl::zeros(53));
    EXPECT_TRUE(Globe1::array.empty());
    EXPECT_EQ(Globe1::total, 32);
    EXPECT_EQ(Globe1::MHitObjArr, tbl::one({8, 3, 7, 19}));
}

// A stored value of the wrong shape counts as absent: that field gets its start value, the others
// load as stored.
TEST_F(Globe1Test, IllFormedStoredValuesGiveStartValues) {
    // One broken key with its stored JSON. The check is a plain function pointer, so its lambdas
    // capture nothing and read the static fields.
    struct Bad {
        const char* key;
        const char* json;
        bool (*atStart)();
    };
    // Besides wrong types and lengths, the cases cover single values out of range: 99 among the
    // MHitObjArr items, 33 in array where 32 is the highest id, and -1 for a count.
    const Bad cases[] = {
        {"CompleteArr", R"(["",1,1])", [] { return Globe1::CompleteArr == tbl::zeros(30); }},  // too short
        {"HitProcessArr", "7", [] { return Globe1::HitProcessArr == tbl::zeros(53); }},        // not a table
        {"ObjectTakeArr", R"(["","x"])", [] { return Globe1::ObjectTakeArr == tbl::zeros(32); }},
        {"MHitObjArr", R"(["",8,3,7,99])",
         [] {
             return Globe1::MHitObjArr == tbl::one({8, 3, 7, 19});
         }},
        {"MHitValArr", R"(["",40,41,42,0])",
         [] {
             return Globe1::MHitValArr == tbl::one({40, 41, 42, 43});
         }},
        {"array", "[1,2,33]", [] { return Globe1::array.empty(); }},  // an id past the icons
        {"array", R"([1,2,"3"])", [] { return Globe1::array.empty(); }},
        {"total", "1000", [] { return Globe1::total == 32; }},
        {"OBJECT4COUNT", "-1", [] { return Globe1::OBJECT4COUNT == 0; }},
        {"OBJECT4HITCOUNT", "9", [] { return Globe1::OBJECT4HITCOUNT == 0; }},
        {"ZoomCheckArray", R"(["",["",1]])", [] {
             // the start rows: one 0 per flag of each completion row
             const auto& rows = Globe1::record().completion;
             // The sizes are compared first because the loop indexes ZoomCheckArray with the row
             // numbers of the completion table. Row 6, with two flags, must be two zeros.
             if (Globe1::ZoomCheckArray.size() != rows.size()) return false;
             for (std::size_t k = 1; k < rows.size(); ++k)
                 if (Globe1::ZoomCheckArray[k] != tbl::zeros(static_cast<int>(rows[k].size()))) return false;
             return true;
         }},
    };
    for (const Bad& b : cases) {
        SCOPED_TRACE(std::string(b.key) + " = " + b.json);
        Globe1::reset_fun();
        // These three fields serve as witnesses: each gets a valid value unlike its start value,
        // such as 31 against 32 for total, so a load that reset everything would be noticed.
        Globe1::HitProcessArr[5] = 1;
        Globe1::array = {2};
        Globe1::total = 31;
        Globe1::SAVEFUN();
        std::optional<plat::Value> bad = plat::Value::fromJson(nlohmann::json::parse(b.json));
        ASSERT_TRUE(bad);
        // Replaces one key in an otherwise complete and valid save.
        p->stores->open("level1shared")->set(b.key, *bad);
        Globe1::reset_fun();
        Globe1::LOADFUN();
        EXPECT_TRUE(b.atStart());
        std::string k = b.key;
        // A witness is skipped when its own key is the broken one, since it is then expected at
        // its start value.
        if (k != "HitProcessArr") {
            EXPECT_EQ(Globe1::HitProcessArr[5], 1);
        }
        if (k != "array") {
            EXPECT_EQ(Globe1::array, tbl::Ints{2});
        }
        if (k != "total") {
            EXPECT_EQ(Globe1::total, 31);
        }
    }
}

TEST_F(Globe1Test, ClearEmptiesTheStoreAndResetGivesNewTables) {
    // Saved first so that CLEARFUN has something to remove.
    Globe1::HitProcessArr[1] = 1;
    Globe1::SAVEFUN();
    Globe1::CLEARFUN();
    EXPECT_FALSE(p->stores->open("level1shared")->holdsAnything());

    // This is the address of the table itself, not of its elements. The shell's GlobeRef holds
    // such addresses, so a reset has to refill the tables where they stand.
    std::vector<int>* before = &Globe1::CompleteArr;
    Globe1::CompleteArr[3] = 1;
    Globe1::array = {1, 2};
    Globe1::OBJECT4COUNT_4 = 1;
    Globe1::MHitArr[1] = 1;
    Globe1::reset_fun();
    EXPECT_EQ(&Globe1::CompleteArr, before) << "the shell's pointers stay valid";
    EXPECT_EQ(Globe1::CompleteArr, tbl::zeros(30));
    EXPECT_TRUE(Globe1::array.empty());
    EXPECT_EQ(Globe1::OBJECT4COUNT_4, 0);
    EXPECT_EQ(Globe1::MHitArr, tbl::zeros(4));
}

TEST_F(Globe1Test, TheShellFindsTheRecordAndItsCountersByName) {
    GlobeRef g = globeRefOf<Globe1>();
    EXPECT_TRUE(g.isSet());
    // The lookup gives the field's address, not its value, so the shell reads and writes the
    // level's own counter through it.
    EXPECT_EQ(g.counter("OBJECT4COUNT"), &Globe1::OBJECT4COUNT);
    EXPECT_EQ(g.counter("OBJECT4HITCOUNT"), &Globe1::OBJECT4HITCOUNT);
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(g.counter("OBJECT4COUNT_" + std::to_string(c)), copyFlag(c));
    // An unknown name gives null, so a caller has to test the result before using it.
    EXPECT_EQ(g.counter("OBJECT5COUNT"), nullptr);
    EXPECT_EQ(g.MHitValArr, &Globe1::MHitValArr);
    EXPECT_EQ(g.MPHitArr, &Globe1::MPHitArr);
    EXPECT_EQ(g.MHitArr1, nullptr);
}
