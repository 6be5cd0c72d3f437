#pragma once
// Frames of a game scene drawn offscreen by the software backend at the
// reference size, for the benchmarks that price a rendered frame. `Scene`
// holds the engine; `keep(scene)` brings it back, outside the timing, to the
// moment being measured (reels turning, a win presented). What the last
// frame painted is reported: all its draws, those the static layer painted,
// and those culled.
#include <benchmark/benchmark.h>

#include "platform/core/AssetLocator.h"
#include "platform/render/SceneRenderer.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlOffscreenTarget.h"
#include "platform/sdl/SdlRenderBackend.h"

#ifndef DARTSBAR_BENCH_ASSETS
#define DARTSBAR_BENCH_ASSETS ""
#endif

template <class Scene, class Keep>
void RenderedFrames(benchmark::State& state, Keep keep) {
    platform::sdl::SdlLibraries libs{0};
    platform::sdl::SdlOffscreenTarget target;
    platform::sdl::SdlRenderBackend backend{target.renderer(), platform::AssetLocator::Find(DARTSBAR_BENCH_ASSETS),
                                            platform::sdl::FontLocator::FindForLabels()};
    Scene scene;
    platform::SceneRenderer renderer{backend};
    renderer.Render(scene.engine);  // loads the art
    for (auto _ : state) {
        state.PauseTiming();
        keep(scene);
        state.ResumeTiming();
        scene.engine.Advance(1.0 / 60);
        renderer.Render(scene.engine);
        SDL_RenderFlush(target.renderer());
    }
    state.counters["draws"] = backend.lastFrame().draws;
    state.counters["from_layer"] = backend.lastFrame().fromLayer;
    state.counters["culled"] = backend.lastFrame().culled;
}
