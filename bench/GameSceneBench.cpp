// Milliseconds per frame of the game scene while all five reels turn: the
// logic alone (headless: fixed steps, controller, rotation routines, cell
// tweens, animators) and with the frame drawn offscreen at 1136 x 640.
//   build/bench/dartsbar_bench --benchmark_filter=GameScene
#include <benchmark/benchmark.h>

#include "RenderedFrames.h"
#include "persistence/SaveManager.h"
#include "support/GameSceneRun.h"

namespace {

using namespace platform;

struct TurningReels : GameSceneRun {
    TurningReels() : GameSceneRun({.engineSeed = 9, .frozenClock = true}) {
        // The reverse stop keeps all five reels turning for over three seconds.
        slot->rotation.ActivateAoriKyosei = true;
        slot->rotation.aoriPattern = 22;
    }
    // Brings the machine to a frame in which all five reels turn.
    void EnsureTurning() {
        while ((slot->Phase() != SpinPhase::Turning) || !ReelsTurning(slot->Phase()) || slot->rotation.ReelStopped(4)) {
            if (InputOpen(slot->Phase())) {
                // Keep playing plain spins: no series awarded, medals enough.
                SaveManager::DeletGetFreeSpinGame();
                SaveManager::DeletFreeSpinGameNum();
                slot->lottery->totalFreeSpins = 0;
                slot->lottery->money = 1000;
                slot->Spin();
            }
            engine.Advance(1.0 / 60);
        }
    }
};

void BM_GameSceneFrameReelsTurningLogic(benchmark::State& state) {
    TurningReels scene;
    for (auto _ : state) {
        state.PauseTiming();
        scene.EnsureTurning();
        state.ResumeTiming();
        scene.engine.Advance(1.0 / 60);
    }
}
BENCHMARK(BM_GameSceneFrameReelsTurningLogic)->Unit(benchmark::kMillisecond);

void BM_GameSceneFrameReelsTurningRendered(benchmark::State& state) {
    RenderedFrames<TurningReels>(state, [](TurningReels& scene) { scene.EnsureTurning(); });
}
BENCHMARK(BM_GameSceneFrameReelsTurningRendered)->Unit(benchmark::kMillisecond);

}  // namespace
