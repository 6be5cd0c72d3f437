#pragma once
// The program's services around the scenes of the darts mode and the bonus
// game, headless with virtual time: every scene of the catalogue registered
// (so the moves between the slot, the darts scene and the bonus scene play
// as in the game), a save session over a store, launch options and seeds,
// and the scene to start in:
//
//   FeatureSceneRun run({.scene = "Darts_mode_game", .store = &store});
//   run.Press("ThrowDarts1");
//   run.Run(3.0);
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "persistence/SaveSession.h"
#include "platform/anim/AnimationServices.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LaunchSettings.h"
#include "platform/core/Scene.h"
#include "platform/services/FixedLocalClock.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/GameLaunchOptions.h"
#include "scenes/SceneCatalog.h"

struct FeatureSceneRun {
    struct Options {
        std::string scene = "game";
        platform::KeyValueStore* store = nullptr;  // the run's own when null
        std::uint64_t engineSeed = 3;
        std::uint64_t seed = 20261223;  // the rules' seed
        GameLaunchOptions launch = {};
        // Further systems (a renderer...), given the engine before the scene
        // loads; `detach` undoes them once it has shut down.
        std::function<void(platform::Engine&)> services = nullptr;
        std::function<void(platform::Engine&)> detach = nullptr;
        // The language the player chose, written when the store has none
        // (Japanese unless told); nullopt leaves a first start to the
        // system's language, as the scene builders choose it.
        std::optional<int> language = 0;
    };

    explicit FeatureSceneRun(Options o)
        : store(o.store ? *o.store : ownStore),
          session(store, clock),
          engine(o.engineSeed),
          animation(engine),
          launch(o.launch),
          settings{o.seed, true, {}},
          detach_(std::move(o.detach)) {
        engine.Provide<platform::LaunchSettings>(settings);
        engine.Provide<SaveSession>(session);
        engine.Provide<GameLaunchOptions>(launch);
        audio.sounds().AddGameSounds();
        audio.Attach(engine);
        if (o.services) o.services(engine);
        if (o.language && !store.HasKey("language_type")) store.SetInt("language_type", *o.language);
        SceneCatalog::RegisterAll(engine.scenes());
        engine.scenes().LoadScene(o.scene);
        Step();
        Step();
    }
    ~FeatureSceneRun() {
        engine.Shutdown();
        if (detach_) detach_(engine);
        audio.Detach(engine);
    }
    FeatureSceneRun(const FeatureSceneRun&) = delete;
    FeatureSceneRun& operator=(const FeatureSceneRun&) = delete;

    void Step() { engine.Advance(1.0 / 60); }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Step();
    }
    // Plays frames until `done` holds (true) or `seconds` have passed (false).
    template <class Pred>
    bool RunUntil(Pred done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    std::string Scene() const { return engine.scenes().ActiveSceneName(); }
    platform::GameObject* Find(const char* path) const { return engine.FindObject(path, true); }
    bool Shown(const char* path) const {
        platform::GameObject* o = Find(path);
        return o && o->activeInHierarchy();
    }
    std::string Text(const char* path) const { return Find(path)->GetComponent<platform::Text>()->text; }
    // Presses a shown, interactable button as a tap would; false if it is not there to press.
    bool Press(const char* path) {
        platform::GameObject* o = Find(path);
        auto* b = o && o->activeInHierarchy() ? o->GetComponent<platform::Button>() : nullptr;
        return b && b->Press();
    }
    template <class T>
    T* Get(const char* path) const {
        platform::GameObject* o = Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }

    platform::MemoryKeyValueStore ownStore;
    platform::KeyValueStore& store;
    platform::FixedLocalClock clock;
    SaveSession session;
    platform::Engine engine;
    platform::AnimationServices animation;
    platform::AudioSystem audio;
    GameLaunchOptions launch;
    platform::LaunchSettings settings;

private:
    std::function<void(platform::Engine&)> detach_;
};
