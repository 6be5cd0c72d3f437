/*
 * Reports a pause or resume to the device and the log only when the state differs from the last
 * one reported.
 */
#include "FocusPause.h"

#include "platform/core/Log.h"

void FocusPause::SetFocused(bool focused) {
    focused_ = focused;
    // Stays true once set, so a later loss of focus can pause.
    hadFocus_ = hadFocus_ || focused;
}

bool FocusPause::Update(platform::AudioDevice* device) {
    const bool paused = this->paused();
    if (paused != pausedNow_) {
        pausedNow_ = paused;
        if (device) device->SetPaused(paused);
        platform::Log::Info(paused ? "Paused: the window is away (minimised or without focus)"
                                   : "Resumed: the window is back");
    }
    return !paused;
}
