// FreeSpinSeries: the free spin series of the slot machine controller (see
// FreeSpinSeries.h). Three scatters leave a pending award in the save store;
// the selection screen draws its count (5, 7 or 10) when a shaker is chosen;
// the series then plays by itself on the free strips with its own
// background and music, a retrigger adds 10 spins, and the series' total
// screen closes it. Every step that matters across a restart is in the save
// store, so FreeSpinInit can resume whatever a closed game left.
//
// Index: scene objects; resumption at scene start; selection screen;
// display operations; during the series (follow-ups, retrigger); the end.
#include "controller/FreeSpinSeries.h"

#include <algorithm>

#include "controller/SlotMachine.h"
#include "persistence/SaveManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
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

// ---- scene objects -------------------------------------------------------------

void FreeSpinSeries::FindFreeSpinObjects() {
    // The game scene's builder hands each of these over as it builds them;
    // what it did not (a scene built without it) is found by name.
    auto& e = machine_->engine();
    auto find = [&](platform::GameObject*& field, std::string_view path) {
        if (!field) field = e.FindNamed(path);
    };
    auto animator = [&](platform::Animator*& field, std::string_view path) {
        if (field) return;
        platform::GameObject* o = e.FindNamed(path);
        field = o ? o->GetComponent<platform::Animator>() : nullptr;
    };
    auto image = [&](platform::Image*& field, std::string_view path) {
        if (field) return;
        platform::GameObject* o = e.FindNamed(path);
        field = o ? o->GetComponent<platform::Image>() : nullptr;
    };
    find(fxTitleObject, "fxTitleObject");
    find(FreeSpinShaker, "FreeSpinShaker");
    find(FreeSpinShakerChoice, "FreeSpinShakerChoice");
    find(FreeSpinShakerLogo, "FreeSpinShakerLogo");
    if (!FreeSpinShakerLogoAnimator && FreeSpinShakerLogo) {
        FreeSpinShakerLogoAnimator = FreeSpinShakerLogo->GetComponent<platform::Animator>();
    }
    find(freeSpinShakerIn, "freeSpinShakerIn");
    find(FreeSpinBg, "FreeSpinBg");
    find(FreeSpinBgEf, "FreeSpinBgEf");
    find(nomalReelBg, "nomalReelBg");
    find(nomalBg, "nomalBg");
    find(chair01, "chair01");
    find(chair02, "chair02");
    find(addGameNumText, "addGameNumText");
    if (!addGameNumAnimator && addGameNumText) addGameNumAnimator = addGameNumText->GetComponent<platform::Animator>();
    find(MedalPlusButtonMintes, "MedalPlusButtonMintes");
    animator(FreeSpinShakerBg, "FreeSpinShakerBg");
    animator(freeSpinMoji03, "freeSpinMoji03");
    animator(freeSpinMoji04, "freeSpinMoji04");
    animator(freeSpinZora, "freeSpinZora");
    if (!freeSpinMojiNum || !freeSpinNumSpriteRenderer) {
        platform::GameObject* number = e.FindNamed("freeSpinMojiNum");
        if (number) {
            if (!freeSpinMojiNum) freeSpinMojiNum = number->GetComponent<platform::Animator>();
            platform::Graphic* graphic = nullptr;
            for (platform::Component* c : number->Components()) {
                if (auto* g = dynamic_cast<platform::Graphic*>(c)) graphic = g;
            }
            if (!freeSpinNumSpriteRenderer) freeSpinNumSpriteRenderer = graphic;
        }
    }
    image(BeforeShakerSelectContinueButton, "BeforeShakerSelectContinueButton");
    image(AfterShakerSelectContinueButton, "AfterShakerSelectContinueButton");
    Show(FreeSpinShaker, false);
    Show(FreeSpinShakerChoice, false);
    Show(freeSpinShakerIn, false);
}

// ---- resumption at scene start ---------------------------------------------------

void FreeSpinSeries::FreeSpinInit() {
    // The count left as saved.
    machine_->lottery->totalFreeSpins = SaveManager::LoadFreeSpinGameNum();
    // A pending award with a free spin in progress was a retrigger whose
    // presentation never came: its 10 spins are credited here, once.
    if (SaveManager::LoadGetFreeSpinGame()) {
        if (SaveManager::LoadFreeSpinGameSpinNow()) {
            platform::StoreTransaction transaction = SaveManager::Transaction();
            machine_->lottery->totalFreeSpins += Lottery::kRetriggerFreeSpins;
            SaveManager::SaveFreeSpinGameNum(machine_->lottery->totalFreeSpins);
            SaveManager::DeletGetFreeSpinGame();
            SaveManager::DeletFreeSpinGameSpinNow();
            transaction.Commit();
        } else if (machine_->lottery->totalFreeSpins == 0) {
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
        if (machine_->lottery->NowSpinState != static_cast<int>(SPIN_STATE::NORMAL)) {
            machine_->lottery->NowSpinState = static_cast<int>(SPIN_STATE::NORMAL);
            SaveManager::SaveSpinType(machine_->lottery->NowSpinState);
        }
        DisplayFreeSpinBg(false);
        machine_->lottery->ClearSeriesSums();
        return;
    }
    // Resume the series where it stood. Its music plays from the start,
    // and its next spin comes by itself, as every spin of a series does.
    machine_->lottery->NowSpinState = static_cast<int>(SPIN_STATE::FREE);
    machine_->SetFreeSpins(machine_->lottery->totalFreeSpins);
    DisplayFreeSpinBg(true);
    machine_->SetWin(SaveManager::LoadFreeSpinDuringGetMedalSum());
    DisplayFreeSpins(true);
    Show(FreeSpinShaker, false);
    Show(chair01, false);
    Show(chair02, false);
    machine_->isFreeSpinDuring = true;
    SetShowGetMedaruButtons(false);
    machine_->StartRoutine(Vantrel::Utility::DelayAction(2.0f,
                                               [this] {
                                                   DisplayFxTitle(false);
                                                   if (machine_->isFreeSpinDuring && machine_->lottery->totalFreeSpins > 0) machine_->Spin();
                                               }),
                 "resumed free spin series");
}


// ---- selection screen -----------------------------------------------------------------

void FreeSpinSeries::ShowFreeSpinShaker() {
    if (machine_->lottery->totalFreeSpins > 0) return;
    machine_->result.HidePayLines();
    machine_->sounds.StartFreeSpinMusic();
    if (machine_->totalScoreDigit) machine_->totalScoreDigit->HideValue();
    SaveManager::DeletFreeSpinGameNum();
    SetTouch(BeforeShakerSelectContinueButton, true);
    SetTouch(AfterShakerSelectContinueButton, false);
    Show(FreeSpinShakerLogo, true);
    Show(FreeSpinShaker, true);
    machine_->autoPlay.autoSpinGameNum = 0;
    machine_->autoPlay.SetAutoSpins(0);
}

void FreeSpinSeries::OnclickTapToStart() {
    SetTouch(BeforeShakerSelectContinueButton, false);
    SetTouch(AfterShakerSelectContinueButton, true);
    SetAnimatorTrigger(FreeSpinShakerLogoAnimator, "logo_out");
    Show(freeSpinShakerIn, true);
    SetAnimatorTrigger(FreeSpinShakerBg, "In");
}

void FreeSpinSeries::FreeSpinGameNumLotteryTiming() {
    // Only a pending award has a count to draw: a second call (a second
    // shaker event, a stray tap) must not start a second series.
    if (!SaveManager::LoadGetFreeSpinGame() || machine_->isFreeSpinDuring) {
        platform::Log::Warning("SlotMachine: no free spin award is pending; the count is not drawn again");
        return;
    }
    // A count the store refuses is not drawn: the award stays pending.
    if (!machine_->TrySave([this] { machine_->lottery->LotteryFreeSpinGameNum(); }, [this] { FreeSpinGameNumLotteryTiming(); })) return;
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

void FreeSpinSeries::FreeSpinEnd() {
    machine_->lottery->totalFreeSpins = SaveManager::LoadFreeSpinGameNum();
    machine_->SetFreeSpins(machine_->lottery->totalFreeSpins);
    DisplayFreeSpins(true);
    DisplayFreeSpinBg(true);
    machine_->isFreeSpinDuring = true;
}

void FreeSpinSeries::OnclickFreeSpinTapToContinue() {
    // The continue tap counts once, and only once the count is drawn.
    if (!machine_->isFreeSpinDuring || machine_->lottery->NowSpinState == static_cast<int>(SPIN_STATE::FREE)) return;
    SetTouch(AfterShakerSelectContinueButton, false);
    SetTouch(BeforeShakerSelectContinueButton, true);
    machine_->ClearAnime();
    for (platform::Animator* a : {FreeSpinShakerBg, freeSpinMoji03, freeSpinMoji04, freeSpinMojiNum, freeSpinZora}) {
        SetAnimatorTrigger(a, "Out");
    }
    machine_->lottery->NowSpinState = static_cast<int>(SPIN_STATE::FREE);
    Show(chair01, false);
    Show(chair02, false);
    SetShowGetMedaruButtons(false);
    machine_->result.HidePayLines();
    machine_->StartRoutine(Vantrel::Utility::DelayAction(4.0f,
                                               [this] {
                                                   Show(FreeSpinShakerChoice, false);
                                                   DisplayFxTitle(false);
                                                   machine_->SetWin(0);
                                                   machine_->Spin();
                                               }),
                 "first free spin");
}

// ---- display operations -----------------------------------------------------------------

void FreeSpinSeries::DisplayFreeSpinBg(bool isON) {
    Show(FreeSpinBg, isON);
    Show(FreeSpinBgEf, isON);
    Show(nomalReelBg, !isON);
    Show(nomalBg, !isON);
}

void FreeSpinSeries::DisplayFreeSpins(bool isON) { Show(machine_->panel.freeSpinsObject, isON); }

void FreeSpinSeries::DisplayFxTitle(bool isON) {
    Show(fxTitleObject, isON);
    Show(machine_->panel.freeSpinsEfObject, isON);
}

void FreeSpinSeries::SetShowGetMedaruButtons(bool isON) {
    for (platform::GameObject* o : {machine_->panel.AdvertisementButton, MedalPlusButtonMintes, machine_->panel.helpShowButton, machine_->panel.btnTabe, machine_->panel.historyButton}) {
        Show(o, isON);
    }
    if (isON) {
        machine_->autoPlay.ActivateAutoButton();
    } else {
        machine_->autoPlay.DeactiveAutoButton();
    }
}

void FreeSpinSeries::ShowChair() {
    Show(chair01, true);
    Show(chair02, true);
}

void FreeSpinSeries::AddGameNumAnimatin() {
    if (!InTaggedState(addGameNumAnimator, "AddGame")) SetAnimatorTrigger(addGameNumAnimator, "addGame");
}

void FreeSpinSeries::AddGameNumAnimatinInit() {
    if (!InTaggedState(addGameNumAnimator, "Stay")) SetAnimatorTrigger(addGameNumAnimator, "Stay");
}

// ---- during the series -----------------------------------------------------------------

void FreeSpinSeries::FreeSpinFollowUp(bool won) {
    const bool award = SaveManager::LoadGetFreeSpinGame();
    const bool counter = machine_->totalScoreDigit != nullptr;
    if (!machine_->isFreeSpinDuring) {
        // The win counter opens the selection after its count; without a win
        // (or without a counter) it opens now.
        if (award && (!won || !counter)) ShowFreeSpinShaker();
        return;
    }
    // A spin of the series: the next comes 2 seconds after a spin without a
    // win; after a win the counter continues the series once it has counted
    // (a scene without one continues after the win effects).
    if (!won && machine_->lottery->totalFreeSpins > 0) {
        machine_->StartRoutine(Vantrel::Utility::DelayAction(2.0f,
                                                   [this] {
                                                       if (machine_->GetIsInput()) machine_->Spin();
                                                   }),
                     "next free spin");
    } else if (won && !counter) {
        // The count is read when the delay ends: a retrigger shown by this
        // spin's effects has added its 10 by then.
        machine_->StartRoutine(Vantrel::Utility::DelayAction(std::max(2.0f, machine_->result.delaySceneMoveTime),
                                                   [this] {
                                                       if (machine_->GetIsInput() && machine_->isFreeSpinDuring && machine_->lottery->totalFreeSpins > 0) machine_->Spin();
                                                   }),
                     "next free spin after a win");
    }
}

void FreeSpinSeries::FreeSpinRetrigger() {
    if (!machine_->isFreeSpinDuring) return;
    // The last spin retriggers without a win: nothing else follows it up.
    if (machine_->lottery->totalFreeSpins <= 0 && machine_->lottery->totalScore == 0) {
        machine_->StartRoutine(Vantrel::Utility::DelayAction(2.0f,
                                                   [this] {
                                                       if (machine_->GetIsInput()) machine_->Spin();
                                                   }),
                     "next free spin after a retrigger");
    }
    // Ten more, whatever the count before; the award mark goes with the
    // new count so a restart cannot credit them twice.
    const int countBefore = machine_->lottery->totalFreeSpins;
    const bool credited = machine_->TrySave(
        [this] {
            platform::StoreTransaction transaction = SaveManager::Transaction();
            const int count = SaveManager::LoadFreeSpinGameNum() + Lottery::kRetriggerFreeSpins;
            SaveManager::SaveFreeSpinGameNum(count);
            SaveManager::DeletGetFreeSpinGame();
            transaction.Commit();
            machine_->lottery->totalFreeSpins = count;
        },
        [this] { FreeSpinRetrigger(); });
    if (!credited) {
        // Still pending in the store; a retry or the next start credits it.
        machine_->lottery->totalFreeSpins = countBefore;
        return;
    }
    machine_->SetFreeSpins(machine_->lottery->totalFreeSpins);
    DisplayFreeSpins(true);
    // The +10 animation, hidden again after 2 s.
    AddGameNumAnimatin();
    machine_->StartRoutine(Vantrel::Utility::DelayAction(2.0f, [this] { AddGameNumAnimatinInit(); }), "retrigger count");
}

// ---- the end --------------------------------------------------------------------------

void FreeSpinSeries::FreeSpinSeriesEndStep() {
    if (!machine_->isFreeSpinDuring || machine_->lottery->totalFreeSpins > 0 || !machine_->GetIsInput()) return;
    if (SaveManager::LoadGetFreeSpinGame()) return;  // a retrigger is being credited
    // The count was drawn but the series has not started (choice screen up).
    if (machine_->lottery->NowSpinState != static_cast<int>(SPIN_STATE::FREE)) return;
    if (machine_->totalScoreDigit) {
        if (!machine_->totalScoreDigit->GetShowGetNedalEfDuring()) machine_->totalScoreDigit->ShowFreeSpinTotalPaySound();
        return;
    }
    // A scene without the total screen closes the series at once.
    LeaveFreeSpinSeries();
    machine_->SetMoney(SaveManager::LoadHaveMedalNum());
    machine_->lottery->ClearSeriesSums();
}

void FreeSpinSeries::LeaveFreeSpinSeries() {
    DisplayFreeSpinBg(false);
    machine_->SetFreeSpinDuring(false);
    ShowChair();
    machine_->autoPlay.DontActivateAutoButton = false;
    SetShowGetMedaruButtons(true);
    DisplayFreeSpins(false);
    // The next spin is a normal one: its music comes back now. (The saved
    // spin type stays until that spin: the reels still show free strips.)
    machine_->lottery->NowSpinState = static_cast<int>(SPIN_STATE::NORMAL);
}

