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
// Every kept record is where the store keeps it: each log holds the newest
// min(counter, 1000) sequences with none missing, so a history cut by hand
// shows. Where neither log has lost its oldest records, the first link
// starts from the fresh balance, unless the save was taken up (a checkpoint
// mark after spins of an earlier version, which accepts what came before).
// With a replay given, every kept spin is decided again and follows the
// chain of draws; what a record claims beyond what its spin pays is not
// proven, and the proven balance leaves it out.
//
// Nothing is ever rewritten: a break is reported, with the first bad record,
// and the game starts anyway. What the records prove (the balance, and the
// free spin state after the newest spin) comes with the result, for the
// start-up to set.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/BalanceCeiling.h"
#include "persistence/JournalRecord.h"
#include "persistence/SpinRecord.h"
#include "platform/store/KeyValueStore.h"

// What deciding the kept spins again found (the rules' replay, given to the
// audit by the program through MeterAuditRules).
struct ReplayFinding {
    std::size_t checked = 0;    // decided again, agreeing and following the one before
    std::size_t unchecked = 0;  // not checked: no generator state (or a model the program lacks)
    std::size_t otherModel = 0;  // of them decided under another machine model
    std::optional<std::int64_t> brokenAt;  // the first spin record that does not agree or follow
    std::string broken;                    // what is wrong there
    // Records that claim more than their spin decided again pays: the
    // sequence, whether it is a free spin (its win is claimed by the
    // series' credit), and the excess in whole cents.
    struct Overclaim {
        std::int64_t sequence = 0;
        bool freeSpin = false;
        std::int64_t cents = 0;
    };
    std::vector<Overclaim> overclaims;
    // The darts spins whose throws made a ton: the bonus game grade each of
    // their glasses wins, as the spin decided again dealt them.
    std::vector<std::pair<std::int64_t, std::vector<int>>> glassGrades;
};

// The machine's rules the audit checks the records against.
struct MeterAuditRules {
    int lines = 25;                         // lines a paid spin stakes on
    std::vector<float> betSteps;            // the line bet of each bet step
    std::vector<int> awardCounts;           // the free spins an award gives
    int retriggerSpins = 10;                // free spins a retrigger adds
    double balanceCap = kMoneyCeiling;      // credits stop here
    double freshBalance = 1000.0;
    // Decides the kept spins again, in sequence order, following the chain
    // of draws from the record `chainFrom` on (records before it were made
    // before the chain was kept). Unset: the spins are not decided again.
    std::function<ReplayFinding(const std::vector<SpinRecord>& spins, std::int64_t chainFrom)> replay;
    // The count an award spin's award draws (nothing when it cannot be
    // decided again).
    std::function<std::optional<int>(const SpinRecord& awardSpin)> awardCount;
    // What a bonus game or jackpot payment's draw pays for its cause when
    // decided again, in cents (nothing when the payment carries no
    // generator states, as those written before they were kept).
    std::function<std::optional<std::int64_t>(const JournalRecord& payment)> bonusPays;
    // Every amount a bonus game's panel or a jackpot can pay, in cents: a
    // payment that cannot be decided again must still be one of them.
    std::vector<std::int64_t> bonusAmounts;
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
    std::optional<int> awardCount;  // the count the owed award draws, decided again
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
    ReplayFinding replay;  // what deciding the spins again found (with rules that replay)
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
