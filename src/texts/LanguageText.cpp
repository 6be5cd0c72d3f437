/*
 * Puts texts into labels in the stored language, which is read again at each write that names no
 * language, so a label already on screen changes only when it is next written or enabled.
 */
#include "texts/LanguageText.h"

#include <exception>

#include "persistence/SaveManager.h"
#include "platform/core/GameObject.h"

int StoredLanguage() {
    try {
        return SaveManager::LoadLanguageType();
    } catch (const std::exception&) {
        return 1;  // no save store in this run
    }
}

void WritePlayerText(platform::Text* label, TextId id, int language, std::initializer_list<std::string_view> values) {
    if (!label) return;
    if (auto text = PlayerText(id, language, values)) label->text = std::move(*text);
}

void WritePlayerText(platform::Text* label, TextId id, std::initializer_list<std::string_view> values) {
    WritePlayerText(label, id, StoredLanguage(), values);
}

LanguageTexts PlayerTexts(TextId id) {
    // Languages 0 and 1 both have a table, so the dereferences hold for an id below TextId::Count;
    // Count itself would give an empty optional.
    return {std::string(*PlayerText(id, 0)), std::string(*PlayerText(id, 1))};
}

void LanguageText::OnEnable() {
    auto* label = GetComponent<platform::Text>();
    if (!label) return;
    const int language = StoredLanguage();
    if (text) {
        WritePlayerText(label, *text, language);
        return;
    }
    if (language == 0) label->text = japanese;
    if (language == 1) label->text = english;
}
