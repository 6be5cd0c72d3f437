/*
 * Brings a save into a state its records can explain before play starts, and keeps it attached to
 * the static SaveManager operations until the session ends. The constructor attaches the store and
 * runs its steps in a fixed order: first a readable balance, then the audit, then the repair of
 * balance, free spins and free medals. The steps read and write through SaveManager, so they need
 * the attachment, and they share audit_ and notices_. If a step throws, the earlier attachment is
 * put back and the exception goes on to the caller.
 */
#include "persistence/SaveSession.h"

#include <algorithm>

#include "persistence/HistoryCheckpoint.h"
#include "persistence/MedalCauses.h"
#include "persistence/SaveManager.h"
#include "platform/core/Log.h"

namespace {

// Uses SaveManager's own text form for a balance, so the amounts in the log lines read alike.
std::string BalanceText(double v) { return SaveManager::DoubleToStringHaveMedalNum(v); }

// The points of a ton, which open the glass game.
constexpr int kTonPoints = 100;

// Sets the saved balance to what the records prove, in one transaction.
void WriteBalance(double balance) {
    auto tx = SaveManager::Transaction();
    SaveManager::SaveHaveMedalNum(balance);
    tx.Commit();
}

}  // namespace

// The initializers note the store and journal attached so far before the body replaces them.
// journal_ is built before saves_, which takes its address and checks that both work on the same
// store.
SaveSession::SaveSession(platform::KeyValueStore& store, const platform::LocalClock& clock,
                         const MeterAuditRules* rules)
    : history_(store, clock),
      journal_(store, clock),
      play_(store, clock),
      saves_(store, &journal_),
      previous_(SaveManager::AttachedStore()),
      previousJournal_(SaveManager::AttachedJournal()) {
    // The recovery steps call the static SaveManager operations, so the session's store has to be
    // attached before the first of them.
    SaveManager::AttachStore(&store, &journal_);
    try {
        // Comes before the audit, which then meets a balance it can read. A balance restored here
        // is also what RecoverBrokenChain loads as the saved one.
        RecoverUnreadableBalance();
        audit_ = MeterAudit::RunAtStartUp(rules);
        if (!audit_.ok) RecoverBrokenChain();
        if (rules) RecoverFreeSpinState(*rules);
        // Runs with or without rules, and last, so a checkpoint mark it writes carries the balance
        // left by the steps above.
        RecoverUncausedMedals();
    } catch (...) {
        // A constructor that throws gets no destructor call, so the attachment is undone here.
        // Otherwise SaveManager would keep a pointer to journal_, which is destroyed with the
        // other members.
        SaveManager::AttachStore(previous_, previousJournal_);
        throw;
    }
}

// Puts back what was attached before, which may be nothing. Sessions that overlap must therefore
// end in the reverse order of their start.
SaveSession::~SaveSession() { SaveManager::AttachStore(previous_, previousJournal_); }

// Restores the balance from the newest record when the key is missing or holds no money text. A
// readable balance is left alone even if it is wrong; comparing it with the records is the audit's
// work.
void SaveSession::RecoverUnreadableBalance() {
    const SaveManager::MoneyState state = SaveManager::HaveMedalNumState();
    if (state == SaveManager::MoneyState::Readable) return;
    const platform::KeyValueStore& store = *SaveManager::AttachedStore();
    // There is no balance to compare yet, so 0.0 stands in for it. Of the result, just the proven
    // balance and its origin are used.
    const MeterAuditResult chain = MeterAudit::Check(store, 0.0);
    if (state == SaveManager::MoneyState::Absent) {
        // No balance and nothing recorded, or a chain that ends on the fresh
        // balance (the debug reset erases the key): a plain fresh start.
        if (!chain.provenBalance || MeterAudit::Cents(*chain.provenBalance) == MeterAudit::Cents(1000.0)) return;
    }
    // An absent balance gets this far only with a proven balance other than 1000.00, so the fresh
    // start at the end of the method is reached by an unreadable one alone.
    const char* what = state == SaveManager::MoneyState::Absent ? "is missing" : "cannot be read";
    if (chain.provenBalance) {
        const std::string amount = BalanceText(*chain.provenBalance);
        platform::Log::Warning(std::string("Save: the medal balance ") + what + "; recovered " + amount +
                               " from the newest record (" + chain.provenFrom + ")");
        WriteBalance(*chain.provenBalance);
        notices_.push_back({.kind = SaveNotice::Kind::BalanceFromRecords, .balance = *chain.provenBalance});
        return;
    }
    platform::Log::Warning(std::string("Save: the medal balance ") + what +
                           " and no play is recorded; starting at 1000.00");
    WriteBalance(1000.0);
    notices_.push_back({.kind = SaveNotice::Kind::BalanceFresh, .balance = 1000.0});
}

// Reports the break in any case, and writes the balance only when the proven one differs in cents.
// With 1200.00 saved and 1150.00 proven, 1150.00 is written and balanceSet is true; with no proven
// balance the saved one stays.
void SaveSession::RecoverBrokenChain() {
    SaveNotice notice{.kind = SaveNotice::Kind::ChainBroken, .log = std::string(audit_.breakLog), .sequence = audit_.breakSequence};
    const double saved = SaveManager::LoadHaveMedalNum();
    // Compared in cents, because two doubles for the same amount may differ in their last bits.
    if (audit_.provenBalance && MeterAudit::Cents(*audit_.provenBalance) != MeterAudit::Cents(saved)) {
        const std::string amount = BalanceText(*audit_.provenBalance);
        platform::Log::Warning("Save: the balance " + BalanceText(saved) + " is set to " + amount +
                               ", what the records prove (" + audit_.provenFrom + ")");
        WriteBalance(*audit_.provenBalance);
        notice.balance = *audit_.provenBalance;
        notice.balanceSet = true;
    }
    notices_.push_back(std::move(notice));
}

// Compares the award mark, the spins left and the two series sums with what the audit proved. An
// owed award or retrigger may be found before or after it was credited, so either state counts as
// explained.
void SaveSession::RecoverFreeSpinState(const MeterAuditRules& rules) {
    const ProvenFreeSpins& proven = audit_.freeSpins;
    if (!proven.known) return;
    const bool flag = SaveManager::LoadGetFreeSpinGame();
    const int left = SaveManager::LoadFreeSpinGameNum();
    // Fallback when the exact count is not proven: a count listed in the rules passes.
    const auto isAward = [&rules](int n) {
        return std::find(rules.awardCounts.begin(), rules.awardCounts.end(), n) != rules.awardCounts.end();
    };
    // What the store may hold, and what it is set to when it holds another.
    bool wantFlag = false;
    int wantLeft = proven.left;
    bool explained;
    if (proven.awardOwed) {
        // The count drawn is the one the award's draw decides again, when
        // the spin can be decided again.
        const bool drawnCount = proven.awardCount ? left == *proven.awardCount : isAward(left);
        explained = (flag && left == 0) || (!flag && drawnCount);
        wantFlag = true;  // the award is drawn again: its count is not proven
        wantLeft = 0;
    } else if (proven.retriggerOwed) {
        // With 3 spins left and a retrigger of 10, the store may hold the mark and 3, or no mark
        // and 13. Another pair is set to 13 without the mark, so the ten cannot be credited again.
        explained = (flag && left == proven.left) || (!flag && left == proven.left + rules.retriggerSpins);
        wantLeft = proven.left + rules.retriggerSpins;  // the ten more, credited once
    } else {
        explained = !flag && left == proven.left;
    }
    std::vector<std::string> found;
    SaveNotice notice{.kind = SaveNotice::Kind::FreeSpinState};
    using Finding = SaveNotice::Finding;
    if (!explained) {
        found.push_back("free spins left " + std::to_string(left) + (flag ? " with an award mark" : "") +
                        ", where the records leave " + std::to_string(wantLeft) + (wantFlag ? " with an award to draw" : ""));
        notice.findings.push_back(
            {.what = Finding::What::FreeSpinsLeft, .found = left, .proven = wantLeft, .foundMark = flag, .provenMark = wantFlag});
    }
    const double sum = SaveManager::LoadFreeSpinDuringGetMedalSum();
    const double pay = SaveManager::LoadFreeSpinDuringGetPaySum();
    // The two sums are judged together: if one differs in cents, both are written again below.
    const bool sumsWrong = proven.sumKnown && (MeterAudit::Cents(sum) != MeterAudit::Cents(proven.medalSum) ||
                                               MeterAudit::Cents(pay) != MeterAudit::Cents(proven.paySum));
    if (sumsWrong) {
        found.push_back("a series sum of " + BalanceText(sum) + ", where its spins won " + BalanceText(proven.medalSum));
        notice.findings.push_back({.what = Finding::What::SeriesSum, .foundMedals = sum, .provenMedals = proven.medalSum});
    }
    if (found.empty()) return;
    std::string what;
    for (const std::string& f : found) what += (what.empty() ? "" : "; ") + f;
    platform::Log::Warning("Save: the free spin state does not follow from the records (" + what +
                           "); set to what they prove");
    // Mark, count and sums change in one transaction, since a mark without its matching count
    // would be a state the records do not explain.
    auto tx = SaveManager::Transaction();
    if (!explained) {
        if (wantFlag) {
            SaveManager::SaveGetFreeSpinGame();
        } else {
            SaveManager::DeletGetFreeSpinGame();
        }
        if (wantLeft > 0) {
            SaveManager::SaveFreeSpinGameNum(wantLeft);
        } else {
            // A missing count reads as 0, so deleting the key stores zero spins left.
            SaveManager::DeletFreeSpinGameNum();
        }
    }
    if (sumsWrong) {
        SaveManager::SaveFreeSpinDuringGetMedalSum(proven.medalSum);
        SaveManager::SaveFreeSpinDuringGetPaySum(proven.paySum);
    }
    tx.Commit();
    notices_.push_back(std::move(notice));
}

// Holds the values that promise free medals against the causes on record. It either accepts them
// once with a mark or cuts them down to what the causes explain.
void SaveSession::RecoverUncausedMedals() {
    const MedalCauseLedger causes = MedalCauses::Read(*SaveManager::AttachedStore());
    const int rewards = SaveManager::LoadRewardVideoPending();
    const int bonus = SaveManager::LoadDartsScoreResult();
    const int stage = SaveManager::LoadDartsModeStage();
    const platform::KeyValueStore& store = *SaveManager::AttachedStore();
    // One record in one of the three logs is enough to show that the save was played.
    const bool played = !store.ReadRecords(SpinHistory::kLog, 1).empty() || !store.ReadRecords(MedalJournal::kLog, 1).empty() ||
                        !store.ReadRecords(HistoryCheckpoints::kLog, 1).empty();
    if (!causes.marked && played) {
        // A save of play from before the causes were kept: what it holds is
        // accepted once as it is, and from this mark on every free medal
        // needs its cause. (A darts mode whose throws made a ton may still
        // go on to its glass game.)
        const int stageAccepted =
            stage == SaveManager::DARTS_MODE_STAGE_THROWS && SaveManager::LoadDartsPointAll() >= kTonPoints
                ? SaveManager::DARTS_MODE_STAGE_GLASS_GAME
                : stage;
        auto tx = SaveManager::Transaction();
        journal_.AppendMark(MedalCause::Checkpoint, SaveManager::LoadHaveMedalNum(), JournalDetail::Accepted(bonus, rewards, stageAccepted));
        tx.Commit();
        platform::Log::Info("Save: free medals are journaled with their causes from here on; taken up as it was (" +
                            std::to_string(rewards) + " video rewards owed, bonus game " + std::to_string(bonus) +
                            ", darts mode stage " + std::to_string(stage) + ")");
        return;
    }
    if (!causes.marked) {
        // A new save (or one whose every record is gone): nothing is owed,
        // and the mark starts the causes' record.
        auto tx = SaveManager::Transaction();
        journal_.AppendMark(MedalCause::Checkpoint, SaveManager::LoadHaveMedalNum(), JournalDetail::Accepted(0, 0, 0));
        tx.Commit();
    }
    // A new save comes here too, after its mark. Its values are checked against the causes as they
    // were read before that mark.
    std::vector<std::string> refused;
    SaveNotice notice{.kind = SaveNotice::Kind::RewardRefused};
    using Finding = SaveNotice::Finding;
    auto tx = SaveManager::Transaction();
    // Lowers only: 3 owed with 1 explained becomes 1, while fewer owed than explained stays. An
    // explained count of 0 removes the key.
    if (rewards > causes.rewardsExplained) {
        refused.push_back(std::to_string(rewards) + " video rewards owed where the journal shows " +
                          std::to_string(causes.rewardsExplained) + " videos watched and not paid");
        notice.findings.push_back({.what = Finding::What::VideoRewards, .found = rewards, .proven = causes.rewardsExplained});
        SaveManager::SaveRewardVideoPending(causes.rewardsExplained);
    }
    // The grade has to match exactly, so a lower grade than the one won is refused as well.
    if (bonus > 0 && bonus != causes.bonusGrade) {
        refused.push_back("a bonus game of grade " + std::to_string(bonus) + " that no glass pick won");
        notice.findings.push_back({.what = Finding::What::BonusGame, .found = bonus});
        SaveManager::DeletDartsScoreResult();
    }
    if (stage > 0) {
        const int points = SaveManager::LoadDartsPointAll();
        if (stage > causes.dartsStage) {
            refused.push_back("a darts mode at stage " + std::to_string(stage) + " that no spin explains");
            notice.findings.push_back({.what = Finding::What::DartsStage, .found = stage});
            // Without its key the stage reads as 0, which ends the darts mode. The stored points
            // remain but no longer lead to a glass game.
            SaveManager::DeletDartsModeStage();
        } else if (causes.dartsPoints && points != *causes.dartsPoints) {
            refused.push_back("darts points " + std::to_string(points) + " where the spin drew " +
                              std::to_string(*causes.dartsPoints));
            notice.findings.push_back({.what = Finding::What::DartsPoints, .found = points, .proven = *causes.dartsPoints});
            SaveManager::DeletDartsModeStage();
        }
    }
    // The commit comes before the log line and the notice, so a write that throws leaves neither
    // behind.
    tx.Commit();
    if (refused.empty()) return;
    std::string what;
    for (const std::string& r : refused) what += (what.empty() ? "" : "; ") + r;
    platform::Log::Warning("Save: refused what no record explains (" + what + "); it is not paid");
    notices_.push_back(std::move(notice));
}
