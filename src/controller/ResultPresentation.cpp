// ResultPresentation: the win effects on the cells and the highlight line,
// the win on the counter and the WIN meter, the moves to the darts and
// bonus scenes, and the next auto or free spin.
#include "controller/ResultPresentation.h"

#include <algorithm>

#include "controller/SlotMachine.h"
#include "persistence/SaveManager.h"
#include "platform/core/Engine.h"
#include "reels/CoinDrop.h"
#include "reels/HighlightLine.h"
#include "reels/PayLine.h"
#include "reels/TotalScoreDigit.h"
#include "reels/VantrelUtility.h"
#include "rules/MoneyRules.h"
#include "rules/PayData.h"
#include "rules/SYMBOL_TYPE.h"

void ResultPresentation::StopEffects() {
    if (routine_ZgrEffect) machine_->StopRoutine(routine_ZgrEffect);
}

void ResultPresentation::Reset() {
    GetBonus = GetFreespin = false;
    NyuushoEffectCount = 0;
    delaySceneMoveTime = 0;
}

void ResultPresentation::Product(int baseX, int baseY) {
    SlotMachine& m = *machine_;
    // A progress mark (the presentation has started); the spin itself was
    // saved durably before the reels moved. A refused write is told, and
    // the presentation goes on.
    auto shown = [] {
        auto mark = SaveManager::ProgressTransaction();
        SaveManager::DeletFreeSpinGameSpinNow();
        mark.Commit();
    };
    m.TrySave(shown, shown);
    NyuushoEffectCount = static_cast<int>(m.lottery->bingoList.size());
    delaySceneMoveTime = zgrEffectTime[2] * static_cast<float>(NyuushoEffectCount);
    if (m.lottery->BonusScore > 0) {
        GetBonus = true;
        ++NyuushoEffectCount;
        delaySceneMoveTime += zgrEffectTime[0];
    } else {
        GetBonus = false;
    }
    if (m.lottery->totalScatter >= 3) {
        GetFreespin = true;
        ++NyuushoEffectCount;
        delaySceneMoveTime += zgrEffectTime[1];
    } else {
        GetFreespin = false;
    }
    // The auto spins left, read before the presentation may end auto spin
    // for a selection screen; the stop conditions see the settled result.
    const int autoLeft = m.autoPlay.autoSpinGameNum;
    ShowGetMedals();
    m.autoPlay.CheckAutoStops(autoLeft);
    if (NyuushoEffectCount > 0) {
        InProduct = true;
        isHighlight = true;
        running_ZgrEffect = true;
        routine_ZgrEffect = m.StartRoutine(ZgrEffectAction(zgrEffectTime, NyuushoEffectCount + 1, baseX, baseY), "win effects");
    } else if (m.coinDrop) {
        m.coinDrop->StopCoinEffect();
    }
    // The darts mode's spin moves on to the darts scene once its win has
    // been shown (and its darts setting seen a moment); a pending bonus game
    // to the bonus scene.
    if (m.lottery->nowDartsMode) {
        m.StartRoutine(Vantrel::Utility::DelayAction(std::max(delaySceneMoveTime, kDartsSettingSeconds),
                                                   [&machine = *machine_] { machine.MoveToScene("Darts_mode_game"); }),
                     "to the darts mode");
    } else if (SaveManager::LoadDartsScoreResult() >= 3 && !bonusMoveScheduled) {
        bonusMoveScheduled = true;
        m.StartRoutine(Vantrel::Utility::DelayAction(delaySceneMoveTime, [&machine = *machine_] { machine.MoveToScene("bonus"); }),
                     "to the bonus game");
    }
    const bool noDarts = !m.lottery->nowDartsMode && SaveManager::LoadDartsScoreResult() == 0;
    if (noDarts && (m.autoPlay.autoSpinGameNum > 0 || m.lottery->totalScatter >= 3)) {
        const bool award = SaveManager::LoadGetFreeSpinGame();
        if (!award && m.autoPlay.autoSpinGameNum > 0 && m.lottery->totalScore == 0) {
            m.StartRoutine(Vantrel::Utility::DelayAction(0.75f, [&machine = *machine_] { machine.Spin(); }), "next auto spin");
        } else if (!award && m.autoPlay.autoSpinGameNum > 0 && !m.totalScoreDigit) {
            // A win is normally followed up by the win counter once it has
            // counted; a scene without one continues after the win effects.
            m.StartRoutine(Vantrel::Utility::DelayAction(std::max(0.75f, delaySceneMoveTime), [&machine = *machine_] { machine.Spin(); }),
                         "next auto spin after a win");
        } else if (award && m.lottery->totalFreeSpins > 0) {
            m.StartRoutine(Vantrel::Utility::DelayAction(static_cast<float>(NyuushoEffectCount + 1) * 0.3f + 2.2f,
                                                       [&machine = *machine_] { machine.Spin(); }),
                         "next free spin");
        }
    }
    if (m.autoPlay.autoSpinGameNum <= 0) m.autoPlay.ResetSpeed();
}

void ResultPresentation::ShowGetMedals() {
    SlotMachine& m = *machine_;
    const double win = static_cast<double>(m.lottery->bet * static_cast<float>(m.lottery->totalScore));
    // A win is counted up by the win counter (in line bets). Without a win,
    // freeSpin.FreeSpinFollowUp opens a pending award's choice or plays the series on.
    // Beneath the count (in line bets) the counter shows what was credited,
    // in the player's display mode, so the two read as one win.
    if (win != 0.0 && m.totalScoreDigit) {
        m.totalScoreDigit->SetDigit(static_cast<double>(m.lottery->totalScore));
        m.totalScoreDigit->SetCreditedAmount(SettleMoney(win));
    }
    if (!m.isFreeSpinDuring) {
        m.SetWin(win);
        auto showBalance = [&machine = *machine_] { machine.SetMoney(machine.lottery->money); };
        m.TrySave(showBalance, showBalance);
    } else {
        m.SetWin(SaveManager::LoadFreeSpinDuringGetMedalSum());
    }
    m.freeSpin.FreeSpinFollowUp(win != 0);
}

void ResultPresentation::ClearHighlight() {
    SlotMachine& m = *machine_;
    isHighlight = false;
    highlightCounter = 0;
    if (m.highlightLine) m.highlightLine->SetVisible(false);
}

void ResultPresentation::DisplayHighlight(int baseX, int baseY) {
    SlotMachine& m = *machine_;
    const auto& bingo = m.lottery->bingoList;
    if (!isHighlight || bingo.empty()) return;
    const std::size_t i = static_cast<std::size_t>(highlightCounter) % bingo.size();
    const int line = bingo[i];
    const int n = m.lottery->countList[i];
    std::vector<platform::Vec3> path;
    for (int r = 0; r < 5; ++r) {
        const int slot = baseY + PayData::lineTable[line][r];
        Tile* cell = m.lineList[static_cast<std::size_t>(baseX + r)]->items[static_cast<std::size_t>(slot)];
        path.push_back(cell->transform().position());
        if (r >= n) continue;
        cell->setPlayNyuushoAnimation();
        cell->ShowAnime(1.7f);
    }
    if (m.highlightLine) {
        m.highlightLine->lineNumber = line + 1;
        m.highlightLine->winningCells = n;
        m.highlightLine->path = std::move(path);
        m.highlightLine->DrawLines();
    }
    ++highlightCounter;
}

void ResultPresentation::BonusHighlight(int baseX, int baseY) {
    SlotMachine& m = *machine_;
    if (!GetBonus) return;
    for (int row = 0; row < 3; ++row) {
        for (int r = 0; r < 5; ++r) {
            if (m.lottery->winJudgeZgr[static_cast<std::size_t>(row)][static_cast<std::size_t>(r)] != ToInt(SYMBOL_TYPE::BONUS)) continue;
            m.lineList[static_cast<std::size_t>(baseX + r)]->items[static_cast<std::size_t>(baseY + row)]->ShowAnime(1.5f);
        }
    }
}

void ResultPresentation::FreespinHighlight(int baseX, int baseY) {
    SlotMachine& m = *machine_;
    if (m.lottery->totalScatter < 3) return;
    for (int row = 0; row < 3; ++row) {
        for (int r = 0; r < 5; ++r) {
            if (m.lottery->winJudgeZgr[static_cast<std::size_t>(row)][static_cast<std::size_t>(r)] != ToInt(SYMBOL_TYPE::FREE_SPIN)) continue;
            m.lineList[static_cast<std::size_t>(baseX + r)]->items[static_cast<std::size_t>(baseY + row)]->ShowAnime(1.5f);
        }
    }
    m.freeSpin.FreeSpinRetrigger();  // during a series: 10 more spins
}

platform::Routine ResultPresentation::ZgrEffectAction(std::array<float, 3> dTime, int count, int baseX, int baseY) {
    SlotMachine& m = *machine_;
    (void)dTime;
    // The steps follow each other at once: every winning cell starts its
    // animation together and the last step clears the highlight.
    for (; count >= 1; --count) {
        if (count <= 1) {
            ClearHighlight();
        } else if (GetBonus) {
            BonusHighlight(baseX, baseY);
            GetBonus = false;
        } else if (GetFreespin) {
            FreespinHighlight(baseX, baseY);
            GetFreespin = false;
        } else {
            DisplayHighlight(0, 2);
        }
        if (m.GetDoRotating()) break;
    }
    co_await platform::NextFrame{};
}

void ResultPresentation::HidePayLines() {
    SlotMachine& m = *machine_;
    ClearHighlight();
    if (auto* lines = m.payLine ? m.payLine->GetComponent<PayLine>() : nullptr) lines->HidePayLine();
}

// A darts result left for the bonus game: its scene after 6 seconds.
void ResultPresentation::BnsInit() {
    SlotMachine& m = *machine_;
    if (SaveManager::LoadDartsScoreResult() <= 0) return;
    bonusMoveScheduled = true;
    m.StartRoutine(Vantrel::Utility::DelayAction(6.0f, [&machine = *machine_] { machine.MoveToScene("bonus"); }),
                 "bonus game after restart");
}
