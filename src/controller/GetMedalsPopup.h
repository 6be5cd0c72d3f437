#pragma once
// GetMedalsPopup: the GET MEDALS popup of the slot machine controller, with
// its watch-video button, the rewarded video's 500 medals and their effect,
// the rewards reported after their video closed, and the calls into the ads
// manager (interstitial and banner) that the other popups make. The medals
// themselves are granted by the controller (SlotMachine::OnClickMedalInit),
// one store transaction with their journal record.
#include "monetisation/AdsManager.h"
#include "platform/core/GameObject.h"
#include "platform/time/Routine.h"

class SlotMachine;

class GetMedalsPopup {
public:
    explicit GetMedalsPopup(SlotMachine& machine) : machine_(&machine) {}
    // A copied controller binds its copy to itself (SlotMachine::Clone).
    void Bind(SlotMachine& machine) { machine_ = &machine; }

    // The ads manager (kept across scenes on "AdsManager"); without one the
    // ad calls do nothing and the watch button stays hidden.
    AdsManager* adsManager = nullptr;
    // The popup and its watch-video button; the press flash and the glow
    // over GET MEDALS (hidden when the popup or help opens); the reward's
    // burst.
    platform::GameObject* adPopupBg = nullptr;
    platform::GameObject* adButton = nullptr;
    platform::GameObject* GetMedalPushEffect = nullptr;
    platform::GameObject* GetMedalEffect = nullptr;
    platform::GameObject* GetMedalEffect_Reward = nullptr;

    // GET MEDALS: opens the popup (the watch button only when a video can
    // show) with the banner.
    void OnclickAdPopupBgShow();
    void OnclickAdPopupBgHide();
    // The watch-video button.
    void OnClickShowInterstitial();
    // The reward step of the rewarded video: 500 medals and their effect.
    platform::Routine EndRewardVideoEvent();
    // Fixed step: a reward reported after its video closed, or before the
    // game was closed, is paid once the machine is idle.
    void ClaimUnpaidRewards();
    // An interstitial request (shown at most every 30 s) and the banner.
    void ShowInterstitial();
    void ShowBanner(bool isOn);

private:
    SlotMachine* machine_;
    bool rewardClaimRunning_ = false;
};
