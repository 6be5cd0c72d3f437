// Saves damaged the way sqlite3 or an ordinary fault leaves them, each met
// by the whole program: its exit code, what it says, and what became of
// the file. The records are the truth about the medals; nothing here may
// create a medal or lose one.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/SqliteKeyValueStore.h"
#include "scenes/DebugPanelBuilder.h"
#include "support/ProgramRun.h"
#include "support/RulesPlay.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exactly as they are on disk, which the Untouched check relies on. A
// file that cannot be opened reads as "".
std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One statement's first column, or "" when it gives no row.
std::string Query(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string out;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(s, 0);
            // The text belongs to the statement, so it is copied into out before sqlite3_finalize
            // frees it. A NULL column becomes "", the same as no row, so callers cannot tell the
            // two apart.
            out = text ? reinterpret_cast<const char*>(text) : "";
        }
        // The statement goes first, because sqlite3_close refuses a connection that still has
        // statements open. Both calls accept null, so a failed prepare or open needs no branch of
        // its own, and the handle is closed even when the open failed.
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return out;
}

// Runs several statements in one call, separated by semicolons, as some cases below need. No
// transaction is opened, so each change is committed by itself. A failed ASSERT leaves only this
// function; the calling test records the failure and goes on.
void Exec(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The balance after of the newest spin record, as the record holds it.
std::string NewestRecordBalance(const fs::path& file) {
    return Query(file, "SELECT json_extract(payload, '$.after') FROM records WHERE log = 'spin_history'"
                       " ORDER BY sequence DESC LIMIT 1");
}

std::string Records(const fs::path& file) {
    // The marks that start-up may add leave the history as it was.
    return Query(file, "SELECT group_concat(log || sequence || payload, '|') FROM records"
                       " WHERE json_extract(payload, '$.cause') IS NOT 'checkpoint'");
}

class HostileSaveTest : public ::testing::Test {
protected:
    // A save with a few spins of real play, made once for every case. The
    // saves with a free spin series need forced stops, which only a
    // development build has: a release build checks the cases of the first.
    static void SetUpTestSuite() {
        base_ = new TempFolder{"dartsbar-hostile-base"};
        const int rc = RunCommandLine({"--headless", "--data-dir", base_->path().string(), "--seed", "3", "--autospin",
                                       "6", "--quit-after", "25", "--log-level", "off"});
        ASSERT_EQ(rc, 0);
        // Past the 1,000 spins the history keeps: its oldest part is
        // carried by the history checkpoint.
        long_ = new TempFolder{"dartsbar-hostile-long"};
        MakeLongSave(long_->path() / "save.db", 0);
        // The same from a save taken up before its causes were kept: five
        // spins without generator states, then the take-up mark, which is
        // long trimmed.
        takenUp_ = new TempFolder{"dartsbar-hostile-taken-up"};
        MakeLongSave(takenUp_->path() / "save.db", 5);
        if (!DebugPanelBuilder::Available()) return;
        // Two free spin series, the second one left running.
        series_ = new TempFolder{"dartsbar-hostile-series"};
        const int seriesRc = RunCommandLine({"--headless", "--data-dir", series_->path().string(), "--seed", "1",
                                             "--autospin", "2", "--force-stops", "7,0,7,0,7", "--quit-after", "50",
                                             "--log-level", "off"});
        ASSERT_EQ(seriesRc, 0);
        // An award won and waiting for its count (this seed's award draws 7).
        award_ = new TempFolder{"dartsbar-hostile-award"};
        ASSERT_EQ(RunCommandLine({"--headless", "--scene", "game", "--data-dir", award_->path().string(), "--seed", "11",
                                  "--autospin", "1", "--force-stops", "7,0,7,0,7", "--quit-after", "4", "--log-level",
                                  "off"}),
                  0);
    }
    static void TearDownTestSuite() {
        delete base_;
        delete series_;
        delete award_;
        delete long_;
        delete takenUp_;
        base_ = series_ = award_ = long_ = takenUp_ = nullptr;
    }
    // 1,100 spins of the rules; with `takenUpAfter`, that many spins first as
    // an earlier version left them (no marks, no generator states).
    static void MakeLongSave(const fs::path& file, int takenUpAfter) {
        auto play = [&file](int spins, RulesPlayStart start) {
            auto opened = platform::SqliteKeyValueStore::Open(file);
            ASSERT_TRUE(opened) << opened.error;
            PlayRulesInto(*opened.store, spins, start, 7 + static_cast<std::uint64_t>(spins));
        };
        if (takenUpAfter == 0) {
            play(1100, RulesPlayStart::NewSave);
            return;
        }
        play(takenUpAfter, RulesPlayStart::EarlierVersion);
        Exec(file, "UPDATE records SET payload = json_remove(payload, '$.draw', '$.shared') WHERE log = 'spin_history'");
        play(1100 - takenUpAfter, RulesPlayStart::TakenUp);
    }
    static fs::path BaseSave() { return base_->path() / "save.db"; }
    static bool Forced() { return series_ != nullptr; }
    static fs::path SeriesSave() { return series_->path() / "save.db"; }
    static fs::path AwardSave() { return award_->path() / "save.db"; }
    static fs::path LongSave() { return long_->path() / "save.db"; }
    static fs::path TakenUpSave() { return takenUp_->path() / "save.db"; }

    static TempFolder* base_;
    static TempFolder* series_;
    static TempFolder* award_;
    static TempFolder* long_;
    static TempFolder* takenUp_;
};
TempFolder* HostileSaveTest::base_ = nullptr;
TempFolder* HostileSaveTest::series_ = nullptr;
TempFolder* HostileSaveTest::award_ = nullptr;
TempFolder* HostileSaveTest::long_ = nullptr;
TempFolder* HostileSaveTest::takenUp_ = nullptr;

TEST_F(HostileSaveTest, EachDamagedSaveIsRecoveredOrRefusedWithAMessage) {
    ASSERT_FALSE(NewestRecordBalance(BaseSave()).empty());
    const std::string proven = NewestRecordBalance(BaseSave());
    const std::string longSaved = Query(LongSave(), "SELECT value FROM kv WHERE key = 'have_medal_num'");
    const std::string takenUpSaved = Query(TakenUpSave(), "SELECT value FROM kv WHERE key = 'have_medal_num'");
    ASSERT_NE(Query(LongSave(), "SELECT count(*) FROM records WHERE log = 'history_checkpoint'"), "0");
    // Every balance of the records `where` picks and the save raised by 500000.
    auto shift = [](const std::string& where) {
        return "UPDATE records SET payload = json_set(payload,"
               " '$.before', printf('%.2f', json_extract(payload, '$.before') + 500000),"
               " '$.after', printf('%.2f', json_extract(payload, '$.after') + 500000)) WHERE " +
               where + "; UPDATE kv SET value = printf('%.2f', value + 500000) WHERE key = 'have_medal_num';";
    };
    const std::string shiftKept = shift("log IN ('spin_history', 'medal_journal')");
    auto shiftCheckpoint = [](const char* field) {
        return std::string("UPDATE records SET payload = json_set(payload, '$.") + field + "', printf('%.2f', json_extract(payload, '$." +
               field + "') + 500000)) WHERE log = 'history_checkpoint';";
    };
    enum class File { Untouched, Recovered, Kept };
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;  // given the save file
        int exitCode;
        const char* said;       // in the log or on the error stream
        File file;              // Untouched: every byte; Kept: the bad value stays
        std::string balance;    // the balance text afterwards ("" to skip)
    } cases[] = {
        {"balance text that is no number", [](const fs::path& f) { Exec(f, "UPDATE kv SET value = 'lots' WHERE key = 'have_medal_num'"); },
         0, "cannot be read; recovered", File::Recovered, proven},
        {"balance key dropped", [](const fs::path& f) { Exec(f, "DELETE FROM kv WHERE key = 'have_medal_num'"); }, 0,
         "is missing; recovered", File::Recovered, proven},
        {"balance of another type", [](const fs::path& f) { Exec(f, "UPDATE kv SET type = 0, value = 5 WHERE key = 'have_medal_num'"); },
         0, "cannot be read; recovered", File::Recovered, proven},
        {"balance that is no number and no records",
         [](const fs::path& f) { Exec(f, "UPDATE kv SET value = 'lots' WHERE key = 'have_medal_num'; DELETE FROM records"); }, 0,
         "no play is recorded; starting at 1000.00", File::Recovered, "1000.00"},
        {"balance raised beside its records", [](const fs::path& f) { Exec(f, "UPDATE kv SET value = '99999.00' WHERE key = 'have_medal_num'"); },
         0, "is not the saved balance", File::Recovered, proven},
        {"reel position far below the strip", [](const fs::path& f) { Exec(f, "UPDATE kv SET value = -1000 WHERE key = 'reel_position_00'"); },
         0, "\"reel_position_00\" holds -1000, outside 0..59", File::Kept, proven},
        {"reel position at the int limit", [](const fs::path& f) { Exec(f, "INSERT OR REPLACE INTO kv VALUES ('reel_position_03', 0, 2147483647)"); },
         0, "holds 2147483647, outside 0..59", File::Kept, proven},
        {"record counter lowered", [](const fs::path& f) { Exec(f, "UPDATE record_logs SET last_sequence = 1"); }, 0,
         "behind its newest record 6; set to 6", File::Recovered, proven},
        {"zero-length file", [](const fs::path& f) { std::ofstream(f, std::ios::binary | std::ios::trunc); }, 0,
         "is empty; setting it up", File::Recovered, ""},
        {"a free spin award mark no spin set",
         [](const fs::path& f) { Exec(f, "INSERT OR REPLACE INTO kv VALUES ('get_free_spin_game', 0, 1)"); }, 0,
         "does not follow from the records", File::Recovered, proven},
        {"free spins left that no award explains",
         [](const fs::path& f) { Exec(f, "INSERT OR REPLACE INTO kv VALUES ('free_spin_game_num', 0, 50)"); }, 0,
         "free spins left 50", File::Recovered, proven},
        {"free spins left at the int limit",
         [](const fs::path& f) { Exec(f, "INSERT OR REPLACE INTO kv VALUES ('free_spin_game_num', 0, 2147483647)"); }, 0,
         "holds 2147483647, outside 0..99999", File::Recovered, proven},
        {"a paid spin whose stake is not 25 line bets",
         [](const fs::path& f) {
             Exec(f, "UPDATE records SET payload = json_set(payload, '$.stake', '0.50', '$.credit',"
                     " printf('%.2f', json_extract(payload, '$.credit') + 0.25)) WHERE log = 'spin_history' AND sequence = 3");
         },
         0, "is not 25 times the line bet", File::Recovered, proven},
        {"history dropped beside a raised balance",
         [](const fs::path& f) { Exec(f, "DELETE FROM records; UPDATE kv SET value = '99999.00' WHERE key = 'have_medal_num'"); },
         0, "is explained by no record", File::Recovered, "1000.00"},
        // Losses stay lost: the saved balance is kept, as the kept records
        // cannot show what the missing ones did.
        {"newest records removed", [](const fs::path& f) { Exec(f, "DELETE FROM records WHERE sequence > 4"); }, 0,
         "records 5 to 6 are missing", File::Recovered, proven},
        // Free medals without their cause: refused and never paid.
        {"a thousand video rewards no video explains",
         [](const fs::path& f) { Exec(f, "INSERT OR REPLACE INTO kv VALUES ('reward_video_pending', 0, 1000)"); }, 0,
         "1000 video rewards owed where the journal shows 0 videos", File::Recovered, proven},
        {"a bonus game no glass pick won",
         [](const fs::path& f) { Exec(f, "INSERT OR REPLACE INTO kv VALUES ('bonus_zgr_num', 0, 3)"); }, 0,
         "a bonus game of grade 3 that no glass pick won", File::Recovered, proven},
        {"a glass game no darts mode won",
         [](const fs::path& f) { Exec(f, "INSERT OR REPLACE INTO kv VALUES ('darts_mode_stage', 0, 2)"); }, 0,
         "a darts mode at stage 2 that no spin explains", File::Recovered, proven},
        // The history forged to add up: the play decided again, and the
        // anchor at a fresh save's balance, take back what it made up.
        {"every balance in the history and the save raised by 500000", [&](const fs::path& f) { Exec(f, shift("1")); },
         0, "not at a fresh save's 1000.00", File::Recovered, proven},
        {"the history cut to its newest spin, which is forged with the balance",
         [](const fs::path& f) {
             Exec(f, "DELETE FROM records WHERE log = 'spin_history' AND sequence < 6;"
                     " UPDATE records SET payload = json_set(payload, '$.score', 99999000,"
                     " '$.credit', printf('%.2f', json_extract(payload, '$.credit') + 999990),"
                     " '$.after', printf('%.2f', json_extract(payload, '$.after') + 999990))"
                     " WHERE log = 'spin_history' AND sequence = 6;"
                     " UPDATE kv SET value = printf('%.2f', value + 999990) WHERE key = 'have_medal_num'");
         },
         0, "records 1 to 5 are missing (the log keeps its newest 1000)", File::Recovered, proven},
        {"the history cut by hand to its newest 3", [](const fs::path& f) { Exec(f, "DELETE FROM records WHERE log = 'spin_history' AND sequence < 4"); },
         0, "records 1 to 3 are missing (the log keeps its newest 1000)", File::Recovered, proven},
        // The award's count is decided again: a count raised by hand is
        // drawn again and comes out as the play drew it.
        {"a drawn award raised from 7 to 10 (award save)",
         [](const fs::path& f) {
             Exec(f, "DELETE FROM kv WHERE key = 'get_free_spin_game';"
                     " INSERT OR REPLACE INTO kv VALUES ('free_spin_game_num', 0, 10)");
         },
         0, "free spins left 10, where the records leave 0 with an award to draw", File::Recovered, ""},
        {"a record removed from the middle", [](const fs::path& f) { Exec(f, "DELETE FROM records WHERE sequence = 3"); },
         0, "records 3 to 3 are missing from the middle", File::Recovered, proven},
        {"a series sum its spins did not win (series save)",
         [](const fs::path& f) {
             Exec(f, "UPDATE records SET payload = json_set(payload, '$.score', 40) WHERE log = 'spin_history' AND sequence = 5");
         },
         0, "the play decided again differs: score 0, recorded 40", File::Recovered, ""},
        {"a running series' sum raised (series save)",
         [](const fs::path& f) { Exec(f, "INSERT OR REPLACE INTO kv VALUES ('free_Spin_During_Get_Medal_Sum', 2, '500.00')"); },
         0, "a series sum of 500.00", File::Recovered, ""},
        // The same edits on a save past the 1,000 spins it keeps: its
        // trimmed part is carried by the history checkpoint.
        {"nothing changed (long save)", [](const fs::path&) {}, 0, "journal entries add up", File::Recovered, longSaved},
        {"every kept balance and the save raised by 500000 (long save)", [&](const fs::path& f) { Exec(f, shiftKept); }, 0,
         "does not follow the history checkpoint's balance", File::Recovered, longSaved},
        {"the checkpoint's balance raised with them (long save)",
         [&](const fs::path& f) { Exec(f, shiftKept + shiftCheckpoint("balance")); }, 0,
         "is not what its figures make", File::Recovered, longSaved},
        {"the checkpoint's balance and origin raised with them (long save)",
         [&](const fs::path& f) { Exec(f, shiftKept + shiftCheckpoint("balance") + shiftCheckpoint("origin")); }, 0,
         "the history starts at 501000.00, not at a fresh save's 1000.00", File::Recovered, longSaved},
        {"every balance from spin 4 on and the save raised by 500000",
         [&](const fs::path& f) {
             Exec(f, shift("(log = 'spin_history' AND sequence >= 4)"
                           " OR (log = 'medal_journal' AND json_extract(payload, '$.afterSpin') >= 4)"));
         },
         0, "does not follow the balance after", File::Recovered, proven},
        {"the checkpoint removed (long save)",
         [](const fs::path& f) { Exec(f, "DELETE FROM records WHERE log = 'history_checkpoint'"); }, 0,
         "the history checkpoint is missing", File::Recovered, longSaved},
        {"kept records cut by hand after the checkpoint (long save)",
         [](const fs::path& f) {
             Exec(f, "DELETE FROM records WHERE log = 'spin_history' AND sequence <"
                     " (SELECT min(sequence) + 20 FROM records WHERE log = 'spin_history')");
         },
         0, "are missing (the history checkpoint covers records to", File::Recovered, longSaved},
        {"the draw state the chain goes on from changed (long save)",
         [](const fs::path& f) {
             Exec(f, "UPDATE records SET payload = json_set(payload, '$.tail.draw', '" + std::string(63, '0') + "1')"
                     " WHERE log = 'history_checkpoint'");
         },
         0, "the play decided again differs", File::Recovered, ""},
        // Spins decided under another machine model are not decided again
        // with this one: not checked, never a mismatch, nothing taken back.
        {"every spin marked with another machine model",
         [](const fs::path& f) {
             Exec(f, "UPDATE records SET payload = json_set(payload, '$.model', '0123456789abcdef') WHERE log = 'spin_history'");
         },
         0, "6 spins decided under another machine model are not checked", File::Recovered, proven},
        // A save taken up before its causes were kept, whose take-up mark
        // was trimmed long ago: it is not taken up a second time.
        {"nothing changed (taken-up save)", [](const fs::path&) {}, 0, "journal entries add up", File::Recovered, takenUpSaved},
        {"a thousand video rewards no video explains (taken-up save)",
         [](const fs::path& f) { Exec(f, "INSERT OR REPLACE INTO kv VALUES ('reward_video_pending', 0, 1000)"); }, 0,
         "1000 video rewards owed where the journal shows 0 videos", File::Recovered, takenUpSaved},
        {"empty database of another program",
         [](const fs::path& f) { fs::remove(f); Exec(f, "PRAGMA user_version = 3; VACUUM"); }, 1, "another program",
         File::Untouched, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir{"dartsbar-hostile"};
        const fs::path save = dir.path() / "save.db";
        const std::string_view name = c.name;
        const bool series = name.find("(series save)") != std::string_view::npos;
        const bool award = name.find("(award save)") != std::string_view::npos;
        if ((series || award) && !Forced()) continue;  // a release build cannot make that save
        fs::copy_file(series                                                      ? SeriesSave()
                      : award                                                     ? AwardSave()
                      : name.find("(long save)") != std::string_view::npos        ? LongSave()
                      : name.find("(taken-up save)") != std::string_view::npos    ? TakenUpSave()
                                                                                  : BaseSave(),
                      save);
        c.damage(save);
        const std::string before = ReadBytes(save);
        const std::string recordsBefore = Records(save);
        std::string err;
        platform::ScopedLogCapture log;
        const int rc = RunCommandLine({"--headless", "--scene", "game", "--data-dir", dir.path().string(), "--quit-after", "0.5"}, &err);
        EXPECT_EQ(rc, c.exitCode) << err;
        EXPECT_TRUE(log.Contains(c.said) || err.find(c.said) != std::string::npos) << err;
        switch (c.file) {
            case File::Untouched: EXPECT_EQ(ReadBytes(save), before); break;
            case File::Kept:
            case File::Recovered: EXPECT_EQ(Records(save), recordsBefore) << "history is never rewritten"; break;
        }
        if (!c.balance.empty()) {
            EXPECT_EQ(Query(save, "SELECT value FROM kv WHERE key = 'have_medal_num'"), c.balance);
        }
        if (c.file == File::Kept) {
            EXPECT_NE(Query(save, "SELECT value FROM kv WHERE key LIKE 'reel_position_0%' AND (value < 0 OR value > 59)"), "");
        }
    }
}

// A gap in the history is named at every start, not once: nothing the
// game writes covers it.
TEST_F(HostileSaveTest, AGapIsNamedAtEveryStart) {
    TempFolder dir{"dartsbar-hostile-gap"};
    const fs::path save = dir.path() / "save.db";
    fs::copy_file(BaseSave(), save);
    Exec(save, "DELETE FROM records WHERE log = 'spin_history' AND sequence IN (2, 3)");
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        platform::ScopedLogCapture log;
        ASSERT_EQ(RunCommandLine({"--headless", "--scene", "game", "--data-dir", dir.path().string(), "--quit-after", "0.2"}), 0);
        EXPECT_TRUE(log.Contains("spin_history record 2: records 2 to 3 are missing from the middle of the log"));
    }
}

}  // namespace
