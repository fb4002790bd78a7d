// Level 1, m17: the ball and rods behind the door.
#include <string>
#include <vector>

#include "level1_puzzles_harness.h"

using L = Level1Puzzles;

namespace {

// The 27 taps: B the ball, J the junction.
const std::string kTaps = "BJBBJB" "JBJBBJB" "JBJBBJB" "JBJBBJB";

struct BallRods : l1p::PuzzleStage {
    plat::ClipRef m17;

    // m17_1 as the level drives it: "a1" the door, "a2" the sequence unless step 17, "a3" step 17
    // and on, "a4" the prize.
    void openM17(const char* symbol = "M17Closeup") {
        m17 = open(symbol, "m17_1",
                   {{"a1", [this](plat::Clip& c) { c.gotoAndStop(step(17) ? "a4" : "a1"); }},
                    {"a2", [this](plat::Clip& c) {
                         if (step(17)) return c.gotoAndStop("a4");
                         c.stop();
                         L::LEVEL1_FRAMEMC4_SUB17_M17.arm(c.ref());
                     }},
                    {"a3", [this](plat::Clip&) { steps[17] = 1; }},
                    {"a4", [](plat::Clip& c) {
                         c.stop();
                         MainClass::EnabledFunc();
                     }}});
        openDoor(*m17);
    }
    plat::ClipRef part(const std::string& name) const { return m17->child(name); }
    plat::ClipRef ball() const { return part("bb"); }
    plat::ClipRef junction() const { return part("m1"); }
    bool waiting(const plat::ClipRef& c) const { return l1p::glowsWith(*c, L::glow) && c->armed(); }
    bool idle(const plat::ClipRef& c) const { return c->filters().empty() && !c->armed(); }
    // Time passes frame by frame; the junction's rotation stays within -180..180 throughout.
    void run(int ms) {
        for (int t = 0; t < ms; t += 10) {
            wait(10);
            if (plat::ClipRef j = junction()) {  // gone once the close-up has played on
                ASSERT_GE(j->rotation(), -180);
                ASSERT_LE(j->rotation(), 180);
            }
        }
    }
    // Taps from..to-1 of the order, checking that exactly the right part waits before each.
    void play(std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            SCOPED_TRACE(testing::Message() << "tap " << i + 1);
            bool onBall = kTaps[i] == 'B';
            ASSERT_TRUE(waiting(onBall ? ball() : junction()));
            ASSERT_TRUE(idle(onBall ? junction() : ball()));
            ASSERT_TRUE(inputOn());
            tap(onBall ? ball() : junction());
            run(1000);
        }
    }
};

}  // namespace

TEST_F(BallRods, TheTwentySevenTapsLeadTheBallThroughFourPassesToThePrize) {
    openM17();
    EXPECT_TRUE(ball()->handCursor());
    const double rodStart[4][2] = {{part("r1")->x(), part("r1")->y()}, {part("r2")->x(), part("r2")->y()},
                                   {part("r3")->x(), part("r3")->y()}, {part("r4")->x(), part("r4")->y()}};
    const double slide[4][2] = {{0, 50}, {-50, 0}, {0, -50}, {50, 0}};
    const double passEndAngle[4] = {0, 90, 180, -90};
    std::size_t at = 0;
    for (int pass = 1; pass <= 4; ++pass) {
        SCOPED_TRACE(testing::Message() << "pass " << pass);
        std::size_t taps = pass == 1 ? 6 : 7;
        play(at, at + taps - 1);
        at += taps - 1;
        if (pass < 4) {
            play(at, at + 1);
            ++at;
        } else {
            tap(ball());
            ++at;
            run(500);
        }
        EXPECT_EQ(ball()->x(), part("rr")->x());
        EXPECT_EQ(ball()->y(), part("rr")->y());
        EXPECT_DOUBLE_EQ(junction()->rotation(), passEndAngle[pass - 1]);
        const plat::ClipRef rod = part("r" + std::to_string(pass));
        EXPECT_EQ(rod->x(), rodStart[pass - 1][0] + slide[pass - 1][0]);
        EXPECT_EQ(rod->y(), rodStart[pass - 1][1] + slide[pass - 1][1]);
    }
    EXPECT_EQ(at, kTaps.size());
    EXPECT_EQ(L::LEVEL1_FRAMEMC4_SUB17_M17.state.pass, 5);
    // The end: nothing armed, input off, the nested close-up cleared, "a3" 300 ms later.
    EXPECT_FALSE(inputOn());
    EXPECT_FALSE(ball()->armed() || ball()->handCursor());
    EXPECT_FALSE(junction()->armed() || junction()->handCursor());
    EXPECT_FALSE(MainClass::reg.DOWNPARENT_PRESSED);
    EXPECT_FALSE(MainClass::reg.DOWNPARENT_CLIP);
    wait(299);
    EXPECT_EQ(m17->currentLabel(), "a2");
    EXPECT_FALSE(step(17));
    wait(1);
    EXPECT_TRUE(step(17));
    frames(2);
    EXPECT_EQ(m17->currentLabel(), "a4");
    EXPECT_TRUE(inputOn());
}

TEST_F(BallRods, OnTheWayToTheRodTheBallGlowsAtOnceButTakesNoTapUntilTheRodStops) {
    openM17();
    play(0, 2);
    const double rodY = part("r1")->y();
    tap(ball());  // to k1, and rod 1 slides
    EXPECT_TRUE(waiting(ball()));
    EXPECT_FALSE(inputOn());
    wait(200);
    tap(ball());
    EXPECT_EQ(L::LEVEL1_FRAMEMC4_SUB17_M17.state.position, 2);
    wait(299);
    EXPECT_FALSE(inputOn());
    wait(1);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(ball()->x(), part("k1")->x());
    EXPECT_EQ(ball()->y(), part("k1")->y());
    EXPECT_EQ(part("r1")->y(), rodY + 50);
    EXPECT_TRUE(waiting(ball()));
}

TEST_F(BallRods, ATapOnAPartThatDoesNotGlowDoesNothing) {
    openM17();
    for (const char* name : {"m1", "r1", "r3", "s1", "k2"}) {
        SCOPED_TRACE(name);
        tap(part(name));
        run(1000);
        EXPECT_EQ(L::LEVEL1_FRAMEMC4_SUB17_M17.state.position, 0);
        EXPECT_EQ(L::LEVEL1_FRAMEMC4_SUB17_M17.state.turns, 0);
        EXPECT_TRUE(waiting(ball()));
        EXPECT_DOUBLE_EQ(junction()->rotation(), 0);
    }
    play(0, 1);  // now the junction glows, and the ball takes no tap
    const double x = ball()->x();
    tap(ball());
    run(1000);
    EXPECT_EQ(ball()->x(), x);
    EXPECT_TRUE(waiting(junction()));
}

TEST_F(BallRods, TheDownButtonWhileAPartWaitsStartsAgainAtPassOne) {
    openM17();
    play(0, 8);  // pass 2, the junction waits
    ASSERT_EQ(L::LEVEL1_FRAMEMC4_SUB17_M17.state.pass, 2);
    downButton(m17);
    EXPECT_EQ(m17->currentLabel(), "a1");
    EXPECT_EQ(L::LEVEL1_FRAMEMC4_SUB17_M17.state.pass, 1);
    EXPECT_EQ(L::LEVEL1_FRAMEMC4_SUB17_M17.state.position, 0);
    EXPECT_EQ(L::LEVEL1_FRAMEMC4_SUB17_M17.state.turns, 0);
    openDoor(*m17);
    play(0, kTaps.size() - 1);
    tap(ball());
    run(800);
    EXPECT_TRUE(step(17));
}

TEST_F(BallRods, PartsThatOutliveTheDoorAreSetBackWhenTheSequenceStarts) {
    // A close-up whose parts live on every frame, so they keep their places across the door.
    auto kept = std::make_shared<plat::Symbol>(*platform->library.find("M17Closeup"));
    kept->name = "M17CloseupKeptParts";
    for (auto& p : kept->children)
        if (p.name != "doorMc" && p.name != "obj12_0") p.first = 1, p.last = kept->frames;
    platform->library.add(kept);
    openM17("M17CloseupKeptParts");
    const double bx = ball()->x(), by = ball()->y(), r1y = part("r1")->y();
    play(0, 4);  // the ball back on the spot of pass 1, the junction turned and waiting
    ASSERT_TRUE(waiting(junction()));
    part("r2")->gotoAndStop(2);
    downButton(m17);
    openDoor(*m17);
    EXPECT_EQ(part("r2")->currentFrame(), 1);
    EXPECT_EQ(ball()->x(), bx);
    EXPECT_EQ(ball()->y(), by);
    EXPECT_EQ(part("r1")->y(), r1y);
    EXPECT_DOUBLE_EQ(junction()->rotation(), 0);
    EXPECT_TRUE(idle(junction()));
    EXPECT_TRUE(waiting(ball()));
    play(0, 6);
    EXPECT_EQ(L::LEVEL1_FRAMEMC4_SUB17_M17.state.pass, 2);
}

TEST_F(BallRods, LeavingTheLevelMidwayAndComingBackStartsAtPassOne) {
    openM17();
    play(0, 9);
    discard(m17);  // home dialog or new game: no puzzle reset
    openM17();
    EXPECT_EQ(L::LEVEL1_FRAMEMC4_SUB17_M17.state.pass, 1);
    EXPECT_EQ(L::LEVEL1_FRAMEMC4_SUB17_M17.state.position, 0);
    play(0, 1);
    EXPECT_EQ(ball()->x(), part("s1")->x());
    EXPECT_EQ(ball()->y(), part("s1")->y());
}
