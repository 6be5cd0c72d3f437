// The notices and teases of a normal-game spin, chosen after its outcome is
// fixed from table rows that depend on that outcome (stronger presentations
// foretell bigger results), and the hostess's idle motions.
//
// Sections: table rows - the notice chain - its lotteries - hostess motions.
#include <algorithm>
#include <iterator>

#include "rules/Lottery.h"
#include "rules/LotteryYokokuTypes.h"
#include "rules/ReelAoriPattern.h"

using TBX310_LotData::LOT_TABLE_LIST;

namespace {
// The index the inline lotteries give when their weights run out first.
constexpr int kNoMotion = 255;

// A run that foretells something: 3, 4 or 5 reels long; anything else is 0.
constexpr int Foretelling(int length) { return length >= 3 && length <= 5 ? length : 0; }

// The longest foretelling run of BULL, and of the four other high symbols.
// A BULL run outranks an equally long run of the others, and a longer run
// of either outranks a shorter one, so the rows below are one comparison
// rather than a walk down the six cases from the longest.
struct HighRuns {
    int bull;
    int other;
};
HighRuns HighRunsOf(const Lottery& l) {
    const int other = std::max({Foretelling(l.WinCount_DARTS_BOARD), Foretelling(l.WinCount_DARTS),
                                Foretelling(l.WinCount_SHIRT), Foretelling(l.WinCount_COCKTAIL)});
    return {Foretelling(l.WinCount_BULL), other};
}

int ForcedZenhan(const LotteryDebugLink& forced, ZENHAN_YOKOKU_SHUBETSU kind) {
    return forced.ZenhanYokokuPattern[static_cast<int>(kind)];
}
int ForcedKouhan(const LotteryDebugLink& forced, KOUHAN_YOKOKU_SHUBETSU kind) {
    return forced.KouhanYokokuPattern[static_cast<int>(kind)];
}

// The tease pattern of each column of the tease pattern table.
constexpr ReelAoriPattern kReelAoriBranch[] = {
    ReelAoriPattern::NORMALROTATE,     ReelAoriPattern::PAT_5,
    ReelAoriPattern::PAT_HASAMI_3,     ReelAoriPattern::PAT_SLOW_4_AORI,
    ReelAoriPattern::PAT_SLOW_4_5_AORI, ReelAoriPattern::PAT_KAKUTEI_FREESPIN,
    ReelAoriPattern::PAT_HIGH_4_AORI,  ReelAoriPattern::PAT_HIGH_4_5_AORI,
};
constexpr int kReelAoriBranchNum = static_cast<int>(std::size(kReelAoriBranch));
}  // namespace

// ---- table rows -------------------------------------------------------------

int Lottery::YokokuOutcomeRow() const {
    if (totalScatter == 3) return 9;
    // Five, four and three BULLs read rows 8, 6 and 4; five, four and three
    // of the other high symbols rows 7, 5 and 3.
    const HighRuns runs = HighRunsOf(*this);
    if (runs.bull > 0 && runs.bull >= runs.other) return 2 * runs.bull - 2;
    if (runs.other > 0) return 2 * runs.other - 3;
    if (totalScatter == 2) {
        // Two scatters foretell the third only where the strips could still
        // bring it: reels 1 and 3 wait on reel 5, reels 1 and 5 on reel 3.
        if (SCATTER_STOP_REEEL[0] == 1 && SCATTER_STOP_REEEL[1] == 3) return 1;
        if (SCATTER_STOP_REEEL[0] == 1 && SCATTER_STOP_REEEL[1] == 5) return 2;
        return kNoOutcomeRow;
    }
    return 0;
}

int Lottery::YokokuKomaRow() const {
    // BULL runs of 5, 4, 3 read rows 6, 4, 2; the others' rows 5, 3, 1.
    const HighRuns runs = HighRunsOf(*this);
    if (runs.bull > 0 && runs.bull >= runs.other) return 2 * runs.bull - 4;
    if (runs.other > 0) return 2 * runs.other - 5;
    return 0;
}

// ---- the notice chain --------------------------------------------------------

void Lottery::LotteryYokokuDirection() {
    // The outcome of the spin is fixed: its row is worked out once.
    const int row = YokokuOutcomeRow();
    LotteryReelAori(row);
    if (reelAoriPattern == ToInt(ReelAoriPattern::PAT_SLOW_4_5_AORI)) {
        LotteryReelAori4ThReelKoma();
        LotteryReelAori5ThReelKoma();
    } else if (reelAoriPattern == ToInt(ReelAoriPattern::PAT_SLOW_4_AORI)) {
        LotteryReelAori4ThReelKoma();
    }

    // At most one first-half notice: cut-in over frame over bull over wild.
    LotteryCutInPlay(row);
    if (CutInPattern != 0) return;
    LotteryWakuEfYokoku(row);
    if (wakuEfYokokuResult != 0) return;
    LotteryBullYokoku();
    if (bullYokokuResult != 0) return;
    LotteryWildYokoku();
    if (wildYokokuResult == 0) LotteryWildYokokuGase();
}

// ---- its lotteries -------------------------------------------------------------

void Lottery::LotteryReelAori(std::optional<int> outcomeRow) {
    if (const LotteryDebugLink* forced = ForcedYokoku()) {
        const int value = ForcedKouhan(*forced, KOUHAN_YOKOKU_SHUBETSU::ReelAori);
        if (value >= 0 && value < kReelAoriBranchNum) ReelAoriPatternBranch(value);
        return;
    }
    const int row = outcomeRow ? *outcomeRow : YokokuOutcomeRow();
    if (row == kNoOutcomeRow) {
        ReelAoriPatternBranch(0);
        return;
    }
    ReelAoriPatternBranch(static_cast<int>(LotObj.LotData(LOT_TABLE_LIST::L_P_51_1, row)));
}

void Lottery::ReelAoriPatternBranch(int num) {
    reelAoriPattern = ToInt(ReelAoriPattern::NORMALROTATE);
    if (num >= 0 && num < kReelAoriBranchNum) reelAoriPattern = ToInt(kReelAoriBranch[num]);
}

void Lottery::LotteryReelAori4ThReelKoma() {
    SlowAoriKomaResult[3] = static_cast<int>(LotObj.LotData(LOT_TABLE_LIST::L_P_51_2, YokokuKomaRow()));
}

void Lottery::LotteryReelAori5ThReelKoma() {
    SlowAoriKomaResult[4] = static_cast<int>(LotObj.LotData(LOT_TABLE_LIST::L_P_51_3, YokokuKomaRow()));
}

void Lottery::LotteryCutInPlay(std::optional<int> outcomeRow) {
    int pattern = 0;
    if (const LotteryDebugLink* forced = ForcedYokoku()) {
        pattern = ForcedZenhan(*forced, ZENHAN_YOKOKU_SHUBETSU::CutIn);
    } else {
        const int row = outcomeRow ? *outcomeRow : YokokuOutcomeRow();
        if (row == kNoOutcomeRow) return;
        pattern = static_cast<int>(LotObj.LotData(LOT_TABLE_LIST::L_P_55_1, row));
    }
    if (pattern == 1 || pattern == 2) {
        CutInPattern = pattern;
        CutInExpantion = true;
    }
}

void Lottery::LotteryWakuEfYokoku(std::optional<int> outcomeRow) {
    wakuEfYokokuResult = static_cast<int>(WAKU_EF_YOKOKU_KIND::NONE);
    if (const LotteryDebugLink* forced = ForcedYokoku()) {
        wakuEfYokokuResult = ForcedZenhan(*forced, ZENHAN_YOKOKU_SHUBETSU::WakuEffect);
        return;
    }
    const int row = outcomeRow ? *outcomeRow : YokokuOutcomeRow();
    if (row == kNoOutcomeRow) return;
    wakuEfYokokuResult = static_cast<int>(LotObj.LotData(LOT_TABLE_LIST::L_P_54_1, row));
}

void Lottery::LotteryBullYokoku() {
    bullYokokuResult = static_cast<int>(BULL_YOKOKU_KIND::NONE);
    if (!AVAILABLE_YOKOKU_TIMING[0]) return;  // only a scoring BULL line earns it
    int row = 4;
    switch (WinCount_BULL) {
        case 5: row = 0; break;
        case 4: row = 1; break;
        case 3: row = 2; break;
        case 2: row = 3; break;
        default: break;
    }
    bullYokokuResult = static_cast<int>(LotObj.LotData(LOT_TABLE_LIST::L_P_52_1, row));
}

void Lottery::LotteryWildYokoku() {
    wildYokokuResult = static_cast<int>(WILD_YOKOKU_KIND::NONE);
    if (!AVAILABLE_YOKOKU_TIMING[1]) return;  // only a wild on an expanding reel earns it
    wildYokokuResult = static_cast<int>(LotObj.LotData(LOT_TABLE_LIST::L_P_53_2, 0));
}

void Lottery::LotteryWildYokokuGase() {
    wildYokokuGaseResult = static_cast<int>(LotObj.LotData(LOT_TABLE_LIST::L_P_53_1, 0));
}

// ---- hostess motions -------------------------------------------------------------

void Lottery::LotteryZoraStayMotionCounterTable() {
    const int index = FirstIndexReaching(ZORA_STAY_MOTION_COUNTERTABLE_LOT_TABLE, SharedDraw1To9999());
    if (index < 0) {
        zoraMotionType = kNoMotion;
        return;
    }
    zoraMotionType = index;
    if (index == static_cast<int>(ZORA_STAY_MOTION_TYPE_COUNTERTABLE::TURN_AROUND)) {
        isZoraFaceFront = true;
    } else if (index >= static_cast<int>(ZORA_STAY_MOTION_TYPE_COUNTERTABLE::LOOP)) {
        isZoraFaceFront = false;
    }
}

void Lottery::LotteryZoraStayMotionFront() {
    const int index = FirstIndexReaching(ZORA_STAY_MOTION_FRONT_LOT_TABLE, SharedDraw1To9999());
    if (index < 0) {
        zoraMotionType = kNoMotion;
        return;
    }
    zoraMotionType = index;
    if (index == static_cast<int>(ZORA_STAY_MOTION_TYPE_FRONT::TURN_AROUND)) {
        isZoraFaceFront = false;
    } else if (index >= static_cast<int>(ZORA_STAY_MOTION_TYPE_FRONT::LOOP)) {
        isZoraFaceFront = true;
    }
}

int Lottery::LotteryZoraStayMotionInFreeSpin() {
    const int index = FirstIndexReaching(ZORA_STAY_MOTION_IN_FREESPIN_COUNTERTABLE_LOT_TABLE, SharedDraw1To9999());
    return index < 0 ? kNoMotion : index;
}
