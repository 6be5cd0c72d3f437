// Milliseconds per frame of the game scene while a big win is presented:
// the frames in which the win counter runs (count-up, logo, coin shower, the
// held end), in auto spin, so win follows win through the pay line display.
// The logic alone (headless), and with the frame drawn offscreen at
// 1136 x 640 by the software renderer.
//   build/bench/dartsbar_bench --benchmark_filter=GameScenePresentation
#include <benchmark/benchmark.h>

#include "persistence/SaveManager.h"
#include "platform/core/AssetLocator.h"
#include "platform/render/SceneRenderer.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlOffscreenTarget.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "reels/TotalScoreDigit.h"
#include "support/GameSceneRun.h"

#ifndef DARTSBAR_BENCH_ASSETS
#define DARTSBAR_BENCH_ASSETS ""
#endif

namespace {

using namespace platform;

struct WinningSpins : GameSceneRun {
    // Three winning lines on every spin, a big win.
    WinningSpins() : GameSceneRun({.engineSeed = 9, .launch = StopsAt({54, 51, 5, 4, 50}), .frozenClock = true}) {
        score = engine.FindObject("TotalScore")->GetComponent<TotalScoreDigit>();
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
    sdl::SdlLibraries libs{0};
    sdl::SdlOffscreenTarget target;
    sdl::SdlRenderBackend backend{target.renderer(), AssetLocator::Find(DARTSBAR_BENCH_ASSETS),
                                  sdl::FontLocator::FindForLabels()};
    WinningSpins scene;
    SceneRenderer renderer{backend};
    renderer.Render(scene.engine);  // loads the art
    for (auto _ : state) {
        state.PauseTiming();
        scene.EnsurePresenting();
        state.ResumeTiming();
        scene.engine.Advance(1.0 / 60);
        renderer.Render(scene.engine);
        SDL_RenderFlush(target.renderer());
    }
    // What the last frame painted: all its draws, those the static layer
    // painted, and those culled.
    state.counters["draws"] = backend.lastFrame().draws;
    state.counters["from_layer"] = backend.lastFrame().fromLayer;
    state.counters["culled"] = backend.lastFrame().culled;
}
BENCHMARK(BM_GameScenePresentationFrameRendered)->Unit(benchmark::kMillisecond);

}  // namespace
