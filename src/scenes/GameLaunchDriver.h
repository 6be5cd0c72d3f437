#pragma once
// Carries out the program's game scene options: starts auto spin with the
// requested count (any count) at the first idle frame of the scene.
#include "platform/Cloneable.h"
#include "platform/Component.h"

class SlotMachine;

class GameLaunchDriver : public platform::Cloneable<GameLaunchDriver> {
public:
    SlotMachine* slotMachine = nullptr;
    int autoSpin = 0;

    void Update() override;

private:
    bool done_ = false;
};
