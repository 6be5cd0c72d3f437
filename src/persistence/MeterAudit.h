#pragma once
// The meter audit: reads the spin history and the medal journal back as one
// chain and checks that the medals add up, the way a gaming machine checks
// its meters.
//
// For every record, balance before - stake + credit = balance after; each
// record's balance after is the next record's balance before; the newest
// balance after is the saved balance. Money is compared in whole cents.
// Spins and journal entries are put in one order by the spin each journal
// entry follows (JournalRecord::afterSpin). Where a log has been trimmed,
// the chain starts at the oldest point both logs still cover.
//
// Nothing is ever rewritten: a break is reported, with the first bad record,
// and the game starts anyway.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/store/KeyValueStore.h"

struct MeterAuditResult {
    bool ok = true;
    std::size_t spinsChecked = 0;
    std::size_t journalChecked = 0;
    // Set on a break: the log and sequence of the first bad record (for a
    // saved balance that differs, the newest record) and what is wrong.
    std::string_view breakLog;
    std::int64_t breakSequence = 0;
    std::string breakText;
    // What the records prove the balance is: the balance after of the
    // newest readable record in the chain's order (nothing when no record
    // can be read), and which record that is ("spin_history record 812").
    std::optional<double> provenBalance;
    std::string provenFrom;
};

class MeterAudit {
public:
    // Checks the chain in `store` against `savedBalance`.
    static MeterAuditResult Check(const platform::KeyValueStore& store, double savedBalance);
    // The start-up check: the store attached to SaveManager against its saved
    // balance; a break is logged as an error, a good chain as one info line.
    static MeterAuditResult RunAtStartUp();
    // Whole cents of a money value, ties to even, as the balance is rounded.
    static std::int64_t Cents(double money);
};
