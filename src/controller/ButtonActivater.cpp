/*
 * Start looks up the partners, and Update then polls the betting state and pushes it to both
 * buttons, so no other code has to report a change.
 */
#include "controller/ButtonActivater.h"

#include "controller/SlotMachine.h"
#include "persistence/SaveManager.h"
#include "platform/core/Engine.h"
#include "reels/TotalScoreDigit.h"

void ButtonActivater::Start() {
    if (!slot_machine) slot_machine = GetComponent<SlotMachine>();
    // If the object is not found, the link keeps its value, and a null one makes BettingOpen skip
    // that check.
    if (platform::GameObject* score = engine().FindNamed("TotalScore")) {
        totalScoreDigit = score->GetComponent<TotalScoreDigit>();
    }
    if (!BetBtnMinus) BetBtnMinus = engine().FindNamed("btnMinus");
    if (!BetBtnPlus) BetBtnPlus = engine().FindNamed("btnPlus");
}

bool ButtonActivater::BettingOpen() const {
    if (SaveManager::LoadIgnoreInput() == 1) return false;
    if (slot_machine && (slot_machine->GetFreeSpinDuring() || slot_machine->GetAutoSpinGameNum() > 0)) return false;
    if (SaveManager::LoadGetFreeSpinGame()) return false;
    if (totalScoreDigit && totalScoreDigit->isShowGetNedalEfDuring) return false;
    return true;
}

void ButtonActivater::Update() {
    const bool open = BettingOpen();
    // With the hide flag set, SetActive is not called, so the button keeps its last state.
    if (BetBtnMinus && !isHideBetBtnMinus) BetBtnMinus->SetActive(open);
    if (BetBtnPlus && !isHideBetBtnPlus) BetBtnPlus->SetActive(open);
}
