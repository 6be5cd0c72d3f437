// GetMedalsPopup: the ad popup of GET MEDALS with its watch-video button, the
// rewarded video's 500 medals, and the calls into the ads manager that the
// other popups, the spin start and the free spin result make.
#include "controller/GetMedalsPopup.h"

#include "controller/SlotMachine.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {
void Show(platform::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void GetMedalsPopup::ShowInterstitial() {
    if (adsManager) adsManager->RequestInterstitial();
}

void GetMedalsPopup::ShowBanner(bool isOn) {
    if (!adsManager) return;
    if (isOn) {
        adsManager->BannerShow();
    } else {
        adsManager->BannerHide();
    }
}

void GetMedalsPopup::OnclickAdPopupBgShow() {
    Show(GetMedalPushEffect, false);
    Show(GetMedalEffect, false);
    Show(GetMedalEffect_Reward, false);
    Show(adButton, adsManager && adsManager->RewardVideoCanShow());
    Show(adPopupBg, true);
    ShowBanner(true);
}

void GetMedalsPopup::OnclickAdPopupBgHide() {
    Show(adPopupBg, false);
    ShowBanner(false);
}

void GetMedalsPopup::OnClickShowInterstitial() {
    if (!adsManager || !adsManager->RewardVideoCanShow() || adsManager->RewardVideoRunning()) return;
    machine_->StartRoutine(adsManager->ShowRwardVideo(nullptr, nullptr, [this] { return EndRewardVideoEvent(); }, nullptr),
                 "SlotMachine.ShowRwardVideo");
}

platform::Routine GetMedalsPopup::EndRewardVideoEvent() {
    machine_->OnClickMedalInit();
    Show(GetMedalEffect_Reward, true);
    co_await platform::NextFrame{};
}

void GetMedalsPopup::ClaimUnpaidRewards() {
    if (!adsManager || rewardClaimRunning_ || adsManager->UnpaidRewards() <= 0 || adsManager->RewardVideoRunning()) {
        return;
    }
    // Paid on the idle machine only: a spin's settlement and its balance
    // label go first.
    if (!machine_->GetIsInput() || machine_->isFreeSpinDuring) return;
    platform::Log::Info("SlotMachine: paying a rewarded video's reward that arrived after its video");
    rewardClaimRunning_ = true;
    machine_->StartRoutine(
        [](GetMedalsPopup* self, int owed) -> platform::Routine {
            co_await self->EndRewardVideoEvent();
            // A grant the store refused is tried again later, not every step.
            if (self->adsManager && self->adsManager->UnpaidRewards() >= owed) co_await platform::WaitForSeconds(30.0);
            self->rewardClaimRunning_ = false;
        }(this, adsManager->UnpaidRewards()),
        "SlotMachine.ClaimUnpaidReward");
}
