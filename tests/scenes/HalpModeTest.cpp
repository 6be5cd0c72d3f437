// The help overlay with its scene content, the currency hint balloon and
// the credit amounts the currency switch shows.
#include "frontend/HalpMode.h"

#include <gtest/gtest.h>

#include "frontend/KemCreditSwitchTutorial.h"
#include "persistence/SaveManager.h"
#include "persistence/ScopedSaveStore.h"
#include "platform/core/Engine.h"
#include "rules/MoneyRules.h"
#include "scenes/WinPresentationContent.h"

namespace {

// Members initialise in declaration order: the save store stands before the engine and before
// BuildHelp runs, and goes last. Keep that order when adding members.
class HalpModeTest : public ::testing::Test {
protected:
    ScopedSaveStore save;
    platform::Engine engine{1};
    platform::GameObject& canvas = engine.CreateObject("Canvas_Game_UI");
    HalpMode& help = BuildHelp(engine, canvas);

    void SetUp() override { help.gameObject().SetActive(true); }
    // Runs before the members are destroyed, so the engine shuts down while the save store is
    // still there.
    void TearDown() override { engine.Shutdown(); }

    // Returns the numbers of the yellow images. An image that is neither yellow nor plain white
    // fails the calling test but does not stop the scan, so a half-applied tint can't pass as
    // untinted.
    std::vector<int> Tinted() const {
        std::vector<int> out;
        for (std::size_t i = 1; i <= 12; ++i) {
            if (help.image[i]->color == platform::Color{1, 1, 0, 1}) out.push_back(static_cast<int>(i));
            else EXPECT_EQ(help.image[i]->color, (platform::Color{1, 1, 1, 1}));
        }
        return out;
    }
    // Goes through the scene's own buttons: 0 presses "Dim", 13 presses "Tap13".
    void Tap(int item) {
        const std::string name = item == 0 ? "Dim" : "Tap" + std::to_string(item);
        help.gameObject().Find(name)->GetComponent<platform::Button>()->Press();
    }
};

TEST_F(HalpModeTest, EveryItemHasATextInBothLanguages) {
    for (std::size_t i = 0; i < HalpMode::kItems; ++i) {
        EXPECT_FALSE(help.info[i].empty()) << i;
        EXPECT_FALSE(help.infoEnglish[i].empty()) << i;
    }
    // The escape is an ideographic space, which is hard to tell from an ordinary one in an editor;
    // the search matches it exactly.
    EXPECT_NE(help.info[4].find("クリックし\u3000ベット額"), std::string::npos);
    EXPECT_EQ(help.infoEnglish[5], "TOTAL BET\n\nIt is the number of medals necessary to spin. Medals use the in-game "
                                   "currency \" KEM\".");
}

// Opening shows the introduction untinted; a tap shows that element's text
// and tints it alone; the option icon clears every tint.
TEST_F(HalpModeTest, TappingAnElementShowsItsTextAndTintsOnlyIt) {
    SaveManager::SaveLanguageType(0);
    help.OnclickInfo(0);
    EXPECT_EQ(help.helpInfoText->text, help.info[0]);
    EXPECT_TRUE(Tinted().empty());
    Tap(2);
    EXPECT_EQ(help.selectnum, 2);
    EXPECT_EQ(help.helpInfoText->text, help.info[2]);
    EXPECT_EQ(Tinted(), std::vector<int>{2});
    // 13 has a text but lies past the twelve images Tinted() reads, so the empty result shows that
    // the tint left on 2 was cleared.
    Tap(13);
    EXPECT_EQ(help.helpInfoText->text, "オプションアイコン\n\nオプション画面に移行します。");
    EXPECT_TRUE(Tinted().empty());
}

TEST_F(HalpModeTest, TheTextFollowsTheSavedLanguageAndOtherValuesLeaveIt) {
    SaveManager::SaveLanguageType(1);
    Tap(10);
    EXPECT_EQ(help.helpInfoText->text, "PAY TABLE\n\nClick to display the description of the game.");
    // 3 is neither of the two languages used here. The text of item 10 stays while the tint moves
    // to 6, so the tint does not depend on the language.
    SaveManager::SaveLanguageType(3);
    Tap(6);
    EXPECT_EQ(help.helpInfoText->text, "PAY TABLE\n\nClick to display the description of the game.");
    EXPECT_EQ(Tinted(), std::vector<int>{6});
}

TEST(KemCreditSwitchTutorialTest, HintInTheSavedLanguageHidesAtTheFirstRelease) {
    ScopedSaveStore save;
    SaveManager::SaveLanguageType(1);
    platform::Engine engine{1};
    auto& canvas = engine.CreateObject("Canvas_Game_UI");
    KemCreditSwitchTutorial& hint = BuildKemCreditSwitchHint(engine, canvas, {-300, -250, 0});
    engine.Advance(1.0 / 60);
    EXPECT_EQ(hint.tutorial->text, "Please click here to switch KEM notation or CREDIT notation.");
    // The press is held over two frames to show that pressing alone leaves the balloon up. The
    // point differs from the position given to the builder, so the release need not be there.
    engine.input().InjectPointer(platform::PointerEvent::Kind::Press, {200, 100});
    engine.Advance(1.0 / 60);
    engine.Advance(1.0 / 60);
    EXPECT_TRUE(hint.fukidashi->activeSelf());
    engine.input().InjectPointer(platform::PointerEvent::Kind::Release, {200, 100});
    engine.Advance(1.0 / 60);
    EXPECT_FALSE(hint.fukidashi->activeSelf());
    engine.Shutdown();
}

// Credits are medals × 100 with halves to the even neighbour.
TEST(CurrencyDisplayTest, CreditAmountsRoundHalvesToEven) {
    // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true ties: rounding halves up
    // would give 13, rounding them down 37.
    EXPECT_EQ(CreditText(0.125), "12");
    EXPECT_EQ(CreditText(0.375), "38");
    EXPECT_EQ(MedalText(12.5), "12.50");
    EXPECT_EQ(CreditText(12.5), "1250");
}

}  // namespace
