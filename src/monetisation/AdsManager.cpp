/*
 * Turns requests from the game into timed or sequenced calls on the AdSdkBridge. Update adds up
 * the time since the last interstitial and watches for a change of scene, while the banner and the
 * rewarded video run as routines that wait on the bridge's state and flags. The manager keeps no
 * ad state of its own: without a bridge its queries answer NONE, false or 0 and no ad is
 * requested.
 */
#include "monetisation/AdsManager.h"

#include "monetisation/AdSdkBridge.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace {
// Clears the running mark however the routine ends (also when it is
// destroyed with its component half-way).
struct RunningMark {
    // Refers to the manager's own field. Copying is deleted because the copy's destructor would
    // clear the mark while the routine still runs.
    bool& mark;
    explicit RunningMark(bool& m) : mark(m) { mark = true; }
    ~RunningMark() { mark = false; }
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;
};
}  // namespace

void AdsManager::Awake() {
    if (!adSdkBridge) adSdkBridge = GetComponent<AdSdkBridge>();
}

void AdsManager::Start() {
    AdsManager* first = Instance();
    if (first && first != this) {
        platform::Log::Debug("AdsManager: one already runs; this scene's copy removes itself");
        engine().Destroy(gameObject());
        // Returning here keeps the duplicate from being marked to survive scene loads as well.
        return;
    }
    engine().DontDestroyOnLoad(gameObject());
    if (!adSdkBridge) platform::Log::Warning("AdsManager: no AdSdkBridge beside it; no ads are shown");
}

void AdsManager::Update() {
    interstitialTimer += engine().time().unscaledDeltaTime();
    const void* scene = &engine().scenes().ActiveScene();
    // The address serves only as an identity and is never read through. On the first frame scene_
    // is null, so nothing is hidden.
    if (scene_ && scene != scene_) BannerHide();
    scene_ = scene;
}

// ---- banner ---------------------------------------------------------------------

void AdsManager::BannerShow() {
    // A request made while an earlier one still waits for the load adds no second routine.
    if (IsRoutineRunning(loadedShowBanner)) return;
    loadedShowBanner = StartRoutine(LoadedShowBanner(), "AdsManager.LoadedShowBanner");
}

platform::Routine AdsManager::LoadedShowBanner() {
    if (!adSdkBridge) co_return;
    if (adSdkBridge->GetBannerState() != AD_STATE::READY) {
        co_await platform::WaitUntil([this] { return adSdkBridge->GetBannerState() == AD_STATE::READY; });
    }
    adSdkBridge->ShowBanner();
    loadedShowBanner = {};
}

void AdsManager::BannerHide() {
    // The waiting routine goes first; left running, it would show the banner after this hide as
    // soon as the load finished.
    if (loadedShowBanner) StopRoutine(loadedShowBanner);
    loadedShowBanner = {};
    if (adSdkBridge) adSdkBridge->HideBanner();
}

// ---- interstitial ------------------------------------------------------------------

bool AdsManager::CheckInterstitialTimerShow() const { return interstitialTimer + 1e-6 >= kInterstitialInterval; }

platform::Routine AdsManager::ShowInterstitial(Step closedAction) {
    AddInterstitialCounter();
    // A request at 29 seconds asks for no ad and goes straight to the step below; one at 31
    // seconds starts the timer again from 0.
    if (CheckInterstitialTimerShow()) {
        platform::Log::Info("showAd");
        ResetTimer();
        ResetCounter();
        if (adSdkBridge) adSdkBridge->ShowInterstitial();
    }
    // Runs whether or not an ad was requested, so the caller's flow continues either way.
    if (closedAction) {
        platform::Log::Info("closedAction");
        co_await closedAction();
    }
}

void AdsManager::RequestInterstitial(Step closedAction) {
    StartRoutine(ShowInterstitial(std::move(closedAction)), "AdsManager.ShowInterstitial");
}

// ---- rewarded video ---------------------------------------------------------------

AD_STATE AdsManager::GetAdState() const { return adSdkBridge ? adSdkBridge->GetRewardVideoState() : AD_STATE::NONE; }
bool AdsManager::RewardVideoCanShow() const { return GetAdState() == AD_STATE::READY; }
bool AdsManager::RewardVideoClosed() const { return adSdkBridge && adSdkBridge->GetClosedRewardVideoFlag(); }
int AdsManager::UnpaidRewards() const { return adSdkBridge ? adSdkBridge->UnpaidRewards() : 0; }

void AdsManager::RewardPaid() {
    if (adSdkBridge) adSdkBridge->RewardPaid();
}

platform::Routine AdsManager::ShowRwardVideo(Step startAction, Step beforeRewardAction, Step rewardAction,
                                             Step afterRewardAction) {
    // Nothing ready, or a video already on its way: nothing runs.
    if (!RewardVideoCanShow() || rewardVideoRunning_) co_return;
    // Set before the first step can suspend, so a second request arriving during that step is
    // turned away. Each co_return below clears it through the destructor.
    RunningMark running(rewardVideoRunning_);
    if (startAction) co_await startAction();

    bool rewarded = false;
    // Readiness is tested again inside this call, since the start step may have taken many frames.
    if (!adSdkBridge->ShowRewardVideo()) {
        platform::Log::Info("AdsManager: the rewarded video could not be shown");
        co_return;
    }
    co_await adSdkBridge->waitForCloseRewardVideo;
    // The wait ends on a close or on a display failure; the closed flag tells the two apart.
    if (!adSdkBridge->GetClosedRewardVideoFlag()) {
        platform::Log::Info("AdsManager: the rewarded video failed to display");
        co_return;
    }
    // Taken before the next step runs: a reward reported during that step does not start the
    // reward step here and stays in the unpaid count.
    if (adSdkBridge->GetRewardedRewardVideoFlag()) rewarded = true;

    if (beforeRewardAction) co_await beforeRewardAction();
    // Without a reward only this step is skipped; the steps before and after it still run.
    if (rewarded && rewardAction) co_await rewardAction();
    if (afterRewardAction) co_await afterRewardAction();
}
