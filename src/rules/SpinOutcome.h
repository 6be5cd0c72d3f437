#pragma once
// A spin's outcome as a value: what the evaluation of the stops found, before
// it is settled. FindMatch fills it from the machine's state (the stops, the
// spin state, the hold grid) and the wild expansion drawn for the spin;
// SettleSpin applies it to the state. The notices and teases drawn after it
// are NoticeResults.
//
// The rules object (Lottery) holds one as its base, so the fields keep the
// names the presentation reads them by (lottery->totalScore, ...).
#include <array>
#include <vector>

#include "rules/LotteryTypes.h"

struct SpinOutcome {
    // ---- evaluation ------------------------------------------------------------
    LotteryGrid zgrCountArry{};
    LotteryGrid winJudgeZgr{};
    int WinCount_BONUS = 0;
    int WinCount_FREE_SPIN = 0;
    int WinCount_WILD = 0;
    int WinCount_BULL = 0;
    int WinCount_DARTS = 0;
    int WinCount_SHIRT = 0;
    int WinCount_COCKTAIL = 0;
    int WinCount__18 = 0;
    int WinCount__19 = 0;
    int WinCount__20 = 0;
    int WinCount_DARTS_BOARD = 0;
    // One entry per paying line, in line order: line index, run symbol, length.
    std::vector<int> bingoList;
    std::vector<int> typeList;
    std::vector<int> countList;
    int totalScore = 0;
    int totalBonus = 0;
    int totalScatter = 0;
    int totalBull = 0;
    int totalWild = 0;
    int BonusScore = 0;
    int FreespinScore = 0;
    // Reel numbers (1 to 5) of the scatters in the order found. Room for a
    // scatter in every cell, so strips with more scatters cannot overrun it;
    // the shipped strips never show more than three.
    std::array<int, 15> SCATTER_STOP_REEEL{};
    std::array<bool, 5> BNS_STOP_REEEL{};
    std::array<bool, 5> WildStopReel{};


    // ---- wild expansion ------------------------------------------------------------
    // The expansion kind drawn for each reel (WILD_EXPANSION_TYPE), and the
    // offset from the top row of the wild each reel shows (255: none).
    std::array<int, 5> wildExpansion{};
    std::array<int, 5> wildStopPos{255, 255, 255, 255, 255};
};
