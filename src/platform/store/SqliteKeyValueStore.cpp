#include "platform/store/SqliteKeyValueStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <vector>
#include <stdexcept>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Marks the file as this game's save database ("DRTS").
constexpr std::int32_t kApplicationId = 0x44525453;

// The value types of the "kv" table's type column.
enum ValueType { kTypeInt = 0, kTypeFloat = 1, kTypeText = 2 };

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS kv ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL,"
    " value) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS record_logs ("
    " log TEXT PRIMARY KEY NOT NULL,"
    " last_sequence INTEGER NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS records ("
    " log TEXT NOT NULL,"
    " sequence INTEGER NOT NULL,"
    " payload TEXT NOT NULL,"
    " PRIMARY KEY (log, sequence)) WITHOUT ROWID;";

// Indexed by SqliteKeyValueStore::Statement.
constexpr const char* kStatementSql[] = {
    "SELECT type, value FROM kv WHERE key = ?1",
    "INSERT INTO kv (key, type, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
    "DELETE FROM kv WHERE key = ?1",
    "DELETE FROM kv",
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
    "PRAGMA synchronous = NORMAL",
    "PRAGMA synchronous = FULL",
    "INSERT INTO record_logs (log, last_sequence) VALUES (?1, 1)"
    " ON CONFLICT (log) DO UPDATE SET last_sequence = last_sequence + 1 RETURNING last_sequence",
    "INSERT INTO records (log, sequence, payload) VALUES (?1, ?2, ?3)",
    "SELECT sequence, payload FROM records WHERE log = ?1 ORDER BY sequence DESC LIMIT ?2",
    "DELETE FROM records WHERE log = ?1 AND sequence <="
    " (SELECT sequence FROM records WHERE log = ?1 ORDER BY sequence DESC LIMIT 1 OFFSET ?2)",
    "SELECT last_sequence FROM record_logs WHERE log = ?1",
    "SELECT sequence, payload FROM records WHERE log = ?1 ORDER BY sequence LIMIT ?2",
    "DELETE FROM records WHERE log = ?1 AND sequence <= ?2",
};

// Logs whose counter is missing or behind their newest record.
constexpr const char* kCounterBehindSql =
    "SELECT r.log, max(r.sequence), c.last_sequence FROM records r"
    " LEFT JOIN record_logs c ON c.log = r.log GROUP BY r.log"
    " HAVING c.last_sequence IS NULL OR c.last_sequence < max(r.sequence)";

constexpr const char* kRepairCounterSql =
    "INSERT INTO record_logs (log, last_sequence) VALUES (?1, ?2)"
    " ON CONFLICT (log) DO UPDATE SET last_sequence = excluded.last_sequence";

// Pages of write-ahead journal after which a commit folds it back into the
// database.
constexpr int kWalCheckpointPages = 64;

constexpr char kSqliteMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};

void BindText(sqlite3_stmt* s, int index, std::string_view text) {
    // SQLITE_STATIC: every statement is stepped and reset before the caller's
    // text goes away.
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// Resets a statement and clears its bindings when a scope ends, however it ends.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* s) : s_(s) {}
    ~ResetOnExit() {
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* s_;
};

// What Open found on disk before SQLite saw the file.
enum class FoundFile { None, Empty, Database };

// Empty when `file` may be handed to SQLite: absent, empty, or starting with
// the SQLite header; `found` says which. Reads only; never writes.
std::string CheckHeader(const std::filesystem::path& file, FoundFile& found) {
    std::error_code ec;
    found = FoundFile::None;
    if (!std::filesystem::exists(file, ec)) return {};
    if (!std::filesystem::is_regular_file(file, ec)) return "\"" + file.string() + "\" is not a regular file";
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return "cannot read \"" + file.string() + "\": " + ec.message();
    if (::access(file.c_str(), R_OK | W_OK) != 0) {
        return "the save database \"" + file.string() + "\" cannot be written (" + std::strerror(errno) +
               "). It was left untouched; give the file back its write permission, or start with --data-dir "
               "pointing to another folder.";
    }
    found = size == 0 ? FoundFile::Empty : FoundFile::Database;
    if (size == 0) return {};
    std::ifstream in(file, std::ios::binary);
    char header[sizeof kSqliteMagic] = {};
    in.read(header, sizeof header);
    if (!in || std::memcmp(header, kSqliteMagic, sizeof header) != 0) {
        return "\"" + file.string() +
               "\" is not a save database of this game. It was left untouched; move it away or "
               "start with --data-dir pointing to another folder.";
    }
    return {};
}

// The lock file is opened where it is, never through a symbolic link: a
// link planted there would otherwise have the game create or open (and
// keep open) whatever file it points to.
int OpenLockFile(const std::string& path) { return ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600); }

}  // namespace

SqliteOpenResult SqliteKeyValueStore::Open(const std::filesystem::path& file) {
    SqliteOpenResult result;
    // The lock comes first, so a copy that is writing the file is never
    // raced by our own checks.
    const std::string lockPath = file.string() + ".lock";
    const int lockFd = OpenLockFile(lockPath);
    if (lockFd < 0) {
        result.error = "cannot create the lock file \"" + lockPath + "\": " +
                       (errno == ELOOP ? std::string("it is a symbolic link, which the game does not follow")
                                       : std::string(std::strerror(errno)));
        return result;
    }
    if (::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(lockFd);
        result.error = err == EWOULDBLOCK
                           ? "the save database \"" + file.string() +
                                 "\" is in use by another running copy of the game. Close it and start again."
                           : "cannot lock \"" + lockPath + "\": " + std::strerror(err);
        return result;
    }
    FoundFile found = FoundFile::None;
    if (std::string bad = CheckHeader(file, found); !bad.empty()) {
        ::close(lockFd);
        result.error = std::move(bad);
        return result;
    }
    if (found == FoundFile::Empty) {
        // An empty file holds nothing to lose (a save created and killed
        // before its first write): it becomes the save database.
        Log::Info("SqliteKeyValueStore: \"" + file.string() + "\" is empty; setting it up as a new save database");
    }

    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                                   nullptr);
    if (rc != SQLITE_OK) {
        result.error = "cannot open \"" + file.string() + "\": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close(db);
        ::close(lockFd);
        return result;
    }
    std::unique_ptr<SqliteKeyValueStore> store(new SqliteKeyValueStore(file, db, lockFd));
    if (std::string bad = store->Prepare(found != FoundFile::Database); !bad.empty()) {
        result.error = "cannot use \"" + file.string() + "\" as the save database: " + bad +
                       ". It was left as it is; move it away or start with --data-dir pointing to another folder.";
        return result;
    }
    result.store = std::move(store);
    return result;
}

SqliteKeyValueStore::SqliteKeyValueStore(std::filesystem::path file, sqlite3* db, int lockFd)
    : file_(std::move(file)), db_(db), lockFd_(lockFd) {}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    if (begun_ && db_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    for (sqlite3_stmt*& s : statements_) {
        sqlite3_finalize(s);
        s = nullptr;
    }
    sqlite3_close(db_);
    if (lockFd_ >= 0) ::close(lockFd_);
}

// A record counter behind its log's newest record (a hand edit, or a save
// damaged outside the game) would number the next record below records
// already kept, and the trim, which keeps the highest numbers, would delete
// it at once. It is set to the newest sequence, with a line in the log, so
// the game goes on numbering after what it holds. Returns an error text, or
// empty.
std::string SqliteKeyValueStore::RepairCountersBehind() {
    struct Behind {
        std::string log;
        std::int64_t newest = 0;
        std::optional<std::int64_t> counter;
    };
    std::vector<Behind> behind;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, kCounterBehindSql, -1, &s, nullptr) != SQLITE_OK) return sqlite3_errmsg(db_);
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        Behind b;
        const auto* log = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        b.log = log ? log : "";
        b.newest = sqlite3_column_int64(s, 1);
        if (sqlite3_column_type(s, 2) != SQLITE_NULL) b.counter = sqlite3_column_int64(s, 2);
        behind.push_back(std::move(b));
    }
    sqlite3_finalize(s);
    if (rc != SQLITE_DONE) return sqlite3_errmsg(db_);
    if (behind.empty()) return {};
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return sqlite3_errmsg(db_);
    for (const Behind& b : behind) {
        s = nullptr;
        if (sqlite3_prepare_v2(db_, kRepairCounterSql, -1, &s, nullptr) != SQLITE_OK) break;
        BindText(s, 1, b.log);
        sqlite3_bind_int64(s, 2, b.newest);
        rc = sqlite3_step(s);
        sqlite3_finalize(s);
        if (rc != SQLITE_DONE) break;
        Log::Warning("SqliteKeyValueStore: the record counter of \"" + b.log + "\" was " +
                     (b.counter ? std::to_string(*b.counter) : std::string("missing")) + ", behind its newest record " +
                     std::to_string(b.newest) + "; set to " + std::to_string(b.newest));
        s = nullptr;
    }
    if (rc != SQLITE_DONE || sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::string error = std::string("cannot repair a record counter: ") + sqlite3_errmsg(db_);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return error;
    }
    return {};
}

// Checks the database, sets the journal up and prepares every statement.
// `newFile`: the file did not exist or was empty, so it may be set up as
// ours. Returns an error text, or empty on success.
std::string SqliteKeyValueStore::Prepare(bool newFile) {
    auto scalar = [this](const char* sql, std::string& out) -> bool {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) != SQLITE_OK) return false;
        const int rc = sqlite3_step(s);
        if (rc == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(s, 0);
            out = text ? reinterpret_cast<const char*>(text) : "";
        }
        sqlite3_finalize(s);
        return rc == SQLITE_ROW || rc == SQLITE_DONE;
    };
    std::string check;
    if (!scalar("PRAGMA quick_check", check)) {
        if (sqlite3_errcode(db_) == SQLITE_BUSY) return "it is in use by another running copy of the game";
        return sqlite3_errmsg(db_);
    }
    if (check != "ok") return "the database is damaged (" + check + ")";
    // A database that already holds tables must be ours: another program's
    // SQLite file is not written to.
    std::string tables, applicationId;
    if (!scalar("SELECT count(*) FROM sqlite_schema", tables) || !scalar("PRAGMA application_id", applicationId)) {
        return sqlite3_errmsg(db_);
    }
    // Only a file that was empty or absent is set up as ours; a database of
    // another program is refused even when it holds no tables yet.
    const bool ours = applicationId == std::to_string(kApplicationId);
    const bool fresh = newFile && tables == "0";
    if (!fresh && !ours) return "it is the SQLite database of another program";
    std::string mode;
    if (!scalar("PRAGMA journal_mode = WAL", mode)) return sqlite3_errmsg(db_);
    if (mode != "wal") return "cannot switch the journal to WAL (got " + mode + ")";
    char* message = nullptr;
    const std::string mark = "PRAGMA application_id = " + std::to_string(kApplicationId);
    if (sqlite3_exec(db_, "PRAGMA synchronous = FULL", nullptr, nullptr, &message) != SQLITE_OK ||
        (fresh && sqlite3_exec(db_, mark.c_str(), nullptr, nullptr, &message) != SQLITE_OK) ||
        sqlite3_exec(db_, kSchema, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string error = message ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        return error;
    }
    if (std::string bad = RepairCountersBehind(); !bad.empty()) return bad;
    // The journal is folded back into the database every 64 pages (about
    // 256 KB) and cut back to 512 KB when it grew past that, so it stays
    // small however long the game is played; SQLite's own default lets it
    // reach 4 MB and keeps the file at its largest size for good.
    sqlite3_wal_autocheckpoint(db_, kWalCheckpointPages);
    if (sqlite3_exec(db_, "PRAGMA journal_size_limit = 524288", nullptr, nullptr, &message) != SQLITE_OK) {
        std::string error = message ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        return error;
    }
    for (int i = 0; i < kStatementCount; ++i) {
        if (sqlite3_prepare_v3(db_, kStatementSql[i], -1, SQLITE_PREPARE_PERSISTENT, &statements_[i], nullptr) !=
            SQLITE_OK) {
            return std::string("cannot prepare a statement: ") + sqlite3_errmsg(db_);
        }
    }
    return {};
}

sqlite3_stmt* SqliteKeyValueStore::Stmt(Statement s) const { return statements_[s]; }

void SqliteKeyValueStore::Fail(const char* what) const {
    // After a failure SQLite may have rolled back more than the statement:
    // the mirror is rebuilt from the file.
    cache_.clear();
    std::string message = std::string("SqliteKeyValueStore: ") + what + " failed on \"" + file_.string() +
                          "\": " + sqlite3_errmsg(db_);
    Log::Error(message);
    StoreError::Kind kind = StoreError::Kind::Other;
    switch (sqlite3_errcode(db_)) {
        case SQLITE_FULL: kind = StoreError::Kind::Full; break;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH: kind = StoreError::Kind::ReadOnly; break;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: kind = StoreError::Kind::Busy; break;
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN: kind = StoreError::Kind::Io; break;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_CONSTRAINT: kind = StoreError::Kind::Damaged; break;
        default: break;
    }
    throw StoreError(kind, message);
}

void SqliteKeyValueStore::Step(Statement s, const char* what) {
    sqlite3_stmt* st = Stmt(s);
    ResetOnExit reset(st);
    if (sqlite3_step(st) != SQLITE_DONE) Fail(what);
}

int SqliteKeyValueStore::FindRow(std::string_view key) const {
    sqlite3_stmt* s = Stmt(kFind);
    BindText(s, 1, key);
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) return sqlite3_column_int(s, 0);
    if (rc != SQLITE_DONE) {
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        Fail("reading a key");
    }
    return -1;
}

const SqliteKeyValueStore::Cached& SqliteKeyValueStore::Lookup(std::string_view key) const {
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    sqlite3_stmt* s = Stmt(kFind);
    ResetOnExit reset(s);
    ++counters_.keyReads;
    Cached value;
    value.pending = relaxedPending_;  // it may be a relaxed commit's
    value.type = FindRow(key);
    switch (value.type) {
        case kTypeInt: value.integer = sqlite3_column_int64(s, 1); break;
        case kTypeFloat: value.real = sqlite3_column_double(s, 1); break;
        case kTypeText: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
            if (text) value.text.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(s, 1)));
            break;
        }
        default: break;  // a type this store never writes: the key exists, no value reads
    }
    return cache_.insert_or_assign(std::string(key), std::move(value)).first->second;
}

bool SqliteKeyValueStore::Unchanged(std::string_view key, const Cached& value) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return false;
    const Cached& held = it->second;
    // A value still waiting for the disk (a relaxed commit's) is written
    // again when a durable write asks for it: that write carries it down.
    if (held.pending && !(relaxed_ && depth_ > 0)) return false;
    return held.type == value.type && held.integer == value.integer && held.real == value.real &&
           held.text == value.text;
}

void SqliteKeyValueStore::Remember(std::string_view key, Cached value) {
    value.pending = relaxed_ && depth_ > 0;
    cache_.insert_or_assign(std::string(key), std::move(value));
}

void SqliteKeyValueStore::Durable() {
    ++counters_.durableCommits;
    if (!relaxedPending_) return;
    // The journal is written in order: this commit's wait for the disk
    // carried every earlier relaxed commit down with it.
    relaxedPending_ = false;
    for (auto& [key, value] : cache_) value.pending = false;
}

void SqliteKeyValueStore::KeepLock() {
    struct stat held {};
    if (::fstat(lockFd_, &held) == 0 && held.st_nlink > 0) return;
    // The lock file was removed while we played, so a second copy may have
    // started and taken a lock file of its own. Take the lock again; if
    // that copy holds it, it owns the save now and this copy writes nothing
    // more (two copies writing would interleave two balances).
    const std::string lockPath = file_.string() + ".lock";
    const int fd = OpenLockFile(lockPath);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        ::close(lockFd_);
        lockFd_ = fd;
        Log::Warning("SqliteKeyValueStore: the lock file \"" + lockPath + "\" had been removed; it is held again");
        return;
    }
    const int err = errno;
    if (fd >= 0) ::close(fd);
    std::string message = "SqliteKeyValueStore: the lock file \"" + lockPath + "\" was removed and " +
                          (err == EWOULDBLOCK ? std::string("another running copy of the game holds the save now")
                                              : "cannot be taken again (" + std::string(std::strerror(err)) + ")") +
                          "; this copy saves nothing more";
    Log::Error(message);
    throw StoreError(StoreError::Kind::Busy, message);
}

void SqliteKeyValueStore::BeforeWrite() {
    if (depth_ > 0 && begun_) return;
    // Once per SQLite transaction or standalone write: one fstat.
    KeepLock();
    if (depth_ == 0) return;
    // Transactions open in SQLite at their first write, so a scope that
    // writes nothing (or only what keys already hold) costs nothing.
    if (relaxed_) {
        Step(kSynchronousNormal, "relaxing the commit");
        syncRelaxed_ = true;
    }
    Step(kBegin, "starting a transaction");
    begun_ = true;
}

void SqliteKeyValueStore::StepWrite(Statement s, const char* what) {
    BeforeWrite();
    ++counters_.keyWrites;
    Step(s, what);
    if (depth_ == 0) Durable();
}

bool SqliteKeyValueStore::HasKey(std::string_view key) const { return Lookup(key).type >= 0; }

std::optional<int> SqliteKeyValueStore::FindInt(std::string_view key) const {
    const Cached& v = Lookup(key);
    if (v.type != kTypeInt) return std::nullopt;
    return static_cast<int>(v.integer);
}

std::optional<float> SqliteKeyValueStore::FindFloat(std::string_view key) const {
    const Cached& v = Lookup(key);
    if (v.type != kTypeFloat) return std::nullopt;
    return static_cast<float>(v.real);
}

std::optional<std::string> SqliteKeyValueStore::FindString(std::string_view key) const {
    const Cached& v = Lookup(key);
    if (v.type != kTypeText) return std::nullopt;
    return v.text;
}

void SqliteKeyValueStore::Write(std::string_view key, Cached next, const char* what) {
    if (Unchanged(key, next)) {
        ++counters_.skippedWrites;
        return;
    }
    sqlite3_stmt* s = Stmt(kSet);
    BindText(s, 1, key);
    sqlite3_bind_int(s, 2, next.type);
    switch (next.type) {
        case kTypeInt: sqlite3_bind_int64(s, 3, next.integer); break;
        case kTypeFloat: sqlite3_bind_double(s, 3, next.real); break;
        default: BindText(s, 3, next.text); break;  // lives until the step below is done
    }
    StepWrite(kSet, what);
    Remember(key, std::move(next));
}

void SqliteKeyValueStore::SetInt(std::string_view key, int value) {
    Write(key, Cached{kTypeInt, value, 0, {}}, "writing an integer");
}

void SqliteKeyValueStore::SetFloat(std::string_view key, float value) {
    // Exact: every float is a double.
    Write(key, Cached{kTypeFloat, 0, static_cast<double>(value), {}}, "writing a float");
}

void SqliteKeyValueStore::SetString(std::string_view key, std::string_view value) {
    Write(key, Cached{kTypeText, 0, 0, std::string(value)}, "writing a text");
}

void SqliteKeyValueStore::DeleteKey(std::string_view key) {
    if (Unchanged(key, Cached{})) {
        ++counters_.skippedWrites;
        return;
    }
    BindText(Stmt(kDelete), 1, key);
    StepWrite(kDelete, "deleting a key");
    Remember(key, Cached{});
}

void SqliteKeyValueStore::DeleteAll() {
    StepWrite(kDeleteAll, "erasing every key");
    cache_.clear();
}

void SqliteKeyValueStore::BeginTransaction() { ++depth_; }

void SqliteKeyValueStore::BeginRelaxedTransaction() {
    // Nested in an ordinary transaction it is part of it, as durable as it.
    if (depth_ == 0) relaxed_ = true;
    ++depth_;
}

void SqliteKeyValueStore::EndRelaxed() {
    relaxed_ = false;
    if (!syncRelaxed_) return;
    syncRelaxed_ = false;
    Step(kSynchronousFull, "restoring durable commits");
}

void SqliteKeyValueStore::EndRelaxedAfterFailure() noexcept {
    try {
        EndRelaxed();
    } catch (...) {
        // The failure being reported is the first one; this one is logged.
    }
}

void SqliteKeyValueStore::CommitTransaction() {
    if (depth_ == 0) throw std::logic_error("SqliteKeyValueStore: CommitTransaction without BeginTransaction");
    if (depth_ > 1) {
        --depth_;
        return;
    }
    if (!begun_) {
        depth_ = 0;
        relaxed_ = false;
        return;
    }
    try {
        Step(kCommit, "committing");
    } catch (...) {
        // Still open after a failed commit means the caller may roll back.
        if (sqlite3_get_autocommit(db_)) {
            depth_ = 0;
            begun_ = false;
            EndRelaxedAfterFailure();
        }
        throw;
    }
    depth_ = 0;
    begun_ = false;
    if (relaxed_) {
        ++counters_.relaxedCommits;
        relaxedPending_ = true;
    } else {
        Durable();
    }
    EndRelaxed();
}

void SqliteKeyValueStore::RollbackTransaction() {
    if (depth_ == 0) throw std::logic_error("SqliteKeyValueStore: RollbackTransaction without BeginTransaction");
    depth_ = 0;
    cache_.clear();  // it holds the writes being undone
    if (begun_) {
        begun_ = false;
        try {
            // SQLite may already have rolled back by itself after some errors.
            if (!sqlite3_get_autocommit(db_)) Step(kRollback, "rolling back");
        } catch (...) {
            EndRelaxedAfterFailure();
            throw;
        }
    }
    EndRelaxed();
}

std::int64_t SqliteKeyValueStore::AppendRecord(std::string_view log, std::string_view payload) {
    // The sequence counter and the record are one unit even outside a
    // caller's transaction. Inside one, a failure is left to the caller's
    // scope to roll back.
    const bool own = depth_ == 0;
    if (own) BeginTransaction();
    std::int64_t sequence = 0;
    try {
        BeforeWrite();
        {
            sqlite3_stmt* s = Stmt(kNextSequence);
            ResetOnExit reset(s);
            BindText(s, 1, log);
            if (sqlite3_step(s) != SQLITE_ROW) Fail("numbering a record");
            sequence = sqlite3_column_int64(s, 0);
            if (sqlite3_step(s) != SQLITE_DONE) Fail("numbering a record");
        }
        sqlite3_stmt* s = Stmt(kAppend);
        BindText(s, 1, log);
        sqlite3_bind_int64(s, 2, sequence);
        BindText(s, 3, payload);
        Step(kAppend, "appending a record");
    } catch (...) {
        if (own) RollbackTransaction();
        throw;
    }
    if (own) CommitTransaction();
    return sequence;
}

std::vector<StoredRecord> SqliteKeyValueStore::ReadRecordRows(Statement statement, std::string_view log,
                                                              std::size_t count) const {
    std::vector<StoredRecord> out;
    if (count == 0) return out;
    sqlite3_stmt* s = Stmt(statement);
    ResetOnExit reset(s);
    BindText(s, 1, log);
    sqlite3_bind_int64(s, 2, count > static_cast<std::size_t>(INT64_MAX) ? INT64_MAX : static_cast<std::int64_t>(count));
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        StoredRecord r;
        r.sequence = sqlite3_column_int64(s, 0);
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        if (text) r.payload.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(s, 1)));
        out.push_back(std::move(r));
    }
    if (rc != SQLITE_DONE) Fail("reading records");
    return out;
}

std::vector<StoredRecord> SqliteKeyValueStore::ReadRecords(std::string_view log, std::size_t count) const {
    // Newest first from the index, handed back oldest first.
    std::vector<StoredRecord> out = ReadRecordRows(kRead, log, count);
    std::reverse(out.begin(), out.end());
    return out;
}

std::vector<StoredRecord> SqliteKeyValueStore::ReadOldestRecords(std::string_view log, std::size_t count) const {
    return ReadRecordRows(kReadOldest, log, count);
}

void SqliteKeyValueStore::RemoveRecordsThrough(std::string_view log, std::int64_t sequence) {
    sqlite3_stmt* s = Stmt(kRemoveThrough);
    BindText(s, 1, log);
    sqlite3_bind_int64(s, 2, sequence);
    BeforeWrite();
    Step(kRemoveThrough, "trimming records");
    if (depth_ == 0) Durable();
}

std::int64_t SqliteKeyValueStore::LastSequence(std::string_view log) const {
    sqlite3_stmt* s = Stmt(kLastSequence);
    ResetOnExit reset(s);
    BindText(s, 1, log);
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) return sqlite3_column_int64(s, 0);
    if (rc != SQLITE_DONE) Fail("reading a record counter");
    return 0;
}

void SqliteKeyValueStore::TrimRecords(std::string_view log, std::size_t keep) {
    sqlite3_stmt* s = Stmt(kTrim);
    BindText(s, 1, log);
    sqlite3_bind_int64(s, 2, keep > static_cast<std::size_t>(INT64_MAX) ? INT64_MAX : static_cast<std::int64_t>(keep));
    BeforeWrite();
    Step(kTrim, "trimming records");
    if (depth_ == 0) Durable();
}

}  // namespace platform
