#pragma once
// Lottery: the rules object of the game scene. It owns the draw, the medal
// balance, the bet, the free spins left and every result of the current spin,
// and decides a whole spin in one call (RollStartLot) before any reel moves.
//
// Plain C++: a test or the simulator constructs one, spins it as often as it
// likes and reads every field. Everything outside the rules is reached through
// the small links below, each optional:
//   slotMachine      balance label, free spin label and flags
//   wildBrunch       the wild expansion display's arrays
//   kemcreditSwitch  the currency display mode of the bet labels
//   betLabels        the bet and line texts
//   debugFunc        the debug panel's forced stops and notices
//   spinHistoryLog, medalJournal  the store's meter records (game only)
// The save store is the SaveStore handed in (saves), or else the one
// attached to SaveManager; one spin's writes are one transaction.
//
// The lasting state (balance, bet, spin state, stops, free spins, series
// sums, hold grid) is the MachineState base; a failed spin puts back a copy.
// What the last spin's evaluation found (windows, lines, counts, scores,
// the wild expansion) is the SpinOutcome base: FindMatch fills it from the
// state and the draws, and SettleSpin applies it to give the next state.
// What the notice and tease lotteries chose after it is the NoticeResults
// base.
//
// Index of the class body:
//   construction and options
//   links and generators
//   spin state and stops
//   wild hold
//   free spins
//   notice and tease results
//   character motion
//   darts mode
//   bonus game
//   spin outcome / win evaluation / bet / free spin operations
//   notice, tease, darts and bonus lotteries
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/services/Random.h"
#include "rules/LineRun.h"
#include "rules/Lot.h"
#include "rules/LotteryBetLabelLink.h"
#include "rules/LotteryBonusTypes.h"
#include "rules/LotteryDebugLink.h"
#include "rules/LotteryDisplayModeLink.h"
#include "rules/LotterySlotMachineLink.h"
#include "rules/LotteryTypes.h"
#include "rules/LotteryWildDisplayLink.h"
#include "rules/MachineState.h"
#include "rules/NoticeResults.h"
#include "rules/SpinOutcome.h"
#include "rules/PayData.h"

// Builders of the bonus panel tables, so each table is written once as a rule
// rather than as a wall of numbers.
namespace lottery_tables {
// `each` on every panel but the last, `last` on the last.
template <std::size_t N>
constexpr std::array<int, N> PanelWeights(int each, int last) {
    std::array<int, N> t{};
    for (std::size_t i = 0; i < N; ++i) t[i] = (i + 1 == N) ? last : each;
    return t;
}
// NEXT, x100, x200, x300 repeating from panel 0.
template <std::size_t N>
constexpr std::array<int, N> PanelResults() {
    std::array<int, N> t{};
    for (std::size_t i = 0; i < N; ++i) t[i] = static_cast<int>(i % 4) + 1;
    return t;
}
}  // namespace lottery_tables

class MedalJournal;
class SaveStore;
class SpinHistory;
struct ReelView;

class Lottery : public MachineState, public SpinOutcome, public NoticeResults {
public:
    // ---- construction and options ------------------------------------------
    // Seeds the draw and the own shared generator from entropy.
    Lottery();
    // Repeatable: the draw is seeded with `seed`, the own shared generator
    // with a value derived from it.
    explicit Lottery(std::uint64_t seed);
    // Repeatable draw; the small inline lotteries use `shared` (the engine's
    // shared generator), which must outlive this object.
    Lottery(std::uint64_t seed, platform::RandomGenerator& shared);
    Lottery(const Lottery&) = delete;  // OldWildZgrHoldState points into this object
    Lottery& operator=(const Lottery&) = delete;

    // Held wilds: when on, every reel's WILD cells of the hold grid become
    // HOLD at the end of each free spin's evaluation, so they play as wilds
    // for the rest of the series. As the installed machine model says (off
    // for the shipped one); the tools set it for each run they compare.
    bool heldWilds = model_tables::installed.heldWilds;
    // Save the machine's state with every spin (see MachineState), in the
    // spin's transaction. On for the game and tests; the simulator's
    // machines switch it off and keep the state in memory only.
    bool saveState = true;
    // Spin history: when on, every decided spin appends its record to
    // spinHistoryLog inside the spin's transaction (a spin with the history
    // on and no log attached fails, writing nothing). The game switches it
    // on; the simulator leaves it off.
    bool spinHistory = false;
    SpinHistory* spinHistoryLog = nullptr;
    // When attached, balance changes outside a spin's own stake and win (a
    // free spin series credited with its last spin, bonus awards) append a
    // journal record in the same transaction as the balance write.
    MedalJournal* medalJournal = nullptr;
    // Development setting: when set, row 0 of the darts entry table weighs
    // the darts mode with this many in 10000 (the rest stay on outcome 0),
    // so a build can open the darts mode that the shipped table never does.
    // Unset plays the shipped table.
    std::optional<int> dartsModeWeight;

    // ---- links and generators ----------------------------------------------
    TBX310_LotData::LotSys::Lot LotObj;
    LotterySlotMachineLink* slotMachine = nullptr;
    LotteryWildDisplayLink* wildBrunch = nullptr;
    LotteryDisplayModeLink* kemcreditSwitch = nullptr;
    LotteryBetLabelLink* betLabels = nullptr;
    LotteryDebugLink* debugFunc = nullptr;
    // The save store the rules save into, handed in by whoever owns it (the
    // simulator's machines, the replay); unset, the rules save into the store
    // attached to SaveManager.
    SaveStore* saves = nullptr;

    // The engine's shared generator, for the small 1-to-9999 lotteries.
    platform::RandomGenerator& SharedRandom() { return *sharedRandom_; }
    void SetSharedRandom(platform::RandomGenerator& shared) { sharedRandom_ = &shared; }
    // One uniform draw from 1 to 9999 inclusive from the shared generator.
    int SharedDraw1To9999() { return sharedRandom_->Range(1, 10000); }
    // The first index whose running weight sum reaches `r`, or -1 when the
    // weights run out first. The walk of every small inline lottery.
    static int FirstIndexReaching(std::span<const int> weights, int r);

    // ---- spin state and stops (the state itself: MachineState) ---------------
    static constexpr std::array<int, 5> defaultReelStopPos{39, 48, 29, 12, 57};
    static constexpr int REEL_HOSEI = 2;

    // ---- wild hold (the expansion drawn and the stop positions: SpinOutcome) --
    // A separate all-NONE grid until the first evaluation, from then on the
    // very grid wildZgrHoldState (the reel stop sounds read it).
    LotteryGrid* OldWildZgrHoldState = &initialOldWildZgrHoldState_;

    // ---- free spins ----------------------------------------------------------
    using FreeSpinCounts = std::array<int, 3>;
    static constexpr FreeSpinCounts FREE_SPIN_GAME_NUM_KIND_DEFAULT{5, 7, 10};
    FreeSpinCounts FREE_SPIN_GAME_NUM_KIND_TABLE = FREE_SPIN_GAME_NUM_KIND_DEFAULT;
    static constexpr std::array<int, 3> FREE_SPIN_TOP_WILD_EXPANSION_LOT_TABLE{0, 0, 10000};
    static constexpr std::array<int, 3> FREE_SPIN_CENTER_WILD_EXPANSION_LOT_TABLE{0, 0, 10000};
    static constexpr std::array<int, 3> FREE_SPIN_UNDER_WILD_EXPANSION_LOT_TABLE{0, 0, 10000};

    // ---- notice and tease results (the results themselves: NoticeResults) ----
    int HighCutInThreshold = 100;
    int LowCutInThreshold = 50;

    // ---- character motion ----------------------------------------------------
    bool isZoraFaceFront = false;
    int zoraMotionType = 0;
    static constexpr std::array<int, 3> ZORA_STAY_MOTION_IN_FREESPIN_COUNTERTABLE_LOT_TABLE{0, 5000, 5000};
    static constexpr std::array<int, 5> ZORA_STAY_MOTION_COUNTERTABLE_LOT_TABLE{0, 4000, 2000, 2000, 2000};
    static constexpr std::array<int, 6> ZORA_STAY_MOTION_FRONT_LOT_TABLE{0, 2000, 2000, 2000, 2000, 10000};

    // ---- darts mode ----------------------------------------------------------
    bool nowDartsMode = false;
    std::array<int, 3> DartsWinningNum{};
    std::array<int, 3> DartsModePoint{};
    std::array<int, 3> DartsModeThrowMotion{};
    std::array<int, 3> DartsModeJoyMotion{};
    std::array<int, 3> DartsModeMortifyMotion{};
    std::array<int, 3> DartsModeResultMotion{};
    int DartsModePointResult = 0;
    std::array<int, 10> CLEAR_GAME_GLASS_ARRAY{99, 99, 99, 99, 99, 99, 99, 99, 99, 99};
    std::array<int, 10> CLEAR_GAME_LOT_TABLE{1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000};
    std::array<int, 10> CLEAR_GAME_LOW_TON_TABLE{0, 0, 0, 0, 0, 0, 0, 1, 1, 1};
    std::array<int, 10> CLEAR_GAME_HIGHT_TON_TABLE{0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
    std::array<int, 10> CLEAR_GAME_HATTRICK_TABLE{0, 0, 0, 0, 0, 1, 1, 1, 1, 1};
    static constexpr std::array<int, 2> DARTS_MODE_THROW_PAT{10000, 0};
    static constexpr std::array<int, 2> DARTS_MODE_JOY_PAT{5000, 5000};
    static constexpr std::array<int, 2> DARTS_MODE_MORTIFY_PAT{5000, 5000};
    static constexpr int GotoDartsModeMax = 2;
    static constexpr int DartsYakuMax = 82;
    static constexpr int ScoreLowTon = 100;
    static constexpr int ScoreHighTon = 151;
    static constexpr int ThrowDartsLotteryThreshold = 30;
    static constexpr int PlayJoyThreshold = 50;
    static constexpr int PlayMortifyingThreshold = 3;

    // ---- bonus game ----------------------------------------------------------
    // The working panel tables of this rules object: empty until
    // LotteryTableSelect points them at one of the three ZGR sets (which are
    // static and never change); two rules objects never share a selection.
    std::span<const int> BONUS_GAME_FIRST_PANEL_TABLE{};
    std::span<const int> BONUS_GAME_SECOND_PANEL_TABLE{};
    std::span<const int> BONUS_GAME_THIRD_PANEL_TABLE{};
    std::span<const int> BONUS_FIRST_PANEL_RESULT_TABLE{};
    std::span<const int> BONUS_SECOND_PANEL_RESULT_TABLE{};
    std::span<const int> BONUS_THIRD_PANEL_RESULT_TABLE{};

    // Panel weights (of 10000) and what each panel holds (a
    // BONUS_GAME_LOT_TYPE: 1 NEXT, 2 x100, 3 x200, 4 x300). The three sets
    // hold the same values; the darts result picks one.
    static constexpr std::array<int, 36> BONUS_ZGR3_FIRST_PANEL_TABLE = lottery_tables::PanelWeights<36>(277, 305);
    static constexpr std::array<int, 36> BONUS_ZGR4_FIRST_PANEL_TABLE = lottery_tables::PanelWeights<36>(277, 305);
    static constexpr std::array<int, 36> BONUS_ZGR5_FIRST_PANEL_TABLE = lottery_tables::PanelWeights<36>(277, 305);
    static constexpr std::array<int, 25> BONUS_ZGR3_SECOND_PANEL_TABLE = lottery_tables::PanelWeights<25>(416, 432);
    static constexpr std::array<int, 25> BONUS_ZGR4_SECOND_PANEL_TABLE = lottery_tables::PanelWeights<25>(416, 432);
    static constexpr std::array<int, 25> BONUS_ZGR5_SECOND_PANEL_TABLE = lottery_tables::PanelWeights<25>(416, 432);
    static constexpr std::array<int, 17> BONUS_ZGR3_THIRD_PANEL_TABLE = lottery_tables::PanelWeights<17>(625, 625);
    static constexpr std::array<int, 17> BONUS_ZGR4_THIRD_PANEL_TABLE = lottery_tables::PanelWeights<17>(625, 625);
    static constexpr std::array<int, 17> BONUS_ZGR5_THIRD_PANEL_TABLE = lottery_tables::PanelWeights<17>(625, 625);
    static constexpr std::array<int, 36> BONUS_ZGR3_FIRST_PANEL_RESULT_TABLE = lottery_tables::PanelResults<36>();
    static constexpr std::array<int, 36> BONUS_ZGR4_FIRST_PANEL_RESULT_TABLE = lottery_tables::PanelResults<36>();
    static constexpr std::array<int, 36> BONUS_ZGR5_FIRST_PANEL_RESULT_TABLE = lottery_tables::PanelResults<36>();
    static constexpr std::array<int, 25> BONUS_ZGR3_SECOND_PANEL_RESULT_TABLE = lottery_tables::PanelResults<25>();
    static constexpr std::array<int, 25> BONUS_ZGR4_SECOND_PANEL_RESULT_TABLE = lottery_tables::PanelResults<25>();
    static constexpr std::array<int, 25> BONUS_ZGR5_SECOND_PANEL_RESULT_TABLE = lottery_tables::PanelResults<25>();
    static constexpr std::array<int, 17> BONUS_ZGR3_THIRD_PANEL_RESULT_TABLE = lottery_tables::PanelResults<17>();
    static constexpr std::array<int, 17> BONUS_ZGR4_THIRD_PANEL_RESULT_TABLE = lottery_tables::PanelResults<17>();
    static constexpr std::array<int, 17> BONUS_ZGR5_THIRD_PANEL_RESULT_TABLE = lottery_tables::PanelResults<17>();

    int firstPanelMax = 36;
    int secondPanelMax = 24;
    int thirdPanelMax = 16;
    static constexpr float BonusGetMedal01 = 100;
    static constexpr float BonusGetMedal02 = 200;
    static constexpr float BonusGetMedal03 = 300;
    static constexpr float jackpotChanceMini = 10000;
    static constexpr float jackpotChanceMega = 100000;
    static constexpr float jackpotChanceGiga = 1000000;
    static constexpr int bnsgetNeedNum = 2;
    bool isGetJackpotChance = false;
    // The steps of the bonus chain drawn since the last TakeBonusChain, in
    // order (the bonus scene plays them out and writes the sentences).
    std::vector<BonusChainStep> bonusChain;
    std::vector<BonusChainStep> TakeBonusChain() { return std::exchange(bonusChain, {}); }
    // Before a bonus draw (the chain from its first panel on the tables of
    // `tablesGrade`, or a jackpot chance alone): the generators as they
    // stand, kept with the payments the draw makes, so the meter audit can
    // decide it again.
    void BeginBonusDraw(int tablesGrade, bool jackpotAlone);

    // ---- spin outcome --------------------------------------------------------
    // Decide one spin: stops, evaluation, settlement, presentation and the
    // darts decision, all saved in one store transaction. Called once per
    // spin by the controller after its stake check.
    void RollStartLot();
    // The spin decision up to and including the presentation draws.
    void SetReelStopDeme();
    // The per-spin reset of the result fields.
    void RollStartInit();
    // Draw the five stops of the current spin state and apply forced
    // stops of the debug panel.
    void LotteryReelStopPos();
    // The table a reel's stop is drawn from in a normal or a free spin.
    static TBX310_LotData::LOT_TABLE_LIST ReelStopTable(int spinState, int reel) {
        using TBX310_LotData::LOT_TABLE_LIST;
        return (spinState == static_cast<int>(SPIN_STATE::FREE) ? LOT_TABLE_LIST::L_D_11_1 : LOT_TABLE_LIST::L_D_10_1) +
               reel;
    }
    // The table each reel's wild expansion is drawn from, by the free spins
    // left when the spin starts.
    static TBX310_LotData::LOT_TABLE_LIST WildExpansionTable(int freeSpinsLeft) {
        using TBX310_LotData::LOT_TABLE_LIST;
        return freeSpinsLeft >= 1 ? LOT_TABLE_LIST::L_D_12_2 : LOT_TABLE_LIST::L_D_12_1;
    }
    // What a run of `score` pays in medals at a bet per line of `betPerLine`,
    // before the balance's rounding: the product in single precision, widened.
    static double WinAmount(float betPerLine, int score) {
        return static_cast<double>(betPerLine * static_cast<float>(score));
    }
    // The free spins a spin of a series adds when it shows three scatters.
    static constexpr int kRetriggerFreeSpins = 10;
    // One stop draw for reel 1 from the normal or the free spin table.
    int LotteryNormalReelStop();
    int LotteryFreeSpinReelStop();

    // ---- win evaluation ------------------------------------------------------
    // Evaluate the spin from reelStopPos: the raw and judged windows, the
    // hold marks, the line runs, the scatter counts and the score. Writes no
    // save key and moves no medal; SettleSpin does. The two arguments are
    // not read.
    void FindMatch(int baseX = 0, int baseY = 0);
    // Settle the evaluated spin: a paid spin's stake and win against the
    // balance, a free spin's win into the series' sums (the whole series
    // credited with its last spin), the free spins left, the pending award,
    // the hold grid. The one place a spin moves medals.
    void SettleSpin();
    // Write what the spin just decided changed of the machine's state, under
    // today's keys (MachineState): the spin type, the stops, the balance or
    // the series' count and sums, and the spin's marks.
    void SaveSpinState() const;
    // Build winJudgeZgr (expanded and held wilds) and mark the hold grid.
    void WildRewriting();
    // The run of one line's five judged cells and what it pays (LineRun.h).
    static LineRun EvaluateLineRun(const std::array<int, 5>& cells) { return line_run::Evaluate(cells); }
    static int LinePay(const LineRun& run) { return line_run::Pay(run); }
    // What `count` symbols of `symbol` anywhere in the window pay (BONUS and
    // FREE_SPIN are paid by count, not by line).
    static int ScatterPay(int symbol, int count) {
        return count >= 1 && count <= PayData::REEL_NUM ? PayData::payTable[symbol][count - 1] : 0;
    }
    void CheckBullHit(int firstType, int score);
    void CheckWildYokokuHit(int reel, int pos);
    // What the last normal spin credited to the balance (0 for a free spin,
    // whose win goes to the series' sum).
    double SpinCredit() const { return spinCredit_; }
    int GetBonusScore() const { return BonusScore; }
    int GetFreespinScore() const { return FreespinScore; }
    int GetWinCountBONUS() const { return WinCount_BONUS; }
    int GetWinCountFREE_SPIN() const { return WinCount_FREE_SPIN; }
    int GetWinCountWILD() const { return WinCount_WILD; }
    int GetWinCountBULL() const { return WinCount_BULL; }
    int GetWinCountDARTS() const { return WinCount_DARTS; }
    int GetWinCountSHIRT() const { return WinCount_SHIRT; }
    int GetWinCountCOCKTAIL() const { return WinCount_COCKTAIL; }
    int GetWinCount_18() const { return WinCount__18; }
    int GetWinCount_19() const { return WinCount__19; }
    int GetWinCount_20() const { return WinCount__20; }
    int GetWinCountDARTS_BOARD() const { return WinCount_DARTS_BOARD; }

    // ---- bet and credit ------------------------------------------------------
    // The engine's start call: clears the character, darts and score fields.
    void Start();
    // Scene start: spin state, bet and labels from the save store.
    void LotteryInitialize();
    // Move the bet step by -1, 0 or +1 (wrapping), redraw and save it.
    void SetBet(int select);
    int GetBetIndex() const { return betIndex; }
    // Redraw the two bet labels in the current display mode.
    void BetUpdate();

    // ---- free spin feature ---------------------------------------------------
    void LotteryWildExpansion();
    // Draw and save the size of a new free spin series; clear the award mark.
    void LotteryFreeSpinGameNum();
    // No free spin series runs any more (it ended, or a paid spin starts
    // outside one): its sums go, from the store and from the state. The
    // caller's transaction, when it has one, holds the two writes.
    void ClearSeriesSums();
    bool IsFreeSpinIrruptive() const { return totalScatter > 2; }
    // Promote the WILD cells of one reel's hold grid to HOLD.
    void WldZgrHoldStateUpdate(int reel);
    // x the row (0 to 2), y the reel (0 to 4); out-of-range reads NONE.
    int GetWildZgrHoldState(int x, int y) const;
    // WILD_EXPANSION_LOT_KIND_IN_FREE_SPIN code of the held rows of a reel.
    int GetWildHoldPosition(int reel) const;

    // ---- Notice, tease, darts and bonus lotteries ------------------------------
    // Defined with the bonus game, the darts mode, the normal-game notices and
    // the free spin teases; declarations of those lotteries go here.

    // Rows of the notice and tease tables, from the spin just evaluated.
    // The outcome row (0 to 9), or kNoOutcomeRow for two scatters that are
    // neither on reels 1 and 3 nor on reels 1 and 5: such a spin draws nothing
    // from the tables read at the outcome row.
    static constexpr int kNoOutcomeRow = -1;
    int YokokuOutcomeRow() const;
    // The koma row (0 to 6): how long the longest high-symbol run is.
    int YokokuKomaRow() const;
    // The debug panel's values while its forced-notice switch is on, else
    // nullptr (no panel attached plays as nothing forced).
    const LotteryDebugLink* ForcedYokoku() const {
        return debugFunc && debugFunc->YokokuFollowLottery ? debugFunc : nullptr;
    }

    // Bonus game and jackpot chance.
    // Adds `amount` medals to the saved balance with the spin's rounding and
    // ceiling and, with a journal attached, records it as a jackpot (true) or
    // a bonus panel award, in one store transaction.
    void AwardBonusMedals(double amount, bool jackpot);
    // Takes the pending darts result out of the store and selects its panel
    // set. The bonus scene calls it and the first panel draw inside one
    // SaveManager::Transaction, so a crash between them cannot lose the game.
    void LotteryTableSelect();
    void LotteryBounsGameFirstPanel();
    void LotteryBounsGameSecondPanel();
    void LotteryBounsGameThirdPanel();
    void BonusResultFunk(int num, int panel);
    void LotteryJackpotChance();

    // Darts mode.
    void ChangeDartsModeLot();
    void LotteryGotoDartsMode();
    void DartsPointLot();
    // The rest of the throw lottery for the fields already in
    // DartsWinningNum: points, motions, saves and the glass game's deal.
    void ScoreDartsThrows();
    int LotteryDartsWinningNumber();
    int DartsModeMotionLottery(int point);
    int DartsModeJoyMotionLottery(int point);
    int DartsModeMortifyMotionLottery(int point);
    int SetDartsModeResultMotion(int point);
    void DartsModScoreResult();
    void LotteryClearGameManager();

    // Normal-game notices and teases, hostess idle motions.
    void LotteryYokokuDirection();
    // The first three take the spin's outcome row (YokokuOutcomeRow) when
    // the caller has it; without it they work it out.
    void LotteryReelAori(std::optional<int> outcomeRow = std::nullopt);
    void ReelAoriPatternBranch(int num);
    void LotteryReelAori4ThReelKoma();
    void LotteryReelAori5ThReelKoma();
    void LotteryCutInPlay(std::optional<int> outcomeRow = std::nullopt);
    void LotteryWakuEfYokoku(std::optional<int> outcomeRow = std::nullopt);
    void LotteryBullYokoku();
    void LotteryWildYokoku();
    void LotteryWildYokokuGase();
    void LotteryZoraStayMotionCounterTable();
    void LotteryZoraStayMotionFront();
    int LotteryZoraStayMotionInFreeSpin();

    // Free spin teases.
    void LotteryInFreeSpinProduct();
    void LotteryWildZgrAori();
    void DartsYokokuWildStopPattern();
    void LotteryTeisiAoriPattern();
    void TeisiAoriPatternBranch(int num);
    void LotteryWildAoriReelKomaPattern();
    void LotteryHeartEffect();
    int GetHeartEffectYokokuResult() const { return heartEffectYokokuResult; }

private:
    // The store the rules save into: the one handed in, else the attached one.
    SaveStore& Saves() const;
    int CurrentTotalFreeSpins() const;
    void ReserveResultLists();
    // The spin's record, then the journal record of a series credited by it.
    void AppendMeterRecords(double balanceBefore);
    // The balance's value for a run of `score` at the current line bet: the
    // product in single precision, widened.
    double WinOf(int score) const { return WinAmount(bet, score); }

    // What the last settlement took and credited, for the spin history.
    double spinStake_ = 0;
    double spinCredit_ = 0;
    // The generators before the spin being decided (kept with the history on).
    platform::RandomGenerator::State drawStateBefore_{};
    // The bonus draw under way (BeginBonusDraw).
    std::optional<platform::RandomGenerator::State> bonusDrawBefore_;
    std::optional<platform::RandomGenerator::State> bonusSharedBefore_;
    int bonusTablesGrade_ = 0;
    bool bonusJackpotAlone_ = false;
    platform::RandomGenerator::State sharedStateBefore_{};
    // The last spin was settled as a free spin.
    bool settledFree_ = false;
    // A free spin series credited by the last spin: the balance around it.
    bool seriesCredited_ = false;
    double seriesBefore_ = 0;
    double seriesAfter_ = 0;

    LotteryGrid initialOldWildZgrHoldState_{};
    // What each reel's stop shows (ReelView), looked up by WildRewriting
    // and read by the rest of FindMatch.
    std::array<const ReelView*, 5> reelViews_{};
    std::optional<platform::RandomGenerator> ownSharedRandom_;
    platform::RandomGenerator* sharedRandom_ = nullptr;
};
