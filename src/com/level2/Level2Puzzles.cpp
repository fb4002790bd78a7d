/*
 * Builds the level's puzzle objects during static initialisation, each from a configuration that
 * its puzzle kind works from; the rules of play themselves are not in these definitions. Answers
 * are handed over by address, from Level2Facts.h or from the tables in Level2Puzzles, so those
 * tables must live as long as the puzzles, which their static storage ensures. Both headers
 * precede the definitions, so the tables and the glow are initialised before they are used. Step
 * numbers and items tie the puzzles together: a step set by one can be the clue of another, so
 * renumbering needs a look at all of them.
 */
#include "com/level2/Level2Puzzles.h"
#include "com/level2/Level2Facts.h"

using puzzles::FrameCycleCode;
using puzzles::KeyPieceDrag;
using puzzles::NeighbourSwap;
using puzzles::TapSequence;
using P = Level2Puzzles;

// ---- the tap sequences
TapSequence P::LEVEL2_FRAMEMC1_SUB5_M5{{.prefix = "d",
                                        .buttons = 3,
                                        .code = &level2::LEVEL2_FRAMEMC1_SUB5_M5_str1,
                                        .form = TapSequence::Form::Prefix,
                                        .clueSteps = {35},
                                        .doneStep = 38,
                                        .pauseMs = 300,
                                        .solvedLabel = "a6",
                                        .solvedPlays = false,
                                        .names = {.arm = "LEVEL2_FRAMEMC1_SUB5_M5_startfun",
                                                  .tap = "LEVEL2_FRAMEMC1_SUB5_M5_Numberfun",
                                                  .pause = "LEVEL2_FRAMEMC1_SUB5_M5_checkfun",
                                                  .entry = "LEVEL2_FRAMEMC1_SUB5_M5_str"}}};
// The lambda runs once, on the spot, because the exact-form configuration needs two more fields
// set before the puzzle is constructed from it.
TapSequence P::LEVEL2_FRAMEMC4_SUB29_M29{[] {
    // The answer is button names run together: "d13d20d21d16d11" stands for five taps, on buttons
    // 13, 20, 21, 16 and 11 of the 30.
    TapSequence::Config t = TapSequence::exact("d", 30, &level2::LEVEL2_FRAMEMC4_SUB29_M29_str1, {9}, 10, glow);
    // Item 4 is the pickup of m1's close-up and also opens page 9.
    t.takeOut = {4};
    // This replaces the whole names record, so a name left out falls back to its default. The
    // entries must stay in the order in which the record declares them.
    t.names = {.arm = "LEVEL2_FRAMEMC4_SUB29_M29_startfun",
               .tap = "LEVEL2_FRAMEMC4_SUB29_M29_Numberfun",
               .pause = "LEVEL2_FRAMEMC4_SUB29_M29_checkfun",
               .entry = "LEVEL2_FRAMEMC4_SUB29_M29_str",
               .last = "LEVEL2_FRAMEMC4_SUB29_M29_Clip"};
    return t;
}()};

// ---- the frame-cycle codes: d1 …, faces kept on arming; the solving tap sets the done step,
// "a3" clears the nested close-up and plays on to "a4".
namespace {
// Each call must keep two things in step with its answer table: `parts` equals the number of
// entries, and every face in the table is below `turnFrame`. For m17 that is 4 parts for {4, 2, 3,
// 1}, with turn frame 5.
FrameCycleCode::Config code(int parts, int turnFrame, const tbl::Ints* answer, std::vector<int> clues, int done,
                            std::vector<int> takeOut, const char* handlerName) {
    // `answer` is passed on as a pointer, so callers give a table with static storage, never a
    // temporary.
    FrameCycleCode::Config c = FrameCycleCode::facesKept("d", parts, turnFrame, answer, std::move(clues), done, handlerName);
    // facesKept has no parameter for the items to take out, so they are added afterwards; an empty
    // list names none.
    c.takeOut = std::move(takeOut);
    return c;
}
}  // namespace
FrameCycleCode P::LEVEL2_FRAMEMC2_SUB16_M16{
    code(21, 3, &level2::LEVEL2_FRAMEMC2_SUB16_M16_FINARRAY, {53}, 54, {}, "LEVEL2_FRAMEMC2_SUB16_M16_Numberfun")};
// Item 33 comes from m29's close-up, so this code draws on what that puzzle's hotspot gives.
FrameCycleCode P::LEVEL2_FRAMEMC2_SUB17_M17{
    code(4, 5, &level2::LEVEL2_FRAMEMC2_SUB17_M17_FINARRAY, {11}, 12, {33}, "LEVEL2_FRAMEMC2_SUB17_M17_Numberfun")};
// Two clue steps are listed here, 67 and 69, and the done step 68 lies between them, so step
// numbers do not follow the order of play.
FrameCycleCode P::LEVEL2_FRAMEMC2_SUB18_M18{
    code(3, 4, &level2::LEVEL2_FRAMEMC2_SUB18_M18_FINARRAY, {67, 69}, 68, {7}, "LEVEL2_FRAMEMC2_SUB18_M18_Numberfun")};
// Clue step 38 is the step that m5 sets when solved; change the two together.
FrameCycleCode P::LEVEL2_FRAMEMC3_SUB26_M26{
    code(4, 6, &level2::LEVEL2_FRAMEMC3_SUB26_M26_FINARRAY, {38}, 39, {}, "LEVEL2_FRAMEMC3_SUB26_M26_Numberfun")};
FrameCycleCode P::LEVEL2_FRAMEMC4_SUB30_M30{
    code(6, 7, &level2::LEVEL2_FRAMEMC4_SUB30_M30_FINARRAY, {22}, 23, {}, "LEVEL2_FRAMEMC4_SUB30_M30_Numberfun")};
// The turn frame is 9 although the highest face in the answer is 7, so it can't be worked out as
// the highest answer face plus one, as the other codes might suggest.
FrameCycleCode P::LEVEL2_FRAMEMC4_SUB31_M31{
    code(4, 9, &level2::LEVEL2_FRAMEMC4_SUB31_M31_FINARRAY, {25}, 26, {}, "LEVEL2_FRAMEMC4_SUB31_M31_Numberfun")};
// Item 11 is the pickup of m4's close-up and also opens page 7.
FrameCycleCode P::LEVEL2_FRAMEMC4_SUB32_M32{
    code(3, 7, &level2::LEVEL2_FRAMEMC4_SUB32_M32_FINARRAY, {48}, 49, {11}, "LEVEL2_FRAMEMC4_SUB32_M32_Numberfun")};

// ---- m20: eight tokens over the link table; the swap ends when both 0.4 s slides have ended; a
// token that is no neighbour lets the first go 50 ms later (only while no swap runs).
NeighbourSwap P::LEVEL2_FRAMEMC2_SUB20_M20{{.prefix = "m",
                                           .tokens = 8,
                                           .startFaces = &LEVEL2_FRAMEMC2_SUB20_M20_frmArr1,
                                           .links = &LEVEL2_FRAMEMC2_SUB20_M20_nextArr1,
                                           .targetFaces = &LEVEL2_FRAMEMC2_SUB20_M20_FINARRAY,
                                           .clueSteps = {},
                                           .faceField = "fm",
                                           .glow = glow,
                                           .slideMs = 400,
                                           .swapEnd = NeighbourSwap::SwapEnd::BothSlidesEnded,
                                           .notNeighbour = NeighbourSwap::NotNeighbour::LetFirstGoLater,
                                           .letGoDelayMs = 50,
                                           .doneStep = 45,
                                           .solvedLabel = "a4",
                                           .solvedPlays = true,
                                           .inputOnSolved = false,
                                           .names = {.arm = "LEVEL2_FRAMEMC2_SUB20_M20_MoveFun1",
                                                     .tap = "LEVEL2_FRAMEMC2_SUB20_M20_fun1",
                                                     .swapEnd = "LEVEL2_FRAMEMC2_SUB20_M20_endFun",
                                                     .check = "LEVEL2_FRAMEMC2_SUB20_M20_checkFun",
                                                     .first = "LEVEL2_FRAMEMC2_SUB20_M20_temp",
                                                     .second = "LEVEL2_FRAMEMC2_SUB20_M20_secondclip",
                                                     .slidesEnded = "LEVEL2_FRAMEMC2_SUB20_M20_correctCount"}}};

// ---- page 10: four pieces, piece 3 fits the key's socket dd; walls hit1 … hit4 in hitMc1
KeyPieceDrag P::LEVEL2_INNERWINDOWMC_IN10{{.doneStep = 72,
                                          .solveDelayMs = 300,
                                          .solvedLabel = "a3",
                                          .names = {.arm = "LEVEL2_INNERWINDOWMC_IN10_Fun",
                                                    .down = "LEVEL2_INNERWINDOWMC_IN10_down_fun",
                                                    .enter = "LEVEL2_INNERWINDOWMC_IN10_enter_fun",
                                                    .up = "LEVEL2_INNERWINDOWMC_IN10_up_fun",
                                                    .fit = "LEVEL2_INNERWINDOWMC_IN10_checkfun",
                                                    .dragged = "LEVEL2_INNERWINDOWMC_IN10_dragged",
                                                    .clip = "LEVEL2_INNERWINDOWMC_IN10_Clip"}}};
