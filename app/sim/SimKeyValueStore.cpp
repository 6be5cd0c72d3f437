/*
 * Keeps typed values in a flat table of entries and append-only record logs in a map, with undo
 * for both. Reads and writes reach their entry through Find, and FindSlow handles what the pointer
 * cache cannot answer. Inside a transaction the first write to an entry saves its old value in the
 * entry itself and notes its slot, while log changes go to a separate undo list. Commit forgets
 * those notes and rollback plays them back. Both then advance the transaction number, which makes
 * all saved values stale at once.
 */
#include "SimKeyValueStore.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <stdexcept>

// Searches the table by content, then points the cache slot at the result, replacing whatever
// alias was there. It is const yet may add an entry, so even a plain read can change the table.
// The returned reference holds only until the next new key, because growth may move the entries.
SimKeyValueStore::Entry& SimKeyValueStore::FindSlow(std::string_view key) const {
    Entry* found = nullptr;
    for (Entry& entry : entries_) {
        if (entry.key == key) {
            found = &entry;
            break;
        }
    }
    if (!found) {
        // A key read before it is ever written (the play mode is one) gets an
        // empty entry, so the next read is a cache hit as well.
        const Entry* before = entries_.data();
        // The new entry's type is None, so HasKey still reports false. Its touched number 0 never
        // matches a transaction, since those count from 1, and its slot is the index it is about
        // to occupy.
        entries_.push_back(Entry{std::string(key), Value{}, Value{}, 0, static_cast<int>(entries_.size())});
        if (entries_.data() != before) aliases_.fill(Alias{});
        found = &entries_.back();
    }
    Alias& alias = aliases_[AliasIndex(key.data(), key.size())];
    alias.data = key.data();
    alias.size = key.size();
    alias.entry = found;
    // An empty view may carry a null pointer, which memcpy must not be given even for zero bytes.
    // Keys over 32 bytes are cut here, but Find refuses them by size, so they take the slow path
    // every time.
    if (!key.empty()) std::memcpy(alias.bytes, key.data(), std::min(key.size(), kAliasBytes));
    return *found;
}

// Must be called before the value is changed, as it saves the old one. Example: a key holding 3 is
// set to 5 and then 7 in one transaction; only the first write saves, so rollback gives back 3.
SimKeyValueStore::Value& SimKeyValueStore::Writable(Entry& entry) {
    if (depth_ > 0 && entry.touched != transaction_) Remember(entry);
    return entry.value;
}

// Every key a spin writes comes here once per transaction, so the common
// case (a number, room in the list) is kept free of the text copy and the
// list's growth, which would otherwise cost every write a full frame.
void SimKeyValueStore::Remember(Entry& entry) {
    if (entry.value.type == Type::String) [[unlikely]] RememberText(entry);
    entry.saved.type = entry.value.type;
    entry.saved.i = entry.value.i;
    entry.saved.f = entry.value.f;
    entry.touched = transaction_;
    if (touchedCount_ == touchedSlots_.size()) [[unlikely]] GrowTouched();
    touchedSlots_[touchedCount_++] = entry.slot;
}

void SimKeyValueStore::RememberText(Entry& entry) { entry.saved.s.assign(entry.value.s); }

// Goes from 0 to 16 slots, then 32, 64 and so on. The size stays after a commit, so later
// transactions reuse the room.
void SimKeyValueStore::GrowTouched() { touchedSlots_.resize(std::max<std::size_t>(16, 2 * touchedSlots_.size())); }

// The text is only meaningful while the type is String, so a number is
// restored without a string copy; a text copy reuses the buffer.
void SimKeyValueStore::Keep(Value& to, const Value& from) {
    to.type = from.type;
    to.i = from.i;
    to.f = from.f;
    if (from.type == Type::String) to.s.assign(from.s);
}

bool SimKeyValueStore::HasKey(std::string_view key) const {
    return Find(key).value.type != Type::None;
}

std::optional<int> SimKeyValueStore::FindInt(std::string_view key) const {
    const Value& v = Find(key).value;
    return v.type == Type::Int ? std::optional<int>(v.i) : std::nullopt;
}

std::optional<float> SimKeyValueStore::FindFloat(std::string_view key) const {
    const Value& v = Find(key).value;
    return v.type == Type::Float ? std::optional<float>(v.f) : std::nullopt;
}

std::optional<std::string> SimKeyValueStore::FindString(std::string_view key) const {
    const Value& v = Find(key).value;
    return v.type == Type::String ? std::optional<std::string>(v.s) : std::nullopt;
}

void SimKeyValueStore::SetInt(std::string_view key, int value) {
    Value& v = Writable(Find(key));
    v.type = Type::Int;
    v.i = value;
}

void SimKeyValueStore::SetFloat(std::string_view key, float value) {
    Value& v = Writable(Find(key));
    v.type = Type::Float;
    v.f = value;
}

void SimKeyValueStore::SetString(std::string_view key, std::string_view value) {
    Value& v = Writable(Find(key));
    v.type = Type::String;
    v.s.assign(value.data(), value.size());
}

// The entry stays in the table with type None, so aliases and slots remain valid. A key without a
// value is left untouched and needs no undo.
void SimKeyValueStore::DeleteKey(std::string_view key) {
    Entry& entry = Find(key);
    if (entry.value.type == Type::None) return;
    Writable(entry).type = Type::None;
}

void SimKeyValueStore::DeleteAll() {
    for (Entry& entry : entries_) {
        if (entry.value.type != Type::None) Writable(entry).type = Type::None;
    }
}

// An inner commit only lowers the depth; its changes can still be undone until the outermost
// commit.
void SimKeyValueStore::CommitTransaction() {
    if (depth_ == 0) throw std::logic_error("SimKeyValueStore: CommitTransaction without BeginTransaction");
    if (--depth_ > 0) return;
    touchedCount_ = 0;
    logUndo_.clear();
    ++transaction_;
}

// Ends all nesting levels at once, whatever the depth, so a later commit for an outer level
// throws.
void SimKeyValueStore::RollbackTransaction() {
    if (depth_ == 0) throw std::logic_error("SimKeyValueStore: RollbackTransaction without BeginTransaction");
    depth_ = 0;
    for (std::size_t t = 0; t < touchedCount_; ++t) {
        // Slots are indexes, not pointers, so they still fit if the table grew during the
        // transaction.
        Entry& entry = entries_[static_cast<std::size_t>(touchedSlots_[t])];
        Keep(entry.value, entry.saved);
    }
    // Newest first matters: after appending record 3 to 1 and 2 and trimming to none, the trim
    // must put all three back before the append can pop 3.
    for (auto it = logUndo_.rbegin(); it != logUndo_.rend(); ++it) {
        Log& log = logs_.find(it->log)->second;
        if (it->append) {
            log.records.pop_back();
        } else {
            log.records.insert(log.records.begin(), it->removed.begin(), it->removed.end());
        }
    }
    touchedCount_ = 0;
    logUndo_.clear();
    ++transaction_;
}

std::int64_t SimKeyValueStore::AppendRecord(std::string_view log, std::string_view payload) {
    auto it = logs_.find(log);
    if (it == logs_.end()) it = logs_.emplace(std::string(log), Log{}).first;
    // Sequence numbers are never reused, not even after a rollback.
    const std::int64_t sequence = ++it->second.lastSequence;
    it->second.records.push_back(platform::StoredRecord{sequence, std::string(payload)});
    if (depth_ > 0) logUndo_.push_back(LogUndo{true, std::string(log), {}});
    return sequence;
}

// Returns the newest records, oldest of them first: a count of 2 on records 1 to 5 gives 4 and 5.
std::vector<platform::StoredRecord> SimKeyValueStore::ReadRecords(std::string_view log, std::size_t count) const {
    const auto it = logs_.find(log);
    if (it == logs_.end()) return {};
    const auto& records = it->second.records;
    const std::size_t n = std::min(count, records.size());
    return std::vector<platform::StoredRecord>(records.end() - static_cast<std::ptrdiff_t>(n), records.end());
}

void SimKeyValueStore::TrimRecords(std::string_view log, std::size_t keep) {
    const auto it = logs_.find(log);
    if (it == logs_.end()) return;
    auto& records = it->second.records;
    if (records.size() <= keep) return;
    const auto cut = records.end() - static_cast<std::ptrdiff_t>(keep);
    if (depth_ > 0) {
        // The dropped records must be copied before the erase, as rollback puts them back at the
        // front.
        logUndo_.push_back(LogUndo{false, std::string(log), std::vector<platform::StoredRecord>(records.begin(), cut)});
    }
    records.erase(records.begin(), cut);
}

std::size_t SimKeyValueStore::KeyCount() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](const Entry& e) { return e.value.type != Type::None; }));
}
