/*
 * Passes one button press on to the currency switch, the lottery and the slot machine. The switch
 * flips its mode first, so the refresh calls that follow run with the new mode in place.
 */
#include "frontend/DisplaySwitchButton.h"

#include "controller/SlotMachine.h"
#include "frontend/KemCreditSwitch.h"
#include "platform/core/Engine.h"

void DisplaySwitchButton::Start() {
    if (!kemCreditSwitch) kemCreditSwitch = GetComponent<KemCreditSwitch>();
    if (!slotMachine) {
        if (auto* o = engine().FindNamed("SlotMachine")) slotMachine = o->GetComponent<SlotMachine>();
    }
    if (!lottery && slotMachine) lottery = slotMachine->lottery;
}

void DisplaySwitchButton::PushSwitch() {
    if (kemCreditSwitch) kemCreditSwitch->PushSwitchButton();
    // Tried again here because the slot machine may have had no lottery yet when Start ran.
    if (!lottery && slotMachine) lottery = slotMachine->lottery;
    if (lottery) lottery->BetUpdate();
    if (slotMachine) {
        slotMachine->SwitchDisplayMode();
        slotMachine->TweenMoneyUpdate();
    }
}
