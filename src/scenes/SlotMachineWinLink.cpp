#include "scenes/SlotMachineWinLink.h"

#include "controller/SlotMachine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

void SlotMachineWinLink::Awake() {
    if (!slotMachine) slotMachine = GetComponent<SlotMachine>();
}

Lottery* SlotMachineWinLink::GetLottery() const { return slotMachine ? slotMachine->lottery : nullptr; }
bool SlotMachineWinLink::GetIsInput() const { return slotMachine && slotMachine->GetIsInput(); }
int SlotMachineWinLink::GetAutoSpinGameNum() const { return slotMachine ? slotMachine->GetAutoSpinGameNum() : 0; }
bool SlotMachineWinLink::GetProductFlag() const { return slotMachine && slotMachine->GetProductFlag(); }
bool SlotMachineWinLink::GetFreeSpinDuring() const { return slotMachine && slotMachine->GetFreeSpinDuring(); }
int SlotMachineWinLink::GetTotalFreeSpins() const { return slotMachine ? slotMachine->GetTotalFreeSpins() : 0; }

void SlotMachineWinLink::SlotMachineSpin() {
    if (slotMachine) slotMachine->SlotMachineSpin();
}

void SlotMachineWinLink::ShowFreeSpinShaker() {
    platform::Log::Debug("SlotMachineWinLink: the free spin shaker choice is not on the controller yet");
}

void SlotMachineWinLink::ClearAnime() {
    if (slotMachine) slotMachine->ClearAnime();
}

void SlotMachineWinLink::LeaveFreeSpinSeries() {
    if (!slotMachine) return;
    slotMachine->SetFreeSpinDuring(false);
    slotMachine->DontActivateAutoButton = false;
    platform::Log::Debug("SlotMachineWinLink: free spin background, chair and counter are not on the controller yet");
}

void SlotMachineWinLink::StopFreeSpinBGM() {
    if (slotMachine && slotMachine->FreeSpinBGM) slotMachine->FreeSpinBGM->Stop();
}

void SlotMachineWinLink::SetMoney(double val) {
    if (slotMachine) slotMachine->SetMoney(val);
}

void SlotMachineWinLink::CloseEvaluation(bool isOn) {
    if (slotMachine) slotMachine->CloseEvaluation(isOn);
}
