// Spin history, medal journal, and the meter audit and play session figures
// over them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "persistence/MedalJournal.h"
#include "persistence/MeterAudit.h"
#include "persistence/MeterPayload.h"
#include "persistence/PlaySession.h"
#include "persistence/SaveManager.h"
#include "persistence/ScopedSaveStore.h"
#include "persistence/SpinHistory.h"
#include "platform/services/FixedLocalClock.h"
#include "platform/core/Log.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/SqliteKeyValueStore.h"
#include "support/TempFolder.h"

namespace {

using platform::DateTime;

// Rounds to whole cents. The fixture puts its balances through this after each change, so that the
// float error in a stake or a win does not build up along the chain. Ties go to the even cent
// under the default rounding mode: 0.125 becomes 0.12.
double Round2(double v) { return std::nearbyint(v * 100.0) / 100.0; }

// Plays spins the way the rules settle them: balance rounded at every
// change, the balance write and the records in one transaction.
class MeterFixture : public ::testing::Test {
public:
    // Works on the given store, or on memory_ when there is none, as in the tests below. The
    // initialisers follow the order of the members, which matters: the history and the journal
    // need the store and the clock, and save_ needs the journal.
    explicit MeterFixture(platform::KeyValueStore* store = nullptr)
        : store_(store ? *store : memory_),
          clock_(DateTime::FromLocal(2026, 12, 23, 20, 0, 0), 9 * 3600),
          history_(store_, clock_),
          journal_(store_, clock_),
          save_(store_, &journal_) {}

    // A normal spin at bet step `step` winning `score` times the line bet.
    SpinRecord Spin(int step, float lineBet, int score, int freeSpinsLeft = 0) {
        // Base stops for the reels. ReadLast(1) holds no record or one, so the first spin stops at
        // 3, 14, 25, 36, 47 and a later one at 4, 15, 26, 37, 48.
        static const int kStops[5] = {3, 14, 25, 36, 47};
        // There is no Commit call: leaving the scope commits the balance writes and the record
        // together.
        auto tx = SaveManager::Transaction();
        SpinRecord r;
        r.betStep = step;
        r.lineBet = lineBet;
        r.totalScore = score;
        for (int i = 0; i < 5; ++i) r.stops[i] = (kStops[i] + history_.ReadLast(1).size()) % 60;
        r.balanceBefore = SaveManager::LoadHaveMedalNum();
        // Multiplied as float and then widened, so the record carries float error where there is
        // some; readers compare such amounts in cents.
        r.stake = static_cast<double>(lineBet * 25.0f);
        r.credited = static_cast<double>(lineBet * static_cast<float>(score));
        // The stake comes off and is rounded before the win goes on. From 1000, a line bet of 0.16
        // and a score of 15 give 996 and then 998.40.
        const double afterStake = Round2(r.balanceBefore - r.stake);
        SaveManager::SaveHaveMedalNum(afterStake);
        r.balanceAfter = Round2(afterStake + r.credited);
        SaveManager::SaveHaveMedalNum(r.balanceAfter);
        r.freeSpinsLeft = freeSpinsLeft;
        // Append returns the record's number, or 0 while the history is switched off.
        r.sequence = history_.Append(r);
        // Advanced after the record is written, so a spin carries the time it began and the next
        // one is 3 seconds later.
        clock_.Advance(platform::TimeSpan::FromSeconds(3));
        return r;
    }

    // A change of balance outside a spin. The balance and its journal entry go in one transaction;
    // a change without an entry would break the chain at the next record. The clock does not move,
    // so credits add nothing to the time played.
    void Credit(MedalCause cause, double amount) {
        auto tx = SaveManager::Transaction();
        const double before = SaveManager::LoadHaveMedalNum();
        const double after = Round2(before + amount);
        SaveManager::SaveHaveMedalNum(after);
        journal_.Append(cause, before, after);
    }

    platform::MemoryKeyValueStore memory_;
    platform::KeyValueStore& store_;
    platform::FixedLocalClock clock_;
    SpinHistory history_;
    MedalJournal journal_;
    // Declared last and so destroyed first: the save is let go while the journal and the store it
    // refers to still exist.
    ScopedSaveStore save_;
};

TEST_F(MeterFixture, RecordsReadBackNewestLastWithEveryField) {
    const SpinRecord first = Spin(3, 0.05f, 0);
    const SpinRecord second = Spin(6, 0.16f, 15, 4);
    const SpinRecord third = Spin(0, 0.01f, 2);
    // Two of three records are asked for: the oldest drops out, and the older of the two comes
    // first.
    auto last = history_.ReadLast(2);
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[0].sequence, second.sequence);
    EXPECT_EQ(last[1].sequence, third.sequence);
    const SpinRecord& r = last[0];
    // The second spin of the test, so one step of 3 seconds after the clock's start.
    EXPECT_EQ(r.time.ToIsoText(), "2026-12-23 20:00:03");
    EXPECT_EQ(r.betStep, 6);
    // Compared exactly: the line bet has to come back as the same float, not merely a close one.
    EXPECT_EQ(r.lineBet, 0.16f);
    EXPECT_EQ(r.stops, second.stops);
    EXPECT_EQ(r.totalScore, 15);
    EXPECT_EQ(r.stake, 4.0);
    // 0.16f times 15 is not exactly 2.4 in float, so the win is compared as 240 cents; the stake
    // beside it does come out as exactly 4.
    EXPECT_EQ(MeterAudit::Cents(r.credited), 240);
    EXPECT_EQ(r.freeSpinsLeft, 4);
    EXPECT_EQ(r.balanceBefore, first.balanceAfter);
    EXPECT_EQ(r.balanceAfter, second.balanceAfter);
    EXPECT_EQ(history_.ReadLast(10).size(), 3u);
}

TEST_F(MeterFixture, KeepsTheNewestThousandAndStillAddsUp) {
    // Runs through fifteen bet steps, with every seventh spin winning 30 times the line bet: 2.10
    // back on a stake of 1.75.
    for (int i = 0; i < 1005; ++i) Spin(i % 15, 0.07f, i % 7 == 0 ? 30 : 0);
    auto all = history_.ReadLast(5000);
    ASSERT_EQ(all.size(), SpinHistory::kKeep);
    // Of 1005 records the first five are gone, and the numbers are not dealt anew: the rest keep 6
    // to 1005. The audit therefore has to start from the oldest record kept, whatever its balance,
    // and not from the balance of a new save.
    EXPECT_EQ(all.front().sequence, 6);
    EXPECT_EQ(all.back().sequence, 1005);
    const auto result = MeterAudit::Check(store_, SaveManager::LoadHaveMedalNum());
    EXPECT_TRUE(result.ok) << result.breakText;
    EXPECT_EQ(result.spinsChecked, 1000u);
}

TEST_F(MeterFixture, SwitchedOffOrRolledBackWritesNothing) {
    history_.SetEnabled(false);
    // The spin is still played and the balance still changes; it is just the record that is
    // missing.
    EXPECT_EQ(Spin(1, 0.02f, 0).sequence, 0);
    EXPECT_TRUE(history_.ReadLast(10).empty());
    history_.SetEnabled(true);
    {
        auto tx = SaveManager::Transaction();
        SpinRecord r;
        history_.Append(r);
        journal_.Append(MedalCause::TimeBonus, 1, 101);
        // Both logs take part in the save's transaction, so rolling it back removes the spin and
        // the journal entry alike.
        tx.Rollback();
    }
    EXPECT_TRUE(history_.ReadLast(10).empty());
    EXPECT_TRUE(journal_.ReadLast(10).empty());
}

TEST_F(MeterFixture, AuditFollowsSpinsAndJournalInOneOrder) {
    Spin(3, 0.05f, 0);
    Credit(MedalCause::TimeBonus, 100);
    Spin(11, 1.0f, 0, 10);
    Spin(11, 1.0f, 40, 9);
    Credit(MedalCause::FreeSpinSeries, 125.5);
    Credit(MedalCause::RewardedVideo, 30);
    Spin(0, 0.01f, 5);
    const auto journal = journal_.ReadLast(10);
    ASSERT_EQ(journal.size(), 3u);
    EXPECT_EQ(journal[0].cause, MedalCause::TimeBonus);
    // An entry remembers the number of the last spin before it. That is what puts two separate
    // logs in one order: the time bonus belongs between spins 1 and 2, the free spin series after
    // spin 3.
    EXPECT_EQ(journal[0].afterSpin, 1);
    EXPECT_EQ(journal[1].afterSpin, 3);
    EXPECT_EQ(journal[1].amount, 125.5);
    platform::ScopedLogCapture log;
    // Reads the saved balance by itself and logs the outcome, where Check is handed the balance by
    // its caller.
    const auto result = MeterAudit::RunAtStartUp();
    EXPECT_TRUE(result.ok) << result.breakText;
    EXPECT_EQ(result.spinsChecked, 4u);
    EXPECT_EQ(result.journalChecked, 3u);
    EXPECT_TRUE(log.Contains("add up"));
}

// Each case damages a good chain of four spins in one way; the audit must
// name the first bad record (by its place after the four good spins).
TEST_F(MeterFixture, AuditReportsTheFirstBadRecord) {
    struct Case {
        const char* what;
        void (*damage)(MeterFixture&);
        std::string_view log;
        // Counted from base, the number before the case's first spin: the four good spins are base
        // + 1 to base + 4, and a damaged fifth is base + 5. A wrong saved balance is blamed on the
        // last good spin, as no later record exists.
        std::int64_t offset;  // spin records: 4 is the last good spin; journal: the new entry
        const char* text;
    } cases[] = {
        {"a record that does not add up",
         [](MeterFixture& f) {
             SpinRecord r;
             r.balanceBefore = SaveManager::LoadHaveMedalNum();
             r.stake = 1.0;
             r.balanceAfter = r.balanceBefore;  // the stake went nowhere
             f.history_.Append(r);
         },
         SpinHistory::kLog, 5, "is not the balance after"},
        {"a balance written without a record",
         [](MeterFixture& f) {
             SaveManager::SaveHaveMedalNum(SaveManager::LoadHaveMedalNum() + 50);
             f.Spin(1, 0.02f, 0);
         },
         SpinHistory::kLog, 5, "does not follow"},
        {"a journal entry that does not follow",
         [](MeterFixture& f) { f.journal_.Append(MedalCause::BonusGame, 1.0, 2.0); }, MedalJournal::kLog, 0,
         "does not follow"},
        {"a saved balance that differs",
         [](MeterFixture&) { SaveManager::SaveHaveMedalNum(SaveManager::LoadHaveMedalNum() - 0.01); },
         SpinHistory::kLog, 4, "is not the saved balance"},
        {"an unreadable record", [](MeterFixture& f) { f.store_.AppendRecord(SpinHistory::kLog, "{\"time\":"); },
         SpinHistory::kLog, 5, "cannot be read"},
    };
    for (const Case& c : cases) {
        // Clears both logs and then the values, which brings the balance back to its default.
        // Records left from the case before would make the audit stop at that older break.
        memory_.TrimRecords(SpinHistory::kLog, 0);
        memory_.TrimRecords(MedalJournal::kLog, 0);
        memory_.DeleteAll();
        // Sequence numbers go on from earlier cases.
        const std::int64_t base = Spin(2, 0.03f, 0).sequence - 1;
        Spin(2, 0.03f, 10);
        Spin(2, 0.03f, 0);
        Spin(2, 0.03f, 3);
        c.damage(*this);
        // Taken after the damage and before the audit, so the comparison at the end shows what the
        // audit itself did to the history.
        const std::size_t kept = history_.ReadLast(100).size();
        platform::ScopedLogCapture log;
        const auto result = MeterAudit::RunAtStartUp();
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_EQ(result.breakLog, c.log) << c.what;
        // A journal break is expected at the newest entry, the one the case has just added; a spin
        // break is reckoned from base.
        const std::int64_t expected =
            c.log == SpinHistory::kLog ? base + c.offset : journal_.ReadLast(1).back().sequence;
        EXPECT_EQ(result.breakSequence, expected) << c.what;
        EXPECT_NE(result.breakText.find(c.text), std::string::npos) << c.what << ": " << result.breakText;
        // Stops at the first break: later records that no longer fit are not reported one by one.
        EXPECT_EQ(log.Count("Meter audit: the medal chain breaks"), 1) << c.what;
        // The audit never rewrites history.
        EXPECT_EQ(history_.ReadLast(100).size(), kept) << c.what;
    }
}

// The two spins take the balance from 1000 to 997.50 and then 1005. The reset drops it to 1000
// with no spin to explain that, so its journal entry has to bridge the gap before the next spin
// starts from 1000.
TEST_F(MeterFixture, DebugResetIsJournaledSoTheChainHolds) {
    Spin(5, 0.1f, 0);
    Spin(5, 0.1f, 100);
    SaveManager::SaveLanguageType(1);
    SaveManager::DeleteAllKey();
    EXPECT_FALSE(SaveManager::IsLanguageTypeSeted());
    EXPECT_EQ(SaveManager::LoadHaveMedalNum(), 1000.0);
    const auto journal = journal_.ReadLast(5);
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].cause, MedalCause::Reset);
    EXPECT_EQ(journal[0].balanceAfter, 1000.0);
    Spin(5, 0.1f, 0);
    const auto result = MeterAudit::Check(store_, SaveManager::LoadHaveMedalNum());
    EXPECT_TRUE(result.ok) << result.breakText;

    // Without a journal attached the reset leaves a break behind.
    SaveManager::AttachStore(&store_);
    // This spin ends at 995 and the reset puts the balance back to 1000. With no entry between
    // them, the last record and the saved balance disagree.
    Spin(5, 0.1f, 0);
    SaveManager::DeleteAllKey();
    EXPECT_FALSE(MeterAudit::Check(store_, SaveManager::LoadHaveMedalNum()).ok);
}

// The bonus comes before the first spin, and 1001 spins push that spin out of the history. The
// chain now starts at spin 2, so the entry lies before its beginning and must be neither counted
// nor taken for a break.
TEST_F(MeterFixture, AJournalEntryOlderThanTheKeptSpinsIsLeftOut) {
    Credit(MedalCause::TimeBonus, 100);
    for (int i = 0; i < 1001; ++i) Spin(0, 0.01f, i % 3);
    const auto result = MeterAudit::Check(store_, SaveManager::LoadHaveMedalNum());
    EXPECT_TRUE(result.ok) << result.breakText;
    EXPECT_EQ(result.journalChecked, 0u);
    EXPECT_EQ(result.spinsChecked, 1000u);
}

// The raw and judged windows travel as fifteen hexadecimal digits each, the
// machine model's digest as sixteen; a record from before the judged window
// or the digest was kept reads without it, and one that is not its digits
// makes the record unreadable.
TEST(MeterPayloadTest, WindowsAndModelDigestRoundTripAndOlderRecordsReadWithoutThem) {
    SpinRecord r;
    r.lineBet = 0.05f;
    r.stops = {1, 2, 3, 4, 5};
    // One digit a cell, so a symbol of 10 is written as a. The judged window below differs from
    // this one in cells 1, 6 and 11, so mixing the two up would show.
    r.window = std::array<int, 15>{7, 8, 9, 10, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 0};
    r.judged = std::array<int, 15>{7, 2, 9, 10, 2, 3, 2, 5, 6, 7, 8, 2, 10, 1, 0};
    r.modelDigest = 0x056f498f2eebb7dfull;  // a leading zero digit is kept
    std::string payload;
    MeterPayload::WriteSpin(r, payload);
    const auto back = MeterPayload::ReadSpin(payload);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->window, r.window);
    EXPECT_EQ(back->judged, r.judged);
    EXPECT_EQ(back->modelDigest, r.modelDigest);

    // The payload without one field (its value holds no comma).
    auto without = [&payload](const std::string& name) {
        // Cuts from the comma before the name up to the comma or brace after the value, and keeps
        // that last character, so what is left is still well formed. The field must not be the
        // first in the payload, as the search includes its leading comma.
        const std::size_t at = payload.find(",\"" + name + "\":");
        const std::size_t end = payload.find_first_of(",}", at + 1);
        return payload.substr(0, at) + payload.substr(end);
    };
    struct Field {
        const char* name;
        const char* text;
        // Values that must be refused: too few digits, a letter that is no hexadecimal digit, and
        // a bare number in place of text. For the digest, capital letters are refused too, and so
        // is a text that has lost its leading zero.
        std::vector<const char*> bad;
        bool (*absent)(const SpinRecord&);
    } const fields[] = {
        {"judged", "\"729a23256782a10\"", {"\"72\"", "\"729a23256789a1g\"", "729"},
         [](const SpinRecord& o) { return !o.judged; }},
        {"model", "\"056f498f2eebb7df\"", {"\"56f498f2eebb7df\"", "\"056f498f2eebb7dg\"", "\"056F498F2EEBB7DF\"", "42"},
         [](const SpinRecord& o) { return !o.modelDigest; }},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(f.name);
        EXPECT_NE(payload.find("\"" + std::string(f.name) + "\":" + f.text), std::string::npos) << payload;
        const std::string older = without(f.name);
        const auto old = MeterPayload::ReadSpin(older);
        ASSERT_TRUE(old) << older;
        EXPECT_EQ(old->window, r.window);
        EXPECT_TRUE(f.absent(*old));
        for (const char* bad : f.bad) {
            SCOPED_TRACE(bad);
            // Takes the closing brace off the older payload and adds the bad field at the end.
            // That payload was read without trouble just above, so a failure here can come from
            // the added field alone.
            EXPECT_FALSE(MeterPayload::ReadSpin(older.substr(0, older.size() - 1) + ",\"" + f.name + "\":" + bad + "}"));
        }
    }
}

// The play session figures count what this run of the program played,
// from the records, and agree with the balance to the cent.
TEST_F(MeterFixture, PlaySessionCountsOnlyThisRunAndAgreesWithTheBalance) {
    Spin(3, 0.05f, 40);
    Credit(MedalCause::TimeBonus, 100);  // before the program started
    // Built after the first spin and bonus, which sets the point the figures count from; both are
    // in the logs but must not appear in them.
    PlaySession session(store_, clock_);
    const double start = SaveManager::LoadHaveMedalNum();
    EXPECT_EQ(session.Figures().spins, 0);

    Spin(3, 0.05f, 0);
    Spin(6, 0.16f, 15);
    Spin(11, 1.0f, 0, 10);  // a free spin series: its spins credit nothing
    Spin(11, 1.0f, 0, 9);
    Credit(MedalCause::FreeSpinSeries, 125.5);
    Credit(MedalCause::BonusGame, 200);
    Credit(MedalCause::Jackpot, 10000);
    Credit(MedalCause::TimeBonus, 100);
    Credit(MedalCause::RewardedVideo, 30);
    Credit(MedalCause::Debug, 5);
    const PlaySessionFigures f = session.Figures();
    EXPECT_EQ(f.spins, 4);
    EXPECT_DOUBLE_EQ(f.staked, 1.25 + 4.0 + 25.0 + 25.0);
    // The series, the bonus game and the jackpot count as won, next to the 2.40 of the one winning
    // spin. The time bonus and the video reward are received, 100 + 30, and the debug change is in
    // neither figure. The 2.40 is inexact as a float, so the sum comes out this close only if
    // amounts are brought to cents first.
    EXPECT_DOUBLE_EQ(f.won, 2.4 + 125.5 + 200 + 10000);
    EXPECT_DOUBLE_EQ(f.received, 130);
    EXPECT_DOUBLE_EQ(f.net(), f.won - f.staked);
    EXPECT_DOUBLE_EQ(f.secondsPlayed, 12);  // the fixture's clock moves 3 s a spin
    // Everything but the debug tool's change is explained.
    EXPECT_EQ(MeterAudit::Cents(start + f.net() + f.received + 5), MeterAudit::Cents(SaveManager::LoadHaveMedalNum()));

    // A long session, looked at after every spin as the game does, stays
    // exact beyond what the logs keep.
    for (int i = 0; i < 1100; ++i) {
        Spin(i % 15, 0.07f, i % 7 == 0 ? 30 : 0);
        // Takes in each spin while its record is still there. The history keeps 1000 records, so a
        // single look after all 1100 spins would find the earliest ones gone.
        session.Refresh();
    }
    const PlaySessionFigures g = session.Figures();
    // The 4 spins from before the loop and the 1100 in it.
    EXPECT_EQ(g.spins, 1104);
    EXPECT_EQ(MeterAudit::Cents(start + g.net() + g.received + 5), MeterAudit::Cents(SaveManager::LoadHaveMedalNum()));
}

TEST_F(MeterFixture, PlaySessionNeverCountsASpinTheStoreRolledBack) {
    PlaySession session(store_, clock_);
    {
        auto tx = SaveManager::Transaction();
        SpinRecord r;
        r.stake = 0.25;
        r.balanceBefore = 1000;
        r.balanceAfter = 999.75;
        history_.Append(r);
        journal_.Append(MedalCause::TimeBonus, 999.75, 1099.75);
        // Looked at while the spin is still open: nothing is taken in yet.
        EXPECT_EQ(session.Figures().spins, 0);
        tx.Rollback();
    }
    Spin(0, 0.01f, 0);
    const PlaySessionFigures f = session.Figures();
    // Had the rolled back spin and bonus been counted, this would be 2 spins with 0.50 staked and
    // 100 received.
    EXPECT_EQ(f.spins, 1);
    EXPECT_DOUBLE_EQ(f.staked, 0.25);
    EXPECT_DOUBLE_EQ(f.received, 0);
}

TEST(MeterAuditTest, AnEmptyHistoryAddsUp) {
    platform::MemoryKeyValueStore store;
    // With no records there is nothing the balance could contradict, so any balance passes.
    EXPECT_TRUE(MeterAudit::Check(store, 1000).ok);
    EXPECT_EQ(MeterAudit::Cents(0.125), 12);  // ties to even
    EXPECT_EQ(MeterAudit::Cents(1.75), 175);
    // The product is a float; rounding to cents takes off whatever error it carries, so it equals
    // the 1.75 above.
    EXPECT_EQ(MeterAudit::Cents(static_cast<double>(0.07f * 25.0f)), 175);
}

// The same chain over the SQLite store: spin writes and records commit
// together and read back after reopening.
TEST(MeterSqliteTest, SpinAndRecordCommitTogether) {
    const TempFolder folder{"dartsbar-meter"};
    const std::filesystem::path file = folder.path() / "save.db";
    platform::FixedLocalClock clock(DateTime::FromLocal(2026, 1, 2, 3, 4, 5));
    {
        // Opened in a block of its own, so that this store is closed before the file is opened
        // again and the second half reads what reached the file.
        auto opened = platform::SqliteKeyValueStore::Open(file);
        ASSERT_TRUE(opened) << opened.error;
        SpinHistory history(*opened.store, clock);
        ScopedSaveStore save(*opened.store);
        {
            // Ends without Commit or Rollback, and that commits: the record has to be there after
            // reopening.
            auto tx = SaveManager::Transaction();
            SpinRecord r;
            r.balanceBefore = SaveManager::LoadHaveMedalNum();
            r.stake = 0.25;
            r.balanceAfter = 999.75;
            SaveManager::SaveHaveMedalNum(r.balanceAfter);
            history.Append(r);
        }
        {
            auto tx = SaveManager::Transaction();
            SaveManager::SaveHaveMedalNum(1.0);
            history.Append(SpinRecord{});
            // Undoes the balance of 1.0 and the empty record together. If the record stayed, the
            // count below would be 2; if the balance stayed, the audit would find 1.0 where the
            // last record says 999.75.
            tx.Rollback();
        }
    }
    auto opened = platform::SqliteKeyValueStore::Open(file);
    ASSERT_TRUE(opened) << opened.error;
    // A new history over the reopened store, so the record has to come from the file and not from
    // an object that wrote it.
    SpinHistory history(*opened.store, clock);
    ASSERT_EQ(history.ReadLast(10).size(), 1u);
    EXPECT_EQ(history.ReadLast(1)[0].time.ToIsoText(), "2026-01-02 03:04:05");
    ScopedSaveStore save(*opened.store);
    // The one record left takes 1000 to 999.75, and the saved balance agrees with it.
    EXPECT_TRUE(MeterAudit::RunAtStartUp().ok);
}

}  // namespace
