#pragma once
// The volume component of the scene ("SoundVolumeChangeScripts") as the
// controller uses it: apply a music or effect volume from 0 to 1.
class SoundVolumeLink {
public:
    virtual ~SoundVolumeLink() = default;
    virtual void LoadSoundBgmVolume(float vol) = 0;
    virtual void LoadSoundSeVolume(float vol) = 0;
};
