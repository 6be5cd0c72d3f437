#include "SaveReplay.h"

#include <sqlite3.h>

#include "persistence/MeterPayload.h"
#include "persistence/SpinHistory.h"
#include "rules/SpinReplay.h"

ReplayReport ReplaySave(const std::filesystem::path& file,
                        const std::function<void(const SpinRecord&, const std::string&)>& perSpin) {
    ReplayReport report;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        report.error = "cannot open \"" + file.string() + "\": " + (db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return report;
    }
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT sequence, payload FROM records WHERE log = ?1 ORDER BY sequence", -1, &s,
                           nullptr) != SQLITE_OK) {
        report.error = "\"" + file.string() + "\" is not a save database (" + sqlite3_errmsg(db) + ")";
        sqlite3_close(db);
        return report;
    }
    sqlite3_bind_text(s, 1, SpinHistory::kLog.data(), static_cast<int>(SpinHistory::kLog.size()), SQLITE_STATIC);
    int rc;
    // The chain: each spin starts from the draw generator the one before
    // left (records without generator states start it anew).
    std::optional<SpinRecord> previous;
    ReplayedSpin replayed;
    // One rules object for the whole history: a free spin of a machine with
    // held wilds goes on from the wilds the spin before it held.
    SpinReplayer replayer;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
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
        record->sequence = sequence;
        if (!record->drawState || !record->sharedState) {
            ++report.unreplayable;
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
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) report.error = std::string("reading the records failed: ") + sqlite3_errmsg(db);
    sqlite3_finalize(s);
    sqlite3_close(db);
    return report;
}
