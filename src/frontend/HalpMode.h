#pragma once
// The help mode on "helpModeController": tapping an element of the game
// screen while help is shown writes its explanation into the help label,
// in the saved language, and tints that element yellow (every other one
// white). Item 0 is the introduction shown when help opens; items 0 and 13
// (the option icon) and the items after it (history, session, stop when,
// keys) tint nothing. The texts come from the player text tables.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "controller/HelpModeLink.h"
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "texts/PlayerTexts.h"

class HalpMode : public platform::Cloneable<HalpMode>, public HelpModeLink {
public:
    static constexpr int kItems = kHelpItemCount;

    static const std::array<std::string_view, kItems>& JapaneseTexts();
    static const std::array<std::string_view, kItems>& EnglishTexts();

    std::array<std::string, kItems> info{};
    std::array<std::string, kItems> infoEnglish{};
    platform::ComponentHandle<platform::Text> helpInfoText;
    // Entries 1 to 12 are the images of help items 1 to 12.
    std::vector<platform::ComponentHandle<platform::Image>> image;
    int selectnum = 0;

    HalpMode();

    void OnclickInfo(int num) override;
    void OnclickInfoImage(int num);
};
