#include "rules/MeterAuditRules.h"

#include "persistence/SaveManager.h"
#include "rules/Lottery.h"
#include "rules/PayData.h"
#include "rules/SpinReplay.h"

#include <cmath>

MeterAuditRules GameMeterAuditRules() {
    MeterAuditRules rules;
    rules.lines = PayData::LINE_NUM;
    rules.betSteps.assign(std::begin(PayData::bettingTable), std::end(PayData::bettingTable));
    const Lottery::FreeSpinCounts counts = Lottery::FREE_SPIN_GAME_NUM_KIND_DEFAULT;
    rules.awardCounts.assign(counts.begin(), counts.end());
    rules.retriggerSpins = Lottery::kRetriggerFreeSpins;
    rules.balanceCap = kMoneyCeiling;
    rules.freshBalance = 1000.0;
    rules.replay = [](const std::vector<SpinRecord>& spins, std::int64_t chainFrom) {
        ReplayFinding finding;
        const SpinRecord* previous = nullptr;
        ReplayedSpin replayed;
        SpinReplayer replayer;
        for (const SpinRecord& r : spins) {
            // Not checked, never a mismatch: a record without generator
            // states, or one decided under a machine model other than the
            // one read now (its draws would mean other symbols).
            if (!r.drawState || !r.sharedState || !OtherModelRefusal(r).empty()) {
                ++finding.unchecked;
                if (r.drawState && r.sharedState) ++finding.otherModel;
                previous = nullptr;
                continue;
            }
            // The chain runs between neighbours from the first record made
            // since it was kept.
            std::string wrong;
            if (previous && previous->sequence + 1 == r.sequence && previous->sequence >= chainFrom) {
                wrong = FollowsInChain(*previous, replayed, r);
            }
            const std::string decided = replayer.Replay(r, &replayed);
            if (wrong.empty()) wrong = decided;
            if (!decided.empty()) {
                // Whatever the record claims beyond what its spin pays is
                // not proven by the play.
                const std::int64_t claimed = static_cast<std::int64_t>(std::nearbyint(replayed.claimedMoves * 100.0));
                const std::int64_t paid = static_cast<std::int64_t>(std::nearbyint(replayed.moves * 100.0));
                if (claimed > paid) finding.overclaims.push_back({r.sequence, r.spinState == 1, claimed - paid});
            } else {
                ++finding.checked;
                if (!replayed.glassGrades.empty()) finding.glassGrades.emplace_back(r.sequence, replayed.glassGrades);
            }
            if (!wrong.empty() && !finding.brokenAt) {
                finding.brokenAt = r.sequence;
                finding.broken = wrong;
            }
            previous = decided.empty() ? &r : nullptr;
        }
        return finding;
    };
    rules.bonusPays = [](const JournalRecord& payment) -> std::optional<std::int64_t> {
        const auto paid = ReplayBonusDraw(payment.detail);
        if (!paid) return std::nullopt;
        return payment.cause == MedalCause::Jackpot ? paid->jackpotCents : paid->panelCents;
    };
    // The bonus rules object keeps the default total bet of 25 lines of 1.
    const float bonusTotalBet = MachineState{}.totalBet;
    for (float multiplier : {Lottery::BonusGetMedal01, Lottery::BonusGetMedal02, Lottery::BonusGetMedal03}) {
        rules.bonusAmounts.push_back(static_cast<std::int64_t>(std::nearbyint(static_cast<double>(bonusTotalBet * multiplier) * 100.0)));
    }
    for (float jackpot : {Lottery::jackpotChanceMini, Lottery::jackpotChanceMega, Lottery::jackpotChanceGiga}) {
        rules.bonusAmounts.push_back(static_cast<std::int64_t>(std::nearbyint(static_cast<double>(jackpot) * 100.0)));
    }
    rules.awardCount = [](const SpinRecord& awardSpin) -> std::optional<int> {
        ReplayedSpin replayed;
        if (!ReplaySpin(awardSpin, &replayed).empty()) return std::nullopt;
        return replayed.awardCount;
    };
    return rules;
}
