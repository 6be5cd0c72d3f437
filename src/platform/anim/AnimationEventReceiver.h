#pragma once
// Implemented by components that want the named events of the animator on
// their own object (a shaker button enabling its touches when its intro
// animation reaches a point, an effect spawned at a frame of a motion):
//
//   class FreeSpinShaker : public platform::Cloneable<FreeSpinShaker>,
//                          public platform::AnimationEventReceiver {
//       void OnAnimationEvent(const platform::AnimationEvent& e) override {
//           if (e.name == "ShakerTouchOn") ShakerTouchOn();
//       }
//   };
//
// Events arrive during the animator's tick (or during a parameter change
// that brings it up to date), in the order their times were passed. A
// receiver may set parameters, Play states or replace the controller; it
// must not destroy the object immediately (use Engine::Destroy).
#include "platform/anim/AnimatorController.h"

namespace platform {

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace platform
