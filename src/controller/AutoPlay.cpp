// AutoPlay: auto spin and its limits (see AutoPlay.h). The AUTO button opens
// the count selector; a count starts autoplay at its speed. The player's stop
// conditions (free spins awarded, a single big win, the balance fallen since
// autoplay began) are tested when each auto spin's result is settled, before
// the next is requested; a bet lowered for lack of medals ends autoplay
// before the spin it would have started. The banner says why autoplay
// stopped. An award ends auto spin for its selection screen; with the free
// spin condition off the spins still owed come back by themselves once the
// series is closed.
//
// Index: the AUTO button and its selector - scene objects - start - the
// checks and the stop - the banner - resuming after a series - the STOP WHEN
// panel.
#include "controller/AutoPlay.h"

#include <cmath>
#include <cstdio>

#include "controller/SlotMachine.h"
#include "persistence/SaveManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Selectable.h"
#include "reels/TotalScoreDigit.h"
#include "reels/VantrelUtility.h"

namespace {
bool Japanese() { return SaveManager::LoadLanguageType() == 0; }
bool Shown(const platform::GameObject* o) { return o && o->activeInHierarchy(); }
}  // namespace

// ---- the AUTO button and its selector ------------------------------------------------

void AutoPlay::OnClickAutoButton() {
    if (machine_->isFreeSpinDuring) return;
    if (machine_->GetIsInput() && autoSpinGameNum == 0) {
        const bool open = AutoSpinAnimator && AutoSpinAnimator->GetCurrentAnimatorStateInfo(0).IsTag("up");
        if (open) {
            if (autoPlaceSkipButton) autoPlaceSkipButton->SetActive(true);
            if (AutoSpinAnimator) AutoSpinAnimator->SetTrigger("Down");
        } else {
            // The open selector takes the taps the counter's skip areas would.
            if (machine_->totalScoreDigit) machine_->totalScoreDigit->ShowSkipButton(false);
            if (autoPlaceSkipButton) autoPlaceSkipButton->SetActive(false);
            if (AutoSpinAnimator) AutoSpinAnimator->SetTrigger("Up");
            RefreshAutoStopPanel();  // in the language of the moment
        }
        return;
    }
    // Auto spin running (or input refused): stop it; the spin in progress
    // finishes normally.
    if (autoSpinsLabel) autoSpinsLabel->SetActive(false);
    machine_->SetButtonSprite(AutoSpinButton, autoSpinSprite[0], true);
    autoSpinGameNum = 0;
    autoSpinResumeNum = 0;  // nor does it come back after a series
}

void AutoPlay::OnClickAutoOkButton(int num) {
    for (int t = 0; t < 2; ++t) {
        if (autoPlayMagnificate[static_cast<std::size_t>(t)] && autoPlayMagnificate[static_cast<std::size_t>(t)]->isOn()) {
            autoSpinSpeed = static_cast<SPIN_SPEED>(t);
        }
    }
    if (autoPlaceSkipButton) autoPlaceSkipButton->SetActive(true);
    if (AutoSpinAnimator) AutoSpinAnimator->SetTrigger("Down");
    if (machine_->totalScoreDigit) machine_->totalScoreDigit->ShowSkipButton(true);
    // The selector's buttons pass 0 to 4; another index starts nothing.
    StartAutoPlay(num >= 0 && num < static_cast<int>(autoSpinCountTable.size())
                      ? autoSpinCountTable[static_cast<std::size_t>(num)]
                      : 0);
    // The speed applies to the spins that run; when none started (too few
    // medals, a bet lowered for them) the game stays at x1.
    if (machine_->GetDoRotating()) {
        machine_->engine().time().SetTimeScale(autoSpinSpeed == SPIN_SPEED::X2 ? 2.0f : 1.0f);
    } else {
        ResetSpeed();
    }
}

void AutoPlay::SetAutoSpins(int val) {
    auto* label = autoSpinsLabel ? autoSpinsLabel->GetComponent<platform::Text>() : nullptr;
    if (autoSpinGameNum == 0) {
        machine_->SetButtonSprite(AutoSpinButton, autoSpinSprite[0], true);
        if (autoSpinsLabel) autoSpinsLabel->SetActive(false);
    } else {
        machine_->SetButtonSprite(AutoSpinButton, autoSpinSprite[1], true);
        if (label) label->text = std::to_string(val);
    }
}

void AutoPlay::SwitchAutoSpeedToggle(int num) {
    for (auto* t : autoPlayMagnificate) {
        if (t) t->SetIsOnWithoutNotify(false);
    }
    if (num >= 0 && num < 2 && autoPlayMagnificate[static_cast<std::size_t>(num)]) {
        autoPlayMagnificate[static_cast<std::size_t>(num)]->SetIsOnWithoutNotify(true);
    }
}

void AutoPlay::ResetSpeed() {
    autoSpinSpeed = SPIN_SPEED::X1;
    machine_->engine().time().SetTimeScale(1.0f);
}

void AutoPlay::ActivateAutoButton() {
    if (AutoSpinButton) AutoSpinButton->SetActive(true);
    if (DummyAutoSpinButton) DummyAutoSpinButton->SetActive(false);
}

void AutoPlay::DeactiveAutoButton() {
    if (AutoSpinButton) AutoSpinButton->SetActive(false);
    if (DummyAutoSpinButton) DummyAutoSpinButton->SetActive(true);
}

void AutoPlay::CloseSelector() {
    if (AutoSpinAnimator && AutoSpinAnimator->GetCurrentAnimatorStateInfo(0).IsTag("up")) {
        if (autoPlaceSkipButton) autoPlaceSkipButton->SetActive(true);
        AutoSpinAnimator->SetTrigger("Down");
        if (machine_->panel.spinSkipButton) machine_->panel.spinSkipButton->SetActive(true);
    }
}

// ---- the autoplay limits' scene objects -----------------------------------------------

void AutoPlay::FindAutoStopObjects() {
    auto& e = machine_->engine();
    auto text = [&](std::string_view path) -> platform::Text* {
        platform::GameObject* o = e.FindNamed(path);
        return o ? o->GetComponent<platform::Text>() : nullptr;
    };
    autoStopFreeSpinsValue = text("StopWhen/FreeSpins/Switch/Value");
    autoStopFreeSpinsLamp = e.FindNamed("StopWhen/FreeSpins/Switch/Lamp");
    autoStopWinValue = text("StopWhen/BigWin/Value");
    autoStopBalanceValue = text("StopWhen/Balance/Value");
    autoStopBanner = e.FindNamed("AutoStopBanner");
    autoStopBannerText = text("AutoStopBanner/Text");
    if (autoStopBanner) autoStopBanner->SetActive(false);
    RefreshAutoStopPanel();
}

// ---- start -----------------------------------------------------------------------

void AutoPlay::BeginAutoPlay() {
    autoPlayStartBalance = machine_->lottery ? machine_->lottery->money : 0;
    autoSpinResumeNum = 0;
    autoResumeSpinDue_ = false;
    lastAutoStop = AutoStopCause::None;
    HideAutoStopBanner();
}

void AutoPlay::StartAutoPlay(int count) {
    autoSpinGameNum = count > 0 ? count : 0;
    BeginAutoPlay();
    SetAutoSpins(autoSpinGameNum);
    if (autoSpinsLabel && autoSpinGameNum > 0) autoSpinsLabel->SetActive(true);
    if (autoSpinGameNum > 0) machine_->Spin();
}

// ---- the checks and the stop --------------------------------------------------------

bool AutoPlay::CheckAutoStops(int autoLeft) {
    // Only a paid spin with auto spins left to request is tested: the last
    // auto spin ends autoplay anyway, and a series' spins are not auto spins.
    if (autoLeft <= 0 || machine_->isFreeSpinDuring || !machine_->lottery) return false;
    const bool award = SaveManager::LoadGetFreeSpinGame();
    AutoStopSpin spin;
    spin.freeSpinsAwarded = award;
    spin.win = machine_->lottery->SpinCredit();
    spin.totalBet = static_cast<double>(machine_->lottery->totalBet);
    spin.startBalance = autoPlayStartBalance;
    spin.balance = machine_->lottery->money;
    const AutoStopSettings settings = AutoStopSettings::Load();
    const AutoStopCause cause = FirstAutoStop(settings, spin);
    if (cause == AutoStopCause::None) {
        // The award's selection screen ends auto spin; what it still had
        // comes back after the series.
        if (award) {
            autoSpinResumeNum = autoLeft;
            autoSpinResumeSpeed = autoSpinSpeed;
        }
        return false;
    }
    std::string figure;
    if (cause == AutoStopCause::BigWin) figure = std::to_string(WinMultipleOf(spin.win, spin.totalBet));
    if (cause == AutoStopCause::BalanceDrop) figure = std::to_string(settings.balanceDrop);
    StopAutoPlay(cause, figure);
    return true;
}

void AutoPlay::StopAutoPlay(AutoStopCause cause, std::string_view figure) {
    autoSpinGameNum = 0;
    autoSpinResumeNum = 0;
    autoResumeSpinDue_ = false;
    SetAutoSpins(0);
    ResetSpeed();
    lastAutoStop = cause;
    const auto texts = AutoStopMessage(cause, figure);
    lastAutoStopMessage = texts[1];
    platform::Log::Info(texts[1]);
    ShowAutoStopBanner(texts[Japanese() ? 0 : 1]);
}

// ---- the banner -----------------------------------------------------------------------

void AutoPlay::ShowAutoStopBanner(const std::string& text) {
    if (autoStopBannerText) autoStopBannerText->text = text;
    if (!autoStopBanner) return;
    autoStopBanner->SetActive(true);
    machine_->StopRoutine(autoStopBannerRoutine_);
    autoStopBannerRoutine_ = machine_->StartRoutine(Vantrel::Utility::DelayAction(kAutoStopBannerSeconds,
                                                                        [this] {
                                                                            if (autoStopBanner) autoStopBanner->SetActive(false);
                                                                        }),
                                          "autoplay stop banner");
}

void AutoPlay::HideAutoStopBanner() {
    machine_->StopRoutine(autoStopBannerRoutine_);
    autoStopBannerRoutine_ = {};
    if (autoStopBanner) autoStopBanner->SetActive(false);
}

// ---- resuming after a series -----------------------------------------------------------

void AutoPlay::AutoSpinResumeStep() {
    if (autoSpinResumeNum > 0) {
        // The award is still to be chosen, or its series still plays or
        // waits for its result to be closed.
        if (machine_->isFreeSpinDuring || machine_->lottery->totalFreeSpins > 0 || SaveManager::LoadGetFreeSpinGame()) return;
        autoSpinGameNum = autoSpinResumeNum;
        autoSpinSpeed = autoSpinResumeSpeed;
        autoSpinResumeNum = 0;
        SetAutoSpins(autoSpinGameNum);
        if (autoSpinsLabel) autoSpinsLabel->SetActive(true);
        platform::Log::Info("Auto spin goes on after the free spin series: " + std::to_string(autoSpinGameNum) +
                            " spins");
        autoResumeSpinDue_ = true;
        autoResumeIdleSeconds_ = 0;
        return;
    }
    if (!autoResumeSpinDue_) return;
    // The player stopped it (AUTO), or a spin started another way (SPIN):
    // the usual follow-ups carry autoplay from there.
    if (autoSpinGameNum <= 0 || machine_->GetDoRotating()) {
        autoResumeSpinDue_ = false;
        return;
    }
    const bool counting = machine_->totalScoreDigit && machine_->totalScoreDigit->GetShowGetNedalEfDuring();
    const bool popup = machine_->popups.AnyShown() || machine_->saveNotices.Shown() || Shown(machine_->getMedals.adPopupBg);
    if (!machine_->GetIsInput() || counting || popup || machine_->saveNotices.SaveErrorShown()) {
        autoResumeIdleSeconds_ = 0;
        return;
    }
    autoResumeIdleSeconds_ += machine_->engine().time().fixedDeltaTime();
    if (autoResumeIdleSeconds_ < 1.0) return;
    autoResumeSpinDue_ = false;
    machine_->engine().time().SetTimeScale(autoSpinSpeed == SPIN_SPEED::X2 ? 2.0f : 1.0f);
    machine_->Spin();
}

// ---- the STOP WHEN panel ---------------------------------------------------------------

// Each change is saved at once; a refused write shows the save error, whose
// RETRY writes it again, and the panel shows what the store holds.
void AutoPlay::SaveAutoStopSetting(const std::function<void()>& write) {
    auto saveAndShow = [this, write] {
        write();
        RefreshAutoStopPanel();
    };
    machine_->TrySave(saveAndShow, saveAndShow);
    RefreshAutoStopPanel();
}

void AutoPlay::OnClickAutoStopFreeSpins() {
    const bool on = !SaveManager::LoadAutoStopFreeSpins();
    SaveAutoStopSetting([on] { SaveManager::SaveAutoStopFreeSpins(on); });
}

void AutoPlay::OnClickAutoStopWin(int direction) {
    const int next =
        StepAutoStopPreset(SaveManager::LoadAutoStopWinMultiple(), direction, SaveManager::AUTO_STOP_WIN_MULTIPLES);
    SaveAutoStopSetting([next] { SaveManager::SaveAutoStopWinMultiple(next); });
}

void AutoPlay::OnClickAutoStopBalance(int direction) {
    const int next =
        StepAutoStopPreset(SaveManager::LoadAutoStopBalanceDrop(), direction, SaveManager::AUTO_STOP_BALANCE_DROPS);
    SaveAutoStopSetting([next] { SaveManager::SaveAutoStopBalanceDrop(next); });
}

void AutoPlay::RefreshAutoStopPanel() {
    const AutoStopSettings settings = AutoStopSettings::Load();
    const bool ja = Japanese();
    const std::string off = ja ? "オフ" : "OFF";
    if (autoStopFreeSpinsValue) autoStopFreeSpinsValue->text = settings.freeSpins ? (ja ? "オン" : "ON") : off;
    if (autoStopFreeSpinsLamp) autoStopFreeSpinsLamp->SetActive(settings.freeSpins);
    if (autoStopWinValue) {
        const std::string n = std::to_string(settings.winMultiple);
        autoStopWinValue->text = settings.winMultiple == 0 ? off : ja ? n + "倍" : n + "x";
    }
    if (autoStopBalanceValue) {
        const std::string m = std::to_string(settings.balanceDrop);
        autoStopBalanceValue->text = settings.balanceDrop == 0 ? off : ja ? m + "枚" : "-" + m;
    }
}
