/*
 * Runs three program starts on one on-disk database folder: the first records a spin, the second
 * audits it, and the third must notice a balance that no spin explains. Each start opens the
 * database before building a SaveSession on it, and the block's end closes them in reverse order.
 */
#include "persistence/SaveSession.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "persistence/SaveManager.h"
#include "platform/services/FixedLocalClock.h"
#include "platform/core/Log.h"
#include "platform/store/SaveDatabase.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The program's start-up path: data directory, database, session, audit;
// then a restart finds everything and a second copy is refused.
TEST(SaveSessionTest, StartUpOpensAuditsAndResumes) {
    const TempFolder folder{"dartsbar-session"};
    const fs::path dataDir = folder.path() / "data";
    // A fixed clock keeps the session independent of the machine's time.
    platform::FixedLocalClock clock(platform::DateTime::FromLocal(2026, 12, 23, 9, 0, 0));
    {
        auto db = platform::SaveDatabase::Open(dataDir.string());
        ASSERT_TRUE(db) << db.error;
        EXPECT_EQ(db.folder, dataDir);
        struct stat st {};
        ASSERT_EQ(::stat(dataDir.c_str(), &st), 0);
        // Only the owner may enter the data directory; the mask removes the file type bits.
        EXPECT_EQ(st.st_mode & 0777, 0700u);

        // The first handle is still open here, which is what makes this attempt fail.
        auto second = platform::SaveDatabase::Open(dataDir.string());
        EXPECT_FALSE(second);
        EXPECT_NE(second.error.find("another running copy"), std::string::npos) << second.error;

        SaveSession session(*db.store, clock);
        EXPECT_TRUE(session.StartUpAudit().ok);
        EXPECT_EQ(SaveManager::AttachedJournal(), &session.Journal());
        // No explicit commit follows. The transaction is declared after the session, so it ends
        // first, and the next start finds its writes.
        auto tx = SaveManager::Transaction();
        SpinRecord r;
        r.balanceBefore = SaveManager::LoadHaveMedalNum();
        r.stake = 0.25;
        // 1000 - 0.25 = 999.75, so the record and the saved balance agree.
        r.balanceAfter = 999.75;
        SaveManager::SaveHaveMedalNum(r.balanceAfter);
        session.History().Append(r);
    }
    EXPECT_EQ(SaveManager::AttachedStore(), nullptr);  // the session detached
    {
        auto db = platform::SaveDatabase::Open(dataDir.string());
        ASSERT_TRUE(db) << db.error;
        platform::ScopedLogCapture log;
        SaveSession session(*db.store, clock);
        EXPECT_TRUE(session.StartUpAudit().ok);
        EXPECT_EQ(session.StartUpAudit().spinsChecked, 1u);
        EXPECT_EQ(SaveManager::LoadHaveMedalNum(), 999.75);
        // A balance changed behind the meters shows at the next start.
        SaveManager::SaveHaveMedalNum(5000);
    }
    {
        auto db = platform::SaveDatabase::Open(dataDir.string());
        ASSERT_TRUE(db) << db.error;
        platform::ScopedLogCapture log;
        SaveSession session(*db.store, clock);
        // The recorded spin ends at 999.75 but the saved balance is 5000.
        EXPECT_FALSE(session.StartUpAudit().ok);
        EXPECT_TRUE(log.Contains("is not the saved balance"));
    }
}

}  // namespace
