// The rules object's construction, links and the shared helpers of its
// lotteries. The spin itself is in LotterySpin.cpp, the evaluation in
// LotteryFindMatch.cpp, the bet in LotteryBet.cpp and the free spin feature in
// LotteryFreeSpin.cpp.
#include "rules/Lottery.h"

#include "persistence/SaveManager.h"
#include "persistence/SaveStore.h"
#include "rules/MoneyRules.h"
#include "rules/PayData.h"

static_assert(Lottery::defaultReelStopPos == SaveManager::DEFAULT_REEL_STOP_POS,
              "the save store's default stops must be the rules object's");
static_assert(SaveManager::BET_STEP_NUM == PayData::BET_STEP_NUM, "the save store checks bet steps against the table");
static_assert(SaveManager::REEL_STRIP_LENGTH == PayData::REEL_CELL_NUM &&
                  SaveManager::REEL_STRIP_LENGTH == PayData::FREE_SPIN_REEL_CELL_NUM,
              "the save store checks stop positions against the strips");

namespace {
// Keeps the own shared stream apart from the draw's stream of the same seed.
constexpr std::uint64_t kSharedStreamSalt = 0x9E3779B97F4A7C15ull;
}  // namespace

Lottery::Lottery()
    : LotObj(), ownSharedRandom_(platform::RandomGenerator::FromEntropy()) {
    sharedRandom_ = &*ownSharedRandom_;
    ReserveResultLists();
}

Lottery::Lottery(std::uint64_t seed)
    : LotObj(seed), ownSharedRandom_(std::in_place, seed ^ kSharedStreamSalt) {
    sharedRandom_ = &*ownSharedRandom_;
    ReserveResultLists();
}

Lottery::Lottery(std::uint64_t seed, platform::RandomGenerator& shared)
    : LotObj(seed), sharedRandom_(&shared) {
    ReserveResultLists();
}

void Lottery::ReserveResultLists() {
    // At most one entry per pay line, so a spin never grows them.
    bingoList.reserve(25);
    typeList.reserve(25);
    countList.reserve(25);
}

int Lottery::FirstIndexReaching(std::span<const int> weights, int r) {
    int sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (sum >= r) return static_cast<int>(i);
    }
    return -1;
}

SaveStore& Lottery::Saves() const { return saves ? *saves : SaveManager::Attached(); }

int Lottery::CurrentTotalFreeSpins() const {
    return slotMachine ? slotMachine->GetTotalFreeSpins() : totalFreeSpins;
}
