/*
 * Shows one of two cut-in objects while the rules object asks for it. Start finds and hides both,
 * and throws if an object or its Animator is missing. Update then follows the rules' flag each
 * frame and itself sets the flag back to false when the animation is through.
 */
#include "effects/CutInBrunch.h"

#include <stdexcept>
#include <string>

#include "effects/NoticeEffectLink.h"
#include "platform/core/Engine.h"
#include "rules/Lottery.h"

namespace {
platform::GameObject& RequireObject(platform::Engine& e, const char* path) {
    if (platform::GameObject* o = e.FindNamed(path)) return *o;
    throw std::logic_error(std::string("CutInBrunch: no object \"") + path + "\"; build it with BuildNoticeEffects");
}
void SetShown(platform::GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}
}  // namespace

void CutInBrunch::Start() {
    auto& e = engine();
    if (!slotMachine) slotMachine = &RequireNoticeEffectLink(e, "CutInBrunch");
    CutInFaceEf = &RequireObject(e, kFacePath);
    CutInPoseEf = &RequireObject(e, kPosePath);
    CutInFaceAnimator = CutInFaceEf->GetComponent<platform::Animator>();
    CutInPoseAnimator = CutInPoseEf->GetComponent<platform::Animator>();
    if (!CutInFaceAnimator || !CutInPoseAnimator) throw std::logic_error("CutInBrunch: each cut-in needs an Animator");
    CutInFaceEf->SetActive(false);
    CutInPoseEf->SetActive(false);
}

void CutInBrunch::Update() {
    // The rules need not exist when Start runs; the link is asked again each frame until it has
    // them.
    if (!lottery) lottery = slotMachine->GetLottery();
    if (!lottery) return;
    const int pattern = lottery->CutInPattern;
    if (pattern == 2) SetShown(CutInFaceEf, lottery->CutInExpantion);
    if (pattern == 1) SetShown(CutInPoseEf, lottery->CutInExpantion);
    if (pattern != 1 && pattern != 2) {
        // A new spin clears the pattern: nothing may stay on screen.
        SetShown(CutInFaceEf, false);
        SetShown(CutInPoseEf, false);
        return;
    }
    if (!lottery->CutInExpantion) return;
    const platform::Animator* playing = pattern == 1 ? CutInPoseAnimator : CutInFaceAnimator;
    // normalizedTime counts passes, so 1.0 is the end of the first: at 1.02 the flag goes down,
    // and the next Update hides the object.
    if (playing->GetCurrentAnimatorStateInfo(0).normalizedTime > 1.0f) lottery->CutInExpantion = false;
}
