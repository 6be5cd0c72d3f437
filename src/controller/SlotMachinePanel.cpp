// SlotMachine: the balance label and its caps, the bet step buttons, auto
// spin with its count selector, the x1/x2 speed, the side buttons and the
// skip button.
#include "controller/ButtonActivater.h"
#include "controller/SlotMachine.h"
#include "persistence/SaveManager.h"
#include "platform/core/Engine.h"
#include "platform/anim/TweenService.h"
#include "reels/TotalScoreDigit.h"
#include "rules/MoneyRules.h"
#include "rules/PayData.h"

std::string SlotMachine::AmountText(double value) const {
    return DisplayMode() == LotteryDisplayModeLink::CREDIT ? CreditText(value) : MedalText(value);
}

std::string SlotMachine::WinAmountText(double medals) const {
    const bool credit = DisplayMode() == LotteryDisplayModeLink::CREDIT;
    if (medals >= static_cast<double>(WinLabelMax)) return credit ? "99999999999 CREDIT" : "999999999.99 KEM";
    return AmountText(medals) + (credit ? " CREDIT" : " KEM");
}

void SlotMachine::SetMoney(double val) {
    lottery->money = SettleMoney(val);  // at most kMoneyCeiling
    SaveManager::SaveHaveMedalNum(lottery->money);
    ShowMoney(lottery->money, val < MoneyLabelFloatMax);
}

void SlotMachine::ShowBalanceAfterStake(double balance) { ShowMoney(balance, balance < MoneyLabelFloatMax); }

void SlotMachine::ShowMoney(double balance, bool tween) {
    // A balance the label's float can hold counts up to it; a larger one is
    // written at once, to the cent.
    if (tween) {
        TweenMoney(static_cast<float>(balance));
        return;
    }
    moneyTween_.Kill();
    if (moneyLabel) moneyLabel->text = MedalText(balance);
}

void SlotMachine::TweenMoney(float val) {
    moneyTween_.Kill();
    auto* tweens = engine().Find<platform::TweenService>();
    if (!tweens) {
        tweenMoney(val);
        return;
    }
    moneyTween_ = tweens->To([this] { return tweenMoneyValue; }, [this](float v) { tweenMoney(v); }, val, 0.5f)
                      .SetEase(platform::Ease::Linear)
                      .SetLink(gameObject())
                      .SetDebugName("balance label");
}

void SlotMachine::tweenMoney(float value) {
    tweenMoneyValue = value;
    TweenMoneyUpdate();
}

void SlotMachine::TweenMoneyUpdate() {
    if (moneyLabel) moneyLabel->text = AmountText(static_cast<double>(tweenMoneyValue));
}

void SlotMachine::SwitchDisplayMode() {
    if (totalScoreDigit) totalScoreDigit->RefreshCreditedAmount();
    if (!winLabel) return;
    SetWin(lastSetValue);
}

void SlotMachine::SetLineBetLabel(std::string_view text) {
    if (lineBetLabel) lineBetLabel->text = std::string(text);
}
void SlotMachine::SetBetLabel(std::string_view text) {
    if (betLabel) betLabel->text = std::string(text);
}
void SlotMachine::SetLineLabel(std::string_view text) {
    if (lineLabel) lineLabel->text = std::string(text);
}

void SlotMachine::SetFreeSpins(int count) {
    if (freeSpinsLabel) freeSpinsLabel->text = std::to_string(count);
}

void SlotMachine::MinusBet() {
    TrySave([this] { lottery->SetBet(-1); }, [this] { SaveManager::SavePlayBetNum(lottery->GetBetIndex()); });
    BetShowButton();
}

void SlotMachine::PlusBet() {
    TrySave([this] { lottery->SetBet(1); }, [this] { SaveManager::SavePlayBetNum(lottery->GetBetIndex()); });
    BetShowButton();
}

void SlotMachine::BetShowButton() {
    const int i = lottery->GetBetIndex();
    const int L = PayData::BET_STEP_NUM;
    auto show = [](platform::GameObject* o, bool on) {
        if (o) o->SetActive(on);
    };
    if (i <= 0) {
        if (buttonActivater) buttonActivater->SetHideBetBtnMinus(true);
        show(btnMinus, false);
    }
    if (i < L - 1) {
        if (buttonActivater) buttonActivater->SetHideBetBtnPlus(false);
        show(btnPlus, true);
    }
    if (i > 0) {
        if (buttonActivater) buttonActivater->SetHideBetBtnMinus(false);
        show(btnMinus, true);
    }
    if (i > L - 2) {
        if (buttonActivater) buttonActivater->SetHideBetBtnPlus(true);
        show(btnPlus, false);
    }
}

void SlotMachine::OnClickAutoButton() {
    if (isFreeSpinDuring) return;
    if (spinPhase_ == SpinPhase::Idle && autoSpinGameNum == 0) {
        const bool open = AutoSpinAnimator && AutoSpinAnimator->GetCurrentAnimatorStateInfo(0).IsTag("up");
        if (open) {
            if (autoPlaceSkipButton) autoPlaceSkipButton->SetActive(true);
            if (AutoSpinAnimator) AutoSpinAnimator->SetTrigger("Down");
        } else {
            // The open selector takes the taps the counter's skip areas would.
            if (totalScoreDigit) totalScoreDigit->ShowSkipButton(false);
            if (autoPlaceSkipButton) autoPlaceSkipButton->SetActive(false);
            if (AutoSpinAnimator) AutoSpinAnimator->SetTrigger("Up");
            RefreshAutoStopPanel();  // in the language of the moment
        }
        return;
    }
    // Auto spin running (or input refused): stop it; the spin in progress
    // finishes normally.
    if (autoSpinsLabel) autoSpinsLabel->SetActive(false);
    SetButtonSprite(AutoSpinButton, autoSpinSprite[0], true);
    autoSpinGameNum = 0;
    autoSpinResumeNum = 0;  // nor does it come back after a series
}

void SlotMachine::OnClickAutoOkButton(int num) {
    for (int t = 0; t < 2; ++t) {
        if (autoPlayMagnificate[static_cast<std::size_t>(t)] && autoPlayMagnificate[static_cast<std::size_t>(t)]->isOn()) {
            autoSpinSpeed = static_cast<SPIN_SPEED>(t);
        }
    }
    if (autoPlaceSkipButton) autoPlaceSkipButton->SetActive(true);
    if (AutoSpinAnimator) AutoSpinAnimator->SetTrigger("Down");
    if (totalScoreDigit) totalScoreDigit->ShowSkipButton(true);
    // The selector's buttons pass 0 to 4; another index starts nothing.
    StartAutoPlay(num >= 0 && num < static_cast<int>(autoSpinCountTable.size())
                      ? autoSpinCountTable[static_cast<std::size_t>(num)]
                      : 0);
    // The speed applies to the spins that run; when none started (too few
    // medals, a bet lowered for them) the game stays at x1.
    if (ReelsTurning(spinPhase_)) {
        engine().time().SetTimeScale(autoSpinSpeed == SPIN_SPEED::X2 ? 2.0f : 1.0f);
    } else {
        ResetSpeed();
    }
}

void SlotMachine::SetAutoSpins(int val) {
    auto* label = autoSpinsLabel ? autoSpinsLabel->GetComponent<platform::Text>() : nullptr;
    if (autoSpinGameNum == 0) {
        SetButtonSprite(AutoSpinButton, autoSpinSprite[0], true);
        if (autoSpinsLabel) autoSpinsLabel->SetActive(false);
    } else {
        SetButtonSprite(AutoSpinButton, autoSpinSprite[1], true);
        if (label) label->text = std::to_string(val);
    }
}

void SlotMachine::SwitchAutoSpeedToggle(int num) {
    for (auto* t : autoPlayMagnificate) {
        if (t) t->SetIsOnWithoutNotify(false);
    }
    if (num >= 0 && num < 2 && autoPlayMagnificate[static_cast<std::size_t>(num)]) {
        autoPlayMagnificate[static_cast<std::size_t>(num)]->SetIsOnWithoutNotify(true);
    }
}

void SlotMachine::ResetSpeed() {
    autoSpinSpeed = SPIN_SPEED::X1;
    engine().time().SetTimeScale(1.0f);
}

namespace {
void SetButtonInteractable(platform::GameObject* o, bool on) {
    if (!o) return;
    if (auto* b = o->GetComponent<platform::Selectable>()) b->SetInteractable(on);
}
bool IsButtonInteractable(platform::GameObject* o) {
    auto* b = o ? o->GetComponent<platform::Selectable>() : nullptr;
    return b && b->interactable();
}
}  // namespace

void SlotMachine::SetButtonSprite(platform::GameObject* button, const std::string& sprite, bool interactable) {
    if (!button) return;
    if (auto* img = button->GetComponent<platform::Image>()) img->SetSpriteName(sprite);
    SetButtonInteractable(button, interactable);
}

void SlotMachine::ActivateButtons() {
    for (auto* o : {helpShowButton, AdvertisementButton, btnTabe, historyButton}) {
        if (o && !IsButtonInteractable(o)) {
            SetButtonInteractable(o, true);
            if (o == AdvertisementButton && advertisementButtonText) advertisementButtonText->color = {1, 1, 1, 1};
        }
    }
}

void SlotMachine::DeactiveButtons() {
    for (auto* o : {helpShowButton, AdvertisementButton, btnTabe, historyButton}) {
        if (o && IsButtonInteractable(o)) {
            SetButtonInteractable(o, false);
            if (o == AdvertisementButton && advertisementButtonText) advertisementButtonText->color = {0.3f, 0.3f, 0.3f, 1};
        }
    }
}

void SlotMachine::ActivateAutoButton() {
    if (AutoSpinButton) AutoSpinButton->SetActive(true);
    if (DummyAutoSpinButton) DummyAutoSpinButton->SetActive(false);
}

void SlotMachine::DeactiveAutoButton() {
    if (AutoSpinButton) AutoSpinButton->SetActive(false);
    if (DummyAutoSpinButton) DummyAutoSpinButton->SetActive(true);
}

void SlotMachine::PayTableController() {
    // While a win is counted AUTO, PAYS and HELP wait: a count chosen then
    // would start a spin and cut the count short.
    const bool counting = totalScoreDigit && totalScoreDigit->GetShowGetNedalEfDuring();
    if (spinPhase_ == SpinPhase::Idle && !counting && autoSpinGameNum == 0) {
        if (!SaveManager::LoadGetFreeSpinGame() && SaveManager::LoadFreeSpinGameNum() <= 0) {
            if (!DontActivateAutoButton) {
                ActivateButtons();
                ActivateAutoButton();
            }
            return;
        }
        DontActivateAutoButton = true;
    }
    DeactiveButtons();
    DeactiveAutoButton();
}

void SlotMachine::OnClickSkipButton() {
    if (isAuto || lottery->nowDartsMode || SaveManager::LoadDartsScoreResult() > 0) return;
    if (spinPhase_ == SpinPhase::Idle || isPushSkipButton || reelwaitTime) {
        // The line display has ended with auto spins left: on to the next.
        if (totalScoreDigit && totalScoreDigit->GetShowLineEnd() && autoSpinGameNum > 0) Spin();
        if (!isFreeSpinDuring && autoSpinGameNum == 0) Spin();
        return;
    }
    RequestSkip();
}
