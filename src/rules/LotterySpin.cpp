// The spin decision: per-spin reset, spin state, stop draws and their saving,
// in the order that fixes which generator number each decision receives.
#include <exception>

#include "persistence/SaveStore.h"
#include "rules/Lottery.h"
#include "rules/PayData.h"

using TBX310_LotData::LOT_TABLE_LIST;

void Lottery::RollStartLot() {
    // What a failed spin must give back: the store rolls its writes back, and
    // the rules object returns to the state those writes described.
    const MachineState before = *this;
    // The generators as this spin finds them, for its record: what a replay
    // needs to decide the spin again. Only the game keeps a history.
    if (spinHistory) {
        drawStateBefore_ = LotObj.test_random.GetState();
        sharedStateBefore_ = sharedRandom_->GetState();
    }
    try {
        platform::StoreTransaction transaction =
            Saves().Transaction(platform::StoreTransaction::CommitOrThrow{});
        SetReelStopDeme();
        ChangeDartsModeLot();
        AppendMeterRecords(before.money);
        if (slotMachine) slotMachine->SaveSpinMarks();
        transaction.Commit();
    } catch (...) {
        static_cast<MachineState&>(*this) = before;
        throw;
    }
}

void Lottery::SetReelStopDeme() {
    RollStartInit();

    BeforeSpinState = NowSpinState;
    NowSpinState = static_cast<int>(CurrentTotalFreeSpins() != 0 ? SPIN_STATE::FREE : SPIN_STATE::NORMAL);

    LotteryWildExpansion();
    LotteryReelStopPos();
    FindMatch();
    SettleSpin();
    if (saveState) SaveSpinState();

    if (NowSpinState == static_cast<int>(SPIN_STATE::FREE)) {
        LotteryInFreeSpinProduct();
    } else {
        LotteryYokokuDirection();
    }
}

void Lottery::RollStartInit() {
    wildExpansion.fill(0);
    wildStopPos.fill(255);

    nowDartsMode = false;
    DartsModePoint.fill(0);
    DartsWinningNum.fill(0);
    DartsModeThrowMotion.fill(0);
    DartsModeJoyMotion.fill(0);
    DartsModeMortifyMotion.fill(0);
    DartsModeResultMotion.fill(0);
    DartsModePointResult = 0;

    CutInPattern = 0;
    CutInExpantion = false;
    wakuEfYokokuResult = 0;
    heartEffectYokokuResult = 0;
    lotWildAoriResult = 0;
    DartsYokokuResult = 0;
    reelAoriPattern = 0;
    teisiAoriResult = 0;
    SlowAoriKomaResult.fill(0);
}

void Lottery::LotteryReelStopPos() {
    // One draw per reel, from the first reel on.
    LOT_TABLE_LIST tables[PayData::REEL_NUM];
    for (int reel = 0; reel < PayData::REEL_NUM; ++reel) tables[reel] = ReelStopTable(NowSpinState, reel);
    std::uint32_t stops[PayData::REEL_NUM];
    LotObj.LotDataEach(tables, 0, stops, PayData::REEL_NUM);
    for (int reel = 0; reel < PayData::REEL_NUM; ++reel) reelStopPos[reel] = static_cast<int>(stops[reel]);
    if (debugFunc && !debugFunc->FollowLottery) {
        // The panel steps positions up without a limit; a reel has 60, so
        // the forced stop is its position on the strip. Wrapping here keeps
        // the evaluation, the saved stop and the reel columns on one window.
        for (int reel = 0; reel < PayData::REEL_NUM; ++reel) {
            reelStopPos[reel] = PayData::WrapPosition(debugFunc->reelStopPos[reel]);
        }
    }
}

int Lottery::LotteryNormalReelStop() {
    return static_cast<int>(LotObj.LotData(LOT_TABLE_LIST::L_D_10_1, 0));
}

int Lottery::LotteryFreeSpinReelStop() {
    return static_cast<int>(LotObj.LotData(LOT_TABLE_LIST::L_D_11_1, 0));
}
