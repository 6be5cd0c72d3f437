#include "platform/store/MemoryKeyValueStore.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Log.h"

namespace platform {
namespace {

TEST(MemoryKeyValueStoreTest, ValuesKeepTheirType) {
    MemoryKeyValueStore store;
    store.SetInt("a", 7);
    store.SetFloat("b", 0.5f);
    store.SetString("c", "1000.00");
    EXPECT_EQ(store.FindInt("a"), 7);
    EXPECT_EQ(store.FindFloat("b"), 0.5f);
    EXPECT_EQ(store.FindString("c"), "1000.00");
    // Another type reads as absent, but the key still exists.
    EXPECT_FALSE(store.FindString("a"));
    EXPECT_TRUE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("c", -1), -1);
    store.SetString("a", "x");
    EXPECT_FALSE(store.FindInt("a"));
    store.DeleteKey("a");
    EXPECT_FALSE(store.HasKey("a"));
    store.DeleteAll();
    EXPECT_EQ(store.KeyCount(), 0u);
}

TEST(MemoryKeyValueStoreTest, RollbackRestoresValuesAndRecords) {
    MemoryKeyValueStore store;
    store.SetInt("kept", 1);
    store.SetInt("changed", 1);
    store.AppendRecord("log", "first");
    {
        StoreTransaction outer(store);
        store.SetInt("changed", 2);
        store.SetInt("added", 3);
        store.DeleteKey("kept");
        {
            StoreTransaction inner(store);  // nested: only the outer commit acts
            store.AppendRecord("log", "second");
            store.TrimRecords("log", 1);
        }
        EXPECT_TRUE(store.InTransaction());
        outer.Rollback();
    }
    EXPECT_EQ(store.FindInt("kept"), 1);
    EXPECT_EQ(store.FindInt("changed"), 1);
    EXPECT_FALSE(store.HasKey("added"));
    auto records = store.ReadRecords("log", 10);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].payload, "first");
    // The sequence number of an undone append is handed out again.
    EXPECT_EQ(store.AppendRecord("log", "again"), 2);
}

TEST(MemoryKeyValueStoreTest, ExceptionRollsBackScope) {
    MemoryKeyValueStore store;
    try {
        StoreTransaction t(store);
        store.SetInt("x", 1);
        throw std::runtime_error("boom");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(store.HasKey("x"));
    EXPECT_FALSE(store.InTransaction());
}

TEST(MemoryKeyValueStoreTest, ReadRecordsReturnsNewestOldestFirst) {
    MemoryKeyValueStore store;
    for (int i = 1; i <= 5; ++i) store.AppendRecord("h", std::to_string(i));
    auto last = store.ReadRecords("h", 2);
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[0].sequence, 4);
    EXPECT_EQ(last[1].payload, "5");
    store.TrimRecords("h", 3);
    EXPECT_EQ(store.ReadRecords("h", 100).front().sequence, 3);
}

// Undo slots are reused across transactions: a rollback must undo exactly
// the open transaction, whatever kinds of step earlier ones left behind.
TEST(MemoryKeyValueStoreTest, RollbackAfterReusedUndoSlotsUndoesOnlyTheOpenTransaction) {
    MemoryKeyValueStore store;
    for (int i = 0; i < 6; ++i) store.AppendRecord("log", "r" + std::to_string(i));
    {
        StoreTransaction big(store);  // trims, appends and keys, committed
        store.TrimRecords("log", 4);
        store.AppendRecord("log", "r6");
        store.SetString("a_rather_long_key_name_beyond_sso", "first");
        store.SetInt("n", 1);
        store.TrimRecords("log", 3);
    }
    {
        StoreTransaction small(store);  // fewer steps than slots, of other kinds
        store.SetInt("log_slot_now_a_key", 2);
        store.AppendRecord("log", "r7");
        small.Rollback();
    }
    EXPECT_EQ(store.FindString("a_rather_long_key_name_beyond_sso"), "first");
    EXPECT_EQ(store.FindInt("n"), 1);
    EXPECT_FALSE(store.HasKey("log_slot_now_a_key"));
    auto records = store.ReadRecords("log", 10);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records.front().payload, "r4");
    EXPECT_EQ(records.back().payload, "r6");
    {
        StoreTransaction again(store);
        store.SetString("a_rather_long_key_name_beyond_sso", "second");
        store.DeleteKey("n");
        store.TrimRecords("log", 1);
        again.Rollback();
    }
    EXPECT_EQ(store.FindString("a_rather_long_key_name_beyond_sso"), "first");
    EXPECT_EQ(store.FindInt("n"), 1);
    EXPECT_EQ(store.ReadRecords("log", 10).size(), 3u);
}

// An inner scope's rollback ends the whole transaction; the outer scope must
// then neither throw from its destructor nor pretend to commit.
TEST(MemoryKeyValueStoreTest, OuterScopeAfterAnInnerRollback) {
    MemoryKeyValueStore store;
    try {
        StoreTransaction outer(store);
        store.SetInt("a", 1);
        StoreTransaction inner(store);
        store.SetInt("b", 2);
        throw std::runtime_error("leave both scopes");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.InTransaction());

    ScopedLogCapture log;
    {
        StoreTransaction outer(store);
        store.SetInt("c", 3);
        StoreTransaction inner(store);
        inner.Rollback();
    }
    EXPECT_FALSE(store.HasKey("c"));
    EXPECT_TRUE(log.Contains("rolled the transaction back"));
}

// Lookups are remembered by the address of the key text: the same buffer
// holding another key, and keys erased in any way, must not be found.
TEST(MemoryKeyValueStoreTest, RememberedLookupsNeverReturnAnotherOrErasedKey) {
    MemoryKeyValueStore store;
    std::string key = "alpha";
    store.SetInt(key, 1);
    EXPECT_EQ(store.FindInt(key), 1);
    key = "betaa";  // same buffer, same length
    EXPECT_FALSE(store.HasKey(key));
    store.SetInt(key, 2);
    key = "alpha";
    EXPECT_EQ(store.FindInt(key), 1);

    store.DeleteKey(key);
    EXPECT_FALSE(store.FindInt(key));
    {
        StoreTransaction tx(store);
        store.SetInt("fresh", 3);
        EXPECT_EQ(store.FindInt("fresh"), 3);
        tx.Rollback();  // erases "fresh" again
    }
    EXPECT_FALSE(store.HasKey("fresh"));
    EXPECT_EQ(store.FindInt("betaa"), 2);
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("betaa"));
}

}  // namespace
}  // namespace platform
