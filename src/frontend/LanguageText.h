#pragma once
// Texts of the screens in both languages, chosen by the stored language when
// they are shown: index 0 Japanese, 1 English (LANGUAGE_TYPE). Any other
// stored value leaves a label as it was.
#include <array>
#include <string>

#include "platform/core/ObjectHandle.h"
#include "platform/ui/Text.h"

using LanguageTexts = std::array<std::string, 2>;

// A label and its two texts, for screens that keep a list of them.
struct LanguageLabel {
    platform::ComponentHandle<platform::Text> label;
    LanguageTexts texts;
};

// Writes texts[language] into `label` when `language` is 0 or 1.
inline void WriteLanguageText(platform::Text* label, const LanguageTexts& texts, int language) {
    if (label && (language == 0 || language == 1)) label->text = texts[static_cast<std::size_t>(language)];
}
