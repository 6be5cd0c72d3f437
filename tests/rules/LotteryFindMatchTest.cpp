// Win evaluation: window mapping, line runs with wilds, scatters, wild
// expansion and the hold grid.
#include <gtest/gtest.h>

#include <algorithm>

#include "LotteryFixture.h"
#include "rules/LotteryWildDisplayLink.h"

namespace {
constexpr int B = 0, F = 1, W = 2, BULL = 3, D = 4, S = 5, C = 6, E18 = 7, N19 = 8, T20 = 9, DB = 10;

struct RunCase {
    std::array<int, 5> cells;
    int symbol;
    int length;
    int pay;  // payTable of the run, 0 for runs shorter than 2
};

class LotteryLineRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(LotteryLineRunTest, RunSymbolLengthAndPay) {
    const RunCase& c = GetParam();
    const LineRun run = Lottery::EvaluateLineRun(c.cells);
    EXPECT_EQ(run.symbol, c.symbol);
    EXPECT_EQ(run.length, c.length);
    EXPECT_EQ(PayData::payTable[run.symbol][run.length - 1], c.pay);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LotteryLineRunTest,
    ::testing::Values(
        RunCase{{W, W, W, W, W}, W, 5, 1200},             // five wilds
        RunCase{{W, W, F, E18, E18}, F, 1, 0},            // a scatter behind wilds pays no line
        RunCase{{W, W, W, N19, N19}, N19, 5, 50},         // wilds join the symbol, not a wild run
        RunCase{{BULL, BULL, E18, E18, E18}, BULL, 2, 0},  // two of a kind pays nothing
        RunCase{{W, W, E18, E18, E18}, E18, 5, 50},       // leading wilds are part of the run
        RunCase{{E18, W, E18, W, E18}, E18, 5, 50},       // wilds inside the run
        RunCase{{B, B, B, B, B}, B, 1, 0},                // BONUS pays by count only
        RunCase{{W, B, E18, E18, E18}, W, 1, 0},          // BONUS behind a wild: a wild run it ends
        RunCase{{W, W, B, E18, E18}, W, 2, 0},
        RunCase{{E18, E18, B, E18, E18}, E18, 2, 0},      // BONUS ends a run
        RunCase{{DB, DB, DB, W, T20}, DB, 4, 200},
        RunCase{{F, W, W, W, W}, F, 1, 0},
        RunCase{{W, W, W, W, T20}, T20, 5, 100},
        RunCase{{D, D, D, S, S}, D, 3, 20},
        RunCase{{C, W, C, S, C}, C, 3, 15}));

using LotteryFindMatchTest = LotteryFixture;

TEST_F(LotteryFindMatchTest, WindowShowsStopAtTopAndWrapsAroundTheStrip) {
    SpinAt({58, 0, 0, 0, 0});
    // Reel 1 at 58: top 58, middle 59, bottom 0.
    EXPECT_EQ(Column(lottery.zgrCountArry, 0), (std::array<int, 3>{PayData::reelTable[0][0],
                                                                   PayData::reelTable[59][0],
                                                                   PayData::reelTable[58][0]}));
    EXPECT_EQ(Column(lottery.zgrCountArry, 0), (std::array<int, 3>{E18, DB, DB}));
}

TEST_F(LotteryFindMatchTest, AllReelsAt57ShowDartsBoardsOnEveryLine) {
    SpinAt({57, 57, 57, 57, 57});
    for (int row = 0; row < 3; ++row) EXPECT_EQ(Row(lottery.zgrCountArry, row), (std::array<int, 5>{DB, DB, DB, DB, DB}));
    EXPECT_EQ(lottery.totalScore, 25 * 1000);
    ASSERT_EQ(lottery.bingoList.size(), 25u);
    for (int k = 0; k < 25; ++k) {
        EXPECT_EQ(lottery.bingoList[k], k);
        EXPECT_EQ(lottery.typeList[k], DB);
        EXPECT_EQ(lottery.countList[k], 5);
    }
    EXPECT_EQ(lottery.GetWinCountDARTS_BOARD(), 5);
    EXPECT_EQ(lottery.GetWinCountBULL(), 0);
}

TEST_F(LotteryFindMatchTest, MixedWindowListsOnlyPayingLinesInOrder) {
    // Three-symbol _18 runs on lines 6, 20 and 24; a wild on reel 3.
    SpinAt({56, 31, 54, 32, 25});
    EXPECT_EQ(lottery.totalScore, 15);
    EXPECT_EQ(lottery.bingoList, (std::vector<int>{5, 19, 23}));
    EXPECT_EQ(lottery.typeList, (std::vector<int>{E18, E18, E18}));
    EXPECT_EQ(lottery.countList, (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(lottery.totalWild, 1);
    EXPECT_TRUE(lottery.WildStopReel[2]);
    EXPECT_EQ(lottery.wildStopPos[2], 0);  // top row
}

TEST_F(LotteryFindMatchTest, ThreeScattersRecordReelsAndPendingAward) {
    SpinAt({9, 0, 9, 0, 9});
    EXPECT_EQ(lottery.totalScatter, 3);
    EXPECT_EQ(lottery.SCATTER_STOP_REEEL[0], 1);
    EXPECT_EQ(lottery.SCATTER_STOP_REEEL[1], 3);
    EXPECT_EQ(lottery.SCATTER_STOP_REEEL[2], 5);
    EXPECT_EQ(lottery.GetFreespinScore(), 0);
    EXPECT_TRUE(lottery.IsFreeSpinIrruptive());
    EXPECT_TRUE(SaveManager::LoadGetFreeSpinGame());
}

TEST_F(LotteryFindMatchTest, TwoScattersAwardNothing) {
    SpinAt({9, 0, 9, 0, 0});
    EXPECT_EQ(lottery.totalScatter, 2);
    EXPECT_FALSE(lottery.IsFreeSpinIrruptive());
    EXPECT_FALSE(SaveManager::LoadGetFreeSpinGame());
}

TEST_F(LotteryFindMatchTest, LowerOfTwoWildsIsTheWildPosition) {
    LotteryWildDisplayLink display;
    lottery.wildBrunch = &display;
    SpinAt({0, 52, 0, 0, 0});  // reel 2 shows wilds at 52 (top) and 54 (bottom)
    EXPECT_EQ(lottery.wildStopPos[1], 2);
    EXPECT_EQ(display.wild_pos[1], 2);
    EXPECT_EQ(display.wild_pos[0], 255);
    EXPECT_EQ(lottery.wildStopPos[0], 255);
    EXPECT_EQ(lottery.totalWild, 1);
}

TEST_F(LotteryFindMatchTest, NormalSpinNeitherExpandsNorKeepsWildMarks) {
    EXPECT_NE(lottery.OldWildZgrHoldState, &lottery.wildZgrHoldState);
    SpinAt({0, 28, 0, 0, 0});  // reel 2 wild in the bottom row
    EXPECT_EQ(lottery.wildExpansion, (std::array<int, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(Column(lottery.winJudgeZgr, 1), Column(lottery.zgrCountArry, 1));
    EXPECT_FALSE(lottery.AVAILABLE_YOKOKU_TIMING[1]);
    for (int row = 0; row < 3; ++row)
        for (int reel = 0; reel < 5; ++reel) EXPECT_EQ(lottery.GetWildZgrHoldState(row, reel), 0);
    EXPECT_EQ(lottery.OldWildZgrHoldState, &lottery.wildZgrHoldState);
}

TEST_F(LotteryFindMatchTest, FreeSpinWildCoversItsReelInTheJudgedWindowOnly) {
    LotteryWildDisplayLink display;
    lottery.wildBrunch = &display;
    lottery.totalFreeSpins = 1;
    SpinAt({0, 1, 0, 0, 0});  // free strip reel 2: wild at 3, the bottom row
    EXPECT_EQ(lottery.NowSpinState, static_cast<int>(SPIN_STATE::FREE));
    EXPECT_EQ(lottery.wildExpansion, (std::array<int, 5>{2, 2, 2, 2, 2}));
    EXPECT_EQ(display.WildExpantion, (std::array<int, 5>{2, 2, 2, 2, 2}));
    EXPECT_EQ(Column(lottery.zgrCountArry, 1), (std::array<int, 3>{W, T20, N19}));
    EXPECT_EQ(Column(lottery.winJudgeZgr, 1), (std::array<int, 3>{W, W, W}));
    EXPECT_TRUE(lottery.AVAILABLE_YOKOKU_TIMING[1]);
    EXPECT_EQ(Column(lottery.wildZgrHoldState, 1), (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(Column(lottery.wildZgrHoldState, 0), (std::array<int, 3>{0, 0, 0}));
}

// A two-spin series: the first spin's wild reel, then a spin whose reel 2
// shows no wild.
class LotteryHeldWildsTest : public LotteryFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(LotteryHeldWildsTest, HeldWildsCarryIntoTheNextFreeSpinOnlyWhenSwitchedOn) {
    const bool held = GetParam();
    lottery.heldWilds = held;
    lottery.totalFreeSpins = 2;
    SpinAt({0, 1, 0, 0, 0});
    const int expectedState = held ? static_cast<int>(WILD_STATE::HOLD) : static_cast<int>(WILD_STATE::WILD);
    EXPECT_EQ(Column(lottery.wildZgrHoldState, 1), (std::array<int, 3>{expectedState, expectedState, expectedState}));
    EXPECT_EQ(lottery.GetWildHoldPosition(1), held ? 4 : 0);

    SpinAt({0, 10, 0, 0, 0});
    EXPECT_EQ(Column(lottery.zgrCountArry, 1), (std::array<int, 3>{E18, T20, N19}));
    if (held) {
        EXPECT_EQ(Column(lottery.winJudgeZgr, 1), (std::array<int, 3>{W, W, W}));
    } else {
        EXPECT_EQ(Column(lottery.winJudgeZgr, 1), Column(lottery.zgrCountArry, 1));
    }
    // The series' marks survive its last spin ...
    EXPECT_EQ(lottery.totalFreeSpins, 0);
    EXPECT_EQ(lottery.GetWildZgrHoldState(0, 1), expectedState);
    // ... and the first paid spin after it clears them, judging raw symbols.
    SpinAt({0, 10, 0, 0, 0});
    EXPECT_EQ(Column(lottery.winJudgeZgr, 1), Column(lottery.zgrCountArry, 1));
    EXPECT_EQ(lottery.GetWildZgrHoldState(0, 1), 0);
}

INSTANTIATE_TEST_SUITE_P(Option, LotteryHeldWildsTest, ::testing::Bool());

}  // namespace

// Every pay line of many windows, each judged on its own from the judged
// window, against what the evaluation lists: the evaluation skips lines it
// can rule out early, and must never skip one that pays or reorder them.
// Normal spins, and free spins with expansions and held wilds.
class LotteryAllLinesTest : public LotteryFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(LotteryAllLinesTest, ListsEveryPayingLineOfTheJudgedWindowInLineOrder) {
    const bool freeSpins = GetParam();
    lottery.heldWilds = freeSpins;
    platform::RandomGenerator stops(99);
    for (int spin = 0; spin < 3000; ++spin) {
        if (freeSpins) lottery.totalFreeSpins = 100;  // never the last spin of the series
        std::array<int, 5> at{};
        for (int& s : at) s = stops.Range(0, PayData::REEL_CELL_NUM);
        SpinAt(at);

        std::vector<int> lines, types, counts;
        int lineScore = 0;
        std::array<int, ToInt(SYMBOL_TYPE::MAX)> longest{};
        for (int k = 0; k < PayData::LINE_NUM; ++k) {
            std::array<int, 5> cells{};
            for (int reel = 0; reel < 5; ++reel) cells[reel] = lottery.winJudgeZgr[PayData::lineTable[k][reel]][reel];
            const LineRun run = Lottery::EvaluateLineRun(cells);
            if (run.length < 2) continue;
            longest[run.symbol] = std::max(longest[run.symbol], run.length);
            const int pay = PayData::payTable[run.symbol][run.length - 1];
            if (pay < 1) continue;
            lines.push_back(k);
            types.push_back(run.symbol);
            counts.push_back(run.length);
            lineScore += pay;
        }
        SCOPED_TRACE(::testing::Message() << "stops " << at[0] << " " << at[1] << " " << at[2] << " " << at[3]
                                          << " " << at[4]);
        ASSERT_EQ(lottery.bingoList, lines);
        ASSERT_EQ(lottery.typeList, types);
        ASSERT_EQ(lottery.countList, counts);
        ASSERT_EQ(lottery.totalScore - lottery.BonusScore - lottery.FreespinScore, lineScore);
        ASSERT_EQ(lottery.WinCount_BULL, longest[BULL]);
        ASSERT_EQ(lottery.WinCount_WILD, longest[W]);
        ASSERT_EQ(lottery.WinCount__18, longest[E18]);
        ASSERT_EQ(lottery.WinCount_DARTS_BOARD, longest[DB]);
    }
}

INSTANTIATE_TEST_SUITE_P(SpinKinds, LotteryAllLinesTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("FreeSpinsWithHeldWilds") : std::string("NormalSpins");
                         });
