#pragma once
// Sits on each shaker button of the free spin selection: when the chosen
// shaker's "Select" animation reaches its event "FreeSpinGameNumLotteryTiming"
// the controller draws and reveals the count. The call is made on the next
// frame, outside the animator's tick, because it hides the shakers.
#include "platform/anim/AnimationEventReceiver.h"
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"

class SlotMachine;

class FreeSpinSelectionLink : public platform::Cloneable<FreeSpinSelectionLink>,
                               public platform::AnimationEventReceiver {
public:
    static constexpr const char* kEvent = "FreeSpinGameNumLotteryTiming";
    SlotMachine* slotMachine = nullptr;

    void OnAnimationEvent(const platform::AnimationEvent& event) override;
    void Update() override;

private:
    bool pending_ = false;
};
