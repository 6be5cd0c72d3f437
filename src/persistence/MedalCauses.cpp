/*
 * Rebuilds which rewards the records still account for by replaying spins and journal entries over
 * a ledger. Read starts from the checkpoint's ledger and applies the kept records in the audit's
 * order. The checkpoint folds trimmed records with the same Apply functions, so a change to them
 * affects both. LastTimeBonus takes a shorter way and searches the journal backwards.
 */
#include "persistence/MedalCauses.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <vector>

#include "persistence/HistoryCheckpoint.h"
#include "persistence/MedalJournal.h"
#include "persistence/MeterPayload.h"
#include "persistence/SpinHistory.h"

namespace MedalCauses {
namespace {

// The points of a ton: the glass game opens from them.
constexpr int kTonPoints = 100;

// Either `spin` or `entry` is set. The middle number of `order` puts a spin before the entries
// made after it: {5, 0, 0}, then {5, 1, 12}.
struct Event {
    std::tuple<std::int64_t, int, std::int64_t> order;
    std::optional<SpinRecord> spin;
    std::optional<JournalRecord> entry;
};

}  // namespace

void Apply(MedalCauseLedger& l, const SpinRecord& spin) {
    // A spin is played only once a darts mode and its bonus game are over:
    // it ends whatever they left.
    l.bonusGrade = 0;
    l.dartsStage = 0;
    l.dartsPoints.reset();
    if (spin.dartsPoints) {
        l.marked = true;
        l.dartsPoints = *spin.dartsPoints;
        // 100 points give stage 2, 99 points stage 1.
        l.dartsStage = *spin.dartsPoints >= kTonPoints ? 2 : 1;
    }
}

void Apply(MedalCauseLedger& l, const JournalRecord& j) {
    switch (j.cause) {
        case MedalCause::Checkpoint:
            l.marked = true;
            l.rewardsExplained = j.detail.rewardsOwed.value_or(0);
            l.bonusGrade = j.detail.grade.value_or(0);
            l.dartsStage = j.detail.dartsStage.value_or(0);
            l.dartsPoints.reset();
            break;
        case MedalCause::VideoStart:
            l.marked = true;
            ++l.rewardsExplained;
            break;
        // Stops at zero, so a reward without a recorded start cannot use up a later one.
        case MedalCause::RewardedVideo: l.rewardsExplained = std::max(0, l.rewardsExplained - 1); break;
        case MedalCause::TimeBonus: l.lastTimeBonus = j.time; break;
        case MedalCause::GlassPick:
            l.marked = true;
            l.dartsStage = 0;
            l.bonusGrade = j.detail.grade.value_or(0);
            break;
        case MedalCause::BonusGame:
        case MedalCause::Jackpot: l.bonusGrade = 0; break;
        case MedalCause::Reset:
            // The reset erased every key: nothing is owed any more.
            l.rewardsExplained = 0;
            l.bonusGrade = 0;
            l.dartsStage = 0;
            l.dartsPoints.reset();
            break;
        case MedalCause::FreeSpinSeries:
        case MedalCause::Debug:
        case MedalCause::MAX: break;
    }
}

MedalCauseLedger Read(const platform::KeyValueStore& store) {
    constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();
    std::vector<Event> events;
    for (const auto& s : store.ReadRecords(SpinHistory::kLog, kAll)) {
        // Unreadable records are skipped and leave the ledger as it was.
        if (auto r = MeterPayload::ReadSpin(s.payload)) events.push_back({{s.sequence, 0, 0}, std::move(r), {}});
    }
    for (const auto& s : store.ReadRecords(MedalJournal::kLog, kAll)) {
        if (auto r = MeterPayload::ReadJournal(s.payload)) {
            const std::int64_t afterSpin = r->afterSpin;
            events.push_back({{afterSpin, 1, s.sequence}, {}, std::move(r)});
        }
    }
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.order < b.order; });

    MedalCauseLedger l;
    // The kept records come after the folded ones, so the ledger must be loaded before the replay.
    if (const auto checkpoint = HistoryCheckpoints::Read(store).checkpoint) l = checkpoint->causes;
    for (const Event& e : events) {
        if (e.spin) {
            Apply(l, *e.spin);
        } else {
            Apply(l, *e.entry);
        }
    }
    return l;
}

std::optional<platform::DateTime> LastTimeBonus(const platform::KeyValueStore& store) {
    // Newest first, in pages, so the usual case reads a few entries.
    constexpr std::size_t kPage = 64;
    // Asks for the newest 64 entries, then 256, then 1024; each round reads the newer ones again.
    for (std::size_t count = kPage;; count *= 4) {
        const auto stored = store.ReadRecords(MedalJournal::kLog, count);
        for (auto it = stored.rbegin(); it != stored.rend(); ++it) {
            const auto r = MeterPayload::ReadJournal(it->payload);
            if (r && r->cause == MedalCause::TimeBonus) return r->time;
        }
        // Fewer entries than asked for means the whole journal has been searched.
        if (stored.size() < count) break;
    }
    // Trimmed from the journal: the checkpoint keeps it.
    if (const auto checkpoint = HistoryCheckpoints::Read(store).checkpoint) return checkpoint->causes.lastTimeBonus;
    return std::nullopt;
}

}  // namespace MedalCauses
