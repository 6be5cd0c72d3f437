// What opening the game recall costs on a full save: both logs at the
// 1,000 records they keep (spins decided by the rules, a journal entry
// after each), read from SQLite and built into the timeline.
#include <benchmark/benchmark.h>

#include <exception>
#include <optional>

#include "persistence/MedalJournal.h"
#include "persistence/SaveManager.h"
#include "persistence/ScopedSaveStore.h"
#include "persistence/SpinHistory.h"
#include "platform/services/FixedLocalClock.h"
#include "platform/store/SqliteKeyValueStore.h"
#include "rules/GameRecall.h"
#include "rules/Lottery.h"
#include "rules/LotteryDebugLink.h"
#include "support/TempFolder.h"

namespace {

void BM_GameRecallReadFullSave(benchmark::State& state) {
    std::optional<TempFolder> folder;
    try {
        folder.emplace("dartsbar-bench-recall");
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    auto opened = platform::SqliteKeyValueStore::Open(folder->path() / "save.db");
    if (!opened) {
        state.SkipWithError(opened.error.c_str());
        return;
    }
    platform::KeyValueStore& store = *opened.store;
    {
        platform::FixedLocalClock clock(platform::DateTime::FromLocal(2026, 12, 31, 21, 0, 0));
        SpinHistory history(store, clock);
        MedalJournal journal(store, clock);
        ScopedSaveStore save(store, &journal);
        Lottery lottery(7);
        LotteryDebugLink debug;
        debug.FollowLottery = true;
        lottery.debugFunc = &debug;
        lottery.LotteryInitialize();
        lottery.money = 1e6;
        lottery.spinHistory = true;
        lottery.spinHistoryLog = &history;
        lottery.medalJournal = &journal;
        auto tx = SaveManager::Transaction();  // one commit for the whole preparation
        for (int i = 0; i < 1000; ++i) {
            lottery.totalFreeSpins = 0;
            lottery.RollStartLot();
            journal.Append(MedalCause::TimeBonus, lottery.money, lottery.money);
        }
        tx.Commit();
    }
    std::size_t entries = 0;
    for (auto _ : state) {
        const GameRecall recall = GameRecall::Read(store);
        entries = recall.Entries().size();
        benchmark::DoNotOptimize(entries);
    }
    state.SetLabel(std::to_string(entries) + " entries");
}
BENCHMARK(BM_GameRecallReadFullSave)->Unit(benchmark::kMillisecond);

}  // namespace
