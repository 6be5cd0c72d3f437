/*
 * Chooses each frame what the medal popup offers, from the state AdsManager reports, and drives
 * the ready glow outside it. Update compares whether a video runs with the frame before to catch
 * the moment one ends, reads the bridge's flags then, and keeps the result in outcome_ while the
 * popup stays open.
 */
#include "scenes/AdPopupView.h"

#include "monetisation/AdSdkBridge.h"
#include "monetisation/AdsManager.h"
#include "platform/core/Engine.h"

namespace {
void Show(platform::GameObject* o, bool on) {
    // Update calls this every frame, so SetActive runs only on a change; unset pointers are
    // skipped.
    if (o && o->activeSelf() != on) o->SetActive(on);
}
}  // namespace

AdsManager* AdPopupView::Manager() const {
    platform::GameObject* o = engine().FindObject(AdsManager::kObjectName, true);
    return o ? o->GetComponent<AdsManager>() : nullptr;
}

void AdPopupView::Start() {
    if (!helpOverlay) helpOverlay = engine().FindObject("HelpMode", true);
}

void AdPopupView::Update() {
    const AdsManager* ads = Manager();
    const bool running = ads && ads->RewardVideoRunning();
    const bool ready = ads && ads->RewardVideoCanShow() && !running;
    const bool open = popup && popup->activeSelf();
    // How the video that just closed ended: the bridge's reward mark at its close.
    if (wasRunning_ && !running && ads && ads->adSdkBridge) {
        const AdSdkBridge& bridge = *ads->adSdkBridge;
        outcome_ = !bridge.GetClosedRewardVideoFlag() ? Outcome::None
                   : bridge.GetRewardedRewardVideoFlag() ? Outcome::Paid
                                                         : Outcome::EndedEarly;
    }
    // Stored after the test above, so a video's end is seen in one frame only.
    wasRunning_ = running;
    if (!open) outcome_ = Outcome::None;  // a reopened popup starts afresh
    if (open) {
        const bool burst = rewardEffect && rewardEffect->activeInHierarchy();
        // A ready video outranks the notes: thanks show only while no next video can.
        const bool note = !ready && !running && !burst;
        Show(watchButton, ready);
        Show(noVideo, note && outcome_ == Outcome::None);
        Show(videoPaid, note && outcome_ == Outcome::Paid);
        Show(videoEndedEarly, note && outcome_ == Outcome::EndedEarly);
    }
    const bool buttonUp = getMedalsButton && getMedalsButton->activeInHierarchy() &&
                          !(helpOverlay && helpOverlay->activeInHierarchy());
    Show(readyGlow, ready && !open && buttonUp);
}
