#pragma once
// A long save of real play made quickly: the rules decide `spins` spins
// into `store` as the game records them (the spin history, the series'
// credits in the journal, the save keys), with free spin series played out
// as the game plays them. One transaction, so a save file of a thousand
// spins takes a moment.
//  - NewSave: from a new save's 1000.00 and its first mark;
//  - EarlierVersion: from 1000.00 with no mark, as a version before the
//    marks left a save;
//  - TakenUp: on from the saved balance, after the mark that takes up a
//    save of an earlier version.
enum class RulesPlayStart { NewSave, EarlierVersion, TakenUp };
#include "persistence/MedalJournal.h"
#include "persistence/SaveManager.h"
#include "persistence/ScopedSaveStore.h"
#include "persistence/SpinHistory.h"
#include "platform/services/FixedLocalClock.h"
#include "rules/Lottery.h"
#include "rules/LotteryDebugLink.h"

inline void PlayRulesInto(platform::KeyValueStore& store, int spins, RulesPlayStart start = RulesPlayStart::NewSave,
                          std::uint64_t seed = 7) {
    platform::FixedLocalClock clock{platform::DateTime::FromLocal(2026, 12, 31, 21, 0, 0)};
    SpinHistory history(store, clock);
    MedalJournal journal(store, clock);
    ScopedSaveStore attached(store, &journal);
    Lottery lottery{seed};
    LotteryDebugLink debug;
    debug.FollowLottery = true;
    lottery.debugFunc = &debug;
    auto tx = SaveManager::Transaction();
    lottery.LotteryInitialize();
    if (start == RulesPlayStart::TakenUp) {
        lottery.money = SaveManager::LoadHaveMedalNum();
    } else {
        lottery.money = 1000;
        SaveManager::SaveHaveMedalNum(1000);
    }
    if (start != RulesPlayStart::EarlierVersion) journal.AppendMark(MedalCause::Checkpoint, lottery.money, JournalDetail::Accepted(0, 0, 0));
    lottery.spinHistory = true;
    lottery.spinHistoryLog = &history;
    lottery.medalJournal = &journal;
    // Plays on past `spins` until a series is over, so the save rests
    // between spins as a quitting player leaves it.
    for (int i = 0; i < spins || lottery.totalFreeSpins > 0; ++i) {
        const bool free = lottery.totalFreeSpins > 0;
        lottery.RollStartLot();
        if (lottery.totalScatter >= 3) {
            if (!free) {
                SaveManager::SaveFreeSpinDuringGetMedalSum(0);
                SaveManager::SaveFreeSpinDuringGetPaySum(0);
                lottery.LotteryFreeSpinGameNum();
                lottery.totalFreeSpins = SaveManager::LoadFreeSpinGameNum();
            } else {
                lottery.totalFreeSpins += Lottery::kRetriggerFreeSpins;
            }
        } else if (free && lottery.totalFreeSpins == 0) {
            // The series is over, as the game leaves it.
            SaveManager::DeletFreeSpinGameNum();
            SaveManager::DeletFreeSpinGameSpinNow();
            SaveManager::DeletFreeSpinDuringGetMedalSum();
            SaveManager::DeletFreeSpinDuringGetPaySum();
        }
    }
    tx.Commit();
}
