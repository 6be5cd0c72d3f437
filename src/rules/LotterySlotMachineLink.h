#pragma once
// What the rules object calls on the slot machine controller of the game
// scene. The rules object works without one (tests, the simulator): then it
// keeps the free spin count itself and settles the balance with SettleMoney
// and the save store, exactly as the controller does.
class LotterySlotMachineLink {
public:
    virtual ~LotterySlotMachineLink() = default;

    // Set the rules object's `money` to SettleMoney(val), store it
    // (SaveManager::SaveHaveMedalNum) and show it on the balance label.
    virtual void SetMoney(double val) = 0;
    // As SetMoney, without touching the balance label.
    virtual void PlusMoney(double val) = 0;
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
