#pragma once
// The medal journal: every change of the balance that is not a spin's own
// stake and win (free spin series totals, bonus and jackpot awards, time
// bonus, rewarded video, the debug reset), with its cause and amount, in the
// record log "medal_journal" beside the spin history; at most 1,000 kept
// (older entries, and those before the oldest kept spin, are folded into
// the history checkpoint, HistoryCheckpoint.h).
//
// Contract:
//  - Call Append in the same transaction as the balance write it explains.
//    When a spin's transaction also credits something else (the free spin
//    series total after its last spin), append the spin record first: the
//    spin record holds the spin's own settlement, the journal entry what
//    came after it.
//  - Each record names the newest spin record at the time (afterSpin), which
//    puts spins and journal entries in one order for the meter audit without
//    touching the spin history's cheap append.
//  - Switched off, Append writes nothing and returns 0.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/JournalRecord.h"
#include "platform/store/KeyValueStore.h"
#include "platform/services/LocalClock.h"

class MedalJournal {
public:
    static constexpr std::string_view kLog = "medal_journal";
    static constexpr std::size_t kKeep = 1000;

    MedalJournal(platform::KeyValueStore& store, const platform::LocalClock& clock);

    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Enabled() const { return enabled_; }

    // Records a balance change from `balanceBefore` to `balanceAfter`; the
    // amount is their difference. Returns the record's sequence.
    std::int64_t Append(MedalCause cause, double balanceBefore, double balanceAfter, const JournalDetail& detail = {});
    // Records a mark (IsMark): no medals move, the balance stays `balance`.
    std::int64_t AppendMark(MedalCause cause, double balance, const JournalDetail& detail = {}) {
        return Append(cause, balance, balance, detail);
    }
    std::vector<JournalRecord> ReadLast(std::size_t count) const;
    const platform::KeyValueStore& Store() const { return store_; }

private:
    platform::KeyValueStore& store_;
    const platform::LocalClock& clock_;
    bool enabled_ = true;
    std::string payload_;
};
