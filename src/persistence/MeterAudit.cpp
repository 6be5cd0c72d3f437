/*
 * Proves the saved balance from the kept records. Spins and journal entries are merged into one
 * chain, in which the balance before a link must be the balance after the previous one.
 * RunAtStartUp fetches the store and the saved balance for Check; Check has CheckMeters walk the
 * chain and then, where the rules bring a replay, decides spins and bonus payments again.
 * CheckMeters returns at the first break it meets. Check keeps that break, but can still lower the
 * proven balance by what the replay does not support.
 */
#include "persistence/MeterAudit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "persistence/HistoryCheckpoint.h"
#include "persistence/MedalJournal.h"
#include "persistence/MeterPayload.h"
#include "persistence/SaveManager.h"
#include "persistence/SpinHistory.h"
#include "platform/core/Log.h"

namespace {

// One link of the chain, whichever log it came from.
struct Link {
    // Tuples compare from left to right, so a spin comes before the journal entries that follow
    // it, and those before the next spin: spin 7 is (7, 0, 0), journal entry 40 after it is (7, 1,
    // 40), and spin 8 is (8, 0, 0).
    std::tuple<std::int64_t, int, std::int64_t> order;  // (spin, 0) or (afterSpin, 1, journal sequence)
    std::string_view log;
    std::int64_t sequence = 0;
    bool readable = true;
    double before = 0, minus = 0, plus = 0, after = 0;
    std::optional<SpinRecord> spin;
    std::optional<JournalRecord> entry;
};

// What one spin won, exactly as the rules settle it: the line bet times
// the score in single precision, widened.
double WinOf(const SpinRecord& r) { return static_cast<double>(r.lineBet * static_cast<float>(r.totalScore)); }

std::string MoneyText(double v) { return SaveManager::DoubleToStringHaveMedalNum(v); }

}  // namespace

// Amounts are compared as whole cents because sums of doubles carry binary noise: 0.1 + 0.2 is not
// equal to 0.3 as doubles, yet both give 30 here.
std::int64_t MeterAudit::Cents(double money) { return static_cast<std::int64_t>(std::nearbyint(money * 100.0)); }

namespace {
MeterAuditResult CheckMeters(const platform::KeyValueStore& store, double savedBalance, const MeterAuditRules* rules);
}  // namespace

MeterAuditResult MeterAudit::Check(const platform::KeyValueStore& store, double savedBalance,
                                   const MeterAuditRules* rules) {
    MeterAuditResult result = CheckMeters(store, savedBalance, rules);
    if (!rules || !rules->replay) return result;
    // The play decided again, along the chain of draws: it finds a record
    // changed by hand even where the meters were changed to add up, and
    // what such records claim beyond what their spins pay is not proven,
    // whatever else broke.
    constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();
    std::vector<SpinRecord> spins;
    std::int64_t chainFrom = 0;
    // The chain of draws goes on from the newest spin folded into the
    // history checkpoint, which is decided again with the kept ones.
    if (const auto checkpoint = HistoryCheckpoints::Read(store).checkpoint) {
        if (checkpoint->tail) spins.push_back(*checkpoint->tail);
        chainFrom = checkpoint->chainFrom;
    }
    for (const auto& s : store.ReadRecords(SpinHistory::kLog, kAll)) {
        if (auto r = MeterPayload::ReadSpin(s.payload)) {
            r->sequence = s.sequence;
            spins.push_back(std::move(*r));
        }
    }
    std::vector<JournalRecord> credits;
    std::vector<JournalRecord> entries;
    for (const auto& s : store.ReadRecords(MedalJournal::kLog, kAll)) {
        auto r = MeterPayload::ReadJournal(s.payload);
        if (!r) continue;
        r->sequence = s.sequence;
        entries.push_back(*r);
        // A checkpoint mark after a spin moves the start of the draw chain forward to that spin.
        // The max keeps the later start: with chainFrom at 120, a mark after spin 90 changes
        // nothing and one after spin 150 gives 150.
        if (r->cause == MedalCause::Checkpoint && r->afterSpin > 0) chainFrom = std::max(chainFrom, r->afterSpin);
        if (r->cause == MedalCause::FreeSpinSeries) credits.push_back(*r);
    }
    if (spins.empty()) return result;
    result.replay = rules->replay(spins, chainFrom);
    // What the balance holds that the play does not pay: a paid spin's
    // excess, and a free spin's once its series was credited.
    std::int64_t unproven = 0;
    for (const ReplayFinding::Overclaim& o : result.replay.overclaims) {
        // A free spin's win reaches the balance only through its series credit, so an overclaim on
        // free spin 12 counts once there is a credit after spin 12 or later, such as one after
        // spin 15. A paid spin settles at once, and its excess counts right away.
        const bool credited =
            !o.freeSpin || std::any_of(credits.begin(), credits.end(), [&o](const JournalRecord& j) { return j.afterSpin >= o.sequence; });
        if (credited) unproven += o.cents;
    }
    // The glass picks and the bonus games they won, decided again: a pick
    // must win what its glass was dealt, and a payment what its draw pays.
    std::string bonusBreak;
    std::int64_t bonusBreakAt = 0;
    auto noteBonus = [&](const JournalRecord& j, std::string text) {
        if (!bonusBreak.empty()) return;
        bonusBreak = std::move(text);
        bonusBreakAt = j.sequence;
    };
    const std::int64_t capCents = Cents(rules->balanceCap);
    bool pickForged = false;
    std::int64_t pickSpin = -1;
    for (const JournalRecord& j : entries) {
        if (j.cause == MedalCause::GlassPick) {
            // These two carry the pick's verdict to the payments after it. Each new pick replaces
            // them, so a payment is tied only to the latest pick, and only when both follow the
            // same spin.
            pickSpin = j.afterSpin;
            pickForged = false;
            const auto dealt = std::find_if(result.replay.glassGrades.begin(), result.replay.glassGrades.end(),
                                            [&j](const auto& d) { return d.first == j.afterSpin; });
            if (j.detail.glass && dealt != result.replay.glassGrades.end()) {
                const int glass = *j.detail.glass;
                // The cast comes after the test for negatives, because a negative glass would turn
                // into a huge index. A glass outside the dealt row gives -1, which differs from
                // the 0 that a record without a grade counts as, so such a pick is marked as
                // forged.
                const int won = glass >= 0 && static_cast<std::size_t>(glass) < dealt->second.size()
                                    ? dealt->second[static_cast<std::size_t>(glass)]
                                    : -1;
                if (won != j.detail.grade.value_or(0)) {
                    pickForged = true;
                    noteBonus(j, "the glass pick of glass " + std::to_string(glass) + " wins grade " +
                                     std::to_string(won) + ", recorded " + std::to_string(j.detail.grade.value_or(0)));
                }
            }
            continue;
        }
        if (j.cause != MedalCause::BonusGame && j.cause != MedalCause::Jackpot) continue;
        const std::int64_t claimed = Cents(j.amount);
        std::int64_t proven = claimed;
        if (pickForged && j.afterSpin == pickSpin) {
            // Nothing of a payment from a forged pick is proven, even where its amount is one the
            // game can pay; the bonus draw is then not asked.
            proven = 0;
            noteBonus(j, "a payment of " + MoneyText(j.amount) + " won by a glass pick its glass does not explain");
        } else if (const auto pays = rules->bonusPays ? rules->bonusPays(j) : std::nullopt) {
            // A payment above its draw counts only up to the draw: 50000 cents claimed against
            // 20000 leaves 30000 unproven. At the balance cap the comparison is skipped, and a
            // payment at or below the draw stands as recorded.
            if (claimed > *pays && Cents(j.balanceAfter) < capCents) {
                proven = *pays;
                noteBonus(j, "the bonus draw decided again pays " + MoneyText(static_cast<double>(*pays) / 100.0) +
                                 ", recorded " + MoneyText(j.amount));
            }
        } else if (claimed > 0 && Cents(j.balanceAfter) < capCents &&
                   std::find(rules->bonusAmounts.begin(), rules->bonusAmounts.end(), claimed) == rules->bonusAmounts.end()) {
            proven = 0;
            noteBonus(j, "a payment of " + MoneyText(j.amount) + " that no bonus game or jackpot pays");
        }
        if (claimed > proven) unproven += claimed - proven;
    }
    // A break in the replayed spins takes precedence over a bonus break, and neither replaces one
    // that CheckMeters found, since the result can name only one record.
    if (result.ok && !bonusBreak.empty() && !result.replay.brokenAt) {
        result.ok = false;
        result.breakLog = MedalJournal::kLog;
        result.breakSequence = bonusBreakAt;
        result.breakText = "medal_journal record " + std::to_string(bonusBreakAt) + ": " + bonusBreak;
        result.provenBalance = savedBalance;
        result.provenFrom = "the saved balance, less what the bonus draws decided again do not pay";
    }
    if (result.ok && result.replay.brokenAt) {
        result.ok = false;
        result.breakLog = SpinHistory::kLog;
        result.breakSequence = *result.replay.brokenAt;
        result.breakText = "spin_history record " + std::to_string(*result.replay.brokenAt) +
                           ": the play decided again differs: " + result.replay.broken;
        result.provenBalance = savedBalance;
        result.provenFrom = "the saved balance, less what the play decided again does not pay";
    }
    if (unproven > 0) {
        // Starts from the lower of the two balances, so the result cannot end above either: proven
        // 1200.00, saved 1150.00 and 5000 unproven cents give 1100.00.
        const double from = result.provenBalance ? std::min(*result.provenBalance, savedBalance) : savedBalance;
        result.provenBalance = static_cast<double>(Cents(from) - unproven) / 100.0;
        result.provenFrom = "the play decided again";
    }
    return result;
}

namespace {

MeterAuditResult CheckMeters(const platform::KeyValueStore& store, double savedBalance, const MeterAuditRules* rules) {
    constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();
    const auto spins = store.ReadRecords(SpinHistory::kLog, kAll);
    const auto journal = store.ReadRecords(MedalJournal::kLog, kAll);
    // What was trimmed, carried forward: the chain starts from it.
    const HistoryCheckpoints::Found checkpointFound = HistoryCheckpoints::Read(store);
    const HistoryCheckpoint* checkpoint = checkpointFound.checkpoint ? &*checkpointFound.checkpoint : nullptr;

    std::vector<Link> links;
    // Later code keeps pointers into this vector (previous, previousSpin), so after the sort
    // nothing may be added, moved or removed.
    links.reserve(spins.size() + journal.size());
    for (const auto& s : spins) {
        Link l{{s.sequence, 0, 0}, SpinHistory::kLog, s.sequence};
        if (auto r = MeterPayload::ReadSpin(s.payload)) {
            l.before = r->balanceBefore;
            l.minus = r->stake;
            l.plus = r->credited;
            l.after = r->balanceAfter;
            r->sequence = s.sequence;
            l.spin = std::move(r);
        } else {
            l.readable = false;
        }
        links.push_back(l);
    }
    for (const auto& s : journal) {
        auto r = MeterPayload::ReadJournal(s.payload);
        // An unreadable journal entry cannot be placed; it goes where its
        // sequence puts it among the journal and breaks the chain there.
        const std::int64_t afterSpin = r ? r->afterSpin : (links.empty() ? 0 : std::get<0>(links.back().order));
        Link l{{afterSpin, 1, s.sequence}, MedalJournal::kLog, s.sequence};
        if (r) {
            l.before = r->balanceBefore;
            l.plus = r->amount;
            l.after = r->balanceAfter;
            r->sequence = s.sequence;
            l.entry = std::move(r);
        } else {
            l.readable = false;
        }
        links.push_back(l);
    }
    std::stable_sort(links.begin(), links.end(), [](const Link& a, const Link& b) { return a.order < b.order; });

    // Where a log lost its oldest records, the chain can only start where
    // both logs are still complete.
    // (With a checkpoint, every kept record comes after what it covers.)
    std::tuple<std::int64_t, int, std::int64_t> start{0, 0, 0};
    // start is the later of the two logs' oldest complete points. If spins begin at 501 and the
    // oldest journal entry follows spin 480, start is (501, 0, 0), and links before it are neither
    // checked nor counted. A log that begins at sequence 1 sets no limit.
    if (!checkpoint && !spins.empty() && spins.front().sequence > 1) start = std::max(start, {spins.front().sequence, 0, 0});
    if (!checkpoint && !journal.empty() && journal.front().sequence > 1) {
        for (const Link& l : links) {
            if (l.log == MedalJournal::kLog && l.sequence == journal.front().sequence) {
                start = std::max(start, l.order);
                break;
            }
        }
    }

    MeterAuditResult result;
    if (checkpoint) {
        result.provenBalance = static_cast<double>(checkpoint->balanceCents) / 100.0;
        result.provenFrom = "the history checkpoint";
    }
    // Walking back from the end finds the newest readable record in play order. Its balance after
    // replaces the checkpoint's; unreadable links are passed over, since their after is just the
    // default 0.
    for (auto it = links.rbegin(); it != links.rend(); ++it) {
        if (!it->readable) continue;
        result.provenBalance = it->after;
        result.provenFrom = std::string(it->log) + " record " + std::to_string(it->sequence);
        break;
    }
    // Sets the break but leaves provenBalance as it was, so a check that can prove another figure
    // must set it itself before returning.
    auto fail = [&result](const Link& l, std::string text) {
        result.ok = false;
        result.breakLog = l.log;
        result.breakSequence = l.sequence;
        result.breakText = std::string(l.log) + " record " + std::to_string(l.sequence) + ": " + std::move(text);
    };
    auto failAt = [&result](std::string_view log, std::int64_t sequence, std::string text) {
        result.ok = false;
        result.breakLog = log;
        result.breakSequence = sequence;
        result.breakText = std::string(log) + " record " + std::to_string(sequence) + ": " + std::move(text);
    };

    // The counters: a log whose newest records were removed behind the
    // store's back shows a counter ahead of what it holds. (A log without
    // records is left to the checks below: nothing then explains a balance
    // but the fresh one, and journal entries cannot follow missing spins.)
    // Records missing at the top cannot show what they did, so they cannot
    // prove the saved balance wrong either: it stays, unless it is more
    // than the newest kept record leaves, a gain no kept record explains.
    // Deleting the newest records thus never undoes their losses.
    if (const std::int64_t counter = store.LastSequence(HistoryCheckpoints::kLog); counter != checkpointFound.sequence) {
        failAt(HistoryCheckpoints::kLog, checkpointFound.sequence + 1,
               "the history checkpoint is missing (its log's counter is at " + std::to_string(counter) + ")");
        return result;
    }
    if (checkpointFound.unreadable) {
        failAt(HistoryCheckpoints::kLog, checkpointFound.sequence, "the history checkpoint cannot be read");
        return result;
    }
    for (auto [log, records] : {std::pair{SpinHistory::kLog, &spins}, std::pair{MedalJournal::kLog, &journal}}) {
        if (records->empty()) continue;
        const std::int64_t counter = store.LastSequence(log);
        const std::int64_t newest = records->back().sequence;
        if (counter != newest) {
            failAt(log, newest + 1, "records " + std::to_string(newest + 1) + " to " + std::to_string(counter) +
                                        " are missing (the log's counter is at " + std::to_string(counter) + ")");
            // If the newest kept record leaves 900.00, a saved 850.00 becomes the proven balance,
            // while a saved 950.00 leaves it at 900.00. With no readable record and no checkpoint
            // there is nothing to compare.
            if (result.provenBalance && MeterAudit::Cents(savedBalance) < MeterAudit::Cents(*result.provenBalance)) {
                result.provenBalance = savedBalance;
                result.provenFrom = "the saved balance, below what the newest kept record leaves";
            }
            return result;
        }
    }
    // The store keeps each log as one run of sequences (a trim removes the
    // oldest); records missing inside it are named at every start.
    for (auto [log, records] : {std::pair{SpinHistory::kLog, &spins}, std::pair{MedalJournal::kLog, &journal}}) {
        for (std::size_t i = 1; i < records->size(); ++i) {
            // Neighbours 41 and 44 give from 42 and to 43, the missing records; neighbours 41 and
            // 42 give from 42 and to 41, which means no gap. Starting at index 1 also lets an
            // empty log pass.
            const std::int64_t from = (*records)[i - 1].sequence + 1;
            const std::int64_t to = (*records)[i].sequence - 1;
            if (to < from) continue;
            failAt(log, from, "records " + std::to_string(from) + " to " + std::to_string(to) +
                                  " are missing from the middle of the log");
            return result;
        }
    }
    // The store trims a log to its newest records one at a time: fewer
    // kept than that were removed by hand from the oldest end.
    // With a checkpoint, each log keeps exactly what comes after it.
    for (auto [log, records, through] :
         {std::tuple{SpinHistory::kLog, &spins, checkpoint ? checkpoint->spinsThrough : 0},
          std::tuple{MedalJournal::kLog, &journal, checkpoint ? checkpoint->journalThrough : 0}}) {
        if (!rules || !checkpoint) break;
        const std::int64_t expected = through + 1;
        // An empty log counts as starting one past its counter. If the checkpoint covers records
        // to 200 and the counter is 200, kept and expected are both 201 and the log passes; a
        // counter of 205 would report 201 to 205 as missing.
        const std::int64_t kept = records->empty() ? store.LastSequence(log) + 1 : records->front().sequence;
        if (kept > expected) {
            failAt(log, expected, "records " + std::to_string(expected) + " to " + std::to_string(kept - 1) +
                                      " are missing (the history checkpoint covers records to " + std::to_string(through) + ")");
            return result;
        }
        if (kept < expected) {
            failAt(log, kept, "records " + std::to_string(kept) + " to " + std::to_string(through) +
                                  " are kept but also folded into the history checkpoint");
            return result;
        }
    }
    if (rules && checkpoint) {
        const HistoryCheckpoint& c = *checkpoint;
        const std::int64_t seq = checkpointFound.sequence;
        if (c.balanceCents != c.ExpectedBalanceCents()) {
            failAt(HistoryCheckpoints::kLog, seq,
                   "the history checkpoint's balance " + MoneyText(c.balanceCents / 100.0) + " is not what its figures make (" +
                       MoneyText(c.ExpectedBalanceCents() / 100.0) + ")");
            // Only a surplus is taken off: a balance of 120000 cents against an expected 110000,
            // with 1300.00 saved, proves 1200.00. With a shortfall the proven balance stays as
            // found from the records.
            const std::int64_t excess = c.balanceCents - c.ExpectedBalanceCents();
            if (excess > 0) {
                result.provenBalance = static_cast<double>(MeterAudit::Cents(savedBalance) - excess) / 100.0;
                result.provenFrom = "the history checkpoint's figures";
            }
            return result;
        }
        if (c.anchored && c.originCents != MeterAudit::Cents(rules->freshBalance)) {
            failAt(HistoryCheckpoints::kLog, seq,
                   "the history starts at " + MoneyText(c.originCents / 100.0) + ", not at a fresh save's " +
                       MoneyText(rules->freshBalance));
            const std::int64_t excess = c.originCents - MeterAudit::Cents(rules->freshBalance);
            if (excess > 0) {
                result.provenBalance = static_cast<double>(MeterAudit::Cents(savedBalance) - excess) / 100.0;
                result.provenFrom = "the play from a fresh save's balance";
            }
            return result;
        }
        // The two figures are summed, so a step up can be offset by steps down: 500 and -200 leave
        // 300 cents to take off the saved balance, while 500 and -500 pass.
        if (c.gainCents + c.lossCents > 0) {
            failAt(HistoryCheckpoints::kLog, seq,
                   "the trimmed history holds " + MoneyText((c.gainCents + c.lossCents) / 100.0) +
                       " that no record explains");
            result.provenBalance = static_cast<double>(MeterAudit::Cents(savedBalance) - c.gainCents - c.lossCents) / 100.0;
            result.provenFrom = "the history checkpoint's figures";
            return result;
        }
        // An entry after spin spinsThrough itself is allowed, because it may have been made
        // between that spin and the next one. An entry after an earlier spin would belong to the
        // stretch the checkpoint has already summed up.
        for (const auto& s : journal) {
            const auto r = MeterPayload::ReadJournal(s.payload);
            if (r && r->afterSpin < c.spinsThrough) {
                failAt(MedalJournal::kLog, s.sequence,
                       "it follows spin " + std::to_string(r->afterSpin) + ", which the history checkpoint covers");
                return result;
            }
        }
    }
    for (auto [log, records, keep] : {std::tuple{SpinHistory::kLog, &spins, SpinHistory::kKeep},
                                      std::tuple{MedalJournal::kLog, &journal, MedalJournal::kKeep}}) {
        if (!rules || checkpoint) break;  // the machine's store, which trims this way
        const std::int64_t counter = store.LastSequence(log);
        // With the journal's limit of 1000, a counter of 1200 makes 201 the oldest expected
        // record, and a counter of 300 gives -699, raised to 1. The cast to signed comes before
        // the subtraction, as an unsigned result would wrap around.
        const std::int64_t oldest = std::max<std::int64_t>(1, counter - static_cast<std::int64_t>(keep) + 1);
        // (A log with no record left is the checks' below: nothing then
        // explains a balance but the fresh one.)
        if (records->empty()) continue;
        const std::int64_t kept = records->front().sequence;
        if (kept > oldest) {
            failAt(log, oldest, "records " + std::to_string(oldest) + " to " + std::to_string(kept - 1) +
                                    " are missing (the log keeps its newest " + std::to_string(keep) + ")");
            return result;
        }
    }
    if (links.empty() && checkpoint) {
        if (MeterAudit::Cents(savedBalance) != checkpoint->balanceCents) {
            failAt(HistoryCheckpoints::kLog, checkpointFound.sequence,
                   "balance after " + MoneyText(checkpoint->balanceCents / 100.0) + " is not the saved balance " +
                       MoneyText(savedBalance));
        }
        result.freeSpins.known = true;
        return result;
    }
    if (links.empty()) {
        // Nothing recorded: only the fresh balance is explained.
        const double fresh = rules ? rules->freshBalance : 1000.0;
        if (rules && MeterAudit::Cents(savedBalance) != MeterAudit::Cents(fresh)) {
            result.ok = false;
            result.breakLog = SpinHistory::kLog;
            result.breakText = "the saved balance " + MoneyText(savedBalance) +
                               " is explained by no record (a save without records holds " + MoneyText(fresh) + ")";
            result.provenBalance = fresh;
            result.provenFrom = "a save without records";
        }
        result.freeSpins.known = true;
        return result;
    }

    // The tests of credits below accept a mismatch once the balance after is at or above this
    // limit, since a capped balance cannot take the full win.
    const std::int64_t capCents = MeterAudit::Cents(rules ? rules->balanceCap : kMoneyCeiling);
    const Link* previous = nullptr;
    // The spin before, for the free spin count; cleared by a debug reset and
    // where the kept records start.
    const SpinRecord* previousSpin =
        checkpoint && checkpoint->tailCurrent && checkpoint->tail && checkpoint->tail->freeSpinsWon ? &*checkpoint->tail : nullptr;
    // Steps up of the balance between records, or inside one, that no
    // record explains are not proven by the play, less any steps down
    // after them (the start-up's own take-back of an earlier one).
    {
        // Done before the walk, because the walk returns at its first break and the proven balance
        // must be ready by then. If one record leaves 990.00, the next begins at 1050.00 and a
        // later gap drops 20.00, steps is 6000 - 2000 = 4000 cents, and 40.00 comes off.
        std::int64_t steps = 0;
        std::optional<std::int64_t> last;
        if (checkpoint) last = checkpoint->balanceCents;
        for (const Link& l : links) {
            // Skipping an unreadable link leaves last where it was, so whatever the balance moved
            // across it shows up as a step at the next readable one.
            if (l.order < start || !l.readable) continue;
            if (last) steps += MeterAudit::Cents(l.before) - *last;
            steps += MeterAudit::Cents(l.after) -
                     (MeterAudit::Cents(l.before) - MeterAudit::Cents(l.minus) + MeterAudit::Cents(l.plus));
            last = MeterAudit::Cents(l.after);
        }
        if (steps > 0 && result.provenBalance) {
            result.provenBalance = static_cast<double>(MeterAudit::Cents(*result.provenBalance) - steps) / 100.0;
            result.provenFrom = "the play, without " + MoneyText(steps / 100.0) + " that no record explains";
        }
    }
    // The series being played: its sums, when its first spin is kept.
    bool sumKnown = false;
    double seriesSum = 0;
    double seriesPay = 0;
    bool resetSinceSpin = false;
    for (const Link& l : links) {
        if (l.order < start) continue;
        if (l.log == SpinHistory::kLog) {
            ++result.spinsChecked;
        } else {
            ++result.journalChecked;
        }
        if (!l.readable) {
            fail(l, "the record cannot be read");
            return result;
        }
        // For a spin with 1000.00 before, 2.00 staked and 5.50 won this is 100000 - 200 + 550 =
        // 100350 cents. It comes ahead of the continuity tests, so those join only records that
        // add up themselves.
        if (MeterAudit::Cents(l.before) - MeterAudit::Cents(l.minus) + MeterAudit::Cents(l.plus) != MeterAudit::Cents(l.after)) {
            fail(l, "balance before " + MoneyText(l.before) + " - stake " + MoneyText(l.minus) + " + credit " +
                        MoneyText(l.plus) + " is not the balance after " + MoneyText(l.after));
            return result;
        }
        // The first checked link has no previous one, so it is joined to the checkpoint's balance
        // instead. Without a checkpoint its balance before is taken as it stands, and is held to
        // the fresh balance only after the loop, if the history is complete.
        if (!previous && checkpoint && checkpoint->balanceCents != MeterAudit::Cents(l.before)) {
            fail(l, "balance before " + MoneyText(l.before) + " does not follow the history checkpoint's balance " +
                        MoneyText(checkpoint->balanceCents / 100.0) + " (spin records to " +
                        std::to_string(checkpoint->spinsThrough) + ")");
            return result;
        }
        if (previous && MeterAudit::Cents(previous->after) != MeterAudit::Cents(l.before)) {
            fail(l, "balance before " + MoneyText(l.before) + " does not follow the balance after " +
                        MoneyText(previous->after) + " of " + std::string(previous->log) + " record " +
                        std::to_string(previous->sequence));
            return result;
        }
        previous = &l;
        if (!rules) continue;

        if (l.entry) {
            const JournalRecord& j = *l.entry;
            if (j.afterSpin > (spins.empty() ? 0 : spins.back().sequence)) {
                fail(l, "it follows spin " + std::to_string(j.afterSpin) + ", which was never recorded");
                return result;
            }
            if (j.cause == MedalCause::Reset) {
                // A reset drops the free spins in play, so the next spin is not held to the count
                // before it. The flag lasts until the next spin and makes the final free spin
                // state known even without a spin to read it from.
                previousSpin = nullptr;
                sumKnown = false;
                resetSinceSpin = true;
            } else if (j.cause == MedalCause::FreeSpinSeries) {
                // A series ends with a free spin that has 0 left and won no retrigger, and the
                // credit must name that very spin. An unknown previous spin, as after a reset or
                // where the kept records begin, cannot refute a credit, so the credit is let
                // through.
                const bool endsSeries = previousSpin && previousSpin->spinState == 1 && previousSpin->freeSpinsLeft == 0 &&
                                        previousSpin->freeSpinsWon.value_or(false) == false &&
                                        previousSpin->sequence == j.afterSpin;
                if (previousSpin && !endsSeries) {
                    fail(l, "a free spin series credit of " + MoneyText(j.amount) + " that no series' last spin explains");
                    return result;
                }
                // The sum is compared only when the series was followed from its first spin and
                // the balance stayed under the cap.
                if (sumKnown && MeterAudit::Cents(j.amount) != MeterAudit::Cents(seriesSum) && MeterAudit::Cents(j.balanceAfter) < capCents) {
                    fail(l, "the series credit " + MoneyText(j.amount) + " is not the " + MoneyText(seriesSum) +
                                " its spins won");
                    return result;
                }
                sumKnown = false;
            }
            continue;
        }

        const SpinRecord& r = *l.spin;
        const bool paid = r.spinState == 0;
        if (r.spinState != 0 && r.spinState != 1) {
            fail(l, "spin state " + std::to_string(r.spinState) + " is neither normal nor free");
            return result;
        }
        if (paid) {
            // The range test runs first because betStep is used as an index. The line bet is
            // compared for exact equality, not in cents, so it has to be the very value in the
            // table.
            if (r.betStep < 0 || r.betStep >= static_cast<int>(rules->betSteps.size()) ||
                rules->betSteps[static_cast<std::size_t>(r.betStep)] != r.lineBet) {
                fail(l, "line bet " + MoneyText(r.lineBet) + " is not the line bet of bet step " +
                            std::to_string(r.betStep));
                return result;
            }
            // Multiplied in single precision and widened afterwards, in the same way as WinOf; a
            // line bet of 0.5 on 20 lines gives 10.00, or 1000 cents.
            const double stake = static_cast<double>(r.lineBet * static_cast<float>(rules->lines));
            if (MeterAudit::Cents(r.stake) != MeterAudit::Cents(stake)) {
                fail(l, "stake " + MoneyText(r.stake) + " is not " + std::to_string(rules->lines) + " times the line bet " +
                            MoneyText(r.lineBet));
                return result;
            }
            if (MeterAudit::Cents(r.credited) != MeterAudit::Cents(WinOf(r)) && MeterAudit::Cents(r.balanceAfter) < capCents) {
                fail(l, "credit " + MoneyText(r.credited) + " is not the score " + std::to_string(r.totalScore) +
                            " times the line bet " + MoneyText(r.lineBet));
                return result;
            }
        } else if (MeterAudit::Cents(r.stake) != 0 || MeterAudit::Cents(r.credited) != 0) {
            // A free spin moves no money of its own; the wins of its series reach the balance as
            // one FreeSpinSeries journal entry.
            fail(l, "a free spin that staked " + MoneyText(r.stake) + " or credited " + MoneyText(r.credited));
            return result;
        }
        // Free spins left: down one per free spin, up only by an award or a
        // retrigger of the spin before.
        if (previousSpin && previousSpin->freeSpinsWon) {
            const SpinRecord& p = *previousSpin;
            const bool won = *p.freeSpinsWon;
            std::string expected;
            bool follows = true;
            if (p.spinState == 0 && won) {
                // Any count in awardCounts is accepted as the award's size. The first free spin
                // has already used one up, hence the + 1: a spin with 9 left fits an award of 10.
                follows = !paid && std::find(rules->awardCounts.begin(), rules->awardCounts.end(), r.freeSpinsLeft + 1) !=
                                       rules->awardCounts.end();
                expected = "a free spin of a new award";
            } else {
                // owed is how many free spins remain after the spin before. A free spin with 3
                // left that wins a retrigger of 5 owes 8, so the next must be free with 7 left; a
                // paid spin without an award owes 0, so the next must be paid with 0 left.
                const int owed = p.spinState == 0 ? 0 : p.freeSpinsLeft + (won ? rules->retriggerSpins : 0);
                follows = owed == 0 ? paid && r.freeSpinsLeft == 0 : !paid && r.freeSpinsLeft == owed - 1;
                expected = owed == 0 ? "a paid spin with no free spins left"
                                     : "a free spin with " + std::to_string(owed - 1) + " left";
            }
            if (!follows) {
                fail(l, std::string(paid ? "a paid spin" : "a free spin") + " with " + std::to_string(r.freeSpinsLeft) +
                            " free spins left, where spin " + std::to_string(p.sequence) + " leaves " + expected);
                return result;
            }
        } else if (paid && r.freeSpinsLeft != 0) {
            // With the spin before unknown, a free spin's count has nothing to be compared with,
            // but a paid spin must still have none left.
            fail(l, "a paid spin with " + std::to_string(r.freeSpinsLeft) + " free spins left");
            return result;
        }
        // The series' sums, kept as the game keeps them (two decimals at
        // every spin).
        if (paid) {
            sumKnown = false;
        } else {
            // Summing starts at the first free spin after a kept award, because a series joined
            // halfway lacks its earlier wins; its credit is then not compared with a sum.
            if (previousSpin && previousSpin->spinState == 0 && previousSpin->freeSpinsWon.value_or(false)) {
                sumKnown = true;
                seriesSum = 0;
                seriesPay = 0;
            }
            if (sumKnown) {
                // The text round trip applies the game's rounding after each spin, since rounding
                // just once at the end could give another total. Text that does not decode counts
                // as 0.
                seriesSum = SaveManager::DecodeMoney(SaveManager::DoubleToStringFreeSpinDuringGetMedal(seriesSum + WinOf(r)))
                                .value_or(0.0);
                seriesPay = SaveManager::DecodeMoney(SaveManager::DoubleToStringFreeSpinDuringGetPay(
                                                         seriesPay + static_cast<double>(r.totalScore)))
                                .value_or(0.0);
            }
        }
        // Points into links, not at a copy. A record that does not say whether it won free spins
        // leaves null here, so the next spin's count is not checked against it.
        previousSpin = r.freeSpinsWon ? &r : nullptr;
        resetSinceSpin = false;
    }
    if (previous && MeterAudit::Cents(previous->after) != MeterAudit::Cents(savedBalance)) {
        fail(*previous, "balance after " + MoneyText(previous->after) + " is not the saved balance " +
                            MoneyText(savedBalance));
        return result;
    }
    if (rules) {
        // The anchor: a history kept from its start begins at a fresh save's
        // balance, unless the save was taken up from an earlier version (a
        // checkpoint mark after its spins), which accepts what came before.
        bool takenUp = false;
        for (const Link& l : links) {
            if (l.entry && l.entry->cause == MedalCause::Checkpoint && l.entry->afterSpin > 0) takenUp = true;
        }
        // An empty log counts as complete. If either log begins later than sequence 1, its earlier
        // records are gone and the first link cannot be held to the fresh balance.
        const bool fromStart = (spins.empty() || spins.front().sequence == 1) && (journal.empty() || journal.front().sequence == 1);
        if (fromStart && !takenUp) {
            const Link& first = links.front();
            if (MeterAudit::Cents(first.before) != MeterAudit::Cents(rules->freshBalance)) {
                fail(first, "the history starts at " + MoneyText(first.before) + ", not at a fresh save's " +
                                MoneyText(rules->freshBalance));
                // What the play proves is what it moved from the fresh balance.
                if (MeterAudit::Cents(first.before) > MeterAudit::Cents(rules->freshBalance)) {
                    // With a fresh balance of 1000.00, a history that starts at 5000.00 and
                    // 5200.00 saved, the play moved 200.00, so 1200.00 is proven. A start below
                    // the fresh balance leaves the proven balance as it was.
                    result.provenBalance = savedBalance - (first.before - rules->freshBalance);
                    result.provenFrom = "the play from a fresh save's balance";
                }
                return result;
            }
        }
    }
    // What the newest spin leaves.
    ProvenFreeSpins& proven = result.freeSpins;
    if (resetSinceSpin) {
        proven.known = true;
    } else if (previousSpin && rules) {
        // previousSpin is set only to a record whose freeSpinsWon has a value, both in the loop
        // and from the checkpoint's tail; the dereferences below depend on that.
        const SpinRecord& n = *previousSpin;
        proven.known = true;
        proven.awardOwed = n.spinState == 0 && *n.freeSpinsWon;
        proven.retriggerOwed = n.spinState == 1 && *n.freeSpinsWon;
        proven.left = n.freeSpinsLeft;
        // A free spin with 0 left still keeps its series running if it won a retrigger, because
        // those spins are yet to come.
        proven.seriesRunning = n.spinState == 1 && (n.freeSpinsLeft > 0 || proven.retriggerOwed);
        proven.sumKnown = sumKnown && proven.seriesRunning;
        proven.medalSum = seriesSum;
        proven.paySum = seriesPay;
        if (proven.awardOwed && rules->awardCount) proven.awardCount = rules->awardCount(n);
    }
    return result;
}

}  // namespace

MeterAuditResult MeterAudit::RunAtStartUp(const MeterAuditRules* rules) {
    platform::KeyValueStore* store = SaveManager::AttachedStore();
    if (!store) {
        throw std::logic_error("MeterAudit::RunAtStartUp: no store attached; call SaveManager::AttachStore first");
    }
    MeterAuditResult result = Check(*store, SaveManager::LoadHaveMedalNum(), rules);
    if (result.ok) {
        platform::Log::Info("Meter audit: " + std::to_string(result.spinsChecked) + " spins and " +
                            std::to_string(result.journalChecked) + " journal entries add up" +
                            (result.replay.otherModel ? "; " + std::to_string(result.replay.otherModel) +
                                                            " spins decided under another machine model are not checked"
                                                      : std::string()));
    } else {
        // A break is logged and handed back in the result, not thrown, so it is up to the caller
        // to act on the proven balance.
        platform::Log::Error("Meter audit: the medal chain breaks at " + result.breakText);
    }
    return result;
}
