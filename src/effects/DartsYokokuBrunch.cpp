/*
 * Shows and hides the cut-in by checking the rules result and the controller's permission on every
 * frame. Start insists on an animated object and hides it, so Update can use it without null
 * checks.
 */
#include "effects/DartsYokokuBrunch.h"

#include <stdexcept>

#include "effects/NoticeEffectLink.h"
#include "platform/core/Engine.h"
#include "rules/Lottery.h"

void DartsYokokuBrunch::Start() {
    auto& e = engine();
    if (!slotMachine) slotMachine = &RequireNoticeEffectLink(e, "DartsYokokuBrunch");
    CutInThrow = e.FindNamed(kThrowPath);
    CutInThrowAnimator = CutInThrow ? CutInThrow->GetComponent<platform::Animator>() : nullptr;
    if (!CutInThrowAnimator) {
        throw std::logic_error("DartsYokokuBrunch: no animated object \"CutInZgr_ef/CutIn_Throw\"; build it with "
                               "BuildNoticeEffects");
    }
    CutInThrow->SetActive(false);
}

void DartsYokokuBrunch::Update() {
    if (!lottery) lottery = slotMachine->GetLottery();
    const bool allowed = slotMachine->GetPlayDartsYokokuCutIn();
    if (!lottery || lottery->DartsYokokuResult == 0 || !allowed) {
        // Ended, skipped or not drawn: the cut-in must not stay on screen
        // into the stop or the next spin.
        if (CutInThrow->activeSelf()) CutInThrow->SetActive(false);
        return;
    }
    if (slotMachine->GetAllRotating() && !CutInThrow->activeSelf()) CutInThrow->SetActive(true);
    // Reports the end once the animation has played through (normalizedTime 1). The cut-in is not
    // hidden here: withdrawing the permission makes the next Update take the branch above.
    if (CutInThrowAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f) {
        slotMachine->DeactivatePlayDartsYokokuCutIn();
    }
}
