/*
 * Runs the ad bridge against the local provider and checks loading, retries, the banner, rewarded
 * videos and setups that cannot load. The tests ask for something through the bridge, advance
 * frames so that the provider's events arrive, and then read the bridge's state or the provider's
 * own counters. An ad kind goes from NONE to LOAD to READY, and falls back to LOAD while its next
 * ad is fetched.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AdsFixture.h"
#include "persistence/SaveManager.h"
#include "platform/core/Log.h"

using platform::AdKind;
using platform::LocalAdSettings;

namespace {

// Counts requests, including those that fail, which is what makes retries visible.
int Loads(AdsFixture& ads, AdKind kind) { return ads.sdk.loadsRequested(kind); }

}  // namespace

TEST(AdSdkBridgeTest, StartsTheSdkAndLoadsOneAdOfEachKindWithItsLogLines) {
    // Created before the fixture, whose constructor already plays a frame and would log unheard.
    platform::ScopedLogCapture log(platform::LogLevel::Info);
    AdsFixture ads({.loadSeconds = 1.0});
    ads.Step();
    EXPECT_TRUE(log.Contains("Start loading ads"));
    EXPECT_EQ(ads.bridge->GetInterstitialState(), AD_STATE::LOAD);
    EXPECT_EQ(ads.bridge->GetBannerState(), AD_STATE::LOAD);
    EXPECT_EQ(ads.bridge->GetRewardVideoState(), AD_STATE::LOAD);
    ads.Run(1.1);
    EXPECT_EQ(ads.bridge->GetInterstitialState(), AD_STATE::READY);
    EXPECT_EQ(ads.bridge->GetBannerState(), AD_STATE::READY);
    EXPECT_EQ(ads.bridge->GetRewardVideoState(), AD_STATE::READY);
    for (const char* line : {"OnInterstitialLoadedEvent()", "OnBannerAdLoadedEvent()", "OnRewardedAdLoadedEvent()"}) {
        // Exactly one line per kind: a doubled event or a second load would show here.
        EXPECT_EQ(log.Count(line), 1) << line;
    }
    // The key and the unit ids are secrets of the build.
    for (const auto& l : log.Lines()) {
        for (const std::string& secret : {ads.adSettings.sdkKey, ads.adSettings.bannerAdUnit,
                                          ads.adSettings.interstitialAdUnit, ads.adSettings.rewardedVideoAdUnit}) {
            EXPECT_EQ(l.text.find(secret), std::string::npos) << l.text;
        }
    }
}

// Every load fails: the retries come 2, 4, 8, 16, 32, 64 and 64 seconds
// after each failure, and a load that fills starts the count again.
TEST(AdSdkBridgeTest, SevenFailedLoadsAreRetriedAfterGrowingDelaysForBothKinds) {
    for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
        // Eight loads fail and the ninth fills, which gives eight gaps to measure.
        AdsFixture ads({.loadSeconds = 0.0, .failFirstLoads = 8});
        std::vector<double> loadTimes;
        int seen = 0;
        ads.RunUntil(
            [&] {
                if (Loads(ads, kind) > seen) {
                    seen = Loads(ads, kind);
                    // Unscaled time, since the delays are meant in real seconds.
                    loadTimes.push_back(ads.engine.time().unscaledTime());
                }
                return seen >= 9;
            },
            400);
        ASSERT_EQ(loadTimes.size(), 9u);
        // The delay doubles with each failure until it reaches 64 and then stays there. Together
        // that is 254 s, well inside the 400 s limit.
        const double expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
        // Allowed is the delay plus one frame, give or take one frame: the first gap may be 2.0 to
        // 2.033 s.
        for (std::size_t i = 0; i + 1 < loadTimes.size(); ++i) {
            // The failure is reported one frame after its load.
            EXPECT_NEAR(loadTimes[i + 1] - loadTimes[i], expected[i] + 1.0 / 60, 1.0 / 60 + 1e-6)
                << platform::AdKindName(kind) << " retry " << i + 1;
        }
        ads.Run(0.1);  // the ninth load fills
        const AdSdkBridge& b = *ads.bridge;
        EXPECT_EQ(kind == AdKind::Interstitial ? b.retryAttempt : b.rewardedVideoRetryAttempt, 0);
        EXPECT_EQ(kind == AdKind::Interstitial ? b.GetInterstitialState() : b.GetRewardVideoState(), AD_STATE::READY);
    }
}

TEST(AdSdkBridgeTest, RetryDelaysAreRealSecondsAtDoubleSpeed) {
    AdsFixture ads({.loadSeconds = 0.0, .failFirstLoads = 1});
    // In game time a 2 s delay would be over after one real second at this speed. A single request
    // after 1.9 s therefore proves that the wait ignores the time scale.
    ads.engine.time().SetTimeScale(2.0f);
    ads.Run(1.9);
    EXPECT_EQ(Loads(ads, AdKind::Interstitial), 1);
    ads.Run(0.2);
    EXPECT_EQ(Loads(ads, AdKind::Interstitial), 2);
}

TEST(AdSdkBridgeTest, TheBannerShowsOnlyOnceLoadedAndStaysLoaded) {
    AdsFixture ads({.loadSeconds = 1.0});
    ads.Step();
    // This early request is dropped, not remembered, so the banner needs a second call once it is
    // READY.
    ads.bridge->ShowBanner();
    ads.Run(1.2);
    EXPECT_FALSE(ads.sdk.BannerVisible()) << "a show before the banner loaded does nothing";
    ads.bridge->ShowBanner();
    EXPECT_TRUE(ads.sdk.BannerVisible());
    ads.bridge->HideBanner();
    EXPECT_FALSE(ads.sdk.BannerVisible());
    // Hiding keeps the loaded banner, so it can be shown again without a new load.
    EXPECT_EQ(ads.bridge->GetBannerState(), AD_STATE::READY);
}

TEST(AdSdkBridgeTest, ARewardedVideoThatFailsToDisplayIsNotClosedAndAClosedOneReadsLoadUntilTheNext) {
    AdsFixture ads({.loadSeconds = 1.0, .displayFailRate = 1.0});
    ads.Run(1.2);
    // True means the show was accepted, not that a video appeared; the display failure is reported
    // afterwards, and callers must check for it separately.
    ASSERT_TRUE(ads.bridge->ShowRewardVideo());
    ads.Step();
    EXPECT_FALSE(ads.bridge->GetClosedRewardVideoFlag());
    EXPECT_TRUE(ads.bridge->displayFailedRewardVideo);
    EXPECT_EQ(ads.bridge->GetRewardVideoState(), AD_STATE::LOAD);

    AdsFixture shown({.loadSeconds = 1.0, .rewardedSeconds = 2.0});
    shown.Run(1.2);
    ASSERT_TRUE(shown.bridge->ShowRewardVideo());
    shown.Step();
    EXPECT_EQ(shown.bridge->GetRewardVideoState(), AD_STATE::READY) << "it stays READY while shown";
    // Closed about a frame into a 2 s video, so no reward is due.
    shown.sdk.Close();
    shown.Step();
    EXPECT_TRUE(shown.bridge->GetClosedRewardVideoFlag());
    EXPECT_FALSE(shown.bridge->GetRewardedRewardVideoFlag()) << "closed before its end";
    EXPECT_EQ(shown.bridge->GetRewardVideoState(), AD_STATE::LOAD);
    // The next video takes 1.0 s to load, just inside this run.
    shown.Run(1.1);
    EXPECT_EQ(shown.bridge->GetRewardVideoState(), AD_STATE::READY);
}

TEST(AdSdkBridgeTest, ARewardIsSavedTheMomentItArrivesAndCountsOncePerVideo) {
    AdsFixture ads({.loadSeconds = 0.5, .rewardedSeconds = 2.0});
    ads.Run(0.6);
    ASSERT_TRUE(ads.bridge->ShowRewardVideo());
    // Runs past the 2 s end but leaves the video open, so the reward is seen to arrive before the
    // close.
    ads.Run(2.1);
    EXPECT_TRUE(ads.bridge->GetRewardedRewardVideoFlag());
    EXPECT_EQ(ads.bridge->UnpaidRewards(), 1);
    // Already in the save while the video is still open, so a game that is killed at this point
    // keeps the reward.
    EXPECT_EQ(SaveManager::LoadRewardVideoPending(), 1);
    ads.sdk.Close();
    ads.Step();
    // The close event must not add a second reward for the same video.
    EXPECT_EQ(ads.bridge->UnpaidRewards(), 1);
}

TEST(AdSdkBridgeTest, AKeyOfTheWrongFormOrNoProviderLoadsNothing) {
    platform::ScopedLogCapture log(platform::LogLevel::Info);
    ScopedSaveStore save;
    // Built by hand because the fixture supplies a well-formed key. Here just the key is
    // malformed; the unit ids match the fixture's.
    AdSdkSettings settings{"not-a-key", "0123456789abcdef", "00000000000000aa", "00000000000000bb"};
    platform::Engine engine{5};
    platform::LocalAdSdk sdk({.seed = 3});
    engine.Provide<AdSdkSettings>(settings);
    sdk.Attach(engine);
    auto& bridge = engine.CreateObject("AdsManager").AddComponent<AdSdkBridge>();
    // Two seconds of frames, ample time for a load to begin if the key were accepted.
    for (int i = 0; i < 120; ++i) engine.Advance(1.0 / 60);
    EXPECT_EQ(bridge.GetInterstitialState(), AD_STATE::NONE);
    EXPECT_TRUE(log.Contains("SDK key of this build is not of the expected form"));
    // The message names the problem without printing the key itself.
    EXPECT_FALSE(log.Contains("not-a-key"));
    // The engine shuts down before the provider is detached, in the same order as the fixture's
    // destructor.
    engine.Shutdown();
    sdk.Detach(engine);

    // With neither settings nor provider the bridge stays at NONE, and both show calls simply
    // return false.
    platform::Engine bare{6};
    auto& alone = bare.CreateObject("AdsManager").AddComponent<AdSdkBridge>();
    bare.Advance(1.0 / 60);
    EXPECT_EQ(alone.GetRewardVideoState(), AD_STATE::NONE);
    EXPECT_FALSE(alone.ShowRewardVideo());
    EXPECT_FALSE(alone.ShowInterstitial());
    bare.Shutdown();
}
