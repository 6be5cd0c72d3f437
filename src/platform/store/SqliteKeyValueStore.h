#pragma once
// The game's persistent store: one SQLite file holding the key-value data and
// the record logs side by side, so one transaction can cover both.
//
// Contract (beyond KeyValueStore's):
//  - WAL journal with synchronous FULL: a write outside a transaction, or an
//    outermost commit, is on disk when the call returns; a killed process
//    loses only what was not yet committed.
//  - Open() never damages what it finds. A file that is not an SQLite
//    database (or fails SQLite's quick check) is refused before SQLite
//    writes to it; a file that another running copy holds is refused too
//    (exclusive advisory lock on "<file>.lock", released when the store is
//    destroyed or the process ends). Both come back as an error text.
//  - A failing SQLite call after opening (disk full, I/O error) throws
//    std::runtime_error naming the operation, after an error line in the
//    log; a transaction scope left that way rolls back.
//  - Keys and payloads only ever travel as bound parameters.
//  - Main thread only.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/store/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqliteKeyValueStore;

struct SqliteOpenResult {
    std::unique_ptr<SqliteKeyValueStore> store;  // null when opening failed
    std::string error;                           // why, for the player and the log
    explicit operator bool() const { return store != nullptr; }
};

class SqliteKeyValueStore final : public KeyValueStore {
public:
    // Opens or creates the database file. The folder must exist.
    static SqliteOpenResult Open(const std::filesystem::path& file);

    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    bool HasKey(std::string_view key) const override;
    std::optional<int> FindInt(std::string_view key) const override;
    std::optional<float> FindFloat(std::string_view key) const override;
    std::optional<std::string> FindString(std::string_view key) const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    void BeginTransaction() override;
    void CommitTransaction() override;
    void RollbackTransaction() override;
    bool InTransaction() const override { return depth_ > 0; }

    std::int64_t AppendRecord(std::string_view log, std::string_view payload) override;
    std::vector<StoredRecord> ReadRecords(std::string_view log, std::size_t count) const override;
    void TrimRecords(std::string_view log, std::size_t keep) override;

    const std::filesystem::path& File() const { return file_; }

private:
    enum Statement {
        kFind,
        kSet,
        kDelete,
        kDeleteAll,
        kBegin,
        kCommit,
        kRollback,
        kNextSequence,
        kAppend,
        kRead,
        kTrim,
        kStatementCount
    };

    SqliteKeyValueStore(std::filesystem::path file, sqlite3* db, int lockFd);
    std::string Prepare();
    sqlite3_stmt* Stmt(Statement s) const;
    void Fail(const char* what) const;
    void Step(Statement s, const char* what);
    // Finds the value row of `key`: returns the stored type (or -1) and
    // leaves the statement positioned on the row for reading; reset after.
    int FindRow(std::string_view key) const;
    void SetValue(std::string_view key, int type, const void* value);

    std::filesystem::path file_;
    sqlite3* db_;
    int lockFd_;
    int depth_ = 0;
    sqlite3_stmt* statements_[kStatementCount] = {};
};

}  // namespace platform
