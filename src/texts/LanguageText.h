#pragma once
// How a label gets its text in the stored language (0 Japanese, 1 English;
// LANGUAGE_TYPE). Any other stored value leaves a label as it was.
//  - WriteLanguageText: a pair of texts a screen keeps itself.
//  - WritePlayerText: a text of the per-language tables (PlayerTexts.h).
//  - LanguageText: a component for labels of scene content that no other
//    component writes; it writes its label whenever its object is shown.
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectHandle.h"
#include "platform/ui/Text.h"
#include "texts/PlayerTexts.h"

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

// The stored language; English when no save store is reachable (tools and
// tests without one).
int StoredLanguage();

// Writes the table's text of `id` (with its values) in `language`.
void WritePlayerText(platform::Text* label, TextId id, int language, std::initializer_list<std::string_view> values = {});
// The same in the stored language.
void WritePlayerText(platform::Text* label, TextId id, std::initializer_list<std::string_view> values = {});

// Both languages of a table text, for the screens that keep pairs.
LanguageTexts PlayerTexts(TextId id);

class LanguageText : public platform::Cloneable<LanguageText> {
public:
    std::string japanese;
    std::string english;
    // When set, the table's text wins over the two above.
    std::optional<TextId> text;

    void OnEnable() override;
};
