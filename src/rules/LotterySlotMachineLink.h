#pragma once
// What the rules object calls on the slot machine controller of the game
// scene. The rules object works without one (tests, the simulator): then it
// keeps the free spin count itself. The balance is the rules' own: they
// settle and save it whether a controller is attached or not, and only tell
// the controller what to show.
class LotterySlotMachineLink {
public:
    virtual ~LotterySlotMachineLink() = default;

    // A paid spin took its stake: show the balance after the stake on the
    // balance label (the win is shown with the result).
    virtual void ShowBalanceAfterStake(double balance) { (void)balance; }
    // Free spins left in the running series, as the controller holds them.
    virtual int GetTotalFreeSpins() const = 0;
    // Show the free spins left.
    virtual void SetFreeSpins(int count) = 0;
    // Mark or clear the free-spin-series-in-progress flag.
    virtual void SetFreeSpinDuring(bool during) = 0;
    // Called inside the decided spin's transaction, after everything the
    // rules save: the controller's own writes of a starting spin join the
    // spin's one durable commit (and its rollback, should the spin fail).
    virtual void SaveSpinMarks() {}
};
