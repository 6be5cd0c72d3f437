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
#include "support/GameSceneRun.h"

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

}  // namespace
