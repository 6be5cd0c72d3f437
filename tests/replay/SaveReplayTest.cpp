// The replay decides recorded spins again: a save of real play (with free
// spin series, and a forced stop where the build can force one) verifies spin for spin, and a record whose
// outcome was changed afterwards is found, with what differs.
#include "SaveReplay.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <string>
#include <vector>

#include "Program.h"
#include "platform/store/SqliteKeyValueStore.h"
#include "rules/MachineModel.h"
#include "scenes/DebugPanelBuilder.h"
#include "support/ProgramRun.h"
#include "support/RulesPlay.h"
#include "support/TempFolder.h"

namespace {

void Exec(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Replays a copy of `save` whose spin records `where` got `change` (an SQL
// expression of their payload).
ReplayReport ReplayAltered(const std::filesystem::path& save, const std::string& change, const std::string& where) {
    TempFolder copy{"dartsbar-replay-altered"};
    const auto altered = copy.path() / "save.db";
    std::filesystem::copy_file(save, altered);
    Exec(altered, "UPDATE records SET payload = " + change + " WHERE log = 'spin_history' AND " + where);
    return ReplaySave(altered);
}

TEST(SaveReplayTest, RealPlayVerifiesAndAnAlteredRecordIsFound) {
    TempFolder dir{"dartsbar-replay"};
    // Paid spins with a drawn free spin series (this seed wins one at its
    // ninth spin), then, where the build has the forcing option (a release
    // build refuses it), a series from forced scatters and drawn spins again.
    ASSERT_EQ(RunCommandLine({"--headless", "--data-dir", dir.path().string(), "--seed", "3", "--autospin", "40",
                              "--quit-after", "150", "--frame-dt", "0.05", "--log-level", "off"}),
              0);
    const bool canForce = DebugPanelBuilder::Available();
    if (canForce) {
        ASSERT_EQ(RunCommandLine({"--headless", "--data-dir", dir.path().string(), "--seed", "5", "--autospin", "1",
                                  "--force-stops", "7,0,7,0,7", "--quit-after", "60", "--frame-dt", "0.05",
                                  "--log-level", "off"}),
                  0);
    }
    const auto save = dir.path() / "save.db";
    int free = 0, forced = 0;
    const ReplayReport good = ReplaySave(save, [&](const SpinRecord& r, const std::string&) {
        free += r.spinState == 1;
        forced += r.forced;
    });
    EXPECT_TRUE(good.ok()) << good.mismatch << good.error;
    EXPECT_GE(good.records, 25u);
    EXPECT_EQ(good.verified, good.records);
    EXPECT_GT(free, 0);
    EXPECT_EQ(forced > 0, canForce);

    struct Case {
        const char* change;
        const char* said;
    } cases[] = {
        {"json_set(payload, '$.stops[2]', (json_extract(payload, '$.stops[2]') + 1) % 60)", "stops"},
        {"json_set(payload, '$.score', json_extract(payload, '$.score') + 5)", "score"},
        {"json_set(payload, '$.after', printf('%.2f', json_extract(payload, '$.after') + 1))", "balance after"},
        {"json_set(payload, '$.window', '000000000000000')", "the window"},
        {"json_set(payload, '$.judged', '222222222222222')", "the judged window"},
        // The chain: a spin whose draws do not start where the spin before left them.
        {"json_set(payload, '$.draw', '0000000000000001000000000000000200000000000000030000000000000004')",
         "its draw generator is not the one spin 6 left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const ReplayReport bad = ReplayAltered(save, c.change, "sequence = 7");
        ASSERT_TRUE(bad.mismatchSequence.has_value());
        EXPECT_EQ(*bad.mismatchSequence, 7);
        EXPECT_EQ(bad.verified, 6u);
        EXPECT_NE(bad.mismatch.find(c.said), std::string::npos) << bad.mismatch;
    }
    EXPECT_FALSE(ReplaySave(dir.path() / "none.db").ok());
}

// Past the 1,000 spins a save keeps, the replay goes on from the history
// checkpoint's newest spin, and the meters along the whole chain show a
// shift of every kept balance with the saved one.
TEST(SaveReplayTest, ATrimmedHistoryVerifiesFromItsCheckpointAndAShiftIsFound) {
    TempFolder dir{"dartsbar-replay-long"};
    const std::filesystem::path save = dir.path() / "save.db";
    {
        auto opened = platform::SqliteKeyValueStore::Open(save);
        ASSERT_TRUE(opened) << opened.error;
        PlayRulesInto(*opened.store, 1050);
    }
    std::vector<std::string> verdicts;
    const ReplayReport clean = ReplaySave(save, [&](const SpinRecord&, const std::string& v) { verdicts.push_back(v); });
    EXPECT_TRUE(clean.ok()) << clean.mismatch << clean.meterBreak << clean.error;
    EXPECT_EQ(clean.verified, 1000u);
    EXPECT_EQ(verdicts.size(), 1001u) << "the checkpoint's newest spin is decided again too";

    Exec(save, "UPDATE records SET payload = json_set(payload,"
               " '$.before', printf('%.2f', json_extract(payload, '$.before') + 500000),"
               " '$.after', printf('%.2f', json_extract(payload, '$.after') + 500000))"
               " WHERE log IN ('spin_history', 'medal_journal');"
               " UPDATE kv SET value = printf('%.2f', value + 500000) WHERE key = 'have_medal_num'");
    const ReplayReport shifted = ReplaySave(save);
    EXPECT_FALSE(shifted.ok());
    EXPECT_NE(shifted.meterBreak.find("does not follow the history checkpoint's balance"), std::string::npos)
        << shifted.meterBreak;

    // The draw state the chain goes on from, changed: the first kept spin
    // no longer follows it.
    Exec(save, "UPDATE records SET payload = json_set(payload, '$.tail.draw', '" + std::string(63, '0') +
                   "1') WHERE log = 'history_checkpoint'");
    const ReplayReport broken = ReplaySave(save);
    ASSERT_TRUE(broken.mismatchSequence);
    EXPECT_NE(broken.mismatch.find("the history checkpoint's newest spin"), std::string::npos) << broken.mismatch;
}

// Every spin record names the machine model it was decided under; a spin
// decided under another model is not decided again but counted apart, the
// refusal naming both digests. A record from before digests were kept is
// replayed.
TEST(SaveReplayTest, ASpinOfAnotherModelIsRefusedNamingBothDigests) {
    TempFolder dir{"dartsbar-replay-model"};
    ASSERT_EQ(RunCommandLine({"--headless", "--data-dir", dir.path().string(), "--seed", "3", "--autospin", "12",
                              "--quit-after", "60", "--frame-dt", "0.05", "--log-level", "off"}),
              0);
    const auto save = dir.path() / "save.db";
    const std::string shipped = machine_model::DigestText(machine_model::InstalledDigest());
    std::size_t named = 0;
    const ReplayReport good = ReplaySave(save, [&](const SpinRecord& r, const std::string&) {
        named += r.modelDigest == machine_model::InstalledDigest();
    });
    ASSERT_TRUE(good.ok()) << good.mismatch << good.error;
    ASSERT_GE(good.records, 8u);
    EXPECT_EQ(named, good.records);

    struct Case {
        const char* change;
        std::size_t verified, otherModel;
        const char* refusal;
    } cases[] = {
        {"json_set(payload, '$.model', '0123456789abcdef')", 4, good.records - 4,
         "spin 5 was decided under machine model 0123456789abcdef, not the model read now ("},
        {"json_remove(payload, '$.model')", good.records, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const ReplayReport report = ReplayAltered(save, c.change, "sequence >= 5");
        EXPECT_FALSE(report.mismatchSequence) << report.mismatch;
        EXPECT_EQ(report.verified, c.verified);
        EXPECT_EQ(report.otherModel, c.otherModel);
        EXPECT_EQ(report.ok(), c.otherModel == 0);
        EXPECT_NE(report.otherModelRefusal.find(c.refusal), std::string::npos) << report.otherModelRefusal;
        if (c.otherModel) EXPECT_NE(report.otherModelRefusal.find(shipped + ", "), std::string::npos);
    }
}
}  // namespace
