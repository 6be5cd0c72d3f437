/*
 * Drives a shown object's pop, breathing and falling coins from one age counter: OnEnable resets
 * it, Update advances it and hides the object at the end of its lifetime, and Pose derives every
 * scale and position from it.
 */
#include "scenes/MedalEffectPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

void MedalEffectPlayer::OnEnable() {
    age_ = 0.0f;
    Pose();
}

void MedalEffectPlayer::Update() {
    age_ += static_cast<float>(engine().time().deltaTime());
    if (lifetime > 0.0f && age_ >= lifetime) {
        gameObject().SetActive(false);
        return;
    }
    Pose();
}

void MedalEffectPlayer::Pose() {
    // An overshooting pop, then a slow breath.
    const float t = std::min(1.0f, age_ / popSeconds);
    const float pop = startScale + (1.0f - startScale) * (1.0f + 0.25f * std::sin(t * 3.14159f)) * t;
    // Pop ends at 1, where the breath's sine starts from 0, so there is no jump.
    const float breath = t >= 1.0f ? 1.0f + 0.04f * std::sin((age_ - popSeconds) * 6.0f) : pop;
    transform().localScale = {breath, breath, 1.0f};
    for (std::size_t i = 0; i < coins.size(); ++i) {
        if (!coins[i]) continue;
        const float phase = std::fmod(age_ * 0.9f + static_cast<float>(i) * 0.37f, 1.0f);
        auto& p = coins[i]->transform().localPosition;
        p.y = coinFall * 0.5f - coinFall * phase;
        coins[i]->transform().localScale = {1.0f - 0.3f * phase, 1.0f - 0.3f * phase, 1.0f};
    }
}
