#pragma once
// What the time bonus button asks of the slot machine controller on
// "SlotMachine". The controller implements it.
#include <functional>

class GetTimeSlotMachineLink {
public:
    virtual ~GetTimeSlotMachineLink() = default;
    // The free spin series is running (its result screen included).
    virtual bool GetFreeSpinDuring() const = 0;
    // Adds the time bonus's 100 medals. `alsoInTransaction` runs inside the
    // grant's store transaction, so what it writes (the next available time)
    // commits with the balance and its journal record or not at all. False
    // when nothing was granted.
    virtual bool OnClickMedalPlus100(const std::function<void()>& alsoInTransaction) = 0;
};
