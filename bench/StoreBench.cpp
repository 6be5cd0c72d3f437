// The save store's cost per spin: the writes of one decided spin, with and
// without its history record, on the in-memory and the SQLite store.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "BenchSave.h"
#include "persistence/MeterAudit.h"
#include "persistence/SaveManager.h"
#include "persistence/ScopedSaveStore.h"
#include "persistence/SpinHistory.h"
#include "platform/services/FixedLocalClock.h"
#include "platform/store/MemoryKeyValueStore.h"

namespace {

// The save points of one normal spin; the balance lives in the caller, as
// in the rules object, which reads it once at start-up.
void SpinWrites(int i, SpinHistory* history, double& balance) {
    // The transaction object lives until the function returns, so the spin type, reels, both
    // balances and the history record are all written within its scope. The SQLite run's label,
    // one durable commit per spin, depends on that.
    auto tx = SaveManager::Transaction();
    SaveManager::SaveSpinType(0);
    // Neighbouring reels sit 7 stops apart and wrap at 60: spin 58 writes 58, 5, 12, 19, 26. Every
    // position moves on by one each spin, so successive spins write different values.
    for (int r = 0; r < 5; ++r) SaveManager::SaveReelPosition(r, (i + r * 7) % 60);
    const double before = balance;
    SaveManager::SaveHaveMedalNum(before - 0.25);
    // Every fourth spin credits 0.5. Spin 0 goes from 1e9 to 1e9 - 0.25, then to 1e9 + 0.25.
    // Quarters are exact in a double at this size.
    balance = before - 0.25 + (i % 4 == 0 ? 0.5 : 0.0);
    SaveManager::SaveHaveMedalNum(balance);
    if (history) {
        SpinRecord rec;
        rec.lineBet = 0.01f;
        rec.stake = 0.25;
        rec.credited = i % 4 == 0 ? 0.5 : 0.0;
        rec.balanceBefore = before;
        // Summed in the same order as the saved balance, so the two match exactly.
        rec.balanceAfter = before - 0.25 + rec.credited;
        history->Append(rec);
    }
}

void BM_SpinWritesMemory(benchmark::State& state) {
    platform::MemoryKeyValueStore store;
    ScopedSaveStore save(store);
    platform::FixedLocalClock clock(platform::DateTime::FromLocal(2026, 12, 23));
    SpinHistory history(store, clock);
    // Argument 0 passes a null history and SpinWrites skips the record, so the gap between the two
    // runs is the record's cost.
    const bool withHistory = state.range(0) != 0;
    SaveManager::SaveGamePlayMode(SaveManager::GAMEPLAY_MODE_TYPE::OFFLINE);  // as the title screen does
    double balance = 1e9;
    int i = 0;
    for (auto _ : state) SpinWrites(i++, withHistory ? &history : nullptr, balance);
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(withHistory ? "with history" : "save keys only");
}
BENCHMARK(BM_SpinWritesMemory)->Arg(0)->Arg(1);

void BM_SpinWritesSqlite(benchmark::State& state) {
    const auto db = OpenBenchSave(state, "dartsbar-bench");
    if (!db) return;
    ScopedSaveStore save(*db->store);
    platform::FixedLocalClock clock(platform::DateTime::FromLocal(2026, 12, 23));
    SpinHistory history(*db->store, clock);
    double balance = 1e9;
    int i = 0;
    for (auto _ : state) SpinWrites(i++, &history, balance);
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("durable commit per spin, with history");
}
BENCHMARK(BM_SpinWritesSqlite)->Unit(benchmark::kMicrosecond);

void BM_MeterAuditThousandSpins(benchmark::State& state) {
    platform::MemoryKeyValueStore store;
    ScopedSaveStore save(store);
    platform::FixedLocalClock clock(platform::DateTime::FromLocal(2026, 12, 23));
    SpinHistory history(store, clock);
    double balance = 1e9;
    // Filled before timing starts: 250 staked and 125 credited leave 999999875.
    for (int i = 0; i < 1000; ++i) SpinWrites(i, &history, balance);
    const double saved = SaveManager::LoadHaveMedalNum();
    for (auto _ : state) benchmark::DoNotOptimize(MeterAudit::Check(store, saved));
}
BENCHMARK(BM_MeterAuditThousandSpins)->Unit(benchmark::kMillisecond);

}  // namespace
