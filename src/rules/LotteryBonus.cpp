// The bonus game's rules: the panel lottery in up to three tiers, each paying
// a multiple of the total bet or sending the player on, and after the third
// tier the jackpot chance. One draw resolves the whole chain at once; every
// award is added to the saved balance with the spin's rounding and ceiling.
//
// Sections: table selection - panel draws - resolving a panel - jackpot
// chance - awards and texts.
#include <algorithm>
#include <optional>
#include <string>

#include "persistence/MedalJournal.h"
#include "persistence/SaveStore.h"
#include "platform/core/Log.h"
#include "rules/Lottery.h"
#include "rules/LotteryBonusTypes.h"
#include "rules/LotteryDartsTypes.h"
#include "rules/MoneyRules.h"

namespace {
// What a panel draw gives when r lies beyond the weights of the panels that
// may be drawn (only the second tier has such draws).
constexpr int kNoPanel = 255;

// Points the working tables at the set chosen by a darts result.
template <class First, class FirstResult, class Second, class SecondResult, class Third, class ThirdResult>
void SelectPanelTables(Lottery& l, const First& first, const FirstResult& firstResult, const Second& second,
                       const SecondResult& secondResult, const Third& third, const ThirdResult& thirdResult) {
    l.BONUS_GAME_FIRST_PANEL_TABLE = first;
    l.BONUS_FIRST_PANEL_RESULT_TABLE = firstResult;
    l.BONUS_GAME_SECOND_PANEL_TABLE = second;
    l.BONUS_SECOND_PANEL_RESULT_TABLE = secondResult;
    l.BONUS_GAME_THIRD_PANEL_TABLE = third;
    l.BONUS_THIRD_PANEL_RESULT_TABLE = thirdResult;
}

void SelectZgr3Tables(Lottery& l) {
    SelectPanelTables(l, Lottery::BONUS_ZGR3_FIRST_PANEL_TABLE, Lottery::BONUS_ZGR3_FIRST_PANEL_RESULT_TABLE,
                      Lottery::BONUS_ZGR3_SECOND_PANEL_TABLE, Lottery::BONUS_ZGR3_SECOND_PANEL_RESULT_TABLE,
                      Lottery::BONUS_ZGR3_THIRD_PANEL_TABLE, Lottery::BONUS_ZGR3_THIRD_PANEL_RESULT_TABLE);
}

// A panel draw before any table was selected would read nothing; it plays
// on the set that an absent darts result selects, and leaves the pending
// result in the store for the selection that should have come first.
void EnsurePanelTablesSelected(Lottery& l) {
    if (!l.BONUS_GAME_FIRST_PANEL_TABLE.empty() && !l.BONUS_GAME_SECOND_PANEL_TABLE.empty() &&
        !l.BONUS_GAME_THIRD_PANEL_TABLE.empty() && !l.BONUS_FIRST_PANEL_RESULT_TABLE.empty() &&
        !l.BONUS_SECOND_PANEL_RESULT_TABLE.empty() && !l.BONUS_THIRD_PANEL_RESULT_TABLE.empty()) {
        return;
    }
    platform::Log::Warning("Lottery: bonus panel drawn before LotteryTableSelect; using the first table set");
    SelectZgr3Tables(l);
}

// The first panel (below `panelMax`) whose running weight sum reaches a
// draw of 1 to 9999 from the shared generator, or kNoPanel.
int DrawPanel(Lottery& lottery, std::span<const int> weights, int panelMax) {
    const std::size_t count = panelMax < 0 ? 0 : std::min(weights.size(), static_cast<std::size_t>(panelMax));
    const int panel = Lottery::FirstIndexReaching(weights.first(count), lottery.SharedDraw1To9999());
    return panel < 0 ? kNoPanel : panel;
}

}  // namespace

// ---- table selection ----------------------------------------------------------

void Lottery::LotteryTableSelect() {
    const int dartsResult = Saves().LoadDartsScoreResult();
    Saves().DeletDartsScoreResult();
    if (dartsResult == static_cast<int>(DARTS_RESULT_KIND::HATTRICK)) {
        SelectPanelTables(*this, BONUS_ZGR5_FIRST_PANEL_TABLE, BONUS_ZGR5_FIRST_PANEL_RESULT_TABLE,
                          BONUS_ZGR5_SECOND_PANEL_TABLE, BONUS_ZGR5_SECOND_PANEL_RESULT_TABLE,
                          BONUS_ZGR5_THIRD_PANEL_TABLE, BONUS_ZGR5_THIRD_PANEL_RESULT_TABLE);
    } else if (dartsResult == static_cast<int>(DARTS_RESULT_KIND::HIGHT_TON)) {
        SelectPanelTables(*this, BONUS_ZGR4_FIRST_PANEL_TABLE, BONUS_ZGR4_FIRST_PANEL_RESULT_TABLE,
                          BONUS_ZGR4_SECOND_PANEL_TABLE, BONUS_ZGR4_SECOND_PANEL_RESULT_TABLE,
                          BONUS_ZGR4_THIRD_PANEL_TABLE, BONUS_ZGR4_THIRD_PANEL_RESULT_TABLE);
    } else {
        SelectZgr3Tables(*this);
    }
}

// ---- panel draws ------------------------------------------------------------------

void Lottery::LotteryBounsGameFirstPanel() {
    EnsurePanelTablesSelected(*this);
    BonusResultFunk(DrawPanel(*this, BONUS_GAME_FIRST_PANEL_TABLE, firstPanelMax),
                    static_cast<int>(BONUS_GAME_PANEL_TYPE::FIRST));
}

void Lottery::LotteryBounsGameSecondPanel() {
    EnsurePanelTablesSelected(*this);
    BonusResultFunk(DrawPanel(*this, BONUS_GAME_SECOND_PANEL_TABLE, secondPanelMax),
                    static_cast<int>(BONUS_GAME_PANEL_TYPE::SECOND));
}

void Lottery::LotteryBounsGameThirdPanel() {
    EnsurePanelTablesSelected(*this);
    BonusResultFunk(DrawPanel(*this, BONUS_GAME_THIRD_PANEL_TABLE, thirdPanelMax),
                    static_cast<int>(BONUS_GAME_PANEL_TYPE::THIRD));
}

// ---- resolving a panel --------------------------------------------------------------

void Lottery::BonusResultFunk(int num, int panel) {
    EnsurePanelTablesSelected(*this);
    std::span<const int> results;
    switch (panel) {
        case static_cast<int>(BONUS_GAME_PANEL_TYPE::FIRST): results = BONUS_FIRST_PANEL_RESULT_TABLE; break;
        case static_cast<int>(BONUS_GAME_PANEL_TYPE::SECOND): results = BONUS_SECOND_PANEL_RESULT_TABLE; break;
        case static_cast<int>(BONUS_GAME_PANEL_TYPE::THIRD): results = BONUS_THIRD_PANEL_RESULT_TABLE; break;
        default: return;
    }
    // No panel (255), or one the tier's table does not hold: no award, no text.
    if (num < 0 || static_cast<std::size_t>(num) >= results.size()) {
        bonusChain.push_back({BonusChainStep::Kind::Panel, panel, num, static_cast<int>(BONUS_GAME_LOT_TYPE::NONE)});
        return;
    }
    bonusChain.push_back({BonusChainStep::Kind::Panel, panel, num, results[num]});

    float multiplier = 0;
    switch (results[num]) {
        case static_cast<int>(BONUS_GAME_LOT_TYPE::NEXT):
            if (panel == static_cast<int>(BONUS_GAME_PANEL_TYPE::FIRST)) {
                LotteryBounsGameSecondPanel();
            } else if (panel == static_cast<int>(BONUS_GAME_PANEL_TYPE::SECOND)) {
                LotteryBounsGameThirdPanel();
            } else {
                LotteryJackpotChance();
            }
            return;
        case static_cast<int>(BONUS_GAME_LOT_TYPE::x100): multiplier = BonusGetMedal01; break;
        case static_cast<int>(BONUS_GAME_LOT_TYPE::x200): multiplier = BonusGetMedal02; break;
        case static_cast<int>(BONUS_GAME_LOT_TYPE::x300): multiplier = BonusGetMedal03; break;
        default: return;
    }

    // The product in single precision, as the bet is held, then widened.
    AwardBonusMedals(static_cast<double>(totalBet * multiplier), false);
    bonusChain.push_back({BonusChainStep::Kind::PanelAward, panel, 0, 0, static_cast<int>(multiplier)});
}

// ---- jackpot chance -------------------------------------------------------------------

void Lottery::LotteryJackpotChance() {
    float amount = 0;
    const int drawn = static_cast<int>(LotObj.LotData(TBX310_LotData::LOT_TABLE_LIST::L_D_33_1, 0));
    const bool prize =
        drawn >= static_cast<int>(JACKPOTCHANCE_TYPE::MINI) && drawn <= static_cast<int>(JACKPOTCHANCE_TYPE::GIGA);
    bonusChain.push_back(
        {BonusChainStep::Kind::Jackpot, 0, 0, prize ? drawn : static_cast<int>(JACKPOTCHANCE_TYPE::NONE)});
    switch (drawn) {
        case static_cast<int>(JACKPOTCHANCE_TYPE::MINI): amount = jackpotChanceMini; break;
        case static_cast<int>(JACKPOTCHANCE_TYPE::MEGA): amount = jackpotChanceMega; break;
        case static_cast<int>(JACKPOTCHANCE_TYPE::GIGA): amount = jackpotChanceGiga; break;
        default: return;  // NONE: nothing happens
    }
    // A fixed amount of medals, not multiplied by the bet.
    AwardBonusMedals(static_cast<double>(amount), true);
    bonusChain.push_back({BonusChainStep::Kind::JackpotAward, 0, 0, drawn});
}

// ---- awards and texts ---------------------------------------------------------------------

void Lottery::BeginBonusDraw(int tablesGrade, bool jackpotAlone) {
    bonusDrawBefore_ = LotObj.test_random.GetState();
    bonusSharedBefore_ = sharedRandom_->GetState();
    bonusTablesGrade_ = tablesGrade;
    bonusJackpotAlone_ = jackpotAlone;
}

void Lottery::AwardBonusMedals(double amount, bool jackpot) {
    const double moneyBefore = money;
    try {
        platform::StoreTransaction transaction = Saves().Transaction();
        // The saved balance is the truth here: the bonus scene's own rules
        // object never loaded one.
        const double before = Saves().LoadHaveMedalNum();
        money = SettleMoney(before + amount);
        Saves().SaveHaveMedalNum(money);
        if (medalJournal) {
            JournalDetail detail;
            if (bonusDrawBefore_ && bonusSharedBefore_) {
                detail.grade = bonusTablesGrade_;
                detail.bonusDraw = *bonusDrawBefore_;
                detail.bonusShared = *bonusSharedBefore_;
                detail.jackpotAlone = bonusJackpotAlone_;
            }
            medalJournal->Append(jackpot ? MedalCause::Jackpot : MedalCause::BonusGame, before,
                                 Saves().LoadHaveMedalNum(), detail);
        }
        transaction.Commit();
    } catch (...) {
        money = moneyBefore;
        throw;
    }
}
