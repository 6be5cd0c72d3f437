// Start-up from the save store, the bet steps and the bet labels.
#include <string>

#include "persistence/SaveStore.h"
#include "platform/core/Log.h"
#include "rules/Lottery.h"
#include "rules/MoneyRules.h"
#include "rules/PayData.h"

void Lottery::Start() {
    isZoraFaceFront = false;
    zoraMotionType = 0;
    nowDartsMode = false;
    DartsModePointResult = 0;
    BonusScore = 0;
    FreespinScore = 0;
    WinCount_BONUS = WinCount_FREE_SPIN = WinCount_WILD = WinCount_BULL = WinCount_DARTS = WinCount_SHIRT = 0;
    WinCount_COCKTAIL = WinCount__18 = WinCount__19 = WinCount__20 = WinCount_DARTS_BOARD = 0;
}

void Lottery::LotteryInitialize() {
    NowSpinState = Saves().LoadSpinType();

    // The links (slot machine, wild display, display switch) are attached by
    // the scene before this call. The free spins of an interrupted series
    // are restored by the controller right after it.
    totalFreeSpins = 0;

    betIndex = Saves().LoadPlayBetNum();
    if (betIndex < 0 || betIndex >= PayData::BET_STEP_NUM) {
        // A step the bet table does not have would read past it; the lowest
        // bet is the safe one to offer.
        platform::Log::Warning("Lottery: saved bet step " + std::to_string(betIndex) +
                               " is outside 0-14; using step 0");
        betIndex = 0;
    }
    bet = PayData::bettingTable[betIndex];
    lineNum = PayData::LINE_NUM;
    totalBet = bet * lineNum;

    BetUpdate();
    if (betLabels) betLabels->SetLineLabel(GroupedIntText(static_cast<long long>(lineNum)));
}

void Lottery::SetBet(int select) {
    // Wraps at both ends; a true modulo, so any step count lands on a step.
    const int steps = PayData::BET_STEP_NUM;
    betIndex = ((betIndex + select) % steps + steps) % steps;
    bet = PayData::bettingTable[betIndex];
    totalBet = bet * lineNum;
    BetUpdate();
    Saves().SavePlayBetNum(betIndex);
}

void Lottery::BetUpdate() {
    if (!betLabels) return;
    const int mode = kemcreditSwitch ? kemcreditSwitch->mode : LotteryDisplayModeLink::KEM;
    if (mode == LotteryDisplayModeLink::CREDIT) {
        betLabels->SetLineBetLabel(CreditText(static_cast<double>(bet)));
        betLabels->SetBetLabel(CreditText(static_cast<double>(totalBet)));
    } else if (mode == LotteryDisplayModeLink::KEM) {
        betLabels->SetLineBetLabel(MedalText(static_cast<double>(bet)));
        betLabels->SetBetLabel(MedalText(static_cast<double>(totalBet)));
    }
}
