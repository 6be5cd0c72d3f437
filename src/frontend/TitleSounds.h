#pragma once
// The title music: the intro "InTitleSounds/TitleBGM" starts with the scene
// (it plays on awake); on every frame in which neither the intro nor the
// loop "InTitleSounds/TitleBGMLoop" plays, the loop starts, so it follows
// the intro within a frame and restarts whenever it stops. Where the sound
// device can, the loop is queued behind the intro instead, so it starts on
// the sample after the intro's last: no gap at all.
#include "platform/audio/AudioSource.h"
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"

class TitleSounds : public platform::Cloneable<TitleSounds> {
public:
    platform::AudioSource* TitleAudioSourceIn = nullptr;
    platform::AudioSource* TitleAudioSourceLoop = nullptr;

    void Start() override;
    void Update() override;

private:
    bool queueTried_ = false;
};
