// Win evaluation: the raw and judged windows, wild expansion and the hold
// grid, the 25 line runs, scatter counts and pays; then the settlement of
// stake and win against the balance (SettleSpin).
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "persistence/SaveManager.h"
#include "persistence/SaveStore.h"
#include "rules/LineEvaluation.h"
#include "rules/Lottery.h"
#include "rules/MoneyRules.h"
#include "rules/PayData.h"
#include "rules/ReelView.h"

namespace {
constexpr int kBonus = ToInt(SYMBOL_TYPE::BONUS);
constexpr int kFreeSpin = ToInt(SYMBOL_TYPE::FREE_SPIN);
constexpr int kWild = ToInt(SYMBOL_TYPE::WILD);
constexpr int kBull = ToInt(SYMBOL_TYPE::BULL);
constexpr int kStateNone = static_cast<int>(WILD_STATE::NONE);
constexpr int kStateWild = static_cast<int>(WILD_STATE::WILD);
constexpr int kStateHold = static_cast<int>(WILD_STATE::HOLD);
constexpr int kNoWild = 255;

// A cell of the hold grid becomes WILD when it was NONE; WILD and HOLD stay.
inline void Mark(LotteryGrid& hold, int row, int reel) {
    if (hold[row][reel] == kStateNone) hold[row][reel] = kStateWild;
}
// The line states of the first two reels by the pair of their judged
// columns, for each spin state (built once, from the reel views).
struct PairTables {
    std::array<LineEvaluator::PairTable, 2> pairs;
    // The tables are exact only for symbols the line tables know; the
    // model's loader guarantees that, a table set by hand might not.
    bool usable = false;
};
const PairTables& Pairs() {
    static const PairTables tables = [] {
        PairTables t;
        const ReelViews& views = ReelViews::Instance();
        t.usable = views.SymbolsInRange();
        if (!t.usable) return t;
        for (int state = 0; state < 2; ++state) {
            t.pairs[state] = LineEvaluator::Instance().Pairs(views.Columns(state == 1, 0), views.Columns(state == 1, 1));
        }
        return t;
    }();
    return tables;
}

// Each reel's view of its stop: the judged window and the hold marks (what
// WildRewriting does) and, with kCounts, the raw window and its counts as
// well, in the same pass (what FindMatch reads next).
template <bool kCounts>
void RewriteReels(Lottery& l, std::array<const ReelView*, PayData::REEL_NUM>& viewed) {
    const bool freeSpin = l.NowSpinState == static_cast<int>(SPIN_STATE::FREE);
    const ReelViews& views = ReelViews::Instance();

    for (int reel = 0; reel < PayData::REEL_NUM; ++reel) {
        // In a free spin the held cells play as wilds.
        int held = 0;
        if (freeSpin) {
            for (int row = 0; row < PayData::WINDOW_ROW_NUM; ++row) {
                held |= (l.wildZgrHoldState[row][reel] == kStateHold) << row;
            }
        }
        // A drawn stop is on the strip already; only a stop set by hand wraps.
        const int stop = static_cast<unsigned>(l.reelStopPos[reel]) < unsigned{PayData::REEL_CELL_NUM}
                             ? l.reelStopPos[reel]
                             : PayData::WrapPosition(l.reelStopPos[reel]);
        const ReelView& v = views.At(freeSpin, reel, held, l.wildExpansion[reel], stop);
        viewed[reel] = &v;
        for (int row = 0; row < PayData::WINDOW_ROW_NUM; ++row) l.winJudgeZgr[row][reel] = v.judged[row];

        // The lower of two wilds in view; no wild leaves the position as it was.
        const int position = v.wildOffset;  // kNoWild when none
        if (position != kNoWild) l.wildStopPos[reel] = position;
        l.CheckWildYokokuHit(reel, position);
        if (l.wildBrunch) l.wildBrunch->wild_pos[reel] = position;

        // The wild's cells, and those it spread to, join the hold grid.
        if (v.marks != 0) {
            for (int row = 0; row < PayData::WINDOW_ROW_NUM; ++row) {
                if (v.marks >> row & 1) Mark(l.wildZgrHoldState, row, reel);
            }
        }

        if constexpr (kCounts) {
            for (int row = 0; row < PayData::WINDOW_ROW_NUM; ++row) l.zgrCountArry[row][reel] = v.raw[row];
            l.BNS_STOP_REEEL[reel] = v.bonus > 0;
            l.totalBonus += v.bonus;
            for (int n = 0; n < v.scatters; ++n) {
                if (l.totalScatter < static_cast<int>(l.SCATTER_STOP_REEEL.size())) {
                    l.SCATTER_STOP_REEEL[l.totalScatter] = reel + 1;
                }
                ++l.totalScatter;
            }
            l.WildStopReel[reel] = position != kNoWild;
            l.totalBull += v.bull;
        }
    }
    l.OldWildZgrHoldState = &l.wildZgrHoldState;
}

}  // namespace

void Lottery::FindMatch(int /*baseX*/, int /*baseY*/) {
    // 1-2. Fresh results.
    bingoList.clear();
    typeList.clear();
    countList.clear();
    BonusScore = 0;
    FreespinScore = 0;
    totalWild = 0;
    totalBonus = 0;
    totalScore = 0;
    reelAoriPattern = 0;
    totalBull = 0;
    totalScatter = 0;
    // Both windows are written in full below, so no cell keeps an old value.
    SCATTER_STOP_REEEL.fill(0);
    BNS_STOP_REEEL.fill(false);
    AVAILABLE_YOKOKU_TIMING.fill(false);

    // Judged window and hold marks, and the raw window of the current spin
    // state's strips with its counts, from the view of each reel's stop.
    RewriteReels<true>(*this, reelViews_);

    // Outside a series the controller's series flag is cleared.
    if (totalFreeSpins == 0 && slotMachine) slotMachine->SetFreeSpinDuring(false);

    totalWild = static_cast<int>(std::count(WildStopReel.begin(), WildStopReel.end(), true));

    // Line runs from the left, wilds substituting (LineEvaluator: the pair
    // of the first two reels' columns names the few lines that can still
    // pay, and the judged cells of the other three settle them).
    static const LineEvaluator& evaluator = LineEvaluator::Instance();
    const PairTables& pairs = Pairs();
    const int lineCount = std::min(static_cast<int>(lineNum), PayData::LINE_NUM);
    LineEvaluation lines;
    if (pairs.usable) [[likely]] {
        const bool freeSpin = NowSpinState == static_cast<int>(SPIN_STATE::FREE);
        const auto& pair = pairs.pairs[freeSpin].At(reelViews_[0]->column, reelViews_[1]->column);
        evaluator.EvaluatePair(pair, reelViews_[2]->judged, reelViews_[3]->judged, reelViews_[4]->judged, lineCount,
                               lines);
    } else {
        evaluator.Evaluate(winJudgeZgr, lineCount, lines);
    }
    for (int i = 0; i < lines.wins; ++i) {
        const LineWin& w = lines.win[i];
        CheckBullHit(w.symbol, w.pay);
        bingoList.push_back(w.line);
        typeList.push_back(w.symbol);
        countList.push_back(w.length);
    }
    totalScore = lines.score;
    WinCount_BONUS = lines.Longest(ToInt(SYMBOL_TYPE::BONUS));
    WinCount_FREE_SPIN = lines.Longest(ToInt(SYMBOL_TYPE::FREE_SPIN));
    WinCount_WILD = lines.Longest(ToInt(SYMBOL_TYPE::WILD));
    WinCount_BULL = lines.Longest(ToInt(SYMBOL_TYPE::BULL));
    WinCount_DARTS = lines.Longest(ToInt(SYMBOL_TYPE::DARTS));
    WinCount_SHIRT = lines.Longest(ToInt(SYMBOL_TYPE::SHIRT));
    WinCount_COCKTAIL = lines.Longest(ToInt(SYMBOL_TYPE::COCKTAIL));
    WinCount__18 = lines.Longest(ToInt(SYMBOL_TYPE::_18));
    WinCount__19 = lines.Longest(ToInt(SYMBOL_TYPE::_19));
    WinCount__20 = lines.Longest(ToInt(SYMBOL_TYPE::_20));
    WinCount_DARTS_BOARD = lines.Longest(ToInt(SYMBOL_TYPE::DARTS_BOARD));

    // Scatter pays by count anywhere in the window.
    BonusScore = ScatterPay(kBonus, totalBonus);
    FreespinScore = ScatterPay(kFreeSpin, totalScatter);
    if (BonusScore > 0) totalScore += BonusScore;
    if (FreespinScore > 0) totalScore += FreespinScore;
}

void Lottery::SettleSpin() {
    const double win = WinOf(totalScore);
    settledFree_ = totalFreeSpins > 0;
    if (settledFree_) {
        // A free spin takes no stake; its win joins the series' sums, and
        // the whole series is credited with its last spin.
        --totalFreeSpins;
        if (slotMachine) slotMachine->SetFreeSpins(totalFreeSpins);
        if (saveState) {
            seriesPaySum = Saves().LoadFreeSpinDuringGetPaySum();
            seriesMedalSum = Saves().LoadFreeSpinDuringGetMedalSum();
        }
        // The sums as the store keeps them, so the credit is the saved sum
        // to the cent.
        seriesPaySum = SaveManager::SavedMoney(seriesPaySum + totalScore);
        seriesMedalSum = SaveManager::SavedMoney(seriesMedalSum + win);
        spinStake_ = 0;
        spinCredit_ = 0;
        seriesCredited_ = false;
        // A last spin that shows three scatters retriggers: the series goes
        // on with 10 more spins and is credited once, at its real end.
        // Crediting here as well would pay the sum so far twice.
        const bool retriggers = totalScatter >= 3;
        if (totalFreeSpins == 0 && !retriggers) {
            // The series' credit, not this spin's own win.
            seriesBefore_ = money;
            money = SettleMoney(money + seriesMedalSum);
            seriesAfter_ = money;
            seriesCredited_ = true;
        }
        if (heldWilds) {
            for (int reel = 0; reel < PayData::REEL_NUM; ++reel) WldZgrHoldStateUpdate(reel);
        }
    } else {
        seriesCredited_ = false;
        const double before = money;
        // The stake, then the win, each settled to the cent.
        const double afterStake = SettleMoney(money - static_cast<double>(totalBet));
        if (slotMachine) slotMachine->ShowBalanceAfterStake(afterStake);
        money = SettleMoney(afterStake + win);
        spinStake_ = before - afterStake;
        spinCredit_ = money - afterStake;
        for (auto& row : wildZgrHoldState) row.fill(kStateNone);
    }
}

void Lottery::SaveSpinState() const {
    Saves().SaveSpinType(NowSpinState);
    for (int reel = 0; reel < PayData::REEL_NUM; ++reel) Saves().SaveReelPosition(reel, reelStopPos[reel]);
    // The award itself is drawn when the player starts the series.
    if (totalScatter >= 3) Saves().SaveGetFreeSpinGame();
    if (settledFree_) {
        Saves().SaveFreeSpinGameSpinNow();
        Saves().SaveFreeSpinGameNum(totalFreeSpins);
        Saves().SaveFreeSpinDuringGetPaySum(seriesPaySum);
        Saves().SaveFreeSpinDuringGetMedalSum(seriesMedalSum);
        if (seriesCredited_) Saves().SaveHaveMedalNum(money);
    } else {
        Saves().SaveHaveMedalNum(money);
    }
}

void Lottery::WildRewriting() { RewriteReels<false>(*this, reelViews_); }

void Lottery::CheckBullHit(int firstType, int score) {
    if (firstType == kBull && score > 0) AVAILABLE_YOKOKU_TIMING[0] = true;
}

void Lottery::CheckWildYokokuHit(int reel, int pos) {
    if (reel < 0 || reel >= PayData::REEL_NUM) return;
    if (pos != kNoWild && wildExpansion[reel] > 0) AVAILABLE_YOKOKU_TIMING[1] = true;
}
