#pragma once
// WakuEfYokokuBrunch: the coloured frame notice. Blue, green or red frames
// appear round all five reels with their colour's sound while the reels
// spin; when the controller calls for the fade they lose 0.05 of alpha per
// rendered frame and are hidden once it falls below 0.1.
//
// Frames: the children "WakuBlue1".."WakuBlue5", "WakuGreen1".., "WakuRed1"..
// (each with a Graphic); sounds: the AudioSources on "BlueWakuEffectSound",
// "GreenWakuEffectSound" and "RedWakuEffectSound".
#include <array>

#include "platform/audio/AudioSource.h"
#include "platform/core/Cloneable.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

class Lottery;
class NoticeEffectLink;

class WakuEfYokokuBrunch : public platform::Cloneable<WakuEfYokokuBrunch> {
public:
    using Frames = std::array<platform::GameObject*, 5>;
    using Images = std::array<platform::Graphic*, 5>;

    Lottery* lottery = nullptr;
    NoticeEffectLink* slotMachine = nullptr;
    platform::AudioSource* BlueWakuSound = nullptr;
    platform::AudioSource* GreenWakuSound = nullptr;
    platform::AudioSource* RedWakuSound = nullptr;
    bool EffectFadeEnd = false;
    float EffectAlphaValue = 1.0f;
    Frames WakuBlue{}, WakuGreen{}, WakuRed{};
    Images WakuBlueImage{}, WakuGreenImage{}, WakuRedImage{};

    void Start() override;
    void Update() override;

private:
    void ApplyAlpha();
    void HideAll();
};
