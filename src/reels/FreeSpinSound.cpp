/*
 * Assigns the clip before every play, so whatever the source held before is replaced; without a
 * source nothing happens.
 */
#include "reels/FreeSpinSound.h"

void FreeSpinSound::PlaySound() {
    if (!freeSpinZorayaAudioSource) return;
    freeSpinZorayaAudioSource->clip = freeSpinZorayaAudioClip;
    freeSpinZorayaAudioSource->Play();
}

void FreeSpinSound::OnAnimationEvent(const platform::AnimationEvent& event) {
    if (event.name == "PlaySound") PlaySound();
}
