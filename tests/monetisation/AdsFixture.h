#pragma once
// An engine with the local ad provider, the build's ad settings and a fresh
// save store, and an "AdsManager" object with its bridge, advanced in frames
// of real time:
//
//   AdsFixture ads({.loadSeconds = 0.5});
//   ads.Run(1.0);
//   EXPECT_TRUE(ads.manager->RewardVideoCanShow());
#include "monetisation/AdSdkBridge.h"
#include "monetisation/AdSdkSettings.h"
#include "monetisation/AdsManager.h"
#include "persistence/ScopedSaveStore.h"
#include "platform/core/Engine.h"
#include "platform/services/LocalAdSdk.h"

struct AdsFixture {
    explicit AdsFixture(platform::LocalAdSettings settings = {}) : sdk(WithSeed(settings)) {
        AdsManager::ResetStatics();
        engine.Provide<AdSdkSettings>(adSettings);
        sdk.Attach(engine);
        platform::GameObject& o = engine.CreateObject(AdsManager::kObjectName);
        bridge = &o.AddComponent<AdSdkBridge>();
        manager = &o.AddComponent<AdsManager>();
        Step();
    }
    ~AdsFixture() {
        engine.Shutdown();
        sdk.Detach(engine);
        AdsManager::ResetStatics();
    }
    AdsFixture(const AdsFixture&) = delete;
    AdsFixture& operator=(const AdsFixture&) = delete;

    static platform::LocalAdSettings WithSeed(platform::LocalAdSettings s) {
        if (s.seed == 0) s.seed = 11;
        return s;
    }
    void Step(double seconds = 1.0 / 60) { engine.Advance(seconds); }
    void Run(double seconds, double fps = 60) {
        for (int i = 0; i < static_cast<int>(seconds * fps + 0.5); ++i) Step(1.0 / fps);
    }
    // Plays frames until `done` holds, at most `limit` seconds; true if it did.
    template <class F>
    bool RunUntil(F done, double limit = 120) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    ScopedSaveStore save;
    AdSdkSettings adSettings{std::string(86, 'k'), "0123456789abcdef", "00000000000000aa", "00000000000000bb"};
    platform::Engine engine{5};
    platform::LocalAdSdk sdk;
    AdSdkBridge* bridge = nullptr;
    AdsManager* manager = nullptr;
};
