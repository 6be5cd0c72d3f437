/*
 * Converts linear volumes to decibels and writes them to the mixer, doing nothing when no mixer is
 * set.
 */
#include "frontend/SoundVolumeChange.h"

#include <algorithm>
#include <cmath>

float SoundVolumeChange::SoundConvertDb(float v) {
    // NaN reads as silence rather than reaching the mixer.
    if (!(v > 0.0f)) return -80.0f;
    if (v >= 1.0f) return 0.0f;
    // 0.5 gives about -9 dB; 0.001 gives -90, which is raised to -80.
    return std::clamp(30.0f * std::log10(v), -80.0f, 0.0f);
}

void SoundVolumeChange::LoadSoundBgmVolume(float vol) {
    if (mixer) mixer->SetFloat("BgmVolume", SoundConvertDb(vol));
}

void SoundVolumeChange::LoadSoundSeVolume(float vol) {
    if (mixer) mixer->SetFloat("SeVolume", SoundConvertDb(vol));
}
