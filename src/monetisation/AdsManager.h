#pragma once
// AdsManager: the game's one point of contact for ads (scene object
// "AdsManager", kept across scene loads). It lets an interstitial show at
// most once every 30 seconds, shows the banner once it has loaded, and runs
// a rewarded video as a sequence of steps the caller supplies.
//
// Contract:
//  - The interstitial timer counts real seconds (the unscaled frame time):
//    the x2 speed setting does not halve the 30 seconds. It is compared with
//    a tolerance far below one frame, so a request at 30.0 s shows.
//  - ShowRwardVideo runs its steps in order: nothing unless a video is ready;
//    the start step; the video, waiting for its close; the before-reward
//    step; the reward step only when the reward was reported by the close;
//    the after-reward step. Only one runs at a time: a second request while
//    one runs does nothing. A video that cannot be shown, or that fails to
//    display, ends the routine there (it never waits for a close that will
//    not come).
//  - One manager lives from its first scene to the end of the program: when
//    it starts it marks its object to survive scene loads, and a second one
//    (a later scene's copy) removes its own object.
//  - The banner belongs to the popups of a scene: when the active scene is
//    replaced, the banner is hidden (the next scene shows it again if it
//    wants it).
//  - Rewards reported after their video closed, or before a kill, are
//    counted by the bridge (UnpaidRewards) until someone pays them and says
//    so with RewardPaid.
#include <functional>

#include "monetisation/AD_STATE.h"
#include "platform/time/Routine.h"
#include "platform/core/SingletonComponent.h"

class AdSdkBridge;

class AdsManager : public platform::SingletonComponent<AdsManager> {
public:
    static constexpr const char* kObjectName = "AdsManager";
    static const char* TypeName() { return kObjectName; }

    // A step of an ad routine: a routine the manager runs and waits for.
    using Step = std::function<platform::Routine()>;
    static constexpr double kInterstitialInterval = 30.0;

    AdSdkBridge* adSdkBridge = nullptr;
    platform::RoutineHandle loadedShowBanner;
    double interstitialTimer = 0.0;
    int interstitialCounter = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    // ---- banner ------------------------------------------------------------------
    void BannerShow();
    platform::Routine LoadedShowBanner();
    void BannerHide();

    // ---- interstitial ----------------------------------------------------------
    platform::Routine ShowInterstitial(Step closedAction = nullptr);
    // Starts ShowInterstitial on this manager (callers in other scenes do
    // not own the routine).
    void RequestInterstitial(Step closedAction = nullptr);
    bool CheckInterstitialTimerShow() const;
    bool AnyInterstitialFlgON() const { return CheckInterstitialTimerShow(); }
    double GetInterstitialTime() const { return interstitialTimer; }
    void ResetTimer() { interstitialTimer = 0.0; }
    void AddInterstitialCounter() { ++interstitialCounter; }
    int GetInterstitialCounter() const { return interstitialCounter; }
    void ResetCounter() { interstitialCounter = 0; }
    bool CheckInterstitialCounterShow() const { return interstitialCounter % 2 == 0; }

    // ---- rewarded video --------------------------------------------------------
    AD_STATE GetAdState() const;
    bool RewardVideoCanShow() const;
    bool RewardVideoClosed() const;
    platform::Routine ShowRwardVideo(Step startAction, Step beforeRewardAction, Step rewardAction,
                                     Step afterRewardAction);
    // A ShowRwardVideo is between its first and its last step.
    bool RewardVideoRunning() const { return rewardVideoRunning_; }
    int UnpaidRewards() const;
    void RewardPaid();

private:
    bool rewardVideoRunning_ = false;
    const void* scene_ = nullptr;
};
