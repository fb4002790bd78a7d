/*
 * Builds the level's puzzles as static objects, where each one is a configuration handed to a
 * shared puzzle kind, so the tap logic lives in the kinds and only numbers, labels and names live
 * here. Answers, links and angles go in by address, so those tables have to last as long as the
 * puzzles do. A close-up's state arms its puzzle, and solving moves the close-up on to the solved
 * label. Where a done step is given, its number has to agree with the one the close-up's states
 * test, or a solved puzzle would open unsolved again.
 */
#include "com/level1/Level1Puzzles.h"
#include "com/level1/Level1Facts.h"

namespace {

using puzzles::BallRods;
using puzzles::DotLine;
using puzzles::FrameCycleCode;
using puzzles::NeighbourSwap;
using puzzles::TapOrder;

// ---- the code dials: c1 …, set to face 1 and numbered at every opening; the done step
// is set by the solving tap, "a3" clears the nested close-up and plays on to "a4".
FrameCycleCode::Config code(int parts, int turnFrame, const tbl::Ints* answer, int clue, int done,
                            std::vector<int> takeOut, const char* handlerName) {
    // Designated initialisers must follow the order in which Config declares its fields, so a new
    // field goes in at its declared place. The answer is kept as a pointer, which is why callers
    // pass tables of static life and never a local one. The single clue number becomes a
    // one-element list, while takeOut arrives by value and is moved on to spare a second copy.
    return {.prefix = "c", .parts = parts, .turnFrame = turnFrame, .answer = answer, .clueSteps = {clue}, .doneStep = done,
            .doneStepAtSolve = true, .clearNestedAtSolve = false, .takeOut = std::move(takeOut), .faceOneOnArm = true,
            .handlerName = handlerName};
}

}  // namespace

// ---- m1: twelve dots, every link drawn sets step 13, then "a3"
DotLine Level1Puzzles::LEVEL1_FRAMEMC1_SUB1_M1{{.prefix = "c",
                                               .dots = 12,
                                               .links = &LEVEL1_FRAMEMC1_SUB1_M1_POSSIBLEARRAY,
                                               .layer = "cont",
                                               .lineGlow = LEVEL1_FRAMEMC1_SUB1_M1_GLOWEFFECT,
                                               .lineWidth = 10,
                                               .lineColor = 0x00FFFF,
                                               .lineAlpha = 1,
                                               .doneStep = 13,
                                               .solveDelayMs = 300,
                                               .solvedLabel = "a3",
                                               .names = {.arm = "DotPuzzleFun",
                                                         .tap = "LEVEL1_FRAMEMC1_SUB1_M1_LineVisibleFun",
                                                         .drawn = "LEVEL1_FRAMEMC1_SUB1_M1_POSSIBLEDONEARRAY",
                                                         .first = "LEVEL1_FRAMEMC1_SUB1_M1_FIRSTCLIP",
                                                         .second = "LEVEL1_FRAMEMC1_SUB1_M1_SECONDCLIP",
                                                         .count = "LEVEL1_FRAMEMC1_SUB1_M1_FINCOUNT",
                                                         .shape = "LEVEL1_FRAMEMC1_SUB1_M1_MYSHAPE"}}};

// ---- m4: five tokens, neighbours by number, clue step 7, solved: step 8 and "a2"
namespace {
// Token n starts on face n, and the target reads 5, 3, 4, 2, 1, so no token starts on its target
// face. With swaps between adjacent numbers only, at least nine are needed, one for each pair that
// has to change order. The table stands above the puzzle because objects in one file are built
// from top to bottom.
const tbl::Ints kM4StartFaces = tbl::one({1, 2, 3, 4, 5});
}  // namespace
// With no link table, the neighbours come from the token numbers: token 2 pairs with 1 and 3,
// token 5 only with 4. The swap's end is timed at 301 ms, just past the 300 ms slide, so keep it
// the longer of the two if either changes. Step 8 is also what the m4 states in view 1 test to
// reopen at "a2", where item 2 is given, so change both places together.
NeighbourSwap Level1Puzzles::LEVEL1_FRAMEMC2_SUB6_M4{{.prefix = "m",
                                                      .tokens = 5,
                                                      .startFaces = &kM4StartFaces,
                                                      .links = nullptr,
                                                      .targetFaces = &level1::LEVEL1_FRAMEMC2_SUB6_M4_FINARRAY,
                                                      .clueSteps = {7},
                                                      .faceField = "FID",
                                                      .glow = glow,
                                                      .slideMs = 300,
                                                      .swapEnd = NeighbourSwap::SwapEnd::AfterDelay,
                                                      .swapEndDelayMs = 301,
                                                      .notNeighbour = NeighbourSwap::NotNeighbour::LetBothGo,
                                                      .doneStep = 8,
                                                      .solvedLabel = "a2",
                                                      .solvedPlays = false,
                                                      .inputOnSolved = true,
                                                      .names = {.arm = "SWAP_FUN",
                                                                .tap = "SWAP_CLICK_FUN",
                                                                .swapEnd = "OnCOMPLETESWAP",
                                                                .first = "LEVEL1_FRAMEMC2_SUB6_M4_FIRSTCLIP",
                                                                .second = "LEVEL1_FRAMEMC2_SUB6_M4_SECONDCLIP",
                                                                .matched = "LEVEL1_FRAMEMC2_SUB6_M4_CORRECTCOUNT"}}};

// ---- m6: eight buttons, the order 7, 2, 5, 1, 3, clue step 5, solved: plays on from "a3"
TapOrder Level1Puzzles::LEVEL1_FRAMEMC2_SUB6_M6{{.prefix = "b",
                                                .buttons = 8,
                                                .order = &level1::LEVEL1_FRAMEMC2_SUB6_M6_ORDERARRAY,
                                                .clueSteps = {5},
                                                .solvedLabel = "a3",
                                                .names = {.arm = "NUM_ORDER_FUN",
                                                          .tap = "NUM_ORDER_CLICK_FUN",
                                                          .taps = "LEVEL1_FRAMEMC2_SUB6_M6_ORDERCOUNT",
                                                          .matched = "LEVEL1_FRAMEMC2_SUB6_M6_CORRECTCOUNT"}}};

// ---- the code dials
FrameCycleCode Level1Puzzles::LEVEL1_FRAMEMC2_SUB9_M9{
    code(4, 11, &level1::LEVEL1_FRAMEMC2_SUB9_M9_FINARRAY, 11, 12, {}, "LEVEL1_FRAMEMC2_SUB9_M9_HOUSEFUN")};
// The third answer is 1, the face every dial is set to on arming, so that dial starts out right
// and the solution is about the other three, which need 9, 7 and 8.
FrameCycleCode Level1Puzzles::LEVEL1_FRAMEMC4_SUB18_M18{
    code(4, 11, &level1::LEVEL1_FRAMEMC4_SUB18_M18_FINARRAY, 49, 50, {}, "LEVEL1_FRAMEMC4_SUB18_M18_COLORFUN")};
// Clue step 22 is the one that state "a2" of m2 sets in view 1, which ties this code to the
// finished target for item 4; renumbering one means renumbering the other. The first dial already
// starts on its answer, 1.
FrameCycleCode Level1Puzzles::LEVEL1_FRAMEMC4_SUB20_M20{
    code(4, 8, &level1::LEVEL1_FRAMEMC4_SUB20_M20_FINARRAY, 22, 23, {}, "LEVEL1_FRAMEMC4_SUB20_M20_COLORFUN")};
// The only dial puzzle here with five parts and a take-out list that is not empty. Its close-up
// gives copies 3 and 4 of item 4, which belong on m2, so it comes before the m20 code in the chain
// of steps.
FrameCycleCode Level1Puzzles::LEVEL1_FRAMEMC6_SUB29_M29{
    code(5, 9, &level1::LEVEL1_FRAMEMC6_SUB29_M29_FINARRAY, 9, 10, {2}, "LEVEL1_FRAMEMC6_SUB29_M29_HOUSEFUN")};

// ---- m17: four passes; rod 1 down, 2 left, 3 up, 4 right, 50 units each
BallRods Level1Puzzles::LEVEL1_FRAMEMC4_SUB17_M17{{.ball = "bb",
                                                  .junction = "m1",
                                                  .rodPrefix = "r",
                                                  .spotPrefix = "s",
                                                  .meetPrefix = "k",
                                                  .home = "rr",
                                                  .passes = 4,
                                                  .rodSlides = {{0, 50}, {-50, 0}, {0, -50}, {50, 0}},
                                                  .angles = &LEVEL1_FRAMEMC4_SUB17_M17_ANGARR,
                                                  .moveMs = 500,
                                                  .turnMs = 1000,
                                                  .rodMs = 500,
                                                  .endDelayMs = 300,
                                                  .glow = glow,
                                                  .solvedLabel = "a3",
                                                  .names = {.start = "RotFun",
                                                            .move = "on_move",
                                                            .spot = "nex",
                                                            .rotate = "on_rotate",
                                                            .turned = "ends",
                                                            .rod = "rod",
                                                            .home = "onends",
                                                            .pass = "LEVEL1_FRAMEMC4_SUB17_M17_INITCOUNT",
                                                            .position = "LEVEL1_FRAMEMC4_SUB17_M17_COUNT",
                                                            .turns = "LEVEL1_FRAMEMC4_SUB17_M17_ACOUNT"}}};

