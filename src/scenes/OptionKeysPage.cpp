/*
 * Builds the hidden page that lists the game's keys and holds two safety settings, and hands it
 * back for the option screen to show. The list is text from the language tables, cut into rows at
 * line breaks and into two columns at tabs. The setting buttons call methods of a PlayOptions
 * component on the page, which is also given pointers to their labels. CLOSE and the back action
 * share one closure that hides this page and shows the option page again.
 */
#include "scenes/OptionKeysPage.h"

#include <string>
#include <vector>

#include "frontend/PlayOptions.h"
#include "platform/core/Engine.h"
#include "platform/services/SystemInfo.h"
#include "platform/ui/BackAction.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/UiParts.h"
#include "texts/LanguageText.h"

using namespace platform;

namespace {

namespace layout {
constexpr Vec3 kPage{125, -6, 0};
constexpr Vec2 kPageSize{860, 520};
constexpr float kTitleY = 218;
constexpr float kFirstRowY = 172;
// Rows go down from 172, so the fifteenth (i = 14) is at -150 and its 24-unit box ends at -162,
// clear of the buttons' top at -183. A sixteenth, at -173, would reach into them.
constexpr float kRowStep = 23;
constexpr float kKeyColumnX = -110;   // right edge of the key names
constexpr float kWhatColumnX = -90;   // left edge of what they do
constexpr float kButtonsY = -214;
constexpr Vec2 kSettingSize{250, 62};
constexpr Vec2 kCloseSize{170, 56};
}  // namespace layout

Text& Line(Engine& e, GameObject& parent, const std::string& name, Vec3 at, std::string text, float size, Color color,
           Vec2 box, TextAnchor anchor) {
    Text& t = ui_parts::AddLabel(e, parent, name.c_str(), at, std::move(text), size, color, box);
    t.alignment = anchor;
    t.wrap = false;
    t.outlineWidth = 1.5f;
    return t;
}

std::vector<std::string> Split(std::string_view text, char at) {
    // Starting with one empty part keeps the result from ever being empty, so cells[0] exists even
    // for a blank row. A separator at the end adds an empty last part.
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == at) out.emplace_back();
        else out.back() += c;
    }
    return out;
}

}  // namespace

GameObject& BuildOptionKeysPage(Engine& e, GameObject& ui, GameObject& optionPage) {
    const int language = StoredLanguage() == 0 ? 0 : 1;
    GameObject& page = e.CreateObject("KeysPage", &ui);
    page.transform().localPosition = layout::kPage;
    // The page takes the clicks meant for the option page beneath.
    page.AddComponent<Image>("slot/panel", layout::kPageSize);
    auto& settings = page.AddComponent<PlayOptions>();
    Line(e, page, "Title", {0, layout::kTitleY, 0}, std::string(*PlayerText(TextId::KeysTitle, language)), 30,
         ui_parts::kGold, {600, 40}, TextAnchor::MiddleCenter);
    std::string keys(*PlayerText(TextId::KeysList, language));
    // Joined before the split, so the development rows carry on the same numbering and spacing.
    if (SystemInfo::IsDevelopmentBuild()) keys += "\n" + std::string(*PlayerText(TextId::KeysListDevelopment, language));
    const std::vector<std::string> rows = Split(keys, '\n');
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::vector<std::string> cells = Split(rows[i], '\t');
        const float y = layout::kFirstRowY - layout::kRowStep * static_cast<float>(i);
        // The box is centred half its 300 width left of the column edge, so right-aligned names
        // end at x = -110.
        Line(e, page, "Key" + std::to_string(i), {layout::kKeyColumnX - 150, y, 0}, cells[0], 18, ui_parts::kGold, {300, 24},
             TextAnchor::MiddleRight);
        Line(e, page, "What" + std::to_string(i), {layout::kWhatColumnX + 230, y, 0}, cells.size() > 1 ? cells[1] : "", 18,
             ui_parts::kCream, {460, 24}, TextAnchor::MiddleLeft);
    }
    // Clicks reach the settings through a handle, so they do nothing once the component is gone.
    ComponentHandle<PlayOptions> handle(&settings);
    auto settingButton = [&](const char* name, float x, void (PlayOptions::*onClick)()) -> Text& {
        GameObject& b = ui_parts::AddPressable(e, page, name, {x, layout::kButtonsY, 0}, "slot/btn_side", layout::kSettingSize,
                                               [handle, onClick] {
                                                   if (handle) (handle.Get()->*onClick)();
                                               });
        GameObject& label = e.CreateObject("Text", &b);
        Text& t = label.AddComponent<Text>("", 17.0f);
        t.size = {layout::kSettingSize.x - 16, 54};
        t.color = ui_parts::kInk;
        return t;
    };
    settings.flashingLabel = &settingButton("ReduceFlashingButton", -280, &PlayOptions::OnClickReduceFlashing);
    settings.realityCheckLabel = &settingButton("RealityCheckButton", 0, &PlayOptions::OnClickRealityCheck);
    ObjectHandle<GameObject> self(&page), option(&optionPage);
    // Used by the button and by the back action, so both ways out leave the same page showing.
    auto close = [self, option] {
        if (self) self->SetActive(false);
        if (option) option->SetActive(true);
    };
    GameObject& closeButton = ui_parts::AddPressable(e, page, "CloseButton", {280, layout::kButtonsY, 0}, "slot/btn_side",
                                                     layout::kCloseSize, close);
    Line(e, closeButton, "Text", {0, 0, 0}, std::string(*PlayerText(TextId::OptionKeysClose, language == 0 ? 0 : 1)), 22,
         ui_parts::kCream, {160, 40}, TextAnchor::MiddleCenter)
        .outline = false;
    closeButton.FindChild("Text")->GetComponent<Text>()->color = ui_parts::kInk;
    closeButton.GetComponent<Button>()->focusFirst = true;
    page.AddComponent<BackAction>().onBack = close;
    page.SetActive(false);
    return page;
}
