// The teases of a free spin, chosen after its outcome is fixed: a winning
// spin may be presented through its wilds (a slow tease on the reels that
// hold them, or darts thrown at the reels that show them), otherwise by an
// ordinary stop tease; then the slow-tease lengths and the heart effect.
// Free spins have no cut-in and no frame effect.
#include <iterator>

#include "rules/Lottery.h"
#include "rules/LotteryYokokuTypes.h"
#include "rules/PayData.h"
#include "rules/ReelAoriPattern.h"
#include "rules/SYMBOL_TYPE.h"

using TBX310_LotData::LOT_TABLE_LIST;

namespace {
// lotWildAoriResult: how a winning free spin is presented.
constexpr int kStopTease = 0;
constexpr int kDartsNotice = 1;
constexpr int kWildSlow = 2;

// The row of the slow-tease length tables for a reel whose judged window
// holds a wild, whatever the koma row.
constexpr int kWildReelKomaRow = 7;

// The stop tease pattern of each column of the stop tease table; any other
// column is NORMALROTATE.
constexpr ReelAoriPattern kTeisiAoriBranch[] = {
    ReelAoriPattern::NORMALROTATE,      ReelAoriPattern::WILD_SLOW,
    ReelAoriPattern::RVERSE_STOP,       ReelAoriPattern::FREEDOME_AORI,
    ReelAoriPattern::PAT_5,             ReelAoriPattern::PAT_SLOW_4_AORI,
    ReelAoriPattern::PAT_SLOW_4_5_AORI, ReelAoriPattern::PAT_KAKUTEI_FREESPIN,
    ReelAoriPattern::PAT_HIGH_4_AORI,   ReelAoriPattern::PAT_HIGH_4_5_AORI,
};
constexpr int kTeisiAoriBranchNum = static_cast<int>(std::size(kTeisiAoriBranch));

// The darts pattern for the set of reels 2 to 5 that show a wild, indexed by
// a mask with bit 0 for reel 2 up to bit 3 for reel 5.
constexpr ReelAoriPattern kDartsPatternOfReels[16] = {
    ReelAoriPattern::NORMALROTATE,    ReelAoriPattern::DARTS_PAT_2,     ReelAoriPattern::DARTS_PAT_3,
    ReelAoriPattern::DARTS_PAT_2_3,   ReelAoriPattern::DARTS_PAT_4,     ReelAoriPattern::DARTS_PAT_2_4,
    ReelAoriPattern::DARTS_PAT_3_4,   ReelAoriPattern::DARTS_PAT_2_3_4, ReelAoriPattern::DARTS_PAT_5,
    ReelAoriPattern::DARTS_PAT_2_5,   ReelAoriPattern::DARTS_PAT_3_5,   ReelAoriPattern::DARTS_PAT_2_3_5,
    ReelAoriPattern::DARTS_PAT_4_5,   ReelAoriPattern::DARTS_PAT_2_4_5, ReelAoriPattern::DARTS_PAT_3_4_5,
    ReelAoriPattern::DARTS_PAT_2_3_4_5,
};
// A darts pattern's notice number (1 to 15) is the pattern minus this.
constexpr int kDartsNoticeOffset = ToInt(ReelAoriPattern::DARTS_PAT_2) - 1;
constexpr int kDartsNoticeMax = 15;
}  // namespace

void Lottery::LotteryInFreeSpinProduct() {
    if (totalScore >= 1) LotteryWildZgrAori();

    if (lotWildAoriResult == kWildSlow) {
        reelAoriPattern = ToInt(ReelAoriPattern::WILD_SLOW);
    } else if (lotWildAoriResult == kDartsNotice) {
        DartsYokokuWildStopPattern();
    } else if (lotWildAoriResult == kStopTease) {
        LotteryTeisiAoriPattern();
    }

    if (reelAoriPattern == ToInt(ReelAoriPattern::FREEDOME_AORI) ||
        reelAoriPattern == ToInt(ReelAoriPattern::WILD_SLOW)) {
        LotteryWildAoriReelKomaPattern();
    }
    LotteryHeartEffect();
}

void Lottery::LotteryWildZgrAori() {
    if (const LotteryDebugLink* forced = ForcedYokoku()) {
        lotWildAoriResult = forced->KouhanYokokuPattern[static_cast<int>(KOUHAN_YOKOKU_SHUBETSU::WildStopAori)];
        return;
    }
    // Three scatters always take the stop tease (row 5); otherwise the more
    // reels show a wild, the likelier the wild presentations.
    int row = 0;
    if (totalScatter == 3) {
        row = 5;
    } else if (totalWild >= 1 && totalWild <= 4) {
        row = totalWild;
    }
    lotWildAoriResult = static_cast<int>(LotObj.LotData(LOT_TABLE_LIST::L_P_63_1, row));
}

void Lottery::DartsYokokuWildStopPattern() {
    DartsYokokuResult = 0;
    reelAoriPattern = ToInt(ReelAoriPattern::NORMALROTATE);
    if (const LotteryDebugLink* forced = ForcedYokoku()) {
        DartsYokokuResult = forced->ZenKouhanYokokuPattern;
        if (DartsYokokuResult >= 1 && DartsYokokuResult <= kDartsNoticeMax) {
            reelAoriPattern = DartsYokokuResult + kDartsNoticeOffset;
        }
        return;
    }
    // Reel 1 never shows a wild, so only reels 2 to 5 can receive darts.
    int mask = 0;
    for (int reel = 1; reel < PayData::REEL_NUM; ++reel) {
        if (WildStopReel[reel]) mask |= 1 << (reel - 1);
    }
    if (mask == 0) return;
    reelAoriPattern = ToInt(kDartsPatternOfReels[mask]);
    DartsYokokuResult = reelAoriPattern - kDartsNoticeOffset;
}

void Lottery::LotteryTeisiAoriPattern() {
    if (const LotteryDebugLink* forced = ForcedYokoku()) {
        const int value = forced->KouhanYokokuPattern[static_cast<int>(KOUHAN_YOKOKU_SHUBETSU::StopAori)];
        if (value >= 0 && value < kTeisiAoriBranchNum) {
            TeisiAoriPatternBranch(value);
        } else {
            reelAoriPattern = teisiAoriResult;
        }
        return;
    }
    const int row = YokokuOutcomeRow();
    if (row == kNoOutcomeRow) {
        TeisiAoriPatternBranch(0);
        return;
    }
    TeisiAoriPatternBranch(static_cast<int>(LotObj.LotData(LOT_TABLE_LIST::L_P_61_1, row)));
}

void Lottery::TeisiAoriPatternBranch(int num) {
    const ReelAoriPattern pattern =
        num >= 0 && num < kTeisiAoriBranchNum ? kTeisiAoriBranch[num] : ReelAoriPattern::NORMALROTATE;
    teisiAoriResult = ToInt(pattern);
    reelAoriPattern = ToInt(pattern);
}

void Lottery::LotteryWildAoriReelKomaPattern() {
    // Reels 2 to 5 read L_P_62_1 to L_P_62_4, first at the koma row, then a
    // reel whose judged window holds a wild draws again at the wild row.
    const int komaRow = YokokuKomaRow();
    for (int reel = 1; reel < PayData::REEL_NUM; ++reel) {
        SlowAoriKomaResult[reel] = static_cast<int>(LotObj.LotData(LOT_TABLE_LIST::L_P_62_1 + (reel - 1), komaRow));
    }
    for (int reel = 1; reel < PayData::REEL_NUM; ++reel) {
        bool holdsWild = false;
        for (int row = 0; row < PayData::WINDOW_ROW_NUM; ++row) {
            if (winJudgeZgr[row][reel] == ToInt(SYMBOL_TYPE::WILD)) holdsWild = true;
        }
        if (holdsWild) {
            SlowAoriKomaResult[reel] =
                static_cast<int>(LotObj.LotData(LOT_TABLE_LIST::L_P_62_1 + (reel - 1), kWildReelKomaRow));
        }
    }
}

void Lottery::LotteryHeartEffect() {
    if (const LotteryDebugLink* forced = ForcedYokoku()) {
        heartEffectYokokuResult = forced->ZenhanYokokuPattern[static_cast<int>(ZENHAN_YOKOKU_SHUBETSU::HeartEffect)];
        return;
    }
    // Only the stop tease lottery's own result counts: a wild slow tease or a
    // darts notice chosen by the wild tease lottery falls to row 0.
    int row = 0;
    if (teisiAoriResult == ToInt(ReelAoriPattern::WILD_SLOW)) {
        row = 3;
    } else if (teisiAoriResult == ToInt(ReelAoriPattern::RVERSE_STOP)) {
        row = 4;
    } else if (teisiAoriResult == ToInt(ReelAoriPattern::FREEDOME_AORI)) {
        row = 5;
    } else if (teisiAoriResult == ToInt(ReelAoriPattern::PAT_5)) {
        row = 2;
    } else if (teisiAoriResult == 0 && lotWildAoriResult == 0 && totalScore >= 101) {
        row = 1;
    }
    heartEffectYokokuResult = static_cast<int>(LotObj.LotData(LOT_TABLE_LIST::L_P_64_1, row));
}
