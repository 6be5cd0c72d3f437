/*
 * Seeds the stored language once through SaveManager; an empty systemLanguage callback counts as
 * not Japanese.
 */
#include "frontend/StartingSetting.h"

#include "persistence/SaveManager.h"

void StartingSetting::Start() {
    if (SaveManager::IsLanguageTypeSeted()) return;
    const bool japanese = systemLanguage && systemLanguage() == platform::SystemLanguage::Japanese;
    SaveManager::SaveLanguageType(japanese ? 0 : 1);
}
