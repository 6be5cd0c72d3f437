// The free spin feature: wild expansion draws, the award size, and the hold
// grid that carries wilds through a series.
#include <string>

#include "persistence/SaveStore.h"
#include "platform/core/Log.h"
#include "rules/Lottery.h"
#include "rules/PayData.h"

using TBX310_LotData::LOT_TABLE_LIST;

namespace {
constexpr int kStateWild = static_cast<int>(WILD_STATE::WILD);
constexpr int kStateHold = static_cast<int>(WILD_STATE::HOLD);
}  // namespace

void Lottery::LotteryWildExpansion() {
    // One draw per reel, from the first reel on.
    const LOT_TABLE_LIST table = WildExpansionTable(totalFreeSpins);
    const LOT_TABLE_LIST tables[PayData::REEL_NUM] = {table, table, table, table, table};
    std::uint32_t kinds[PayData::REEL_NUM];
    LotObj.LotDataEach(tables, 0, kinds, PayData::REEL_NUM);
    for (int reel = 0; reel < PayData::REEL_NUM; ++reel) {
        wildExpansion[reel] = static_cast<int>(kinds[reel]);
        if (wildBrunch) wildBrunch->WildExpantion[reel] = static_cast<int>(kinds[reel]);
    }
}

void Lottery::LotteryFreeSpinGameNum() {
    // The count and the removal of the award mark belong together: a crash
    // between them must not leave a second award to draw.
    platform::StoreTransaction transaction = Saves().Transaction();
    int kind = static_cast<int>(LotObj.LotData(LOT_TABLE_LIST::L_D_13_1, 0));
    if (kind < 0 || kind >= static_cast<int>(FREE_SPIN_GAME_NUM_KIND_TABLE.size())) {
        platform::Log::Error("Lottery: free spin kind " + std::to_string(kind) +
                             " has no count; awarding the first kind");
        kind = 0;
    }
    Saves().SaveFreeSpinGameNum(FREE_SPIN_GAME_NUM_KIND_TABLE[kind]);
    Saves().DeletGetFreeSpinGame();
    transaction.Commit();
}

void Lottery::ClearSeriesSums() {
    Saves().DeletFreeSpinDuringGetMedalSum();
    Saves().DeletFreeSpinDuringGetPaySum();
    seriesMedalSum = 0;
    seriesPaySum = 0;
}

// FindMatch calls this after a free spin is evaluated, so wilds marked in this spin become HOLD
// and WildRewriting shows them as wild from the next free spin on.
void Lottery::WldZgrHoldStateUpdate(int reel) {
    if (reel < 0 || reel >= PayData::REEL_NUM) return;
    for (int row = 2; row >= 0; --row) {
        if (wildZgrHoldState[row][reel] == kStateWild) wildZgrHoldState[row][reel] = kStateHold;
    }
}

// x is the window row, 0 at the bottom, and y is the reel.
int Lottery::GetWildZgrHoldState(int x, int y) const {
    if (x < 0 || x >= PayData::WINDOW_ROW_NUM || y < 0 || y >= PayData::REEL_NUM) {
        return static_cast<int>(WILD_STATE::NONE);
    }
    return wildZgrHoldState[x][y];
}

int Lottery::GetWildHoldPosition(int reel) const {
    using Code = WILD_EXPANSION_LOT_KIND_IN_FREE_SPIN;
    if (reel < 0 || reel >= PayData::REEL_NUM) return static_cast<int>(Code::NONE);
    // Only HOLD counts; a cell still at WILD reads as not held.
    const bool under = wildZgrHoldState[0][reel] == kStateHold;
    const bool center = wildZgrHoldState[1][reel] == kStateHold;
    const bool top = wildZgrHoldState[2][reel] == kStateHold;
    Code code = Code::NONE;
    // Pairs are tested before single rows: with rows 0 and 1 held, testing center first would give
    // CENTER instead of CENTER_AND_UNDER.
    if (top && center) {
        code = Code::TOP_AND_CENTER;  // also when the bottom row is held
    } else if (center && under) {
        code = Code::CENTER_AND_UNDER;
    } else if (top && under) {
        code = Code::TOP_AND_UNDER;
    } else if (center) {
        code = Code::CENTER;
    } else if (top) {
        code = Code::TOP;
    } else if (under) {
        code = Code::UNDER;
    }
    return static_cast<int>(code);
}
