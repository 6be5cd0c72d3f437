// Start-up from the save store, bet steps and the bet labels in both
// display modes.
#include <gtest/gtest.h>

#include "LotteryFixture.h"
#include "platform/core/Log.h"
#include "rules/LotteryDisplayModeLink.h"

namespace {

class LotteryBetTest : public LotteryFixture {
protected:
    // The lottery keeps the addresses of these two objects, so a test changes the display mode or
    // reads the labels directly, without going through the rules again.
    LotteryBetTest() {
        lottery.betLabels = &labels;
        lottery.kemcreditSwitch = &displayMode;
    }
    RecordingBetLabels labels;
    LotteryDisplayModeLink displayMode;
};

TEST_F(LotteryBetTest, FirstStartBeginsAtTheLowestStep) {
    lottery.LotteryInitialize();
    EXPECT_EQ(lottery.GetBetIndex(), 0);
    EXPECT_FLOAT_EQ(lottery.bet, 0.01f);
    EXPECT_FLOAT_EQ(lottery.totalBet, 0.25f);
    EXPECT_EQ(lottery.NowSpinState, 0);
    EXPECT_EQ(lottery.totalFreeSpins, 0);
    EXPECT_EQ(labels.lineBet, "0.01");
    EXPECT_EQ(labels.totalBet, "0.25");
    EXPECT_EQ(labels.lines, "25");
    // Read back through SaveManager rather than from the lottery, so this covers the positions a
    // later load would get.
    for (int reel = 0; reel < 5; ++reel) {
        EXPECT_EQ(SaveManager::LoadReelPosition(reel), Lottery::defaultReelStopPos[reel]);
    }
}

TEST_F(LotteryBetTest, StartUpRestoresSavedStepAndSpinState) {
    // Both values must be stored before LotteryInitialize, which reads them. Step 11 is a line bet
    // of 1.00, and 25 lines make the total 25.
    SaveManager::SavePlayBetNum(11);
    SaveManager::SaveSpinType(1);
    lottery.LotteryInitialize();
    EXPECT_EQ(lottery.GetBetIndex(), 11);
    EXPECT_FLOAT_EQ(lottery.totalBet, 25.0f);
    EXPECT_EQ(lottery.NowSpinState, 1);
}

TEST_F(LotteryBetTest, SavedStepOutsideTheTableFallsBackToTheLowest) {
    // Valid steps are 0 to 14, so 15 is the first one past the end.
    for (const int saved : {15, -1, 1000}) {
        SaveManager::SavePlayBetNum(saved);
        // A new capture for each value keeps the message of an earlier round from satisfying the
        // check.
        platform::ScopedLogCapture log;
        lottery.LotteryInitialize();
        EXPECT_EQ(lottery.GetBetIndex(), 0) << saved;
        EXPECT_FLOAT_EQ(lottery.bet, 0.01f) << saved;
        EXPECT_TRUE(log.Contains("\"play_bet_num\" holds")) << saved;
    }
}

// One bet change: the step before it, the signed number of steps, the step and total bet after it,
// and the label texts in both display modes. Credit texts are the amounts times 100, so 0.25 reads
// 25.
struct StepCase {
    int from;
    int select;
    int to;
    float total;
    const char* kemLine;
    const char* kemTotal;
    const char* creditLine;
    const char* creditTotal;
};

class LotterySetBetTest : public LotteryBetTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(LotterySetBetTest, StepTotalLabelsAndSave) {
    const StepCase& c = GetParam();
    lottery.LotteryInitialize();
    // Set directly after initialization, which would otherwise replace it with the saved step. The
    // labels still show step 0 here, so SetBet has to rewrite them even when it moves by 0.
    lottery.betIndex = c.from;

    displayMode.mode = LotteryDisplayModeLink::KEM;
    lottery.SetBet(c.select);
    EXPECT_EQ(lottery.GetBetIndex(), c.to);
    EXPECT_FLOAT_EQ(lottery.bet, PayData::bettingTable[c.to]);
    EXPECT_FLOAT_EQ(lottery.totalBet, c.total);
    EXPECT_EQ(SaveManager::LoadPlayBetNum(), c.to);
    EXPECT_EQ(labels.lineBet, c.kemLine);
    EXPECT_EQ(labels.totalBet, c.kemTotal);

    // Changing the mode alone redraws nothing; BetUpdate rewrites the labels for the step already
    // chosen.
    displayMode.mode = LotteryDisplayModeLink::CREDIT;
    lottery.BetUpdate();
    EXPECT_EQ(labels.lineBet, c.creditLine);
    EXPECT_EQ(labels.totalBet, c.creditTotal);
}

// Steps wrap modulo 15 in both directions: 0 - 16 = -16 lands on 14, and 2 + 31 = 33 lands on 3.
// Counts beyond one full turn matter because a plain remainder of a negative number would be
// negative.
INSTANTIATE_TEST_SUITE_P(
    Steps, LotterySetBetTest,
    ::testing::Values(StepCase{14, +1, 0, 0.25f, "0.01", "0.25", "1", "25"},     // wraps up
                      StepCase{0, -1, 14, 100.0f, "4.00", "100.00", "400", "10000"},  // wraps down
                      StepCase{5, 0, 5, 2.5f, "0.10", "2.50", "10", "250"},        // refresh only
                      StepCase{10, +1, 11, 25.0f, "1.00", "25.00", "100", "2500"},
                      StepCase{3, +1, 4, 1.75f, "0.07", "1.75", "7", "175"},
                      StepCase{7, -1, 6, 4.0f, "0.16", "4.00", "16", "400"},
                      StepCase{0, -16, 14, 100.0f, "4.00", "100.00", "400", "10000"},  // any count lands on a step
                      StepCase{2, 31, 3, 1.25f, "0.05", "1.25", "5", "125"}));

TEST_F(LotteryBetTest, OtherDisplayModeLeavesLabelsAlone) {
    lottery.LotteryInitialize();
    // 7 is neither KEM nor CREDIT. The step still moves to 1, while the labels keep the texts
    // written by LotteryInitialize.
    displayMode.mode = 7;
    lottery.SetBet(+1);
    EXPECT_EQ(labels.lineBet, "0.01");
    EXPECT_EQ(labels.totalBet, "0.25");
    EXPECT_EQ(lottery.GetBetIndex(), 1);
}

TEST_F(LotteryBetTest, StartClearsCharacterDartsAndScoreFields) {
    // Every field gets a value other than its cleared one first, so that a field Start forgets is
    // noticed.
    lottery.isZoraFaceFront = true;
    lottery.zoraMotionType = 3;
    lottery.nowDartsMode = true;
    lottery.DartsModePointResult = 120;
    lottery.BonusScore = 5;
    lottery.WinCount__19 = 4;
    lottery.Start();
    EXPECT_FALSE(lottery.isZoraFaceFront);
    EXPECT_EQ(lottery.zoraMotionType, 0);
    EXPECT_FALSE(lottery.nowDartsMode);
    EXPECT_EQ(lottery.DartsModePointResult, 0);
    EXPECT_EQ(lottery.GetBonusScore(), 0);
    EXPECT_EQ(lottery.GetWinCount_19(), 0);
}

}  // namespace
