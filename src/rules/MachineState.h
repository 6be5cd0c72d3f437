#pragma once
// The machine's state as a value: everything of the rules that lasts from
// one spin to the next (and, through the save store, across a restart). A
// spin reads it and the draws and leaves the next state; a spin that fails
// puts back a copy of the state it started from.
//
// The rules object (Lottery) holds one as its base, so the fields keep the
// names the rest of the game reads them by (lottery->money, ...).
//
// Saved under these keys (SaveManager), in the spin's one transaction:
//   money                 have_medal_num
//   betIndex              play_bet_num (by the bet buttons)
//   NowSpinState          spin_mode
//   reelStopPos           reel_position_00 .. 04
//   totalFreeSpins        free_spin_game_num
//   seriesMedalSum        free_Spin_During_Get_Medal_Sum
//   seriesPaySum          free_Spin_During_Get_Pay_Sum
// With them the spin marks the pending award (get_free_spin_game) and a
// free spin not yet presented (free_spin_game_spin_now); the controller
// takes those marks off as the player goes on. The rules clear a series'
// sums when the controller tells them it is over (ClearSeriesSums). A
// resumed series' sums are the store's, and a debug reset wipes the store
// behind the rules' back, so with the state saved the sums are read from
// the store again at each free spin. The hold grid and BeforeSpinState live
// for the series only and are not saved.
#include <array>

#include "rules/LotteryTypes.h"

struct MachineState {
    // ---- credit and bet ------------------------------------------------------
    double money = 10000;
    float bet = 1;
    int betIndex = 0;
    float lineNum = 25;
    float totalBet = 25;

    // ---- spin state and stops ------------------------------------------------
    int NowSpinState = static_cast<int>(SPIN_STATE::NORMAL);
    int BeforeSpinState = static_cast<int>(SPIN_STATE::NORMAL);
    std::array<int, 5> reelStopPos{};

    // ---- free spin series ------------------------------------------------------
    int totalFreeSpins = 0;
    // What the series' spins won so far, in medals (to the cent, as saved)
    // and in multiples of the line bet.
    double seriesMedalSum = 0;
    double seriesPaySum = 0;
    // WILD_STATE per cell; carried from spin to spin during free spins.
    LotteryGrid wildZgrHoldState{};

    bool operator==(const MachineState&) const = default;
};
