#pragma once
// The in-memory twin of the SQLite store, for tests, the simulator and
// benchmarks. Same contract as KeyValueStore, including rollback of an
// uncommitted transaction; "durable" here means "kept until destruction".
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <variant>

#include "platform/store/KeyValueStore.h"

namespace platform {

class MemoryKeyValueStore final : public KeyValueStore {
public:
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
    std::vector<StoredRecord> ReadOldestRecords(std::string_view log, std::size_t count) const override;
    void RemoveRecordsThrough(std::string_view log, std::int64_t sequence) override;
    std::int64_t LastSequence(std::string_view log) const override;

    std::size_t KeyCount() const { return values_.size(); }

private:
    using Value = std::variant<int, float, std::string>;
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Map = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;
    struct Log {
        std::deque<StoredRecord> records;
        std::int64_t lastSequence = 0;
    };
    using Logs = std::map<std::string, Log, std::less<>>;

    Map::value_type* Lookup(std::string_view key) const;
    void ForgetLookups();
    void Put(std::string_view key, Value value);
    // Notes the value `key` had (`before`, null when absent) for a rollback.
    void Remember(std::string_view key, const Value* before);

    // What a rollback must undo, newest last. A key entry restores the key's
    // earlier value (or its absence); a log entry undoes one append or
    // puts back what one trim removed.
    struct UndoKey {
        std::string key;
        std::optional<Value> before;
    };
    struct UndoAppend {
        std::string log;
    };
    struct UndoTrim {
        std::string log;
        std::deque<StoredRecord> removed;
    };
    using Undo = std::variant<UndoKey, UndoAppend, UndoTrim>;

    // The next undo slot. Slots are reused from one transaction to the next
    // (a commit only forgets them), so the per-spin writes of a steady game
    // allocate nothing for their undo log.
    Undo& NextSlot();
    void ForgetUndo();

    Map values_;
    Logs logs_;
    int depth_ = 0;
    std::vector<Undo> undo_;      // undo_[0, undoUsed_) belongs to the open transaction
    std::size_t undoUsed_ = 0;
    static constexpr std::size_t kUndoSlotsKept = 256;

    struct CacheSlot {
        const char* data = nullptr;
        Map::value_type* entry = nullptr;
    };
    static constexpr std::size_t kCacheSlots = 64;
    mutable std::array<CacheSlot, kCacheSlots> cache_{};
};

}  // namespace platform
