// What the start-up audit costs when it decides the kept history again:
// 1,000 spins of the chain of draws, read from a real save database,
// checked as meters and replayed spin for spin.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchPlayer.h"
#include "BenchSave.h"
#include "persistence/MeterAudit.h"
#include "persistence/SaveManager.h"
#include "rules/MeterAuditRules.h"

namespace {

// 1,000 paid spins decided by the rules in one chain of draws (an award is
// drawn where one is won, as the game draws it before its series).
void PlayChain(platform::KeyValueStore& store, int spins) {
    BenchPlayer player(store);
    Lottery& lottery = player.lottery;
    auto tx = SaveManager::Transaction();
    for (int i = 0; i < spins; ++i) {
        lottery.totalFreeSpins = 0;
        lottery.RollStartLot();
        if (lottery.totalScatter >= 3) {
            SaveManager::SaveGetFreeSpinGame();
            lottery.LotteryFreeSpinGameNum();
        }
        SaveManager::DeletFreeSpinGameNum();
    }
    tx.Commit();
}

void BM_StartUpReplayOfTheKeptHistory(benchmark::State& state) {
    const auto save = OpenBenchSave(state, "dartsbar-bench-chain");
    if (!save) return;
    platform::KeyValueStore& store = *save->store;
    PlayChain(store, 1000);
    const MeterAuditRules rules = GameMeterAuditRules();
    MeterAuditResult result;
    for (auto _ : state) {
        result = MeterAudit::Check(store, 0.0, &rules);
        benchmark::DoNotOptimize(result.replay.checked);
    }
    state.SetLabel(std::to_string(result.replay.checked) + " of 1000 spins decided again" +
                   (result.replay.brokenAt ? ", chain broken at " + std::to_string(*result.replay.brokenAt) : ""));
}
BENCHMARK(BM_StartUpReplayOfTheKeptHistory)->Unit(benchmark::kMillisecond);

}  // namespace
