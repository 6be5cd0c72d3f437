#include "platform/store/SqliteKeyValueStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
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
    "INSERT INTO record_logs (log, last_sequence) VALUES (?1, 1)"
    " ON CONFLICT (log) DO UPDATE SET last_sequence = last_sequence + 1 RETURNING last_sequence",
    "INSERT INTO records (log, sequence, payload) VALUES (?1, ?2, ?3)",
    "SELECT sequence, payload FROM records WHERE log = ?1 ORDER BY sequence DESC LIMIT ?2",
    "DELETE FROM records WHERE log = ?1 AND sequence <="
    " (SELECT sequence FROM records WHERE log = ?1 ORDER BY sequence DESC LIMIT 1 OFFSET ?2)",
};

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

// Empty when `file` may be handed to SQLite: absent, empty, or starting with
// the SQLite header. Reads only; never writes.
std::string CheckHeader(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return {};
    if (!std::filesystem::is_regular_file(file, ec)) return "\"" + file.string() + "\" is not a regular file";
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return "cannot read \"" + file.string() + "\": " + ec.message();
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

}  // namespace

SqliteOpenResult SqliteKeyValueStore::Open(const std::filesystem::path& file) {
    SqliteOpenResult result;
    // The lock comes first, so a copy that is writing the file is never
    // raced by our own checks.
    const std::string lockPath = file.string() + ".lock";
    const int lockFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFd < 0) {
        result.error = "cannot create the lock file \"" + lockPath + "\": " + std::strerror(errno);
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
    if (std::string bad = CheckHeader(file); !bad.empty()) {
        ::close(lockFd);
        result.error = std::move(bad);
        return result;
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
    if (std::string bad = store->Prepare(); !bad.empty()) {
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
    if (depth_ > 0 && db_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    for (sqlite3_stmt*& s : statements_) {
        sqlite3_finalize(s);
        s = nullptr;
    }
    sqlite3_close(db_);
    if (lockFd_ >= 0) ::close(lockFd_);
}

// Checks the database, sets the journal up and prepares every statement.
// Returns an error text, or empty on success.
std::string SqliteKeyValueStore::Prepare() {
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
    if (!scalar("PRAGMA quick_check", check)) return sqlite3_errmsg(db_);
    if (check != "ok") return "the database is damaged (" + check + ")";
    // A database that already holds tables must be ours: another program's
    // SQLite file is not written to.
    std::string tables, applicationId;
    if (!scalar("SELECT count(*) FROM sqlite_schema", tables) || !scalar("PRAGMA application_id", applicationId)) {
        return sqlite3_errmsg(db_);
    }
    const bool fresh = tables == "0";
    if (!fresh && applicationId != std::to_string(kApplicationId)) {
        return "it is the SQLite database of another program";
    }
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
    std::string message = std::string("SqliteKeyValueStore: ") + what + " failed on \"" + file_.string() +
                          "\": " + sqlite3_errmsg(db_);
    Log::Error(message);
    throw std::runtime_error(message);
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

bool SqliteKeyValueStore::HasKey(std::string_view key) const {
    ResetOnExit reset(Stmt(kFind));
    return FindRow(key) >= 0;
}

std::optional<int> SqliteKeyValueStore::FindInt(std::string_view key) const {
    ResetOnExit reset(Stmt(kFind));
    if (FindRow(key) != kTypeInt) return std::nullopt;
    return static_cast<int>(sqlite3_column_int64(Stmt(kFind), 1));
}

std::optional<float> SqliteKeyValueStore::FindFloat(std::string_view key) const {
    ResetOnExit reset(Stmt(kFind));
    if (FindRow(key) != kTypeFloat) return std::nullopt;
    return static_cast<float>(sqlite3_column_double(Stmt(kFind), 1));
}

std::optional<std::string> SqliteKeyValueStore::FindString(std::string_view key) const {
    ResetOnExit reset(Stmt(kFind));
    if (FindRow(key) != kTypeText) return std::nullopt;
    sqlite3_stmt* s = Stmt(kFind);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
    const int size = sqlite3_column_bytes(s, 1);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

void SqliteKeyValueStore::SetInt(std::string_view key, int value) {
    sqlite3_stmt* s = Stmt(kSet);
    BindText(s, 1, key);
    sqlite3_bind_int(s, 2, kTypeInt);
    sqlite3_bind_int64(s, 3, value);
    Step(kSet, "writing an integer");
}

void SqliteKeyValueStore::SetFloat(std::string_view key, float value) {
    sqlite3_stmt* s = Stmt(kSet);
    BindText(s, 1, key);
    sqlite3_bind_int(s, 2, kTypeFloat);
    sqlite3_bind_double(s, 3, static_cast<double>(value));  // exact: every float is a double
    Step(kSet, "writing a float");
}

void SqliteKeyValueStore::SetString(std::string_view key, std::string_view value) {
    sqlite3_stmt* s = Stmt(kSet);
    BindText(s, 1, key);
    sqlite3_bind_int(s, 2, kTypeText);
    BindText(s, 3, value);
    Step(kSet, "writing a text");
}

void SqliteKeyValueStore::DeleteKey(std::string_view key) {
    BindText(Stmt(kDelete), 1, key);
    Step(kDelete, "deleting a key");
}

void SqliteKeyValueStore::DeleteAll() { Step(kDeleteAll, "erasing every key"); }

void SqliteKeyValueStore::BeginTransaction() {
    if (depth_ == 0) Step(kBegin, "starting a transaction");
    ++depth_;
}

void SqliteKeyValueStore::CommitTransaction() {
    if (depth_ == 0) throw std::logic_error("SqliteKeyValueStore: CommitTransaction without BeginTransaction");
    if (depth_ > 1) {
        --depth_;
        return;
    }
    try {
        Step(kCommit, "committing");
    } catch (...) {
        // Still open after a failed commit means the caller may roll back.
        if (sqlite3_get_autocommit(db_)) depth_ = 0;
        throw;
    }
    depth_ = 0;
}

void SqliteKeyValueStore::RollbackTransaction() {
    if (depth_ == 0) throw std::logic_error("SqliteKeyValueStore: RollbackTransaction without BeginTransaction");
    depth_ = 0;
    // SQLite may already have rolled back by itself after some errors.
    if (sqlite3_get_autocommit(db_)) return;
    Step(kRollback, "rolling back");
}

std::int64_t SqliteKeyValueStore::AppendRecord(std::string_view log, std::string_view payload) {
    // The sequence counter and the record are one unit even outside a
    // caller's transaction. Inside one, a failure is left to the caller's
    // scope to roll back.
    const bool own = depth_ == 0;
    if (own) BeginTransaction();
    std::int64_t sequence = 0;
    try {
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

std::vector<StoredRecord> SqliteKeyValueStore::ReadRecords(std::string_view log, std::size_t count) const {
    std::vector<StoredRecord> out;
    if (count == 0) return out;
    sqlite3_stmt* s = Stmt(kRead);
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
    std::reverse(out.begin(), out.end());
    return out;
}

void SqliteKeyValueStore::TrimRecords(std::string_view log, std::size_t keep) {
    sqlite3_stmt* s = Stmt(kTrim);
    BindText(s, 1, log);
    sqlite3_bind_int64(s, 2, keep > static_cast<std::size_t>(INT64_MAX) ? INT64_MAX : static_cast<std::int64_t>(keep));
    Step(kTrim, "trimming records");
}

}  // namespace platform
