// The free spin tease chain: the wild tease choice and its row, the stop
// tease at the outcome row, the darts notice's reels, the slow-tease lengths
// with the wild row, the heart effect's row, and the forced values.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

#include "DrawStatistics.h"
#include "persistence/ScopedSaveStore.h"
#include "rules/Lottery.h"
#include "rules/ReelAoriPattern.h"

namespace {

using draw_statistics::Counts;
using draw_statistics::ExpectRowDistribution;
using TBX310_LotData::LOT_TABLE_LIST;
using P = ReelAoriPattern;

// The symbol number that the tests write into the judged window to make a reel show a wild.
constexpr int kWild = 2;
// Spins per case wherever counts are compared with the weights of a table row.
constexpr int kTrials = 4000;

// A free spin as the evaluation leaves it, with nothing in view.
void Reset(Lottery& l) {
    // This has to run first, so that the values set below are the ones the test starts from and
    // the init cannot overwrite them.
    l.RollStartInit();
    l.NowSpinState = 1;
    l.totalScore = 0;
    l.totalScatter = 0;
    l.totalWild = 0;
    l.WildStopReel.fill(false);
    l.SCATTER_STOP_REEEL.fill(0);
    l.WinCount_BULL = l.WinCount_DARTS_BOARD = l.WinCount_DARTS = l.WinCount_SHIRT = l.WinCount_COCKTAIL = 0;
    // Any symbol other than kWild would do here. No reel then counts as a wild reel until a test
    // places one.
    for (auto& row : l.winJudgeZgr) row.fill(7);
}

// Column of the stop tease table -> the pattern it stands for.
int StopTeaseOfColumn(int column) {
    // The position in this list is the table column, and the forced stop tease uses the same
    // numbers: 1 is WILD_SLOW, 3 is FREEDOME_AORI and 9 is PAT_HIGH_4_5_AORI.
    constexpr P kPatterns[] = {P::NORMALROTATE,      P::WILD_SLOW,         P::RVERSE_STOP, P::FREEDOME_AORI,
                               P::PAT_5,             P::PAT_SLOW_4_AORI,   P::PAT_SLOW_4_5_AORI,
                               P::PAT_KAKUTEI_FREESPIN, P::PAT_HIGH_4_AORI, P::PAT_HIGH_4_5_AORI};
    // Columns from 10 on count as no tease, so their share is added to that of column 0.
    return column < 10 ? ToInt(kPatterns[column]) : ToInt(P::NORMALROTATE);
}

class LotteryFreeSpinProductTest : public ::testing::Test {
protected:
    ScopedSaveStore save;
};

TEST_F(LotteryFreeSpinProductTest, WildTeaseChoiceIsDrawnAtTheWildRow) {
    struct Case {
        const char* name;
        int scatters, wildReels, wildRow;
    };
    // One to four wild reels select the row of the same number, while five fall back to row 0.
    // Three scatters go before the wild count: with two wild reels the row is 5 and not 2.
    const Case cases[] = {
        {"no wild", 0, 0, 0},          {"one wild reel", 0, 1, 1},   {"two wild reels", 0, 2, 2},
        {"three wild reels", 0, 3, 3}, {"four wild reels", 0, 4, 4}, {"five wild reels", 0, 5, 0},
        {"three scatters over two wild reels", 3, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lottery l(100 + c.wildRow);
        Counts choice;
        for (int i = 0; i < kTrials; ++i) {
            Reset(l);
            // Any positive score makes the spin a win. The wild tease choice belongs to winning
            // spins.
            l.totalScore = 5;
            l.totalScatter = c.scatters;
            l.totalWild = c.wildReels;
            l.LotteryWildZgrAori();
            ++choice[l.lotWildAoriResult];
        }
        ExpectRowDistribution(choice, kTrials, LOT_TABLE_LIST::L_P_63_1, c.wildRow);
    }
}

TEST_F(LotteryFreeSpinProductTest, LosingFreeSpinGoesStraightToTheStopTease) {
    Lottery l(21);
    for (int i = 0; i < 500; ++i) {
        Reset(l);
        // The score stays 0 from the reset, so the four wild reels must have no effect.
        l.totalWild = 4;  // would make the wild presentations likely on a win
        l.WildStopReel = {false, true, true, true, true};
        l.LotteryInFreeSpinProduct();
        EXPECT_EQ(l.lotWildAoriResult, 0);
        EXPECT_EQ(l.DartsYokokuResult, 0);
        EXPECT_EQ(l.reelAoriPattern, ToInt(P::NORMALROTATE));  // outcome row 0
        EXPECT_EQ(l.heartEffectYokokuResult, 0);
    }
}

TEST_F(LotteryFreeSpinProductTest, StopTeaseIsDrawnAtTheOutcomeRow) {
    struct Case {
        const char* name;
        int scatters;
        std::array<int, 2> scatterReels;
        int bull, shirt;
        int outcomeRow;
    };
    // Three scatters outrank a run: the last case also has five bulls, which alone give row 8, and
    // still expects row 9. For two scatters the reels decide, with 1 and 3 giving row 1 and 1 and
    // 5 giving row 2.
    const Case cases[] = {
        {"nothing", 0, {0, 0}, 0, 0, 0},
        {"scatters on reels 1 and 3", 2, {1, 3}, 0, 0, 1},
        {"scatters on reels 1 and 5 foretell nothing here", 2, {1, 5}, 0, 0, 2},
        {"three shirts", 0, {0, 0}, 0, 3, 3},
        {"four shirts", 0, {0, 0}, 0, 4, 5},
        {"four bulls", 0, {0, 0}, 4, 0, 6},
        {"five shirts", 0, {0, 0}, 0, 5, 7},
        {"five bulls", 0, {0, 0}, 5, 0, 8},
        {"three scatters", 3, {1, 3}, 5, 0, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lottery l(200 + c.outcomeRow);
        Counts tease;
        for (int i = 0; i < kTrials; ++i) {
            Reset(l);
            l.totalScatter = c.scatters;
            l.SCATTER_STOP_REEEL[0] = c.scatterReels[0];
            l.SCATTER_STOP_REEEL[1] = c.scatterReels[1];
            l.WinCount_BULL = c.bull;
            l.WinCount_SHIRT = c.shirt;
            l.LotteryTeisiAoriPattern();
            // The stop tease is stored twice, as its own result and as the pattern to play. The
            // heart effect later reads the first of them.
            EXPECT_EQ(l.teisiAoriResult, l.reelAoriPattern);
            ++tease[l.reelAoriPattern];
        }
        // The row's weights are per column while the counts are per pattern, so the mapping
        // function is passed along to bring them together.
        ExpectRowDistribution(tease, kTrials, LOT_TABLE_LIST::L_P_61_1, c.outcomeRow, StopTeaseOfColumn);
    }

    // Two scatters that cannot trigger draw nothing: the pattern is 0.
    Lottery l(3);
    Reset(l);
    l.totalScatter = 2;
    l.SCATTER_STOP_REEEL[0] = 3;
    l.SCATTER_STOP_REEEL[1] = 5;
    // Both fields start with a real tease, so the zeros expected below must be written by the call
    // and cannot be left from the reset.
    l.teisiAoriResult = l.reelAoriPattern = ToInt(P::RVERSE_STOP);
    l.LotteryTeisiAoriPattern();
    EXPECT_EQ(l.teisiAoriResult, 0);
    EXPECT_EQ(l.reelAoriPattern, 0);
}

TEST_F(LotteryFreeSpinProductTest, ThreeScattersInAWinningFreeSpinTakeTheStrongStopTeases) {
    Lottery l(31);
    Counts tease;
    for (int i = 0; i < kTrials; ++i) {
        Reset(l);
        l.totalScore = 12;
        l.totalScatter = 3;
        l.SCATTER_STOP_REEEL = {1, 3, 5};
        // Two wild reels are in view, so a wild presentation would be possible if the three
        // scatters did not rule it out.
        l.totalWild = 2;
        l.WildStopReel = {false, true, false, true, false};
        l.LotteryInFreeSpinProduct();
        // A nonzero choice would let a wild presentation set the pattern, and the counts would no
        // longer follow the stop tease row.
        EXPECT_EQ(l.lotWildAoriResult, 0);
        ++tease[l.reelAoriPattern];
    }
    ExpectRowDistribution(tease, kTrials, LOT_TABLE_LIST::L_P_61_1, 9, StopTeaseOfColumn);
}

TEST_F(LotteryFreeSpinProductTest, DartsNoticeNamesTheReelsTwoToFiveThatShowAWild) {
    struct Case {
        // Reels count from 0 here but from 1 in the pattern names, so {1, 3} stands for
        // DARTS_PAT_2_4.
        std::initializer_list<int> wildReels;  // 0-based reels showing a wild
        P pattern;
        int notice;
    };
    // These are all 15 combinations of reels 2 to 5, plus three cases for what lies outside them.
    // A wild on reel 1 adds nothing: alone it gives notice 0, and with the other four it gives 15
    // as they do without it.
    const Case cases[] = {
        {{1}, P::DARTS_PAT_2, 1},          {{2}, P::DARTS_PAT_3, 2},
        {{3}, P::DARTS_PAT_4, 3},          {{4}, P::DARTS_PAT_5, 4},
        {{1, 2}, P::DARTS_PAT_2_3, 5},     {{1, 3}, P::DARTS_PAT_2_4, 6},
        {{1, 4}, P::DARTS_PAT_2_5, 7},     {{2, 3}, P::DARTS_PAT_3_4, 8},
        {{2, 4}, P::DARTS_PAT_3_5, 9},     {{3, 4}, P::DARTS_PAT_4_5, 10},
        {{1, 2, 3}, P::DARTS_PAT_2_3_4, 11}, {{1, 2, 4}, P::DARTS_PAT_2_3_5, 12},
        {{2, 3, 4}, P::DARTS_PAT_3_4_5, 13}, {{1, 3, 4}, P::DARTS_PAT_2_4_5, 14},
        {{1, 2, 3, 4}, P::DARTS_PAT_2_3_4_5, 15}, {{0, 1, 2, 3, 4}, P::DARTS_PAT_2_3_4_5, 15},
        {{0}, P::NORMALROTATE, 0},         {{}, P::NORMALROTATE, 0},
    };
    Lottery l(1);
    for (const Case& c : cases) {
        Reset(l);
        for (int reel : c.wildReels) l.WildStopReel[reel] = true;
        // The value 99 is no expected result, so the cases without a notice pass only if the call
        // writes 0 to both fields.
        l.DartsYokokuResult = l.reelAoriPattern = 99;
        l.DartsYokokuWildStopPattern();
        EXPECT_EQ(l.reelAoriPattern, ToInt(c.pattern)) << "notice " << c.notice;
        EXPECT_EQ(l.DartsYokokuResult, c.notice);
    }
}

TEST_F(LotteryFreeSpinProductTest, SlowTeaseLengthsAreDrawnAtTheKomaRowAndAtTheWildRowForWildReels) {
    struct Case {
        const char* name;
        int shirt, bull;
        int komaRow;
        std::array<bool, 5> wildInJudgedWindow;
    };
    // The run picks the row for reels without a wild, as in row 3 for four shirts and row 6 for
    // five bulls. A reel with a wild leaves that row and uses row 7, whatever the run is.
    const Case cases[] = {
        {"no run, wild on reel 3", 0, 0, 0, {false, false, true, false, false}},
        {"four shirts, wilds on reels 2 and 5", 4, 0, 3, {false, true, false, false, true}},
        {"five bulls, no wild", 0, 5, 6, {false, false, false, false, false}},
        {"three shirts, wild on reel 4", 3, 0, 1, {false, false, false, true, false}},
    };
    // The panel is declared outside the loop because each rules object keeps only a pointer to it,
    // and it must outlive them.
    LotteryDebugLink panel;
    panel.YokokuFollowLottery = true;
    panel.KouhanYokokuPattern = {0, 0, 2};  // wild slow tease on every winning spin
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lottery l(300 + c.komaRow);
        l.debugFunc = &panel;
        std::array<Counts, 5> lengths;
        for (int i = 0; i < kTrials; ++i) {
            Reset(l);
            l.totalScore = 3;
            l.WinCount_SHIRT = c.shirt;
            l.WinCount_BULL = c.bull;
            for (int reel = 0; reel < 5; ++reel) {
                // The wild moves through the three window rows from spin to spin, so it must be
                // found in any of them. The WildStopReel marks stay false, which shows that the
                // lengths follow the judged window.
                if (c.wildInJudgedWindow[reel]) l.winJudgeZgr[i % 3][reel] = kWild;
            }
            l.LotteryInFreeSpinProduct();
            ASSERT_EQ(l.reelAoriPattern, ToInt(P::WILD_SLOW));
            EXPECT_EQ(l.SlowAoriKomaResult[0], 0) << "reel 1 never gets a length";
            for (int reel = 1; reel < 5; ++reel) ++lengths[reel][l.SlowAoriKomaResult[reel]];
        }
        for (int reel = 1; reel < 5; ++reel) {
            SCOPED_TRACE("reel " + std::to_string(reel + 1));
            // Reels 2 to 5 have consecutive tables starting at L_P_62_1. For a wild on reel 3 the
            // index is 2, so the table is L_P_62_1 + 1 and the row is 7.
            ExpectRowDistribution(lengths[reel], kTrials, LOT_TABLE_LIST::L_P_62_1 + (reel - 1),
                                  c.wildInJudgedWindow[reel] ? 7 : c.komaRow);
        }
    }
}

TEST_F(LotteryFreeSpinProductTest, OnlyWildSlowAndFreedomTeasesDrawLengths) {
    LotteryDebugLink panel;
    panel.YokokuFollowLottery = true;
    Lottery l(41);
    l.debugFunc = &panel;
    for (int forced = 0; forced < 10; ++forced) {
        // The score is 0 after the reset, so each spin goes straight to the stop tease forced by
        // the middle entry.
        panel.KouhanYokokuPattern = {0, forced, 0};
        int drawn = 0;
        // Twenty spins with four wild reels give 80 lengths per slow tease, so a sum of 0 by
        // chance is practically excluded. For the other teases the sum must be exactly 0, which
        // also means that no length survives from an earlier spin of this object.
        for (int i = 0; i < 20; ++i) {
            Reset(l);
            // Wilds on reels 2 to 5: their lengths come from the wild row,
            // which is rarely 0.
            l.winJudgeZgr[1] = {7, kWild, kWild, kWild, kWild};
            l.LotteryInFreeSpinProduct();
            for (int reel = 0; reel < 5; ++reel) drawn += l.SlowAoriKomaResult[reel];
        }
        const bool slowTease = forced == 1 || forced == 3;  // WILD_SLOW, FREEDOME_AORI
        EXPECT_EQ(drawn > 0, slowTease) << "forced stop tease " << forced;
    }
}

TEST_F(LotteryFreeSpinProductTest, HeartEffectIsDrawnAtTheHeartRow) {
    struct Case {
        const char* name;
        P teisi;
        int wildChoice, score, heartRow;
    };
    // The stop tease is looked at before the score: a reverse stop keeps row 4 even at 500. The
    // score counts only for a plain stop with no wild tease choice, and there 101 gives row 1
    // while 100 still gives row 0.
    const Case cases[] = {
        {"wild slow stop tease", P::WILD_SLOW, 0, 5, 3},
        {"reverse stop never plays it", P::RVERSE_STOP, 0, 500, 4},
        {"freedom tease", P::FREEDOME_AORI, 0, 5, 5},
        {"fifth reel tease", P::PAT_5, 0, 5, 2},
        {"plain stop paying over 100 always plays it", P::NORMALROTATE, 0, 101, 1},
        {"plain stop paying 100", P::NORMALROTATE, 0, 100, 0},
        {"wild slow from the wild tease choice", P::NORMALROTATE, 2, 500, 0},
        {"darts notice", P::NORMALROTATE, 1, 500, 0},
        {"free spin confirmed", P::PAT_KAKUTEI_FREESPIN, 0, 500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lottery l(400 + c.heartRow);
        Counts heart;
        for (int i = 0; i < kTrials; ++i) {
            Reset(l);
            // The tease is set through its own result and not through the pattern. A slow tease
            // that comes from the wild tease choice leaves this result at 0 and so does not reach
            // row 3.
            l.teisiAoriResult = ToInt(c.teisi);
            l.lotWildAoriResult = c.wildChoice;
            l.totalScore = c.score;
            l.LotteryHeartEffect();
            ++heart[l.heartEffectYokokuResult];
            EXPECT_EQ(l.GetHeartEffectYokokuResult(), l.heartEffectYokokuResult);
        }
        ExpectRowDistribution(heart, kTrials, LOT_TABLE_LIST::L_P_64_1, c.heartRow);
    }
}

TEST_F(LotteryFreeSpinProductTest, ForcedValuesReplaceTheDraws) {
    LotteryDebugLink panel;
    panel.YokokuFollowLottery = true;
    Lottery l(51);
    l.debugFunc = &panel;
    struct Case {
        // The last entry of zenhan forces the heart effect. In kouhan the middle entry forces the
        // stop tease and the last one the wild tease choice, and darts is the notice number used
        // when that choice is 1.
        const char* name;
        int score;
        std::array<int, 3> zenhan, kouhan;
        int darts;
        int wantWildChoice, wantPattern, wantTeisi, wantDarts, wantHeart;
    };
    // Notice 9 gives DARTS_PAT_3_5. Notice 20 is stored as it came, but the pattern stays 0
    // because there are only 15 notices.
    const Case cases[] = {
        {"wild slow", 5, {0, 0, 1}, {0, 0, 2}, 0, 2, ToInt(P::WILD_SLOW), 0, 0, 1},
        {"darts notice on reels 3 and 5", 5, {0, 0, 0}, {0, 0, 1}, 9, 1, ToInt(P::DARTS_PAT_3_5), 0, 9, 0},
        {"darts notice of no pattern", 5, {0, 0, 0}, {0, 0, 1}, 0, 1, 0, 0, 0, 0},
        {"darts notice out of range is kept but plays no pattern", 5, {0, 0, 0}, {0, 0, 1}, 20, 1, 0, 0, 20, 0},
        {"reverse stop", 5, {0, 0, 0}, {0, 2, 0}, 0, 0, ToInt(P::RVERSE_STOP), ToInt(P::RVERSE_STOP), 0, 0},
        {"high tease on reels 4 and 5", 0, {0, 0, 0}, {0, 9, 0}, 0, 0, ToInt(P::PAT_HIGH_4_5_AORI),
         ToInt(P::PAT_HIGH_4_5_AORI), 0, 0},
        {"a losing spin never reads the wild tease choice", 0, {0, 0, 0}, {0, 4, 2}, 0, 0, ToInt(P::PAT_5),
         ToInt(P::PAT_5), 0, 0},
        {"a wild tease choice out of range does nothing", 5, {0, 0, 1}, {0, 0, 5}, 0, 5, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One object serves all cases, so each starts from a reset and its results cannot come
        // from the case before. The pointer to the panel stays set.
        Reset(l);
        l.totalScore = c.score;
        panel.ZenhanYokokuPattern = c.zenhan;
        panel.KouhanYokokuPattern = c.kouhan;
        panel.ZenKouhanYokokuPattern = c.darts;
        l.LotteryInFreeSpinProduct();
        EXPECT_EQ(l.lotWildAoriResult, c.wantWildChoice);
        EXPECT_EQ(l.reelAoriPattern, c.wantPattern);
        EXPECT_EQ(l.teisiAoriResult, c.wantTeisi);
        EXPECT_EQ(l.DartsYokokuResult, c.wantDarts);
        EXPECT_EQ(l.heartEffectYokokuResult, c.wantHeart);
    }

    // A forced stop tease out of range plays the stop tease result as it is.
    Reset(l);
    // The forced stop teases run from 0 to 9, so 12 names none of them.
    panel.KouhanYokokuPattern = {0, 12, 0};
    // The result is set after the reset and the stop tease is called directly, so nothing in
    // between can replace the value that is expected to be played.
    l.teisiAoriResult = ToInt(P::FREEDOME_AORI);
    l.LotteryTeisiAoriPattern();
    EXPECT_EQ(l.reelAoriPattern, ToInt(P::FREEDOME_AORI));
    EXPECT_EQ(l.teisiAoriResult, ToInt(P::FREEDOME_AORI));
}

}  // namespace
