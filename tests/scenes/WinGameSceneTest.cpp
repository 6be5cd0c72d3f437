// The win presentation added to the game scene as the program builds it:
// every object its components look up is there, and the pay table works
// from its button with the real controller.
#include <gtest/gtest.h>

#include "controller/SlotMachine.h"
#include "persistence/SaveSession.h"
#include "platform/anim/AnimationServices.h"
#include "platform/audio/AudioSystem.h"
#include "platform/ui/Button.h"
#include "platform/core/Engine.h"
#include "platform/core/LaunchSettings.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/services/SystemLocalClock.h"
#include "reels/PageScrollRect.h"
#include "reels/PayItem.h"
#include "reels/PayTable.h"
#include "reels/TotalScoreDigit.h"
#include "scenes/GameSceneBuilder.h"
#include "scenes/WinPresentationContent.h"
#include "support/GameSceneInLanguage.h"
#include "support/GameSceneRun.h"
#include "persistence/SaveManager.h"
#include "rules/MoneyRules.h"
#include "rules/SYMBOL_TYPE.h"
#include "reels/Tile.h"

namespace {

using namespace platform;

// The presentation's parts the builder hands back; a base of the test, so
// they exist before the scene is built.
struct WinParts {
    WinPresentation win;
};

class WinGameSceneTest : public ::testing::Test, protected WinParts, protected GameSceneRun {
protected:
    // A fixed seed: the same spins every run.
    WinGameSceneTest() : GameSceneRun({.engineSeed = 7, .seed = 20261223, .presentation = &win, .startFrames = 6}) {}
    using GameSceneRun::Run;
    bool Press(const char* path) { return engine.FindObject(path)->GetComponent<Button>()->Press(); }
    bool PanelOpen() const { return win.payTable.infoPanel->transform().localPosition.y == 0.0f; }
};

TEST_F(WinGameSceneTest, EveryObjectThePresentationLooksUpExists) {
    for (const char* path : {"TotalScore", "FxTitles", "CoinDropMotion", "PayLine", "HighlightLine",
                             "Canvas_System_UI/InfoPanel", "helpModeController", "HelpMode", "PayTableButton",
                             "TotalScore/LogoSkipButton", "TotalScore/FreeSpinResultEnd/ResultContinueButton"}) {
        EXPECT_NE(engine.FindObject(path, true), nullptr) << path;
    }
    EXPECT_NE(FindWinPresentationLink(engine), nullptr);
    EXPECT_EQ(FindWinPresentationLink(engine)->GetLottery(), slot->lottery);
    EXPECT_EQ(win.totalScore->slotMachine, FindWinPresentationLink(engine));
}

// The pay table opens from its button on page 3 with the machine's symbol
// art, and the next spin closes it and shows the spin skip button again.
TEST_F(WinGameSceneTest, PayTableOpensFromItsButtonAndASpinClosesIt) {
    auto rows = win.payTable.payTable->gameObject().Children();
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows.front()->GetComponent<PayItem>()->sprite->SpriteName(),
              slot->cellItemTemplate->GetComponent<Tile>()->sprites[10]);
    EXPECT_FALSE(PanelOpen());
    ASSERT_TRUE(Press("PayTableButton"));
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(win.payTable.pageScrollRect->prevPageIndex, 3);
    EXPECT_FALSE(engine.FindObject("SpinSkipButton", true)->activeSelf());
    ASSERT_TRUE(Press("Canvas_System_UI/InfoPanel/LeftButton"));
    EXPECT_EQ(win.payTable.pageScrollRect->prevPageIndex, 0);

    slot->Spin();
    Run(0.1);
    EXPECT_FALSE(PanelOpen());
    EXPECT_TRUE(engine.FindObject("SpinSkipButton", true)->activeSelf());
    // Reopened, it is on page 3 again.
    Run(10.0);
    ASSERT_TRUE(InputOpen(slot->Phase()));
    ASSERT_TRUE(Press("PayTableButton"));
    EXPECT_EQ(win.payTable.pageScrollRect->prevPageIndex, 3);
    ASSERT_TRUE(Press("Canvas_System_UI/InfoPanel/CloseButton"));
    EXPECT_FALSE(PanelOpen());
}

// A win of 750 line bets (30 total bets) on forced stops: the counter counts
// line bets and, beneath them, the medals they credit, in the display mode
// the player chose.
class WinBannerAmountTest : public ::testing::Test, protected WinParts, protected GameSceneRun {
protected:
    WinBannerAmountTest()
        : GameSceneRun({.engineSeed = 7,
                        .seed = 20261223,
                        .launch = StopsAt({4, 54, 20, 16, 24}),
                        .presentation = &win,
                        .startFrames = 6}) {}
    using GameSceneRun::Run;
    std::string Amount() {
        GameObject* o = engine.FindObject("TotalScore/GetMedal/CreditedAmount", true);
        return o && o->activeInHierarchy() ? o->GetComponent<platform::Text>()->text : std::string();
    }
};

TEST_F(WinBannerAmountTest, WinBannerAmountFollowsTheCountAndEndsOnTheWinMeter) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Press("btnPlus"));
    const double lineBet = static_cast<double>(slot->lottery->bet);
    ASSERT_GT(lineBet, 0.01);
    slot->Spin();
    int steps = 0, checked = 0;
    std::string last;
    for (; steps < 60 * 20 && !(win.totalScore->isSkipButton && win.totalScore->ShownNumber() == "750"); ++steps) {
        Step();
        const std::string shown = win.totalScore->ShownNumber();
        if (shown.empty()) continue;
        // At every step the amount is the shown count times the line bet.
        EXPECT_EQ(Amount(), MedalText(SettleMoney(std::stoi(shown) * lineBet)) + " KEM") << "count " << shown;
        ++checked;
    }
    ASSERT_EQ(win.totalScore->ShownNumber(), "750");
    EXPECT_GT(checked, 50);
    EXPECT_EQ(slot->lottery->totalScore, 750);
    // The end: one win, read the same on the counter and the WIN meter.
    EXPECT_EQ(Amount(), slot->panel.winLabel->text + " KEM");
    EXPECT_EQ(Amount(), MedalText(SettleMoney(750 * lineBet)) + " KEM");

    ASSERT_TRUE(Press("Kem_Credit_SwitchButton"));
    Step();
    EXPECT_EQ(win.totalScore->ShownNumber(), "750");  // the count keeps its line bets
    EXPECT_EQ(Amount(), slot->panel.winLabel->text + " CREDIT");
    EXPECT_EQ(Amount(), CreditText(SettleMoney(750 * lineBet)) + " CREDIT");
}

// The free spin result counts the series' pay and shows the medals it paid.
TEST_F(WinBannerAmountTest, WinBannerAmountOnTheFreeSpinResultIsTheSeriesMedals) {
    SaveManager::SaveFreeSpinDuringGetPaySum(480);
    SaveManager::SaveFreeSpinDuringGetMedalSum(24.0);
    win.totalScore->freeSpinResultIn->SetActive(true);
    win.totalScore->SetFreeSpinEndDigit();
    win.totalScore->OnClicSkipButton();
    Run(0.4);
    EXPECT_EQ(win.totalScore->ShownNumber(), "480");
    EXPECT_EQ(Amount(), "24.00 KEM");
    // A series that paid nothing shows its zero and no amount.
    win.totalScore->HideValue();
    SaveManager::SaveFreeSpinDuringGetPaySum(0);
    SaveManager::SaveFreeSpinDuringGetMedalSum(0.0);
    win.totalScore->SetFreeSpinEndDigit();
    Run(0.4);
    EXPECT_EQ(Amount(), "");
}

// The marquee over the machine, its dartboards included (they are in its
// art), lies inside the window: the top of the screen does not cut it.
TEST(GameScreenLayoutTest, TheMarqueeLiesInsideTheWindow) {
    GameSceneRun g({.seed = 20261223});
    GameObject* marquee = g.engine.FindObject("Canvas_Game_UI/Title", true);
    ASSERT_NE(marquee, nullptr);
    const auto* art = marquee->GetComponent<platform::Image>();
    ASSERT_NE(art, nullptr);
    const platform::Vec3 at = marquee->transform().position();
    const platform::Vec3 scale = marquee->transform().lossyScale();
    EXPECT_LE(at.y + art->size.y * scale.y / 2, platform::kReferenceHeight / 2 + 0.5f);
    EXPECT_GE(at.x - art->size.x * scale.x / 2, -platform::kReferenceWidth / 2 - 0.5f);
    EXPECT_LE(at.x + art->size.x * scale.x / 2, platform::kReferenceWidth / 2 + 0.5f);
}

// The currency hint of a fresh start goes with the first spin, however it
// is started (here without a pointer or key), so a win panel over it cannot
// show it through; until then it stays.
TEST(KemCreditSwitchTutorialTest, TheHintGoesWithTheFirstSpinBeforeAWinCanShowItThrough) {
    GameSceneRun g({.seed = 20261223, .launch = GameSceneRun::StopsAt({4, 54, 20, 16, 24})});
    GameObject* balloon = g.engine.FindObject("Canvas_Game_UI/KemCreditSwitchTutorial/Fukidashi", true);
    ASSERT_NE(balloon, nullptr);
    g.Run(1.0);
    EXPECT_TRUE(balloon->activeInHierarchy());
    g.slot->Spin();
    g.Run(0.1);
    EXPECT_FALSE(balloon->activeInHierarchy());
}

// The pay table says what each symbol is on this machine, in the player's
// language: the wild's note, the scatter's trigger instead of zero pays, the
// symbol on no strip marked; the pictures are the reels' own sprites.
TEST(PayTableRolesTest, PayTableRolesAreTheSymbolsRealRolesInThePlayersLanguage) {
    struct Case {
        int language;
        const char* wild;
        const char* scatter;
        const char* notInPlay;
    };
    for (const Case& c : {Case{0, "ハート以外", "フリースピン5・7・10回", "出ません"},
                          Case{1, "every symbol but the heart", "start 5, 7 or 10 free spins", "NOT IN PLAY"}}) {
        SCOPED_TRACE(c.language);
        GameSceneInLanguage scene(c.language);
        WinPresentation& win = scene.win;
        GameSceneRun& g = scene.g;
        const Tile& cell = *g.slot->cellItemTemplate->GetComponent<Tile>();
        auto rows = win.payTable.payTable->gameObject().Children();
        ASSERT_EQ(rows.size(), 11u);
        auto row = [&](SYMBOL_TYPE s) { return rows[10 - static_cast<std::size_t>(s)]->GetComponent<PayItem>(); };
        auto label = [&](SYMBOL_TYPE s, std::size_t k) { return row(s)->labels[k]->text; };
        for (int s = 0; s < 11; ++s) {
            EXPECT_EQ(row(static_cast<SYMBOL_TYPE>(s))->sprite->SpriteName(), cell.sprites[static_cast<std::size_t>(s)]) << s;
        }
        // The wild keeps its pays and says what it stands for and how it grows.
        EXPECT_EQ(label(SYMBOL_TYPE::WILD, 0), "5x - 1200");
        EXPECT_NE(label(SYMBOL_TYPE::WILD, 3).find(c.wild), std::string::npos) << label(SYMBOL_TYPE::WILD, 3);
        // The scatter pays nothing itself: no "0" pays, its trigger instead.
        for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(label(SYMBOL_TYPE::FREE_SPIN, k), "");
        EXPECT_NE(label(SYMBOL_TYPE::FREE_SPIN, 3).find(c.scatter), std::string::npos) << label(SYMBOL_TYPE::FREE_SPIN, 3);
        // The bonus coin is on no strip: its row stays, marked.
        EXPECT_EQ(label(SYMBOL_TYPE::BONUS, 0), "5x - 2000");
        EXPECT_NE(label(SYMBOL_TYPE::BONUS, 3).find(c.notInPlay), std::string::npos) << label(SYMBOL_TYPE::BONUS, 3);
        for (SYMBOL_TYPE s : {SYMBOL_TYPE::BULL, SYMBOL_TYPE::DARTS, SYMBOL_TYPE::SHIRT, SYMBOL_TYPE::COCKTAIL,
                              SYMBOL_TYPE::_18, SYMBOL_TYPE::_19, SYMBOL_TYPE::_20, SYMBOL_TYPE::DARTS_BOARD}) {
            EXPECT_EQ(label(s, 3), "") << static_cast<int>(s);
            EXPECT_EQ(PayTable::RoleOf(static_cast<int>(s)), PayTable::Role::Line);
        }
        // The wild and scatter page shows the reels' wild and heart.
        int wilds = 0, hearts = 0;
        for (GameObject* o : g.engine.FindObject("Canvas_System_UI/InfoPanel/PageView/Pages/Page1/Picture", true)->Children()) {
            auto* image = o->GetComponent<platform::Image>();
            if (!image || o->GetComponent<platform::Text>()) continue;
            wilds += image->SpriteName() == cell.sprites[static_cast<std::size_t>(SYMBOL_TYPE::WILD)];
            hearts += image->SpriteName() == cell.sprites[static_cast<std::size_t>(SYMBOL_TYPE::FREE_SPIN)];
        }
        EXPECT_EQ(wilds, 3);
        EXPECT_EQ(hearts, 3);
    }
}

}  // namespace

namespace {

// The game screen's buttons and meter captions follow the player's language.
TEST(GameScreenLabelsTest, ButtonsAndMeterCaptionsFollowTheLanguage) {
    struct Row {
        const char* path;
        const char* japanese;
        const char* english;
    };
    const Row rows[] = {
        {"HomeButton/Text", "ホーム", "HOME"},
        {"HelpShowButton/Text", "ヘルプ", "HELP"},
        {"HistoryButton/Text", "履歴", "HISTORY"},
        {"AdvertisementButton/Text", "メダル獲得", "GET MEDALS"},
        {"PayTableButton/Text", "配当表", "PAYS"},
        {"AutoCaption", "オート", "AUTO"},
        {"UIBase_KEM/WinMeterCaption", "獲得", "WIN"},
        {"UIBase_KEM/MedalsMeterCaption", "メダル", "MEDALS"},
        {"UIBase_KEM/TotalBetMeterCaption", "合計ベット", "TOTAL BET"},
        {"UIBase_KEM/LinesPlate/Caption", "ライン", "LINES"},
        {"LineBetPanel/Caption", "1ラインのベット", "BET / LINE"},
        {"BackHome/CancelButton/Text", "キャンセル", "CANCEL"},
        {"NotEnoughMedal/OkButton/Text", "閉じる", "OK"},
    };
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        GameSceneInLanguage scene(language);
        GameSceneRun& g = scene.g;
        g.slot->popups.ShowBackHomePopUp(true);
        g.Step();
        g.slot->popups.ShowBackHomePopUp(false);
        g.slot->popups.ShowNotEnoughMedal(true);
        g.Step();
        for (const Row& r : rows) EXPECT_EQ(g.Text(r.path), language == 0 ? r.japanese : r.english) << r.path;
    }
}

}  // namespace
