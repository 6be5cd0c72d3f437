// Cost of one frame of the tween service with many tweens running.
// Run: build/bench/dartsbar_bench --benchmark_filter=Tween
#include "platform/TweenService.h"

#include <benchmark/benchmark.h>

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

}  // namespace
