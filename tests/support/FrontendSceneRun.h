#pragma once
// The program's scenes, all registered, played headless with virtual time
// from a first scene (the title unless told), over a memory store with the
// save session, the event system and the audio of the program:
//
//   FrontendSceneRun run;                 // the title, started
//   run.Press("StartButton");
//   run.RunUntilScene("game");
#include <functional>
#include <stdexcept>
#include <string>

#include "persistence/SaveSession.h"
#include "platform/anim/AnimationServices.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/services/FixedLocalClock.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/DesktopControls.h"
#include "scenes/GameLaunchOptions.h"
#include "scenes/SceneCatalog.h"

struct FrontendSceneRun {
    struct Options {
        std::string firstScene = "title";
        // The save store; the run's own empty memory store when null.
        platform::KeyValueStore* store = nullptr;
        // Further services given to the engine before the first scene loads.
        std::function<void(platform::Engine&)> services = nullptr;
        // The program's desktop controls (keyboard and gamepad navigation,
        // the focus ring, the quit question) instead of a bare event system.
        bool desktopControls = false;
    };

    FrontendSceneRun() : FrontendSceneRun(Options{}) {}
    explicit FrontendSceneRun(Options options)
        : store(options.store ? *options.store : ownStore), session(store, clock), engine(3), animation(engine) {
        engine.Provide<SaveSession>(session);
        engine.Provide<GameLaunchOptions>(launch);
        audio.sounds().AddGameSounds();
        audio.Attach(engine);
        if (options.services) options.services(engine);
        if (options.desktopControls) {
            BuildDesktopControls(engine);
        } else {
            platform::GameObject& events = engine.CreateObject("EventSystem");
            events.AddComponent<platform::EventSystem>();
            engine.DontDestroyOnLoad(events);
        }
        SceneCatalog::RegisterAll(engine.scenes());
        engine.scenes().LoadScene(options.firstScene);
        Run(2.0 / 60);  // replaced at the end of the first frame, started in the second
    }
    ~FrontendSceneRun() {
        engine.Shutdown();
        audio.Detach(engine);
    }
    FrontendSceneRun(const FrontendSceneRun&) = delete;
    FrontendSceneRun& operator=(const FrontendSceneRun&) = delete;

    void Step() { engine.Advance(1.0 / 60); }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) Step();
    }
    // Steps until `scene` is the active one (at most `limit` seconds); the
    // game time then.
    double RunUntilScene(const std::string& scene, double limit = 10) {
        for (int i = 0; i < static_cast<int>(limit * 60) && engine.scenes().ActiveSceneName() != scene; ++i) Step();
        if (engine.scenes().ActiveSceneName() != scene) {
            throw std::runtime_error("FrontendSceneRun: still in \"" + engine.scenes().ActiveSceneName() +
                                     "\" after " + std::to_string(limit) + " s, not in \"" + scene + "\"");
        }
        return engine.time().time();
    }
    std::string Scene() const { return engine.scenes().ActiveSceneName(); }
    platform::GameObject& Object(const std::string& path) {
        platform::GameObject* o = engine.FindObject(path, true);
        if (!o) throw std::runtime_error("FrontendSceneRun: no object \"" + path + "\" in \"" + Scene() + "\"");
        return *o;
    }
    template <class T>
    T& On(const std::string& path) {
        T* c = Object(path).GetComponent<T>();
        if (!c) throw std::runtime_error("FrontendSceneRun: \"" + path + "\" has no such component");
        return *c;
    }
    // A press of the button at `path`, as a tap would (false if refused).
    bool Press(const std::string& path) { return On<platform::Button>(path).Press(); }
    bool Shown(const std::string& path) {
        platform::GameObject* o = engine.FindObject(path, true);
        return o && o->activeInHierarchy();
    }
    std::string Text(const std::string& path) { return On<platform::Text>(path).text; }

    platform::MemoryKeyValueStore ownStore;
    platform::KeyValueStore& store;
    platform::FixedLocalClock clock;
    SaveSession session;
    GameLaunchOptions launch;
    platform::Engine engine;
    platform::AnimationServices animation;
    platform::AudioSystem audio;
};
