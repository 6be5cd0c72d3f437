/*
 * Sums what the spin and journal records added since the session began say about stakes, wins and
 * gifts. The constructor notes the newest sequence of both logs; Refresh then reads the records
 * above those marks, adds their cents to the totals and moves the marks up, so no record is
 * counted twice. Figures refreshes first and converts the totals to medals.
 */
#include "persistence/PlaySession.h"

#include <algorithm>

#include "persistence/MedalJournal.h"
#include "persistence/MeterAudit.h"
#include "persistence/MeterPayload.h"
#include "persistence/SpinHistory.h"
#include "platform/core/Log.h"

namespace {

double Medals(std::int64_t cents) { return static_cast<double>(cents) / 100.0; }

// How many of the newest records hold everything after `seen`, within what
// the log keeps.
std::size_t NewCount(std::int64_t last, std::int64_t seen, std::size_t keep) {
    // Callers return early unless last is above seen; a negative difference would turn into a huge
    // unsigned count. From 800 to 812 gives 12, while 1,500 new records give keep.
    return static_cast<std::size_t>(std::min<std::int64_t>(last - seen, static_cast<std::int64_t>(keep)));
}

}  // namespace

double PlaySessionFigures::net() const { return won - staked; }

PlaySession::PlaySession(const platform::KeyValueStore& store, const platform::LocalClock& clock)
    : store_(store),
      clock_(clock),
      start_(clock.Now()),
      seenSpin_(store.LastSequence(SpinHistory::kLog)),
      seenJournal_(store.LastSequence(MedalJournal::kLog)) {}

void PlaySession::Refresh() {
    // Inside a transaction the newest records may still be rolled back.
    if (store_.InTransaction()) return;
    TakeSpins(store_.LastSequence(SpinHistory::kLog));
    TakeJournal(store_.LastSequence(MedalJournal::kLog));
}

void PlaySession::TakeSpins(std::int64_t last) {
    if (last <= seenSpin_) return;
    if (last - seenSpin_ > static_cast<std::int64_t>(SpinHistory::kKeep)) {
        platform::Log::Warning("PlaySession: more spins than the history keeps since the last look; the oldest are not counted");
    }
    for (const auto& stored : store_.ReadRecords(SpinHistory::kLog, NewCount(last, seenSpin_, SpinHistory::kKeep))) {
        // Where sequences are missing, the newest records can reach back past the mark.
        if (stored.sequence <= seenSpin_) continue;
        const auto r = MeterPayload::ReadSpin(stored.payload);
        if (!r) continue;  // the history's reader reports it
        ++spins_;
        // With 1000.00 before, a stake of 1.25 and 999.50 after, the win is 99950 - 100000 + 125 =
        // 75 cents.
        const std::int64_t stake = MeterAudit::Cents(r->stake);
        stakedCents_ += stake;
        // What the spin paid into the balance: its change plus its stake, so
        // the figures agree with the balance to the cent, ceiling included.
        wonCents_ += MeterAudit::Cents(r->balanceAfter) - MeterAudit::Cents(r->balanceBefore) + stake;
    }
    // Moves past unreadable records too, so they are not tried again.
    seenSpin_ = last;
}

void PlaySession::TakeJournal(std::int64_t last) {
    if (last <= seenJournal_) return;
    for (const auto& stored :
         store_.ReadRecords(MedalJournal::kLog, NewCount(last, seenJournal_, MedalJournal::kKeep))) {
        if (stored.sequence <= seenJournal_) continue;
        const auto r = MeterPayload::ReadJournal(stored.payload);
        if (!r) continue;
        // Taken from the balances rather than the amount field, so a credit cut by the ceiling
        // counts as what arrived.
        const std::int64_t amount = MeterAudit::Cents(r->balanceAfter) - MeterAudit::Cents(r->balanceBefore);
        switch (r->cause) {
            case MedalCause::FreeSpinSeries:
            case MedalCause::BonusGame:
            case MedalCause::Jackpot:
                wonCents_ += amount;
                break;
            case MedalCause::TimeBonus:
            case MedalCause::RewardedVideo:
                receivedCents_ += amount;
                break;
            // Named one by one without a default, so a compiler that checks switches can point out
            // a new cause.
            case MedalCause::Reset:
            case MedalCause::Debug:
            case MedalCause::VideoStart:
            case MedalCause::GlassPick:
            case MedalCause::Checkpoint:
            case MedalCause::MAX:
                break;
        }
    }
    seenJournal_ = last;
}

PlaySessionFigures PlaySession::Figures() {
    // Inside a transaction this takes nothing in, and the totals of the last look are given.
    Refresh();
    PlaySessionFigures f;
    // A local clock can be set back; the time then stays at zero instead of going negative.
    f.secondsPlayed = std::max(0.0, (clock_.Now() - start_).TotalSeconds());
    f.spins = spins_;
    f.staked = Medals(stakedCents_);
    f.won = Medals(wonCents_);
    f.received = Medals(receivedCents_);
    return f;
}
