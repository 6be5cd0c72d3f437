#include "platform/store/SqliteKeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A private folder per test, removed afterwards.
class SqliteKeyValueStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<SqliteKeyValueStore> OpenOrFail() {
        auto result = SqliteKeyValueStore::Open(file_);
        EXPECT_TRUE(result) << result.error;
        return std::move(result.store);
    }

    static std::string ReadBytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    TempFolder folder_{"dartsbar-sqlite"};
    fs::path dir_ = folder_.path();
    fs::path file_ = dir_ / "save.db";
};

TEST_F(SqliteKeyValueStoreTest, ValuesKeepTheirTypeAcrossReopen) {
    const std::string hostile = "x'); DROP TABLE kv; --";
    {
        auto store = OpenOrFail();
        ASSERT_TRUE(store);
        store->SetInt("int", -123456);
        store->SetFloat("float", 0.1f);
        store->SetString("text", "1000.00");
        store->SetString("empty", "");
        store->SetString(hostile, hostile);
        store->SetString("nul", std::string_view("a\0b", 3));
        store->SetInt("replaced", 1);
        store->SetString("replaced", "now text");
        store->SetInt("gone", 1);
        store->DeleteKey("gone");
        store->DeleteKey("never there");
    }
    auto store = OpenOrFail();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->FindInt("int"), -123456);
    EXPECT_EQ(store->FindFloat("float"), 0.1f);
    EXPECT_EQ(store->FindString("text"), "1000.00");
    EXPECT_EQ(store->FindString("empty"), "");
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->FindString(hostile), hostile);
    EXPECT_EQ(store->FindString("nul"), std::string("a\0b", 3));
    EXPECT_EQ(store->FindString("replaced"), "now text");
    EXPECT_FALSE(store->FindInt("replaced"));  // another type reads as absent
    EXPECT_TRUE(store->HasKey("replaced"));
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_FALSE(store->FindFloat("int"));
    EXPECT_EQ(store->GetInt("missing", 7), 7);
}

TEST_F(SqliteKeyValueStoreTest, RolledBackWritesAreAbsentAfterReopen) {
    {
        auto store = OpenOrFail();
        store->SetInt("kept", 1);
        store->AppendRecord("log", "before");
        {
            StoreTransaction committed(*store);
            store->SetInt("grouped", 2);
            {
                StoreTransaction nested(*store);  // only the outer commit acts
                store->SetInt("nested", 3);
            }
            EXPECT_TRUE(store->InTransaction());
        }
        {
            StoreTransaction tx(*store);
            store->SetInt("kept", 99);
            store->SetInt("added", 4);
            store->DeleteAll();
            store->AppendRecord("log", "undone");
            store->TrimRecords("log", 0);
            tx.Rollback();
        }
        try {
            StoreTransaction tx(*store);
            store->SetInt("thrown", 5);
            StoreTransaction inner(*store);  // both scopes unwind
            throw std::runtime_error("leave the scope");
        } catch (const std::runtime_error&) {
        }
        EXPECT_FALSE(store->InTransaction());
    }
    auto store = OpenOrFail();
    EXPECT_EQ(store->FindInt("kept"), 1);
    EXPECT_EQ(store->FindInt("grouped"), 2);
    EXPECT_EQ(store->FindInt("nested"), 3);
    EXPECT_FALSE(store->HasKey("added"));
    EXPECT_FALSE(store->HasKey("thrown"));
    auto records = store->ReadRecords("log", 10);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].payload, "before");
    EXPECT_THROW(store->CommitTransaction(), std::logic_error);
}

TEST_F(SqliteKeyValueStoreTest, RecordLogsNumberReadAndTrim) {
    {
        auto store = OpenOrFail();
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(store->AppendRecord("spins", "s" + std::to_string(i)), i);
        EXPECT_EQ(store->AppendRecord("other", "o1"), 1);  // numbered per log
        store->TrimRecords("spins", 2);
        store->DeleteAll();  // key-value data only: history stays
    }
    auto store = OpenOrFail();
    auto last = store->ReadRecords("spins", 10);
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[0].sequence, 4);
    EXPECT_EQ(last[1].payload, "s5");
    EXPECT_EQ(store->ReadRecords("spins", 1).at(0).payload, "s5");
    EXPECT_TRUE(store->ReadRecords("spins", 0).empty());
    EXPECT_TRUE(store->ReadRecords("nothing", 5).empty());
    store->TrimRecords("spins", 0);
    EXPECT_TRUE(store->ReadRecords("spins", 10).empty());
    EXPECT_EQ(store->AppendRecord("spins", "s6"), 6);  // numbers are never handed out twice
    EXPECT_EQ(store->ReadRecords("other", 10).size(), 1u);
}

// A child writes in a loop and reports every committed value through a pipe;
// it is killed mid-write. Every value it reported must be there.
TEST_F(SqliteKeyValueStoreTest, CommittedWritesSurviveAKilledProcess) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        auto result = SqliteKeyValueStore::Open(file_);
        if (!result) ::_exit(2);
        auto& store = *result.store;
        for (int i = 1;; ++i) {
            {
                StoreTransaction tx(store);
                store.SetInt("counter", i);
                store.SetString("text", std::to_string(i));
                store.AppendRecord("log", std::to_string(i));
            }
            if (::write(fds[1], &i, sizeof i) != sizeof i) ::_exit(3);
        }
    }
    ::close(fds[1]);
    int reported = 0;
    for (int n = 0; n < 40; ++n) {
        int value = 0;
        ASSERT_EQ(::read(fds[0], &value, sizeof value), static_cast<ssize_t>(sizeof value));
        reported = value;
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Values committed after the last read but before the kill may be there too.
    int value = 0;
    while (::read(fds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) reported = value;
    ::close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status));

    auto store = OpenOrFail();
    ASSERT_TRUE(store);
    const int counter = store->GetInt("counter", -1);
    EXPECT_GE(counter, reported);
    EXPECT_LE(counter, reported + 1);  // at most the one in flight
    // The whole transaction or none of it.
    EXPECT_EQ(store->FindString("text"), std::to_string(counter));
    auto records = store->ReadRecords("log", 1);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].payload, std::to_string(counter));
}

TEST_F(SqliteKeyValueStoreTest, ForeignFilesAreRefusedAndLeftUntouched) {
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"text", "have_medal_num=1000\n"},
        {"one byte", "x"},
        {"sqlite header then garbage", std::string("SQLite format 3\0", 16) + std::string(4080, '\x5a')},
    };
    for (const Case& c : cases) {
        {
            std::ofstream out(file_, std::ios::binary | std::ios::trunc);
            out << c.bytes;
        }
        auto result = SqliteKeyValueStore::Open(file_);
        EXPECT_FALSE(result) << c.name;
        EXPECT_NE(result.error.find(file_.string()), std::string::npos) << result.error;
        EXPECT_NE(result.error.find("left"), std::string::npos) << result.error;
        EXPECT_EQ(ReadBytes(file_), c.bytes) << c.name;
        EXPECT_FALSE(fs::exists(file_.string() + "-wal")) << c.name;
    }
}

TEST_F(SqliteKeyValueStoreTest, AnotherProgramsDatabaseIsNotWrittenTo) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE photos (id INTEGER PRIMARY KEY, name TEXT)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    const std::string before = ReadBytes(file_);
    auto result = SqliteKeyValueStore::Open(file_);
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("another program"), std::string::npos) << result.error;
    EXPECT_EQ(ReadBytes(file_), before);
    // Our own file, once created, opens again.
    fs::remove(file_);
    { EXPECT_TRUE(SqliteKeyValueStore::Open(file_)); }
    EXPECT_TRUE(SqliteKeyValueStore::Open(file_));
}

TEST_F(SqliteKeyValueStoreTest, ASecondRunningCopyIsRefused) {
    int ready[2], release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        ::close(release[1]);  // so the read below ends if the parent goes away
        auto result = SqliteKeyValueStore::Open(file_);
        char c = result ? 'y' : 'n';
        if (::write(ready[1], &c, 1) != 1) ::_exit(3);
        if (::read(release[0], &c, 1) < 0) ::_exit(4);  // holds the store until told
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    auto second = SqliteKeyValueStore::Open(file_);
    EXPECT_FALSE(second);
    EXPECT_NE(second.error.find("another running copy"), std::string::npos) << second.error;
    ASSERT_EQ(::write(release[1], "x", 1), 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    for (int fd : {ready[0], ready[1], release[0], release[1]}) ::close(fd);
    // Once the other copy has gone, the file opens.
    EXPECT_TRUE(SqliteKeyValueStore::Open(file_));
}

// Files found where the save belongs, each as sqlite3 or an ordinary fault
// leaves it: what Open says, and whether the file was changed.
TEST_F(SqliteKeyValueStoreTest, HostileFilesAtOpenTakeOverOnlyAnEmptyFile) {
    auto sql = [this](const char* statements) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, statements, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    };
    auto ourSaveWithRecords = [this] {
        auto store = OpenOrFail();
        for (int i = 0; i < 5; ++i) store->AppendRecord("spin_history", "s");
    };
    struct Case {
        const char* name;
        std::function<void()> prepare;
        bool opens;
        const char* said;  // in the error, or in the log when it opens
    } cases[] = {
        {"zero-length file", [this] { std::ofstream(file_, std::ios::binary | std::ios::trunc); }, true, "is empty"},
        {"empty database of another program", [&] { sql("PRAGMA user_version = 7; VACUUM"); }, false,
         "another program"},
        // A counter behind its records is set to the newest sequence, so the
        // next record is numbered after them.
        {"record counter lowered", [&] { ourSaveWithRecords(); sql("UPDATE record_logs SET last_sequence = 2"); },
         true, "was 2, behind its newest record 5; set to 5"},
        {"record counter dropped", [&] { ourSaveWithRecords(); sql("DELETE FROM record_logs"); }, true,
         "was missing, behind its newest record 5; set to 5"},
        // The lock file is never followed through a link: here one points to
        // a file of the player's, which must not be opened or created.
        {"lock file that is a symbolic link",
         [this] {
             fs::create_symlink(file_.string() + ".elsewhere", file_.string() + ".lock");
         },
         false, "symbolic link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(file_);
        c.prepare();
        const std::string before = ReadBytes(file_);
        ScopedLogCapture log;
        auto result = SqliteKeyValueStore::Open(file_);
        EXPECT_EQ(static_cast<bool>(result), c.opens) << result.error;
        if (c.opens) {
            EXPECT_TRUE(log.Contains(c.said));
            result.store->SetInt("k", 1);
            EXPECT_EQ(result.store->FindInt("k"), 1);
            if (result.store->LastSequence("spin_history") > 0) {
                EXPECT_EQ(result.store->AppendRecord("spin_history", "s"), 6);
                EXPECT_EQ(result.store->ReadRecords("spin_history", 10).size(), 6u);
            }
        } else {
            EXPECT_NE(result.error.find(c.said), std::string::npos) << result.error;
            EXPECT_EQ(ReadBytes(file_), before);
        }
        fs::remove(file_.string() + ".lock");
        EXPECT_FALSE(fs::exists(file_.string() + ".elsewhere"));
    }
}

// The lock file removed while a copy plays: alone, it takes the lock again
// and plays on; once a second copy has started and holds the new lock
// file, the first copy's writes fail and leave the save to the second.
TEST_F(SqliteKeyValueStoreTest, ACopyWhoseLockFileWasTakenSavesNothingMore) {
    auto first = OpenOrFail();
    first->SetInt("k", 1);
    fs::remove(file_.string() + ".lock");
    {
        ScopedLogCapture log;
        first->SetInt("k", 2);
        EXPECT_TRUE(log.Contains("held again"));
    }
    fs::remove(file_.string() + ".lock");
    auto second = OpenOrFail();
    try {
        first->SetInt("k", 3);
        FAIL() << "the first copy wrote beside the second";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.kind(), StoreError::Kind::Busy);
        EXPECT_NE(std::string(e.what()).find("another running copy"), std::string::npos) << e.what();
    }
    second->SetInt("k", 4);
    first.reset();
    second.reset();
    EXPECT_EQ(OpenOrFail()->FindInt("k"), 4);
}

// A write that the medium refuses (here a file size limit standing in for a
// full disk) throws StoreError, and what was saved before stays as it was.
TEST_F(SqliteKeyValueStoreTest, AWriteTheDiskRefusesIsAStoreErrorAndKeepsTheSave) {
    { OpenOrFail()->SetInt("k", 1); }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        auto result = SqliteKeyValueStore::Open(file_);
        if (!result) ::_exit(2);
        const rlim_t limit = static_cast<rlim_t>(fs::file_size(file_) + 65536);
        const rlimit r{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &r);
        const std::string big(1 << 16, 'x');
        try {
            StoreTransaction tx(*result.store);
            for (int i = 0; i < 64; ++i) result.store->SetString("big" + std::to_string(i), big);
        } catch (const StoreError& e) {
            ::_exit(e.kind() == StoreError::Kind::Full || e.kind() == StoreError::Kind::Io ? 0 : 3);
        }
        ::_exit(4);  // the limit was never reached
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    auto store = OpenOrFail();
    EXPECT_EQ(store->FindInt("k"), 1);
    EXPECT_FALSE(store->HasKey("big0"));
}

// What the file holds under `key`, read by a connection of its own, as
// "type:value" ("absent" when there is no row): the truth the store's
// mirror of the table must agree with.
std::string InFile(const fs::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    std::string out = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT type, value FROM kv WHERE key = ?1", -1, &s, nullptr);
        sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        out = "absent";
        if (sqlite3_step(s) == SQLITE_ROW) {
            const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
            out = std::to_string(sqlite3_column_int(s, 0)) + ":" + (v ? v : "");
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return out;
}

// The same, as this store reads it.
std::string InStore(const KeyValueStore& store, const std::string& key) {
    if (auto i = store.FindInt(key)) return "0:" + std::to_string(*i);
    if (auto f = store.FindFloat(key)) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(*f));
        return std::string("1:") + buf;
    }
    if (auto t = store.FindString(key)) return "2:" + *t;
    return store.HasKey(key) ? "unknown type" : "absent";
}

// The store keeps what it has read and written; after every kind of change
// (committed, rolled back, thrown out of, erased, retyped) what it reads is
// what the file holds, and what it reads twice reaches SQLite once.
TEST_F(SqliteKeyValueStoreTest, WhatTheStoreKeepsIsWhatTheFileHolds) {
    auto store = OpenOrFail();
    const std::vector<std::string> keys = {"a", "b", "c", "never"};
    struct Step {
        const char* name;
        std::function<void(KeyValueStore&)> change;
    } steps[] = {
        {"reads of absent keys", [](KeyValueStore& s) { (void)s.HasKey("a"); (void)s.FindInt("never"); }},
        {"plain writes", [](KeyValueStore& s) { s.SetInt("a", 1); s.SetString("b", "x"); s.SetFloat("c", 2.5f); }},
        {"a committed transaction", [](KeyValueStore& s) { StoreTransaction t(s); s.SetInt("a", 2); s.DeleteKey("b"); }},
        {"a rolled-back transaction",
         [](KeyValueStore& s) {
             StoreTransaction t(s);
             s.SetInt("a", 3);
             s.SetString("b", "undone");
             s.DeleteKey("c");
             (void)s.FindInt("a");
             t.Rollback();
         }},
        {"a transaction left by an exception",
         [](KeyValueStore& s) {
             try {
                 StoreTransaction t(s);
                 s.SetString("a", "retyped");
                 throw std::runtime_error("leave");
             } catch (const std::runtime_error&) {
             }
         }},
        {"a relaxed transaction", [](KeyValueStore& s) { StoreTransaction t(s, StoreTransaction::Durability::Relaxed); s.SetString("a", "marked"); }},
        {"a relaxed one rolled back",
         [](KeyValueStore& s) {
             StoreTransaction t(s, StoreTransaction::Durability::Relaxed);
             s.SetInt("c", 9);
             t.Rollback();
         }},
        {"erase all", [](KeyValueStore& s) { s.DeleteAll(); }},
        {"writes after the erase", [](KeyValueStore& s) { s.SetInt("b", 7); s.SetInt("b", 7); s.DeleteKey("a"); }},
    };
    for (const Step& step : steps) {
        step.change(*store);
        EXPECT_FALSE(store->InTransaction()) << step.name;
        for (const std::string& key : keys) {
            EXPECT_EQ(InStore(*store, key), InFile(file_, key)) << key << " after " << step.name;
        }
    }
    // Everything was read just now: reading again runs no query.
    const auto reads = store->counters().keyReads;
    for (int i = 0; i < 3; ++i) {
        for (const std::string& key : keys) (void)InStore(*store, key);
    }
    EXPECT_EQ(store->counters().keyReads, reads);
}

// Writes of what a key already holds cost nothing, unless a relaxed commit
// still waits for the disk: then the next write runs and makes it durable.
TEST_F(SqliteKeyValueStoreTest, RelaxedCommitsWaitForTheNextDurableOne) {
    auto store = OpenOrFail();
    store->SetInt("flag", 1);
    auto before = store->counters();
    store->SetInt("flag", 1);
    store->DeleteKey("none");
    (void)store->HasKey("none");
    {
        StoreTransaction t(*store);
        store->SetInt("flag", 1);
    }
    EXPECT_EQ(store->counters().keyWrites, before.keyWrites + 1) << "only the delete of an unread key runs";
    EXPECT_EQ(store->counters().skippedWrites, before.skippedWrites + 2);

    before = store->counters();
    {
        StoreTransaction t(*store, StoreTransaction::Durability::Relaxed);
        store->SetInt("flag", 0);
    }
    EXPECT_EQ(store->counters().relaxedCommits, before.relaxedCommits + 1);
    EXPECT_EQ(store->counters().durableCommits, before.durableCommits);
    store->SetInt("flag", 0);  // not skipped: it carries the relaxed commit to the disk
    EXPECT_EQ(store->counters().durableCommits, before.durableCommits + 1);
    store->SetInt("flag", 0);  // now it is
    EXPECT_EQ(store->counters().durableCommits, before.durableCommits + 1);

    // Inside an ordinary transaction a relaxed one is part of it.
    before = store->counters();
    {
        StoreTransaction outer(*store);
        StoreTransaction inner(*store, StoreTransaction::Durability::Relaxed);
        store->SetInt("flag", 5);
    }
    EXPECT_EQ(store->counters().durableCommits, before.durableCommits + 1);
    EXPECT_EQ(store->counters().relaxedCommits, before.relaxedCommits);
}

// A relaxed commit is kept by a killed process, as a durable one is.
TEST_F(SqliteKeyValueStoreTest, RelaxedCommitsSurviveAKilledProcess) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        auto result = SqliteKeyValueStore::Open(file_);
        if (!result) ::_exit(2);
        {
            StoreTransaction tx(*result.store, StoreTransaction::Durability::Relaxed);
            result.store->SetInt("mark", 1);
            result.store->SetString("text", "shown");
        }
        const char c = 'y';
        if (::write(fds[1], &c, 1) != 1) ::_exit(3);
        ::pause();
        ::_exit(0);
    }
    ::close(fds[1]);
    char c = 0;
    ASSERT_EQ(::read(fds[0], &c, 1), 1);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(fds[0]);
    auto store = OpenOrFail();
    EXPECT_EQ(store->FindInt("mark"), 1);
    EXPECT_EQ(store->FindString("text"), "shown");
}

TEST_F(SqliteKeyValueStoreTest, AMissingFolderIsAnErrorNotACrash) {
    auto result = SqliteKeyValueStore::Open(dir_ / "no" / "such" / "save.db");
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.error.empty());
}

}  // namespace
}  // namespace platform
