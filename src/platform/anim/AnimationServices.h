#pragma once
// Owns the tween service and the animator system of one engine and installs
// them: provided as services (engine.Get<TweenService>(),
// engine.Get<AnimatorSystem>()) and ticked at the Tweens and Animators
// stages. Create it right after the Engine and destroy it before (it removes
// itself on destruction):
//
//   platform::Engine engine;
//   platform::AnimationServices animation(engine);
#include "platform/anim/AnimatorSystem.h"
#include "platform/anim/TweenService.h"

namespace platform {

class Engine;

class AnimationServices {
public:
    explicit AnimationServices(Engine& engine);
    ~AnimationServices();
    AnimationServices(const AnimationServices&) = delete;
    AnimationServices& operator=(const AnimationServices&) = delete;

    TweenService& tweens() { return tweens_; }
    AnimatorSystem& animators() { return animators_; }

private:
    Engine& engine_;
    TweenService tweens_;
    AnimatorSystem animators_;
};

}  // namespace platform
