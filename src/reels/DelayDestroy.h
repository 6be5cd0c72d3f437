#pragma once
// Removes its object `delayTime` seconds of game time after the object
// starts (one-off effects created from templates).
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"

class DelayDestroy : public platform::Cloneable<DelayDestroy> {
public:
    float delayTime = 2.0f;

    void Start() override;
};
