// How long unattended play waits between spins: the median time from the
// last reel stop of a spin to the start of the next, by what the spin paid
// (nothing, a small win below the logos, a logo win; a spin of a free spin
// series that lost or won; the award and the series' end, which wait for the
// selection and the result screen). Auto spin of 200 paid spins from the command line option, played
// headless in virtual time at 60 frames per second; the figures are game
// seconds, the same on any machine.
//   build/bench/dartsbar_bench --benchmark_filter=AutoplayPacing
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "persistence/SaveManager.h"
#include "support/GameSceneRun.h"

namespace {

double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

void BM_AutoplayPacing(benchmark::State& state) {
    std::map<std::string, std::vector<double>> gaps;
    for (auto _ : state) {
        GameLaunchOptions launch;
        launch.autoSpin = 200;
        GameSceneRun run({.engineSeed = 5, .seed = static_cast<std::uint64_t>(state.range(0)), .launch = launch,
                          .frozenClock = true});
        SlotMachine& slot = *run.slot;
        slot.lottery->money = 100000;  // never short of medals
        bool rotating = false;
        double stoppedAt = -1.0;
        std::string kind;
        int starts = 0;
        const double limit = 4000.0;
        while (run.engine.time().time() < limit && starts < 260) {
            run.Step();
            const double now = run.engine.time().time();
            if (ReelsTurning(slot.Phase()) && !rotating) {
                ++starts;
                if (stoppedAt >= 0) gaps[kind].push_back(now - stoppedAt);
                stoppedAt = -1.0;
            } else if (!ReelsTurning(slot.Phase()) && rotating) {
                stoppedAt = now;
                const int score = slot.lottery->totalScore;
                if (slot.isFreeSpinDuring) {
                    kind = slot.lottery->totalFreeSpins == 0 ? "series_end" : score == 0 ? "free_spin_lose" : "free_spin_win";
                } else if (slot.lottery->totalScatter >= 3) {
                    kind = "award";
                } else {
                    kind = score == 0 ? "lose" : score < 100 ? "small_win" : "logo_win";
                }
            }
            rotating = ReelsTurning(slot.Phase());
            if (!rotating && stoppedAt >= 0 && slot.autoPlay.autoSpinGameNum == 0 && !slot.isFreeSpinDuring &&
                !SaveManager::LoadGetFreeSpinGame() && now - stoppedAt > 60.0) {
                break;  // auto spin has ended
            }
        }
    }
    for (const auto& [kind, v] : gaps) {
        state.counters[kind + "_median_s"] = Median(v);
        state.counters[kind + "_n"] = static_cast<double>(v.size());
    }
}
BENCHMARK(BM_AutoplayPacing)->Arg(20261224)->Arg(7)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
