/*
 * Remembers whether the reels turned at the previous call, so Started reports a spin once, at the
 * change from still to turning.
 */
#include "frontend/SpinStartWatch.h"

#include "controller/SlotMachine.h"
#include "platform/core/Engine.h"

SlotMachine* SpinStartWatch::FindSlotMachine(const platform::Engine& engine) {
    platform::GameObject* o = engine.FindNamed("SlotMachine");
    return o ? o->GetComponent<SlotMachine>() : nullptr;
}

bool SpinStartWatch::Started(const SlotMachine* slot) {
    // A null slot counts as still.
    const bool rotating = slot && slot->GetDoRotating();
    const bool started = rotating && !wasRotating_;
    wasRotating_ = rotating;
    return started;
}
