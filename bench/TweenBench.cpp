// Cost of one frame of the tween service with many tweens running.
// Run: build/bench/dartsbar_bench --benchmark_filter=Tween
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/anim/TweenService.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// 1,000 endless yoyo tweens of plain floats (elastic, so every frame pays
// for the costliest curve), advanced at 60 frames per second.
void BM_TweenFrame1000(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    double now = 0.0;
    platform::TweenService tweens([&now](bool) { return now; });
    std::vector<float> values(count, 0.0f);
    for (int i = 0; i < count; ++i) {
        float* v = &values[i];
        tweens.To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f + 0.001f * i)
            .SetEase(platform::Ease::OutElastic)
            .SetLoops(-1, platform::LoopType::Yoyo);
    }
    tweens.Update();
    for (auto _ : state) {
        now += 1.0 / 60.0;
        tweens.Update();
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["tweens"] = tweens.ActiveCount();
}
BENCHMARK(BM_TweenFrame1000)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same with scene objects: 1,000 cells each moving (linear) and scaling
// (elastic), so 2,000 tweens going through object handles.
void BM_TweenObjectFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    platform::Engine engine(1);
    double now = 0.0;
    platform::TweenService tweens([&now](bool) { return now; });
    for (int i = 0; i < count; ++i) {
        platform::GameObject& cell = engine.CreateObject("Cell" + std::to_string(i));
        tweens.LocalMove(cell, {0.0f, -1.24f, 0.0f}, 0.04f).SetEase(platform::Ease::Linear).SetLoops(-1);
        tweens.LocalScale(cell, 1.2f, 0.1f).SetEase(platform::Ease::OutElastic).SetLoops(-1, platform::LoopType::Yoyo);
    }
    tweens.Update();
    for (auto _ : state) {
        now += 1.0 / 60.0;
        tweens.Update();
    }
    state.counters["tweens"] = tweens.ActiveCount();
}
BENCHMARK(BM_TweenObjectFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
