#include "rules/SpinReplay.h"

#include <cmath>
#include <memory>
#include <tuple>

#include "persistence/SaveManager.h"
#include "persistence/ScopedSaveStore.h"
#include "rules/Lottery.h"
#include "rules/LotteryDebugLink.h"
#include "rules/MoneyRules.h"
#include "rules/PayData.h"

namespace {

std::int64_t Cents(double v) { return static_cast<std::int64_t>(std::nearbyint(v * 100.0)); }

std::string Stops(const std::array<int, 5>& s) {
    std::string out;
    for (int v : s) out += (out.empty() ? "" : ",") + std::to_string(v);
    return out;
}

// One rules object for the whole replay, on a scratch store: each record
// sets what its spin starts from.
struct Replayer {
    Replayer() : lottery(1, shared) {
        lottery.debugFunc = &debug;
        lottery.spinHistory = false;
    }
    platform::RandomGenerator shared{1};
    Lottery lottery;
    LotteryDebugLink debug;
};

}  // namespace

std::string ReplaySpin(const SpinRecord& r) {
    if (!r.drawState || !r.sharedState) return "the record carries no generator state";
    if (r.betStep < 0 || r.betStep >= PayData::BET_STEP_NUM) return "bet step " + std::to_string(r.betStep) + " is not one";
    static thread_local std::unique_ptr<Replayer> replayer;
    if (!replayer) replayer = std::make_unique<Replayer>();
    ScopedSaveStore scratch;
    Lottery& l = replayer->lottery;
    l.LotObj.test_random = platform::RandomGenerator::FromState(*r.drawState);
    replayer->shared = platform::RandomGenerator::FromState(*r.sharedState);
    l.money = r.balanceBefore;
    l.betIndex = r.betStep;
    l.bet = PayData::bettingTable[r.betStep];
    l.lineNum = PayData::LINE_NUM;
    l.totalBet = l.bet * l.lineNum;
    // A free spin starts with one more left than it leaves.
    l.totalFreeSpins = r.spinState == 1 ? r.freeSpinsLeft + 1 : 0;
    l.NowSpinState = r.spinState;
    l.wildZgrHoldState = {};
    replayer->debug.FollowLottery = !r.forced;
    if (r.forced) replayer->debug.reelStopPos = r.stops;
    l.RollStartLot();

    if (l.NowSpinState != r.spinState) return "spin state " + std::to_string(l.NowSpinState) + ", recorded " + std::to_string(r.spinState);
    if (l.reelStopPos != r.stops) return "stops " + Stops(l.reelStopPos) + ", recorded " + Stops(r.stops);
    // The raw window, and the judged one (wilds expanded; the replay starts
    // each spin with no held wilds, as the game plays).
    for (auto [what, window, grid] : {std::tuple{"window", &r.window, &l.zgrCountArry},
                                      std::tuple{"judged window", &r.judged, &l.winJudgeZgr}}) {
        if (!*window) continue;
        for (std::size_t row = 0; row < 3; ++row) {
            for (std::size_t reel = 0; reel < 5; ++reel) {
                if ((*grid)[row][reel] != (**window)[row * 5 + reel]) {
                    return std::string("the ") + what + " differs at row " + std::to_string(row) + ", reel " +
                           std::to_string(reel + 1);
                }
            }
        }
    }
    if (l.totalScore != r.totalScore) return "score " + std::to_string(l.totalScore) + ", recorded " + std::to_string(r.totalScore);
    if (r.freeSpinsWon && (l.totalScatter >= 3) != *r.freeSpinsWon) return "free spins won differ";
    if (l.totalFreeSpins != r.freeSpinsLeft) {
        return "free spins left " + std::to_string(l.totalFreeSpins) + ", recorded " + std::to_string(r.freeSpinsLeft);
    }
    // The balance after the spin's own settlement (a series credit that
    // comes with a last free spin is the journal's, not the record's).
    const double win = static_cast<double>(l.bet * static_cast<float>(l.totalScore));
    const double after = r.spinState == 1 ? r.balanceBefore
                                          : SettleMoney(SettleMoney(r.balanceBefore - static_cast<double>(l.totalBet)) + win);
    if (Cents(after) != Cents(r.balanceAfter)) {
        return "balance after " + SaveManager::DoubleToStringHaveMedalNum(after) + ", recorded " +
               SaveManager::DoubleToStringHaveMedalNum(r.balanceAfter);
    }
    return {};
}

