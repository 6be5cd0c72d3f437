#include "LotteryMachine.h"

#include <utility>

#include "persistence/SaveManager.h"

namespace {
// A balance no run can exhaust: the simulator measures the machine, not a
// player's bankroll, so the stake check of the controller never bites.
constexpr double kStartBalance = 1e11;
}  // namespace

LotteryMachine::LotteryMachine(const Options& options, std::unique_ptr<platform::KeyValueStore> store,
                               const platform::RandomGenerator& draw, const platform::RandomGenerator& shared)
    : store_(std::move(store)), previousStore_(SaveManager::AttachedStore()), shared_(shared), lottery_(0, shared_) {
    SaveManager::AttachStore(store_.get());
    lottery_.LotObj.test_random = draw;
    lottery_.heldWilds = options.heldWilds;
    lottery_.spinHistory = false;
    lottery_.saveState = false;
    SaveManager::SavePlayBetNum(options.betStep);
    lottery_.Start();
    lottery_.LotteryInitialize();
    lottery_.money = kStartBalance;
    lottery_.slotMachine = &link_;
}

LotteryMachine::~LotteryMachine() { SaveManager::AttachStore(previousStore_); }

SimSpin LotteryMachine::Spin() {
    lottery_.RollStartLot();
    return SimSpin{lottery_.totalScore, lottery_.BonusScore + lottery_.FreespinScore, lottery_.IsFreeSpinIrruptive(),
                   lottery_.nowDartsMode};
}

void LotteryMachine::StartSeries() {
    SaveManager::DeletFreeSpinGameNum();
    lottery_.LotteryFreeSpinGameNum();
    lottery_.totalFreeSpins = SaveManager::LoadFreeSpinGameNum();
}

void LotteryMachine::Retrigger() { lottery_.totalFreeSpins += Lottery::kRetriggerFreeSpins; }

void LotteryMachine::EndSeries() {
    lottery_.seriesMedalSum = 0;
    lottery_.seriesPaySum = 0;
    lottery_.NowSpinState = static_cast<int>(SPIN_STATE::NORMAL);
}
