// Speed of the rules: the weighted draw, a whole decided spin on an
// in-memory store, and the simulator's inner loop on one and on several
// threads. Figures only; nothing here asserts.
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

#include "LotteryMachine.h"
#include "SimKeyValueStore.h"
#include "SimRound.h"
#include "SimRunner.h"
#include "persistence/SaveManager.h"
#include "persistence/ScopedSaveStore.h"
#include "platform/core/Log.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "rules/Lot.h"
#include "rules/Lottery.h"

namespace {

using TBX310_LotData::LOT_TABLE_LIST;

void BM_LotData(benchmark::State& state) {
    TBX310_LotData::Lot lot(1);
    const auto table = static_cast<LOT_TABLE_LIST>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(lot.LotData(table, 0));
    state.SetItemsProcessed(state.iterations());
}
// A 62-column reel table, the 86-column darts table, a 3-way table, a
// full-weight row.
BENCHMARK(BM_LotData)
    ->Arg(static_cast<int>(LOT_TABLE_LIST::L_D_10_1))
    ->Arg(static_cast<int>(LOT_TABLE_LIST::L_D_20_1))
    ->Arg(static_cast<int>(LOT_TABLE_LIST::L_D_13_1))
    ->Arg(static_cast<int>(LOT_TABLE_LIST::L_D_12_2));

// One paid spin after another, as the controller calls it, on a store.
template <class Store>
void BM_RollStartLot(benchmark::State& state) {
    platform::Log::SetLevel(platform::LogLevel::Error);
    Store store;
    ScopedSaveStore attached(store);
    Lottery lottery(7);
    lottery.LotteryInitialize();
    lottery.money = 1e11;
    for (auto _ : state) {
        lottery.totalFreeSpins = 0;
        lottery.RollStartLot();
        benchmark::DoNotOptimize(lottery.totalScore);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RollStartLot<platform::MemoryKeyValueStore>)->Name("BM_RollStartLot/MemoryKeyValueStore");
BENCHMARK(BM_RollStartLot<SimKeyValueStore>)->Name("BM_RollStartLot/SimKeyValueStore");

// The simulator's inner loop: whole rounds with their free spin series.
void BM_SimRound(benchmark::State& state) {
    platform::Log::SetLevel(platform::LogLevel::Error);
    LotteryMachine machine(LotteryMachine::Options{0, state.range(0) != 0}, std::make_unique<SimKeyValueStore>(),
                           SimRunner::Stream(3, 0), SimRunner::Stream(3, 1));
    SimStatistics stats;
    for (auto _ : state) PlayRound(machine, stats);
    state.SetItemsProcessed(static_cast<std::int64_t>(stats.Spins()));
    state.counters["free_share"] = static_cast<double>(stats.FreeSpins()) / static_cast<double>(stats.Spins());
}
BENCHMARK(BM_SimRound)->ArgName("held_wilds")->Arg(0)->Arg(1);

// The whole simulator on N threads: spins per second of wall time, and what
// the machine gave the run. busy_share is the process CPU time over
// threads x wall time: below 1, workers waited (for a core other processes
// held, or for the slowest worker, since each plays a fixed share).
// spins_per_busy_core is the speed of a worker while it ran; if it stays
// near the one-thread figure as threads are added, nothing the workers
// share slows them, and the per-thread fall is the machine's.
void BM_Simulator(benchmark::State& state) {
    platform::Log::SetLevel(platform::LogLevel::Error);
    const int threads = static_cast<int>(state.range(0));
    const std::uint64_t rounds = 250'000 * static_cast<std::uint64_t>(threads);
    std::uint64_t spins = 0;
    double wall = 0;
    double cpu = 0;
    for (auto _ : state) {
        const std::clock_t cpuStart = std::clock();
        const SimRun run = SimRunner::Run(rounds, 11, threads,
                                          [](const platform::RandomGenerator& draw, const platform::RandomGenerator& shared) {
                                              return std::make_unique<LotteryMachine>(
                                                  LotteryMachine::Options{}, std::make_unique<SimKeyValueStore>(), draw,
                                                  shared);
                                          });
        cpu += static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        wall += run.seconds;
        spins += run.stats.Spins();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(spins));
    state.counters["spins_per_thread"] =
        benchmark::Counter(static_cast<double>(spins) / threads, benchmark::Counter::kIsRate);
    state.counters["busy_share"] = wall > 0 ? cpu / (wall * threads) : 0.0;
    state.counters["spins_per_busy_core"] = cpu > 0 ? static_cast<double>(spins) / cpu : 0.0;
}
BENCHMARK(BM_Simulator)->ArgName("threads")->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(15)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
