#pragma once
// The program's services around one game scene, headless with virtual time,
// for tests and benchmarks: an engine with animation and audio, a save
// session over a store, the launch options, and the "game" scene built,
// loaded and started. What the runs differ in (engine seed, rules seed,
// store, clock, forced stops, the win presentation, extra services, frame
// rate) comes in through GameSceneRun::Options:
//
//   GameSceneRun g({.engineSeed = 3, .seed = 20261223});
//   g.slot->Spin();
//   g.Run(6.0);
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "controller/SlotMachine.h"
#include "support/PlayUntil.h"
#include "persistence/SaveSession.h"
#include "platform/anim/AnimationServices.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/services/FixedLocalClock.h"
#include "platform/core/GameObject.h"
#include "platform/core/LaunchSettings.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/core/Scene.h"
#include "platform/services/SystemLocalClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rules/LotteryDebugLink.h"
#include "rules/PayData.h"
#include "scenes/DebugPanelBuilder.h"
#include "scenes/GameLaunchOptions.h"
#include "scenes/GameSceneBuilder.h"

struct WinPresentation;

struct GameSceneRun {
    struct Options {
        // The engine's own random seed.
        std::uint64_t engineSeed = 3;
        // The save store; the run's own empty memory store when null.
        platform::KeyValueStore* store = nullptr;
        // The rules' seed, given to the scene through LaunchSettings; without
        // one no LaunchSettings is provided and the rules seed themselves.
        std::optional<std::uint64_t> seed = std::nullopt;
        // What that LaunchSettings says about running without a window.
        bool headless = true;
        // Program options for the scene (forced stops, auto spin).
        GameLaunchOptions launch = {};
        // A clock frozen at its default time instead of the system's.
        bool frozenClock = false;
        // The save session's clock (it stamps the journal), when the run's
        // services give the scene a clock of their own; must outlive the run.
        const platform::LocalClock* clock = nullptr;
        // When set, the scene is built through BuildWithPresentation and
        // hands its win presentation's parts back here.
        WinPresentation* presentation = nullptr;
        // Further services and systems (analytics, a renderer...), given
        // the engine after the run's own and before the scene loads; they
        // must outlive the run. `detach` undoes them once the engine has
        // shut down, before the audio goes.
        std::function<void(platform::Engine&)> services = nullptr;
        std::function<void(platform::Engine&)> detach = nullptr;
        // Frames per second of Step and Run, and the frames played before
        // the machine is looked up (the scene replaces the empty one at the
        // end of the first frame and starts in the second).
        double fps = 60.0;
        int startFrames = 2;
    };

    GameSceneRun() : GameSceneRun(Options{}) {}
    explicit GameSceneRun(Options options)
        : store(options.store ? *options.store : ownStore),
          clock(options.clock         ? *options.clock
                : options.frozenClock ? static_cast<const platform::LocalClock&>(fixedClock)
                                      : static_cast<const platform::LocalClock&>(systemClock)),
          session(store, clock),
          engine(options.engineSeed),
          animation(engine),
          launch(options.launch),
          settings{options.seed, options.headless, {}},
          fps(options.fps),
          detach_(std::move(options.detach)) {
        if (settings.seed) engine.Provide<platform::LaunchSettings>(settings);
        engine.Provide<SaveSession>(session);
        engine.Provide<GameLaunchOptions>(launch);
        audio.sounds().AddGameSounds();
        audio.Attach(engine);
        if (options.services) options.services(engine);
        if (options.presentation) {
            WinPresentation* presentation = options.presentation;
            engine.scenes().RegisterScene("game", [presentation](platform::Scene& scene) {
                GameSceneBuilder::BuildWithPresentation(scene, presentation);
            });
        } else {
            engine.scenes().RegisterScene("game", &GameSceneBuilder::Build);
        }
        engine.scenes().LoadScene("game");
        for (int i = 0; i < options.startFrames; ++i) Step();
        platform::GameObject* machine = engine.FindObject("SlotMachine");
        slot = machine ? machine->GetComponent<SlotMachine>() : nullptr;
        if (!slot) {
            engine.Shutdown();
            if (detach_) detach_(engine);
            audio.Detach(engine);
            throw std::logic_error("GameSceneRun: no SlotMachine after " + std::to_string(options.startFrames) +
                                   " frames; the game scene starts in its second frame, so give startFrames 2 or more");
        }
        // A built scene has every object its components look up by name.
        std::string names;
        for (const std::string& m : engine.scenes().MissedLookups()) names += (names.empty() ? "" : ", ") + m;
        if (!names.empty()) {
            engine.Shutdown();
            if (detach_) detach_(engine);
            audio.Detach(engine);
            throw std::logic_error("GameSceneRun: the game scene lacks objects its components look up: " + names);
        }
        // A release build's scene forces nothing; tests that ask for forced
        // stops get them through a link of their own.
        if (launch.forceStops && slot->lottery && !slot->lottery->debugFunc) {
            testStops.FollowLottery = false;
            testStops.reelStopPos = *launch.forceStops;
            slot->lottery->debugFunc = &testStops;
        }
    }
    ~GameSceneRun() {
        engine.Shutdown();
        if (detach_) detach_(engine);
        audio.Detach(engine);
    }
    GameSceneRun(const GameSceneRun&) = delete;
    GameSceneRun& operator=(const GameSceneRun&) = delete;

    // Launch options under which every spin stops at `stops`.
    static GameLaunchOptions StopsAt(std::array<int, 5> stops) {
        GameLaunchOptions options;
        options.forceStops = stops;
        return options;
    }

    void Step() { engine.Advance(1.0 / fps); }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * fps); ++i) Step();
    }
    // Plays on until the machine reaches the phase (PlayUntil.h), at most
    // `seconds` of game time; true when it did.
    bool UntilInput(double seconds = 30) { return PlayUntilInput(*slot, [this] { Step(); }, Frames(seconds)); }
    bool UntilIdle(double seconds = 30) { return PlayUntilIdle(*slot, [this] { Step(); }, Frames(seconds)); }
    bool UntilTurning(double seconds = 30) { return PlayUntilTurning(*slot, [this] { Step(); }, Frames(seconds)); }
    bool UntilStopped(double seconds = 30) { return PlayUntilStopped(*slot, [this] { Step(); }, Frames(seconds)); }
    int Frames(double seconds) const { return static_cast<int>(seconds * fps); }
    bool Shown(const char* path) {
        platform::GameObject* o = engine.FindObject(path, true);
        return o && o->activeInHierarchy();
    }
    std::string Text(const char* path) { return engine.FindObject(path, true)->GetComponent<platform::Text>()->text; }
    // Presses a shown, interactable button as a tap would; false if it is not there to press.
    bool Press(const char* path) {
        platform::GameObject* o = engine.FindObject(path, true);
        auto* b = o && o->activeInHierarchy() ? o->GetComponent<platform::Button>() : nullptr;
        return b && b->Press();
    }

    platform::MemoryKeyValueStore ownStore;
    platform::KeyValueStore& store;
    platform::SystemLocalClock systemClock;
    platform::FixedLocalClock fixedClock;
    const platform::LocalClock& clock;
    SaveSession session;
    platform::Engine engine;
    platform::AnimationServices animation;
    platform::AudioSystem audio;
    GameLaunchOptions launch;
    platform::LaunchSettings settings;
    double fps;
    SlotMachine* slot = nullptr;
    LotteryDebugLink testStops;

private:
    std::function<void(platform::Engine&)> detach_;
};

// The window of `stops` (row 0 on top) on the normal strips, or on the free
// spin strips.
inline std::array<std::array<int, 5>, 3> WindowOf(std::array<int, 5> stops, bool freeSpin = false) {
    std::array<std::array<int, 5>, 3> w{};
    for (std::size_t r = 0; r < 5; ++r) {
        for (std::size_t row = 0; row < 3; ++row) {
            const int pos = (stops[r] + 2 - static_cast<int>(row)) % 60;
            w[row][r] = freeSpin ? PayData::freeSpinReelTable[pos][r] : PayData::reelTable[pos][r];
        }
    }
    return w;
}
