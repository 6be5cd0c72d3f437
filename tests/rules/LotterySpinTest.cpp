// The spin decision: draw order, stop draws and their saving, forced stops,
// settlement in both spin states, and the spin's single store transaction.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "support/ForwardingStore.h"
#include "LotteryFixture.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "rules/MoneyRules.h"

namespace {
using TBX310_LotData::LOT_TABLE_LIST;
using TBX310_LotData::Lot;

using LotterySpinTest = LotteryFixture;

// A bare Lot with the same seed repeats the draws in the order the spin must make them. One draw
// more, one less or two swapped would shift the numbers that follow, so the order of draws is part
// of what a seed stands for.
TEST_F(LotterySpinTest, DrawsFiveExpansionsThenFiveStopsFromTheOneGenerator) {
    for (const int freeSpins : {0, 1}) {
        Lot reference(777);
        Lottery subject(777);
        subject.totalFreeSpins = freeSpins;
        subject.RollStartLot();
        const LOT_TABLE_LIST expansion = freeSpins ? LOT_TABLE_LIST::L_D_12_2 : LOT_TABLE_LIST::L_D_12_1;
        const LOT_TABLE_LIST stops = freeSpins ? LOT_TABLE_LIST::L_D_11_1 : LOT_TABLE_LIST::L_D_10_1;
        std::array<int, 5> expectedExpansion{}, expectedStops{};
        for (int reel = 0; reel < 5; ++reel) expectedExpansion[reel] = static_cast<int>(reference.LotData(expansion, 0));
        // Each reel has a stop table of its own, the first one plus the reel's index, while the
        // five expansions share one table. The two loops must stay apart: merged into one they
        // would alternate expansion and stop draws and no longer match the spin.
        for (int reel = 0; reel < 5; ++reel) expectedStops[reel] = static_cast<int>(reference.LotData(stops + reel, 0));
        EXPECT_EQ(subject.wildExpansion, expectedExpansion) << "free spins " << freeSpins;
        EXPECT_EQ(subject.reelStopPos, expectedStops) << "free spins " << freeSpins;
        for (int reel = 0; reel < 5; ++reel) EXPECT_EQ(SaveManager::LoadReelPosition(reel), expectedStops[reel]);
    }
}

TEST_F(LotterySpinTest, ManySpinsStayOnTheStripAndSettleToTheCent) {
    lottery.LotteryInitialize();
    lottery.money = 1000000;
    for (int i = 0; i < 20000; ++i) {
        const double before = lottery.money;
        lottery.RollStartLot();
        for (const int stop : lottery.reelStopPos) {
            ASSERT_GE(stop, 0);
            ASSERT_LT(stop, 60);
        }
        // The expectation starts from the balance just before this spin, so an error shows at the
        // spin that made it. The stake is taken off each time because nothing in the loop turns a
        // free spin award into totalFreeSpins, which stays at 0.
        const double expected = before - 0.25 + 0.01 * lottery.totalScore;
        ASSERT_NEAR(lottery.money, expected, 1e-6) << "spin " << i;
        // A balance of 999.90 gives 99990 here. Checking for a whole number of cents keeps small
        // floating point remainders from building up unnoticed over 20000 spins.
        ASSERT_NEAR(lottery.money * 100, std::nearbyint(lottery.money * 100), 1e-4) << "whole cents, spin " << i;
    }
    EXPECT_EQ(SaveManager::LoadHaveMedalNum(), lottery.money);
}

TEST_F(LotterySpinTest, ForcedStopsReplaceTheDrawAndAreWhatIsSaved) {
    SpinAt({8, 0, 8, 0, 8});
    EXPECT_EQ(lottery.reelStopPos, (std::array<int, 5>{8, 0, 8, 0, 8}));
    for (int reel = 0; reel < 5; ++reel) EXPECT_EQ(SaveManager::LoadReelPosition(reel), lottery.reelStopPos[reel]);
    EXPECT_EQ(SaveManager::LoadSpinType(), 0);
}

TEST_F(LotterySpinTest, ForcedStopsPastTheStripEndWrap) {
    // The panel counts up without a limit; 60 and more must still be a window.
    SpinAt({118, 60, 179, 0, 65});
    // The stops are taken modulo the 60 positions of a strip: 118 gives 58, 60 gives 0, 179 gives
    // 59 and 65 gives 5.
    EXPECT_EQ(lottery.reelStopPos, (std::array<int, 5>{58, 0, 59, 0, 5}));
    EXPECT_EQ(SaveManager::LoadReelPosition(0), 58);
    EXPECT_EQ(SaveManager::LoadReelPosition(2), 59);
    // The window has to be read from the wrapped stop too, not just the saved position.
    EXPECT_EQ(Column(lottery.zgrCountArry, 0), (std::array<int, 3>{7, 10, 10}));
}

TEST_F(LotterySpinTest, NormalSpinTakesTheStakeThenCreditsTheWin) {
    lottery.LotteryInitialize();  // fresh store: step 0, bet 0.01, total 0.25
    lottery.money = 1000;
    SpinAt({56, 31, 54, 32, 25});  // pays 15 x the line bet
    EXPECT_EQ(lottery.totalScore, 15);
    // 1000 less the stake of 0.25 is 999.75, and 15 x 0.01 adds 0.15.
    EXPECT_DOUBLE_EQ(lottery.money, 999.90);
    EXPECT_DOUBLE_EQ(SaveManager::LoadHaveMedalNum(), 999.90);
}

TEST_F(LotterySpinTest, FreeSeriesTakesNoStakeAndCreditsItsSumWithItsLastSpin) {
    lottery.LotteryInitialize();
    lottery.money = 1000;
    lottery.totalFreeSpins = 2;
    SpinAt({57, 57, 57, 57, 57});  // free strips: 500 x the line bet
    EXPECT_EQ(lottery.NowSpinState, static_cast<int>(SPIN_STATE::FREE));
    EXPECT_EQ(lottery.totalScore, 500);
    // The 5.00 won here goes into the series' sum in the store, and the balance does not move
    // until the series ends.
    EXPECT_DOUBLE_EQ(lottery.money, 1000);
    EXPECT_EQ(lottery.totalFreeSpins, 1);
    EXPECT_EQ(SaveManager::LoadFreeSpinGameNum(), 1);
    EXPECT_TRUE(SaveManager::LoadFreeSpinGameSpinNow());
    EXPECT_DOUBLE_EQ(SaveManager::LoadFreeSpinDuringGetMedalSum(), 5.0);

    SpinAt({57, 57, 57, 57, 57});
    EXPECT_EQ(lottery.totalFreeSpins, 0);
    // The pay sum counts in line bets, 2 x 500, and the medal sum in money, 1000 x 0.01. Both can
    // still be read after the credit.
    EXPECT_DOUBLE_EQ(SaveManager::LoadFreeSpinDuringGetPaySum(), 1000);
    EXPECT_DOUBLE_EQ(SaveManager::LoadFreeSpinDuringGetMedalSum(), 10.0);
    EXPECT_DOUBLE_EQ(lottery.money, 1010);
    EXPECT_DOUBLE_EQ(SaveManager::LoadHaveMedalNum(), 1010);

    // The next spin is paid again, on the normal strips.
    SpinAt({57, 57, 57, 57, 57});
    EXPECT_EQ(lottery.NowSpinState, static_cast<int>(SPIN_STATE::NORMAL));
    EXPECT_EQ(lottery.BeforeSpinState, static_cast<int>(SPIN_STATE::FREE));
    // The same stops pay 250.00 on the normal strips, against 5.00 on the free ones, so this
    // amount also proves that the strips were switched back.
    EXPECT_DOUBLE_EQ(lottery.money, 1010 - 0.25 + 250);
}

TEST_F(LotterySpinTest, LastFreeSpinThatRetriggersLeavesTheCreditToTheSeriesEnd) {
    lottery.LotteryInitialize();
    lottery.money = 1000;
    lottery.totalFreeSpins = 2;
    const double start = lottery.money;
    SpinAt({57, 57, 57, 57, 57});  // 5.00 into the series
    SpinAt({13, 0, 13, 0, 13});    // last spin, three scatters on reels 1, 3, 5
    // With three scatters the count of 0 is not the end of the series: the mark for a new award is
    // set, and the 5.00 already won must wait.
    ASSERT_EQ(lottery.totalScatter, 3);
    EXPECT_EQ(lottery.totalFreeSpins, 0);
    EXPECT_TRUE(SaveManager::LoadGetFreeSpinGame());
    EXPECT_DOUBLE_EQ(lottery.money, start) << "credited before the retriggered series ended";

    // The controller's retrigger adds 10; the series ends once and pays its
    // whole sum once.
    lottery.totalFreeSpins = 10;
    // The test does the controller's part here, because the rules themselves neither add the
    // awarded spins nor take the mark away.
    SaveManager::DeletGetFreeSpinGame();
    const double sumBeforeRest = SaveManager::LoadFreeSpinDuringGetMedalSum();
    for (int i = 0; i < 10; ++i) SpinAt({0, 0, 0, 0, 0});
    EXPECT_EQ(lottery.totalFreeSpins, 0);
    const double sum = SaveManager::LoadFreeSpinDuringGetMedalSum();
    EXPECT_GE(sum, sumBeforeRest);
    // The whole sum is added to the starting balance once. A credit at the retriggering spin as
    // well would pay the first 5.00 twice.
    EXPECT_DOUBLE_EQ(lottery.money, SettleMoney(start + sum));
}

TEST_F(LotterySpinTest, BalanceStopsAtTheCeiling) {
    lottery.LotteryInitialize();
    lottery.money = kMoneyCeiling - 1;
    // This spin would end at the ceiling less 1, less 0.25, plus 250, which is 248.75 too much;
    // the surplus is dropped from the balance and from the saved value alike.
    SpinAt({57, 57, 57, 57, 57});
    EXPECT_EQ(lottery.money, kMoneyCeiling);
    EXPECT_EQ(SaveManager::LoadHaveMedalNum(), kMoneyCeiling);
}

// A controller as the rules see it: it is shown the balance after a stake
// and the free spins left.
class FakeSlotMachine : public LotterySlotMachineLink {
public:
    // Keeps a reference, so the Lottery must outlive this object. The Lottery in turn gets a plain
    // pointer to it, and no spin may run through that pointer once the object is gone.
    explicit FakeSlotMachine(Lottery& lottery) : lottery_(lottery) {}
    void ShowBalanceAfterStake(double balance) override { shownAfterStake.push_back(balance); }
    int GetTotalFreeSpins() const override { return lottery_.totalFreeSpins; }
    void SetFreeSpins(int count) override { shownFreeSpins = count; }
    // Counts calls and ignores the value passed, so the counter alone does not tell whether the
    // flag was set or cleared.
    void SetFreeSpinDuring(bool) override { ++freeSpinDuringCleared; }

    std::vector<double> shownAfterStake;
    // The -1 means that no count has been shown yet, since 0 is a real count.
    int shownFreeSpins = -1, freeSpinDuringCleared = 0;

private:
    Lottery& lottery_;
};

// A store whose commit fails on demand (a full disk), as a real one can.
struct FailingCommitStore : ForwardingStore<platform::MemoryKeyValueStore> {
    // Throws before the inner store hears of the commit, so the transaction is still open at that
    // point and whoever began it has to roll it back.
    void CommitTransaction() override {
        if (failCommit) throw std::runtime_error("disk full");
        ForwardingStore::CommitTransaction();
    }
    bool failCommit = false;
};

TEST_F(LotterySpinTest, SettlesTheSameWithOrWithoutAController) {
    // The controller is shown the balance after the stake; the balance and
    // what is saved are the same as without a controller, to the cent.
    FakeSlotMachine machine(lottery);
    lottery.slotMachine = &machine;
    lottery.LotteryInitialize();
    lottery.money = 1000;
    SpinAt({56, 31, 54, 32, 25});
    // One call with 1000 - 0.25, made before the win of 0.15 is added.
    EXPECT_EQ(machine.shownAfterStake, std::vector<double>{999.75});
    EXPECT_EQ(machine.freeSpinDuringCleared, 1);
    EXPECT_DOUBLE_EQ(lottery.money, 999.90);
    {
        // While this object lives, SaveManager works on its store, so the second Lottery saves
        // there and leaves the first one's save alone.
        ScopedSaveStore otherSave;
        LotteryDebugLink otherDebug;
        otherDebug.FollowLottery = false;
        otherDebug.reelStopPos = {56, 31, 54, 32, 25};
        Lottery other{12345};
        other.debugFunc = &otherDebug;
        other.LotteryInitialize();
        other.money = 1000;
        other.RollStartLot();
        EXPECT_EQ(other.money, lottery.money);
        EXPECT_EQ(otherSave.Store().GetString("have_medal_num"), "999.90");
    }
    EXPECT_EQ(save.Store().GetString("have_medal_num"), "999.90");

    lottery.totalFreeSpins = 3;
    SpinAt({56, 31, 54, 32, 25});
    EXPECT_EQ(machine.shownFreeSpins, 2);
    EXPECT_EQ(machine.shownAfterStake.size(), 1u) << "a free spin takes no stake";
    EXPECT_EQ(machine.freeSpinDuringCleared, 1);  // not cleared inside a series
}

TEST_F(LotterySpinTest, FailedSpinLeavesNeitherStoreWritesNorRulesChanges) {
    FailingCommitStore store;
    ScopedSaveStore attach(store);
    store.SetString("have_medal_num", "1000.00");
    store.SetInt("reel_position_00", 39);

    FakeSlotMachine machine(lottery);
    lottery.slotMachine = &machine;
    lottery.LotteryInitialize();
    lottery.money = 1000;
    const auto stopsBefore = lottery.reelStopPos;
    // Counted after LotteryInitialize and the two values set above, so that only keys written by
    // the failed spin could change the number.
    const std::size_t keysBefore = store.inner.KeyCount();

    ForceStops({56, 31, 54, 32, 25});
    store.failCommit = true;
    // The failure comes at the commit, when the spin has already been decided and settled. The
    // rules must therefore put back their own balance and stops, besides the store's writes.
    EXPECT_THROW(lottery.RollStartLot(), std::runtime_error);

    EXPECT_FALSE(store.InTransaction());
    EXPECT_EQ(store.inner.KeyCount(), keysBefore);
    // These reads go to the inner store directly, which shows what really reached it.
    EXPECT_EQ(store.inner.GetString("have_medal_num"), "1000.00");  // the stake was taken, then rolled back
    EXPECT_EQ(store.inner.GetInt("reel_position_00"), 39);
    EXPECT_FALSE(store.HasKey("spin_mode"));
    EXPECT_DOUBLE_EQ(lottery.money, 1000);
    EXPECT_EQ(lottery.reelStopPos, stopsBefore);

    // The same spin goes through once the store works again.
    store.failCommit = false;
    // The forced stops are still in place. The result of 999.90 holds one stake and one win, so
    // nothing of the failed try was left behind to be counted twice.
    lottery.RollStartLot();
    EXPECT_EQ(store.inner.GetString("have_medal_num"), "999.90");
    EXPECT_EQ(store.inner.GetInt("reel_position_00"), 56);
}

}  // namespace
