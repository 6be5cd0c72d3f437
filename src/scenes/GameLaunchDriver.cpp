#include "scenes/GameLaunchDriver.h"

#include "controller/SlotMachine.h"
#include "platform/Log.h"

void GameLaunchDriver::Update() {
    if (done_ || !slotMachine || !slotMachine->isInput || slotMachine->DoRotating) return;
    done_ = true;
    if (autoSpin <= 0) return;
    platform::Log::Info("Auto spin of " + std::to_string(autoSpin) + " spins from the command line");
    slotMachine->autoSpinGameNum = autoSpin;
    slotMachine->SetAutoSpins(autoSpin);
    if (slotMachine->autoSpinsLabel) slotMachine->autoSpinsLabel->SetActive(true);
    slotMachine->Spin();
}
