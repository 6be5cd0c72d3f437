// Whole spins with the debug panel's stops: the evaluation's results reach
// the notice and tease chains, which read the rows the window calls for.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "persistence/SaveManager.h"
#include "persistence/ScopedSaveStore.h"
#include "rules/Lottery.h"
#include "rules/ReelAoriPattern.h"

namespace {

using P = ReelAoriPattern;

class LotterySpinPresentationTest : public ::testing::Test {
protected:
    void SetUp() override {
        panel.FollowLottery = false;
        SaveManager::SaveHaveMedalNum(100000);
    }

    ScopedSaveStore save;
    LotteryDebugLink panel;
};

TEST_F(LotterySpinPresentationTest, NormalSpinsReadTheRowsTheirWindowCallsFor) {
    struct Case {
        const char* name;
        std::array<int, 5> stops;
        int outcomeRow, komaRow;
        std::set<int> teases;
    };
    const Case cases[] = {
        {"scatters on reels 1 and 3", {9, 0, 9, 0, 0}, 1, 0, {ToInt(P::PAT_5)}},
        {"scatters on reels 1 and 5", {9, 0, 0, 0, 9}, 2, 0, {ToInt(P::PAT_HASAMI_3)}},
        {"scatters on reels 3 and 5", {0, 0, 9, 0, 9}, Lottery::kNoOutcomeRow, 0, {ToInt(P::NORMALROTATE)}},
        {"three scatters", {9, 9, 9, 9, 9}, 9, 0,
         {ToInt(P::PAT_5), ToInt(P::PAT_HASAMI_3), ToInt(P::PAT_KAKUTEI_FREESPIN)}},
        {"darts boards in every cell", {57, 57, 57, 57, 57}, 7, 5,
         {ToInt(P::PAT_SLOW_4_5_AORI), ToInt(P::PAT_KAKUTEI_FREESPIN), ToInt(P::PAT_HIGH_4_5_AORI)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lottery l(17);
        l.debugFunc = &panel;
        panel.reelStopPos = c.stops;
        std::set<int> seen;
        for (int spin = 0; spin < 400; ++spin) {
            l.RollStartLot();
            ASSERT_EQ(l.NowSpinState, 0);
            EXPECT_EQ(l.YokokuOutcomeRow(), c.outcomeRow);
            EXPECT_EQ(l.YokokuKomaRow(), c.komaRow);
            seen.insert(l.reelAoriPattern);
            if (c.outcomeRow == Lottery::kNoOutcomeRow) {
                EXPECT_EQ(l.CutInPattern, 0);
                EXPECT_EQ(l.wakuEfYokokuResult, 0);
            }
            if (l.reelAoriPattern == ToInt(P::PAT_SLOW_4_5_AORI)) {
                // Koma row 5: reel 4 lengths 2 to 9, reel 5 lengths 5 to 9.
                EXPECT_GE(l.SlowAoriKomaResult[3], 2);
                EXPECT_GE(l.SlowAoriKomaResult[4], 5);
            }
        }
        EXPECT_EQ(seen, c.teases);
    }
}

TEST_F(LotterySpinPresentationTest, FreeSpinWithWildsOnReelsTwoToFiveIsPresentedThroughItsWilds) {
    // Every reel at 1 on the free spin strips: reels 2 to 5 show a wild in
    // the bottom row and expand over the whole reel; the first reel's
    // symbols then run the length of every line.
    Lottery l(23);
    l.debugFunc = &panel;
    panel.reelStopPos = {1, 1, 1, 1, 1};
    std::set<int> seen;
    for (int spin = 0; spin < 400; ++spin) {
        l.totalFreeSpins = 5;
        l.RollStartLot();
        ASSERT_EQ(l.NowSpinState, 1);
        ASSERT_GE(l.totalScore, 1);
        ASSERT_EQ(l.totalWild, 4);
        seen.insert(l.reelAoriPattern);
        if (l.reelAoriPattern == ToInt(P::DARTS_PAT_2_3_4_5)) {
            EXPECT_EQ(l.lotWildAoriResult, 1);
            EXPECT_EQ(l.DartsYokokuResult, 15);
            EXPECT_EQ(l.SlowAoriKomaResult, (std::array<int, 5>{}));
        } else {
            EXPECT_EQ(l.lotWildAoriResult, 2);
            EXPECT_EQ(l.SlowAoriKomaResult[0], 0);
        }
        EXPECT_EQ(l.teisiAoriResult, 0);
        EXPECT_EQ(l.heartEffectYokokuResult, 0) << "the wild presentations fall to heart row 0";
        EXPECT_EQ(l.CutInPattern, 0) << "free spins have no cut-in";
    }
    // Four wild reels: 70% darts notice, 30% wild slow tease, never the stop tease.
    EXPECT_EQ(seen, (std::set<int>{ToInt(P::WILD_SLOW), ToInt(P::DARTS_PAT_2_3_4_5)}));
}

TEST_F(LotterySpinPresentationTest, DebugPanelPresetsForceTheirTeaseOnTheirWindow) {
    // The panel's prepared scenarios: a forced reel tease over stops that
    // bring the third scatter ("success") or stop one short ("false alarm").
    struct Case {
        const char* name;
        int reelTease;
        std::array<int, 5> stops;
        P pattern;
        int scatters;
    };
    const Case cases[] = {
        {"fifth reel tease, success", 1, {8, 0, 8, 0, 8}, P::PAT_5, 3},
        {"fifth reel tease, false alarm", 1, {8, 0, 8, 0, 0}, P::PAT_5, 2},
        {"sandwich stop, success", 2, {8, 0, 8, 0, 8}, P::PAT_HASAMI_3, 3},
        {"sandwich stop, false alarm", 2, {8, 0, 8, 0, 0}, P::PAT_HASAMI_3, 2},
        {"free spins confirmed", 5, {8, 0, 8, 0, 8}, P::PAT_KAKUTEI_FREESPIN, 3},
    };
    panel.YokokuFollowLottery = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedSaveStore fresh;
        SaveManager::SaveHaveMedalNum(1000);
        Lottery l(29);
        l.debugFunc = &panel;
        panel.KouhanYokokuPattern = {c.reelTease, 0, 0};
        panel.reelStopPos = c.stops;
        l.RollStartLot();
        EXPECT_EQ(l.reelAoriPattern, ToInt(c.pattern));
        EXPECT_EQ(l.totalScatter, c.scatters);
        EXPECT_EQ(SaveManager::LoadGetFreeSpinGame(), c.scatters == 3);
        EXPECT_EQ(l.CutInPattern, 0);
        EXPECT_EQ(l.wakuEfYokokuResult, 0);
    }
}

TEST_F(LotterySpinPresentationTest, DebugPanelDartsNoticeForcesTheDartsPathOfAFreeSpin) {
    // The panel's darts notice on reels 2 to 5 sets the stops 0, 2, 2, 2, 2
    // (wilds in view on reels 2 to 5) and the wild tease choice to darts.
    panel.YokokuFollowLottery = true;
    panel.reelStopPos = {0, 2, 2, 2, 2};
    panel.KouhanYokokuPattern = {0, 0, 1};
    panel.ZenKouhanYokokuPattern = 15;
    Lottery l(31);
    l.debugFunc = &panel;
    l.totalFreeSpins = 4;
    l.RollStartLot();
    ASSERT_GE(l.totalScore, 1);
    EXPECT_EQ(l.lotWildAoriResult, 1);
    EXPECT_EQ(l.DartsYokokuResult, 15);
    EXPECT_EQ(l.reelAoriPattern, ToInt(P::DARTS_PAT_2_3_4_5));
}

}  // namespace
