#include "frontend/KemCreditSwitchTutorial.h"

#include "persistence/SaveManager.h"
#include "platform/core/Engine.h"
#include "texts/LanguageText.h"

void KemCreditSwitchTutorial::Start() {
    WritePlayerText(tutorial.Get(), TextId::KemCreditHint, SaveManager::LoadLanguageType());
    StartRoutine(HideAtFirstTap(), "KemCreditSwitchTutorial.HideAtFirstTap");
}

platform::Routine KemCreditSwitchTutorial::HideAtFirstTap() {
    // A key press counts as much as a click: keyboard players see it go too.
    co_await platform::WaitUntil([this] {
        return engine().input().PointerReleased() || engine().input().AnyKeyDown() || (hideWhen && hideWhen());
    });
    if (fukidashi) fukidashi->SetActive(false);
}
