// Level 4's state record: its start values (hotspots 21 to 23 locked), the completion rows (m8's
// two prizes, m20's three copies), the unlocked hotspots staying open until their rows are full,
// the store round trip with its eleven keys, and the counters the shell finds by name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "com/level4/Globe4.h"
#include "com/shell/Shell.h"
#include "platform/platform.h"
#include "platform/store.h"

namespace {

struct Globe4Test : ::testing::Test {
    std::unique_ptr<plat::Platform> p;
    void SetUp() override {
        p = plat::Platform::forTests();
        Globe4::resetAllState();
    }
    void TearDown() override { Globe4::resetAllState(); }
    std::shared_ptr<plat::Store> store() { return p->stores->open("level4shared"); }
};

// A flag of a completion row: an item taken, a step, or a copy of item 4 picked up.
struct Flag {
    char kind;  // 'i' item, 's' step, 'c' copy
    int n;
};
void set(const Flag& f, int v) {
    if (f.kind == 'i') Globe4::ObjectTakeArr[static_cast<std::size_t>(f.n)] = v;
    if (f.kind == 's') Globe4::HitProcessArr[static_cast<std::size_t>(f.n)] = v;
    if (f.kind == 'c') (f.n == 1 ? Globe4::OBJECT4COUNT_1 : f.n == 2 ? Globe4::OBJECT4COUNT_2 : Globe4::OBJECT4COUNT_3) = v;
}

// What each row needs, written out from the level's completion table.
struct RowCase {
    int k;
    std::vector<Flag> needs;
};
const std::vector<RowCase>& rows() {
    static const std::vector<RowCase> r{
        {1, {{'i', 1}}},   {2, {{'i', 2}}},   {3, {{'i', 3}}},   {4, {{'i', 6}}},
        {5, {{'c', 1}}},   {6, {{'i', 9}}},   {7, {{'i', 8}}},   {8, {{'i', 10}, {'i', 11}}},
        {9, {{'c', 2}}},   {10, {{'i', 14}}}, {11, {{'s', 26}}}, {12, {{'i', 16}}},
        {13, {{'s', 36}}}, {14, {{'i', 19}}}, {15, {{'i', 20}}}, {16, {{'i', 21}}},
        {17, {{'i', 15}}}, {18, {{'i', 12}}}, {19, {{'i', 5}}},  {20, {{'s', 32}, {'s', 33}, {'s', 34}}},
        {21, {{'i', 22}}}, {22, {{'i', 17}}}, {23, {{'s', 1}}},
    };
    return r;
}

std::vector<int> completeHotspots() {
    std::vector<int> out;
    for (int k = 1; k <= Globe4::kHotspots; ++k)
        if (Globe4::CompleteArr[static_cast<std::size_t>(k)] == 1) out.push_back(k);
    return out;
}

void unlock() {
    for (int k = 21; k <= 23; ++k) Globe4::CompleteArr[static_cast<std::size_t>(k)] = 0;
}

}  // namespace

TEST_F(Globe4Test, StartValuesLockHotspots21To23Only) {
    EXPECT_EQ(completeHotspots(), (std::vector<int>{21, 22, 23}));
    EXPECT_EQ(Globe4::HitProcessArr, tbl::zeros(38));
    EXPECT_EQ(Globe4::ObjectTakeArr, tbl::zeros(26));
    EXPECT_TRUE(Globe4::array.empty());
    EXPECT_EQ(Globe4::total, 26);
    EXPECT_EQ(Globe4::OBJECT4COUNT + Globe4::OBJECT4HITCOUNT + Globe4::OBJECT4COUNT_1 + Globe4::OBJECT4COUNT_2 +
                  Globe4::OBJECT4COUNT_3,
              0);
    Globe4::UpdateFun();
    EXPECT_EQ(completeHotspots(), (std::vector<int>{21, 22, 23})) << "with every flag 0 nothing changes";
}

// Each row becomes complete with all of its flags and not with one missing, only at the next
// UpdateFun; with the locked hotspots unlocked, the row alone decides.
TEST_F(Globe4Test, EachCompletionRowNeedsExactlyItsFlags) {
    for (const RowCase& r : rows()) {
        for (std::size_t missing = 0; missing < r.needs.size(); ++missing) {
            SCOPED_TRACE("row " + std::to_string(r.k) + " without flag " + std::to_string(missing));
            Globe4::reset_fun();
            unlock();
            for (std::size_t i = 0; i < r.needs.size(); ++i)
                if (i != missing || r.needs.size() == 1) set(r.needs[i], 1);
            if (r.needs.size() > 1) {
                Globe4::UpdateFun();
                EXPECT_TRUE(completeHotspots().empty());
                set(r.needs[missing], 1);
            }
            EXPECT_TRUE(completeHotspots().empty()) << "not before UpdateFun";
            Globe4::UpdateFun();
            EXPECT_EQ(completeHotspots(), std::vector<int>{r.k});
        }
    }
}

// Copy 3 lies loose in view 1: picking it up completes nothing; copy 1 completes m5, and placing the
// copies (item 4's mark back to 0) does not reopen it.
TEST_F(Globe4Test, CopiesCompleteTheirHotspotsForGood) {
    unlock();
    Globe4::OBJECT4COUNT_3 = 1;
    Globe4::ObjectTakeArr[4] = 1;
    Globe4::UpdateFun();
    EXPECT_TRUE(completeHotspots().empty());
    Globe4::OBJECT4COUNT_1 = 1;
    Globe4::UpdateFun();
    Globe4::ObjectTakeArr[4] = 0;
    Globe4::OBJECT4HITCOUNT = 2;
    Globe4::UpdateFun();
    EXPECT_EQ(completeHotspots(), std::vector<int>{5});
}

// m20 unlocks 21 to 23 (entries to 0): they stay open until their own rows are full, each then
// going back to 1 alone.
TEST_F(Globe4Test, UnlockedHotspotsStayOpenUntilTheirRowsAreFull) {
    Globe4::HitProcessArr[32] = Globe4::HitProcessArr[33] = Globe4::HitProcessArr[34] = 1;
    unlock();
    Globe4::UpdateFun();
    EXPECT_EQ(completeHotspots(), std::vector<int>{20});
    Globe4::HitProcessArr[29] = 1;  // m23's clue used: m23 stays open until m1 is solved
    Globe4::ObjectTakeArr[22] = 1;
    Globe4::UpdateFun();
    EXPECT_EQ(completeHotspots(), (std::vector<int>{20, 21}));
    Globe4::HitProcessArr[1] = 1;
    Globe4::UpdateFun();
    EXPECT_EQ(completeHotspots(), (std::vector<int>{20, 21, 23}));
}

TEST_F(Globe4Test, SaveAndLoadGiveBackEveryFieldUnderItsName) {
    unlock();
    Globe4::HitProcessArr[1] = Globe4::HitProcessArr[32] = Globe4::HitProcessArr[38] = 1;
    Globe4::ObjectTakeArr[4] = Globe4::ObjectTakeArr[26] = 1;
    Globe4::array = {26, 4, 13};
    Globe4::OBJECT4COUNT = 2;
    Globe4::OBJECT4HITCOUNT = 1;
    Globe4::OBJECT4COUNT_1 = Globe4::OBJECT4COUNT_3 = 1;
    Globe4::UpdateFun();
    const auto complete = Globe4::CompleteArr, steps = Globe4::HitProcessArr, items = Globe4::ObjectTakeArr;
    const auto zoom = Globe4::ZoomCheckArray;
    Globe4::SAVEFUN();
    EXPECT_FALSE(store()->dirty()) << "written out at once";

    Globe4::reset_fun();
    Globe4::LOADFUN();
    EXPECT_EQ(Globe4::CompleteArr, complete);
    EXPECT_EQ(Globe4::HitProcessArr, steps);
    EXPECT_EQ(Globe4::ObjectTakeArr, items);
    EXPECT_EQ(Globe4::array, (tbl::Ints{26, 4, 13})) << "newest first";
    EXPECT_EQ(Globe4::OBJECT4COUNT, 2);
    EXPECT_EQ(Globe4::OBJECT4HITCOUNT, 1);
    EXPECT_EQ(Globe4::OBJECT4COUNT_1, 1);
    EXPECT_EQ(Globe4::OBJECT4COUNT_2, 0);
    EXPECT_EQ(Globe4::OBJECT4COUNT_3, 1);
    EXPECT_EQ(Globe4::ZoomCheckArray, zoom);

    const std::vector<std::string> keys = store()->keys();
    EXPECT_EQ(keys.size(), 11u);
    for (const char* k : {"CompleteArr", "HitProcessArr", "ObjectTakeArr", "array", "total", "OBJECT4COUNT",
                          "OBJECT4HITCOUNT", "OBJECT4COUNT_1", "OBJECT4COUNT_2", "OBJECT4COUNT_3", "ZoomCheckArray"})
        EXPECT_TRUE(store()->get(k)) << k;

    // Reset and clear: the next load finds nothing and keeps the start values, 21 to 23 locked again.
    Globe4::reset_fun();
    Globe4::CLEARFUN();
    Globe4::LOADFUN();
    EXPECT_EQ(completeHotspots(), (std::vector<int>{21, 22, 23}));
}

TEST_F(Globe4Test, TheShellFindsTheRecordAndItsThreeCopyCounters) {
    GlobeRef g = globeRefOf<Globe4>();
    EXPECT_TRUE(g.isSet());
    EXPECT_EQ(g.counter("OBJECT4COUNT"), &Globe4::OBJECT4COUNT);
    EXPECT_EQ(g.counter("OBJECT4HITCOUNT"), &Globe4::OBJECT4HITCOUNT);
    EXPECT_EQ(g.counter("OBJECT4COUNT_1"), &Globe4::OBJECT4COUNT_1);
    EXPECT_EQ(g.counter("OBJECT4COUNT_2"), &Globe4::OBJECT4COUNT_2);
    EXPECT_EQ(g.counter("OBJECT4COUNT_3"), &Globe4::OBJECT4COUNT_3);
    EXPECT_EQ(g.counter("OBJECT4COUNT_4"), nullptr);
}
