#pragma once
// An in-memory save store that counts what reaches it: every write (a key
// set or deleted, a record appended or trimmed), every transaction begun,
// every key read and every read of a record log, for tests that hold a screen or a frame to reading nothing, or
// to writing nothing.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/MemoryKeyValueStore.h"
#include "support/ForwardingStore.h"

struct CountingStore : ForwardingStore<platform::MemoryKeyValueStore> {
    // Counts a key lookup; nothing else.
    int Read(std::string_view key) const {
        ++reads;
        keysRead.emplace(key);
        return 0;
    }
    bool HasKey(std::string_view k) const override { return Read(k), inner.HasKey(k); }
    std::optional<int> FindInt(std::string_view k) const override { return Read(k), inner.FindInt(k); }
    std::optional<float> FindFloat(std::string_view k) const override { return Read(k), inner.FindFloat(k); }
    std::optional<std::string> FindString(std::string_view k) const override { return Read(k), inner.FindString(k); }
    std::vector<platform::StoredRecord> ReadRecords(std::string_view log, std::size_t count) const override {
        return ++recordReads, inner.ReadRecords(log, count);
    }
    std::int64_t LastSequence(std::string_view log) const override { return ++recordReads, inner.LastSequence(log); }

    void SetInt(std::string_view k, int v) override { ++writes, inner.SetInt(k, v); }
    void SetFloat(std::string_view k, float v) override { ++writes, inner.SetFloat(k, v); }
    void SetString(std::string_view k, std::string_view v) override { ++writes, inner.SetString(k, v); }
    void DeleteKey(std::string_view k) override { ++writes, inner.DeleteKey(k); }
    void DeleteAll() override { ++writes, inner.DeleteAll(); }
    std::int64_t AppendRecord(std::string_view log, std::string_view payload) override {
        return ++writes, inner.AppendRecord(log, payload);
    }
    void TrimRecords(std::string_view log, std::size_t keep) override { ++writes, inner.TrimRecords(log, keep); }

    void BeginTransaction() override { ++transactions, inner.BeginTransaction(); }
    void BeginRelaxedTransaction() override { ++transactions, inner.BeginRelaxedTransaction(); }

    mutable int reads = 0;        // key lookups
    mutable std::set<std::string, std::less<>> keysRead;  // the keys looked up
    mutable int recordReads = 0;  // record log reads
    int writes = 0;
    int transactions = 0;
};
