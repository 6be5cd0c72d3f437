/*
 * Touch is switched through the images' raycastTarget and the choice is shown through animator
 * triggers. Start turns touch off, the animation event turns it on, and Choose turns it off again.
 */
#include "reels/FreeSpinShaker.h"

void FreeSpinShaker::Start() { ShakerTouchOff(); }

void FreeSpinShaker::ShakerTouchOn() { SetTouch(true); }
void FreeSpinShaker::ShakerTouchOff() { SetTouch(false); }

void FreeSpinShaker::SetTouch(bool on) {
    for (platform::Image* image : {ShakerButtonLImage, ShakerButtonCImage, ShakerButtonRImage}) {
        if (image) image->raycastTarget = on;
    }
}

void FreeSpinShaker::Choose(platform::Animator* selected) {
    // Comes before the triggers, so the images stop being raycast targets as soon as one shaker is
    // chosen.
    ShakerTouchOff();
    for (platform::Animator* a : {ShakerButtonLAnimator, ShakerButtonCAnimator, ShakerButtonRAnimator}) {
        if (a) a->SetTrigger(a == selected ? "Select" : "Out");
    }
}

void FreeSpinShaker::OnclicShakerButtonL() { Choose(ShakerButtonLAnimator); }
void FreeSpinShaker::OnclicShakerButtonC() { Choose(ShakerButtonCAnimator); }
void FreeSpinShaker::OnclicShakerButtonR() { Choose(ShakerButtonRAnimator); }

void FreeSpinShaker::OnAnimationEvent(const platform::AnimationEvent& event) {
    if (event.name == "ShakerTouchOn") ShakerTouchOn();
}
