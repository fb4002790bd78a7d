// Multi-item targets (levels 1, 2 and 5), level 1's clue viewer and its give-back.
#include <algorithm>

#include "items_fixture.h"

using namespace items;

namespace {

// A target that waits for several items, one per slot, with the shell's re-registration.
struct MultiTarget {
    const char* what;
    int level;
    int hotspot;             // its close-up is m<hotspot>_1
    const char* controllerRef;
    std::vector<int> items;  // by slot
    bool second;             // level 2's second pair of tables
};

std::vector<int>& fills(const MultiTarget& t) { return t.second ? Rec::MHitArr1 : Rec::MHitArr; }

ClipRef* refOf(const char* name) {
    for (auto& c : LevelTable::levels[MainClass::levelNum()].clips)
        if (std::string(c.name) == name) return c.field;
    return nullptr;
}

}  // namespace

// Every order of the items: each partial fill turns input off for 300 ms and then the target
// waits again; the last one plays it on at once.
struct MultiCase {
    MultiTarget target;
    std::vector<int> order;
};

class MultiItem : public ItemsTest, public ::testing::WithParamInterface<MultiCase> {};

TEST_P(MultiItem, FilledInAnyOrder) {
    const MultiTarget& t = GetParam().target;
    const std::vector<int>& order = GetParam().order;
    chooseLevel(t.level);
    for (int id : t.items) give({id});
    give({5});
    ClipRef target = openCloseUp(t.hotspot);
    *refOf(t.controllerRef) = target;  // the level sets it when the close-up opens
    registerTarget(target->child("hitMc"), target, M::kWaitAnyId);

    for (std::size_t i = 0; i < order.size(); ++i) {
        const int id = order[i];
        const int slot = static_cast<int>(std::find(t.items.begin(), t.items.end(), id) - t.items.begin()) + 1;
        dragItem(id, target->child("hitMc"), 0);
        EXPECT_FALSE(held(id)) << t.what << ": item " << id;
        EXPECT_EQ(fills(t)[static_cast<std::size_t>(slot)], 1);
        EXPECT_EQ(target->child("s" + std::to_string(slot))->currentFrame(), 2);
        if (i + 1 < order.size()) {
            EXPECT_EQ(target->currentFrame(), 1);
            EXPECT_FALSE(inputOn());
            EXPECT_EQ(M::reg.HIT_ID, 0);
            ms(299);
            EXPECT_FALSE(inputOn());
            EXPECT_EQ(M::reg.HIT_PARENT_CLIP, nullptr);
            ms(1);
            EXPECT_TRUE(inputOn());
            EXPECT_EQ(M::reg.HIT_ID, M::kWaitAnyId);
            EXPECT_EQ(M::reg.HIT_MOVE_CLIP, target->child("hitMc"));
            EXPECT_EQ(M::reg.HIT_PARENT_CLIP, target);
            // An item that is not one of the target's is refused; the target keeps waiting.
            if (i == 0) {
                dragItem(5, target->child("hitMc"), 0);
                EXPECT_TRUE(held(5));
                EXPECT_EQ(M::reg.HIT_PARENT_CLIP, target);
                EXPECT_EQ(target->currentFrame(), 1);
            }
        } else {
            EXPECT_EQ(target->currentFrame(), 2) << "all slots filled: the target plays on";
            EXPECT_TRUE(inputOn());
            EXPECT_EQ(platform->clock.pendingOneShots(), 0);
            EXPECT_EQ(M::reg.HIT_ID, 0);
        }
    }
}

namespace {

std::vector<MultiCase> allOrders() {
    const std::vector<MultiTarget> targets = {
        {"level 2, m28_1", 2, 28, "LEVEL2_FRAMEMC3_SUB28_M28", {12, 13, 37}, false},
        {"level 2, m20_1", 2, 20, "LEVEL2_FRAMEMC2_SUB20_M20", {14, 28}, true},
        {"level 5, m3_1", 5, 3, "LEVEL5_FRAMEMC1_SUB3_M3", {18, 9, 28}, false},
    };
    std::vector<MultiCase> out;
    for (const auto& t : targets) {
        std::vector<int> order = t.items;
        std::sort(order.begin(), order.end());
        do out.push_back({t, order});
        while (std::next_permutation(order.begin(), order.end()));
    }
    return out;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Targets, MultiItem, ::testing::ValuesIn(allOrders()));

TEST_F(ItemsTest, Level1SlotsTakeTheirItemOverTheirOwnMarkerOnceTheClueIsSeen) {
    chooseLevel(1);
    give({8, 3, 7, 19});
    ClipRef target = openCloseUp(10);
    Level::LEVEL1_FRAMEMC2_SUB10_M10 = target;
    registerTarget(nullptr, target, M::kWaitAnyId);

    // Item 7 (slot 3) before its clue, step 42, has been seen.
    dragItem(7, target->child("hitMc3"), 0);
    EXPECT_TRUE(held(7));
    EXPECT_EQ(Rec::MHitArr[3], 0);
    EXPECT_EQ(M::reg.HIT_MOVE_CLIP, nullptr);

    Rec::HitProcessArr[40] = Rec::HitProcessArr[41] = Rec::HitProcessArr[42] = Rec::HitProcessArr[43] = 1;
    dragItem(7, target->child("hitMc1"), 0);  // another slot's marker
    EXPECT_TRUE(held(7));
    dragItem(7, target->child("hitMc3"), 0);
    EXPECT_FALSE(held(7));
    EXPECT_EQ(Rec::MHitArr[3], 1);
    EXPECT_EQ(target->child("hitMc3")->currentFrame(), 2);
    EXPECT_FALSE(inputOn());
    ms(300);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(M::reg.HIT_ID, M::kWaitAnyId);
    EXPECT_EQ(M::reg.HIT_MOVE_CLIP, nullptr) << "level 1's slots are their own overlap clips";
    EXPECT_EQ(M::reg.HIT_PARENT_CLIP, target);

    for (int id : {19, 8}) {
        const int k = tbl::find1(Rec::MHitObjArr, id);
        dragItem(id, target->child("hitMc" + std::to_string(k)), 0);
        EXPECT_FALSE(held(id));
        ms(300);
    }
    EXPECT_EQ(target->currentFrame(), 1);
    dragItem(3, target->child("hitMc2"), 0);
    EXPECT_EQ(target->currentFrame(), 2);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(Rec::MHitArr, tbl::one({1, 1, 1, 1}));
}

// The clue viewer takes any one of its four items and shows that item's clue.
struct ClueCase {
    int item;
    bool taken;
    const char* label;  // where the viewer goes
};

class ClueViewerDrop : public ItemsTest, public ::testing::WithParamInterface<ClueCase> {};

TEST_P(ClueViewerDrop, GoesToTheItemsClue) {
    const ClueCase& c = GetParam();
    chooseLevel(1);
    give({c.item});
    ClipRef viewer = openCloseUp(7);
    registerTarget(viewer->child("hitMc"), viewer, 3);  // its waiting state
    dragItem(c.item, viewer->child("hitMc"), 0);
    EXPECT_EQ(held(c.item), !c.taken);
    EXPECT_EQ(viewer->currentLabel(), c.label);
    EXPECT_EQ(M::reg.PanNum, 0);
}

INSTANTIATE_TEST_SUITE_P(Items, ClueViewerDrop,
                         ::testing::Values(ClueCase{8, true, "a2"}, ClueCase{3, true, "a4"}, ClueCase{7, true, "a6"},
                                           ClueCase{19, true, "a8"}, ClueCase{5, false, "a1"}));

// Closing hotspot 7 with the down button gives back what lies in the viewer, while its slot in
// m10_1 is empty and it is taken.
struct GiveBackCase {
    const char* what;
    int level;
    int slotFilled;      // 1 when slot 4 of m10_1 is filled
    int taken;           // item 19's taken flag
    int hotspotFrame;    // the frame the closed hotspot shows
    bool givenBack;
};

class GiveBack : public ItemsTest, public ::testing::WithParamInterface<GiveBackCase> {};

TEST_P(GiveBack, OnClosingTheViewer) {
    const GiveBackCase& c = GetParam();
    chooseLevel(c.level);
    give({2});
    Rec::MHitObjArr = tbl::one({8, 3, 7, 19});
    Rec::MHitArr = tbl::zeros(4);
    Rec::MHitArr[4] = c.slotFilled;
    Rec::MPHitArr[4] = 1;  // item 19 went into the viewer
    Rec::ObjectTakeArr[19] = c.taken;
    Rec::HitProcessArr[43] = 1;
    ClipRef hotspot = view()->child("m7");
    hotspot->gotoAndStop(c.hotspotFrame);
    M::reg.MClip = hotspot;
    ResetClass::LevelsObjCallFun();
    EXPECT_EQ(held(19), c.givenBack) << c.what;
    EXPECT_EQ(Rec::MPHitArr[4], c.givenBack ? 0 : 1);
    EXPECT_EQ(Rec::HitProcessArr[43], 1);
    if (c.givenBack) {
        EXPECT_EQ(Rec::array.front(), 19);
        EXPECT_DOUBLE_EQ(icon(19)->y(), slot(0)->y());
        EXPECT_DOUBLE_EQ(icon(2)->y(), slot(1)->y()) << "the inventory is laid out";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GiveBack,
                         ::testing::Values(GiveBackCase{"given back", 1, 0, 1, 1, true},
                                           GiveBackCase{"slot already filled", 1, 1, 1, 1, false},
                                           GiveBackCase{"item not taken", 1, 0, 0, 1, false},
                                           GiveBackCase{"hotspot not closed", 1, 0, 1, 2, false},
                                           GiveBackCase{"not level 1", 2, 0, 1, 1, false}));

TEST_F(ItemsTest, LevelsObjCallFunLaysTheInventoryOutInEveryLevel) {
    chooseLevel(3);
    Rec::array = {30, 31};
    Rec::ObjectTakeArr[30] = Rec::ObjectTakeArr[31] = 1;
    M::reg.MClip = view()->child("m1");
    ResetClass::LevelsObjCallFun();
    EXPECT_DOUBLE_EQ(icon(30)->y(), slot(0)->y());
    EXPECT_DOUBLE_EQ(icon(31)->y(), slot(1)->y());
    EXPECT_DOUBLE_EQ(icon(31)->x(), slot(1)->x());
}
