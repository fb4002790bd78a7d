// Level 5's state record: its start values (hotspots 12, 18 and 35 locked), the completion rows
// (two of them needing two entries), the store round trip with m3's slots and the four copy flags,
// reading back ill-formed values, and the reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "com/level5/Globe5.h"
#include "com/shell/Shell.h"
#include "platform/platform.h"
#include "platform/store.h"
#include "platform/value.h"

namespace {

// Globe5 keeps its state in static members that outlast a single test, so the fixture resets them
// both before and after each one. Without the second reset, a later suite in the same process
// could start from values left here.
struct Globe5Test : ::testing::Test {
    std::unique_ptr<plat::Platform> p;
    void SetUp() override {
        p = plat::Platform::forTests();
        Globe5::resetAllState();
    }
    void TearDown() override { Globe5::resetAllState(); }
    // Opens the store by the name the record saves under, so a test can inspect what SAVEFUN wrote
    // or replace one value before LOADFUN reads it.
    std::shared_ptr<plat::Store> store() { return p->stores->open("level5shared"); }
};

// One entry of a completion row: an item, a step or a copy of item 4.
struct Entry {
    char kind;  // 'i' item, 's' step, 'c' copy
    // The index within its kind: an item number, a step number, or a copy from 1 to 4.
    int n;
};
// Hotspot k counts as complete once all entries in needs are 1 together.
struct RowCase {
    int k;
    std::vector<Entry> needs;
};
// The expected rows, written out apart from Globe5's own so the two can be compared. They stay in
// ascending order of k because the expected lists built from them are compared with
// completeHotspots, which also ascends. Rows 8, 18 and 32 need two entries; row 32 mixes an item
// with a copy.
const std::vector<RowCase> kRows = {
    {1, {{'s', 12}}},  {2, {{'i', 1}}},   {3, {{'i', 2}}},   {4, {{'c', 1}}},   {5, {{'i', 3}}},
    {6, {{'i', 5}}},   {7, {{'s', 65}}},  {8, {{'i', 6}, {'i', 7}}},          {9, {{'i', 8}}},
    {10, {{'i', 9}}},  {11, {{'s', 65}}}, {12, {{'i', 13}}}, {13, {{'i', 14}}}, {14, {{'i', 15}}},
    {15, {{'s', 65}}}, {16, {{'s', 31}}}, {17, {{'i', 16}}}, {18, {{'i', 17}, {'i', 18}}},
    {19, {{'s', 65}}}, {20, {{'i', 19}}}, {21, {{'i', 20}}}, {22, {{'c', 2}}},  {23, {{'i', 21}}},
    {24, {{'c', 3}}},  {25, {{'i', 22}}}, {26, {{'s', 13}}}, {27, {{'i', 23}}}, {28, {{'i', 24}}},
    {29, {{'i', 33}}}, {30, {{'s', 65}}}, {31, {{'i', 25}}}, {32, {{'i', 26}, {'c', 4}}},
    {33, {{'s', 49}}}, {34, {{'s', 65}}}, {35, {{'i', 27}}}, {36, {{'s', 37}}}, {37, {{'i', 28}}},
};

// Returns a reference, so the same helper both sets and reads a flag. Anything other than 1 to 3
// lands on the fourth flag, so callers keep c within 1 to 4.
int& copyFlag(int c) {
    switch (c) {
        case 1: return Globe5::OBJECT4COUNT_1;
        case 2: return Globe5::OBJECT4COUNT_2;
        case 3: return Globe5::OBJECT4COUNT_3;
        default: return Globe5::OBJECT4COUNT_4;
    }
}
void setEntry(const Entry& e, int v) {
    if (e.kind == 'i') Globe5::ObjectTakeArr[static_cast<std::size_t>(e.n)] = v;
    if (e.kind == 's') Globe5::HitProcessArr[static_cast<std::size_t>(e.n)] = v;
    if (e.kind == 'c') copyFlag(e.n) = v;
}
// The locked hotspots start with a 1 in CompleteArr, just as a completed one has. Clearing them
// lets a test see completion come from the rows alone.
void unlockAll() {
    for (int k : Globe5::kLocked) Globe5::CompleteArr[static_cast<std::size_t>(k)] = 0;
}

// Lists hotspots in ascending order and starts at 1, since slot 0 of these arrays is only a
// placeholder.
std::vector<int> completeHotspots() {
    std::vector<int> out;
    for (int k = 1; k <= Globe5::kHotspots; ++k)
        if (Globe5::CompleteArr[static_cast<std::size_t>(k)] == 1) out.push_back(k);
    return out;
}

}  // namespace

TEST_F(Globe5Test, StartValuesLockThreeHotspots) {
    EXPECT_EQ(completeHotspots(), (std::vector<int>{12, 18, 35}));
    EXPECT_EQ(Globe5::HitProcessArr, tbl::zeros(66));
    EXPECT_EQ(Globe5::ObjectTakeArr, tbl::zeros(33));
    EXPECT_EQ(Globe5::MHitArr, tbl::zeros(3));
    EXPECT_EQ(Globe5::MHitObjArr, tbl::one({18, 9, 28}));
    EXPECT_TRUE(Globe5::array.empty());
    EXPECT_EQ(Globe5::total, 33);
    EXPECT_EQ(Globe5::OBJECT4COUNT + Globe5::OBJECT4HITCOUNT, 0);
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(copyFlag(c), 0) << c;
    // An update with nothing taken must neither add a hotspot nor drop the three locked ones:
    // UpdateFun does not turn a 1 back to 0 when the row is not full.
    Globe5::UpdateFun();
    EXPECT_EQ(completeHotspots(), (std::vector<int>{12, 18, 35})) << "locked although their rows are not full";
    // 37 hotspots plus the unused slot 0. Row 8 below holds two marks, one for each of its items 6
    // and 7.
    ASSERT_EQ(Globe5::ZoomCheckArray.size(), 38u);
    EXPECT_EQ(Globe5::ZoomCheckArray[8], tbl::zeros(2));
}

// Each row becomes complete with all of its own entries and with no fewer; only at UpdateFun.
TEST_F(Globe5Test, EachCompletionRowNeedsExactlyItsEntries) {
    for (const RowCase& r : kRows) {
        SCOPED_TRACE("row " + std::to_string(r.k));
        // Completion outlives its entries, so without a fresh record the hotspots of earlier rows
        // would still be listed here.
        Globe5::reset_fun();
        unlockAll();
        // Sets all entries but the last. A row with one entry gets nothing here, while row 8 gets
        // item 6 and still waits for item 7.
        for (std::size_t i = 0; i + 1 < r.needs.size(); ++i) setEntry(r.needs[i], 1);
        Globe5::UpdateFun();
        EXPECT_TRUE(completeHotspots().empty()) << "one entry short";
        setEntry(r.needs.back(), 1);
        EXPECT_TRUE(completeHotspots().empty()) << "not before UpdateFun";
        Globe5::UpdateFun();
        // The exit code's step completes all six of its clue spots at once.
        std::vector<int> expect;
        // Works out from the table which rows are full now, because one entry can serve several.
        // For row 7, step 65 gives 7, 11, 15, 19, 30 and 34.
        for (const RowCase& o : kRows) {
            bool full = true;
            for (const Entry& e : o.needs) {
                const int v = e.kind == 'i' ? Globe5::ObjectTakeArr[static_cast<std::size_t>(e.n)]
                              : e.kind == 's' ? Globe5::HitProcessArr[static_cast<std::size_t>(e.n)]
                                              : copyFlag(e.n);
                full = full && v == 1;
            }
            if (full) expect.push_back(o.k);
        }
        EXPECT_EQ(completeHotspots(), expect);
        EXPECT_NE(std::find(expect.begin(), expect.end(), r.k), expect.end());
    }
}

// The copy flags, not item 4's taken mark, complete hotspots 4, 22, 24 and 32: placing copies
// (which sends the taken mark back to 0) reopens none of them.
TEST_F(Globe5Test, CopiesCompleteTheirHotspotsForGood) {
    unlockAll();
    // Row 32 needs item 26 as well as copy 4; without this mark the final list would end at 24.
    Globe5::ObjectTakeArr[26] = 1;
    for (int c = 1; c <= 4; ++c) copyFlag(c) = 1;
    Globe5::ObjectTakeArr[4] = 1;
    Globe5::UpdateFun();
    Globe5::ObjectTakeArr[4] = 0;
    Globe5::OBJECT4HITCOUNT = 4;
    Globe5::UpdateFun();
    EXPECT_EQ(completeHotspots(), (std::vector<int>{4, 22, 24, 32}));
}

TEST_F(Globe5Test, SaveAndLoadGiveBackEveryField) {
    // Hotspot 18 starts at 1, so a stored 0 shows that loading uses the saved value and not the
    // start value. Its items 17 and 18 stay untaken, so UpdateFun leaves it open.
    Globe5::CompleteArr[18] = 0;
    Globe5::HitProcessArr[1] = Globe5::HitProcessArr[57] = Globe5::HitProcessArr[66] = 1;
    Globe5::ObjectTakeArr[4] = Globe5::ObjectTakeArr[33] = 1;
    Globe5::MHitArr = tbl::one({1, 0, 1});
    Globe5::array = {33, 4, 9};
    Globe5::OBJECT4COUNT = 2;
    Globe5::OBJECT4HITCOUNT = 1;
    Globe5::OBJECT4COUNT_1 = Globe5::OBJECT4COUNT_3 = Globe5::OBJECT4COUNT_4 = 1;
    // Fills the rows from the entries above: copies 1 and 3 complete hotspots 4 and 24, and item
    // 33 completes 29. Copy 4 alone does not complete 32.
    Globe5::UpdateFun();
    // These are copies, not references, so the reset below cannot change what the loaded values
    // are compared with.
    const auto complete = Globe5::CompleteArr, steps = Globe5::HitProcessArr, items = Globe5::ObjectTakeArr;
    const auto rows = Globe5::ZoomCheckArray;
    Globe5::SAVEFUN();
    EXPECT_FALSE(store()->dirty()) << "written out at once";

    // Puts the members back to their start values but leaves the store alone, so whatever matches
    // afterwards was read from the store.
    Globe5::reset_fun();
    Globe5::LOADFUN();
    EXPECT_EQ(Globe5::CompleteArr, complete);
    EXPECT_EQ(Globe5::CompleteArr[18], 0) << "the unlocked hotspot stays unlocked";
    EXPECT_EQ(Globe5::HitProcessArr, steps);
    EXPECT_EQ(Globe5::ObjectTakeArr, items);
    EXPECT_EQ(Globe5::MHitArr, tbl::one({1, 0, 1}));
    EXPECT_EQ(Globe5::MHitObjArr, tbl::one({18, 9, 28}));
    EXPECT_EQ(Globe5::array, (tbl::Ints{33, 4, 9})) << "newest first";
    EXPECT_EQ(Globe5::OBJECT4COUNT, 2);
    EXPECT_EQ(Globe5::OBJECT4HITCOUNT, 1);
    EXPECT_EQ((std::vector<int>{copyFlag(1), copyFlag(2), copyFlag(3), copyFlag(4)}), (std::vector<int>{1, 0, 1, 1}));
    EXPECT_EQ(Globe5::total, 33);
    EXPECT_EQ(Globe5::ZoomCheckArray, rows);

    std::vector<std::string> keys = store()->keys();
    // The exact count catches a key too many, and the loop below catches a missing one.
    EXPECT_EQ(keys.size(), 14u);
    for (const char* k : {"CompleteArr", "HitProcessArr", "ObjectTakeArr", "MHitArr", "MHitObjArr", "array", "total",
                          "OBJECT4COUNT", "OBJECT4HITCOUNT", "OBJECT4COUNT_1", "OBJECT4COUNT_2", "OBJECT4COUNT_3",
                          "OBJECT4COUNT_4", "ZoomCheckArray"})
        EXPECT_TRUE(store()->get(k)) << k;
}

// A stored value of the wrong shape or out of bounds counts as absent: that field gets its start
// value, the others load as stored; a store that holds nothing gives every field its start value.
TEST_F(Globe5Test, IllFormedStoredValuesGiveStartValues) {
    struct Bad {
        const char* key;
        const char* json;
        // A lambda without captures converts to this plain function pointer; it can still read the
        // record because the fields are static.
        bool (*atStart)();
    };
    // The first value is too short for 37 hotspots. The others have a usable shape but hold a
    // value out of bounds: a mark of 2, item 34 when there are 33, or a count of 5 for four
    // copies.
    const Bad cases[] = {
        {"CompleteArr", R"(["",0,0])", [] { return Globe5::CompleteArr == Globe5::startComplete(); }},
        {"MHitArr", R"(["",1,2,0])", [] { return Globe5::MHitArr == tbl::zeros(3); }},
        {"MHitObjArr", R"(["",18,9,34])", [] { return Globe5::MHitObjArr == tbl::one({18, 9, 28}); }},
        {"array", "[4,34]", [] { return Globe5::array.empty(); }},
        {"OBJECT4COUNT", "5", [] { return Globe5::OBJECT4COUNT == 0; }},
        {"OBJECT4HITCOUNT", "5", [] { return Globe5::OBJECT4HITCOUNT == 0; }},
    };
    for (const Bad& b : cases) {
        SCOPED_TRACE(std::string(b.key) + " = " + b.json);
        Globe5::reset_fun();
        // Two marks in fields that no case spoils; they must survive the load, which shows that
        // one bad value does not discard the rest.
        Globe5::HitProcessArr[5] = 1;
        Globe5::OBJECT4COUNT_4 = 1;
        Globe5::SAVEFUN();
        std::optional<plat::Value> bad = plat::Value::fromJson(nlohmann::json::parse(b.json));
        ASSERT_TRUE(bad);
        // Must follow SAVEFUN, which would otherwise write the good value over the bad one.
        store()->set(b.key, *bad);
        Globe5::reset_fun();
        Globe5::LOADFUN();
        EXPECT_TRUE(b.atStart());
        EXPECT_EQ(Globe5::HitProcessArr[5], 1);
        EXPECT_EQ(Globe5::OBJECT4COUNT_4, 1);
    }
    Globe5::CLEARFUN();
    // Set after the store is emptied, so the load itself has to overwrite this mark with 0 for the
    // check below to hold.
    Globe5::HitProcessArr[9] = 1;
    Globe5::LOADFUN();
    EXPECT_EQ(Globe5::HitProcessArr, tbl::zeros(66)) << "a store that holds nothing gives start values";
    EXPECT_EQ(completeHotspots(), (std::vector<int>{12, 18, 35}));
}

TEST_F(Globe5Test, TheShellFindsTheRecordItsSlotsAndItsCountersByName) {
    GlobeRef g = globeRefOf<Globe5>();
    EXPECT_TRUE(g.isSet());
    // Compares addresses, not contents: the shell must reach the record's own arrays and counters,
    // so that what it writes through the reference lands in Globe5.
    EXPECT_EQ(g.MHitArr, &Globe5::MHitArr);
    EXPECT_EQ(g.MHitObjArr, &Globe5::MHitObjArr);
    EXPECT_EQ(g.counter("OBJECT4COUNT_4"), &Globe5::OBJECT4COUNT_4);
    EXPECT_EQ(g.counter("OBJECT4HITCOUNT"), &Globe5::OBJECT4HITCOUNT);
}
