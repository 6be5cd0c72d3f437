// Milliseconds per frame of the game scene while a big win is presented:
// the frames in which the win counter runs (count-up, logo, coin shower, the
// held end), in auto spin, so win follows win through the pay line display.
// The logic alone (headless), and with the frame drawn offscreen at
// 1136 x 640 by the software renderer.
//   build/bench/dartsbar_bench --benchmark_filter=GameScenePresentation
#include <benchmark/benchmark.h>

#include "RenderedFrames.h"
#include "persistence/SaveManager.h"
#include "reels/TotalScoreDigit.h"
#include "support/GameSceneRun.h"

namespace {

using namespace platform;

struct WinningSpins : GameSceneRun {
    // Three winning lines on every spin, a big win.
    WinningSpins() : GameSceneRun({.engineSeed = 9, .launch = StopsAt({54, 51, 5, 4, 50}), .frozenClock = true}) {
        score = engine.FindObject("TotalScore")->GetComponent<TotalScoreDigit>();
    }
    // Brings the machine to a frame in which a win is being presented.
    void EnsurePresenting() {
        while (!(InputOpen(slot->Phase()) && score->AnimetionStart)) {
            if (slot->autoPlay.autoSpinGameNum == 0) {
                slot->lottery->money = 1000;
                slot->autoPlay.autoSpinGameNum = 1000000;
                if (InputOpen(slot->Phase())) slot->Spin();
            }
            engine.Advance(1.0 / 60);
        }
    }

    TotalScoreDigit* score = nullptr;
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

void BM_GameScenePresentationFrameRendered(benchmark::State& state) {
    RenderedFrames<WinningSpins>(state, [](WinningSpins& scene) { scene.EnsurePresenting(); });
}
BENCHMARK(BM_GameScenePresentationFrameRendered)->Unit(benchmark::kMillisecond);

}  // namespace
