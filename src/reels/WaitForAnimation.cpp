/*
 * Records the layer's state hash when constructed and compares it on each poll; the animator is
 * reached through a handle, so a destroyed one reads as null and ends the wait.
 */
#include "reels/WaitForAnimation.h"

WaitForAnimation::WaitForAnimation(platform::Animator& animator, int layerNo, float finishNormalizedTime)
    : m_animator(animator),
      m_lastStateHash(animator.GetCurrentAnimatorStateInfo(layerNo).fullPathHash),
      m_layerNo(layerNo),
      m_finishNormalizedTime(finishNormalizedTime) {}

bool WaitForAnimation::keepWaiting() {
    platform::Animator* animator = m_animator.Get();
    if (!animator) return false;
    const platform::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(m_layerNo);
    return info.fullPathHash == m_lastStateHash && info.normalizedTime > m_finishNormalizedTime;
}
