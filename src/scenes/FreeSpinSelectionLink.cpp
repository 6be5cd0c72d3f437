/*
 * Turns a shaker's animation event into one deferred controller call; repeated events before the
 * next Update collapse into one flag.
 */
#include "scenes/FreeSpinSelectionLink.h"

#include "controller/SlotMachine.h"

void FreeSpinSelectionLink::OnAnimationEvent(const platform::AnimationEvent& event) {
    if (event.name == kEvent) pending_ = true;
}

void FreeSpinSelectionLink::Update() {
    if (!pending_) return;
    pending_ = false;
    if (slotMachine) slotMachine->freeSpin.FreeSpinGameNumLotteryTiming();
}
