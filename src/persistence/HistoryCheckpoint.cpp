/*
 * Folds the oldest spin and journal records into one running checkpoint, then removes them from
 * their logs. Trim drives the work: it loads the newest checkpoint through Read and Parse, hands
 * records one at a time to Folder in the audit's order, and stores the result with Write. Amounts
 * are added up as whole cents, so the sums stay exact over any number of folds. The folds, the
 * removals and the new checkpoint belong to one store transaction, and the records must be folded
 * in order because the balance steps, the digest and the causes all depend on what came before.
 */
#include "persistence/HistoryCheckpoint.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <tuple>

#include "persistence/MedalJournal.h"
#include "persistence/MeterPayload.h"
#include "persistence/MoneyParser.h"
#include "persistence/SpinHistory.h"
#include "platform/core/Log.h"

// Losses are stored as negative cents, so they are added like the gains. With an origin of 100.00,
// 5.00 staked, 12.00 won and 100.00 of free medals, the sum is 10000 - 500 + 1200 + 10000 = 20700
// cents. Folder::Account keeps balanceCents equal to this sum.
std::int64_t HistoryCheckpoint::ExpectedBalanceCents() const {
    std::int64_t sum = originCents - stakedCents + wonCents + gainCents + lossCents;
    for (std::int64_t c : causeCents) sum += c;
    return sum;
}

namespace HistoryCheckpoints {
namespace {

// Rounds instead of truncating, because a decimal amount is rarely exact as a double: 0.29 * 100
// comes out just under 29, and a plain cast would lose a cent.
std::int64_t Cents(double money) { return static_cast<std::int64_t>(std::nearbyint(money * 100.0)); }

// Money as the records write it: two decimals, sign first.
std::string CentsText(std::int64_t cents) {
    // Negating in unsigned arithmetic is defined even for the smallest 64-bit value. The sign is
    // printed separately because -5 cents has zero whole units, and "-0.05" would otherwise lose
    // its minus.
    const std::uint64_t magnitude = cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    char text[32];
    std::snprintf(text, sizeof text, "%s%" PRIu64 ".%02" PRIu64, cents < 0 ? "-" : "", magnitude / 100, magnitude % 100);
    return text;
}

// Accepts an amount only as text that MoneyParser can read; a missing field, a JSON number or bad
// text gives false and leaves `out` unchanged.
bool CentsField(const nlohmann::json& j, const char* name, std::int64_t& out) {
    auto it = j.find(name);
    if (it == j.end() || !it->is_string()) return false;
    const auto value = MoneyParser::Parse(it->get_ref<const std::string&>());
    if (!value) return false;
    out = Cents(*value);
    return true;
}

bool IntField(const nlohmann::json& j, const char* name, std::int64_t& out) {
    auto it = j.find(name);
    if (it == j.end() || !it->is_number_integer()) return false;
    out = it->get<std::int64_t>();
    return true;
}

// Continues from the hash passed in, so a digest loaded from an earlier checkpoint carries on over
// the records folded now. The result depends on the order of the bytes.
void Digest(std::uint64_t& hash, std::string_view bytes) {
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
}

// The order the meter audit puts the two logs in.
using Order = std::tuple<std::int64_t, int, std::int64_t>;

// One checkpoint being folded into, with what starting it needs.
struct Folder {
    // A reference: folding writes straight into the checkpoint that Trim stores afterwards.
    HistoryCheckpoint& cp;
    // Records before this point were trimmed before checkpoints were kept
    // (or lie before where both logs were still complete): folded into the
    // digest and the causes only, as the audit skipped them.
    Order accountFrom{0, 0, 0};
    bool accounting = false;  // a record has set the origin

    // Moves the running balance over one record and books whatever the record does not explain.
    // The first counted record sets the origin, so it has no step before it.
    void Account(double before, double minus, double plus, double after) {
        if (!accounting) {
            accounting = true;
            cp.originCents = Cents(before);
            cp.balanceCents = cp.originCents;
        }
        // `step` is the gap between the last folded balance and this record's start; `own` is the
        // gap inside the record. After a balance of 107.00, a record that starts at 110.00, stakes
        // 5.00, credits nothing and ends at 105.00 gives a step of 300 cents, booked as a gain,
        // and an own gap of 0.
        const std::int64_t step = Cents(before) - cp.balanceCents;
        const std::int64_t own = Cents(after) - (Cents(before) - Cents(minus) + Cents(plus));
        for (std::int64_t jump : {step, own}) (jump > 0 ? cp.gainCents : cp.lossCents) += jump;
        cp.balanceCents = Cents(after);
    }

    // Takes one record into the checkpoint. The digest and the through-sequence are updated before
    // the payload is read, so an unreadable record is still covered by both although it adds no
    // figures.
    void Fold(std::string_view log, const platform::StoredRecord& stored, Order order) {
        const std::string sequence = std::to_string(stored.sequence);
        Digest(cp.digest, log);
        Digest(cp.digest, sequence);
        Digest(cp.digest, stored.payload);
        // Tuples compare from left to right: spin 5 is {5, 0, 0}, an entry made after it is {5, 1,
        // its sequence}, and spin 6 is {6, 0, 0}, which comes after both.
        const bool counted = order >= accountFrom;
        if (log == SpinHistory::kLog) {
            cp.spinsThrough = stored.sequence;
            auto r = MeterPayload::ReadSpin(stored.payload);
            if (!r) return;  // its step shows at the next readable record
            // The parser sees only the payload, so the sequence has to come from the stored
            // record; Write later saves it as tailSequence.
            r->sequence = stored.sequence;
            MedalCauses::Apply(cp.causes, *r);
            if (!counted) return;
            ++cp.spins;
            if (r->spinState == 1) ++cp.freeSpins;
            Account(r->balanceBefore, r->stake, r->credited, r->balanceAfter);
            cp.stakedCents += Cents(r->stake);
            cp.wonCents += Cents(r->credited);
            // Moved out last, because the lines above still read from the record.
            cp.tail = std::move(*r);
            cp.tailCurrent = true;
            return;
        }
        cp.journalThrough = stored.sequence;
        auto r = MeterPayload::ReadJournal(stored.payload);
        if (!r) return;
        MedalCauses::Apply(cp.causes, *r);
        // A mark made after spin 40 sets chainFrom to at least 40. This stands before the
        // `counted` test, so it also takes effect for entries left out of the accounts.
        if (r->cause == MedalCause::Checkpoint && r->afterSpin > 0) {
            cp.anchored = false;
            cp.chainFrom = std::max(cp.chainFrom, r->afterSpin);
        }
        if (!counted) return;
        ++cp.entries;
        // The tail itself stays, since the chain of draws goes on from it; the next counted spin
        // replaces it and makes it current again.
        if (r->cause == MedalCause::Reset) cp.tailCurrent = false;
        // The journal's amount is already signed, so it goes in as the plus side with no stake.
        Account(r->balanceBefore, 0.0, r->amount, r->balanceAfter);
        const auto cause = static_cast<std::size_t>(r->cause);
        if (cause < cp.causeCents.size()) cp.causeCents[cause] += Cents(r->amount);
    }
};

// An unreadable entry gives 0, which places it before every spin, so it cannot hold up the entries
// behind it.
std::int64_t AfterSpinOf(const platform::StoredRecord& stored) {
    const auto r = MeterPayload::ReadJournal(stored.payload);
    return r ? r->afterSpin : 0;
}

}  // namespace

// Must stay in step with Parse, which refuses the whole record when a required field is missing or
// has another type. Flags are written as 0 or 1 because Parse reads them as integers.
void Write(const HistoryCheckpoint& c, std::string& out) {
    nlohmann::json j;
    j["spinsThrough"] = c.spinsThrough;
    j["journalThrough"] = c.journalThrough;
    j["anchored"] = c.anchored ? 1 : 0;
    j["origin"] = CentsText(c.originCents);
    j["spins"] = c.spins;
    j["freeSpins"] = c.freeSpins;
    j["entries"] = c.entries;
    j["staked"] = CentsText(c.stakedCents);
    j["won"] = CentsText(c.wonCents);
    nlohmann::json causes = nlohmann::json::object();
    for (std::size_t i = 0; i < c.causeCents.size(); ++i) {
        // Causes with a zero sum are left out; Parse leaves their places at zero.
        if (c.causeCents[i] != 0) causes[std::string(MedalCauseText(static_cast<MedalCause>(i)))] = CentsText(c.causeCents[i]);
    }
    j["free"] = causes;
    j["gains"] = CentsText(c.gainCents);
    j["losses"] = CentsText(c.lossCents);
    j["balance"] = CentsText(c.balanceCents);
    // Sixteen hexadecimal digits and the terminator. The zero padding matters, as Parse refuses
    // any other length.
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016" PRIx64, c.digest);
    j["digest"] = digest;
    j["chainFrom"] = c.chainFrom;
    // The three tail fields go together: Parse treats a missing tail as valid, but a tail without
    // its sequence or its flag as unreadable.
    if (c.tail) {
        std::string tail;
        MeterPayload::WriteSpin(*c.tail, tail);
        // Nests the spin as a JSON object and not as quoted text; Parse dumps that object again to
        // pass it to ReadSpin.
        j["tail"] = nlohmann::json::parse(tail);
        j["tailSequence"] = c.tail->sequence;
        j["tailCurrent"] = c.tailCurrent ? 1 : 0;
    }
    nlohmann::json ledger;
    ledger["marked"] = c.causes.marked ? 1 : 0;
    ledger["rewards"] = c.causes.rewardsExplained;
    // Written only when set, so that Parse can tell "no time bonus yet" from a time of zero ticks.
    if (c.causes.lastTimeBonus) ledger["timeBonus"] = c.causes.lastTimeBonus->Ticks();
    ledger["darts"] = c.causes.dartsStage;
    if (c.causes.dartsPoints) ledger["dartsPoints"] = *c.causes.dartsPoints;
    ledger["grade"] = c.causes.bonusGrade;
    j["causes"] = ledger;
    out = j.dump();
}

// All or nothing: one bad field gives nullopt, and a half-filled checkpoint never leaves this
// function.
std::optional<HistoryCheckpoint> Parse(std::string_view payload) {
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // line tests.
    auto j = nlohmann::json::parse(payload, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    HistoryCheckpoint c;
    std::int64_t anchored = 0;
    if (!IntField(j, "spinsThrough", c.spinsThrough) || !IntField(j, "journalThrough", c.journalThrough) ||
        !IntField(j, "anchored", anchored) || !CentsField(j, "origin", c.originCents) || !IntField(j, "spins", c.spins) ||
        !IntField(j, "freeSpins", c.freeSpins) || !IntField(j, "entries", c.entries) ||
        !CentsField(j, "staked", c.stakedCents) || !CentsField(j, "won", c.wonCents) ||
        !CentsField(j, "gains", c.gainCents) || !CentsField(j, "losses", c.lossCents) ||
        !CentsField(j, "balance", c.balanceCents) || !IntField(j, "chainFrom", c.chainFrom)) {
        return std::nullopt;
    }
    if (c.spinsThrough < 0 || c.journalThrough < 0 || (anchored != 0 && anchored != 1)) return std::nullopt;
    c.anchored = anchored == 1;
    auto free = j.find("free");
    if (free == j.end() || !free->is_object()) return std::nullopt;
    for (auto it = free->begin(); it != free->end(); ++it) {
        const auto cause = MedalCauseFromText(it.key());
        std::int64_t cents = 0;
        // An unknown cause name is refused and not skipped, since dropping its cents would break
        // the sum of the balance.
        if (!cause || !CentsField(*free, it.key().c_str(), cents)) return std::nullopt;
        c.causeCents[static_cast<std::size_t>(*cause)] = cents;
    }
    auto digest = j.find("digest");
    if (digest == j.end() || !digest->is_string() || digest->get_ref<const std::string&>().size() != 16) return std::nullopt;
    for (char ch : digest->get_ref<const std::string&>()) {
        const int d = ch >= '0' && ch <= '9' ? ch - '0' : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10 : -1;
        if (d < 0) return std::nullopt;
        // Each digit shifts in four bits: a text ending in "1f" gives 1, then 1 * 16 + 15 = 31.
        // Sixteen digits fill the 64 bits exactly.
        c.digest = c.digest << 4 | static_cast<std::uint64_t>(d);
    }
    if (auto tail = j.find("tail"); tail != j.end()) {
        std::int64_t sequence = 0;
        std::int64_t current = 0;
        auto record = tail->is_object() ? MeterPayload::ReadSpin(tail->dump()) : std::nullopt;
        if (!record || !IntField(j, "tailSequence", sequence) || !IntField(j, "tailCurrent", current)) return std::nullopt;
        record->sequence = sequence;
        c.tail = std::move(*record);
        c.tailCurrent = current == 1;
    }
    auto ledger = j.find("causes");
    if (ledger == j.end() || !ledger->is_object()) return std::nullopt;
    std::int64_t marked = 0, rewards = 0, darts = 0, grade = 0;
    if (!IntField(*ledger, "marked", marked) || !IntField(*ledger, "rewards", rewards) ||
        !IntField(*ledger, "darts", darts) || !IntField(*ledger, "grade", grade)) {
        return std::nullopt;
    }
    // The range is checked before the casts below narrow these values to int.
    for (std::int64_t v : {rewards, darts, grade}) {
        if (v < 0 || v > 99999) return std::nullopt;
    }
    c.causes.marked = marked != 0;
    c.causes.rewardsExplained = static_cast<int>(rewards);
    c.causes.dartsStage = static_cast<int>(darts);
    c.causes.bonusGrade = static_cast<int>(grade);
    std::int64_t v = 0;
    if (ledger->contains("timeBonus")) {
        if (!IntField(*ledger, "timeBonus", v)) return std::nullopt;
        c.causes.lastTimeBonus = platform::DateTime(v);
    }
    if (ledger->contains("dartsPoints")) {
        if (!IntField(*ledger, "dartsPoints", v) || v < 0 || v > 999) return std::nullopt;
        c.causes.dartsPoints = static_cast<int>(v);
    }
    return c;
}

// Callers can tell three results apart: sequence 0 when no checkpoint exists, a filled checkpoint,
// or `unreadable` with the sequence of the bad record.
Found Read(const platform::KeyValueStore& store) {
    Found found;
    const auto newest = store.ReadRecords(kLog, 1);
    if (newest.empty()) return found;
    found.sequence = newest.front().sequence;
    found.checkpoint = Parse(newest.front().payload);
    found.unreadable = !found.checkpoint;
    return found;
}

void Trim(platform::KeyValueStore& store, std::size_t keepSpins, std::size_t keepJournal) {
    auto oldestSpin = store.ReadOldestRecords(SpinHistory::kLog, 1);
    auto oldestEntry = store.ReadOldestRecords(MedalJournal::kLog, 1);
    // The last sequences are read once, since folding removes records from the old end only.
    const std::int64_t lastSpin = oldestSpin.empty() ? 0 : store.LastSequence(SpinHistory::kLog);
    const std::int64_t lastEntry = oldestEntry.empty() ? 0 : store.LastSequence(MedalJournal::kLog);
    // Records counted by their sequences: a record missing from the middle
    // only makes the log fold a little early.
    auto over = [](const std::vector<platform::StoredRecord>& oldest, std::int64_t last, std::size_t keep) {
        // With a keep of 1000, sequences 1 to 1001 make 1001 records, so one is folded; from 2 to
        // 1001 there are 1000 and folding stops.
        return !oldest.empty() && last - oldest.front().sequence + 1 > static_cast<std::int64_t>(keep);
    };
    // (A journal over its keep folds only entries before the oldest kept spin.)
    auto entryFirst = [&oldestSpin, &oldestEntry] {
        // An entry made after spin 7 goes before spin 8 (7 < 8) but has to wait while spin 7
        // itself is still the oldest one kept (7 < 7 is false).
        return !oldestEntry.empty() &&
               (oldestSpin.empty() || AfterSpinOf(oldestEntry.front()) < oldestSpin.front().sequence);
    };
    auto folds = [&] {
        return over(oldestSpin, lastSpin, keepSpins) || (over(oldestEntry, lastEntry, keepJournal) && entryFirst());
    };
    // Leaves before the checkpoint is read or a transaction is opened, which keeps the usual call
    // cheap.
    if (!folds()) return;

    const Found found = Read(store);
    if (found.unreadable) {
        // Folding into a checkpoint that cannot be read would hide it: the
        // logs grow instead, and the audit names it.
        static bool told = false;
        if (!told) platform::Log::Warning("History checkpoint: record " + std::to_string(found.sequence) +
                                          " cannot be read; the history is kept untrimmed");
        told = true;
        return;
    }
    platform::StoreTransaction tx(store);
    HistoryCheckpoint cp = found.checkpoint.value_or(HistoryCheckpoint{});
    Folder folder{cp};
    // The origin is already set once an earlier trim has counted a record; setting it again would
    // drop the figures' true starting point.
    folder.accounting = found.checkpoint && found.checkpoint->spins + found.checkpoint->entries > 0;
    if (!found.checkpoint) {
        // The first trim of this save. A save whose logs were trimmed before
        // checkpoints were kept is taken up where both logs are still
        // complete (where the audit started its chain), as it was; one taken
        // up before the chain of draws keeps that mark's meaning.
        const bool spinsComplete = oldestSpin.empty() || oldestSpin.front().sequence == 1;
        const bool journalComplete = oldestEntry.empty() || oldestEntry.front().sequence == 1;
        if (!spinsComplete) folder.accountFrom = std::max(folder.accountFrom, Order{oldestSpin.front().sequence, 0, 0});
        if (!journalComplete) {
            // The later of the two starts wins. If the spins begin at 501 and the oldest entry is
            // number 40, made after spin 620, accounting starts at {620, 1, 40} and spins 501 to
            // 620 stay out of the sums.
            folder.accountFrom =
                std::max(folder.accountFrom, Order{AfterSpinOf(oldestEntry.front()), 1, oldestEntry.front().sequence});
        }
        cp.anchored = spinsComplete && journalComplete;
        // Looks through the whole journal, because a mark among the entries that are kept also
        // bears on the spins folded now.
        for (const auto& s : store.ReadRecords(MedalJournal::kLog, static_cast<std::size_t>(-1))) {
            const auto r = MeterPayload::ReadJournal(s.payload);
            if (r && r->cause == MedalCause::Checkpoint && r->afterSpin > 0) {
                cp.anchored = false;
                cp.chainFrom = std::max(cp.chainFrom, r->afterSpin);
            }
        }
    }
    // The lambdas hold references to oldestSpin and oldestEntry, so reading these again after each
    // removal is what moves the loop on and ends it.
    while (folds()) {
        // The next record in the audit's order: a journal entry goes before
        // the spins after the one it follows. The journal's own trim folds
        // only entries that come before the oldest kept spin: the spins a
        // player can recall stay, and a journal grown past its keep with no
        // spin between waits for the next spins.
        const std::int64_t afterSpin = oldestEntry.empty() ? 0 : AfterSpinOf(oldestEntry.front());
        // The other branch has a spin to fold: folds() is true either because the spin log is over
        // its keep or because entryFirst() holds.
        if (entryFirst()) {
            folder.Fold(MedalJournal::kLog, oldestEntry.front(), {afterSpin, 1, oldestEntry.front().sequence});
            store.RemoveRecordsThrough(MedalJournal::kLog, oldestEntry.front().sequence);
            oldestEntry = store.ReadOldestRecords(MedalJournal::kLog, 1);
        } else {
            folder.Fold(SpinHistory::kLog, oldestSpin.front(), {oldestSpin.front().sequence, 0, 0});
            store.RemoveRecordsThrough(SpinHistory::kLog, oldestSpin.front().sequence);
            oldestSpin = store.ReadOldestRecords(SpinHistory::kLog, 1);
        }
    }
    std::string payload;
    Write(cp, payload);
    // The new checkpoint is appended before the older ones are removed, leaving a single record in
    // the log.
    const std::int64_t sequence = store.AppendRecord(kLog, payload);
    store.RemoveRecordsThrough(kLog, sequence - 1);
    tx.Commit();
}

}  // namespace HistoryCheckpoints
