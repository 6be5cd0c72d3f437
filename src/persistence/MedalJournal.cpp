/*
 * Writes balance changes to the journal log and reads them back. Append builds one record, ties it
 * to the newest spin, stores it and then trims the logs; ReadLast decodes stored payloads and
 * passes over those it cannot read.
 */
#include "persistence/MedalJournal.h"

#include <cmath>

#include "persistence/HistoryCheckpoint.h"
#include "persistence/MeterPayload.h"
#include "persistence/SpinHistory.h"
#include "platform/core/Log.h"

MedalJournal::MedalJournal(platform::KeyValueStore& store, const platform::LocalClock& clock)
    : store_(store), clock_(clock) {}

std::int64_t MedalJournal::Append(MedalCause cause, double balanceBefore, double balanceAfter,
                                  const JournalDetail& detail) {
    if (!enabled_) return 0;
    JournalRecord r;
    const auto newestSpin = store_.ReadRecords(SpinHistory::kLog, 1);
    r.afterSpin = newestSpin.empty() ? 0 : newestSpin.front().sequence;
    r.time = clock_.Now();
    r.cause = cause;
    // The difference in whole cents, so the record balances exactly.
    r.amount = (std::nearbyint(balanceAfter * 100.0) - std::nearbyint(balanceBefore * 100.0)) / 100.0;
    r.balanceBefore = balanceBefore;
    r.balanceAfter = balanceAfter;
    r.detail = detail;
    MeterPayload::WriteJournal(r, payload_);
    const std::int64_t sequence = store_.AppendRecord(kLog, payload_);
    // Runs after the append, so the new entry counts toward the limits. Both logs' limits go in,
    // as the checkpoint covers both.
    HistoryCheckpoints::Trim(store_, SpinHistory::kKeep, MedalJournal::kKeep);
    return sequence;
}

std::vector<JournalRecord> MedalJournal::ReadLast(std::size_t count) const {
    std::vector<JournalRecord> out;
    const auto stored = store_.ReadRecords(kLog, count);
    out.reserve(stored.size());
    for (const auto& s : stored) {
        auto r = MeterPayload::ReadJournal(s.payload);
        if (!r) {
            platform::Log::Warning("MedalJournal: record " + std::to_string(s.sequence) + " is unreadable; skipped");
            continue;
        }
        // The payload is written before the store gives out the sequence, so the number has to
        // come from the stored record.
        r->sequence = s.sequence;
        out.push_back(*r);
    }
    return out;
}
