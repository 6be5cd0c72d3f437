#include "frontend/StartingSetting.h"

#include <stdexcept>

#include "persistence/SaveManager.h"

void StartingSetting::Start() { ChooseFirstLanguage(systemLanguage); }

void StartingSetting::ChooseFirstLanguage(const std::function<platform::SystemLanguage()>& systemLanguage) {
    try {
        if (SaveManager::IsLanguageTypeSeted()) return;
        const bool japanese = systemLanguage && systemLanguage() == platform::SystemLanguage::Japanese;
        SaveManager::SaveLanguageType(japanese ? 0 : 1);
    } catch (const std::logic_error&) {
        // No save store in this run (a tool or a test without one).
    }
}
