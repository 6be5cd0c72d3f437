#pragma once
// The volume component ("SoundVolumeChangeScripts"): applies a music or
// effect volume from 0 to 1 to the mixer's "BgmVolume" / "SeVolume" in
// decibels.
#include "controller/SoundVolumeLink.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"

class SoundVolumeChange : public platform::Cloneable<SoundVolumeChange>, public SoundVolumeLink {
public:
    platform::AudioMixer* mixer = nullptr;

    // v <= 0: -80; v >= 1: 0; otherwise 30 log10(v), clamped to [-80, 0].
    static float SoundConvertDb(float v);
    void LoadSoundBgmVolume(float vol) override;
    void LoadSoundSeVolume(float vol) override;
};
