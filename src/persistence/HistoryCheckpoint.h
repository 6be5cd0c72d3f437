#pragma once
// The history checkpoint: what the trimmed part of the spin history and the
// medal journal carried, kept as one record in the log "history_checkpoint"
// beside them, so the meter audit still proves the balance from the first
// spin however much was trimmed.
//
// The two logs keep their newest 1,000 records each. When one grows past
// that, its oldest records are folded into the checkpoint in the audit's
// order (spins and journal entries as the journal's afterSpin puts them),
// so the checkpoint always covers a first part of the one chain: spin
// records 1 to spinsThrough and journal entries 1 to journalThrough, and
// every kept record comes after it. A journal entry is folded before the
// spins it precedes, so the journal may keep fewer than 1,000 entries; its
// own trim folds only entries before the oldest kept spin, so the spins
// stay (a journal that grows past 1,000 with no spin between waits).
//
// What the checkpoint holds must add up:
//   balance = origin - staked + won + free medals (by cause) + jumps
// where the jumps are the steps of the balance between folded records that
// no record explains (a gain: something made up; a loss: a take-back of the
// start-up). A checkpoint of a new save starts at a fresh save's balance
// (anchored); one that takes up an older save (whose history was trimmed
// before checkpoints were kept, or taken up before the chain of draws)
// accepts where it started. The first kept record must start from the
// checkpoint's balance, and the first kept spin from the draw generator
// the newest folded spin (the tail, kept whole) left: a hand edit that
// shifts the kept records and the balance no longer meets the checkpoint.
//
// The checkpoint is rewritten in the transaction of the append that trimmed
// (the spin's own, or one of its own), so a kill or a power cut leaves the
// logs and the checkpoint of one moment.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/JournalRecord.h"
#include "persistence/MedalCauses.h"
#include "persistence/SpinRecord.h"
#include "platform/store/KeyValueStore.h"

struct HistoryCheckpoint {
    std::int64_t spinsThrough = 0;    // spin records 1 .. this are folded in
    std::int64_t journalThrough = 0;  // journal entries 1 .. this
    // The balance the folded part started from, and whether that is a fresh
    // save's (false: an older save taken up as it was).
    bool anchored = true;
    std::int64_t originCents = 0;
    std::int64_t spins = 0;      // spin records folded
    std::int64_t freeSpins = 0;  // of them free spins
    std::int64_t entries = 0;    // journal entries folded
    std::int64_t stakedCents = 0;
    std::int64_t wonCents = 0;  // what the spins credited
    std::array<std::int64_t, static_cast<std::size_t>(MedalCause::MAX)> causeCents{};  // journal amounts by cause
    std::int64_t gainCents = 0;  // steps up between folded records that no record explains
    std::int64_t lossCents = 0;  // steps down (negative)
    std::int64_t balanceCents = 0;  // the balance after the newest folded record
    // FNV-1a 64 of the folded records (log name, sequence and payload of
    // each, in the order folded): what the checkpoint replaced.
    std::uint64_t digest = 0;
    // Spin records up to this one were made before the chain of draws was
    // kept (the save was taken up after them).
    std::int64_t chainFrom = 0;
    // The newest folded spin, whole: the chain of draws goes on from it,
    // and, unless a reset came after it (tailCurrent false), the free spin
    // count too.
    std::optional<SpinRecord> tail;
    bool tailCurrent = false;
    MedalCauseLedger causes;  // the causes of free medals as the folded records left them

    // The sum the figures must make.
    std::int64_t ExpectedBalanceCents() const;
};

namespace HistoryCheckpoints {

inline constexpr std::string_view kLog = "history_checkpoint";

struct Found {
    std::optional<HistoryCheckpoint> checkpoint;  // the newest, when readable
    std::int64_t sequence = 0;                    // its record (0: none was ever written)
    bool unreadable = false;
};
Found Read(const platform::KeyValueStore& store);

void Write(const HistoryCheckpoint& checkpoint, std::string& out);
std::optional<HistoryCheckpoint> Parse(std::string_view payload);

// Folds the oldest records of the spin history and the medal journal into
// the checkpoint until each log holds at most `keepSpins` / `keepJournal`.
// Cheap when nothing is over: two indexed reads per log.
void Trim(platform::KeyValueStore& store, std::size_t keepSpins, std::size_t keepJournal);

}  // namespace HistoryCheckpoints
