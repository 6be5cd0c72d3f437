/*
 * Checks the rules the ads manager adds on top of the bridge: the pause between interstitials, the
 * banner routine, the steps around a rewarded video and its life across scenes. Waiting is done by
 * routines, so a test starts one, plays frames and looks at what ran. The manager keeps static
 * state, which has to be reset around each engine; the fixture does so, and the scene test does it
 * by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsFixture.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

namespace {

// Runs ShowInterstitial at `at` real seconds since the last reset.
bool RequestShows(AdsFixture& ads) {
    // The counter is the manager's own record of the outcome: 0 after a show, one higher after a
    // refusal.
    const int before = ads.manager->GetInterstitialCounter();
    ads.manager->RequestInterstitial();
    // A request that showed resets the counter; one that did not raised it.
    return ads.manager->GetInterstitialCounter() == 0 && before >= 0;
}

// A step that records its name when it runs.
AdsManager::Step Record(std::vector<std::string>& log, std::string name) {
    // `log` is captured by reference and must outlive the routine; `name` is copied, because the
    // parameter is gone by the time the step runs.
    return [&log, name]() -> platform::Routine {
        log.push_back(name);
        // Makes the lambda a coroutine, as a step has to be, although it waits for nothing.
        co_return;
    };
}

}  // namespace

TEST(AdsManagerTest, AnInterstitialShowsAtMostEveryThirtyRealSeconds) {
    struct Case {
        float timeScale;
        double firstAt;    // seconds after start
        bool firstShows;
        double secondAfter;
        bool secondShows;
    };
    const Case cases[] = {
        {1.0f, 30.0, true, 29.5, false},  // exactly 30.0 s shows; the next one under 30 s later does not
        {1.0f, 29.5, false, 0.5, true},   // the timer was left running by the refused request
        {2.0f, 30.0, true, 15.0, false},  // x2 does not halve the 30 seconds
        {1.0f, 45.0, true, 30.0, true},
    };
    for (const Case& c : cases) {
        AdsFixture ads({.loadSeconds = 0.5, .interstitialCloseAfter = 0.0});
        ads.engine.time().SetTimeScale(c.timeScale);
        // The fixture has already played a frame; the reset makes `firstAt` count from zero, which
        // the row at exactly 30.0 s depends on.
        ads.manager->ResetTimer();
        ads.Run(c.firstAt);
        EXPECT_EQ(RequestShows(ads), c.firstShows) << "first at " << c.firstAt << ", x" << c.timeScale;
        // Compares the counter's verdict with what the provider really has on screen.
        EXPECT_EQ(ads.sdk.showing().has_value(), c.firstShows);
        ads.sdk.Close();
        // A show restarts the timer and a refusal does not. In the last row the 45 s before the
        // first show do not carry over: it is the new 30 s that allow the second.
        ads.Run(c.secondAfter);
        EXPECT_EQ(RequestShows(ads), c.secondShows) << "second after " << c.secondAfter << ", x" << c.timeScale;
        ads.sdk.Close();
    }
}

TEST(AdsManagerTest, TheBannerRoutineStartsOnceAndShowsTheBannerWhenItHasLoaded) {
    AdsFixture ads({.loadSeconds = 1.0});
    ads.Step();
    ads.manager->BannerShow();
    const platform::RoutineHandle first = ads.manager->loadedShowBanner;
    ads.manager->BannerShow();
    // An unchanged handle shows that the second call joined the waiting routine instead of
    // starting another.
    EXPECT_EQ(ads.manager->loadedShowBanner, first);
    EXPECT_TRUE(ads.manager->IsRoutineRunning(first));
    ads.Run(1.2);
    EXPECT_TRUE(ads.sdk.BannerVisible());
    // The routine ends by itself once the banner is up.
    EXPECT_FALSE(ads.manager->IsRoutineRunning(first));
    ads.manager->BannerHide();
    EXPECT_FALSE(ads.sdk.BannerVisible());

    // Hidden before it loaded: the routine stops and nothing shows later.
    AdsFixture early({.loadSeconds = 1.0});
    early.Step();
    early.manager->BannerShow();
    // Must stop the waiting routine as well, or the banner would appear when its load ends a
    // second later.
    early.manager->BannerHide();
    early.Run(1.2);
    EXPECT_FALSE(early.sdk.BannerVisible());
}

TEST(AdsManagerTest, ARewardedVideoRunsItsStepsAndTheRewardStepOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* what;
        double closeAfter;       // seconds after the request; < 0: never
        double displayFailRate;
        double requestAt;        // seconds after start
        std::vector<std::string> steps;
    };
    // Loading takes 0.5 s, so a request at 1.0 finds a video and one at 0.2 does not, and then not
    // even the start step runs. The video lasts 2 s: closing after 2.5 s is past its end and earns
    // the reward step, closing after 1.0 s skips it. A failed display stops after the start step.
    const std::vector<Case> cases = {
        {"watched to the end", 2.5, 0.0, 1.0, {"start", "before", "reward", "after"}},
        {"closed early", 1.0, 0.0, 1.0, {"start", "before", "after"}},
        {"fails to display", -1, 1.0, 1.0, {"start"}},
        {"nothing ready yet", -1, 0.0, 0.2, {}},
    };
    for (const Case& c : cases) {
        AdsFixture ads({.loadSeconds = 0.5, .displayFailRate = c.displayFailRate, .rewardedSeconds = 2.0});
        ads.Run(c.requestAt);
        std::vector<std::string> log;
        // Builds a new routine with new steps on each call, all writing to the one log, so steps
        // of a second run would show up as extra entries.
        auto start = [&] {
            return ads.manager->ShowRwardVideo(Record(log, "start"), Record(log, "before"), Record(log, "reward"),
                                               Record(log, "after"));
        };
        ads.manager->StartRoutine(start());
        // A second tap while the first video is on its way starts nothing.
        ads.manager->StartRoutine(start());
        if (c.closeAfter >= 0) {
            ads.Run(c.closeAfter);
            ads.sdk.Close();
        }
        // Gives the steps that follow the close time to run.
        ads.Run(1.0);
        EXPECT_EQ(log, c.steps) << c.what;
        // Holds for the failed and the unready rows too; a flag left set would block later
        // requests.
        EXPECT_FALSE(ads.manager->RewardVideoRunning()) << c.what << ": the routine ended";
    }
}

TEST(AdsManagerTest, OneManagerLivesAcrossSceneLoadsAndALaterScenesCopyRemovesItself) {
    // An instance left over from an earlier test would make this test's first manager look like
    // the copy.
    AdsManager::ResetStatics();
    ScopedSaveStore save;
    platform::Engine engine{9};
    // Both scenes share this builder, so loading "b" brings a second manager that has to remove
    // itself.
    auto build = [](platform::Scene& scene) {
        platform::GameObject& o = scene.CreateObject(AdsManager::kObjectName);
        o.AddComponent<AdSdkBridge>();
        o.AddComponent<AdsManager>();
        scene.CreateObject("Marker");
    };
    engine.scenes().RegisterScene("a", build);
    engine.scenes().RegisterScene("b", build);
    engine.scenes().LoadScene("a");
    for (int i = 0; i < 3; ++i) engine.Advance(1.0 / 60);
    AdsManager* first = engine.FindObject(AdsManager::kObjectName)->GetComponent<AdsManager>();
    first->BannerShow();
    // A full second in which the banner routine keeps waiting, so there is something for the scene
    // change to end.
    for (int i = 0; i < 60; ++i) engine.Advance(1.0 / 60);
    EXPECT_TRUE(first->IsRoutineRunning(first->loadedShowBanner)) << "no provider: the banner never loads";
    const double timer = first->GetInterstitialTime();
    engine.scenes().LoadScene("b");
    for (int i = 0; i < 3; ++i) engine.Advance(1.0 / 60);
    const auto managers = engine.FindObjectsOfType<AdsManager>(true);
    ASSERT_EQ(managers.size(), 1u);
    // The survivor must be the very object from scene "a", not a replacement that took over.
    EXPECT_EQ(managers.front(), first);
    EXPECT_GT(first->GetInterstitialTime(), timer) << "its timer counts across scenes";
    EXPECT_FALSE(first->IsRoutineRunning(first->loadedShowBanner)) << "the old scene's banner request ended with it";
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "b");
    engine.Shutdown();
    // Drops the static state now that its engine is shut down, so the next test starts without it.
    AdsManager::ResetStatics();
}
