/*
 * Walks a save's spin log oldest first and decides each spin again, stopping at the first
 * disagreement. ReplaySave owns the one SQLite connection: its own statement streams the records,
 * while SaveFileView reads the same database as a key-value store for the checkpoint and the meter
 * audit. The checkpoint's newest spin seeds the chain before the first record is stepped, and the
 * audit runs only after a pass with no error and no mismatch. Failures come back in the report's
 * fields, and exceptions from the checkpoint and audit steps are turned into its error text.
 */
#include "SaveReplay.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

#include "persistence/HistoryCheckpoint.h"
#include "persistence/MeterAudit.h"
#include "persistence/MeterPayload.h"
#include "persistence/SaveManager.h"
#include "persistence/ScopedSaveStore.h"
#include "persistence/SpinHistory.h"
#include "rules/MeterAuditRules.h"
#include "rules/SpinReplay.h"

namespace {

// The save as the meter audit reads it, straight from the read-only file:
// every write is refused, so the tool can never change a save.
class SaveFileView final : public platform::KeyValueStore {
public:
    explicit SaveFileView(sqlite3* db) : db_(db) {}

    // Type gives -1 for a key without a row, so 0, the type of a stored int, still counts as
    // present.
    bool HasKey(std::string_view key) const override { return Type(key) >= 0; }
    std::optional<int> FindInt(std::string_view key) const override {
        return Value<int>(key, 0, [](sqlite3_stmt* s) { return sqlite3_column_int(s, 0); });
    }
    std::optional<float> FindFloat(std::string_view key) const override {
        return Value<float>(key, 1, [](sqlite3_stmt* s) { return static_cast<float>(sqlite3_column_double(s, 0)); });
    }
    std::optional<std::string> FindString(std::string_view key) const override {
        return Value<std::string>(key, 2, [](sqlite3_stmt* s) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            // The text belongs to the statement and dies when Value finalizes it, so it is copied
            // out here. The byte count is asked for after the text, which fixes the encoding it
            // counts in.
            return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, 0))) : std::string();
        });
    }
    void SetInt(std::string_view, int) override { Refuse(); }
    void SetFloat(std::string_view, float) override { Refuse(); }
    void SetString(std::string_view, std::string_view) override { Refuse(); }
    void DeleteKey(std::string_view) override { Refuse(); }
    void DeleteAll() override { Refuse(); }
    void BeginTransaction() override { Refuse(); }
    void CommitTransaction() override { Refuse(); }
    void RollbackTransaction() override { Refuse(); }
    bool InTransaction() const override { return false; }
    std::int64_t AppendRecord(std::string_view, std::string_view) override { Refuse(); }
    void TrimRecords(std::string_view, std::size_t) override { Refuse(); }
    void RemoveRecordsThrough(std::string_view, std::int64_t) override { Refuse(); }

    std::vector<platform::StoredRecord> ReadRecords(std::string_view log, std::size_t count) const override {
        // The newest rows must be picked first and then turned round: with sequences 5 to 9 and a
        // count of 3 the query yields 9, 8, 7, and the caller gets 7, 8, 9.
        auto out = Records("SELECT sequence, payload FROM records WHERE log = ?1 ORDER BY sequence DESC LIMIT ?2", log, count);
        std::reverse(out.begin(), out.end());
        return out;
    }
    std::vector<platform::StoredRecord> ReadOldestRecords(std::string_view log, std::size_t count) const override {
        return Records("SELECT sequence, payload FROM records WHERE log = ?1 ORDER BY sequence LIMIT ?2", log, count);
    }
    std::int64_t LastSequence(std::string_view log) const override {
        sqlite3_stmt* s = Prepare("SELECT last_sequence FROM record_logs WHERE log = ?1");
        Bind(s, 1, log);
        // A log without a row has the last sequence 0.
        const std::int64_t last = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : 0;
        sqlite3_finalize(s);
        return last;
    }

private:
    // Being noreturn lets AppendRecord end in this call without returning a value. In ReplaySave a
    // write tried by the checkpoint reader or the audit ends up as the report's error.
    [[noreturn]] static void Refuse() { throw std::logic_error("dartsbar-replay: the save is read only"); }
    sqlite3_stmt* Prepare(const char* sql) const {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) != SQLITE_OK) {
            throw std::runtime_error(std::string("reading the save failed: ") + sqlite3_errmsg(db_));
        }
        return s;
    }
    static void Bind(sqlite3_stmt* s, int index, std::string_view text) {
        // The length is passed because a string_view need not end in a zero byte, and
        // SQLITE_TRANSIENT makes SQLite keep its own copy, so the caller's text need not outlive
        // the call.
        sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    int Type(std::string_view key) const {
        sqlite3_stmt* s = Prepare("SELECT type FROM kv WHERE key = ?1");
        Bind(s, 1, key);
        const int type = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
        sqlite3_finalize(s);
        return type;
    }
    template <typename T, typename Read>
    std::optional<T> Value(std::string_view key, int type, Read read) const {
        // The type is part of the match, so a key stored under another type reads as absent
        // instead of being converted by SQLite: FindInt on a key saved as a string (type 2) gives
        // nullopt.
        sqlite3_stmt* s = Prepare("SELECT value FROM kv WHERE key = ?1 AND type = ?2");
        Bind(s, 1, key);
        sqlite3_bind_int(s, 2, type);
        std::optional<T> out;
        if (sqlite3_step(s) == SQLITE_ROW) out = read(s);
        sqlite3_finalize(s);
        return out;
    }
    std::vector<platform::StoredRecord> Records(const char* sql, std::string_view log, std::size_t count) const {
        std::vector<platform::StoredRecord> out;
        sqlite3_stmt* s = Prepare(sql);
        Bind(s, 1, log);
        // SQLite takes a negative LIMIT as no limit, and a count above INT64_MAX would turn
        // negative in the cast, so it is capped.
        sqlite3_bind_int64(s, 2, count > static_cast<std::size_t>(INT64_MAX) ? INT64_MAX : static_cast<std::int64_t>(count));
        while (sqlite3_step(s) == SQLITE_ROW) {
            platform::StoredRecord r;
            r.sequence = sqlite3_column_int64(s, 0);
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
            if (text) r.payload.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(s, 1)));
            out.push_back(std::move(r));
        }
        sqlite3_finalize(s);
        return out;
    }
    // Borrowed from ReplaySave, which closes it; the view must not be used after that.
    sqlite3* db_;
};

}  // namespace

ReplayReport ReplaySave(const std::filesystem::path& file,
                        const std::function<void(const SpinRecord&, const std::string&)>& perSpin) {
    ReplayReport report;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        report.error = "cannot open \"" + file.string() + "\": " + (db ? sqlite3_errmsg(db) : "out of memory");
        // A failed open usually still hands back a handle, which holds the message and has to be
        // closed; closing null does nothing.
        sqlite3_close(db);
        return report;
    }
    sqlite3_stmt* s = nullptr;
    // SQLite reads the file's content only when it is first needed, so a file that is no database
    // passes the open and fails here, as does one without a records table.
    if (sqlite3_prepare_v2(db, "SELECT sequence, payload FROM records WHERE log = ?1 ORDER BY sequence", -1, &s,
                           nullptr) != SQLITE_OK) {
        report.error = "\"" + file.string() + "\" is not a save database (" + sqlite3_errmsg(db) + ")";
        sqlite3_close(db);
        return report;
    }
    sqlite3_bind_text(s, 1, SpinHistory::kLog.data(), static_cast<int>(SpinHistory::kLog.size()), SQLITE_STATIC);
    // Stays SQLITE_DONE when the checkpoint stage already failed and the loop never steps, so the
    // check after the loop does not report a read error on top.
    int rc = SQLITE_DONE;
    // The chain: each spin starts from the draw generator the one before
    // left (records without generator states start it anew).
    std::optional<SpinRecord> previous;
    // The outcome of the last spin decided, which FollowsInChain compares with the next record. It
    // belongs to `previous` and means nothing while that is empty.
    ReplayedSpin replayed;
    // One rules object for the whole history: a free spin of a machine with
    // held wilds goes on from the wilds the spin before it held.
    SpinReplayer replayer;
    SaveFileView view(db);
    // Trimmed records are carried by the history checkpoint: the chain goes
    // on from the newest spin it folded, decided again first.
    try {
        if (const auto checkpoint = HistoryCheckpoints::Read(view).checkpoint; checkpoint && checkpoint->tail) {
            const SpinRecord& tail = *checkpoint->tail;
            // A tail that cannot be decided is no mismatch: `previous` stays empty and the first
            // record starts the chain. The tail is not counted among the report's records either
            // way.
            const bool decidable = tail.drawState && tail.sharedState && OtherModelRefusal(tail).empty();
            std::string verdict = decidable ? replayer.Replay(tail, &replayed) : std::string();
            if (perSpin) perSpin(tail, verdict.empty() ? "" : "(the history checkpoint's newest spin) " + verdict);
            if (!verdict.empty()) {
                report.mismatchSequence = tail.sequence;
                report.mismatch = "the history checkpoint's newest spin: " + verdict;
            } else if (decidable) {
                previous = tail;
            }
        }
    } catch (const std::exception& e) {
        report.error = e.what();
    }
    while (!report.mismatchSequence && report.error.empty() && (rc = sqlite3_step(s)) == SQLITE_ROW) {
        ++report.records;
        const std::int64_t sequence = sqlite3_column_int64(s, 0);
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        const std::string payload = text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, 1))) : "";
        auto record = MeterPayload::ReadSpin(payload);
        if (!record) {
            report.mismatchSequence = sequence;
            report.mismatch = "the record cannot be read";
            break;
        }
        // The row's sequence is the one that counts, for the chain check and for what perSpin
        // shows.
        record->sequence = sequence;
        if (!record->drawState || !record->sharedState) {
            ++report.unreplayable;
            // Nothing was decided for this record, so `replayed` still describes an older spin and
            // the next record must not be held against it.
            previous.reset();
            if (perSpin) perSpin(*record, "not replayable (no generator state)");
            continue;
        }
        if (std::string refusal = OtherModelRefusal(*record); !refusal.empty()) {
            if (report.otherModel++ == 0) report.otherModelRefusal = "spin " + std::to_string(sequence) + " was " + refusal;
            previous.reset();
            if (perSpin) perSpin(*record, refusal);
            continue;
        }
        std::string verdict;
        // Only direct neighbours are linked: after 41, record 42 is checked against it, while 43
        // is just decided on its own. This has to come before Replay, which overwrites the outcome
        // in `replayed`.
        if (previous && previous->sequence + 1 == sequence) verdict = FollowsInChain(*previous, replayed, *record);
        if (verdict.empty()) verdict = replayer.Replay(*record, &replayed);
        previous = *record;
        if (perSpin) perSpin(*record, verdict);
        if (!verdict.empty()) {
            report.mismatchSequence = sequence;
            report.mismatch = verdict;
            break;
        }
        ++report.verified;
    }
    // A break leaves SQLITE_ROW and the end of the log SQLITE_DONE; any other code is a failed
    // read. The message is fetched before later calls on the connection can replace it.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) report.error = std::string("reading the records failed: ") + sqlite3_errmsg(db);
    sqlite3_finalize(s);
    // The meters along the whole chain, the history checkpoint included: a
    // shift of every balance that the spins alone cannot show.
    if (report.error.empty() && !report.mismatchSequence) {
        try {
            // LoadHaveMedalNum takes no store, so the view is attached for this block and the
            // balance comes from the save being replayed.
            ScopedSaveStore attached(view);
            const MeterAuditRules rules = GameMeterAuditRules();
            const MeterAuditResult audit = MeterAudit::Check(view, SaveManager::LoadHaveMedalNum(), &rules);
            if (!audit.ok) report.meterBreak = audit.breakText;
        } catch (const std::exception& e) {
            report.error = e.what();
        }
    }
    // The record statement is finalized before this, since sqlite3_close refuses with SQLITE_BUSY
    // while one is open.
    sqlite3_close(db);
    return report;
}
