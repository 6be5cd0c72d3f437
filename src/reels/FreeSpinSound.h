#pragma once
// FreeSpinSound: the hostess's voice of the free spin intro, played when the
// intro animation calls PlaySound (an animation event of that name on this
// object, or a direct call).
#include "platform/anim/AnimationEventReceiver.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Cloneable.h"

class FreeSpinSound : public platform::Cloneable<FreeSpinSound>, public platform::AnimationEventReceiver {
public:
    platform::AudioSource* freeSpinZorayaAudioSource = nullptr;
    platform::AudioClipPtr freeSpinZorayaAudioClip;

    void PlaySound();
    void OnAnimationEvent(const platform::AnimationEvent& event) override;
};
