// Win evaluation: the raw and judged windows, wild expansion and the hold
// grid, the 25 line runs, scatter counts and pays; then the settlement of
// stake and win against the balance (SettleSpin).
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "persistence/SaveManager.h"
#include "rules/LineEvaluation.h"
#include "rules/Lottery.h"
#include "rules/MoneyRules.h"
#include "rules/PayData.h"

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
// What the window of one reel shows at one stop: the strips never change, so
// the three cells and the counts the evaluation takes from them are worked
// out once for every stop of both strip sets. Eight bytes, so a reel's facts
// are one load away and the rules object keeps them as one word.
struct StopFacts {
    std::uint8_t cells[PayData::WINDOW_ROW_NUM];  // raw symbols, row 0 (bottom) to 2 (top)
    std::uint8_t bonus;                           // BONUS cells
    std::uint8_t scatters;                        // FREE_SPIN cells
    std::uint8_t bull;                            // BULL cells
    std::uint8_t wildOffset;                      // offset of the lowest wild from the top row, or kNoWild
    std::uint8_t unused;
};
static_assert(sizeof(StopFacts) == sizeof(std::uint64_t), "kept by the rules object as one word per reel");
using ReelFacts = std::array<std::array<StopFacts, PayData::REEL_NUM>, PayData::REEL_CELL_NUM>;

constexpr ReelFacts FactsOf(const int (&strips)[PayData::REEL_CELL_NUM][PayData::REEL_NUM]) {
    ReelFacts facts{};
    for (int stop = 0; stop < PayData::REEL_CELL_NUM; ++stop) {
        for (int reel = 0; reel < PayData::REEL_NUM; ++reel) {
            StopFacts f{{0, 0, 0}, 0, 0, 0, kNoWild, 0};
            for (int row = 0; row < PayData::WINDOW_ROW_NUM; ++row) {
                const int symbol = strips[(stop + 2 - row) % PayData::REEL_CELL_NUM][reel];
                                f.cells[row] = static_cast<std::uint8_t>(symbol);
                f.bonus = static_cast<std::uint8_t>(f.bonus + (symbol == kBonus));
                f.scatters = static_cast<std::uint8_t>(f.scatters + (symbol == kFreeSpin));
                f.bull = static_cast<std::uint8_t>(f.bull + (symbol == kBull));
            }
            // Offset 0 (strip position `stop`) is the top row, 2 the bottom;
            // of two wilds in view the lower one is taken.
            for (int offset = 0; offset < PayData::WINDOW_ROW_NUM; ++offset) {
                if (f.cells[2 - offset] == kWild) f.wildOffset = offset;
            }
            facts[stop][reel] = f;
        }
    }
    return facts;
}
static_assert(PayData::FREE_SPIN_REEL_CELL_NUM == PayData::REEL_CELL_NUM, "both strip sets wrap alike");
// Built on first use from the model's strips (installed at start, before
// any spin).
struct StripFacts {
    ReelFacts normal;
    ReelFacts freeSpin;
};
const StripFacts& Facts() {
    static const StripFacts facts{FactsOf(PayData::reelTable), FactsOf(PayData::freeSpinReelTable)};
    return facts;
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

    // Judged window and hold marks.
    WildRewriting();

    // Outside a series the controller's series flag is cleared.
    if (totalFreeSpins == 0 && slotMachine) slotMachine->SetFreeSpinDuring(false);

    // 5-6. Raw window of the current spin state's strips, and its counts,
    // from the facts of each reel's stop that WildRewriting just looked up.
    for (int reel = 0; reel < PayData::REEL_NUM; ++reel) {
        const auto f = std::bit_cast<StopFacts>(stopFacts_[reel]);
        for (int row = 0; row < PayData::WINDOW_ROW_NUM; ++row) zgrCountArry[row][reel] = f.cells[row];
        BNS_STOP_REEEL[reel] = f.bonus > 0;
        totalBonus += f.bonus;
        for (int n = 0; n < f.scatters; ++n) {
            if (totalScatter < static_cast<int>(SCATTER_STOP_REEEL.size())) SCATTER_STOP_REEEL[totalScatter] = reel + 1;
            ++totalScatter;
        }
        WildStopReel[reel] = f.wildOffset != kNoWild;
        totalBull += f.bull;
    }
    totalWild = static_cast<int>(std::count(WildStopReel.begin(), WildStopReel.end(), true));

    // Line runs from the left, wilds substituting (LineEvaluator: the first
    // two reels' columns name the few lines that can still pay).
    static const LineEvaluator& evaluator = LineEvaluator::Instance();
    LineEvaluation lines;
    evaluator.Evaluate(winJudgeZgr, std::min(static_cast<int>(lineNum), PayData::LINE_NUM), lines);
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
            seriesPaySum = SaveManager::LoadFreeSpinDuringGetPaySum();
            seriesMedalSum = SaveManager::LoadFreeSpinDuringGetMedalSum();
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
    SaveManager::SaveSpinType(NowSpinState);
    for (int reel = 0; reel < PayData::REEL_NUM; ++reel) SaveManager::SaveReelPosition(reel, reelStopPos[reel]);
    // The award itself is drawn when the player starts the series.
    if (totalScatter >= 3) SaveManager::SaveGetFreeSpinGame();
    if (settledFree_) {
        SaveManager::SaveFreeSpinGameSpinNow();
        SaveManager::SaveFreeSpinGameNum(totalFreeSpins);
        SaveManager::SaveFreeSpinDuringGetPaySum(seriesPaySum);
        SaveManager::SaveFreeSpinDuringGetMedalSum(seriesMedalSum);
        if (seriesCredited_) SaveManager::SaveHaveMedalNum(money);
    } else {
        SaveManager::SaveHaveMedalNum(money);
    }
}

void Lottery::WildRewriting() {
    const bool freeSpin = NowSpinState == static_cast<int>(SPIN_STATE::FREE);
    const ReelFacts& facts = freeSpin ? Facts().freeSpin : Facts().normal;

    for (int reel = 0; reel < PayData::REEL_NUM; ++reel) {
        if (wildBrunch) wildBrunch->wild_pos[reel] = 0;

        const StopFacts& f = facts[PayData::WrapPosition(reelStopPos[reel])][reel];
        stopFacts_[reel] = std::bit_cast<std::uint64_t>(f);
        for (int row = 0; row < PayData::WINDOW_ROW_NUM; ++row) {
            winJudgeZgr[row][reel] = f.cells[row];
            if (freeSpin && wildZgrHoldState[row][reel] == kStateHold) winJudgeZgr[row][reel] = kWild;
        }

        // The lower of two wilds in view; no wild leaves the position as it was.
        const int position = f.wildOffset;  // kNoWild when none
        if (position != kNoWild) wildStopPos[reel] = position;
        CheckWildYokokuHit(reel, position);
        if (wildBrunch) wildBrunch->wild_pos[reel] = position;

        OldWildZgrHoldState = &wildZgrHoldState;

        if (position == kNoWild) continue;
        const int wildRow = 2 - position;
        const int expansion = wildExpansion[reel];
        if (expansion == static_cast<int>(WILD_EXPANSION_TYPE::ONE)) {
            // Top or bottom wild spreads to the centre; a centre wild stays.
            if (wildRow != 1) {
                winJudgeZgr[1][reel] = kWild;
                Mark(wildZgrHoldState, wildRow, reel);
                Mark(wildZgrHoldState, 1, reel);
            }
        } else if (expansion == static_cast<int>(WILD_EXPANSION_TYPE::TWO)) {
            for (int row = 0; row < PayData::WINDOW_ROW_NUM; ++row) {
                winJudgeZgr[row][reel] = kWild;
                Mark(wildZgrHoldState, row, reel);
            }
        } else {
            Mark(wildZgrHoldState, wildRow, reel);
        }
    }
}

void Lottery::CheckBullHit(int firstType, int score) {
    if (firstType == kBull && score > 0) AVAILABLE_YOKOKU_TIMING[0] = true;
}

void Lottery::CheckWildYokokuHit(int reel, int pos) {
    if (reel < 0 || reel >= PayData::REEL_NUM) return;
    if (pos != kNoWild && wildExpansion[reel] > 0) AVAILABLE_YOKOKU_TIMING[1] = true;
}
