// The per-language tables: complete, desktop wording, patterns, and labels
// written in the stored language.
#include "texts/PlayerTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "persistence/SaveManager.h"
#include "persistence/ScopedSaveStore.h"
#include "platform/core/Engine.h"
#include "texts/LanguageText.h"

namespace {

// Whether UTF-8 `text` holds a kana or a CJK ideograph (U+3040 to U+30FF,
// U+4E00 to U+9FFF), which no English text should.
bool HasJapaneseLetters(std::string_view text) {
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(text[i]), b1 = static_cast<unsigned char>(text[i + 1]);
        if (b0 == 0xE3 && b1 >= 0x81 && b1 <= 0x83) return true;
        if (b0 >= 0xE4 && b0 <= 0xE9) return true;
    }
    return false;
}

// Desktop players click: no text of either table speaks of tapping, and the
// texts that used to keep their wording apart from that one word. No English
// text holds a Japanese letter (a text pasted into the wrong table).
TEST(PlayerTextsTest, EveryTextExistsInBothLanguagesAndSaysClickNotTap) {
    for (int i = 0; i < static_cast<int>(TextId::Count); ++i) {
        const auto id = static_cast<TextId>(i);
        for (int language : {0, 1}) {
            const auto text = PlayerText(id, language);
            ASSERT_TRUE(text.has_value()) << i;
            EXPECT_FALSE(text->empty()) << i;
            std::string lower(*text);
            for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            EXPECT_EQ(lower.find("tap"), std::string::npos) << i << ": " << *text;
            EXPECT_EQ(text->find("タップ"), std::string::npos) << i << ": " << *text;
            if (language == 1) {
                EXPECT_FALSE(HasJapaneseLetters(*text)) << i << ": " << *text;
            }
        }
    }
    EXPECT_EQ(*PlayerText(TextId::KemCreditHint, 1), "Please click here to switch KEM notation or CREDIT notation.");
    EXPECT_EQ(*PlayerText(TextId::KemCreditHint, 0), "KEMとCREDITを変更するには\nクリックしてください。");
    EXPECT_EQ(*PlayerText(TextId::HelpBet, 0),
              "BET\n\n1ラインにベットするメダル数です。\n左右をクリックし\u3000ベット額を決めます。\nメダルは「KEM」というゲーム内通貨を\n使用します。");
    EXPECT_EQ(*PlayerText(TextId::HelpIntro, 1), "\n\nClick the place you want to know to display the explanation.");
    EXPECT_EQ(*PlayerText(TextId::RatePrompt, 1), "Please click a star and give an evaluation.");
    EXPECT_EQ(*PlayerText(TextId::QuitQuestion, 1), "Quit the game?");
}

TEST(PlayerTextsTest, DatesInEachLanguagesForm) {
    EXPECT_EQ(DateText(2027, 1, 4, 0), "2027/01/04");
    EXPECT_EQ(DateText(2027, 1, 4, 1), "4 Jan 2027");
    EXPECT_EQ(DateText(2026, 12, 31, 1), "31 Dec 2026");
    EXPECT_EQ(DateText(2026, 12, 31, 7), "2026/12/31");
}

TEST(PlayerTextsTest, OtherLanguageValuesGiveNothing) {
    EXPECT_FALSE(PlayerText(TextId::QuitButton, 2).has_value());
    EXPECT_FALSE(PlayerText(TextId::QuitButton, -1).has_value());
    EXPECT_FALSE(PlayerText(TextId::Count, 1).has_value());
}

TEST(PlayerTextsTest, PatternsTakeTheirValuesAsTheyStand) {
    EXPECT_EQ(*PlayerText(TextId::BonusPanelAward, 0, {"2", "300"}), "2段目で「300倍」獲得");
    EXPECT_EQ(*PlayerText(TextId::BonusPanelAward, 1, {"2", "300"}), "Stage 2: 300x won");
    // A value that looks like a pattern is not expanded again; a missing
    // value leaves its place holder.
    EXPECT_EQ(FormatText("{0} and {1}", {"{1}"}), "{1} and {1}");
    EXPECT_EQ(FormatText("{", {}), "{");
    EXPECT_EQ(FormatText("50{0}", {"%"}), "50%");
}

TEST(PlayerTextsTest, LabelsAreWrittenInTheStoredLanguageAndOtherValuesLeaveThem) {
    ScopedSaveStore save;
    platform::Engine engine{1};
    auto& o = engine.CreateObject("Label");
    auto& label = o.AddComponent<platform::Text>();
    label.text = "before";
    SaveManager::SaveLanguageType(3);
    WritePlayerText(&label, TextId::QuitButton);
    EXPECT_EQ(label.text, "before");
    SaveManager::SaveLanguageType(0);
    WritePlayerText(&label, TextId::QuitButton);
    EXPECT_EQ(label.text, "終了");
    // The component writes when its object is shown.
    o.SetActive(false);
    auto& component = o.AddComponent<LanguageText>();
    component.text = TextId::CancelButton;
    SaveManager::SaveLanguageType(1);
    o.SetActive(true);
    EXPECT_EQ(label.text, "CANCEL");
    engine.Shutdown();
}

}  // namespace
