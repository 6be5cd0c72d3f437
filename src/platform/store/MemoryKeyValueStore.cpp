/*
 * Holds keys in a hash map and record logs in deques, and applies each write to them at once, so
 * reads inside an open transaction already see it. While a transaction is open, each change first
 * or alongside leaves an entry in one undo list shared by keys and logs. An outermost commit just
 * drops that list, while a rollback replays it from newest to oldest. Key reads and Put go through
 * Lookup, whose cached entry pointers must be forgotten before anything is erased from the map.
 */
#include "platform/store/MemoryKeyValueStore.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace platform {

// Callers pass the same key constants again and again, so a small table
// remembers, by the address of the key text, which entry it found last time.
// A hit is confirmed by comparing the key itself, so a different text at a
// recycled address simply misses. Entries are node-stable in the map;
// anything that erases clears the table.
MemoryKeyValueStore::Map::value_type* MemoryKeyValueStore::Lookup(std::string_view key) const {
    const auto address = reinterpret_cast<std::uintptr_t>(key.data());
    // Mixes the address and length into one of 64 slots: address 4096 with length 5 gives 512 ^ 8
    // ^ 5 = 525, and 525 % 64 is slot 13. Keys that collide just overwrite each other's slot.
    CacheSlot& slot = cache_[((address >> 3) ^ (address >> 9) ^ key.size()) % kCacheSlots];
    if (slot.entry && slot.data == key.data() && slot.entry->first == key) return slot.entry;
    // Non-const only so Put can write through the entry; reads never do.
    auto it = const_cast<Map&>(values_).find(key);
    // Absence is not cached, so a key inserted later needs no invalidation here.
    if (it == values_.end()) return nullptr;
    slot = {key.data(), &*it};
    return &*it;
}

void MemoryKeyValueStore::ForgetLookups() { cache_.fill(CacheSlot{}); }

bool MemoryKeyValueStore::HasKey(std::string_view key) const { return Lookup(key) != nullptr; }

std::optional<int> MemoryKeyValueStore::FindInt(std::string_view key) const {
    const auto* entry = Lookup(key);
    if (!entry) return std::nullopt;
    // A value of another type reads as absent, although HasKey is true for the same key.
    if (const int* v = std::get_if<int>(&entry->second)) return *v;
    return std::nullopt;
}

std::optional<float> MemoryKeyValueStore::FindFloat(std::string_view key) const {
    const auto* entry = Lookup(key);
    if (!entry) return std::nullopt;
    if (const float* v = std::get_if<float>(&entry->second)) return *v;
    return std::nullopt;
}

std::optional<std::string> MemoryKeyValueStore::FindString(std::string_view key) const {
    const auto* entry = Lookup(key);
    if (!entry) return std::nullopt;
    if (const std::string* v = std::get_if<std::string>(&entry->second)) return *v;
    return std::nullopt;
}

// A reused slot still holds its old contents, so the caller must overwrite every field. The
// reference lasts only until the next call, which may grow the vector.
MemoryKeyValueStore::Undo& MemoryKeyValueStore::NextSlot() {
    if (undoUsed_ == undo_.size()) undo_.emplace_back();
    return undo_[undoUsed_++];
}

void MemoryKeyValueStore::Remember(std::string_view key, const Value* before) {
    if (depth_ == 0) return;
    Undo& slot = NextSlot();
    UndoKey* k = std::get_if<UndoKey>(&slot);
    if (!k) k = &slot.emplace<UndoKey>();
    k->key.assign(key.data(), key.size());  // reuses the slot's capacity
    if (before) {
        k->before = *before;
    } else {
        k->before.reset();
    }
}

void MemoryKeyValueStore::Put(std::string_view key, Value value) {
    if (auto* entry = Lookup(key)) {
        // The old value has to be noted before the assignment destroys it. Assigning in place
        // keeps the map node, so cached pointers to it stay valid.
        Remember(key, &entry->second);
        entry->second = std::move(value);
    } else {
        Remember(key, nullptr);
        values_.emplace(std::string(key), std::move(value));
    }
}

void MemoryKeyValueStore::SetInt(std::string_view key, int value) { Put(key, value); }
void MemoryKeyValueStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void MemoryKeyValueStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

void MemoryKeyValueStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    Remember(key, &it->second);
    // Must precede the erase: a slot left pointing at the freed node would be dereferenced by the
    // next Lookup that compares keys.
    ForgetLookups();
    values_.erase(it);
}

void MemoryKeyValueStore::DeleteAll() {
    if (depth_ > 0) {
        for (const auto& [key, value] : values_) Remember(key, &value);
    }
    ForgetLookups();
    values_.clear();
}

void MemoryKeyValueStore::BeginTransaction() { ++depth_; }

void MemoryKeyValueStore::ForgetUndo() {
    undoUsed_ = 0;
    // A large transaction (an erase of everything) does not keep its copies.
    if (undo_.size() > kUndoSlotsKept) undo_.clear();
}

void MemoryKeyValueStore::CommitTransaction() {
    if (depth_ == 0) throw std::logic_error("MemoryKeyValueStore: CommitTransaction without BeginTransaction");
    // An inner commit only lowers the depth and keeps its undo entries, so a rollback of the outer
    // scope still reverses the inner writes.
    if (--depth_ == 0) ForgetUndo();
}

void MemoryKeyValueStore::RollbackTransaction() {
    if (depth_ == 0) throw std::logic_error("MemoryKeyValueStore: RollbackTransaction without BeginTransaction");
    // Ends all nesting levels at once; an enclosing scope that then calls CommitTransaction gets
    // the logic_error.
    depth_ = 0;
    ForgetLookups();
    // Skips stale slots left by earlier transactions: with 5 slots and 3 used, it starts 2 past
    // rbegin. Newest first matters: for a key going 1, 2, 3, the entries restore 2 and then 1.
    for (auto it = undo_.rbegin() + static_cast<std::ptrdiff_t>(undo_.size() - undoUsed_); it != undo_.rend();
         ++it) {
        if (auto* k = std::get_if<UndoKey>(&*it)) {
            if (k->before) {
                values_.insert_or_assign(k->key, std::move(*k->before));
            } else {
                values_.erase(k->key);
            }
        } else if (auto* a = std::get_if<UndoAppend>(&*it)) {
            Log& l = logs_.find(a->log)->second;
            // The appended record is at the back again by now, because later appends and trims
            // have already been undone. Its number is freed too: after 8 is rolled back, the next
            // append receives 8 again.
            l.records.pop_back();
            --l.lastSequence;
        } else if (auto* t = std::get_if<UndoTrim>(&*it)) {
            auto& records = logs_.find(t->log)->second.records;
            records.insert(records.begin(), t->removed.begin(), t->removed.end());
        }
    }
    ForgetUndo();
}

std::int64_t MemoryKeyValueStore::AppendRecord(std::string_view log, std::string_view payload) {
    auto it = logs_.find(log);
    if (it == logs_.end()) it = logs_.emplace(std::string(log), Log{}).first;
    Log& l = it->second;
    l.records.push_back({++l.lastSequence, std::string(payload)});
    if (depth_ > 0) {
        Undo& slot = NextSlot();
        UndoAppend* a = std::get_if<UndoAppend>(&slot);
        if (!a) a = &slot.emplace<UndoAppend>();
        a->log.assign(log.data(), log.size());
    }
    return l.lastSequence;
}

std::vector<StoredRecord> MemoryKeyValueStore::ReadRecords(std::string_view log, std::size_t count) const {
    std::vector<StoredRecord> out;
    auto it = logs_.find(log);
    if (it == logs_.end()) return out;
    const auto& records = it->second.records;
    // A count above the size, such as the largest size_t, starts at 0 and returns the whole log.
    const std::size_t first = records.size() > count ? records.size() - count : 0;
    out.assign(records.begin() + static_cast<std::ptrdiff_t>(first), records.end());
    return out;
}

std::vector<StoredRecord> MemoryKeyValueStore::ReadOldestRecords(std::string_view log, std::size_t count) const {
    std::vector<StoredRecord> out;
    auto it = logs_.find(log);
    if (it == logs_.end()) return out;
    const auto& records = it->second.records;
    out.assign(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(std::min(count, records.size())));
    return out;
}

void MemoryKeyValueStore::RemoveRecordsThrough(std::string_view log, std::int64_t sequence) {
    auto it = logs_.find(log);
    if (it == logs_.end()) return;
    std::size_t keep = 0;
    // Sequences ascend within a log, so the records above the limit form its tail and their number
    // is enough for the trim. With 4, 5, 6 and a limit of 5, keep is 1.
    for (const auto& r : it->second.records) keep += r.sequence > sequence ? 1 : 0;
    TrimRecords(log, keep);
}

std::int64_t MemoryKeyValueStore::LastSequence(std::string_view log) const {
    auto it = logs_.find(log);
    return it == logs_.end() ? 0 : it->second.lastSequence;
}

void MemoryKeyValueStore::TrimRecords(std::string_view log, std::size_t keep) {
    auto it = logs_.find(log);
    if (it == logs_.end()) return;
    auto& records = it->second.records;
    if (records.size() <= keep) return;
    // With 5 records and keep 2, the cut falls at index 3 and the first three go. lastSequence is
    // untouched, so numbering continues even after a trim to nothing.
    const auto cut = records.begin() + static_cast<std::ptrdiff_t>(records.size() - keep);
    if (depth_ > 0) {
        Undo& slot = NextSlot();
        UndoTrim* t = std::get_if<UndoTrim>(&slot);
        if (!t) t = &slot.emplace<UndoTrim>();
        t->log.assign(log.data(), log.size());
        t->removed.clear();
        // Moved, not copied: the records leave the log either way.
        t->removed.insert(t->removed.end(), std::make_move_iterator(records.begin()), std::make_move_iterator(cut));
    }
    records.erase(records.begin(), cut);
}

}  // namespace platform
