#pragma once
// The spin history: one record per decided spin, kept beside the save data
// in the record log "spin_history" of the same store, newest 1,000 kept
// (older ones folded into the history checkpoint, HistoryCheckpoint.h).
//
// Contract:
//  - Append writes one record through the store and trims the log; called
//    inside the spin's transaction it commits or rolls back with the spin's
//    own writes. It reuses one buffer, so the only allocation per call is the
//    store's copy of the payload.
//  - Switched off (SetEnabled(false), as the simulator does) Append writes
//    nothing and returns 0.
//  - ReadLast gives the newest records, oldest first, for the recall screen
//    and the meter audit; unreadable payloads are skipped with a log line.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/SpinRecord.h"
#include "platform/store/KeyValueStore.h"
#include "platform/services/LocalClock.h"

class SpinHistory {
public:
    static constexpr std::string_view kLog = "spin_history";
    static constexpr std::size_t kKeep = 1000;

    // Both must outlive the history.
    SpinHistory(platform::KeyValueStore& store, const platform::LocalClock& clock);

    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Enabled() const { return enabled_; }

    // Appends `record` (its sequence is ignored; a time left at MinValue is
    // stamped with the clock's now) and returns the sequence it got.
    std::int64_t Append(const SpinRecord& record);
    std::vector<SpinRecord> ReadLast(std::size_t count) const;
    const platform::KeyValueStore& Store() const { return store_; }

private:
    platform::KeyValueStore& store_;
    const platform::LocalClock& clock_;
    bool enabled_ = true;
    std::string payload_;
};
