// The free spin result screen: the series total counted on it and the
// result-end process of its continue button.
#include "reels/TotalScoreDigit.h"

#include "persistence/SaveManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "reels/PayLine.h"

void TotalScoreDigit::ShowFreeSpinTotalPaySound() {
    if (isShowFreeSpinGetDuring) return;
    Show(totalAudioObj, true);
    if (resultTotalObj) {
        if (auto* animator = resultTotalObj->GetComponent<platform::Animator>()) {
            // An animator that is not playing (its object hidden) is in no state.
            if (animator->isActiveAndEnabled() && animator->layerCount() > 0 &&
                animator->GetCurrentAnimatorStateInfo(0).IsTag("free_spin_result_total")) {
                return;
            }
        }
    }
    ShowSkipButton(false);
    // The last spin's lines would keep cycling over the result screen.
    if (payLine) payLine->HidePayLine();
    Show(freeSpinResultIn, true);
    if (slotMachine) slotMachine->StopFreeSpinBGM();
    // The controller calls this on every step until the screen is up; one
    // delayed count start is enough (a second would restart the count).
    if (resultDelayPending_ || !isActiveAndEnabled()) return;
    resultDelayPending_ = true;
    StartRoutine(ResultTotalDelay(totalAudioClip ? totalAudioClip->length() : 0.0), "TotalScoreDigit.ResultTotal");
}

platform::Routine TotalScoreDigit::ResultTotalDelay(double seconds) {
    co_await platform::WaitForSeconds(seconds);
    resultDelayPending_ = false;
    if (slotMachine && slotMachine->GetFreeSpinDuring() && slotMachine->GetTotalFreeSpins() == 0 &&
        !isShowGetNedalEfDuring && slotMachine->GetIsInput()) {
        SetFreeSpinEndDigit();
    }
}

void TotalScoreDigit::SetFreeSpinEndDigit() {
    DestroyDigits();
    SetDigit(SaveManager::LoadFreeSpinDuringGetPaySum());
    SetCreditedAmount(SaveManager::LoadFreeSpinDuringGetMedalSum());
    if (payNumEffLoopAudio) {
        payNumEffLoopAudio->clip = payNumEffLoopAudioClip[1];
        payNumEffLoopAudio->loop = true;
    }
    if (getMedal) getMedal->transform().localPosition = {0, 0, 0};
    if (payNumEffLoop) payNumEffLoop->transform().localPosition = {0, 0, -530};
    if (payNumEff) payNumEff->transform().localPosition = {0, 0, -530};
    isShowFreeSpinGetDuring = true;
    isShowFreeSpinResultg = true;
}

void TotalScoreDigit::ShowFreeSpinTotalGetValue(int count) {
    if (countMaxValue == 0) countSpeeed = 100;
    if (count <= countMaxValue && !isSkipButton) {
        if (countMaxValue != 0) CountStep(count);
    } else {
        isShowGetNedalEfDuring = true;
        ShowSkipButton(false);
        if (isShowFreeSpinResultg) {
            Show(freeSpinResultEnd, true);
            if (countMaxValue != 0) {
                StopCountSound();
                FinalDigits();
            } else {
                // A series that paid nothing shows a single zero.
                DestroyDigits();
                if (digitTemplate && getMedal) {
                    platform::GameObject& zero = engine().Instantiate(*digitTemplate, getMedal.Get());
                    zero.transform().localScale = platform::Vec3::One();
                    zero.transform().localPosition = {};
                    auto* image = zero.GetComponent<platform::Image>();
                    if (image) image->SetSpriteName(numberImages[0]);
                    zero.SetActive(true);
                    digits.assign(1, image);
                    SetRowWidth(1);
                }
                AnimetionStart = false;
            }
        }
    }
    if (ResultFreespinContinueButton) ResultFreespinContinueButton->raycastTarget = true;
}

void TotalScoreDigit::ResultEndButtonProcess() {
    if (ResultFreespinContinueButton) ResultFreespinContinueButton->raycastTarget = false;
    if (slotMachine) slotMachine->ClearAnime();
    Show(freeSpinResultIn, false);
    Show(freeSpinResultEnd, false);
    isShowFreeSpinResultg = false;
    HideValue();
    if (slotMachine) {
        slotMachine->LeaveFreeSpinSeries();
        slotMachine->SetMoney(SaveManager::LoadHaveMedalNum());
    }
    SaveManager::DeletFreeSpinDuringGetMedalSum();
    SaveManager::DeletFreeSpinDuringGetPaySum();
    if (SaveManager::LoadEvaluationShowNum() > 2) {
        ShowInterstitialAd();
    } else {
        SaveManager::SaveEvaluationShowNum();
        if (slotMachine) slotMachine->CloseEvaluation(true);
        ShowBannerAd();
    }
}

// Through the controller, which holds the ads manager.
void TotalScoreDigit::ShowInterstitialAd() {
    if (slotMachine) slotMachine->ShowInterstitial();
}

void TotalScoreDigit::ShowBannerAd() {
    if (slotMachine) slotMachine->ShowBanner(true);
}
