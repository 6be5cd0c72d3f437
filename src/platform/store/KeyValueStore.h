#pragma once
// The persistent key-value store: integer, float and text values by string key,
// plus append-only record logs kept beside them in the same store.
//
// Contract:
//  - A key holds one value of one type. Find* of a key that holds another type
//    returns nothing (as if absent for that type); HasKey is true whatever the
//    type. Writing a key replaces its value and type.
//  - Outside a transaction every write is durable when the call returns.
//    Inside one (BeginTransaction .. CommitTransaction, or StoreTransaction),
//    writes become durable together at the outermost commit, or not at all:
//    a crash before the commit leaves none of them. Transactions nest; only
//    the outermost commit or rollback acts.
//  - Record logs are named sequences of text payloads numbered by the store
//    (1, 2, ... per log, never reused). DeleteAll erases the key-value data
//    only: record logs are history, removed only by TrimRecords.
//  - Main thread only.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A store operation that failed on the medium (disk full, a read-only file,
// an I/O error, the file taken by someone else). Nothing of the failed
// operation was kept; a transaction it was part of can only roll back.
// `kind` lets the game tell the player why in plain words.
class StoreError : public std::runtime_error {
public:
    enum class Kind { Full, ReadOnly, Busy, Io, Damaged, Other };
    StoreError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

struct StoredRecord {
    std::int64_t sequence = 0;
    std::string payload;
};

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual std::optional<int> FindInt(std::string_view key) const = 0;
    virtual std::optional<float> FindFloat(std::string_view key) const = 0;
    virtual std::optional<std::string> FindString(std::string_view key) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    virtual void BeginTransaction() = 0;
    // A transaction of progress marks: writes that start-up can work out
    // again (a flag cleared when a result has been shown). Its outermost
    // commit need not wait for the disk: a killed process keeps it, and a
    // power cut can lose it only together with every commit after it, so
    // what survives is always the state of some moment. Nested in an
    // ordinary transaction it is an ordinary part of it. Stores that are
    // always durable (or never) treat it as BeginTransaction.
    virtual void BeginRelaxedTransaction() { BeginTransaction(); }
    virtual void CommitTransaction() = 0;
    // Discards every write since the outermost BeginTransaction.
    virtual void RollbackTransaction() = 0;
    virtual bool InTransaction() const = 0;

    // Appends a record and returns its sequence number.
    virtual std::int64_t AppendRecord(std::string_view log, std::string_view payload) = 0;
    // The newest `count` records of `log`, oldest first.
    virtual std::vector<StoredRecord> ReadRecords(std::string_view log, std::size_t count) const = 0;
    // Removes all but the newest `keep` records of `log`.
    virtual void TrimRecords(std::string_view log, std::size_t keep) = 0;
    // The oldest `count` records of `log`, oldest first. (The default reads
    // the whole log; stores with an index override it.)
    virtual std::vector<StoredRecord> ReadOldestRecords(std::string_view log, std::size_t count) const {
        auto all = ReadRecords(log, static_cast<std::size_t>(-1));
        if (all.size() > count) all.resize(count);
        return all;
    }
    // Removes the records of `log` numbered `sequence` or lower.
    virtual void RemoveRecordsThrough(std::string_view log, std::int64_t sequence) {
        const auto all = ReadRecords(log, static_cast<std::size_t>(-1));
        std::size_t keep = 0;
        for (const auto& r : all) keep += r.sequence > sequence ? 1 : 0;
        TrimRecords(log, keep);
    }
    // The sequence the last append to `log` received (0: none yet). Trims
    // leave it; only records removed from the top behind the store's back
    // make it run ahead of the newest record, which the meter audit checks.
    // Stores without a counter of their own report the newest record's.
    virtual std::int64_t LastSequence(std::string_view log) const {
        const auto newest = ReadRecords(log, 1);
        return newest.empty() ? 0 : newest.front().sequence;
    }

    // Convenience reads with a value for an absent key.
    int GetInt(std::string_view key, int absent = 0) const { return FindInt(key).value_or(absent); }
    float GetFloat(std::string_view key, float absent = 0.0f) const { return FindFloat(key).value_or(absent); }
    std::string GetString(std::string_view key, std::string_view absent = {}) const {
        auto v = FindString(key);
        return v ? std::move(*v) : std::string(absent);
    }
};

// Groups the writes of a scope into one commit. Commits when it goes out of
// scope normally, rolls back when the scope is left by an exception, and can
// be committed or rolled back early.
class StoreTransaction {
public:
    enum class Durability { Full, Relaxed };
    explicit StoreTransaction(KeyValueStore& store, Durability durability = Durability::Full);
    // For a scope that ends in Commit() or by an exception, never by simply
    // running out: leaving it uncommitted rolls the writes back. Its end
    // then needs no count of the exceptions in flight, which is what a hot
    // loop of such scopes (the simulator's spins) saves.
    struct CommitOrThrow {};
    StoreTransaction(KeyValueStore& store, CommitOrThrow);
    ~StoreTransaction();
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;

    void Commit();
    void Rollback();

private:
    KeyValueStore* store_;
    int uncaught_;  // kCommitOrThrow for the CommitOrThrow form
    static constexpr int kCommitOrThrow = -1;
};

}  // namespace platform
