#include "SimKeyValueStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SimKeyValueStoreTest, TypedValuesReplaceAndDelete) {
    SimKeyValueStore store;
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.FindInt("a").has_value());
    store.SetInt("a", 7);
    EXPECT_EQ(store.FindInt("a"), 7);
    EXPECT_FALSE(store.FindString("a").has_value()) << "another type reads as absent";
    store.SetString("a", "999999999999.99");
    EXPECT_EQ(store.FindString("a"), "999999999999.99");
    EXPECT_FALSE(store.FindInt("a").has_value());
    store.SetFloat("b", 0.5f);
    EXPECT_EQ(store.FindFloat("b"), 0.5f);
    EXPECT_EQ(store.KeyCount(), 2u);
    store.DeleteKey("a");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.HasKey("b"));
    store.DeleteAll();
    EXPECT_EQ(store.KeyCount(), 0u);
    EXPECT_EQ(store.GetInt("b", -1), -1);
}

TEST(SimKeyValueStoreTest, AReusedKeyBufferNeverReadsAnotherKey) {
    // The lookup cache is keyed by the caller's pointer; one buffer holding
    // different keys over time must still find each by its content.
    SimKeyValueStore store;
    std::string key = "reel_position_00";
    store.SetInt(key, 1);
    key[15] = '1';
    EXPECT_FALSE(store.FindInt(key).has_value());
    store.SetInt(key, 2);
    key[15] = '0';
    EXPECT_EQ(store.FindInt(key), 1);
    EXPECT_EQ(store.FindInt("reel_position_01"), 2);
    EXPECT_EQ(store.FindInt(std::string_view()), std::nullopt);

    // Keys of every length class, changed in the first, a middle or the last
    // byte in place.
    for (std::size_t length : {1u, 7u, 8u, 12u, 17u, 24u, 32u, 33u, 60u}) {
        for (std::size_t changed : {std::size_t{0}, length / 2, length - 1}) {
            std::string buffer(length, 'k');
            store.SetInt(buffer, static_cast<int>(length));
            buffer[changed] = 'x';
            EXPECT_FALSE(store.FindInt(buffer).has_value()) << length << "/" << changed;
            buffer[changed] = 'k';
            EXPECT_EQ(store.FindInt(buffer), static_cast<int>(length));
        }
    }
}

TEST(SimKeyValueStoreTest, RollbackRestoresEveryKeyAndLogAsBeforeTheOutermostBegin) {
    SimKeyValueStore store;
    store.SetInt("kept", 1);
    store.SetString("money", "10.00");
    store.AppendRecord("history", "one");
    store.BeginTransaction();
    store.SetInt("kept", 2);
    store.SetInt("kept", 3);
    store.BeginTransaction();
    store.SetString("money", "0.25");
    store.SetInt("new", 9);
    store.DeleteKey("kept");
    store.AppendRecord("history", "two");
    store.TrimRecords("history", 1);
    store.CommitTransaction();  // inner: nothing is final yet
    EXPECT_TRUE(store.InTransaction());
    store.RollbackTransaction();
    EXPECT_FALSE(store.InTransaction());
    EXPECT_EQ(store.FindInt("kept"), 1);
    EXPECT_EQ(store.FindString("money"), "10.00");
    EXPECT_FALSE(store.HasKey("new"));
    const auto records = store.ReadRecords("history", 10);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].payload, "one");

    // A committed transaction stays, and the next one undoes only its own.
    store.BeginTransaction();
    store.SetInt("kept", 4);
    store.CommitTransaction();
    store.BeginTransaction();
    store.SetInt("kept", 5);
    store.RollbackTransaction();
    EXPECT_EQ(store.FindInt("kept"), 4);
    EXPECT_THROW(store.CommitTransaction(), std::logic_error);
    EXPECT_THROW(store.RollbackTransaction(), std::logic_error);
}

TEST(SimKeyValueStoreTest, ManyKeysSurviveTheTableGrowingAndOneRollbackUndoesThemAll) {
    // More keys than the lookup cache has places, written through their own
    // buffers while the entry table grows under the cached ones; then one
    // transaction that changes every key, texts included, and rolls back.
    SimKeyValueStore store;
    std::vector<std::string> keys;
    for (int i = 0; i < 600; ++i) keys.push_back("key_" + std::to_string(i));
    for (int i = 0; i < 600; ++i) {
        if (i % 3 == 0) {
            store.SetString(keys[i], "text " + std::to_string(i));
        } else {
            store.SetInt(keys[i], i);
        }
        ASSERT_EQ(store.HasKey(keys[i / 2]), true) << i;  // an older key, read after every growth
    }
    store.BeginTransaction();
    for (int i = 0; i < 600; ++i) store.SetInt(keys[i], -i);
    store.DeleteKey(keys[5]);
    store.RollbackTransaction();
    for (int i = 0; i < 600; ++i) {
        if (i % 3 == 0) {
            EXPECT_EQ(store.FindString(keys[i]), "text " + std::to_string(i)) << i;
        } else {
            EXPECT_EQ(store.FindInt(keys[i]), i) << i;
        }
    }
}

TEST(SimKeyValueStoreTest, RecordLogsNumberAndTrim) {
    SimKeyValueStore store;
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(store.AppendRecord("log", std::to_string(i)), i);
    store.TrimRecords("log", 2);
    const auto records = store.ReadRecords("log", 10);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].sequence, 4);
    EXPECT_EQ(records[1].payload, "5");
    EXPECT_EQ(store.ReadRecords("log", 1).front().payload, "5");
    EXPECT_TRUE(store.ReadRecords("other", 3).empty());
    store.DeleteAll();
    EXPECT_EQ(store.ReadRecords("log", 10).size(), 2u) << "history is not key-value data";
}

}  // namespace
