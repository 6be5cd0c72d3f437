#pragma once
// Lets the win presentation reach the slot machine controller through
// WinPresentationHost without the controller taking that base itself: it
// sits beside SlotMachine on "SlotMachine" and forwards. Operations the
// controller does not have yet log at debug level and do nothing else.
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "reels/WinPresentationHost.h"

class SlotMachine;

class SlotMachineWinLink : public platform::Cloneable<SlotMachineWinLink>, public WinPresentationHost {
public:
    SlotMachine* slotMachine = nullptr;

    void Awake() override;

    Lottery* GetLottery() const override;
    bool GetIsInput() const override;
    int GetAutoSpinGameNum() const override;
    bool GetProductFlag() const override;
    bool GetFreeSpinDuring() const override;
    int GetTotalFreeSpins() const override;
    void SlotMachineSpin() override;
    void ShowFreeSpinShaker() override;
    void ClearAnime() override;
    void LeaveFreeSpinSeries() override;
    void StopFreeSpinBGM() override;
    void SetMoney(double val) override;
    void CloseEvaluation(bool isOn) override;
};
