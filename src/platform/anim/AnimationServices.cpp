/*
 * Installs the two animation systems in the engine for the lifetime of this object, as services
 * and as ticked systems.
 */
#include "platform/anim/AnimationServices.h"

#include "platform/core/Engine.h"

namespace platform {

AnimationServices::AnimationServices(Engine& engine) : engine_(engine), tweens_(engine) {
    engine_.Provide<TweenService>(tweens_);
    engine_.Provide<AnimatorSystem>(animators_);
    engine_.AddSystem(FrameStage::Tweens, tweens_);
    engine_.AddSystem(FrameStage::Animators, animators_);
}

AnimationServices::~AnimationServices() {
    engine_.RemoveSystem(animators_);
    engine_.RemoveSystem(tweens_);
    // Withdrawn only while the engine still serves this instance, so a replacement provided by
    // someone else stays.
    if (engine_.Find<AnimatorSystem>() == &animators_) engine_.Withdraw<AnimatorSystem>();
    if (engine_.Find<TweenService>() == &tweens_) engine_.Withdraw<TweenService>();
}

}  // namespace platform
