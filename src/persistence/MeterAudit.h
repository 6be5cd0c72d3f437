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
// With the machine's rules given (MeterAuditRules), the audit also checks
// what the meters alone cannot: a paid spin stakes its line bet on every
// line (the line bet one of the bet steps) and is credited its score times
// the line bet; a free spin stakes and credits nothing; free spins left
// step down one per free spin and up only by an award (after a paid spin
// that won one) or a retrigger; each credited series equals the sum of its
// spins' wins, and no series credit comes without a series. The record
// counters must match the newest records (records removed from the top
// show), and a save without any record must hold the fresh balance.
//
// Nothing is ever rewritten: a break is reported, with the first bad record,
// and the game starts anyway. What the records prove (the balance, and the
// free spin state after the newest spin) comes with the result, for the
// start-up to set.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/BalanceCeiling.h"
#include "platform/store/KeyValueStore.h"

// The machine's rules the audit checks the records against.
struct MeterAuditRules {
    int lines = 25;                         // lines a paid spin stakes on
    std::vector<float> betSteps;            // the line bet of each bet step
    std::vector<int> awardCounts;           // the free spins an award gives
    int retriggerSpins = 10;                // free spins a retrigger adds
    double balanceCap = kMoneyCeiling;      // credits stop here
    double freshBalance = 1000.0;
};

// The free spin state the newest spin record proves (known only when that
// record carries whether it won free spins).
struct ProvenFreeSpins {
    bool known = false;
    bool awardOwed = false;      // a paid spin won an award not yet drawn or drawn
    bool retriggerOwed = false;  // a free spin won ten more
    int left = 0;                // free spins left after the newest spin
    bool seriesRunning = false;  // spins of a series are still to come
    bool sumKnown = false;       // the series started inside the records kept
    double medalSum = 0;         // what the series' spins won so far
    double paySum = 0;           // their pays (multiples of the line bet)
};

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
    ProvenFreeSpins freeSpins;
};

class MeterAudit {
public:
    // Checks the chain in `store` against `savedBalance`.
    static MeterAuditResult Check(const platform::KeyValueStore& store, double savedBalance,
                                  const MeterAuditRules* rules = nullptr);
    // The start-up check: the store attached to SaveManager against its saved
    // balance; a break is logged as an error, a good chain as one info line.
    static MeterAuditResult RunAtStartUp(const MeterAuditRules* rules = nullptr);
    // Whole cents of a money value, ties to even, as the balance is rounded.
    static std::int64_t Cents(double money);
};
