// Meter records of decided spins: one spin history record per spin, the
// journal record of a free spin series' credit, and a chain the meter audit
// accepts.
#include <gtest/gtest.h>

#include <stdexcept>

#include "LotteryFixture.h"
#include "persistence/MedalJournal.h"
#include "persistence/MeterAudit.h"
#include "persistence/MoneyParser.h"
#include "persistence/SpinHistory.h"
#include "rules/MeterAuditRules.h"
#include "rules/SpinReplay.h"
#include "persistence/HistoryCheckpoint.h"
#include "persistence/MedalCauses.h"
#include "support/RulesPlay.h"
#include <nlohmann/json.hpp>
#include "platform/services/FixedLocalClock.h"

namespace {

class LotterySpinHistoryTest : public LotteryFixture {
protected:
    LotterySpinHistoryTest() : history(save.Store(), clock), journal(save.Store(), clock) { RecordInto(history, journal); }
    platform::FixedLocalClock clock;
    SpinHistory history;
    MedalJournal journal;
};

TEST_F(LotterySpinHistoryTest, EachSpinRecordsItsOwnSettlementAndTheSeriesCreditIsJournaled) {
    SpinAt({56, 31, 54, 32, 25});  // paid spin winning 15 x 0.01
    lottery.totalFreeSpins = 2;
    SpinAt({57, 57, 57, 57, 57});  // free: 500 x 0.01 into the series
    SpinAt({57, 57, 57, 57, 57});  // last free spin: the series' 10 medals credited

    const auto spins = history.ReadLast(10);
    ASSERT_EQ(spins.size(), 3u);
    EXPECT_EQ(spins[0].spinState, 0);
    EXPECT_EQ(spins[0].stops, (std::array<int, 5>{56, 31, 54, 32, 25}));
    EXPECT_EQ(spins[0].totalScore, 15);
    EXPECT_DOUBLE_EQ(spins[0].stake, 0.25);
    EXPECT_DOUBLE_EQ(spins[0].credited, 0.15);
    EXPECT_DOUBLE_EQ(spins[0].balanceBefore, 1000);
    // 1000 - 0.25 + 15 x 0.01 = 999.90.
    EXPECT_DOUBLE_EQ(spins[0].balanceAfter, 999.90);
    EXPECT_FLOAT_EQ(spins[0].lineBet, 0.01f);

    EXPECT_EQ(spins[1].spinState, 1);
    EXPECT_EQ(spins[1].freeSpinsLeft, 1);
    EXPECT_DOUBLE_EQ(spins[1].stake, 0);
    // The win of 5.00 goes into the series sum, so the spin itself credits nothing.
    EXPECT_DOUBLE_EQ(spins[1].credited, 0);
    EXPECT_EQ(spins[2].freeSpinsLeft, 0);
    // The last spin's record closes before the series credit; the journal entry then adds 10 and
    // carries the balance from 999.90 to 1009.90.
    EXPECT_DOUBLE_EQ(spins[2].balanceAfter, 999.90);

    const auto entries = journal.ReadLast(10);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].cause, MedalCause::FreeSpinSeries);
    EXPECT_DOUBLE_EQ(entries[0].amount, 10);
    EXPECT_DOUBLE_EQ(entries[0].balanceAfter, 1009.90);
    EXPECT_EQ(entries[0].afterSpin, spins[2].sequence);

    const MeterAuditResult audit = MeterAudit::Check(save.Store(), SaveManager::LoadHaveMedalNum());
    EXPECT_TRUE(audit.ok) << audit.breakText;
    EXPECT_EQ(audit.spinsChecked, 3u);
    EXPECT_EQ(audit.journalChecked, 1u);
}

TEST_F(LotterySpinHistoryTest, AuditHoldsOverManyDrawnSpins) {
    debug.FollowLottery = true;
    for (int i = 0; i < 2000; ++i) {
        // Does the controller's work between spins: draws the award, loads it as the count and
        // deletes both series sums, so old winnings are not credited again.
        if (SaveManager::LoadGetFreeSpinGame()) {
            lottery.LotteryFreeSpinGameNum();
            lottery.totalFreeSpins = SaveManager::LoadFreeSpinGameNum();
            SaveManager::DeletFreeSpinDuringGetMedalSum();
            SaveManager::DeletFreeSpinDuringGetPaySum();
        }
        lottery.RollStartLot();
    }
    const MeterAuditResult audit = MeterAudit::Check(save.Store(), SaveManager::LoadHaveMedalNum());
    EXPECT_TRUE(audit.ok) << audit.breakText;
    // After 2,000 spins the oldest kept record is not the first spin, so the audit must also
    // accept a chain whose beginning was dropped.
    EXPECT_EQ(audit.spinsChecked, 1000u);  // the history keeps the newest 1,000
}

TEST_F(LotterySpinHistoryTest, HistoryOnWithoutALogFailsAndWritesNothing) {
    lottery.spinHistoryLog = nullptr;
    ForceStops({56, 31, 54, 32, 25});
    EXPECT_THROW(lottery.RollStartLot(), std::logic_error);
    // The missing key shows that the spin type was not saved before the throw.
    EXPECT_FALSE(save.Store().HasKey("spin_mode"));
    EXPECT_DOUBLE_EQ(lottery.money, 1000);
}

TEST_F(LotterySpinHistoryTest, HistoryOffWritesNoRecord) {
    // The log stays attached, so the flag alone must stop the recording.
    lottery.spinHistory = false;
    SpinAt({56, 31, 54, 32, 25});
    EXPECT_TRUE(history.ReadLast(10).empty());
}

// A bonus game's payment carries the generators of its draw, so the audit
// decides it again: a payment raised by hand (with every balance after it)
// is found and left out of the proven balance, and one that carries no
// draw must still be an amount a bonus game pays.
TEST_F(LotterySpinHistoryTest, ABonusPaymentIsDecidedAgainAndAForgedOneIsTakenBack) {
    const std::array<int, 5> darts{56, 31, 54, 32, 25};
    SpinAt(darts);
    // The bonus game of a high ton, as the bonus scene draws it on its own
    // rules object, until one pays.
    Lottery bonus{99};
    bonus.medalJournal = &journal;
    for (int tries = 0; tries < 200 && journal.ReadLast(1).empty(); ++tries) {
        SaveManager::SaveDartsScoreResult(3);
        bonus.LotteryTableSelect();
        bonus.BeginBonusDraw(3, false);
        bonus.LotteryBounsGameFirstPanel();
        bonus.TakeBonusChain();
    }
    ASSERT_FALSE(journal.ReadLast(1).empty()) << "no bonus draw paid";
    const MeterAuditRules rules = GameMeterAuditRules();
    const double saved = SaveManager::LoadHaveMedalNum();
    const MeterAuditResult clean = MeterAudit::Check(save.Store(), saved, &rules);
    EXPECT_TRUE(clean.ok) << clean.breakText;

    // The same save with its first payment changed by hand, the balances
    // after it moved with it.
    struct Case {
        const char* name;
        bool keepDraw;        // the payment keeps its generator states
        double raise;         // added to the payment and every balance after it
        const char* found;    // in the break
        bool exact;           // the proven balance is the one before the edit (else: the whole payment is taken back)
    } cases[] = {
        {"raised", true, 500000, "the bonus draw decided again pays", true},
        {"raised, its draw removed", false, 500000, "that no bonus game or jackpot pays", false},
        {"its draw removed only", false, 0, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::MemoryKeyValueStore forged;
        bool seen = false;
        for (const std::string_view log : {SpinHistory::kLog, MedalJournal::kLog}) {
            for (const auto& r : save.Store().ReadRecords(log, 1000)) {
                auto j = nlohmann::json::parse(r.payload);
                const bool payment = log == MedalJournal::kLog && (j["cause"] == "bonus_game" || j["cause"] == "jackpot");
                auto money = [&](const char* field, double by) {
                    j[field] = SaveManager::DoubleToStringHaveMedalNum(*MoneyParser::Parse(j[field].get<std::string>()) + by);
                };
                if (payment && !seen) {
                    seen = true;
                    money("amount", c.raise);
                    money("after", c.raise);
                    if (!c.keepDraw) {
                        j.erase("draw");
                        j.erase("shared");
                    }
                } else if (seen) {
                    money("before", c.raise);
                    money("after", c.raise);
                }
                forged.AppendRecord(log, j.dump());
            }
        }
        const MeterAuditResult audit = MeterAudit::Check(forged, saved + c.raise, &rules);
        if (*c.found == 0) {
            EXPECT_TRUE(audit.ok) << audit.breakText;
            continue;
        }
        EXPECT_FALSE(audit.ok);
        EXPECT_NE(audit.breakText.find(c.found), std::string::npos) << audit.breakText;
        ASSERT_TRUE(audit.provenBalance);
        const double payment = journal.ReadLast(1).front().amount;
        EXPECT_EQ(MeterAudit::Cents(*audit.provenBalance), MeterAudit::Cents(c.exact ? saved : saved - payment))
            << "medals created";
    }
}

// A glass pick names its glass, and the darts spin decided again deals the
// glasses: a pick recorded as winning what its glass does not hold is
// found, and the bonus game it paid for is taken back.
TEST_F(LotterySpinHistoryTest, AGlassPickMustWinWhatItsGlassWasDealt) {
    lottery.dartsModeWeight = 10000;  // every spin wins a darts mode
    debug.FollowLottery = true;
    for (int tries = 0; tries < 400 && lottery.DartsModePointResult < Lottery::ScoreLowTon; ++tries) lottery.RollStartLot();
    ASSERT_GE(lottery.DartsModePointResult, Lottery::ScoreLowTon) << "no ton drawn";
    int prize = -1, blank = -1;
    for (int n = 0; n < 10; ++n) (SaveManager::LoadClearGameMedalArray(n) == 1 ? prize : blank) = n;
    ASSERT_GE(prize, 0);
    ASSERT_GE(blank, 0);
    const bool high = SaveManager::LoadDartsResultHattrick() || lottery.DartsModePointResult >= Lottery::ScoreHighTon;
    const MeterAuditRules rules = GameMeterAuditRules();
    // The darts spin's points are decided again too: raised by hand (a
    // high ton's better bonus tables), the spin no longer agrees.
    SpinRecord darts = history.ReadLast(1).front();
    EXPECT_EQ(ReplaySpin(darts), "");
    darts.dartsPoints = *darts.dartsPoints + 60;
    EXPECT_NE(ReplaySpin(darts).find("darts points"), std::string::npos) << ReplaySpin(darts);
    struct Case {
        const char* name;
        int glass;
        int grade;
        bool found;
    } cases[] = {
        {"the prize glass, its grade", prize, high ? 3 : 1, false},
        {"a blank glass, recorded as winning", blank, 3, true},
        {"the prize glass, a higher grade recorded", prize, high ? 0 : 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::MemoryKeyValueStore copy;
        for (const std::string_view log : {SpinHistory::kLog, MedalJournal::kLog}) {
            for (const auto& r : save.Store().ReadRecords(log, 1000)) copy.AppendRecord(log, r.payload);
        }
        MedalJournal copyJournal(copy, clock);
        double balance = SaveManager::LoadHaveMedalNum();
        JournalDetail pick;
        pick.grade = c.grade;
        pick.glass = c.glass;
        copyJournal.AppendMark(MedalCause::GlassPick, balance, pick);
        copyJournal.Append(MedalCause::BonusGame, balance, balance + 7500.0);
        balance += 7500.0;
        const MeterAuditResult audit = MeterAudit::Check(copy, balance, &rules);
        if (!c.found) {
            EXPECT_TRUE(audit.ok) << audit.breakText;
            continue;
        }
        EXPECT_FALSE(audit.ok);
        EXPECT_NE(audit.breakText.find("the glass pick of glass " + std::to_string(c.glass)), std::string::npos)
            << audit.breakText;
        ASSERT_TRUE(audit.provenBalance);
        EXPECT_EQ(MeterAudit::Cents(*audit.provenBalance), MeterAudit::Cents(balance - 7500.0)) << "the bonus game is taken back";
    }
}

// The history checkpoint carries what the logs trim in the audit's order:
// a thousand spins and more, then more journal entries than the journal
// keeps with no spin between them (videos watched one after another),
// which keep the spins a player can recall. The chain still adds up from a
// fresh save's balance, and the causes of the trimmed entries stay.
TEST(HistoryCheckpointTest, EitherLogTrimsIntoOneCheckpointAndTheCausesStay) {
    platform::MemoryKeyValueStore store;
    PlayRulesInto(store, 1020);
    platform::FixedLocalClock clock;
    MedalJournal journal(store, clock);
    ScopedSaveStore attached(store, &journal);
    const double balance = SaveManager::LoadHaveMedalNum();
    for (int i = 0; i < 1005; ++i) journal.AppendMark(MedalCause::VideoStart, balance);

    const auto checkpoint = HistoryCheckpoints::Read(store).checkpoint;
    ASSERT_TRUE(checkpoint);
    const auto spins = store.ReadRecords(SpinHistory::kLog, 5000);
    const auto entries = store.ReadRecords(MedalJournal::kLog, 5000);
    EXPECT_EQ(spins.size(), SpinHistory::kKeep) << "the journal's trim leaves the spins";
    EXPECT_EQ(spins.front().sequence, checkpoint->spinsThrough + 1);
    EXPECT_EQ(entries.front().sequence, checkpoint->journalThrough + 1);
    EXPECT_GT(checkpoint->journalThrough, 0) << "the entries before the oldest kept spin are folded";
    EXPECT_TRUE(checkpoint->anchored);
    EXPECT_EQ(checkpoint->balanceCents, checkpoint->ExpectedBalanceCents());

    const MeterAuditRules rules = GameMeterAuditRules();
    const MeterAuditResult audit = MeterAudit::Check(store, balance, &rules);
    EXPECT_TRUE(audit.ok) << audit.breakText;
    EXPECT_GT(audit.replay.checked, 0u);
    EXPECT_EQ(MedalCauses::Read(store).rewardsExplained, 1005);
}

}  // namespace
