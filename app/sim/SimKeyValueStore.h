#pragma once
// An in-memory key-value store for hot loops: the simulator's workers save
// every spin through it. Same contract as platform::KeyValueStore (typed
// values, nested transactions with rollback, record logs), built for a small
// fixed set of keys written millions of times: values sit in a flat table,
// a key is found through a cache of the caller's key pointers (checked by
// content on every hit, so a reused buffer can never alias another key),
// and neither a write nor its undo entry allocates once a key exists.
#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/store/KeyValueStore.h"

class SimKeyValueStore final : public platform::KeyValueStore {
public:
    SimKeyValueStore() = default;
    // The key cache points into the store's own entries.
    SimKeyValueStore(const SimKeyValueStore&) = delete;
    SimKeyValueStore& operator=(const SimKeyValueStore&) = delete;

    bool HasKey(std::string_view key) const override;
    std::optional<int> FindInt(std::string_view key) const override;
    std::optional<float> FindFloat(std::string_view key) const override;
    std::optional<std::string> FindString(std::string_view key) const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    void BeginTransaction() override { ++depth_; }
    void CommitTransaction() override;
    void RollbackTransaction() override;
    bool InTransaction() const override { return depth_ > 0; }

    std::int64_t AppendRecord(std::string_view log, std::string_view payload) override;
    std::vector<platform::StoredRecord> ReadRecords(std::string_view log, std::size_t count) const override;
    void TrimRecords(std::string_view log, std::size_t keep) override;

    // Keys that hold a value now.
    std::size_t KeyCount() const;

private:
    enum class Type : std::uint8_t { None, Int, Float, String };
    struct Value {
        Type type = Type::None;
        int i = 0;
        float f = 0;
        std::string s;
    };
    struct Entry {
        std::string key;
        Value value;
        // The value before the open transaction first touched this entry,
        // valid while `touched` equals the store's transaction number.
        Value saved;
        std::uint64_t touched = 0;
        int slot = 0;  // its index in entries_
    };
    // A caller's key pointer seen before, with a copy of the key's bytes
    // (up to kAliasBytes) so a hit is checked without reaching the entry,
    // and the entry itself (null: an empty alias). One cache line each.
    static constexpr std::size_t kAliasBytes = 32;
    static constexpr std::size_t kAliasCount = 256;  // a power of two
    struct alignas(64) Alias {
        const char* data = nullptr;
        std::size_t size = 0;
        Entry* entry = nullptr;
        char bytes[kAliasBytes] = {};
    };
    struct Log {
        std::deque<platform::StoredRecord> records;
        std::int64_t lastSequence = 0;
    };
    // Record log changes to undo, newest last (key changes are kept in the
    // entries themselves).
    struct LogUndo {
        bool append;  // else a trim
        std::string log;
        std::vector<platform::StoredRecord> removed;
    };

    // The entry of `key`; a key never seen before gets an empty one. The
    // cache hit is inline; everything else is FindSlow, whose result is all
    // the caller still needs, so the hit path saves no registers.
    Entry& Find(std::string_view key) const {
        const Alias& alias = aliases_[AliasIndex(key.data(), key.size())];
        if (alias.entry && alias.data == key.data() && alias.size == key.size() && key.size() <= kAliasBytes &&
            SameBytes(alias.bytes, key.data(), key.size())) [[likely]] {
            return *alias.entry;
        }
        return FindSlow(key);
    }
    Entry& FindSlow(std::string_view key) const;
    // Fibonacci hashing of the key's address and length into the cache.
    static std::size_t AliasIndex(const char* data, std::size_t size) {
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(data)) ^ (size << 48);
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 40) & (kAliasCount - 1);
    }
    static std::uint64_t Load8(const char* p) {
        std::uint64_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    static std::uint32_t Load4(const char* p) {
        std::uint32_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    // Equal bytes of two texts of n <= kAliasBytes bytes, without a call
    // (overlapping words instead of memcmp), so the cache hit needs no frame.
    static bool SameBytes(const char* a, const char* b, std::size_t n) {
        if (n >= 8 && n <= 16) return Load8(a) == Load8(b) && Load8(a + n - 8) == Load8(b + n - 8);
        if (n > 16) {
            return Load8(a) == Load8(b) && Load8(a + 8) == Load8(b + 8) && Load8(a + n - 16) == Load8(b + n - 16) &&
                   Load8(a + n - 8) == Load8(b + n - 8);
        }
        if (n >= 4) return Load4(a) == Load4(b) && Load4(a + n - 4) == Load4(b + n - 4);
        for (std::size_t i = 0; i < n; ++i) {
            if (a[i] != b[i]) return false;
        }
        return true;
    }
    // Every change of a value goes through here, so a transaction can undo it.
    Value& Writable(Entry& entry);
    // Notes the entry's value before the open transaction first changes it.
    void Remember(Entry& entry);
    [[gnu::noinline]] static void RememberText(Entry& entry);
    [[gnu::noinline]] void GrowTouched();
    // Copies what `from` holds into `to`, its text only when it is one.
    static void Keep(Value& to, const Value& from);

    // Grows on reads of new keys (see Find); the aliases point into it, so
    // they are forgotten whenever it moves.
    mutable std::vector<Entry> entries_;
    mutable std::array<Alias, kAliasCount> aliases_{};
    std::map<std::string, Log, std::less<>> logs_;
    int depth_ = 0;
    std::uint64_t transaction_ = 1;    // number of the open (or next) transaction
    // Entries changed in the open transaction: the first touchedCount_ slots
    // of touchedSlots_, which only grows (see Remember).
    std::vector<int> touchedSlots_;
    std::size_t touchedCount_ = 0;
    std::vector<LogUndo> logUndo_;
};
