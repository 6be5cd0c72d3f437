// The free spin series on the controller, headless with virtual time: a
// series from its award to its close with the save store read at every
// step, the retrigger, and what a restart finds in the store.
#include <gtest/gtest.h>

#include "SlotSceneFixture.h"
#include "platform/core/Log.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "rules/SYMBOL_TYPE.h"

namespace {

// A stop position of `reel` on the normal or free strip whose window shows a
// scatter (or none) and no wild.
int StopOn(bool freeStrip, int reel, bool scatter) {
    const auto& strip = freeStrip ? PayData::freeSpinReelTable : PayData::reelTable;
    for (int p = 0; p < 60; ++p) {
        bool hasScatter = false;
        bool hasWild = false;
        for (int row = 0; row < 3; ++row) {
            const int s = strip[(p + 2 - row) % 60][reel];
            hasScatter = hasScatter || s == ToInt(SYMBOL_TYPE::FREE_SPIN);
            hasWild = hasWild || s == ToInt(SYMBOL_TYPE::WILD);
        }
        if (hasScatter == scatter && !hasWild) return p;
    }
    ADD_FAILURE() << "no such stop on reel " << reel;
    return 0;
}

// Scatters on reels 1, 3 and 5 (three in view), or on none.
std::array<int, 5> Stops(bool freeStrip, bool threeScatters) {
    std::array<int, 5> stops{};
    for (int r = 0; r < 5; ++r) stops[static_cast<std::size_t>(r)] = StopOn(freeStrip, r, threeScatters && r % 2 == 0);
    return stops;
}

int Spins(SlotSceneFixture& f) { return f.Sound("InGameSounds/StartSound")->playCount(); }

// Runs until the controller is idle and no spin follows within `settle`
// seconds, or `limit` seconds have passed; returns the spins started.
int RunUntilQuiet(SlotSceneFixture& f, double settle, double limit) {
    const int before = Spins(f);
    double quiet = 0;
    for (double t = 0; t < limit && quiet < settle; t += 1.0 / 60) {
        const int spins = Spins(f);
        f.engine.Advance(1.0 / 60);
        quiet = Spins(f) == spins && InputOpen(f.slot->Phase()) ? quiet + 1.0 / 60 : 0;
    }
    return Spins(f) - before;
}

TEST(SlotMachineFreeSpinTest, ASeriesFromItsAwardToItsCloseKeepsTheStoreInStep) {
    SlotSceneFixture f;
    f.Build();
    f.RunUntilInput();
    f.ForcePattern(0);
    f.debug.YokokuFollowLottery = true;

    // Award: three scatters; the selection opens and spins are refused.
    f.Force(Stops(false, true));
    f.slot->Spin();
    f.RunUntilInput();
    f.Run(0.5);
    ASSERT_EQ(f.lottery().totalScatter, 3);
    EXPECT_TRUE(SaveManager::LoadGetFreeSpinGame());
    EXPECT_EQ(SaveManager::LoadFreeSpinGameNum(), 0);
    const double balance = f.lottery().money;
    f.slot->Spin();
    f.Run(3.0);
    EXPECT_EQ(Spins(f), 1);
    EXPECT_FALSE(ReelsTurning(f.slot->Phase()));
    // The continue tap before the count is drawn does nothing.
    f.slot->freeSpin.OnclickFreeSpinTapToContinue();
    f.Run(5.0);
    EXPECT_EQ(Spins(f), 1);

    // Selection: the drawn count is saved, the award is gone, and a second
    // draw (a second shaker event) changes nothing.
    f.slot->freeSpin.OnclickTapToStart();
    f.slot->freeSpin.FreeSpinGameNumLotteryTiming();
    const int count = SaveManager::LoadFreeSpinGameNum();
    EXPECT_TRUE(count == 5 || count == 7 || count == 10) << count;
    EXPECT_FALSE(SaveManager::LoadGetFreeSpinGame());
    EXPECT_TRUE(f.slot->isFreeSpinDuring);
    EXPECT_EQ(f.lottery().totalFreeSpins, count);
    EXPECT_EQ(f.Label("FreeSpinsLabel"), std::to_string(count));
    f.slot->freeSpin.FreeSpinGameNumLotteryTiming();
    EXPECT_EQ(SaveManager::LoadFreeSpinGameNum(), count);
    EXPECT_FALSE(SaveManager::LoadGetFreeSpinGame());

    // Continue: the first free spin comes 4 seconds later, and the others by
    // themselves, each saving the count left before its reels move.
    f.Force(Stops(true, false));
    f.slot->freeSpin.OnclickFreeSpinTapToContinue();
    EXPECT_EQ(f.lottery().NowSpinState, 1);
    f.Run(3.9);
    EXPECT_EQ(Spins(f), 1);
    double medalSum = 0;
    int seen = 0;
    for (double t = 0; t < 240 && f.slot->isFreeSpinDuring; t += 1.0 / 60) {
        const int before = Spins(f);
        f.engine.Advance(1.0 / 60);
        if (Spins(f) == before) continue;
        ++seen;
        SCOPED_TRACE(seen);
        EXPECT_EQ(f.lottery().NowSpinState, 1);
        EXPECT_EQ(SaveManager::LoadFreeSpinGameNum(), count - seen);
        medalSum = SaveManager::LoadFreeSpinDuringGetMedalSum();
        if (seen < count) {
            EXPECT_TRUE(SaveManager::LoadFreeSpinGameSpinNow());
            EXPECT_DOUBLE_EQ(f.lottery().money, balance);  // no stake, nothing credited yet
        }
    }
    EXPECT_EQ(seen, count);

    // Close: the sum was credited with the last spin, the sums are gone, and
    // the game is normal again; nothing spins until asked.
    EXPECT_FALSE(f.slot->isFreeSpinDuring);
    EXPECT_DOUBLE_EQ(f.lottery().money, SettleMoney(balance + medalSum));
    EXPECT_DOUBLE_EQ(SaveManager::LoadHaveMedalNum(), f.lottery().money);
    EXPECT_DOUBLE_EQ(SaveManager::LoadFreeSpinDuringGetMedalSum(), 0);
    EXPECT_DOUBLE_EQ(SaveManager::LoadFreeSpinDuringGetPaySum(), 0);
    EXPECT_FALSE(SaveManager::LoadFreeSpinGameSpinNow());
    EXPECT_EQ(f.lottery().NowSpinState, 0);
    EXPECT_EQ(RunUntilQuiet(f, 5.0, 20.0), 0);
    f.Force(Stops(false, false));
    EXPECT_TRUE(f.slot->sounds.PlayNormalBGM);
    const double before = f.lottery().money;
    f.slot->Spin();
    EXPECT_EQ(f.lottery().NowSpinState, 0);
    const double stakeAndWin = -static_cast<double>(f.lottery().totalBet) + f.lottery().bet * f.lottery().totalScore;
    EXPECT_NEAR(f.lottery().money, before + stakeAndWin, 0.011);
}

TEST(SlotMachineFreeSpinTest, ThreeScattersOnTheLastFreeSpinAddTenAndTheSeriesGoesOn) {
    SlotSceneFixture f;
    SaveManager::SaveFreeSpinGameNum(1);
    SaveManager::SaveFreeSpinDuringGetMedalSum(3.5);
    SaveManager::SaveFreeSpinDuringGetPaySum(350);
    f.Build();
    f.ForcePattern(0);
    f.debug.YokokuFollowLottery = true;
    f.Force(Stops(true, true));
    const double balance = f.lottery().money;
    // The resumed series spins by itself; the retrigger is shown with its
    // result, and the next spin follows without a tap.
    f.Run(2.1);
    ASSERT_EQ(Spins(f), 1);
    f.Force(Stops(true, false));
    f.RunUntilInput();
    f.Run(0.1);
    ASSERT_EQ(f.lottery().totalScatter, 3);
    EXPECT_EQ(f.lottery().totalFreeSpins, 10);
    EXPECT_EQ(SaveManager::LoadFreeSpinGameNum(), 10);
    EXPECT_FALSE(SaveManager::LoadGetFreeSpinGame());
    EXPECT_EQ(f.Label("FreeSpinsLabel"), "10");
    EXPECT_DOUBLE_EQ(f.lottery().money, balance);  // the series goes on: not credited yet
    EXPECT_TRUE(f.slot->isFreeSpinDuring);
    f.Run(6.0);
    EXPECT_EQ(Spins(f), 2);
    EXPECT_EQ(SaveManager::LoadFreeSpinGameNum(), 9);
}

// What a restart finds: the store a closed game left, and what the next
// start of the scene makes of it.
TEST(SlotMachineFreeSpinTest, ARestartResumesWhatTheStoreHolds) {
    struct Case {
        const char* name;
        bool award, spinNow;
        int count;
        double medalSum;
        int spinType;
        bool selection;   // the selection screen is up again
        int countAfter;   // free spins after the start
        bool series;      // the series goes on by itself
        double winShown;  // the win label after the start
    };
    const Case cases[] = {
        {"closed on the selection screen", true, false, 0, 0, 0, true, 0, false, 0},
        {"closed during a retriggering spin", true, true, 3, 4.25, 1, false, 13, true, 4.25},
        {"closed during a series", false, true, 4, 12.5, 1, false, 4, true, 12.5},
        {"closed after the last spin was evaluated", false, true, 0, 7.75, 1, false, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::MemoryKeyValueStore kept;
        {
            ScopedSaveStore attached(kept);
            SaveManager::SaveHaveMedalNum(500);
            if (c.award) SaveManager::SaveGetFreeSpinGame();
            if (c.spinNow) SaveManager::SaveFreeSpinGameSpinNow();
            if (c.count > 0) SaveManager::SaveFreeSpinGameNum(c.count);
            if (c.medalSum > 0) {
                SaveManager::SaveFreeSpinDuringGetMedalSum(c.medalSum);
                SaveManager::SaveFreeSpinDuringGetPaySum(c.medalSum * 100);
            }
            SaveManager::SaveSpinType(c.spinType);
        }
        SlotSceneFixture f(kept);
        auto& selection = f.engine.CreateObject("FreeSpinShaker");
        f.Build();
        f.Force(Stops(c.count > 0, false));
        EXPECT_EQ(selection.activeSelf(), c.selection);
        EXPECT_EQ(f.lottery().totalFreeSpins, c.countAfter);
        EXPECT_EQ(SaveManager::LoadFreeSpinGameNum(), c.countAfter);
        EXPECT_FALSE(SaveManager::LoadFreeSpinGameSpinNow());
        EXPECT_EQ(SaveManager::LoadGetFreeSpinGame(), c.selection);
        EXPECT_EQ(f.slot->isFreeSpinDuring, c.series);
        EXPECT_EQ(f.lottery().NowSpinState, c.series ? 1 : 0);
        EXPECT_EQ(f.Label("WinLabel"), c.winShown == 0 ? "0.00" : (c.winShown == 4.25 ? "4.25" : "12.50"));
        if (!c.series) {
            EXPECT_DOUBLE_EQ(SaveManager::LoadFreeSpinDuringGetMedalSum(), 0);
        }
        EXPECT_DOUBLE_EQ(f.lottery().money, 500);  // nothing credited twice
        f.Run(2.1);
        EXPECT_EQ(Spins(f), c.series ? 1 : 0);
        if (c.series) {
            EXPECT_EQ(SaveManager::LoadFreeSpinGameNum(), c.countAfter - 1);
        }
        if (c.selection) {
            f.slot->Spin();
            EXPECT_FALSE(ReelsTurning(f.slot->Phase()));
        }
    }
}

TEST(SlotMachineFreeSpinTest, ADartsResultLeftForTheBonusGameIsTakenUpSixSecondsAfterTheStart) {
    SlotSceneFixture f;
    SaveManager::SaveDartsScoreResult(3);
    platform::ScopedLogCapture log(platform::LogLevel::Info);
    f.Build();
    f.Run(5.9);
    EXPECT_FALSE(log.Contains("\"bonus\""));
    f.Run(0.2);
    EXPECT_TRUE(log.Contains("\"bonus\""));
    f.slot->DoSpin();
    EXPECT_FALSE(ReelsTurning(f.slot->Phase()));  // no spin while the darts result waits
}

}  // namespace
