/*
 * Writes the hint in the saved language, then leaves a routine waiting to hide the balloon.
 */
#include "frontend/KemCreditSwitchTutorial.h"

#include "persistence/SaveManager.h"
#include "platform/core/Engine.h"

void KemCreditSwitchTutorial::Start() {
    const int language = SaveManager::LoadLanguageType();
    if (tutorial) {
        if (language == 0) tutorial->text = kJapaneseHint;
        else if (language == 1) tutorial->text = kEnglishHint;
    }
    StartRoutine(HideAtFirstTap(), "KemCreditSwitchTutorial.HideAtFirstTap");
}

platform::Routine KemCreditSwitchTutorial::HideAtFirstTap() {
    // The condition is polled while the routine is suspended, so Start returns at once and the
    // hint stays up meanwhile.
    co_await platform::WaitUntil([this] { return engine().input().PointerReleased(); });
    if (fukidashi) fukidashi->SetActive(false);
}
