// The normal-game notice chain: which table rows a decided outcome reads,
// the precedence of the notices, the debug panel's forced values, and the
// hostess's idle motions.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "DrawStatistics.h"
#include "persistence/ScopedSaveStore.h"
#include "rules/Lottery.h"
#include "rules/ReelAoriPattern.h"

namespace {

using draw_statistics::Counts;
using draw_statistics::ExpectRowDistribution;
using TBX310_LotData::LOT_TABLE_LIST;
using P = ReelAoriPattern;

// A decided outcome as the evaluation leaves it for the notice lotteries.
struct Outcome {
    // Labels the case in failure messages; nothing in the lotteries reads it.
    const char* name;
    int scatters;
    std::array<int, 2> scatterReels;  // reel numbers 1 to 5 of the first two scatters
    int bull, board, darts, shirt, cocktail;
    int outcomeRow;  // Lottery::kNoOutcomeRow: nothing is drawn at the outcome row
    // Row read for the slow tease lengths, 0 to 6. Cases without a run of three or more, and
    // without three scatters, have row 0.
    int komaRow;
};

// Writes the counters of a finished evaluation straight into the lottery, so no reels have to be
// spun. The timing flags and the notice results are left alone, so a test that needs them sets
// them itself after this call.
void Apply(Lottery& l, const Outcome& o) {
    l.totalScatter = o.scatters;
    // Clears the slots beyond the two written below, so a reel number from an earlier outcome
    // can't remain in the array when one Lottery is reused.
    l.SCATTER_STOP_REEEL.fill(0);
    l.SCATTER_STOP_REEEL[0] = o.scatterReels[0];
    l.SCATTER_STOP_REEEL[1] = o.scatterReels[1];
    l.WinCount_BULL = o.bull;
    l.WinCount_DARTS_BOARD = o.board;
    l.WinCount_DARTS = o.darts;
    l.WinCount_SHIRT = o.shirt;
    l.WinCount_COCKTAIL = o.cocktail;
}

constexpr int kNone = Lottery::kNoOutcomeRow;

// The columns follow the fields of Outcome. A run of n symbols, n from 3 to 5, expects row 2n - 3,
// or 2n - 2 for bulls: four darts give 5, four bulls give 6. The longer run wins and bulls win a
// tie, while three scatters beat everything with row 9. From row 3 up the koma row is the outcome
// row less 2, held at 6. Other tests take entries 0 and 3 by index, so add new cases after those.
const Outcome kOutcomes[] = {
    {"nothing", 0, {0, 0}, 0, 0, 0, 0, 0, 0, 0},
    {"two-symbol runs only", 0, {0, 0}, 2, 2, 0, 2, 0, 0, 0},
    {"three scatters beat five bulls", 3, {1, 3}, 5, 0, 0, 0, 0, 9, 6},
    {"five bulls", 0, {0, 0}, 5, 0, 0, 0, 0, 8, 6},
    {"five darts boards", 0, {0, 0}, 0, 5, 0, 0, 0, 7, 5},
    {"five cocktails over four bulls", 0, {0, 0}, 4, 0, 0, 0, 5, 7, 5},
    {"four bulls", 0, {0, 0}, 4, 0, 0, 0, 0, 6, 4},
    {"four darts over three bulls", 0, {0, 0}, 3, 0, 4, 0, 0, 5, 3},
    {"three bulls", 0, {0, 0}, 3, 0, 0, 0, 0, 4, 2},
    {"three shirts", 0, {0, 0}, 0, 0, 0, 3, 0, 3, 1},
    {"four bulls level with four shirts", 0, {0, 0}, 4, 0, 0, 4, 0, 6, 4},
    {"five bulls level with five darts boards", 0, {0, 0}, 5, 5, 0, 0, 0, 8, 6},
    {"three bulls level with three cocktails", 0, {0, 0}, 3, 0, 0, 0, 3, 4, 2},
    {"three darts under four cocktails", 0, {0, 0}, 0, 0, 3, 0, 4, 5, 3},
    {"a run longer than five counts for nothing", 0, {0, 0}, 6, 0, 0, 0, 0, 0, 0},
    {"three shirts over two scatters", 2, {1, 3}, 0, 0, 0, 3, 0, 3, 1},
    {"scatters on reels 1 and 3", 2, {1, 3}, 0, 0, 0, 0, 0, 1, 0},
    {"scatters on reels 1 and 5", 2, {1, 5}, 0, 0, 0, 0, 0, 2, 0},
    {"scatters on reels 3 and 5", 2, {3, 5}, 0, 0, 0, 0, 0, kNone, 0},
    {"scatters on reels 2 and 4", 2, {2, 4}, 2, 0, 0, 0, 0, kNone, 0},
    {"one scatter", 1, {1, 0}, 0, 0, 0, 0, 0, 0, 0},
};

class LotteryYokokuTest : public ::testing::Test {
protected:
    // googletest builds a new fixture object for each test, so every test body runs with a save
    // store scope of its own.
    ScopedSaveStore save;
};

// One Lottery serves all outcomes without a new spin in between, so each expected row must come
// from the values Apply has just written and not from the case before.
TEST_F(LotteryYokokuTest, RowsFollowTheStrongestResultOfTheOutcome) {
    Lottery l(1);
    for (const Outcome& o : kOutcomes) {
        Apply(l, o);
        EXPECT_EQ(l.YokokuOutcomeRow(), o.outcomeRow) << o.name;
        EXPECT_EQ(l.YokokuKomaRow(), o.komaRow) << o.name;
    }
}

// Column of the tease pattern table -> the pattern it stands for.
int TeaseOfColumn(int column) {
    // The order is that of the table's columns. The forced values 0 to 7 of the debug panel select
    // the patterns in this same order further down.
    constexpr P kPatterns[] = {P::NORMALROTATE,         P::PAT_5,          P::PAT_HASAMI_3,
                               P::PAT_SLOW_4_AORI,      P::PAT_SLOW_4_5_AORI, P::PAT_KAKUTEI_FREESPIN,
                               P::PAT_HIGH_4_AORI,      P::PAT_HIGH_4_5_AORI};
    // Columns from 8 on stand for no pattern and give -1. The column must not be negative, since
    // it indexes the array directly.
    return column < 8 ? ToInt(kPatterns[column]) : -1;
}

// Spins each outcome 4000 times and compares how often each result came up with the weights of the
// table row it should be read from. A lottery that reads a neighbouring row shows up as a wrong
// distribution, even when all its single results are valid.
TEST_F(LotteryYokokuTest, TeaseLengthsCutInAndFrameAreDrawnAtTheOutcomeAndKomaRows) {
    constexpr int kTrials = 4000;
    for (const Outcome& o : kOutcomes) {
        if (o.outcomeRow == kNone) continue;
        SCOPED_TRACE(o.name);
        // The seed depends only on the two rows, so every run of the test repeats the same draws.
        // Five bulls add 8 * 31 + 6 = 254, and so do five bulls level with five darts boards.
        Lottery l(0xC0FFEEu + o.outcomeRow * 31 + o.komaRow);
        Counts tease, cutIn, frame, reel4Slow4, reel4Slow45, reel5;
        int noCutIn = 0, slow4 = 0, slow45 = 0;
        for (int i = 0; i < kTrials; ++i) {
            // The spin is started over before the outcome goes in, while the generator runs on
            // from trial to trial, so the trials are different draws of the same situation.
            l.RollStartInit();
            Apply(l, o);
            l.LotteryYokokuDirection();
            ++tease[l.reelAoriPattern];
            ++cutIn[l.CutInPattern];
            EXPECT_EQ(l.CutInExpantion, l.CutInPattern != 0);
            if (l.CutInPattern == 0) {
                ++noCutIn;
                // Frames are counted only in spins without a cut-in, since the frame lottery is
                // skipped otherwise. The number of such spins, not kTrials, is therefore the
                // sample size further down.
                ++frame[l.wakuEfYokokuResult];
            } else {
                EXPECT_EQ(l.wakuEfYokokuResult, 0) << "the frame lottery ran after a cut-in";
            }
            // Only the slow teases draw lengths, and only for reels 4 and 5.
            EXPECT_EQ(l.SlowAoriKomaResult[0] + l.SlowAoriKomaResult[1] + l.SlowAoriKomaResult[2], 0);
            // Index 3 holds the length for reel 4 and index 4 that for reel 5. This pattern slows
            // reel 4 alone, so the other length has to remain 0.
            if (l.reelAoriPattern == ToInt(P::PAT_SLOW_4_AORI)) {
                ++slow4;
                ++reel4Slow4[l.SlowAoriKomaResult[3]];
                EXPECT_EQ(l.SlowAoriKomaResult[4], 0);
            } else if (l.reelAoriPattern == ToInt(P::PAT_SLOW_4_5_AORI)) {
                ++slow45;
                // Kept apart from the counts of the reel 4 tease: both patterns must draw reel 4
                // from the same table row, and a mixed count could hide an error in the rarer one.
                ++reel4Slow45[l.SlowAoriKomaResult[3]];
                ++reel5[l.SlowAoriKomaResult[4]];
            } else {
                EXPECT_EQ(l.SlowAoriKomaResult[3] + l.SlowAoriKomaResult[4], 0);
            }
        }
        // The table's columns are not pattern numbers, so the mapping goes along to match each
        // weight with the pattern counted.
        ExpectRowDistribution(tease, kTrials, LOT_TABLE_LIST::L_P_51_1, o.outcomeRow, TeaseOfColumn);
        ExpectRowDistribution(cutIn, kTrials, LOT_TABLE_LIST::L_P_55_1, o.outcomeRow);
        // A row can give a cut-in in every trial, and then there is no frame sample to compare.
        // The slow tease checks below are guarded for the same reason.
        if (noCutIn > 0) ExpectRowDistribution(frame, noCutIn, LOT_TABLE_LIST::L_P_54_1, o.outcomeRow);
        if (slow4 > 0) ExpectRowDistribution(reel4Slow4, slow4, LOT_TABLE_LIST::L_P_51_2, o.komaRow, {}, 0.05);
        if (slow45 > 0) {
            ExpectRowDistribution(reel4Slow45, slow45, LOT_TABLE_LIST::L_P_51_2, o.komaRow, {}, 0.05);
            ExpectRowDistribution(reel5, slow45, LOT_TABLE_LIST::L_P_51_3, o.komaRow, {}, 0.05);
        }
    }
}

// Two hundred spins of each pair must all give the same tease, so these rows leave no chance to
// another pattern. The two pairs take turns on one Lottery, which also shows that a pair's tease
// doesn't carry over into the next spin.
TEST_F(LotteryYokokuTest, ScatterPairsForetellTheThirdScatterWhenNothingStrongerShows) {
    const Outcome reels13{"1 and 3", 2, {1, 3}, 0, 0, 0, 0, 0, 1, 0};
    // The two bulls are there on purpose: a run below three must not displace the scatter pair.
    const Outcome reels15{"1 and 5", 2, {1, 5}, 2, 0, 0, 0, 0, 2, 0};
    Lottery l(7);
    for (int i = 0; i < 200; ++i) {
        l.RollStartInit();
        Apply(l, reels13);
        l.LotteryYokokuDirection();
        EXPECT_EQ(l.reelAoriPattern, ToInt(P::PAT_5));
        l.RollStartInit();
        Apply(l, reels15);
        l.LotteryYokokuDirection();
        EXPECT_EQ(l.reelAoriPattern, ToInt(P::PAT_HASAMI_3));
    }
}

// These pairs have no outcome row, so the tease, cut-in and frame results must all stay at 0 or
// NORMALROTATE. The missing row must not end the chain, though, because the wild notice depends on
// its own flag and not on the row.
TEST_F(LotteryYokokuTest, ScatterPairsThatCannotTriggerGetNoTeaseCutInOrFrameButStillTheWildNotice) {
    Lottery l(11);
    // The pair 1 and 1 has both scatters on one reel, so it has to be told apart from 1 and 3 or 1
    // and 5 although reel 1 is in it.
    for (const std::array<int, 2> reels : {std::array<int, 2>{2, 4}, {1, 1}, {3, 5}}) {
        for (int i = 0; i < 300; ++i) {
            l.RollStartInit();
            Apply(l, {"pair", 2, reels, 0, 0, 0, 0, 0, kNone, 0});
            l.AVAILABLE_YOKOKU_TIMING[1] = true;  // a wild stopped on an expanding reel
            l.LotteryYokokuDirection();
            EXPECT_EQ(l.reelAoriPattern, ToInt(P::NORMALROTATE));
            EXPECT_EQ(l.CutInPattern, 0);
            EXPECT_FALSE(l.CutInExpantion);
            EXPECT_EQ(l.wakuEfYokokuResult, 0);
            EXPECT_GE(l.wildYokokuResult, 1) << "the wild notice lottery still runs";
            EXPECT_LE(l.wildYokokuResult, 7);
        }
    }
}

// The results a lottery that did not run leaves as they were.
constexpr int kUntouched = 77;

// Forces the cut-in and the frame through the panel and marks the later results with 77, to see
// how far the chain went. A result still at 77 means its lottery was not reached, while 0 means it
// was reached and gave no notice.
TEST_F(LotteryYokokuTest, OneFirstHalfNoticeAtMostInTheOrderCutInFrameBullWild) {
    LotteryDebugLink panel;
    panel.YokokuFollowLottery = true;
    struct Case {
        const char* name;
        int cutIn, frame;
        bool bullLine, wildOnExpandingReel;
        int wantCutIn, wantFrame, wantBull;
        bool wildDrawn;
        int wantGase;
    };
    // Example: with cut-in 0 and frame 1 the frame is kept and the bull, wild and false wild
    // results all stay at 77. With cut-in 3 the value is dropped to 0, so the chain goes on to the
    // frame and stops there with 2.
    const Case cases[] = {
        {"cut-in stops the chain", 2, 3, true, true, 2, 0, kUntouched, false, kUntouched},
        {"frame stops the chain", 0, 1, true, true, 0, 1, kUntouched, false, kUntouched},
        {"bull notice runs, then the wild notice", 0, 0, true, true, 0, 0, 0, true, kUntouched},
        {"no wild notice: the false one is drawn", 0, 0, false, false, 0, 0, 0, false, 0},
        {"a cut-in value other than 1 or 2 plays none", 3, 2, false, false, 0, 2, kUntouched, false, kUntouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lottery l(3);
        l.debugFunc = &panel;
        panel.ZenhanYokokuPattern = {c.cutIn, c.frame, 0};
        l.RollStartInit();
        Apply(l, kOutcomes[0]);
        l.AVAILABLE_YOKOKU_TIMING[0] = c.bullLine;
        l.AVAILABLE_YOKOKU_TIMING[1] = c.wildOnExpandingReel;
        // The marks go in after RollStartInit, so whatever changes them afterwards is the chain
        // itself. A drawn wild notice lies between 1 and 7 and can't be mistaken for 77.
        l.bullYokokuResult = kUntouched;
        l.wildYokokuResult = kUntouched;
        l.wildYokokuGaseResult = kUntouched;
        l.LotteryYokokuDirection();
        EXPECT_EQ(l.CutInPattern, c.wantCutIn);
        EXPECT_EQ(l.CutInExpantion, c.wantCutIn != 0);
        EXPECT_EQ(l.wakuEfYokokuResult, c.wantFrame);
        EXPECT_EQ(l.bullYokokuResult, c.wantBull);
        // The wild result has three outcomes: drawn when its flag is set, untouched when a cut-in
        // or frame ended the chain earlier, and 0 when the chain got there without the flag.
        if (c.wildDrawn) {
            EXPECT_GE(l.wildYokokuResult, 1);
            EXPECT_LE(l.wildYokokuResult, 7);
        } else if (c.wantBull == kUntouched) {
            EXPECT_EQ(l.wildYokokuResult, kUntouched);
        } else {
            EXPECT_EQ(l.wildYokokuResult, 0);
        }
        EXPECT_EQ(l.wildYokokuGaseResult, c.wantGase);
    }
}

// The panel decides only which tease plays. Its lengths still come from the koma row of the
// outcome, so a forced slow tease on three scatters must show lengths of row 6.
TEST_F(LotteryYokokuTest, ForcedReelTeaseReplacesTheDrawButTheLengthsAreStillDrawn) {
    LotteryDebugLink panel;
    panel.YokokuFollowLottery = true;
    const int want[] = {ToInt(P::NORMALROTATE),      ToInt(P::PAT_5),           ToInt(P::PAT_HASAMI_3),
                        ToInt(P::PAT_SLOW_4_AORI),   ToInt(P::PAT_SLOW_4_5_AORI), ToInt(P::PAT_KAKUTEI_FREESPIN),
                        ToInt(P::PAT_HIGH_4_AORI),   ToInt(P::PAT_HIGH_4_5_AORI)};
    // Three scatters would draw a tease that is never NORMALROTATE.
    const Outcome strong{"five bulls, three scatters", 3, {1, 3}, 5, 0, 0, 0, 0, 9, 6};
    Lottery l(5);
    l.debugFunc = &panel;
    for (int forced = 0; forced < 8; ++forced) {
        panel.KouhanYokokuPattern = {forced, 0, 0};
        l.RollStartInit();
        Apply(l, strong);
        l.LotteryYokokuDirection();
        EXPECT_EQ(l.reelAoriPattern, want[forced]) << "forced " << forced;
        if (want[forced] == ToInt(P::PAT_SLOW_4_5_AORI)) {
            // Koma row 6: reel 4 lengths 2 to 9, reel 5 lengths 5 to 9.
            EXPECT_GE(l.SlowAoriKomaResult[3], 2);
            EXPECT_GE(l.SlowAoriKomaResult[4], 5);
        }
    }
    // Values outside 0 to 7 select nothing. The lottery is called alone here, with a pattern set
    // beforehand that none of the valid values gives, so any write would be noticed.
    for (int forced : {8, -1, 99}) {
        l.reelAoriPattern = ToInt(P::RVERSE_STOP);
        panel.KouhanYokokuPattern = {forced, 0, 0};
        l.LotteryReelAori();
        EXPECT_EQ(l.reelAoriPattern, ToInt(P::RVERSE_STOP)) << "forced " << forced << " leaves the pattern";
    }
    // With the panel's switch off the forced values are ignored.
    panel.YokokuFollowLottery = false;
    // Forced value 0 would give NORMALROTATE in every spin, which this outcome never draws by
    // itself. Not seeing it in 50 spins shows that the panel, though still connected, is ignored.
    panel.KouhanYokokuPattern = {0, 0, 0};
    for (int i = 0; i < 50; ++i) {
        l.RollStartInit();
        Apply(l, strong);
        l.LotteryYokokuDirection();
        EXPECT_NE(l.reelAoriPattern, ToInt(P::NORMALROTATE));
    }
}

// A copy of a generator that has made the same draws gives the same next number.
bool SameState(platform::RandomGenerator a, platform::RandomGenerator b) { return a.NextU64() == b.NextU64(); }

TEST_F(LotteryYokokuTest, BullNoticeWithoutAScoringBullLineDrawsNothing) {
    Lottery l(9);
    Apply(l, kOutcomes[3]);  // five bulls on a line that is not marked as paying
    l.bullYokokuResult = kUntouched;
    // A copy, not a reference, so it keeps the generator's state from before the call. SameState
    // takes its arguments by value too, so comparing uses up no number of either generator.
    const platform::RandomGenerator before = l.LotObj.test_random;
    l.LotteryBullYokoku();
    EXPECT_EQ(l.bullYokokuResult, 0);
    EXPECT_TRUE(SameState(before, l.LotObj.test_random));
    l.AVAILABLE_YOKOKU_TIMING[0] = true;
    l.LotteryBullYokoku();
    EXPECT_FALSE(SameState(before, l.LotObj.test_random)) << "a scoring bull line draws the notice";
}

// ---- hostess idle motions -----------------------------------------------------

// Index drawn from r by the thresholds of each motion table.
int CounterMotionOf(int r) { return r <= 4000 ? 1 : r <= 6000 ? 2 : r <= 8000 ? 3 : 4; }
// Each upper bound belongs to its own band: 2000 gives 1 and 2001 gives 2. The five bands are
// equally wide, hence the share of 0.2 expected for motion 5 below.
int FrontMotionOf(int r) { return r <= 2000 ? 1 : r <= 4000 ? 2 : r <= 6000 ? 3 : r <= 8000 ? 4 : 5; }

// Predicts each motion from a copy of the shared generator. This works only if each lottery takes
// exactly one number, in the order counter, front, free spin, and takes it from the shared
// generator itself: a private copy would drift away from the mirror after the first round.
TEST_F(LotteryYokokuTest, HostessMotionsTakeOneNumberOfTheSharedGeneratorAndTurnHerAround) {
    platform::RandomGenerator shared(2026);
    Lottery l(1, shared);
    Counts counter, front, dance;
    constexpr int kTrials = 3000;
    for (int i = 0; i < kTrials; ++i) {
        platform::RandomGenerator mirror = shared;
        const int r1 = mirror.Range(1, 10000);
        const int r2 = mirror.Range(1, 10000);
        const int r3 = mirror.Range(1, 10000);

        // Set before each draw because the motions change it. Here motion 4 is the turn, in the
        // front table it is motion 5.
        l.isZoraFaceFront = true;
        l.LotteryZoraStayMotionCounterTable();
        EXPECT_EQ(l.zoraMotionType, CounterMotionOf(r1)) << "r " << r1;
        EXPECT_EQ(l.isZoraFaceFront, l.zoraMotionType == 4) << "only TURN_AROUND faces the player";
        ++counter[l.zoraMotionType];

        l.isZoraFaceFront = false;
        l.LotteryZoraStayMotionFront();
        EXPECT_EQ(l.zoraMotionType, FrontMotionOf(r2)) << "r " << r2;
        EXPECT_EQ(l.isZoraFaceFront, l.zoraMotionType != 5) << "only TURN_AROUND turns her to the counter";
        ++front[l.zoraMotionType];

        // The free spin lottery only returns its dance. Writing the motion or the facing would
        // disturb the idle state that the normal game goes on from.
        const int motionBefore = l.zoraMotionType;
        const bool faceBefore = l.isZoraFaceFront;
        const int d = l.LotteryZoraStayMotionInFreeSpin();
        EXPECT_EQ(d, r3 <= 5000 ? 1 : 2);
        EXPECT_EQ(l.zoraMotionType, motionBefore);
        EXPECT_EQ(l.isZoraFaceFront, faceBefore);
        ++dance[d];
    }
    // The front table never yields NONE, and each motion comes up as often as
    // its weight says.
    EXPECT_EQ(front.count(0), 0u);
    // With 3000 draws the standard deviation of a share of 0.4 is about 0.009, so 0.03 leaves more
    // than three of them. The seed is fixed, so the result is the same on every run.
    EXPECT_NEAR(counter[1] / double(kTrials), 0.4, 0.03);
    EXPECT_NEAR(front[5] / double(kTrials), 0.2, 0.03);
    EXPECT_NEAR(dance[1] / double(kTrials), 0.5, 0.03);
}

}  // namespace
