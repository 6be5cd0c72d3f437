/*
 * Gives test stores a base whose overrides each pass one call to a held store, so a subclass
 * rewrites just the operations it changes and calls inner itself when the real effect is still
 * wanted. The wrapper keeps no state of its own.
 */
#pragma once
// A save store that hands every call to an inner store of type Inner, for
// test doubles that change one or two operations (an append that fails on
// demand, a count of appends) and leave the rest as the real store does.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/KeyValueStore.h"

// Inner must be default constructible, as no constructor here passes it arguments. It needs
// matching methods, but need not derive from KeyValueStore.
template <class Inner>
class ForwardingStore : public platform::KeyValueStore {
public:
    // Const methods reach inner as const, so a subclass that counts reads needs mutable counters.
    bool HasKey(std::string_view k) const override { return inner.HasKey(k); }
    std::optional<int> FindInt(std::string_view k) const override { return inner.FindInt(k); }
    std::optional<float> FindFloat(std::string_view k) const override { return inner.FindFloat(k); }
    std::optional<std::string> FindString(std::string_view k) const override { return inner.FindString(k); }
    void SetInt(std::string_view k, int v) override { inner.SetInt(k, v); }
    void SetFloat(std::string_view k, float v) override { inner.SetFloat(k, v); }
    void SetString(std::string_view k, std::string_view v) override { inner.SetString(k, v); }
    void DeleteKey(std::string_view k) override { inner.DeleteKey(k); }
    void DeleteAll() override { inner.DeleteAll(); }
    void BeginTransaction() override { inner.BeginTransaction(); }
    // Forwarded apart from BeginTransaction, so inner still learns which kind was asked for.
    void BeginRelaxedTransaction() override { inner.BeginRelaxedTransaction(); }
    void CommitTransaction() override { inner.CommitTransaction(); }
    void RollbackTransaction() override { inner.RollbackTransaction(); }
    // Answered by inner, so an override that swallows a begin leaves this reporting inner's state.
    bool InTransaction() const override { return inner.InTransaction(); }
    // An override that throws before calling inner leaves the log untouched, and later reads agree
    // with that.
    std::int64_t AppendRecord(std::string_view log, std::string_view payload) override {
        return inner.AppendRecord(log, payload);
    }
    std::vector<platform::StoredRecord> ReadRecords(std::string_view log, std::size_t count) const override {
        return inner.ReadRecords(log, count);
    }
    void TrimRecords(std::string_view log, std::size_t keep) override { inner.TrimRecords(log, keep); }
    std::vector<platform::StoredRecord> ReadOldestRecords(std::string_view log, std::size_t count) const override {
        return inner.ReadOldestRecords(log, count);
    }
    void RemoveRecordsThrough(std::string_view log, std::int64_t sequence) override {
        inner.RemoveRecordsThrough(log, sequence);
    }
    std::int64_t LastSequence(std::string_view log) const override { return inner.LastSequence(log); }

    // Public and held by value: tests can reach it past the overrides, and it lives as long as the
    // wrapper.
    Inner inner;
};
