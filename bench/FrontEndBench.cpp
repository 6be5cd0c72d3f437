// The front end's moves, in real time on this machine (headless, no frame
// drawn; the window adds one frame of drawing to each):
//  - TitleStart: from an empty engine to the title's first started frame
//    (scene build, components' Awake and Start).
//  - StartToGame: what a press of START costs beyond the loading panel's
//    fixed second: the frame that builds the game scene in the background
//    plus the frames that replace the title with it and start it.
//  - the resident memory after title -> game -> title -> game, and its peak.
//   build/bench/dartsbar_bench --benchmark_filter=FrontEnd
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>

#include "frontend/SceneLoader.h"
#include "support/FrontendSceneRun.h"

namespace {

using Clock = std::chrono::steady_clock;

// "VmRSS" or "VmHWM" of this process in MiB.
double ProcessMiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(line.find(':') + 1)) / 1024.0;
    }
    return 0;
}

void BM_FrontEndTitleStart(benchmark::State& state) {
    for (auto _ : state) {
        FrontendSceneRun run;  // loads the title and plays its first two frames
        benchmark::DoNotOptimize(run.Scene());
        state.PauseTiming();
        run.engine.Shutdown();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FrontEndTitleStart)->Unit(benchmark::kMillisecond);

void BM_FrontEndStartToGame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        FrontendSceneRun run;
        run.Press("StartButton");
        state.ResumeTiming();
        // The background build happens in the next frame.
        run.Step();
        state.PauseTiming();
        // The fixed second, up to the frame before the one that replaces
        // the title: not counted.
        const double ready = run.engine.time().time();
        while (run.engine.time().time() + 1.5 / 60 < ready + SceneLoader::kHoldSeconds) run.Step();
        state.ResumeTiming();
        // The replacing frame and the game's first started frame.
        run.RunUntilScene("game");
        run.Step();
        state.PauseTiming();
        run.engine.Shutdown();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FrontEndStartToGame)->Unit(benchmark::kMillisecond);

void BM_FrontEndMemoryTitleGameTitleGame(benchmark::State& state) {
    for (auto _ : state) {
        FrontendSceneRun run;
        const double title = ProcessMiB("VmRSS");
        for (int round = 0; round < 2; ++round) {
            run.Press("StartButton");
            run.RunUntilScene("game");
            run.Run(0.5);
            if (round == 0) {
                run.Press("HomeButton");
                run.Press("BackHome/OkButton");
                run.RunUntilScene("title");
                run.Run(0.2);
            }
        }
        state.counters["rss_title_MiB"] = title;
        state.counters["rss_after_MiB"] = ProcessMiB("VmRSS");
        state.counters["peak_MiB"] = ProcessMiB("VmHWM");
    }
}
BENCHMARK(BM_FrontEndMemoryTitleGameTitleGame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
