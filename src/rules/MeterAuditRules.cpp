#include "rules/MeterAuditRules.h"

#include "persistence/SaveManager.h"
#include "rules/Lottery.h"
#include "rules/PayData.h"

MeterAuditRules GameMeterAuditRules() {
    MeterAuditRules rules;
    rules.lines = PayData::LINE_NUM;
    rules.betSteps.assign(std::begin(PayData::bettingTable), std::end(PayData::bettingTable));
    const Lottery::FreeSpinCounts counts = Lottery::FREE_SPIN_GAME_NUM_KIND_DEFAULT;
    rules.awardCounts.assign(counts.begin(), counts.end());
    rules.retriggerSpins = Lottery::kRetriggerFreeSpins;
    rules.balanceCap = kMoneyCeiling;
    rules.freshBalance = 1000.0;
    return rules;
}
