// The game scene as a player meets it, headless with virtual time: what is
// left on the screen after a win (in manual play and unattended), which
// controls answer while a win is counted, and the skip button's ways on.
//
// Index: fixture - a small win in manual play - controls during the count -
// the skip button after the line display - two hundred unattended spins.
#include <gtest/gtest.h>

#include <string>

#include "controller/SlotMachine.h"
#include "persistence/SaveManager.h"
#include "platform/ui/Button.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "reels/Line.h"
#include "reels/PayLine.h"
#include "reels/Tile.h"
#include "reels/TotalScoreDigit.h"
#include "rules/LotteryDebugLink.h"
#include "rules/SYMBOL_TYPE.h"
#include "support/GameSceneRun.h"

namespace {

using namespace platform;

// Stops that pay a few line bets on two lines (no logo), a big win (three
// lines, 100 or more) and nothing.
constexpr std::array<int, 5> kSmallWin{37, 43, 31, 34, 47};
constexpr std::array<int, 5> kBigWin{54, 51, 5, 4, 50};
constexpr std::array<int, 5> kNoWin{39, 48, 29, 12, 57};

struct PlayedGame : GameSceneRun {
    explicit PlayedGame(GameLaunchOptions launch = {})
        : GameSceneRun({.engineSeed = 5, .seed = 20261224, .launch = launch, .frozenClock = true}) {
        score = engine.FindObject("TotalScore")->GetComponent<TotalScoreDigit>();
        payLine = engine.FindObject("PayLine")->GetComponent<PayLine>();
        plate = engine.FindObject("GetMedalBg", true)->GetComponent<Image>();
        slot->lottery->debugFunc = &debug;
        Run(0.5);
    }
    void StopAt(std::array<int, 5> stops) {
        debug.FollowLottery = false;
        debug.reelStopPos = stops;
    }
    // Spins and plays on to the step that sees the last reel stop.
    void SpinToStop() {
        slot->Spin();
        UntilTurning(30);
        UntilStopped(30);
    }
    bool Interactable(GameObject* o) {
        auto* b = o ? o->GetComponent<Selectable>() : nullptr;
        return b && b->interactable() && o->activeInHierarchy();
    }
    int ShownPictures() const {
        int n = 0;
        for (GameObject* p : payLine->payLineObj->Children()) n += p->activeSelf();
        return n;
    }
    // What of a win may be seen over the reels now.
    bool CountEffectsShown() { return Shown("PayNumEffLoop") || Shown("PayNumEff"); }

    LotteryDebugLink debug;
    TotalScoreDigit* score = nullptr;
    PayLine* payLine = nullptr;
    Image* plate = nullptr;
};

// A win below the logos in manual play counts, fades, and leaves by itself:
// the plate and the glow go, the bet buttons and the side buttons come back,
// and the winning lines are shown until the next spin.
TEST(GameScenePlayTest, ASmallWinInManualPlayFadesAndGivesTheControlsBack) {
    PlayedGame g;
    g.StopAt(kSmallWin);
    g.SpinToStop();
    const int pay = g.slot->lottery->totalScore;
    ASSERT_GT(pay, 0);
    ASSERT_LT(pay, 100) << "the forced stops no longer give a small win";
    g.Run(1.0);
    EXPECT_EQ(g.score->ShownNumber(), std::to_string(pay)) << "1 s after the stop the total is up";
    EXPECT_GT(g.plate->color.a, 0.5f);
    EXPECT_FALSE(g.Shown("btnPlus")) << "no betting while the total is shown";
    EXPECT_FALSE(g.Interactable(g.slot->panel.helpShowButton));

    g.Run(2.5);  // 3.5 s after the stop
    EXPECT_FALSE(g.score->AnimetionStart);
    EXPECT_FALSE(g.score->isShowGetNedalEfDuring);
    EXPECT_TRUE(g.score->ShownNumber().empty());
    EXPECT_LT(g.plate->color.a, 0.01f) << "the counter's plate left with its digits";
    EXPECT_FALSE(g.CountEffectsShown());
    EXPECT_TRUE(g.Shown("btnPlus"));
    EXPECT_TRUE(g.Shown("AutoSpinButton"));
    EXPECT_TRUE(g.Interactable(g.slot->panel.helpShowButton));
    EXPECT_TRUE(g.Interactable(g.slot->panel.btnTabe));
    EXPECT_EQ(g.ShownPictures(), 1) << "the winning lines take the reels";
    g.Run(5.0);
    EXPECT_TRUE(g.payLine->isShowLine) << "manual play: the lines cycle until the next spin";
    EXPECT_FALSE(ReelsTurning(g.slot->Phase()));

    // The next spin, a loss: nothing of the win is left while the reels turn.
    g.StopAt(kNoWin);
    g.slot->Spin();
    g.Run(0.5);
    ASSERT_TRUE(ReelsTurning(g.slot->Phase()));
    EXPECT_EQ(g.ShownPictures(), 0);
    EXPECT_FALSE(g.CountEffectsShown());
    EXPECT_FALSE(g.slot->AllLinePlayAnim());
}

// While a win is counted AUTO, PAYS and HELP wait, so no auto count can be
// chosen that would start a spin and cut the count. A logo win in manual
// play keeps its total (and these controls waiting) until the player's tap.
TEST(GameScenePlayTest, AutoPaysAndHelpWaitWhileAWinIsCounted) {
    PlayedGame g;
    g.StopAt(kBigWin);
    g.SpinToStop();
    ASSERT_GE(g.slot->lottery->totalScore, 100);
    g.Run(0.8);
    ASSERT_TRUE(g.score->isShowGetNedalEfDuring) << "counting";
    EXPECT_FALSE(g.Shown("AutoSpinButton"));
    EXPECT_TRUE(g.Shown("DummyAutoSpinButton"));
    EXPECT_FALSE(g.Interactable(g.slot->panel.helpShowButton));
    EXPECT_FALSE(g.Interactable(g.slot->panel.btnTabe));
    EXPECT_FALSE(g.Interactable(g.slot->panel.AdvertisementButton));

    g.Run(6.0);
    ASSERT_TRUE(g.score->AnimetionStart) << "a logo win stays for the tap";
    EXPECT_FALSE(g.Shown("AutoSpinButton"));
    g.score->OnClicLogoSkipButton();
    g.Run(0.1);
    EXPECT_TRUE(g.Shown("AutoSpinButton"));
    EXPECT_TRUE(g.Interactable(g.slot->panel.helpShowButton));
    EXPECT_TRUE(g.Interactable(g.slot->panel.btnTabe));

    // The count selector takes the skip areas' taps while it is open, and
    // gives them back as it closes on a count.
    ASSERT_TRUE(g.Shown("TotalScore/LineSkipButton"));
    g.slot->autoPlay.OnClickAutoButton();
    EXPECT_FALSE(g.Shown("TotalScore/LineSkipButton"));
    g.StopAt(kNoWin);
    g.slot->autoPlay.OnClickAutoOkButton(0);
    EXPECT_TRUE(ReelsTurning(g.slot->Phase()));
    EXPECT_EQ(g.slot->autoPlay.autoSpinGameNum, 9);
}

// The skip button, once the line display has ended with auto spins left,
// starts the next spin (as the line skip itself would).
TEST(GameScenePlayTest, TheSkipButtonGoesOnAfterTheLineDisplayEndedInAutoSpin) {
    PlayedGame g;
    g.StopAt(kNoWin);
    g.SpinToStop();
    g.Run(0.5);
    ASSERT_TRUE(InputOpen(g.slot->Phase()));
    g.slot->autoPlay.autoSpinGameNum = 3;
    g.score->SetShowLineEnd();
    g.slot->OnClickSkipButton();
    EXPECT_TRUE(ReelsTurning(g.slot->Phase()));
    EXPECT_EQ(g.slot->autoPlay.autoSpinGameNum, 2);
}

// Three scatters that start free spins play their win animation (the
// pulsing heart in its frame), seen on clear reels before the selection
// screen comes down over them.
TEST(GameScenePlayTest, ScattersThatStartFreeSpinsAnimateInViewFirst) {
    PlayedGame g;
    g.StopAt({7, 0, 7, 0, 7});
    g.SpinToStop();
    ASSERT_GE(g.slot->lottery->totalScatter, 3);
    Image* shade = g.engine.FindObject("FreeSpinShaker/Shade", true)->GetComponent<Image>();
    for (double wait : {0.5, 0.5}) {
        g.Run(wait);
        EXPECT_LT(shade->color.a, 0.05f) << "the reels are in view";
        EXPECT_FALSE(g.Shown("FreeSpinShakerLogo/Body"));
        int animating = 0;
        for (Line* line : g.slot->lineList) {
            for (int row = 0; row < 3; ++row) {
                Tile* cell = line->items[static_cast<std::size_t>(row + 2)];
                if (cell->_type != static_cast<int>(SYMBOL_TYPE::FREE_SPIN)) continue;
                auto* animator = cell->anime ? cell->anime->animator.Get() : nullptr;
                animating += animator && cell->animeRenderer->enabled() && animator->isActiveAndEnabled() &&
                             animator->GetCurrentAnimatorStateInfo(0).IsName("Win_freeSpin");
            }
        }
        EXPECT_EQ(animating, 3);
    }
    g.Run(1.5);
    EXPECT_GT(shade->color.a, 0.5f) << "then the selection";
    EXPECT_TRUE(g.Shown("FreeSpinShakerLogo/Body"));
}

// Two hundred unattended spins with free spin series among them: whenever
// the reels turn nothing of an earlier win is left on them (no count glow,
// plate, total or line picture), and the series' result screen never has
// the last spin's lines cycling over it.
TEST(GameScenePlayTest, TwoHundredUnattendedSpinsLeaveNothingStaleOnTheReels) {
    GameLaunchOptions launch;
    launch.autoSpin = 200;
    PlayedGame g(launch);
    g.slot->lottery->money = 100000;
    PlayTally tally;
    const int& paid = tally.paidSpins;
    int turningFrames = 0, resultFrames = 0;
    std::string stale;
    for (double t = 0; t < 4000 && paid < 200; t += 1.0 / 60) {
        // Every 40th paid spin shows three scatters.
        g.debug.FollowLottery = !(!g.slot->isFreeSpinDuring && paid % 40 == 39);
        g.debug.reelStopPos = {7, 0, 7, 0, 7};
        g.Step();
        tally.Watch(*g.slot);
        const std::string at = " at " + std::to_string(g.engine.time().time()) + " s";
        // Half a second into a spin its start has cleared the last one.
        if (g.slot->Phase() == SpinPhase::Turning) {
            ++turningFrames;
            if (stale.empty() && g.CountEffectsShown()) stale = "count glow while the reels turn" + at;
            if (stale.empty() && g.plate->color.a > 0.01f) stale = "counter plate while the reels turn" + at;
            if (stale.empty() && g.ShownPictures() > 0) stale = "pay line while the reels turn" + at;
            if (stale.empty() && !g.score->ShownNumber().empty()) stale = "a total while the reels turn" + at;
        }
        if (g.Shown("TotalScore/FreeSpinResultIn")) {
            ++resultFrames;
            if (stale.empty() && g.ShownPictures() > 0) stale = "pay line over the free spin result" + at;
        }
    }
    EXPECT_EQ(paid, 200);
    EXPECT_GE(tally.series, 4);
    EXPECT_GT(turningFrames, 1000);
    EXPECT_GT(resultFrames, 0);
    EXPECT_EQ(stale, "");
}

}  // namespace
