/*
 * Sets up one rules object on its own store and generators, then plays it spin by spin; the caller
 * decides when a free spin series starts, grows and ends.
 */
#include "LotteryMachine.h"

#include <utility>

namespace {
// A balance no run can exhaust: the simulator measures the machine, not a
// player's bankroll, so the stake check of the controller never bites.
constexpr double kStartBalance = 1e11;
}  // namespace

LotteryMachine::LotteryMachine(const Options& options, std::unique_ptr<platform::KeyValueStore> store,
                               const platform::RandomGenerator& draw, const platform::RandomGenerator& shared)
    : store_(std::move(store)), saves_(*store_), shared_(shared), lottery_(0, shared_) {
    lottery_.saves = &saves_;
    lottery_.LotObj.test_random = draw;
    lottery_.heldWilds = options.heldWilds;
    lottery_.spinHistory = false;
    lottery_.saveState = false;
    // The bet step has to be in the store before Start runs, and the balance is set after both
    // start calls so that theirs does not stand.
    saves_.SavePlayBetNum(options.betStep);
    lottery_.Start();
    lottery_.LotteryInitialize();
    lottery_.money = kStartBalance;
    lottery_.slotMachine = &link_;
}

SimSpin LotteryMachine::Spin() {
    lottery_.RollStartLot();
    return SimSpin{lottery_.totalScore, lottery_.BonusScore + lottery_.FreespinScore, lottery_.IsFreeSpinIrruptive(),
                   lottery_.nowDartsMode};
}

void LotteryMachine::StartSeries() {
    // The old count is dropped first; the draw leaves its award in the store, from where it is
    // read back.
    saves_.DeletFreeSpinGameNum();
    lottery_.LotteryFreeSpinGameNum();
    lottery_.totalFreeSpins = saves_.LoadFreeSpinGameNum();
}

void LotteryMachine::Retrigger() { lottery_.totalFreeSpins += Lottery::kRetriggerFreeSpins; }

void LotteryMachine::EndSeries() {
    lottery_.seriesMedalSum = 0;
    lottery_.seriesPaySum = 0;
    lottery_.NowSpinState = static_cast<int>(SPIN_STATE::NORMAL);
}
