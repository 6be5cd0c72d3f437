// What opening the game recall costs on a full save: both logs at the
// 1,000 records they keep (spins decided by the rules, a journal entry
// after each), read from SQLite and built into the timeline; and what
// deciding a page's spins again for their seals adds.
#include <benchmark/benchmark.h>

#include "BenchPlayer.h"
#include "BenchSave.h"
#include "persistence/SaveManager.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "rules/GameRecall.h"

namespace {

// Fills `store` with `spins` spins decided by the rules, a journal entry
// after each, in one commit.
void PlaySpins(platform::KeyValueStore& store, int spins) {
    BenchPlayer player(store);
    Lottery& lottery = player.lottery;
    MedalJournal& journal = player.journal;
    lottery.medalJournal = &journal;
    auto tx = SaveManager::Transaction();
    for (int i = 0; i < spins; ++i) {
        lottery.totalFreeSpins = 0;
        lottery.RollStartLot();
        journal.Append(MedalCause::TimeBonus, lottery.money, lottery.money);
    }
    tx.Commit();
}

void BM_GameRecallReadFullSave(benchmark::State& state) {
    const auto save = OpenBenchSave(state, "dartsbar-bench-recall");
    if (!save) return;
    platform::KeyValueStore& store = *save->store;
    PlaySpins(store, 1000);
    std::size_t entries = 0;
    for (auto _ : state) {
        const GameRecall recall = GameRecall::Read(store);
        entries = recall.Entries().size();
        benchmark::DoNotOptimize(entries);
    }
    state.SetLabel(std::to_string(entries) + " entries");
}
BENCHMARK(BM_GameRecallReadFullSave)->Unit(benchmark::kMillisecond);

// What showing a page adds: each of its spin rows decided again from the
// draw its record kept, for its seal.
void BM_GameRecallVerifyPage(benchmark::State& state) {
    platform::MemoryKeyValueStore store;
    PlaySpins(store, static_cast<int>(GameRecall::kPageSize));
    const GameRecall recall = GameRecall::Read(store);
    std::size_t verified = 0;
    for (auto _ : state) {
        verified = 0;
        for (const RecallEntry& e : recall.Page(0)) {
            if (e.kind == RecallEntry::Kind::Spin) verified += GameRecall::Verify(e.spin.record).check == RecallCheck::Verified;
        }
        benchmark::DoNotOptimize(verified);
    }
    state.SetLabel(std::to_string(verified) + " spins verified");
}
BENCHMARK(BM_GameRecallVerifyPage)->Unit(benchmark::kMicrosecond);

}  // namespace
