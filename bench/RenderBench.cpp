// Milliseconds per frame drawn offscreen at 1136 x 640 by SDL's software
// renderer (the Time column is one frame): a busy slot screen of ~60 sprites
// and 10 labels through the whole scene renderer (draw list, sorting,
// clipping), and the real game scene while auto spin turns the reels.
//   build/bench/dartsbar_bench --benchmark_filter=Render
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/AssetLocator.h"
#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlOffscreenTarget.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "scenes/GameLaunchOptions.h"
#include "support/GameSceneRun.h"

#ifndef DARTSBAR_BENCH_ASSETS
#define DARTSBAR_BENCH_ASSETS ""
#endif

namespace {

using namespace platform;

struct BusyScreen {
    sdl::SdlLibraries libs{0};
    sdl::SdlOffscreenTarget target;
    sdl::SdlRenderBackend backend{target.renderer(), AssetLocator::Find(DARTSBAR_BENCH_ASSETS),
                                  sdl::FontLocator::FindForLabels()};
    Engine engine{1};
    SceneRenderer renderer{backend};
    std::vector<Text*> labels;

    BusyScreen() {
        GameObject& bg = engine.CreateObject("Backdrop");
        bg.AddComponent<Image>("bar_backdrop", Vec2{1136, 640}).sortingOrder = -1;
        // Five reels of seven cells in a masked window, as the game screen has.
        GameObject& window = engine.CreateObject("ReelWindow");
        window.AddComponent<RectMask>().size = {700, 330};
        for (int reel = 0; reel < 5; ++reel) {
            for (int cell = 0; cell < 7; ++cell) {
                GameObject& o = engine.CreateObject("cell", &window);
                o.transform().localPosition = {-280.0f + reel * 140.0f, -330.0f + cell * 110.0f, 0};
                o.transform().localScale = {0.42f, 0.42f, 1};
                o.AddComponent<SpriteRenderer>((reel + cell) % 2 ? "dartboard" : "cocktail");
            }
        }
        // Effects and decorations around the reels.
        for (int i = 0; i < 25; ++i) {
            GameObject& o = engine.CreateObject("fx");
            o.transform().localPosition = {-520.0f + (i % 13) * 86.0f, i < 13 ? 250.0f : -250.0f, 0};
            o.transform().localScale = {0.3f, 0.3f, 1};
            o.transform().localRotation.z = i * 14.0f;
            auto& s = o.AddComponent<SpriteRenderer>(i % 2 ? "dartboard" : "cocktail");
            s.sortingOrder = 2;
            s.color = {1, 1, 1, 0.8f};
        }
        for (int i = 0; i < 10; ++i) {
            GameObject& o = engine.CreateObject("label");
            o.transform().localPosition = {-450.0f + (i % 5) * 220.0f, i < 5 ? 290.0f : -290.0f, 0};
            Text& t = o.AddComponent<Text>(i % 2 ? "MEDALS" : "獲得メダル 1234.50", 26.0f);
            t.size = {220, 40};
            t.outline = i % 3 == 0;
            t.sortingOrder = 3;
            labels.push_back(&t);
        }
        renderer.Render(engine);  // loads the art and warms the label cache
    }
};

void BM_RenderBusyScreenStaticLabels(benchmark::State& state) {
    BusyScreen screen;
    for (auto _ : state) {
        screen.renderer.Render(screen.engine);
        SDL_RenderFlush(screen.target.renderer());
    }
}
BENCHMARK(BM_RenderBusyScreenStaticLabels)->Unit(benchmark::kMillisecond);

// The balance and win labels count up every frame: two labels miss the cache.
void BM_RenderBusyScreenCountingLabels(benchmark::State& state) {
    BusyScreen screen;
    int n = 0;
    for (auto _ : state) {
        screen.labels[0]->text = std::to_string(100000 + n++);
        screen.labels[1]->text = std::to_string(n * 7);
        screen.renderer.Render(screen.engine);
        SDL_RenderFlush(screen.target.renderer());
    }
}
BENCHMARK(BM_RenderBusyScreenCountingLabels)->Unit(benchmark::kMillisecond);

// The game scene as the program draws it, offscreen, while auto spin keeps
// the reels turning: one frame of the engine (logic, tweens, animators) and
// its drawing, as the player's machine would run it without a GPU.
void BM_GameSceneFrameWhileSpinning(benchmark::State& state) {
    sdl::SdlLibraries libs(0);
    sdl::SdlOffscreenTarget target;
    sdl::SdlRenderBackend backend(target.renderer(), AssetLocator::Find(DARTSBAR_BENCH_ASSETS),
                                  sdl::FontLocator::FindForLabels());
    SceneRenderer renderer(backend);
    GameLaunchOptions launch;
    launch.autoSpin = 1000000;
    GameSceneRun game({.engineSeed = 7,
                       .launch = launch,
                       .services =
                           [&renderer](Engine& e) {
                               renderer.Attach(e);
                               e.CreateObject("EventSystem").AddComponent<EventSystem>();
                           },
                       .detach = [&renderer](Engine& e) { renderer.Detach(e); },
                       .startFrames = 120});  // art loaded, reels running
    for (auto _ : state) {
        game.engine.Advance(1.0 / 60);
        SDL_RenderFlush(target.renderer());
    }
}
BENCHMARK(BM_GameSceneFrameWhileSpinning)->Unit(benchmark::kMillisecond);

}  // namespace
