#pragma once
// The game stands still while its window is away, as a desktop game does:
// minimised, or without the keyboard focus after having had it. The main
// loop asks Update() each frame; while it says no, the loop advances no game
// time (turning reels, counts, a video's countdown all wait where they are)
// and only handles the window's events, and the sound device is paused.
// When the window comes back, everything goes on from exactly there.
//
// Contract:
//  - A window that never had the focus (no window manager hands it out) is
//    never paused for the lack of it; minimising always pauses.
//  - Disabled (the --no-pause option), it never pauses.
//  - Update tells the device on every change (SetPaused), once, and logs it.
#include "platform/audio/AudioDevice.h"

class FocusPause {
public:
    explicit FocusPause(bool enabled = true) : enabled_(enabled) {}

    void SetFocused(bool focused);
    void SetMinimized(bool minimized) { minimized_ = minimized; }
    bool paused() const { return enabled_ && (minimized_ || (hadFocus_ && !focused_)); }

    // Whether the game may advance this frame; pauses or resumes `device`.
    bool Update(platform::AudioDevice* device);

private:
    bool enabled_;
    bool focused_ = false;
    bool hadFocus_ = false;
    bool minimized_ = false;
    bool pausedNow_ = false;
};
