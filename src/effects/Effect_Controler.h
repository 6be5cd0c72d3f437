#pragma once
// Effect_Controler: spawns copies of seven effect templates under its own
// object on request (bound to animation events; no code calls them).
// Effect_Instance1 places its copy at world (-4, 3, 6), the others at the
// origin; every copy takes this object's rotation and removes itself after
// effectLifetime.
#include <array>

#include "platform/anim/AnimationEventReceiver.h"
#include "platform/core/Cloneable.h"
#include "platform/core/GameObject.h"

class Effect_Controler : public platform::Cloneable<Effect_Controler>, public platform::AnimationEventReceiver {
public:
    platform::GameObject* Effect1 = nullptr;
    platform::GameObject* Effect2 = nullptr;
    platform::GameObject* Effect3 = nullptr;
    platform::GameObject* Effect4 = nullptr;
    platform::GameObject* Effect5 = nullptr;
    platform::GameObject* Effect6 = nullptr;
    platform::GameObject* Effect7 = nullptr;
    // Seconds a spawned copy lives (0: until the scene ends), so effects
    // fired again and again do not pile up.
    float effectLifetime = 2.0f;

    // Each returns the copy, or null (with a warning) when its template is
    // not set.
    platform::GameObject* Effect_Instance1() { return Spawn(1); }
    platform::GameObject* Effect_Instance2() { return Spawn(2); }
    platform::GameObject* Effect_Instance3() { return Spawn(3); }
    platform::GameObject* Effect_Instance4() { return Spawn(4); }
    platform::GameObject* Effect_Instance5() { return Spawn(5); }
    platform::GameObject* Effect_Instance6() { return Spawn(6); }
    platform::GameObject* Effect_Instance7() { return Spawn(7); }

    // Animation events "Effect_Instance1" to "Effect_Instance7".
    void OnAnimationEvent(const platform::AnimationEvent& event) override;

private:
    platform::GameObject* Spawn(int number);
};
