// Speed of the lotteries drawn after a spin's outcome: the normal-game
// notice chain, the free spin tease chain, the darts throws with their saves
// and the glass deal, and one bonus game resolved on an in-memory store.
// Figures only; nothing here asserts.
#include <benchmark/benchmark.h>

#include "persistence/SaveManager.h"
#include "persistence/ScopedSaveStore.h"
#include "platform/core/Log.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "rules/Lottery.h"

namespace {

// A strong normal-game outcome: four darts and three bulls reach the slow
// teases, cut-ins and frames, so the chain takes its longest paths.
void BM_NoticeChain(benchmark::State& state) {
    Lottery lottery(3);
    for (auto _ : state) {
        lottery.RollStartInit();
        lottery.WinCount_DARTS = 4;
        lottery.WinCount_BULL = 3;
        lottery.AVAILABLE_YOKOKU_TIMING[0] = true;
        lottery.LotteryYokokuDirection();
        benchmark::DoNotOptimize(lottery.reelAoriPattern);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NoticeChain);

// A winning free spin with wilds on three reels: the wild tease choice, then
// darts, wild slow or stop tease, lengths and heart.
void BM_FreeSpinTeaseChain(benchmark::State& state) {
    Lottery lottery(5);
    for (auto _ : state) {
        lottery.RollStartInit();
        lottery.totalScore = 40;
        lottery.totalWild = 3;
        lottery.WildStopReel = {false, true, true, false, true};
        lottery.winJudgeZgr[1] = {7, 2, 2, 7, 2};
        lottery.WinCount_SHIRT = 4;
        lottery.LotteryInFreeSpinProduct();
        benchmark::DoNotOptimize(lottery.reelAoriPattern);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FreeSpinTeaseChain);

// Three throws, the motions, the sixteen saves and, on a ton, the glass deal.
void BM_DartsPointLot(benchmark::State& state) {
    platform::Log::SetLevel(platform::LogLevel::Error);
    platform::MemoryKeyValueStore store;
    ScopedSaveStore attached(store);
    Lottery lottery(9);
    for (auto _ : state) {
        lottery.RollStartInit();
        lottery.DartsPointLot();
        benchmark::DoNotOptimize(lottery.DartsModePointResult);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DartsPointLot);

// The glass deal alone: ten distinct glasses by redrawing repeats.
void BM_GlassDeal(benchmark::State& state) {
    platform::MemoryKeyValueStore store;
    ScopedSaveStore attached(store);
    SaveManager::SaveDartsPointAll(120);
    Lottery lottery(11);
    for (auto _ : state) {
        lottery.LotteryClearGameManager();
        benchmark::DoNotOptimize(lottery.CLEAR_GAME_GLASS_ARRAY[0]);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GlassDeal);

// One bonus game from the first tier, each award in its own transaction.
void BM_BonusGame(benchmark::State& state) {
    platform::MemoryKeyValueStore store;
    ScopedSaveStore attached(store);
    Lottery lottery(13);
    lottery.LotteryTableSelect();
    for (auto _ : state) {
        SaveManager::SaveHaveMedalNum(1000);
        lottery.LotteryBounsGameFirstPanel();
        benchmark::DoNotOptimize(lottery.money);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BonusGame);

}  // namespace
