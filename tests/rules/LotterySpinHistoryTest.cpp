// Meter records of decided spins: one spin history record per spin, the
// journal record of a free spin series' credit, and a chain the meter audit
// accepts.
#include <gtest/gtest.h>

#include <stdexcept>

#include "LotteryFixture.h"
#include "persistence/MedalJournal.h"
#include "persistence/MeterAudit.h"
#include "persistence/SpinHistory.h"
#include "platform/services/FixedLocalClock.h"

namespace {

class LotterySpinHistoryTest : public LotteryFixture {
protected:
    LotterySpinHistoryTest() : history(save.Store(), clock), journal(save.Store(), clock) { RecordInto(history, journal); }
    platform::FixedLocalClock clock;
    SpinHistory history;
    MedalJournal journal;
};

TEST_F(LotterySpinHistoryTest, EachSpinRecordsItsOwnSettlementAndTheSeriesCreditIsJournaled) {
    SpinAt({56, 31, 54, 32, 25});  // paid spin winning 15 x 0.01
    lottery.totalFreeSpins = 2;
    SpinAt({57, 57, 57, 57, 57});  // free: 500 x 0.01 into the series
    SpinAt({57, 57, 57, 57, 57});  // last free spin: the series' 10 medals credited

    const auto spins = history.ReadLast(10);
    ASSERT_EQ(spins.size(), 3u);
    EXPECT_EQ(spins[0].spinState, 0);
    EXPECT_EQ(spins[0].stops, (std::array<int, 5>{56, 31, 54, 32, 25}));
    EXPECT_EQ(spins[0].totalScore, 15);
    EXPECT_DOUBLE_EQ(spins[0].stake, 0.25);
    EXPECT_DOUBLE_EQ(spins[0].credited, 0.15);
    EXPECT_DOUBLE_EQ(spins[0].balanceBefore, 1000);
    EXPECT_DOUBLE_EQ(spins[0].balanceAfter, 999.90);
    EXPECT_FLOAT_EQ(spins[0].lineBet, 0.01f);

    EXPECT_EQ(spins[1].spinState, 1);
    EXPECT_EQ(spins[1].freeSpinsLeft, 1);
    EXPECT_DOUBLE_EQ(spins[1].stake, 0);
    EXPECT_DOUBLE_EQ(spins[1].credited, 0);
    EXPECT_EQ(spins[2].freeSpinsLeft, 0);
    EXPECT_DOUBLE_EQ(spins[2].balanceAfter, 999.90);

    const auto entries = journal.ReadLast(10);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].cause, MedalCause::FreeSpinSeries);
    EXPECT_DOUBLE_EQ(entries[0].amount, 10);
    EXPECT_DOUBLE_EQ(entries[0].balanceAfter, 1009.90);
    EXPECT_EQ(entries[0].afterSpin, spins[2].sequence);

    const MeterAuditResult audit = MeterAudit::Check(save.Store(), SaveManager::LoadHaveMedalNum());
    EXPECT_TRUE(audit.ok) << audit.breakText;
    EXPECT_EQ(audit.spinsChecked, 3u);
    EXPECT_EQ(audit.journalChecked, 1u);
}

TEST_F(LotterySpinHistoryTest, AuditHoldsOverManyDrawnSpins) {
    debug.FollowLottery = true;
    for (int i = 0; i < 2000; ++i) {
        if (SaveManager::LoadGetFreeSpinGame()) {
            lottery.LotteryFreeSpinGameNum();
            lottery.totalFreeSpins = SaveManager::LoadFreeSpinGameNum();
            SaveManager::DeletFreeSpinDuringGetMedalSum();
            SaveManager::DeletFreeSpinDuringGetPaySum();
        }
        lottery.RollStartLot();
    }
    const MeterAuditResult audit = MeterAudit::Check(save.Store(), SaveManager::LoadHaveMedalNum());
    EXPECT_TRUE(audit.ok) << audit.breakText;
    EXPECT_EQ(audit.spinsChecked, 1000u);  // the history keeps the newest 1,000
}

TEST_F(LotterySpinHistoryTest, HistoryOnWithoutALogFailsAndWritesNothing) {
    lottery.spinHistoryLog = nullptr;
    ForceStops({56, 31, 54, 32, 25});
    EXPECT_THROW(lottery.RollStartLot(), std::logic_error);
    EXPECT_FALSE(save.Store().HasKey("spin_mode"));
    EXPECT_DOUBLE_EQ(lottery.money, 1000);
}

TEST_F(LotterySpinHistoryTest, HistoryOffWritesNoRecord) {
    lottery.spinHistory = false;
    SpinAt({56, 31, 54, 32, 25});
    EXPECT_TRUE(history.ReadLast(10).empty());
}

}  // namespace
