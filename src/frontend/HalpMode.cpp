/*
 * Holds the help texts in two languages and shows the one for a tapped item. The constructor
 * copies both tables into the component's own strings, and OnclickInfo picks from those by the
 * language stored at that moment, then has OnclickInfoImage move the highlight.
 */
#include "frontend/HalpMode.h"

#include <algorithm>

#include "persistence/SaveManager.h"
#include "platform/services/SystemInfo.h"
#include "texts/PlayerTexts.h"

namespace {

std::array<std::string_view, HalpMode::kItems> Table(int language) {
    std::array<std::string_view, HalpMode::kItems> texts{};
    for (int i = 0; i < HalpMode::kItems; ++i) texts[static_cast<std::size_t>(i)] = *PlayerText(HelpItem(i), language);
    return texts;
}

}  // namespace

// Built at the first call and kept; the array holds views, so the texts behind them must live as
// long.
const std::array<std::string_view, HalpMode::kItems>& HalpMode::JapaneseTexts() {
    static const auto texts = Table(0);
    return texts;
}
const std::array<std::string_view, HalpMode::kItems>& HalpMode::EnglishTexts() {
    static const auto texts = Table(1);
    return texts;
}

HalpMode::HalpMode() {
    for (int i = 0; i < kItems; ++i) {
        info[static_cast<std::size_t>(i)] = JapaneseTexts()[static_cast<std::size_t>(i)];
        infoEnglish[static_cast<std::size_t>(i)] = EnglishTexts()[static_cast<std::size_t>(i)];
    }
}

void HalpMode::OnclickInfo(int num) {
    // Returns before anything changes, so the last selection, text and tint stay.
    if (num < 0 || num >= kItems) return;  // a tap area without a text
    selectnum = num;
    const int language = SaveManager::LoadLanguageType();
    if (helpInfoText) {
        if (language == 0) helpInfoText->text = info[static_cast<std::size_t>(num)];
        else if (language == 1) helpInfoText->text = infoEnglish[static_cast<std::size_t>(num)];
        // The development builds' frame overlay has a key of its own.
        if (num == static_cast<int>(TextId::HelpKeys) && platform::SystemInfo::IsDevelopmentBuild()) {
            if (auto f1 = PlayerText(TextId::KeysListDevelopment, language)) {
                std::string line(*f1);
                std::replace(line.begin(), line.end(), '\t', ' ');
                // The label was rewritten just above for languages 0 and 1, so repeated taps do
                // not pile up this extra sentence.
                helpInfoText->text += (language == 0 ? "" : " ") + line + (language == 0 ? "。" : ".");
            }
        }
    }
    OnclickInfoImage(num);
}

// Recolours the whole range each time, so no earlier selection needs remembering; a number outside
// 1 to 12 just turns them all white.
void HalpMode::OnclickInfoImage(int num) {
    for (std::size_t i = 1; i <= 12 && i < image.size(); ++i) {
        if (!image[i]) continue;
        image[i]->color = static_cast<int>(i) == num ? platform::Color{1, 1, 0, 1} : platform::Color{1, 1, 1, 1};
    }
}
