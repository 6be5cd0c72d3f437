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

// Balances and wins arrive as doubles, and AmountText formats them for the current display mode.
// SetMoney settles and stores a balance before showing it, and the label then either counts
// through one tween, whose running value is kept in tweenMoneyValue, or is written directly. The
// bet buttons follow the index held by lottery. PayTableController, run from FixedUpdate, opens or
// closes the side buttons and the auto button, while a skip click may start a spin or ask for a
// skip, depending on the spin's phase.
std::string SlotMachine::AmountText(double value) const {
    return DisplayMode() == LotteryDisplayModeLink::CREDIT ? CreditText(value) : MedalText(value);
}

std::string SlotMachine::WinAmountText(double medals) const {
    const bool credit = DisplayMode() == LotteryDisplayModeLink::CREDIT;
    // From WinLabelMax upward the text is a fixed row of nines with its unit, so the amount is not
    // formatted. SetWin caps the WIN meter at the same limit, without the unit.
    if (medals >= static_cast<double>(WinLabelMax)) return credit ? "99999999999 CREDIT" : "999999999.99 KEM";
    return AmountText(medals) + (credit ? " CREDIT" : " KEM");
}

// The store is written before the label. If that write throws, the label has not moved yet, and
// GrantMedals relies on this order when it catches the error and puts the old balance back.
void SlotMachine::SetMoney(double val) {
    lottery->money = SettleMoney(val);  // at most kMoneyCeiling
    SaveManager::SaveHaveMedalNum(lottery->money);
    ShowMoney(lottery->money, val < MoneyLabelFloatMax);
}

// Changes the label only: neither lottery->money nor the saved balance is touched.
void SlotMachine::ShowBalanceAfterStake(double balance) { ShowMoney(balance, balance < MoneyLabelFloatMax); }

void SlotMachine::ShowMoney(double balance, bool tween) {
    // A balance the label's float can hold counts up to it; a larger one is
    // written at once, to the cent.
    if (tween) {
        TweenMoney(static_cast<float>(balance));
        return;
    }
    // A count still running would overwrite the text written below on its next update.
    moneyTween_.Kill();
    if (panel.moneyLabel) panel.moneyLabel->text = MedalText(balance);
}

void SlotMachine::TweenMoney(float val) {
    moneyTween_.Kill();
    auto* tweens = engine().Find<platform::TweenService>();
    if (!tweens) {
        // Without a tween service the label jumps straight to the final value.
        tweenMoney(val);
        return;
    }
    // The count starts from tweenMoneyValue, not from the previous target. If a count from 100 to
    // 200 is replaced when it shows 150, the new one goes on from 150.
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
    if (panel.moneyLabel) panel.moneyLabel->text = AmountText(static_cast<double>(tweenMoneyValue));
}

void SlotMachine::SwitchDisplayMode() {
    if (totalScoreDigit) totalScoreDigit->RefreshCreditedAmount();
    if (!panel.winLabel) return;
    // Passing the last value again rewrites the WIN text in the new mode, with the cap applied
    // again.
    SetWin(lastSetValue);
}

void SlotMachine::SetLineBetLabel(std::string_view text) {
    if (panel.lineBetLabel) panel.lineBetLabel->text = std::string(text);
}
void SlotMachine::SetBetLabel(std::string_view text) {
    if (panel.betLabel) panel.betLabel->text = std::string(text);
}
void SlotMachine::SetLineLabel(std::string_view text) {
    if (panel.lineLabel) panel.lineLabel->text = std::string(text);
}

void SlotMachine::SetFreeSpins(int count) {
    if (panel.freeSpinsLabel) panel.freeSpinsLabel->text = std::to_string(count);
}

void SlotMachine::MinusBet() {
    // The second callback only stores the current index. It does not step the bet, so running it
    // again cannot lower the bet twice.
    TrySave([this] { lottery->SetBet(-1); }, [this] { SaveManager::SavePlayBetNum(lottery->GetBetIndex()); });
    BetShowButton();
}

void SlotMachine::PlusBet() {
    TrySave([this] { lottery->SetBet(1); }, [this] { SaveManager::SavePlayBetNum(lottery->GetBetIndex()); });
    BetShowButton();
}

// Sets both buttons from the index, whichever way the bet moved. With 5 steps, index 0 shows only
// plus, 1 to 3 show both and 4 shows only minus; with a single step both are hidden.
void SlotMachine::BetShowButton() {
    const int i = lottery->GetBetIndex();
    const int L = PayData::BET_STEP_NUM;
    auto show = [](platform::GameObject* o, bool on) {
        if (o) o->SetActive(on);
    };
    if (i <= 0) {
        if (buttonActivater) buttonActivater->SetHideBetBtnMinus(true);
        show(panel.btnMinus, false);
    }
    if (i < L - 1) {
        if (buttonActivater) buttonActivater->SetHideBetBtnPlus(false);
        show(panel.btnPlus, true);
    }
    if (i > 0) {
        if (buttonActivater) buttonActivater->SetHideBetBtnMinus(false);
        show(panel.btnMinus, true);
    }
    if (i > L - 2) {
        if (buttonActivater) buttonActivater->SetHideBetBtnPlus(true);
        show(panel.btnPlus, false);
    }
}






namespace {
void SetButtonInteractable(platform::GameObject* o, bool on) {
    if (!o) return;
    if (auto* b = o->GetComponent<platform::Selectable>()) b->SetInteractable(on);
}
bool IsButtonInteractable(platform::GameObject* o) {
    auto* b = o ? o->GetComponent<platform::Selectable>() : nullptr;
    // A missing object or one without a Selectable counts as not interactable.
    return b && b->interactable();
}
}  // namespace

void SlotMachine::SetButtonSprite(platform::GameObject* button, const std::string& sprite, bool interactable) {
    if (!button) return;
    if (auto* img = button->GetComponent<platform::Image>()) img->SetSpriteName(sprite);
    SetButtonInteractable(button, interactable);
}

void SlotMachine::ActivateButtons() {
    for (auto* o : {panel.helpShowButton, panel.AdvertisementButton, panel.btnTabe, panel.historyButton}) {
        // This runs again on each idle fixed step, so buttons that are already enabled are passed
        // over.
        if (o && !IsButtonInteractable(o)) {
            SetButtonInteractable(o, true);
            if (o == panel.AdvertisementButton && panel.advertisementButtonText) panel.advertisementButtonText->color = {1, 1, 1, 1};
        }
    }
}

void SlotMachine::DeactiveButtons() {
    for (auto* o : {panel.helpShowButton, panel.AdvertisementButton, panel.btnTabe, panel.historyButton}) {
        if (o && IsButtonInteractable(o)) {
            SetButtonInteractable(o, false);
            // The caption's colour is set separately from the button's state, so it is greyed here
            // and turned white again in ActivateButtons.
            if (o == panel.AdvertisementButton && panel.advertisementButtonText) panel.advertisementButtonText->color = {0.3f, 0.3f, 0.3f, 1};
        }
    }
}



void SlotMachine::PayTableController() {
    // While a win is counted AUTO, PAYS and HELP wait: a count chosen then
    // would start a spin and cut the count short.
    const bool counting = totalScoreDigit && totalScoreDigit->GetShowGetNedalEfDuring();
    if (spinPhase_ == SpinPhase::Idle && !counting && autoPlay.autoSpinGameNum == 0) {
        if (!SaveManager::LoadGetFreeSpinGame() && SaveManager::LoadFreeSpinGameNum() <= 0) {
            // With the flag set, the method returns without touching the buttons, which keep their
            // last state.
            if (!autoPlay.DontActivateAutoButton) {
                ActivateButtons();
                autoPlay.ActivateAutoButton();
            }
            return;
        }
        // Saved free spins are waiting: the flag is set and control falls through to the disabling
        // below, although the machine is idle.
        autoPlay.DontActivateAutoButton = true;
    }
    DeactiveButtons();
    autoPlay.DeactiveAutoButton();
}

void SlotMachine::OnClickSkipButton() {
    // Auto play, darts mode and a stored darts result each make the click do nothing.
    if (isAuto || lottery->nowDartsMode || SaveManager::LoadDartsScoreResult() > 0) return;
    if (spinPhase_ == SpinPhase::Idle || isPushSkipButton || reelwaitTime) {
        // The line display has ended with auto spins left: on to the next.
        if (totalScoreDigit && totalScoreDigit->GetShowLineEnd() && autoPlay.autoSpinGameNum > 0) Spin();
        if (!isFreeSpinDuring && autoPlay.autoSpinGameNum == 0) Spin();
        return;
    }
    // Reached only in a running spin with no skip pressed yet and reelwaitTime cleared, which
    // ReelRotate does when the last reel starts.
    RequestSkip();
}
