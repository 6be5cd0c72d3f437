// SlotMachine: autoplay limits. The player's stop conditions (free spins
// awarded, a single big win, the balance fallen since autoplay began) are
// tested when each auto spin's result is settled, before the next is
// requested; a bet lowered for lack of medals ends autoplay before the spin
// it would have started. The banner says why autoplay stopped. An award
// ends auto spin for its selection screen; with the free spin condition off
// the spins still owed come back by themselves once the series is closed.
//
// Index: start - the checks and the stop - the banner - resuming after a
// series - the STOP WHEN panel.
#include <cmath>
#include <cstdio>

#include "controller/SlotMachine.h"
#include "persistence/SaveManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "reels/TotalScoreDigit.h"
#include "reels/VantrelUtility.h"

namespace {
bool Japanese() { return SaveManager::LoadLanguageType() == 0; }
bool Shown(const platform::GameObject* o) { return o && o->activeInHierarchy(); }
}  // namespace

void SlotMachine::FindAutoStopObjects() {
    auto& e = engine();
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

void SlotMachine::BeginAutoPlay() {
    autoPlayStartBalance = lottery ? lottery->money : 0;
    autoSpinResumeNum = 0;
    autoResumeSpinDue_ = false;
    lastAutoStop = AutoStopCause::None;
    HideAutoStopBanner();
}

void SlotMachine::StartAutoPlay(int count) {
    autoSpinGameNum = count > 0 ? count : 0;
    BeginAutoPlay();
    SetAutoSpins(autoSpinGameNum);
    if (autoSpinsLabel && autoSpinGameNum > 0) autoSpinsLabel->SetActive(true);
    if (autoSpinGameNum > 0) Spin();
}

// ---- the checks and the stop --------------------------------------------------------

bool SlotMachine::CheckAutoStops(int autoLeft) {
    // Only a paid spin with auto spins left to request is tested: the last
    // auto spin ends autoplay anyway, and a series' spins are not auto spins.
    if (autoLeft <= 0 || isFreeSpinDuring || !lottery) return false;
    const bool award = SaveManager::LoadGetFreeSpinGame();
    AutoStopSpin spin;
    spin.freeSpinsAwarded = award;
    spin.win = lottery->SpinCredit();
    spin.totalBet = static_cast<double>(lottery->totalBet);
    spin.startBalance = autoPlayStartBalance;
    spin.balance = lottery->money;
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

void SlotMachine::StopAutoPlay(AutoStopCause cause, std::string_view figure) {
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

void SlotMachine::ShowAutoStopBanner(const std::string& text) {
    if (autoStopBannerText) autoStopBannerText->text = text;
    if (!autoStopBanner) return;
    autoStopBanner->SetActive(true);
    StopRoutine(autoStopBannerRoutine_);
    autoStopBannerRoutine_ = StartRoutine(Vantrel::Utility::DelayAction(kAutoStopBannerSeconds,
                                                                        [this] {
                                                                            if (autoStopBanner) autoStopBanner->SetActive(false);
                                                                        }),
                                          "autoplay stop banner");
}

void SlotMachine::HideAutoStopBanner() {
    StopRoutine(autoStopBannerRoutine_);
    autoStopBannerRoutine_ = {};
    if (autoStopBanner) autoStopBanner->SetActive(false);
}

// ---- resuming after a series -----------------------------------------------------------

void SlotMachine::AutoSpinResumeStep() {
    if (autoSpinResumeNum > 0) {
        // The award is still to be chosen, or its series still plays or
        // waits for its result to be closed.
        if (isFreeSpinDuring || lottery->totalFreeSpins > 0 || SaveManager::LoadGetFreeSpinGame()) return;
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
    if (autoSpinGameNum <= 0 || ReelsTurning(spinPhase_)) {
        autoResumeSpinDue_ = false;
        return;
    }
    const bool counting = totalScoreDigit && totalScoreDigit->GetShowGetNedalEfDuring();
    const bool popup = Shown(evaluation) || Shown(evaluationThanks) || Shown(notEnoughMedal) || Shown(backHome) ||
                       Shown(saveNotice) || Shown(adPopupBg);
    if (spinPhase_ != SpinPhase::Idle || counting || popup || saveErrorShown_) {
        autoResumeIdleSeconds_ = 0;
        return;
    }
    autoResumeIdleSeconds_ += engine().time().fixedDeltaTime();
    if (autoResumeIdleSeconds_ < 1.0) return;
    autoResumeSpinDue_ = false;
    engine().time().SetTimeScale(autoSpinSpeed == SPIN_SPEED::X2 ? 2.0f : 1.0f);
    Spin();
}

// ---- the STOP WHEN panel ---------------------------------------------------------------

// Each change is saved at once; a refused write shows the save error, whose
// RETRY writes it again, and the panel shows what the store holds.
void SlotMachine::SaveAutoStopSetting(const std::function<void()>& write) {
    auto saveAndShow = [this, write] {
        write();
        RefreshAutoStopPanel();
    };
    TrySave(saveAndShow, saveAndShow);
    RefreshAutoStopPanel();
}

void SlotMachine::OnClickAutoStopFreeSpins() {
    const bool on = !SaveManager::LoadAutoStopFreeSpins();
    SaveAutoStopSetting([on] { SaveManager::SaveAutoStopFreeSpins(on); });
}

void SlotMachine::OnClickAutoStopWin(int direction) {
    const int next =
        StepAutoStopPreset(SaveManager::LoadAutoStopWinMultiple(), direction, SaveManager::AUTO_STOP_WIN_MULTIPLES);
    SaveAutoStopSetting([next] { SaveManager::SaveAutoStopWinMultiple(next); });
}

void SlotMachine::OnClickAutoStopBalance(int direction) {
    const int next =
        StepAutoStopPreset(SaveManager::LoadAutoStopBalanceDrop(), direction, SaveManager::AUTO_STOP_BALANCE_DROPS);
    SaveAutoStopSetting([next] { SaveManager::SaveAutoStopBalanceDrop(next); });
}

void SlotMachine::RefreshAutoStopPanel() {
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
