// The game recall over a store with a known history: spins played by the
// rules and journal entries in one newest-first timeline, with windows,
// amounts, lines, free spin awards and series totals; paging; older
// records without the judged window; unreadable records; and a store that
// reading leaves exactly as it was.
#include "rules/GameRecall.h"

#include <gtest/gtest.h>

#include <numeric>

#include "LotteryFixture.h"
#include "persistence/MedalJournal.h"
#include "persistence/MeterPayload.h"
#include "persistence/SpinHistory.h"
#include "platform/services/FixedLocalClock.h"
#include "platform/store/MemoryKeyValueStore.h"

namespace {

using platform::DateTime;
using platform::TimeSpan;
using Kind = RecallEntry::Kind;

int Score(const RecallSpin& s) {
    int score = 0;
    for (const RecallLine& l : s.lines) score += l.pay;
    for (const RecallScatter& p : s.scatters) score += p.pay;
    return score;
}

class GameRecallTest : public LotteryFixture {
protected:
    GameRecallTest()
        : clock(DateTime::FromLocal(2026, 12, 31, 21, 0, 0)), history(save.Store(), clock), journal(save.Store(), clock) {
        RecordInto(history, journal);
    }
    void Spin(const std::array<int, 5>& stops) {
        SpinAt(stops);
        clock.Advance(TimeSpan::FromSeconds(5));
    }
    void Credit(MedalCause cause, double amount) {
        const double before = lottery.money;
        lottery.money += amount;
        SaveManager::SaveHaveMedalNum(lottery.money);
        journal.Append(cause, before, lottery.money);
        clock.Advance(TimeSpan::FromSeconds(5));
    }
    // A paid spin, a time bonus, three scatters and the three-spin series
    // they start (its total journaled with the last spin), a rewarded video.
    void PlayKnownHistory() {
        Spin({56, 31, 54, 32, 25});  // 15 x 0.01
        Credit(MedalCause::TimeBonus, 100);
        Spin({7, 0, 7, 0, 7});  // three scatters
        SaveManager::DeletGetFreeSpinGame();
        lottery.totalFreeSpins = 3;  // the award as the selection draws it
        for (int i = 0; i < 3; ++i) Spin({57, 57, 57, 57, 57});
        Credit(MedalCause::RewardedVideo, 500);
    }

    platform::FixedLocalClock clock;
    SpinHistory history;
    MedalJournal journal;
};

TEST_F(GameRecallTest, SpinsAndJournalEntriesFormOneNewestFirstTimeline) {
    PlayKnownHistory();
    const GameRecall recall = GameRecall::Read(save.Store());
    const auto& e = recall.Entries();
    ASSERT_EQ(e.size(), 8u);
    EXPECT_EQ(recall.Skipped(), 0u);

    // Newest first: video, series total, free spins 3, 2, 1, the award, time bonus, the paid spin.
    EXPECT_EQ(e[0].kind, Kind::Journal);
    EXPECT_EQ(e[0].journal.cause, MedalCause::RewardedVideo);
    EXPECT_DOUBLE_EQ(e[0].journal.amount, 500);
    EXPECT_EQ(e[1].kind, Kind::Journal);
    EXPECT_EQ(e[1].journal.cause, MedalCause::FreeSpinSeries);
    EXPECT_DOUBLE_EQ(e[1].journal.amount, 15);
    EXPECT_EQ(e[1].seriesSpins, 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const RecallEntry& f = e[static_cast<std::size_t>(2 + i)];
        ASSERT_EQ(f.kind, Kind::Spin);
        EXPECT_TRUE(f.spin.freeSpin);
        EXPECT_EQ(f.spin.freeSpinNumber, 3 - i);
        EXPECT_EQ(f.spin.freeSpinCount, 3);
        EXPECT_DOUBLE_EQ(f.spin.win, 5);  // into the series, not the balance
        EXPECT_DOUBLE_EQ(f.BalanceBefore(), f.BalanceAfter());
        EXPECT_EQ(f.spin.window, GameRecall::WindowOf({57, 57, 57, 57, 57}, true));
    }
    const RecallSpin& award = e[5].spin;
    EXPECT_FALSE(award.freeSpin);
    EXPECT_TRUE(award.freeSpinsWon);
    EXPECT_EQ(award.freeSpinsAwarded, 3);
    EXPECT_EQ(award.window, GameRecall::WindowOf({7, 0, 7, 0, 7}, false));
    EXPECT_EQ(e[6].journal.cause, MedalCause::TimeBonus);
    EXPECT_DOUBLE_EQ(e[6].journal.balanceBefore, 999.90);
    EXPECT_DOUBLE_EQ(e[6].journal.balanceAfter, 1099.90);

    const RecallSpin& paid = e[7].spin;
    EXPECT_EQ(paid.record.stops, (std::array<int, 5>{56, 31, 54, 32, 25}));
    EXPECT_EQ(paid.window, GameRecall::WindowOf(paid.record.stops, false));
    EXPECT_FLOAT_EQ(paid.record.lineBet, 0.01f);
    EXPECT_DOUBLE_EQ(paid.totalBet, 0.25);
    EXPECT_DOUBLE_EQ(paid.win, 0.15);
    EXPECT_DOUBLE_EQ(paid.record.balanceBefore, 1000);
    EXPECT_DOUBLE_EQ(paid.record.balanceAfter, 999.90);
    EXPECT_TRUE(paid.linesKnown);
    ASSERT_FALSE(paid.lines.empty());
    EXPECT_EQ(Score(paid), 15);
    for (const RecallLine& l : paid.lines) {
        EXPECT_GE(l.line, 1);
        EXPECT_LE(l.line, 25);
        EXPECT_GE(l.length, 3);
    }
    // Each entry is as old as or older than the one above it.
    for (std::size_t i = 1; i < e.size(); ++i) EXPECT_LE(e[i].Time(), e[i - 1].Time()) << i;
}

TEST_F(GameRecallTest, PagesSplitTheTimelineAndAnEmptyHistoryHasOneEmptyPage) {
    const GameRecall empty = GameRecall::Read(save.Store());
    EXPECT_TRUE(empty.Empty());
    EXPECT_EQ(empty.PageCount(), 1u);
    EXPECT_TRUE(empty.Page(0).empty());

    for (int i = 0; i < 12; ++i) Spin({static_cast<int>(i * 5 % 60), 3, 9, 21, 40});
    Credit(MedalCause::TimeBonus, 100);
    const GameRecall recall = GameRecall::Read(save.Store());
    ASSERT_EQ(recall.Entries().size(), 13u);
    struct Case {
        std::size_t pageSize, pages, page, size;
    } cases[] = {{6, 3, 0, 6}, {6, 3, 1, 6}, {6, 3, 2, 1}, {6, 3, 3, 0}, {13, 1, 0, 13}, {12, 2, 1, 1}, {1, 13, 12, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pageSize) + " a page, page " + std::to_string(c.page));
        EXPECT_EQ(recall.PageCount(c.pageSize), c.pages);
        const auto page = recall.Page(c.page, c.pageSize);
        ASSERT_EQ(page.size(), c.size);
        if (c.size) {
            EXPECT_EQ(&page.front(), &recall.Entries()[c.page * c.pageSize]);
        }
    }
    // The newest spin heads the second page of six, the journal entry the first.
    EXPECT_EQ(recall.Page(0).front().kind, Kind::Journal);
    EXPECT_EQ(recall.Page(2).front().spin.record.sequence, 1);
}

TEST_F(GameRecallTest, ReadingLeavesTheStoreAsItWas) {
    PlayKnownHistory();
    platform::KeyValueStore& store = save.Store();
    const auto spinsBefore = store.ReadRecords(SpinHistory::kLog, 5000);
    const auto journalBefore = store.ReadRecords(MedalJournal::kLog, 5000);
    const std::string balanceBefore = store.GetString("HaveMedalNum");
    (void)GameRecall::Read(store);
    const auto spinsAfter = store.ReadRecords(SpinHistory::kLog, 5000);
    const auto journalAfter = store.ReadRecords(MedalJournal::kLog, 5000);
    ASSERT_EQ(spinsAfter.size(), spinsBefore.size());
    ASSERT_EQ(journalAfter.size(), journalBefore.size());
    for (std::size_t i = 0; i < spinsBefore.size(); ++i) EXPECT_EQ(spinsAfter[i].payload, spinsBefore[i].payload);
    for (std::size_t i = 0; i < journalBefore.size(); ++i) EXPECT_EQ(journalAfter[i].payload, journalBefore[i].payload);
    EXPECT_EQ(store.LastSequence(SpinHistory::kLog), spinsBefore.back().sequence);
    EXPECT_EQ(store.GetString("HaveMedalNum"), balanceBefore);
    EXPECT_FALSE(store.InTransaction());
}

// Each spin row is decided again from the draw it kept: drawn spins agree,
// forced ones say they were forced, a record from before the draw was kept
// cannot be checked, and a record changed afterwards is caught with what
// differs. Checking touches nothing of the save in use.
TEST_F(GameRecallTest, ASpinIsDecidedAgainFromItsRecordedDraw) {
    debug.FollowLottery = true;
    for (int i = 0; i < 30; ++i) {
        lottery.RollStartLot();
        SaveManager::DeletGetFreeSpinGame();  // an award's selection is not played here
        lottery.totalFreeSpins = 0;
    }
    SpinAt({7, 0, 7, 0, 7});
    platform::KeyValueStore& store = save.Store();
    const std::int64_t last = store.LastSequence(SpinHistory::kLog);
    const std::string balance = SaveManager::DoubleToStringHaveMedalNum(SaveManager::LoadHaveMedalNum());

    const auto spins = history.ReadLast(100);
    ASSERT_EQ(spins.size(), 31u);
    for (std::size_t i = 0; i + 1 < spins.size(); ++i) {
        const RecallVerdict v = GameRecall::Verify(spins[i]);
        EXPECT_EQ(v.check, RecallCheck::Verified) << "spin " << spins[i].sequence << ": " << v.detail;
    }
    EXPECT_EQ(GameRecall::Verify(spins.back()).check, RecallCheck::Forced);

    struct Case {
        const char* what;
        void (*alter)(SpinRecord&);
        const char* detail;
    };
    const Case cases[] = {
        {"a score raised", [](SpinRecord& r) { r.totalScore += 5; }, "score"},
        {"a balance after raised", [](SpinRecord& r) { r.balanceAfter += 1.0; }, "balance after"},
        {"a stop moved", [](SpinRecord& r) { r.stops[2] = (r.stops[2] + 1) % 60; }, "stops"},
    };
    for (const Case& c : cases) {
        SpinRecord altered = spins.front();
        c.alter(altered);
        const RecallVerdict v = GameRecall::Verify(altered);
        EXPECT_EQ(v.check, RecallCheck::Mismatch) << c.what;
        EXPECT_NE(v.detail.find(c.detail), std::string::npos) << c.what << ": " << v.detail;
    }
    SpinRecord older = spins.front();
    older.drawState.reset();
    older.sharedState.reset();
    EXPECT_EQ(GameRecall::Verify(older).check, RecallCheck::NotReplayable);

    EXPECT_EQ(store.LastSequence(SpinHistory::kLog), last);
    EXPECT_EQ(SaveManager::DoubleToStringHaveMedalNum(SaveManager::LoadHaveMedalNum()), balance);
    EXPECT_EQ(SaveManager::AttachedStore(), &store);
}

// A free spin whose grown wild pays: its lines come from the judged window
// and make the score; the same record without the judged window (as older
// saves hold it) shows its win without lines, since the raw window's lines
// do not make the score. A record whose raw lines do make it keeps them.
TEST_F(GameRecallTest, LinesComeFromTheJudgedWindowAndOlderRecordsFallBackOnlyWhenTheyAddUp) {
    platform::RandomGenerator draw(7);
    std::optional<SpinRecord> grown;
    for (int i = 0; i < 5000 && !grown; ++i) {
        lottery.totalFreeSpins = 100;
        std::array<int, 5> at{};
        for (int& s : at) s = draw.Range(0, PayData::REEL_CELL_NUM);
        SpinAt(at);
        const SpinRecord r = history.ReadLast(1).front();
        ASSERT_TRUE(r.judged && r.window);
        int raw = 0;
        for (const RecallLine& l : GameRecall::PayingLines(*r.window)) raw += l.pay;
        for (const RecallScatter& p : GameRecall::ScatterPays(*r.window)) raw += p.pay;
        if (raw != r.totalScore) grown = r;
    }
    ASSERT_TRUE(grown) << "no free spin in 5000 paid by a grown wild";

    platform::MemoryKeyValueStore older;
    std::string payload;
    SpinRecord withoutJudged = *grown;
    withoutJudged.judged.reset();
    SpinRecord plain = history.ReadLast(1).front();
    for (const SpinRecord* r : {&*grown, &withoutJudged}) {
        MeterPayload::WriteSpin(*r, payload);
        older.AppendRecord(SpinHistory::kLog, payload);
    }
    // A paid spin whose wilds did not grow, written the old way.
    lottery.totalFreeSpins = 0;
    SpinAt({56, 31, 54, 32, 25});
    plain = history.ReadLast(1).front();
    plain.judged.reset();
    plain.window.reset();
    MeterPayload::WriteSpin(plain, payload);
    older.AppendRecord(SpinHistory::kLog, payload);

    const GameRecall recall = GameRecall::Read(older);
    ASSERT_EQ(recall.Entries().size(), 3u);
    const RecallSpin& oldPlain = recall.Entries()[0].spin;
    const RecallSpin& oldGrown = recall.Entries()[1].spin;
    const RecallSpin& judged = recall.Entries()[2].spin;
    EXPECT_TRUE(judged.linesKnown);
    EXPECT_EQ(Score(judged), grown->totalScore);
    EXPECT_EQ(judged.window, *grown->window);
    // The picture shows the grown wilds where the judged window has them.
    int grownCells = 0;
    for (std::size_t c = 0; c < 15; ++c) {
        EXPECT_EQ(judged.grownWild[c], (*grown->judged)[c] == 2 && (*grown->window)[c] != 2) << c;
        grownCells += judged.grownWild[c];
    }
    EXPECT_GT(grownCells, 0);
    EXPECT_EQ(oldGrown.grownWild, (std::array<bool, 15>{})) << "an older record knows of no grown wild";
    EXPECT_FALSE(oldGrown.linesKnown);
    EXPECT_TRUE(oldGrown.lines.empty());
    EXPECT_DOUBLE_EQ(oldGrown.win, judged.win);
    EXPECT_TRUE(oldPlain.linesKnown);
    EXPECT_EQ(Score(oldPlain), 15);
    EXPECT_EQ(oldPlain.window, GameRecall::WindowOf({56, 31, 54, 32, 25}, false));  // from the stops
}

// An unreadable record is skipped; a readable one whose windows hold no
// symbols (digits past the last symbol) shows its win without lines.
TEST_F(GameRecallTest, AnUnreadableRecordIsSkippedAndTheRestShown) {
    Spin({56, 31, 54, 32, 25});
    SpinRecord damaged = history.ReadLast(1).front();
    save.Store().AppendRecord(SpinHistory::kLog, "{\"time\":\"not a record\"}");
    save.Store().AppendRecord(MedalJournal::kLog, "[1,2]");
    damaged.window = damaged.judged = std::array<int, 15>{15, 15, 15, 15, 15, 14, 14, 14, 14, 14, 13, 13, 13, 13, 13};
    std::string payload;
    MeterPayload::WriteSpin(damaged, payload);
    save.Store().AppendRecord(SpinHistory::kLog, payload);
    Spin({7, 0, 7, 0, 7});
    const GameRecall recall = GameRecall::Read(save.Store());
    EXPECT_EQ(recall.Skipped(), 2u);
    ASSERT_EQ(recall.Entries().size(), 3u);
    EXPECT_EQ(recall.Entries()[0].spin.record.stops, (std::array<int, 5>{7, 0, 7, 0, 7}));
    EXPECT_FALSE(recall.Entries()[1].spin.linesKnown);
    EXPECT_TRUE(recall.Entries()[1].spin.lines.empty());
    EXPECT_DOUBLE_EQ(recall.Entries()[1].spin.win, 0.15);
    EXPECT_EQ(recall.Entries()[2].spin.record.stops, (std::array<int, 5>{56, 31, 54, 32, 25}));
}

// A series whose first spins the history no longer keeps: its numbers are
// not known, and the spins still show; a retrigger is worth ten more.
TEST_F(GameRecallTest, ASeriesOlderThanTheHistoryHasNoNumbersAndARetriggerAddsTen) {
    lottery.totalFreeSpins = 5;
    Spin({57, 57, 57, 57, 57});
    Spin({11, 0, 11, 0, 11});  // three scatters on the free strips: a retrigger
    const GameRecall recall = GameRecall::Read(save.Store());
    ASSERT_EQ(recall.Entries().size(), 2u);
    const RecallSpin& retrigger = recall.Entries()[0].spin;
    const RecallSpin& first = recall.Entries()[1].spin;
    EXPECT_EQ(first.freeSpinNumber, 0);
    EXPECT_EQ(first.freeSpinCount, 0);
    ASSERT_TRUE(retrigger.freeSpin);
    EXPECT_TRUE(retrigger.freeSpinsWon);
    EXPECT_EQ(retrigger.freeSpinsAwarded, Lottery::kRetriggerFreeSpins);
    EXPECT_EQ(retrigger.freeSpinNumber, 0);
}

}  // namespace
