#pragma once
// Shows the bet step buttons only while betting is open: not while input is
// being ignored after a spin decision, in a free spin series or with one
// pending, during the win count presentation, or while auto spins remain. A
// button whose hide flag is set (the ends of the bet table) is left alone.
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class SlotMachine;
class TotalScoreDigit;

class ButtonActivater : public platform::Cloneable<ButtonActivater> {
public:
    SlotMachine* slot_machine = nullptr;
    TotalScoreDigit* totalScoreDigit = nullptr;
    platform::GameObject* BetBtnMinus = nullptr;
    platform::GameObject* BetBtnPlus = nullptr;
    bool isHideBetBtnMinus = false;
    bool isHideBetBtnPlus = false;

    void Start() override;
    void Update() override;
    void SetHideBetBtnMinus(bool hide) { isHideBetBtnMinus = hide; }
    void SetHideBetBtnPlus(bool hide) { isHideBetBtnPlus = hide; }
    bool BettingOpen() const;
};
