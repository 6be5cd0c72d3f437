/*
 * Reads the saved language on each enable and writes the matching string to the Text beside it, so
 * a later change waits for the next enable.
 */
#include "scenes/LanguageText.h"

#include <exception>

#include "persistence/SaveManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

void LanguageText::OnEnable() {
    auto* text = GetComponent<platform::Text>();
    // Without a Text the save is not read at all.
    if (!text) return;
    int language = 1;
    try {
        language = SaveManager::LoadLanguageType();
    } catch (const std::exception&) {
        // No save store in this run: English.
    }
    if (language == 0) text->text = japanese;
    if (language == 1) text->text = english;
}
