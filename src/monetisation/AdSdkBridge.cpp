/*
 * Turns the provider's callbacks into state that other code can poll, and drives loading from
 * those same callbacks. Start hooks the initialisation event, and that event registers the other
 * handlers and requests the first ads. For interstitials and rewarded videos, a loaded event gives
 * READY, a failed load starts a delayed retry, and hiding an ad or failing to display it requests
 * the next one. Rewards take their own path: they are counted and saved when reported, and leave
 * the count through RewardPaid.
 */
#include "monetisation/AdSdkBridge.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "monetisation/AdSdkSettings.h"
#include "persistence/MedalJournal.h"
#include "persistence/SaveManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/SystemInfo.h"

using platform::AdEvent;
using platform::AdKind;

// The first failure gives 2 seconds and the fifth 32; from the sixth on min holds the exponent at
// 6, so the ninth still waits 64.
double AdSdkBridge::RetryDelay(int attempts) { return std::pow(2.0, std::min(kMaxRetryExponent, attempts)); }

void AdSdkBridge::SetUnitID() {
    const auto* settings = engine().Find<AdSdkSettings>();
    bannerAdUnits[0] = settings ? settings->bannerAdUnit : std::string();
    interstitialAdUnits[0] = settings ? settings->interstitialAdUnit : std::string();
    rewardedVideoAdUnits[0] = settings ? settings->rewardedVideoAdUnit : std::string();
}

void AdSdkBridge::Start() {
    SetUnitID();
    // Read before the provider is looked up, so rewards left from an earlier run are counted even
    // when this run shows no ads. A failed read leaves the count as it was, and the ads still
    // start.
    try {
        unpaidRewards_ = SaveManager::LoadRewardVideoPending();
    } catch (const std::exception& e) {
        platform::Log::Warning(std::string("AdSdkBridge: unpaid rewards cannot be read: ") + e.what());
    }
    sdk_ = engine().Find<platform::AdSdk>();
    if (!sdk_) {
        platform::Log::Info("AdSdkBridge: no ad provider in this run; no ads are shown");
        return;
    }
    // Handlers reach this component only while it lives: the provider may
    // outlive it (tests, the end of the program).
    auto token = lifetimeToken();
    sdk_->SetInitializedHandler([this, token] {
        if (token->alive) OnSdkInitialized();
    });
    const auto* settings = engine().Find<AdSdkSettings>();
    sdk_->SetSdkKey(settings ? settings->sdkKey : std::string());
    sdk_->SetUserId(kUserId);
    sdk_->Initialize();
}

void AdSdkBridge::OnDestroy() {
    if (!sdk_) return;
    sdk_->SetInitializedHandler(nullptr);
    // Walks the pairs of kind and event by number, so a handler added in RegisterHandlers needs no
    // matching line here. This relies on both enums counting up from 0 to MAX.
    for (int k = 0; k < static_cast<int>(AdKind::MAX); ++k) {
        for (int e = 0; e < static_cast<int>(AdEvent::MAX); ++e) {
            sdk_->SetEventHandler(static_cast<AdKind>(k), static_cast<AdEvent>(e), nullptr);
        }
    }
    sdk_ = nullptr;
}

void AdSdkBridge::OnSdkInitialized() {
    if (platform::SystemInfo::IsDevelopmentBuild()) sdk_->ShowMediationDebugger();
    platform::Log::Info("Start loading ads");
    // Comes before the loads, so a result that arrives at once finds its handler.
    RegisterHandlers();
    LoadInterstitial();
    InitializeBannerAds();
    LoadRewardedAd();
}

// Wraps work so that it runs only while this component is alive: the token is held by value and
// can be checked after the component is gone, whereas the pointer captured inside work cannot be
// used then. The provider's string argument is dropped, and a null work means the event is only
// logged.
void AdSdkBridge::Handle(AdKind kind, AdEvent event, const char* logLine, std::function<void()> work) {
    auto token = lifetimeToken();
    sdk_->SetEventHandler(kind, event, [token, logLine, work = std::move(work)](const std::string&) {
        if (!token->alive) return;
        platform::Log::Info(logLine);
        if (work) work();
    });
}

void AdSdkBridge::RegisterHandlers() {
    Handle(AdKind::Banner, AdEvent::Loaded, "OnBannerAdLoadedEvent()", [this] { bannerState = AD_STATE::READY; });
    Handle(AdKind::Banner, AdEvent::LoadFailed, "OnBannerAdLoadFailedEvent()", nullptr);
    Handle(AdKind::Banner, AdEvent::Clicked, "OnBannerAdClickedEvent()", nullptr);
    Handle(AdKind::Banner, AdEvent::RevenuePaid, "OnBannerAdRevenuePaidEvent()", nullptr);
    Handle(AdKind::Banner, AdEvent::Expanded, "OnBannerAdExpandedEvent()", nullptr);
    Handle(AdKind::Banner, AdEvent::Collapsed, "OnBannerAdCollapsedEvent()", nullptr);

    Handle(AdKind::Interstitial, AdEvent::Loaded, "OnInterstitialLoadedEvent()", [this] {
        interstitialState = AD_STATE::READY;
        retryAttempt = 0;
    });
    Handle(AdKind::Interstitial, AdEvent::LoadFailed, "OnInterstitialLoadFailedEvent()", [this] {
        ++retryAttempt;
        // The count was raised first, so the delay after one failure is 2^1 seconds. The state
        // stays LOAD during the wait, so ShowInterstitial refuses until a load succeeds.
        StartRoutine(RetryLoad(false, RetryDelay(retryAttempt)), "AdSdkBridge.RetryInterstitial");
    });
    Handle(AdKind::Interstitial, AdEvent::Displayed, "OnInterstitialDisplayedEvent()", [this] {
        interstitialState = AD_STATE::SHOW;
        closedInterstitial = false;
    });
    Handle(AdKind::Interstitial, AdEvent::DisplayFailed, "OnInterstitialAdFailedToDisplayEvent()",
           [this] { LoadInterstitial(); });
    Handle(AdKind::Interstitial, AdEvent::Clicked, "OnInterstitialClickedEvent()", nullptr);
    Handle(AdKind::Interstitial, AdEvent::Hidden, "OnInterstitialHiddenEvent()", [this] {
        closedInterstitial = true;
        LoadInterstitial();
    });

    Handle(AdKind::Rewarded, AdEvent::Loaded, "OnRewardedAdLoadedEvent()", [this] {
        rewardVideoState = AD_STATE::READY;
        rewardedVideoRetryAttempt = 0;
    });
    Handle(AdKind::Rewarded, AdEvent::LoadFailed, "OnRewardedAdLoadFailedEvent()", [this] {
        ++rewardedVideoRetryAttempt;
        StartRoutine(RetryLoad(true, RetryDelay(rewardedVideoRetryAttempt)), "AdSdkBridge.RetryRewarded");
    });
    Handle(AdKind::Rewarded, AdEvent::Displayed, "OnRewardedAdDisplayedEvent()", [this] {
        rewardedRewardVideo = false;
        closedRewardVideo = false;
    });
    Handle(AdKind::Rewarded, AdEvent::DisplayFailed, "OnRewardedAdFailedToDisplayEvent()", [this] {
        displayFailedRewardVideo = true;
        LoadRewardedAd();
    });
    Handle(AdKind::Rewarded, AdEvent::Clicked, "OnRewardedAdClickedEvent()", nullptr);
    Handle(AdKind::Rewarded, AdEvent::Hidden, "OnRewardedAdHiddenEvent()", [this] {
        // Requesting the next video replaces the old READY before the flag is raised, so whoever
        // sees the closed flag does not mistake the finished video's state for a new one.
        LoadRewardedAd();
        closedRewardVideo = true;
    });
    // The reward is saved before anything else runs, the log line
    // included: a kill between the provider's report and the save would
    // lose what the player watched the video for.
    auto token = lifetimeToken();
    sdk_->SetEventHandler(AdKind::Rewarded, AdEvent::RewardReceived, [this, token](const std::string&) {
        if (!token->alive) return;
        OnRewardReceived();
        platform::Log::Info("OnRewardedAdReceivedRewardEvent()");
    });
    Handle(AdKind::Rewarded, AdEvent::RevenuePaid, "OnRewardedAdRevenuePaidEvent()", nullptr);
}

void AdSdkBridge::OnRewardReceived() {
    if (rewardedRewardVideo) return;  // the same video's reward, reported again
    // Cleared by the next ShowRewardVideo or Displayed event, so a later video can earn again.
    rewardedRewardVideo = true;
    ++unpaidRewards_;
    try {
        SaveManager::SaveRewardVideoPending(unpaidRewards_);
    } catch (const std::exception& e) {
        // Kept in memory: it is still paid in this run.
        platform::Log::Error(std::string("AdSdkBridge: the earned reward could not be saved: ") + e.what());
    }
}

// Lowers only the count in memory, and not below 0 when nothing is owed.
void AdSdkBridge::RewardPaid() { unpaidRewards_ = std::max(0, unpaidRewards_ - 1); }

platform::Routine AdSdkBridge::RetryLoad(bool rewarded, double seconds) {
    // The due moment is on the unscaled clock: a first failure at 100.0 is due at 102.0, whatever
    // the game speed.
    const double due = engine().time().unscaledTime() + seconds;
    // A frame's worth of rounding must not cost a whole frame.
    co_await platform::WaitUntil([this, due] { return engine().time().unscaledTime() + 1e-9 >= due; });
    if (rewarded) {
        LoadRewardedAd();
    } else {
        LoadInterstitial();
    }
}

void AdSdkBridge::ShowBanner() {
    if (!sdk_ || (bannerState != AD_STATE::READY && bannerState != AD_STATE::SHOW)) return;
    sdk_->ShowBanner(bannerAdUnits[0]);
}

void AdSdkBridge::HideBanner() {
    if (!sdk_ || (bannerState != AD_STATE::READY && bannerState != AD_STATE::SHOW)) return;
    sdk_->HideBanner(bannerAdUnits[0]);
}

bool AdSdkBridge::ShowInterstitial() {
    // Both checks are needed: the state is what the last event said, while the provider is asked
    // whether the ad can be shown now.
    if (!sdk_ || interstitialState != AD_STATE::READY || !sdk_->IsInterstitialReady(interstitialAdUnits[0])) {
        return false;
    }
    sdk_->ShowInterstitial(interstitialAdUnits[0]);
    return true;
}

bool AdSdkBridge::ShowRewardVideo() {
    if (!sdk_ || rewardVideoState != AD_STATE::READY || !sdk_->IsRewardedAdReady(rewardedVideoAdUnits[0])) {
        return false;
    }
    // The video's start is journaled first: its reward is paid only when
    // the journal shows a video it belongs to. A start that cannot be saved
    // shows no video, so no reward is ever earned without its cause.
    if (MedalJournal* journal = SaveManager::AttachedJournal()) {
        try {
            platform::StoreTransaction start = SaveManager::Transaction();
            // The mark records the medal count as it stands, and Commit must return before
            // ShowRewardedAd is reached. Without an attached journal the whole step is skipped and
            // the video still shows.
            journal->AppendMark(MedalCause::VideoStart, SaveManager::LoadHaveMedalNum());
            start.Commit();
        } catch (const std::exception& e) {
            platform::Log::Error(std::string("AdSdkBridge: the video start could not be saved; no video is shown: ") +
                                 e.what());
            return false;
        }
    }
    // Cleared before the video is shown: a flag left from the previous one would end
    // waitForCloseRewardVideo at once or make the new reward look like a repeat.
    rewardedRewardVideo = false;
    closedRewardVideo = false;
    displayFailedRewardVideo = false;
    sdk_->ShowRewardedAd(rewardedVideoAdUnits[0]);
    return true;
}

void AdSdkBridge::LoadInterstitial() {
    if (!sdk_) return;
    // Set before the request, so a Loaded event that arrives inside the call is not overwritten
    // with LOAD.
    interstitialState = AD_STATE::LOAD;
    sdk_->LoadInterstitial(interstitialAdUnits[0]);
}

void AdSdkBridge::LoadRewardedAd() {
    if (!sdk_) return;
    rewardVideoState = AD_STATE::LOAD;
    sdk_->LoadRewardedAd(rewardedVideoAdUnits[0]);
}

void AdSdkBridge::InitializeBannerAds() {
    if (!sdk_) return;
    // READY comes from the banner's Loaded event; until then ShowBanner and HideBanner do nothing,
    // and a refused request is not remembered.
    bannerState = AD_STATE::LOAD;
    sdk_->CreateBanner(bannerAdUnits[0], platform::BannerPosition::BottomCenter);
    sdk_->SetBannerBackgroundColor(bannerAdUnits[0], platform::Color{0, 0, 0, 0});
}
