/*
 * Spins pass through MeterPayload both ways: Append encodes one into the store's log, ReadLast
 * decodes the entries back.
 */
#include "persistence/SpinHistory.h"

#include "persistence/HistoryCheckpoint.h"
#include "persistence/MedalJournal.h"
#include "persistence/MeterPayload.h"
#include "platform/core/Log.h"

SpinHistory::SpinHistory(platform::KeyValueStore& store, const platform::LocalClock& clock)
    : store_(store), clock_(clock) {}

std::int64_t SpinHistory::Append(const SpinRecord& record) {
    if (!enabled_) return 0;
    if (record.time == platform::DateTime::MinValue()) {
        // The stamp goes on a copy, so the caller's record keeps its MinValue time.
        SpinRecord stamped = record;
        stamped.time = clock_.Now();
        MeterPayload::WriteSpin(stamped, payload_);
    } else {
        MeterPayload::WriteSpin(record, payload_);
    }
    const std::int64_t sequence = store_.AppendRecord(kLog, payload_);
    // Runs after the append, so the new record counts towards the limit; the medal journal's limit
    // is passed along too.
    HistoryCheckpoints::Trim(store_, SpinHistory::kKeep, MedalJournal::kKeep);
    return sequence;
}

std::vector<SpinRecord> SpinHistory::ReadLast(std::size_t count) const {
    std::vector<SpinRecord> out;
    const auto stored = store_.ReadRecords(kLog, count);
    out.reserve(stored.size());
    for (const auto& s : stored) {
        auto r = MeterPayload::ReadSpin(s.payload);
        // A bad payload costs only its own entry, so the result can hold fewer than `count`
        // records.
        if (!r) {
            platform::Log::Warning("SpinHistory: record " + std::to_string(s.sequence) + " is unreadable; skipped");
            continue;
        }
        r->sequence = s.sequence;
        out.push_back(*r);
    }
    return out;
}
