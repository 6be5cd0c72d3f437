#pragma once
// The simulator's stand-in for the slot machine controller, as the rules
// object sees it: the balance is settled with the game's own rounding and
// ceiling (SettleMoney) but not written to the save store, since a
// simulated balance has nothing to survive; the free spin count is the rules
// object's own. Everything else the controller would show is dropped.
#include "rules/Lottery.h"
#include "rules/LotterySlotMachineLink.h"
#include "rules/MoneyRules.h"

class SimSlotMachineLink final : public LotterySlotMachineLink {
public:
    explicit SimSlotMachineLink(Lottery& lottery) : lottery_(lottery) {}

    void SetMoney(double val) override { lottery_.money = SettleMoney(val); }
    void PlusMoney(double val) override { lottery_.money = SettleMoney(val); }
    int GetTotalFreeSpins() const override { return lottery_.totalFreeSpins; }
    void SetFreeSpins(int) override {}
    void SetFreeSpinDuring(bool) override {}

private:
    Lottery& lottery_;
};
