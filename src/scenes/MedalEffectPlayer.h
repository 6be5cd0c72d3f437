#pragma once
// Plays a medal effect each time its object is shown: the object pops in
// from `startScale`, optional coins fall from above it, and after `lifetime`
// seconds of game time it hides itself. Its children named "Coin1".. are the
// coins.
#include <vector>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class MedalEffectPlayer : public platform::Cloneable<MedalEffectPlayer> {
public:
    float lifetime = 2.5f;  // 0: stays until hidden by its owner
    float startScale = 0.4f;
    float popSeconds = 0.35f;
    float coinFall = 140.0f;  // reference units a coin falls over its life
    std::vector<platform::GameObject*> coins;

    void OnEnable() override;
    void Update() override;
    float age() const { return age_; }

private:
    float age_ = 0.0f;
    void Pose();
};
