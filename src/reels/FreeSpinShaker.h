#pragma once
// FreeSpinShaker: the three-shaker choice shown before a free spin series.
// The shakers take touches only after the selection's intro animation has
// enabled them (ShakerTouchOn, bound to an animation event); a press turns
// touches off again, plays "Select" on the chosen shaker and "Out" on the
// two others. The choice is only shown: the count is drawn by the rules.
#include "platform/anim/AnimationEventReceiver.h"
#include "platform/anim/Animator.h"
#include "platform/core/Cloneable.h"
#include "platform/ui/Image.h"

class FreeSpinShaker : public platform::Cloneable<FreeSpinShaker>, public platform::AnimationEventReceiver {
public:
    platform::Image* ShakerButtonLImage = nullptr;
    platform::Image* ShakerButtonCImage = nullptr;
    platform::Image* ShakerButtonRImage = nullptr;
    platform::Animator* ShakerButtonLAnimator = nullptr;
    platform::Animator* ShakerButtonCAnimator = nullptr;
    platform::Animator* ShakerButtonRAnimator = nullptr;

    void Start() override;
    void ShakerTouchOn();
    void ShakerTouchOff();
    void OnclicShakerButtonL();
    void OnclicShakerButtonC();
    void OnclicShakerButtonR();

    // The event "ShakerTouchOn" of an animator on this object.
    void OnAnimationEvent(const platform::AnimationEvent& event) override;

private:
    void SetTouch(bool on);
    void Choose(platform::Animator* selected);
};
