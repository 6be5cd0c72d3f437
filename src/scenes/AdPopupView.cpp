/*
 * Turns one readiness test, that a video can show and none is running, into the visibility of the
 * watch button, the no-video note and the glow; a missing ads manager counts as not ready.
 */
#include "scenes/AdPopupView.h"

#include "monetisation/AdsManager.h"
#include "platform/core/Engine.h"

namespace {
void Show(platform::GameObject* o, bool on) {
    // Skips null objects and those already in the wanted state, so SetActive runs only on a
    // change.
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
    const bool ready = ads && ads->RewardVideoCanShow() && !ads->RewardVideoRunning();
    const bool open = popup && popup->activeSelf();
    if (open) {
        Show(watchButton, ready);
        Show(noVideo, !ready);
    }
    const bool buttonUp = getMedalsButton && getMedalsButton->activeInHierarchy() &&
                          !(helpOverlay && helpOverlay->activeInHierarchy());
    Show(readyGlow, ready && !open && buttonUp);
}
