// Milliseconds per frame of the game scene while a big win is presented:
// the logic alone (headless) of the frames in which the win counter runs
// (count-up, logo, coin shower, the held end), in auto spin, so win follows
// win through the pay line display.
//   build/bench/dartsbar_bench --benchmark_filter=GameScenePresentation
#include <benchmark/benchmark.h>

#include "controller/SlotMachine.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSession.h"
#include "platform/AnimationServices.h"
#include "platform/AudioSystem.h"
#include "platform/Engine.h"
#include "platform/FixedLocalClock.h"
#include "platform/MemoryKeyValueStore.h"
#include "reels/TotalScoreDigit.h"
#include "scenes/GameLaunchOptions.h"
#include "scenes/GameSceneBuilder.h"

namespace {

using namespace platform;

struct WinningSpins {
    MemoryKeyValueStore store;
    FixedLocalClock clock;
    SaveSession session{store, clock};
    Engine engine{9};
    AnimationServices animation{engine};
    AudioSystem audio;
    GameLaunchOptions launch;
    SlotMachine* slot = nullptr;
    TotalScoreDigit* score = nullptr;

    WinningSpins() {
        launch.forceStops = std::array<int, 5>{54, 51, 5, 4, 50};  // three lines, a big win
        engine.Provide<SaveSession>(session);
        engine.Provide<GameLaunchOptions>(launch);
        audio.Attach(engine);
        engine.scenes().RegisterScene("game", &GameSceneBuilder::Build);
        engine.scenes().LoadScene("game");
        engine.Advance(1.0 / 60);
        engine.Advance(1.0 / 60);
        slot = engine.FindObject("SlotMachine")->GetComponent<SlotMachine>();
        score = engine.FindObject("TotalScore")->GetComponent<TotalScoreDigit>();
    }
    ~WinningSpins() {
        engine.Shutdown();
        audio.Detach(engine);
    }
    // Brings the machine to a frame in which a win is being presented.
    void EnsurePresenting() {
        while (!(slot->isInput && score->AnimetionStart)) {
            if (slot->autoSpinGameNum == 0) {
                slot->lottery->money = 1000;
                slot->autoSpinGameNum = 1000000;
                if (slot->isInput && !slot->DoRotating) slot->Spin();
            }
            engine.Advance(1.0 / 60);
        }
    }
};

void BM_GameScenePresentationFrameLogic(benchmark::State& state) {
    WinningSpins scene;
    for (auto _ : state) {
        state.PauseTiming();
        scene.EnsurePresenting();
        state.ResumeTiming();
        scene.engine.Advance(1.0 / 60);
    }
}
BENCHMARK(BM_GameScenePresentationFrameLogic)->Unit(benchmark::kMillisecond);

}  // namespace
