/*
 * Forwards the win presentation's questions and commands to the SlotMachine component. With no
 * controller, questions answer null, false or 0 and commands do nothing, so callers need no check
 * of their own, except on the pointer from GetLottery.
 */
#include "scenes/SlotMachineWinLink.h"

#include "controller/SlotMachine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

void SlotMachineWinLink::Awake() {
    // A controller assigned beforehand is kept; otherwise the one on the same object is used.
    // Until this has run, an unassigned link gives the empty answers.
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
    if (slotMachine) slotMachine->ShowFreeSpinShaker();
}

void SlotMachineWinLink::ClearAnime() {
    if (slotMachine) slotMachine->ClearAnime();
}

void SlotMachineWinLink::LeaveFreeSpinSeries() {
    if (slotMachine) slotMachine->LeaveFreeSpinSeries();
}

void SlotMachineWinLink::StopFreeSpinBGM() {
    // The music source is checked separately, since a controller may be present without one.
    if (slotMachine && slotMachine->FreeSpinBGM) slotMachine->FreeSpinBGM->Stop();
}

void SlotMachineWinLink::SetMoney(double val) {
    if (slotMachine) slotMachine->SetMoney(val);
}

void SlotMachineWinLink::CloseEvaluation(bool isOn) {
    if (slotMachine) slotMachine->CloseEvaluation(isOn);
}
