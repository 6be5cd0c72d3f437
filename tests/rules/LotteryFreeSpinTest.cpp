// The free spin feature: award size, hold grid promotion and reads.
#include <gtest/gtest.h>

#include <set>

#include "LotteryFixture.h"

namespace {
// NONE is also what a read outside the grid gives back, so 0 alone does not prove that a cell
// exists.
constexpr int NONE = 0, WILD = 1, HOLD = 2;

using LotteryFreeSpinTest = LotteryFixture;

TEST_F(LotteryFreeSpinTest, AwardIsFiveSevenOrTenAndAlwaysClearsTheMark) {
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        // Even rounds set the mark and odd rounds start without it, since the round before has
        // checked that it is gone.
        if (i % 2 == 0) SaveManager::SaveGetFreeSpinGame();
        lottery.LotteryFreeSpinGameNum();
        const int count = SaveManager::LoadFreeSpinGameNum();
        ASSERT_TRUE(count == 5 || count == 7 || count == 10) << count;
        ASSERT_FALSE(SaveManager::LoadGetFreeSpinGame());
        seen.insert(count);
    }
    EXPECT_EQ(seen, (std::set<int>{5, 7, 10}));
}

TEST_F(LotteryFreeSpinTest, PromotionTurnsWildIntoHoldAndLeavesTheRest) {
    lottery.wildZgrHoldState[0][3] = NONE;
    lottery.wildZgrHoldState[1][3] = WILD;
    lottery.wildZgrHoldState[2][3] = HOLD;
    lottery.wildZgrHoldState[1][2] = WILD;
    lottery.WldZgrHoldStateUpdate(3);
    EXPECT_EQ(lottery.GetWildZgrHoldState(0, 3), NONE);
    EXPECT_EQ(lottery.GetWildZgrHoldState(1, 3), HOLD);
    EXPECT_EQ(lottery.GetWildZgrHoldState(2, 3), HOLD);
    EXPECT_EQ(lottery.GetWildZgrHoldState(1, 2), WILD);  // other reels untouched
    lottery.WldZgrHoldStateUpdate(5);                    // no such reel: nothing happens
    lottery.WldZgrHoldStateUpdate(-1);
    // Rows run from 0 to 2 and reels from 0 to 4, so each of these reads is one step past an edge
    // and must give NONE instead of reaching outside the array.
    EXPECT_EQ(lottery.GetWildZgrHoldState(3, 0), NONE);
    EXPECT_EQ(lottery.GetWildZgrHoldState(0, 5), NONE);
}

TEST_F(LotteryFreeSpinTest, HoldPositionCodes) {
    struct Case {
        bool under, center, top;
        int code;
    };
    // Code 4 stands for two patterns, center with top and the full reel, so a caller that gets 4
    // cannot tell whether the bottom cell is held. The other codes belong to one pattern each.
    const Case cases[] = {{false, false, false, 0}, {false, true, false, 1}, {false, false, true, 2},
                          {true, false, false, 3},  {false, true, true, 4},  {true, true, false, 5},
                          {true, false, true, 6},   {true, true, true, 4}};
    for (const Case& c : cases) {
        // Cells not held are plain wilds in the outer rows, which shows that a wild that is not
        // held does not count. All three rows are rewritten, so no case leaks into the next.
        lottery.wildZgrHoldState[0][1] = c.under ? HOLD : WILD;
        lottery.wildZgrHoldState[1][1] = c.center ? HOLD : NONE;
        lottery.wildZgrHoldState[2][1] = c.top ? HOLD : WILD;
        EXPECT_EQ(lottery.GetWildHoldPosition(1), c.code) << c.under << c.center << c.top;
    }
}

TEST_F(LotteryFreeSpinTest, ExpansionTableFollowsTheFreeSpinsLeft) {
    for (const int left : {-1, 0, 1, 7}) {
        lottery.totalFreeSpins = left;
        lottery.LotteryWildExpansion();
        const int expected = left >= 1 ? 2 : 0;
        EXPECT_EQ(lottery.wildExpansion, (std::array<int, 5>{expected, expected, expected, expected, expected}))
            << left;
    }
}

TEST_F(LotteryFreeSpinTest, LastFreeSpinIsAFreeSpinAndEndsTheSeries) {
    // The spin state and the expansion are chosen from the count of 1 before it is taken down to
    // 0; counting down first would play this spin as a paid one.
    lottery.totalFreeSpins = 1;
    lottery.RollStartLot();
    EXPECT_EQ(lottery.NowSpinState, 1);
    EXPECT_EQ(SaveManager::LoadSpinType(), 1);
    EXPECT_EQ(lottery.wildExpansion, (std::array<int, 5>{2, 2, 2, 2, 2}));
    EXPECT_EQ(lottery.totalFreeSpins, 0);
    EXPECT_EQ(SaveManager::LoadFreeSpinGameNum(), 0);
}

// The series' end is the rules': its sums leave the store and the state
// together, and a failed end leaves both.
TEST_F(LotteryFreeSpinTest, ClearingTheSeriesSumsTakesThemFromTheStoreAndTheState) {
    lottery.totalFreeSpins = 2;
    lottery.RollStartLot();
    // The second call ends the series, yet both sums stay in the store until ClearSeriesSums is
    // called.
    lottery.RollStartLot();
    ASSERT_TRUE(save.Store().HasKey("free_Spin_During_Get_Medal_Sum"));
    ASSERT_TRUE(save.Store().HasKey("free_Spin_During_Get_Pay_Sum"));
    {
        platform::StoreTransaction transaction = SaveManager::Transaction();
        lottery.ClearSeriesSums();
        transaction.Rollback();
    }
    EXPECT_TRUE(save.Store().HasKey("free_Spin_During_Get_Pay_Sum")) << "rolled back with its transaction";
    lottery.ClearSeriesSums();
    EXPECT_FALSE(save.Store().HasKey("free_Spin_During_Get_Medal_Sum"));
    EXPECT_FALSE(save.Store().HasKey("free_Spin_During_Get_Pay_Sum"));
    EXPECT_EQ(lottery.seriesMedalSum, 0);
    EXPECT_EQ(lottery.seriesPaySum, 0);
}

}  // namespace
