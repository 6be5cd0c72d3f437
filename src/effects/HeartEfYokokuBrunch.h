#pragma once
// HeartEfYokokuBrunch: the heart effect of free spins. It shows while all
// reels spin at full speed on a spin whose heart lottery came out 1, and asks
// the controller for the heart sound, which plays once per spin however
// often the effect shows.
//
// The effect object: the child "HeartEffect" unless set before.
#include "platform/core/Cloneable.h"
#include "platform/core/GameObject.h"

class Lottery;
class NoticeEffectLink;

class HeartEfYokokuBrunch : public platform::Cloneable<HeartEfYokokuBrunch> {
public:
    Lottery* lottery = nullptr;
    NoticeEffectLink* slotMachine = nullptr;
    platform::GameObject* HeartEffect = nullptr;

    void Start() override;
    void Update() override;
};
