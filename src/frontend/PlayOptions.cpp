/*
 * Each click reads the stored setting, saves its successor and rebuilds both captions from the
 * store, so the labels show what was saved and no copy is kept here.
 */
#include "frontend/PlayOptions.h"

#include "persistence/SaveManager.h"
#include "texts/LanguageText.h"

int PlayOptions::NextRealityCheckMinutes(int minutes) {
    switch (minutes) {
        case 0: return 15;
        case 15: return 30;
        case 30: return 60;
        default: return 0;  // 60 (or a value never offered): off
    }
}

void PlayOptions::OnClickReduceFlashing() {
    SaveManager::SaveReduceFlashing(!SaveManager::LoadReduceFlashing());
    Refresh();
}

void PlayOptions::OnClickRealityCheck() {
    // With 30 stored this saves 60, and the click after that saves 0, which is off.
    SaveManager::SaveRealityCheckMinutes(NextRealityCheckMinutes(SaveManager::LoadRealityCheckMinutes()));
    Refresh();
}

void PlayOptions::Refresh() {
    const int language = StoredLanguage();
    // A text that is absent for the language becomes an empty string, so the captions can be
    // joined without a check.
    auto say = [language](TextId id, std::initializer_list<std::string_view> values = {}) {
        return PlayerText(id, language, values).value_or("");
    };
    if (flashingLabel) {
        flashingLabel->text = say(TextId::OptionReduceFlashing) + "\n" +
                              say(SaveManager::LoadReduceFlashing() ? TextId::OptionOn : TextId::OptionOff);
    }
    if (realityCheckLabel) {
        const int minutes = SaveManager::LoadRealityCheckMinutes();
        realityCheckLabel->text = say(TextId::OptionRealityCheck) + "\n" +
                                  (minutes == 0 ? say(TextId::OptionOff) : say(TextId::OptionMinutes, {std::to_string(minutes)}));
    }
}
