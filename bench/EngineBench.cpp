// Cost of one engine frame with many idle components and with many waiting
// routines. Run: build/bench/dartsbar_bench --benchmark_filter=Engine
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"

namespace {

using namespace platform;

struct Idle : Component {
    void Update() override {}
};

struct Waiter : Component {
    Routine Loop(double period) {
        for (;;) co_await WaitForSeconds(period);
    }
};

void BM_EngineFrameIdleComponents(benchmark::State& state) {
    Engine engine(1);
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) engine.CreateObject("idle").AddComponent<Idle>();
    engine.Advance(1.0 / 60);  // everything started
    for (auto _ : state) engine.Advance(1.0 / 60);
    state.SetLabel(std::to_string(n) + " components, 60 fps frames");
}
BENCHMARK(BM_EngineFrameIdleComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_EngineFrameWaitingRoutines(benchmark::State& state) {
    Engine engine(1);
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        Waiter& w = engine.CreateObject("waiter").AddComponent<Waiter>();
        // Periods spread so some routines resume in most frames.
        w.StartRoutine(w.Loop(0.04 + 0.001 * (i % 50)), "wait loop");
    }
    engine.Advance(1.0 / 60);
    for (auto _ : state) engine.Advance(1.0 / 60);
    state.SetLabel(std::to_string(n) + " routines waiting in a loop");
}
BENCHMARK(BM_EngineFrameWaitingRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
