// The darts mode: whether a spin enters it, the three throws and their
// points, the hostess's motion for each throw, and the deal of the glass
// game that a ton (100 or more) opens. Everything is decided and saved at the
// spin that enters the mode; the darts scene only plays back what was saved.
#include <algorithm>
#include <string>

#include "persistence/SaveManager.h"
#include "persistence/SaveStore.h"
#include "platform/core/Log.h"
#include "rules/DartsMode_YakuDat.h"
#include "rules/Lottery.h"

using TBX310_LotData::LOT_TABLE_LIST;

namespace {
constexpr int kBull = static_cast<int>(DARTS_BORD_ARRY::BULL);
constexpr int kMiss = static_cast<int>(DARTS_BORD_ARRY::ZERO);
constexpr int kBoardFields = static_cast<int>(DARTS_BORD_ARRY::MAX);
// What a motion draw gives when its weights run out first.
constexpr int kNoMotion = 256;
// A glass position not yet dealt.
constexpr int kNoGlass = 99;
constexpr int kGlassNum = 10;
// Far beyond what ten equal weights ever need (about 29 draws on average);
// only a table with an unreachable glass gets there.
constexpr int kMaxGlassDraws = 100000;
}  // namespace

void Lottery::ChangeDartsModeLot() {
    // Counted after the spin's own evaluation, so the last free spin of a
    // series may enter the mode but no other free spin can.
    if (totalFreeSpins != 0) return;
    LotteryGotoDartsMode();
    if (nowDartsMode) DartsPointLot();
}

void Lottery::LotteryGotoDartsMode() {
    if (!dartsModeWeight) {
        nowDartsMode = LotObj.LotData(LOT_TABLE_LIST::L_D_14_1, 0) == 1;
        return;
    }
    // The row {10000 - w, w} drawn as every table row is: one number r from
    // 1 to 9999, outcome 1 once the running sum passes r.
    const int w = std::clamp(*dartsModeWeight, 0, 10000);
    const int r = 1 + static_cast<int>(LotObj.test_random.Below(9999u));
    nowDartsMode = w > 0 && r >= 10000 - w;
}

void Lottery::DartsPointLot() {
    for (int t = 0; t < 3; ++t) {
        int field = LotteryDartsWinningNumber();
        if (field < 0 || field >= kBoardFields) {
            // The board table has spare columns past the last field; a table
            // that weighs them must not read past the points table.
            platform::Log::Error("Lottery: darts board field " + std::to_string(field) +
                                 " is not on the board; scoring it as a miss");
            field = kMiss;
        }
        DartsWinningNum[t] = field;
    }
    ScoreDartsThrows();
}

void Lottery::ScoreDartsThrows() {
    for (int t = 0; t < 3; ++t) {
        const int field = DartsWinningNum[t] >= 0 && DartsWinningNum[t] < kBoardFields ? DartsWinningNum[t] : kMiss;
        DartsWinningNum[t] = field;
        DartsModePoint[t] = DartsMode_YakuDat::DARTS_POINT_TBL[field];
    }
    DartsModePointResult = DartsModePoint[0] + DartsModePoint[1] + DartsModePoint[2];

    // The shared generator is drawn in this order: all throw motions, then
    // all joy motions, then all mortification motions.
    for (int t = 0; t < 3; ++t) DartsModeThrowMotion[t] = DartsModeMotionLottery(DartsModePoint[t]);
    for (int t = 0; t < 3; ++t) DartsModeJoyMotion[t] = DartsModeJoyMotionLottery(DartsModePoint[t]);
    for (int t = 0; t < 3; ++t) DartsModeMortifyMotion[t] = DartsModeMortifyMotionLottery(DartsModePoint[t]);
    for (int t = 0; t < 3; ++t) DartsModeResultMotion[t] = SetDartsModeResultMotion(DartsModePoint[t]);

    Saves().SaveDartsThrowOne(DartsModeThrowMotion[0]);
    Saves().SaveDartsThrowTwo(DartsModeThrowMotion[1]);
    Saves().SaveDartsThrowThree(DartsModeThrowMotion[2]);
    Saves().SaveDartsJoyOne(DartsModeJoyMotion[0]);
    Saves().SaveDartsJoyTwo(DartsModeJoyMotion[1]);
    Saves().SaveDartsJoyThree(DartsModeJoyMotion[2]);
    Saves().SaveDartsMortifyOne(DartsModeMortifyMotion[0]);
    Saves().SaveDartsMortifyTwo(DartsModeMortifyMotion[1]);
    Saves().SaveDartsMortifyThree(DartsModeMortifyMotion[2]);
    Saves().SaveDartsResultMotionOne(DartsModeResultMotion[0]);
    Saves().SaveDartsResultMotionTwo(DartsModeResultMotion[1]);
    Saves().SaveDartsResultMotionThree(DartsModeResultMotion[2]);
    Saves().SaveDartsPointOne(DartsModePoint[0]);
    Saves().SaveDartsPointTwo(DartsModePoint[1]);
    Saves().SaveDartsPointThree(DartsModePoint[2]);
    Saves().SaveDartsPointAll(DartsModePointResult);
    Saves().DeletDartsResultHattrick();
    // The fields hit, so the darts scene lands each dart where it was drawn,
    // and the mark that a darts mode is under way, so a restart before it
    // was played goes back to it.
    Saves().SaveDartsWinningNumOne(DartsWinningNum[0]);
    Saves().SaveDartsWinningNumTwo(DartsWinningNum[1]);
    Saves().SaveDartsWinningNumThree(DartsWinningNum[2]);
    Saves().SaveDartsModeStage(SaveManager::DARTS_MODE_STAGE_THROWS);

    DartsModScoreResult();
}

int Lottery::LotteryDartsWinningNumber() {
    return static_cast<int>(LotObj.LotData(LOT_TABLE_LIST::L_D_20_1, 0));
}

namespace {
// Index + 1 of the drawn motion, so 0 stays "no motion" in the save.
int MotionDraw(Lottery& lottery, std::span<const int> weights) {
    const int index = Lottery::FirstIndexReaching(weights, lottery.SharedDraw1To9999());
    return index < 0 ? kNoMotion : index + 1;
}
}  // namespace

int Lottery::DartsModeMotionLottery(int point) {
    if (point <= ThrowDartsLotteryThreshold) return 1;
    return MotionDraw(*this, DARTS_MODE_THROW_PAT);
}

int Lottery::DartsModeJoyMotionLottery(int point) {
    if (point <= PlayJoyThreshold) return 1;
    return MotionDraw(*this, DARTS_MODE_JOY_PAT);
}

int Lottery::DartsModeMortifyMotionLottery(int point) {
    if (point >= PlayMortifyingThreshold) return 1;
    return MotionDraw(*this, DARTS_MODE_MORTIFY_PAT);
}

int Lottery::SetDartsModeResultMotion(int point) {
    if (point > PlayJoyThreshold) return 1;         // joy
    if (point >= PlayMortifyingThreshold) return 3;  // plain
    return 2;                                        // mortified
}

void Lottery::DartsModScoreResult() {
    if (DartsWinningNum[0] == kBull && DartsWinningNum[1] == kBull && DartsWinningNum[2] == kBull) {
        Saves().SaveDartsResultHattrick(1);
    }
    if (DartsModePointResult >= ScoreLowTon) LotteryClearGameManager();
}

void Lottery::LotteryClearGameManager() {
    Saves().DeletClearGameMedalArray();

    // A fresh order every deal: a rules object that deals again (a long
    // simulator run) must not replay the previous order.
    CLEAR_GAME_GLASS_ARRAY.fill(kNoGlass);
    int filled = 0;
    for (int draws = 0; filled < kGlassNum && draws < kMaxGlassDraws; ++draws) {
        const int glass = FirstIndexReaching(CLEAR_GAME_LOT_TABLE, SharedDraw1To9999());
        if (glass < 0 || glass >= kGlassNum) continue;
        bool dealt = false;
        for (int n = 0; n < filled; ++n) dealt = dealt || CLEAR_GAME_GLASS_ARRAY[n] == glass;
        if (!dealt) CLEAR_GAME_GLASS_ARRAY[filled++] = glass;
    }
    if (filled < kGlassNum) {
        platform::Log::Error("Lottery: the glass weights leave a glass undrawable; dealing the rest in order");
        for (int glass = 0; glass < kGlassNum && filled < kGlassNum; ++glass) {
            bool dealt = false;
            for (int n = 0; n < filled; ++n) dealt = dealt || CLEAR_GAME_GLASS_ARRAY[n] == glass;
            if (!dealt) CLEAR_GAME_GLASS_ARRAY[filled++] = glass;
        }
    }

    const std::array<int, 10>* cards = &CLEAR_GAME_LOW_TON_TABLE;
    if (Saves().LoadDartsResultHattrick()) {
        cards = &CLEAR_GAME_HATTRICK_TABLE;
    } else if (Saves().LoadDartsPointAll() >= ScoreHighTon) {
        cards = &CLEAR_GAME_HIGHT_TON_TABLE;
    }
    for (int n = 0; n < kGlassNum; ++n) {
        Saves().SaveClearGameMedalArray(n, (*cards)[CLEAR_GAME_GLASS_ARRAY[n]]);
    }
}
