#pragma once
// The simulator's stand-in for the slot machine controller, as the rules
// object sees it: the free spin count is the rules object's own, and
// everything the controller would show is dropped.
#include "rules/Lottery.h"
#include "rules/LotterySlotMachineLink.h"

class SimSlotMachineLink final : public LotterySlotMachineLink {
public:
    explicit SimSlotMachineLink(Lottery& lottery) : lottery_(lottery) {}

    int GetTotalFreeSpins() const override { return lottery_.totalFreeSpins; }
    void SetFreeSpins(int) override {}
    void SetFreeSpinDuring(bool) override {}

private:
    Lottery& lottery_;
};
