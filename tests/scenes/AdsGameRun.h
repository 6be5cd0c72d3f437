#pragma once
// The game scene with the ad providers and the local clock the program
// gives it: the local promotions (or no ads), the build's ad settings, and a
// set clock for the time bonus. Headless, virtual time:
//
//   AdsGameRun g({.ads = {.loadSeconds = 0.5}});
//   g.Press("AdvertisementButton");
#include <memory>
#include <string>

#include "monetisation/AdSdkSettings.h"
#include "monetisation/AdsManager.h"
#include "platform/services/FixedLocalClock.h"
#include "platform/services/LocalAdSdk.h"
#include "platform/services/NullAdSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "support/GameSceneRun.h"

struct AdsGameRun {
    struct Options {
        platform::KeyValueStore* store = nullptr;
        platform::LocalAdSettings ads = {.loadSeconds = 0.5, .seed = 7};
        bool noAds = false;
        platform::DateTime now = platform::DateTime::FromLocal(2026, 12, 24, 12, 0, 0);
        std::uint64_t seed = 20261223;
        std::function<void(platform::Engine&)> services = nullptr;
        std::function<void(platform::Engine&)> detach = nullptr;
    };

    explicit AdsGameRun(Options o) : clock(o.now, 9 * 3600), local(o.ads), noAds(o.noAds) {
        AdsManager::ResetStatics();
        run = std::make_unique<GameSceneRun>(GameSceneRun::Options{
            .engineSeed = 3,
            .store = o.store,
            .seed = o.seed,
            .clock = &clock,
            .services =
                [this, extra = o.services](platform::Engine& e) {
                    e.Provide<AdSdkSettings>(settings);
                    e.Provide<platform::LocalClock>(clock);
                    if (noAds) {
                        none.Attach(e);
                    } else {
                        local.Attach(e);
                    }
                    if (extra) extra(e);
                },
            .detach =
                [this, extra = o.detach](platform::Engine& e) {
                    if (extra) extra(e);
                    if (noAds) {
                        none.Detach(e);
                    } else {
                        local.Detach(e);
                    }
                },
        });
        slot = run->slot;
        ads = run->engine.FindObject(AdsManager::kObjectName)->GetComponent<AdsManager>();
    }
    ~AdsGameRun() {
        run.reset();
        AdsManager::ResetStatics();
    }

    platform::Engine& engine() { return run->engine; }
    void Run(double seconds) { run->Run(seconds); }
    bool Shown(const char* path) { return run->Shown(path); }
    // Presses a shown button; false when there is none.
    bool Press(const char* path) {
        platform::GameObject* o = run->engine.FindObject(path);
        auto* b = o ? o->GetComponent<platform::Button>() : nullptr;
        return b && b->Press();
    }
    // A tap where the player sees `at` (reference units), through the hit
    // testing of an event system.
    void Tap(platform::Vec2 at) {
        if (!events_) {
            events_ = &run->engine.CreateObject("EventSystem");
            events_->AddComponent<platform::EventSystem>();
        }
        run->engine.input().InjectPointer(platform::PointerEvent::Kind::Press, at);
        run->Step();
        run->engine.input().InjectPointer(platform::PointerEvent::Kind::Release, at);
        run->Step();
    }
    double Money() const { return slot->lottery->money; }
    // Plays until the reels are idle again (a spin's presentation included).
    void RunUntilInput(double limit = 30) {
        PlayUntilInput(*slot, [this] { Run(1.0 / 60); }, static_cast<int>(limit * 60));
    }

    AdSdkSettings settings{std::string(86, 'k'), "0123456789abcdef", "00000000000000aa", "00000000000000bb"};
    platform::FixedLocalClock clock;
    platform::LocalAdSdk local;
    platform::NullAdSdk none;
    bool noAds;
    std::unique_ptr<GameSceneRun> run;
    SlotMachine* slot = nullptr;
    AdsManager* ads = nullptr;

private:
    platform::GameObject* events_ = nullptr;
};
