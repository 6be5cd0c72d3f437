#pragma once
// The handler of the currency display switch button: switches the mode and
// rewrites every amount shown (bet labels, win label, balance label).
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"

class KemCreditSwitch;
class Lottery;
class SlotMachine;

class DisplaySwitchButton : public platform::Cloneable<DisplaySwitchButton> {
public:
    Lottery* lottery = nullptr;
    SlotMachine* slotMachine = nullptr;
    KemCreditSwitch* kemCreditSwitch = nullptr;

    void Start() override;
    void PushSwitch();
};
