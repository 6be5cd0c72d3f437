#pragma once
// The rules playing into a store as the game does, for the benchmarks that
// need a save full of real records: the spin history and the medal journal
// on a fixed clock, the store attached, and a Lottery with a million medals
// that records every spin. Callers run their own spin loop.
#include "persistence/MedalJournal.h"
#include "persistence/ScopedSaveStore.h"
#include "persistence/SpinHistory.h"
#include "platform/services/FixedLocalClock.h"
#include "rules/Lottery.h"
#include "rules/LotteryDebugLink.h"

struct BenchPlayer {
    platform::FixedLocalClock clock{platform::DateTime::FromLocal(2026, 12, 31, 21, 0, 0)};
    SpinHistory history;
    MedalJournal journal;
    ScopedSaveStore save;
    Lottery lottery{7};
    LotteryDebugLink debug;

    explicit BenchPlayer(platform::KeyValueStore& store)
        : history(store, clock), journal(store, clock), save(store, &journal) {
        debug.FollowLottery = true;
        lottery.debugFunc = &debug;
        lottery.LotteryInitialize();
        lottery.money = 1e6;
        lottery.spinHistory = true;
        lottery.spinHistoryLog = &history;
    }
};
