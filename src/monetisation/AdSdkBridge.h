#pragma once
// AdSdkBridge: the only component that talks to the ad mediation SDK (the
// engine's AdSdk service). It initialises the SDK, keeps one ad of each kind
// loaded, retries failed loads after 2, 4, 8, 16, 32 and then 64 seconds,
// and turns the SDK's events into a state per ad kind and a few flags that
// the ads manager polls. It has no user interface of its own.
//
// Contract:
//  - Every event handler writes its one log line ("OnBannerAdLoadedEvent()"
//    ...) and then does its work; the key and the unit ids are never logged.
//  - Retry delays are real seconds: the game's x2 speed does not hurry the
//    ad network.
//  - Without an AdSdk service the bridge says so once and every state stays
//    NONE, so nothing is ever shown.
//  - A rewarded video's reward is kept until it is paid: the count of
//    reported, unpaid rewards is saved the moment the reward arrives
//    (SaveManager::SaveRewardVideoPending) and lowered by whoever pays it, in
//    the paying transaction (see AdsManager::RewardPaid). A second reward
//    event for the same video counts once.
//  - A rewarded video that fails to display leaves closedRewardVideo false
//    and sets displayFailedRewardVideo, so a waiting routine can end.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "monetisation/AD_STATE.h"
#include "platform/services/AdSdk.h"
#include "platform/core/Component.h"
#include "platform/time/RoutineWaits.h"

class AdSdkBridge : public platform::Component {
public:
    static constexpr const char* kUserId = "USER_ID";
    // The longest retry delay is 2 to this power seconds.
    static constexpr int kMaxRetryExponent = 6;

    std::array<std::string, 1> bannerAdUnits;
    std::array<std::string, 1> interstitialAdUnits;
    std::array<std::string, 1> rewardedVideoAdUnits;
    AD_STATE bannerState = AD_STATE::NONE;
    AD_STATE interstitialState = AD_STATE::NONE;
    AD_STATE rewardVideoState = AD_STATE::NONE;
    std::vector<std::function<void()>> rewardedAction;
    bool closedInterstitial = false;
    bool rewardedRewardVideo = false;
    bool closedRewardVideo = false;
    int retryAttempt = 0;
    int rewardedVideoRetryAttempt = 0;
    bool displayFailedRewardVideo = false;

    // Holds while the current rewarded video is neither closed nor failed to
    // display.
    class CloseRewardVideoWait : public platform::WaitObject {
    public:
        explicit CloseRewardVideoWait(const AdSdkBridge& bridge) : bridge_(bridge) {}
        bool keepWaiting() override { return !bridge_.closedRewardVideo && !bridge_.displayFailedRewardVideo; }

    private:
        const AdSdkBridge& bridge_;
    };
    CloseRewardVideoWait waitForCloseRewardVideo{*this};

    void Start() override;
    void OnDestroy() override;

    // ---- for the ads manager ---------------------------------------------------
    AD_STATE GetBannerState() const { return bannerState; }
    AD_STATE GetInterstitialState() const { return interstitialState; }
    AD_STATE GetRewardVideoState() const { return rewardVideoState; }
    void ShowBanner();
    void HideBanner();
    bool ShowInterstitial();
    bool GetClosedInterstitialFlag() const { return closedInterstitial; }
    bool ShowRewardVideo();
    bool GetClosedRewardVideoFlag() const { return closedRewardVideo; }
    bool GetRewardedRewardVideoFlag() const { return rewardedRewardVideo; }
    void AddRewardedAction(std::function<void()> action) { rewardedAction.push_back(std::move(action)); }
    void LoadInterstitial();
    void LoadRewardedAd();
    void InitializeBannerAds();
    // Rewards reported and not yet paid.
    int UnpaidRewards() const { return unpaidRewards_; }
    // One reward was paid (its saved count was lowered in the paying
    // transaction); the count here follows.
    void RewardPaid();

    void SetUnitID();
    // Retry delay after `attempts` consecutive failures: 2^min(6, attempts) s.
    static double RetryDelay(int attempts);

private:
    platform::AdSdk* sdk_ = nullptr;
    int unpaidRewards_ = 0;

    void OnSdkInitialized();
    void RegisterHandlers();
    void Handle(platform::AdKind kind, platform::AdEvent event, const char* logLine, std::function<void()> work);
    platform::Routine RetryLoad(bool rewarded, double seconds);
    void OnRewardReceived();
};
