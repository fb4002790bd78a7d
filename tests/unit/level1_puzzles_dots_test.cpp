// Level 1, m1: the dots and lines behind the door.
#include <utility>
#include <vector>

#include "level1_puzzles_harness.h"

using L = Level1Puzzles;

namespace {

// Every link of the table once, each from the end that lists it first.
std::vector<std::pair<int, int>> allLinks() {
    // A row may hold 0 as filler, and a link stands in the rows of both its dots. Keeping only
    // entries above d drops the zeros and the second mention, so 1-2 comes out once, from row 1.
    const tbl::IntRows table = L::startLinks();
    std::vector<std::pair<int, int>> links;
    for (int d = 1; d <= 12; ++d)
        for (int to : tbl::row(table, d))
            if (to > d) links.push_back({d, to});
    return links;
}

struct Dots : l1p::PuzzleStage {
    plat::ClipRef m1;

    // m1_1 as the level drives it: "a1" the door, "a2" the puzzle unless step 13, "a3" the prize.
    plat::ClipRef openM1(const char* symbol = "M1Closeup") {
        m1 = open(symbol, "m1_1",
                  {{"a1", [this](plat::Clip& c) { c.gotoAndStop(step(13) ? "a3" : "a1"); }},
                   {"a2", [this](plat::Clip& c) {
                        if (step(13)) return c.gotoAndStop("a3");
                        c.stop();
                        L::LEVEL1_FRAMEMC1_SUB1_M1.arm(c.ref());
                    }},
                   {"a3", [](plat::Clip& c) { c.stop(); }}});
        return m1;
    }
    plat::ClipRef dot(int d) const { return m1->child("c" + std::to_string(d)); }
    plat::ClipRef layer() const { return m1->child("cont"); }
    // Each drawn line is one child of the layer. Where the current frame has no layer the count is
    // 0, so the null clip is not touched.
    int lines() const { return layer() ? layer()->numChildren() : 0; }
    void pair(int a, int b) {
        tap(dot(a));
        tap(dot(b));
    }
    // Draws the links from..to-1, cut off at the end of the list, so 0 to 19 leaves out just the
    // last of the twenty.
    void draw(const std::vector<std::pair<int, int>>& links, std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to && i < links.size(); ++i) pair(links[i].first, links[i].second);
    }
};

}  // namespace

TEST_F(Dots, TheTableHoldsTwentyLinksEachMarkedAtBothEnds) {
    EXPECT_EQ(puzzles::DotLine::linkCount(L::startLinks()), 20);
    const tbl::IntRows links = L::startLinks();
    for (int d = 1; d <= 12; ++d)
        for (int to : tbl::row(links, d))
            if (to) {
                // The mirror matters because a pair can be tapped from either end, and allLinks
                // lists a link only from its lower dot.
                EXPECT_NE(tbl::find1(tbl::row(links, to), d), 0) << d << "-" << to << " has no mirror";
            }
}

TEST_F(Dots, DrawingEveryLinkInAnyOrderSolvesIt) {
    openM1();
    openDoor(*m1);
    ASSERT_EQ(m1->currentLabel(), "a2");
    auto links = allLinks();
    // Backwards and from the far end, to show neither the order nor the direction matters.
    std::vector<std::pair<int, int>> order;
    for (auto it = links.rbegin(); it != links.rend(); ++it) order.push_back({it->second, it->first});

    draw(order, 0, 19);
    EXPECT_EQ(L::LEVEL1_FRAMEMC1_SUB1_M1.state.count, 19);
    EXPECT_FALSE(step(13));
    EXPECT_TRUE(inputOn());
    ASSERT_EQ(lines(), 19);
    // Index 18 is the nineteenth line, the newest one, so it has to run between the dots of
    // order[18] and be the shape the state still holds.
    const plat::Clip& line = *layer()->childAt(18);
    ASSERT_EQ(line.lines().size(), 1u);
    EXPECT_EQ(line.lines()[0].width, 10);
    EXPECT_EQ(line.lines()[0].color, 0x00FFFFu);
    EXPECT_EQ(line.lines()[0].x1, dot(order[18].first)->x());
    EXPECT_EQ(line.lines()[0].y2, dot(order[18].second)->y());
    EXPECT_TRUE(l1p::glowsWith(line, L::LEVEL1_FRAMEMC1_SUB1_M1_GLOWEFFECT));
    EXPECT_EQ(L::LEVEL1_FRAMEMC1_SUB1_M1.state.shape.get(), &line);

    draw(order, 19, 20);
    // The twentieth link sets the step and lets go of the nested close-up within the tap itself,
    // while the move to "a3" waits 300 ms with input off.
    EXPECT_TRUE(step(13));
    EXPECT_FALSE(inputOn());
    EXPECT_FALSE(MainClass::reg.DOWNPARENT_PRESSED);
    EXPECT_FALSE(MainClass::reg.DOWNPARENT_CLIP);
    for (int d = 1; d <= 12; ++d) EXPECT_FALSE(dot(d)->armed()) << d;
    wait(299);
    EXPECT_EQ(m1->currentLabel(), "a2");
    EXPECT_TRUE(layer()->visible());
    wait(1);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(m1->currentLabel(), "a3");
}

TEST_F(Dots, APairThatIsNotAnUndrawnLinkIsLetGo) {
    struct Case {
        const char* what;
        std::vector<int> taps;
        int count;
    };
    // The count is the number of lines left after the taps. In the fourth row 1-3 is refused and
    // 2-1 is drawn. Had dot 3 stayed held, 3-2 would be drawn and 1 left waiting, which also
    // counts 1, so the loop checks first and second too.
    const Case cases[] = {
        {"no link", {1, 3}, 0},
        {"a dot twice", {5, 5}, 0},
        {"a link drawn already, from its other end", {1, 2, 2, 1}, 1},
        {"after a refused pair the next tap starts a new pair", {1, 3, 2, 1}, 1},
        {"after a dot twice the next tap starts a new pair", {6, 6, 6, 9}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The puzzle object is shared by all the cases, so its state is reset before the next
        // close-up opens. In the first case there is no close-up to discard yet.
        resetPuzzles();
        if (m1) discard(m1);
        openM1();
        openDoor(*m1);
        for (int d : c.taps) tap(dot(d));
        EXPECT_EQ(L::LEVEL1_FRAMEMC1_SUB1_M1.state.count, c.count);
        EXPECT_EQ(lines(), c.count);
        EXPECT_FALSE(L::LEVEL1_FRAMEMC1_SUB1_M1.state.first);
        EXPECT_FALSE(L::LEVEL1_FRAMEMC1_SUB1_M1.state.second);
        for (int d : c.taps) EXPECT_EQ(dot(d)->currentFrame(), 1);
    }
}

TEST_F(Dots, TheDownButtonMidwayStartsItAfreshBehindTheDoor) {
    openM1();
    openDoor(*m1);
    auto links = allLinks();
    draw(links, 0, 5);
    tap(dot(12));  // a dot held when the player leaves
    downButton(m1);
    EXPECT_EQ(m1->currentLabel(), "a1");
    EXPECT_EQ(L::LEVEL1_FRAMEMC1_SUB1_M1.state.count, 0);
    EXPECT_FALSE(L::LEVEL1_FRAMEMC1_SUB1_M1.state.first);

    openDoor(*m1);
    EXPECT_EQ(lines(), 0);
    // A link still marked as drawn would be refused, so this works only if the reset restores the
    // link table along with the count.
    draw(links, 0, 19);  // the five drawn before count again
    EXPECT_FALSE(step(13));
    draw(links, 19, 20);
    EXPECT_TRUE(step(13));
    wait(300);
    EXPECT_EQ(m1->currentLabel(), "a3");
    // Solved, one press closes the whole close-up.
    EXPECT_FALSE(MainClass::reg.DOWNPARENT_PRESSED);
}

TEST_F(Dots, LeavingTheLevelMidwayAndComingBackStartsClean) {
    openM1();
    openDoor(*m1);
    auto links = allLinks();
    draw(links, 0, 6);
    tap(dot(4));
    // The level's clips go (home dialog, new game): no puzzle reset runs.
    discard(m1);
    openM1();
    openDoor(*m1);
    // The six links and the held dot were still in the state when the clips went, so it is arming
    // that has to clear them.
    EXPECT_EQ(L::LEVEL1_FRAMEMC1_SUB1_M1.state.count, 0);
    EXPECT_FALSE(L::LEVEL1_FRAMEMC1_SUB1_M1.state.first);
    tap(dot(1));
    EXPECT_EQ(L::LEVEL1_FRAMEMC1_SUB1_M1.state.first, dot(1));
    tap(dot(2));
    EXPECT_EQ(L::LEVEL1_FRAMEMC1_SUB1_M1.state.count, 1);
    // Link 0 is 1-2, drawn just above, so links 1 to 18 bring the count to 19. This relies on row
    // 1 of the table listing dot 2 first.
    draw(links, 1, 19);
    EXPECT_FALSE(step(13)) << "counts from before the leave were kept";
    draw(links, 19, 20);
    EXPECT_TRUE(step(13));
}

TEST_F(Dots, ALineLayerThatOutlivesTheDoorIsEmptiedWhenThePuzzleIsArmed) {
    // A close-up whose line layer lives on every frame, so the lines survive going back to the door.
    auto kept = std::make_shared<plat::Symbol>(*platform->library.find("M1Closeup"));
    // The copy gets its own name, so the library's M1Closeup keeps its frame ranges.
    kept->name = "M1CloseupKeptLayer";
    for (auto& p : kept->children)
        if (p.name == "cont") p.first = 1, p.last = kept->frames;
    platform->library.add(kept);

    openM1("M1CloseupKeptLayer");
    openDoor(*m1);
    pair(1, 2);
    pair(2, 3);
    ASSERT_EQ(lines(), 2);
    downButton(m1);
    EXPECT_EQ(lines(), 2);  // the reset leaves the lines
    openDoor(*m1);
    EXPECT_EQ(lines(), 0);
    pair(1, 2);
    // The pair 1-2 was drawn before the door as well; it is accepted again and counts as the first
    // line.
    EXPECT_EQ(lines(), 1);
    EXPECT_EQ(L::LEVEL1_FRAMEMC1_SUB1_M1.state.count, 1);
}

TEST_F(Dots, ReopenedAfterTheSolutionItGoesStraightToThePrize) {
    steps[13] = 1;
    openM1();
    EXPECT_EQ(m1->currentLabel(), "a3");
    // The dots are not on the prize frame, so looking one up gives a null clip.
    EXPECT_FALSE(dot(1));
}
