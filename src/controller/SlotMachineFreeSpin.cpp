// SlotMachine: the free spin series. Three scatters leave a pending award in
// the save store; the selection screen draws its count (5, 7 or 10) when a
// shaker is chosen; the series then plays by itself on the free strips with
// its own background and music, a retrigger adds 10 spins, and the series'
// total screen closes it. Every step that matters across a restart is in the
// save store, so FreeSpinInit can resume whatever a closed game left.
//
// Index: scene objects; resumption at scene start; selection screen;
// display operations; during the series (follow-ups, retrigger); the end.
#include <algorithm>

#include "controller/SlotMachine.h"
#include "persistence/SaveManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "reels/PayLine.h"
#include "reels/TotalScoreDigit.h"
#include "reels/VantrelUtility.h"

namespace {
void Show(platform::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
void SetAnimatorTrigger(platform::Animator* a, std::string_view name) {
    if (a && a->isActiveAndEnabled()) a->SetTrigger(name);
}
// Whether the animator plays a state with `tag` now (an animator that does
// not play is in no state).
bool InTaggedState(platform::Animator* a, std::string_view tag) {
    return a && a->isActiveAndEnabled() && a->layerCount() > 0 && a->GetCurrentAnimatorStateInfo(0).IsTag(tag);
}
void SetTouch(platform::Image* tapArea, bool on) {
    if (tapArea) tapArea->raycastTarget = on;
}
}  // namespace

void SlotMachine::HidePayLines() {
    ClearHighlight();
    if (auto* lines = payLine ? payLine->GetComponent<PayLine>() : nullptr) lines->HidePayLine();
}

// ---- scene objects -------------------------------------------------------------

void SlotMachine::FindFreeSpinObjects() {
    auto& e = engine();
    auto obj = [&](std::string_view path) { return e.FindNamed(path); };
    auto animator = [&](platform::GameObject* o) { return o ? o->GetComponent<platform::Animator>() : nullptr; };
    auto image = [&](platform::GameObject* o) { return o ? o->GetComponent<platform::Image>() : nullptr; };
    fxTitleObject = obj("fxTitleObject");
    FreeSpinShaker = obj("FreeSpinShaker");
    FreeSpinShakerChoice = obj("FreeSpinShakerChoice");
    FreeSpinShakerLogo = obj("FreeSpinShakerLogo");
    FreeSpinShakerLogoAnimator = animator(FreeSpinShakerLogo);
    freeSpinShakerIn = obj("freeSpinShakerIn");
    FreeSpinBg = obj("FreeSpinBg");
    FreeSpinBgEf = obj("FreeSpinBgEf");
    nomalReelBg = obj("nomalReelBg");
    nomalBg = obj("nomalBg");
    chair01 = obj("chair01");
    chair02 = obj("chair02");
    addGameNumText = obj("addGameNumText");
    addGameNumAnimator = animator(addGameNumText);
    MedalPlusButtonMintes = obj("MedalPlusButtonMintes");
    FreeSpinShakerBg = animator(obj("FreeSpinShakerBg"));
    freeSpinMoji03 = animator(obj("freeSpinMoji03"));
    freeSpinMoji04 = animator(obj("freeSpinMoji04"));
    freeSpinZora = animator(obj("freeSpinZora"));
    platform::GameObject* number = obj("freeSpinMojiNum");
    freeSpinMojiNum = animator(number);
    if (number) {
        for (platform::Component* c : number->Components()) {
            if (auto* g = dynamic_cast<platform::Graphic*>(c)) freeSpinNumSpriteRenderer = g;
        }
    }
    BeforeShakerSelectContinueButton = image(obj("BeforeShakerSelectContinueButton"));
    AfterShakerSelectContinueButton = image(obj("AfterShakerSelectContinueButton"));
    Show(FreeSpinShaker, false);
    Show(FreeSpinShakerChoice, false);
    Show(freeSpinShakerIn, false);
}

// ---- resumption at scene start ---------------------------------------------------

void SlotMachine::FreeSpinInit() {
    // The count left as saved.
    lottery->totalFreeSpins = SaveManager::LoadFreeSpinGameNum();
    // A pending award with a free spin in progress was a retrigger whose
    // presentation never came: its 10 spins are credited here, once.
    if (SaveManager::LoadGetFreeSpinGame()) {
        if (SaveManager::LoadFreeSpinGameSpinNow()) {
            platform::StoreTransaction transaction = SaveManager::Transaction();
            lottery->totalFreeSpins += Lottery::kRetriggerFreeSpins;
            SaveManager::SaveFreeSpinGameNum(lottery->totalFreeSpins);
            SaveManager::DeletGetFreeSpinGame();
            SaveManager::DeletFreeSpinGameSpinNow();
            transaction.Commit();
        } else if (lottery->totalFreeSpins == 0) {
            // The award waits for its selection, as it was left (its music
            // silent); spins are refused until then.
            ShowFreeSpinShaker();
        }
    }
    // A spin left marked as running is over.
    SaveManager::DeletFreeSpinGameSpinNow();
    // No series to go on with. A series whose last spin was evaluated has
    // been credited with it; it closes without its total screen.
    if (SaveManager::LoadFreeSpinGameNum() <= 0) {
        if (lottery->NowSpinState != static_cast<int>(SPIN_STATE::NORMAL)) {
            lottery->NowSpinState = static_cast<int>(SPIN_STATE::NORMAL);
            SaveManager::SaveSpinType(lottery->NowSpinState);
        }
        DisplayFreeSpinBg(false);
        SaveManager::DeletFreeSpinDuringGetMedalSum();
        SaveManager::DeletFreeSpinDuringGetPaySum();
        return;
    }
    // Resume the series where it stood. Its music plays from the start,
    // and its next spin comes by itself, as every spin of a series does.
    lottery->NowSpinState = static_cast<int>(SPIN_STATE::FREE);
    SetFreeSpins(lottery->totalFreeSpins);
    DisplayFreeSpinBg(true);
    SetWin(SaveManager::LoadFreeSpinDuringGetMedalSum());
    DisplayFreeSpins(true);
    Show(FreeSpinShaker, false);
    Show(chair01, false);
    Show(chair02, false);
    isFreeSpinDuring = true;
    SetShowGetMedaruButtons(false);
    StartRoutine(Vantrel::Utility::DelayAction(2.0f,
                                               [this] {
                                                   DisplayFxTitle(false);
                                                   if (isFreeSpinDuring && lottery->totalFreeSpins > 0) Spin();
                                               }),
                 "resumed free spin series");
}

void SlotMachine::BnsInit() {
    if (SaveManager::LoadDartsScoreResult() <= 0) return;
    bonusMoveScheduled = true;
    StartRoutine(Vantrel::Utility::DelayAction(6.0f, [this] { MoveToScene("bonus"); }),
                 "bonus game after restart");
}

// ---- selection screen -----------------------------------------------------------------

void SlotMachine::ShowFreeSpinShaker() {
    if (lottery->totalFreeSpins > 0) return;
    HidePayLines();
    StopSound(NormalGameBGM);
    StopSound(FreeSpinBGM);
    PlayFreeBGM = false;
    PlayNormalBGM = true;  // silence until the series' music starts
    if (totalScoreDigit) totalScoreDigit->HideValue();
    SaveManager::DeletFreeSpinGameNum();
    SetTouch(BeforeShakerSelectContinueButton, true);
    SetTouch(AfterShakerSelectContinueButton, false);
    Show(FreeSpinShakerLogo, true);
    Show(FreeSpinShaker, true);
    autoSpinGameNum = 0;
    SetAutoSpins(0);
}

void SlotMachine::OnclickTapToStart() {
    SetTouch(BeforeShakerSelectContinueButton, false);
    SetTouch(AfterShakerSelectContinueButton, true);
    SetAnimatorTrigger(FreeSpinShakerLogoAnimator, "logo_out");
    Show(freeSpinShakerIn, true);
    SetAnimatorTrigger(FreeSpinShakerBg, "In");
}

void SlotMachine::FreeSpinGameNumLotteryTiming() {
    // Only a pending award has a count to draw: a second call (a second
    // shaker event, a stray tap) must not start a second series.
    if (!SaveManager::LoadGetFreeSpinGame() || isFreeSpinDuring) {
        platform::Log::Warning("SlotMachine: no free spin award is pending; the count is not drawn again");
        return;
    }
    // A count the store refuses is not drawn: the award stays pending.
    if (!TrySave([this] { lottery->LotteryFreeSpinGameNum(); }, [this] { FreeSpinGameNumLotteryTiming(); })) return;
    const int count = SaveManager::LoadFreeSpinGameNum();
    const int index = count == 5 ? 0 : count == 7 ? 1 : count == 10 ? 2 : -1;
    if (freeSpinNumSpriteRenderer && index >= 0) {
        freeSpinNumSpriteRenderer->SetSpriteName(freeSpinNumSprite[static_cast<std::size_t>(index)]);
    }
    Show(freeSpinShakerIn, false);
    Show(FreeSpinShaker, false);
    Show(FreeSpinShakerChoice, true);
    FreeSpinEnd();
}

void SlotMachine::FreeSpinEnd() {
    lottery->totalFreeSpins = SaveManager::LoadFreeSpinGameNum();
    SetFreeSpins(lottery->totalFreeSpins);
    DisplayFreeSpins(true);
    DisplayFreeSpinBg(true);
    isFreeSpinDuring = true;
}

void SlotMachine::OnclickFreeSpinTapToContinue() {
    // The continue tap counts once, and only once the count is drawn.
    if (!isFreeSpinDuring || lottery->NowSpinState == static_cast<int>(SPIN_STATE::FREE)) return;
    SetTouch(AfterShakerSelectContinueButton, false);
    SetTouch(BeforeShakerSelectContinueButton, true);
    ClearAnime();
    for (platform::Animator* a : {FreeSpinShakerBg, freeSpinMoji03, freeSpinMoji04, freeSpinMojiNum, freeSpinZora}) {
        SetAnimatorTrigger(a, "Out");
    }
    lottery->NowSpinState = static_cast<int>(SPIN_STATE::FREE);
    Show(chair01, false);
    Show(chair02, false);
    SetShowGetMedaruButtons(false);
    HidePayLines();
    StartRoutine(Vantrel::Utility::DelayAction(4.0f,
                                               [this] {
                                                   Show(FreeSpinShakerChoice, false);
                                                   DisplayFxTitle(false);
                                                   SetWin(0);
                                                   Spin();
                                               }),
                 "first free spin");
}

// ---- display operations -----------------------------------------------------------------

void SlotMachine::DisplayFreeSpinBg(bool isON) {
    Show(FreeSpinBg, isON);
    Show(FreeSpinBgEf, isON);
    Show(nomalReelBg, !isON);
    Show(nomalBg, !isON);
}

void SlotMachine::DisplayFreeSpins(bool isON) { Show(freeSpinsObject, isON); }

void SlotMachine::DisplayFxTitle(bool isON) {
    Show(fxTitleObject, isON);
    Show(freeSpinsEfObject, isON);
}

void SlotMachine::SetShowGetMedaruButtons(bool isON) {
    for (platform::GameObject* o : {AdvertisementButton, MedalPlusButtonMintes, helpShowButton, btnTabe, historyButton}) {
        Show(o, isON);
    }
    if (isON) {
        ActivateAutoButton();
    } else {
        DeactiveAutoButton();
    }
}

void SlotMachine::ShowChair() {
    Show(chair01, true);
    Show(chair02, true);
}

void SlotMachine::AddGameNumAnimatin() {
    if (!InTaggedState(addGameNumAnimator, "AddGame")) SetAnimatorTrigger(addGameNumAnimator, "addGame");
}

void SlotMachine::AddGameNumAnimatinInit() {
    if (!InTaggedState(addGameNumAnimator, "Stay")) SetAnimatorTrigger(addGameNumAnimator, "Stay");
}

// ---- during the series -----------------------------------------------------------------

void SlotMachine::FreeSpinFollowUp(bool won) {
    const bool award = SaveManager::LoadGetFreeSpinGame();
    const bool counter = totalScoreDigit != nullptr;
    if (!isFreeSpinDuring) {
        // The win counter opens the selection after its count; without a win
        // (or without a counter) it opens now.
        if (award && (!won || !counter)) ShowFreeSpinShaker();
        return;
    }
    // A spin of the series: the next comes 2 seconds after a spin without a
    // win; after a win the counter continues the series once it has counted
    // (a scene without one continues after the win effects).
    if (!won && lottery->totalFreeSpins > 0) {
        StartRoutine(Vantrel::Utility::DelayAction(2.0f,
                                                   [this] {
                                                       if (spinPhase_ == SpinPhase::Idle) Spin();
                                                   }),
                     "next free spin");
    } else if (won && !counter) {
        // The count is read when the delay ends: a retrigger shown by this
        // spin's effects has added its 10 by then.
        StartRoutine(Vantrel::Utility::DelayAction(std::max(2.0f, delaySceneMoveTime),
                                                   [this] {
                                                       if (spinPhase_ == SpinPhase::Idle && isFreeSpinDuring && lottery->totalFreeSpins > 0) Spin();
                                                   }),
                     "next free spin after a win");
    }
}

void SlotMachine::FreeSpinRetrigger() {
    if (!isFreeSpinDuring) return;
    // The last spin retriggers without a win: nothing else follows it up.
    if (lottery->totalFreeSpins <= 0 && lottery->totalScore == 0) {
        StartRoutine(Vantrel::Utility::DelayAction(2.0f,
                                                   [this] {
                                                       if (spinPhase_ == SpinPhase::Idle) Spin();
                                                   }),
                     "next free spin after a retrigger");
    }
    // Ten more, whatever the count before; the award mark goes with the
    // new count so a restart cannot credit them twice.
    const int countBefore = lottery->totalFreeSpins;
    const bool credited = TrySave(
        [this] {
            platform::StoreTransaction transaction = SaveManager::Transaction();
            const int count = SaveManager::LoadFreeSpinGameNum() + Lottery::kRetriggerFreeSpins;
            SaveManager::SaveFreeSpinGameNum(count);
            SaveManager::DeletGetFreeSpinGame();
            transaction.Commit();
            lottery->totalFreeSpins = count;
        },
        [this] { FreeSpinRetrigger(); });
    if (!credited) {
        // Still pending in the store; a retry or the next start credits it.
        lottery->totalFreeSpins = countBefore;
        return;
    }
    SetFreeSpins(lottery->totalFreeSpins);
    DisplayFreeSpins(true);
    // The +10 animation, hidden again after 2 s.
    AddGameNumAnimatin();
    StartRoutine(Vantrel::Utility::DelayAction(2.0f, [this] { AddGameNumAnimatinInit(); }), "retrigger count");
}

// ---- the end --------------------------------------------------------------------------

void SlotMachine::FreeSpinSeriesEndStep() {
    if (!isFreeSpinDuring || lottery->totalFreeSpins > 0 || spinPhase_ != SpinPhase::Idle) return;
    if (SaveManager::LoadGetFreeSpinGame()) return;  // a retrigger is being credited
    // The count was drawn but the series has not started (choice screen up).
    if (lottery->NowSpinState != static_cast<int>(SPIN_STATE::FREE)) return;
    if (totalScoreDigit) {
        if (!totalScoreDigit->GetShowGetNedalEfDuring()) totalScoreDigit->ShowFreeSpinTotalPaySound();
        return;
    }
    // A scene without the total screen closes the series at once.
    LeaveFreeSpinSeries();
    SetMoney(SaveManager::LoadHaveMedalNum());
    SaveManager::DeletFreeSpinDuringGetMedalSum();
    SaveManager::DeletFreeSpinDuringGetPaySum();
}

void SlotMachine::LeaveFreeSpinSeries() {
    DisplayFreeSpinBg(false);
    SetFreeSpinDuring(false);
    ShowChair();
    DontActivateAutoButton = false;
    SetShowGetMedaruButtons(true);
    DisplayFreeSpins(false);
    // The next spin is a normal one: its music comes back now. (The saved
    // spin type stays until that spin: the reels still show free strips.)
    lottery->NowSpinState = static_cast<int>(SPIN_STATE::NORMAL);
}

void SlotMachine::StopFreeSpinBGM() {
    if (FreeSpinBGM) FreeSpinBGM->Stop();
}
