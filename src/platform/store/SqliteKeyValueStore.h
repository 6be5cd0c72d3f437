#pragma once
// The game's persistent store: one SQLite file holding the key-value data and
// the record logs side by side, so one transaction can cover both.
//
// Contract (beyond KeyValueStore's):
//  - WAL journal with synchronous FULL: a write outside a transaction, or an
//    outermost commit, is on disk when the call returns; a killed process
//    loses only what was not yet committed.
//  - Open() never damages what it finds. A file that is not an SQLite
//    database (or fails SQLite's quick check), an SQLite database of
//    another program (even one without tables), a file the game may not
//    write are refused before SQLite writes to them. A record counter
//    behind its log's newest record is set to that record's sequence,
//    with a warning line. Only an absent or zero-length
//    file is set up as a new save (the empty one with a log line). A file
//    that another running copy holds is refused too (exclusive advisory
//    lock on "<file>.lock", released when the store is destroyed or the
//    process ends). All come back as an error text.
//  - Before each transaction's first write the store checks that its lock
//    file is still there. Removed, it is taken again; when a second copy
//    started meanwhile and holds the new one, every write of this copy
//    fails with StoreError (Busy), so two copies never both write.
//  - A failing SQLite call after opening (disk full, I/O error) throws
//    platform::StoreError naming the operation and its kind, after an error
//    line in the log; a transaction scope left that way rolls back.
//  - The write-ahead journal is checkpointed every 64 pages and cut back
//    to 512 KB, so it stays small.
//  - The lock file is never opened through a symbolic link.
//  - Relaxed transactions (BeginRelaxedTransaction) commit with synchronous
//    NORMAL: no wait for the disk, still atomic, kept by a killed process,
//    and made durable by the next durable commit (the journal is one file
//    written in order).
//  - What is read is kept: the key-value table is mirrored in memory as it
//    is read and written (write-through), so a value read twice reaches
//    SQLite once, and a write that would store what the key already holds
//    is skipped. The mirror is dropped on every rollback and every failed
//    call, so it never holds what the file does not. This is sound because
//    the lock file keeps every other writer out.
//  - Keys and payloads only ever travel as bound parameters.
//  - Main thread only.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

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
    void BeginRelaxedTransaction() override;
    void CommitTransaction() override;
    void RollbackTransaction() override;
    bool InTransaction() const override { return depth_ > 0; }

    std::int64_t AppendRecord(std::string_view log, std::string_view payload) override;
    std::vector<StoredRecord> ReadRecords(std::string_view log, std::size_t count) const override;
    std::vector<StoredRecord> ReadOldestRecords(std::string_view log, std::size_t count) const override;
    void RemoveRecordsThrough(std::string_view log, std::int64_t sequence) override;
    void TrimRecords(std::string_view log, std::size_t keep) override;
    std::int64_t LastSequence(std::string_view log) const override;

    const std::filesystem::path& File() const { return file_; }

    // What reached SQLite since the store was opened, for benchmarks and
    // tests of the cost of a spin or a frame.
    struct Counters {
        std::uint64_t keyReads = 0;        // key lookups that ran a query
        std::uint64_t keyWrites = 0;       // key writes and deletes that ran a statement
        std::uint64_t skippedWrites = 0;   // writes of what the key already held
        std::uint64_t durableCommits = 0;  // commits that waited for the disk
        std::uint64_t relaxedCommits = 0;  // commits of relaxed transactions
    };
    const Counters& counters() const { return counters_; }

private:
    enum Statement {
        kFind,
        kSet,
        kDelete,
        kDeleteAll,
        kBegin,
        kCommit,
        kRollback,
        kSynchronousNormal,
        kSynchronousFull,
        kNextSequence,
        kAppend,
        kRead,
        kTrim,
        kLastSequence,
        kReadOldest,
        kRemoveThrough,
        kStatementCount
    };

    SqliteKeyValueStore(std::filesystem::path file, sqlite3* db, int lockFd);
    std::string Prepare(bool newFile);
    std::string RepairCountersBehind();
    sqlite3_stmt* Stmt(Statement s) const;
    void Fail(const char* what) const;
    void Step(Statement s, const char* what);
    // The (sequence, payload) rows a record query gives for `log`, at most `count`.
    std::vector<StoredRecord> ReadRecordRows(Statement statement, std::string_view log, std::size_t count) const;
    // Finds the value row of `key`: returns the stored type (or -1) and
    // leaves the statement positioned on the row for reading; reset after.
    int FindRow(std::string_view key) const;

    // The mirror of one key: its type (-1 absent) and value.
    struct Cached {
        int type = -1;
        std::int64_t integer = 0;
        double real = 0;
        std::string text;
        bool pending = false;  // written by a relaxed commit not yet on disk
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view k) const { return std::hash<std::string_view>{}(k); }
    };
    // The key's mirror entry, read from SQLite on a miss.
    const Cached& Lookup(std::string_view key) const;
    // Whether writing `value` to `key` would change nothing that is not
    // already as durable as the write asks.
    bool Unchanged(std::string_view key, const Cached& value) const;
    void Remember(std::string_view key, Cached value);
    // Writes one value (any type), unless the key already holds it.
    void Write(std::string_view key, Cached next, const char* what);
    // Opens the SQLite transaction of the open scope at its first write.
    void BeforeWrite();
    // Before a write: the lock file is still ours, or taken again when it
    // was removed; throws StoreError (Busy) when another copy holds it now.
    void KeepLock();
    // Runs a key write or delete and counts its commit when outside a transaction.
    void StepWrite(Statement s, const char* what);
    // A commit waited for the disk: so did every relaxed one before it.
    void Durable();
    void EndRelaxed();
    void EndRelaxedAfterFailure() noexcept;

    std::filesystem::path file_;
    sqlite3* db_;
    int lockFd_;
    int depth_ = 0;                // nesting of transaction scopes
    bool begun_ = false;           // the open scope has begun its SQLite transaction
    bool relaxed_ = false;         // the open scope is a relaxed transaction
    bool syncRelaxed_ = false;     // synchronous NORMAL is in force
    bool relaxedPending_ = false;  // a relaxed commit has not been made durable yet
    sqlite3_stmt* statements_[kStatementCount] = {};
    mutable std::unordered_map<std::string, Cached, KeyHash, std::equal_to<>> cache_;
    mutable Counters counters_;
};

}  // namespace platform
