#pragma once
// Holds a timed routine until an animation played backwards has come back to
// its start: the start menu closes a window by playing its open animation in
// reverse and waits on this before hiding the window.
//
//   co_await WaitForAnimation(*animator, 0, 0.0f);
//
// keepWaiting() stays true while the animator's current state on the layer
// is still the one it was in when the wait was made (same full path hash)
// and its normalized time is above the finish time. It turns false as soon
// as the state changes, the time falls to the finish time or below, or the
// animator is destroyed (nothing is left to wait for).
#include "platform/anim/Animator.h"
#include "platform/core/ObjectHandle.h"
#include "platform/time/RoutineWaits.h"

namespace platform {
class Animator;
}

class WaitForAnimation : public platform::WaitObject {
public:
    WaitForAnimation(platform::Animator& animator, int layerNo, float finishNormalizedTime);

    bool keepWaiting() override;

    platform::ComponentHandle<platform::Animator> m_animator;
    int m_lastStateHash = 0;
    int m_layerNo = 0;
    float m_finishNormalizedTime = 0.0f;
};
