/*
 * Turns a matching animation event into one controller call at the next Update; a missing
 * controller drops the request.
 */
#include "scenes/FreeSpinSelectionRelay.h"

#include "controller/SlotMachine.h"

void FreeSpinSelectionRelay::OnAnimationEvent(const platform::AnimationEvent& event) {
    if (event.name == kEvent) pending_ = true;
}

void FreeSpinSelectionRelay::Update() {
    if (!pending_) return;
    pending_ = false;
    if (slotMachine) slotMachine->FreeSpinGameNumLotteryTiming();
}
