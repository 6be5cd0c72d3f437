#pragma once
// A rules object on a fresh in-memory save store, with helpers to force the
// stops of the next spin and to run free spins.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "persistence/SaveManager.h"
#include "persistence/ScopedSaveStore.h"
#include "rules/Lottery.h"
#include "rules/PayData.h"

class LotteryFixture : public ::testing::Test {
protected:
    LotteryFixture() { lottery.debugFunc = &debug; }

    // The next spins stop at `stops` (taken as the debug panel gives them).
    void ForceStops(const std::array<int, 5>& stops) {
        debug.FollowLottery = false;
        debug.reelStopPos = stops;
    }
    // One spin at `stops`.
    void SpinAt(const std::array<int, 5>& stops) {
        ForceStops(stops);
        lottery.RollStartLot();
    }
    // Symbols of one window row, reels 0 to 4.
    static std::array<int, 5> Row(const LotteryGrid& grid, int row) { return grid[row]; }
    static std::array<int, 3> Column(const LotteryGrid& grid, int reel) {
        return {grid[0][reel], grid[1][reel], grid[2][reel]};
    }

    // The rules from 1000 medals, recording each spin in `history` and each
    // series credit in `journal`, as the game scene attaches them.
    void RecordInto(SpinHistory& history, MedalJournal& journal) {
        lottery.LotteryInitialize();
        lottery.money = 1000;
        SaveManager::SaveHaveMedalNum(1000);
        lottery.spinHistory = true;
        lottery.spinHistoryLog = &history;
        lottery.medalJournal = &journal;
    }

    ScopedSaveStore save;
    LotteryDebugLink debug;
    Lottery lottery{12345};
};

// Records what the rules object writes to the bet labels.
class RecordingBetLabels : public LotteryBetLabelLink {
public:
    void SetLineBetLabel(std::string_view text) override { lineBet = text; }
    void SetBetLabel(std::string_view text) override { totalBet = text; }
    void SetLineLabel(std::string_view text) override { lines = text; }
    std::string lineBet, totalBet, lines;
};
