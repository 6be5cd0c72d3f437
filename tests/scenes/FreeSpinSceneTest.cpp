// The free spin series in the game scene as the program builds it, headless
// with virtual time: the selection screen played through its controls, the
// free spin display, and an unattended auto spin run with series among its
// spins that plays every paid spin to the end by itself.
#include <gtest/gtest.h>

#include "controller/SlotMachine.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSession.h"
#include "persistence/ScopedSaveStore.h"
#include "platform/anim/AnimationServices.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/services/SystemLocalClock.h"
#include "platform/ui/Text.h"
#include "reels/FreeSpinShaker.h"
#include "rules/LotteryDebugLink.h"
#include "scenes/GameLaunchDriver.h"
#include "scenes/GameLaunchOptions.h"
#include "scenes/GameSceneBuilder.h"
#include "support/GameSceneRun.h"

namespace {

using namespace platform;

struct FreeSpinGame : GameSceneRun {
    explicit FreeSpinGame(KeyValueStore& store, GameLaunchOptions options = {})
        : GameSceneRun({.engineSeed = 3, .store = &store, .launch = options}) {
        slot->lottery->debugFunc = &debug;
    }
    // Scatters on reels 1, 3 and 5 of the normal strips.
    void ForceScatters(bool on) {
        debug.FollowLottery = !on;
        debug.reelStopPos = {7, 0, 7, 0, 7};
    }

    LotteryDebugLink debug;
};

TEST(FreeSpinSceneTest, TheSelectionScreenLeadsIntoASeriesOnTheFreeSpinBackground) {
    MemoryKeyValueStore store;
    FreeSpinGame g(store);
    g.Run(0.5);
    EXPECT_TRUE(g.Shown("nomalBg"));
    EXPECT_FALSE(g.Shown("FreeSpinBg"));
    EXPECT_TRUE(g.Shown("chair01"));
    g.ForceScatters(true);
    g.slot->Spin();
    g.Run(6.0);
    ASSERT_TRUE(SaveManager::LoadGetFreeSpinGame());
    EXPECT_EQ(g.slot->Phase(), SpinPhase::FreeSpinSelection);
    g.Run(1.6);  // the winning hearts are shown alone first
    // The logo and its start tap; the shakers wait for the intro.
    EXPECT_TRUE(g.Shown("FreeSpinShaker"));
    EXPECT_TRUE(g.Shown("FreeSpinShakerLogo/Body"));
    EXPECT_FALSE(g.Shown("freeSpinShakerIn"));
    g.slot->freeSpin.OnclickTapToStart();
    g.Run(0.3);
    auto* shakers = g.slot->freeSpin.freeSpinShakerIn->GetComponent<::FreeSpinShaker>();
    EXPECT_FALSE(shakers->ShakerButtonCImage->raycastTarget);
    EXPECT_TRUE(g.slot->freeSpin.freeSpinShakerIn->GetComponent<AudioSource>()->isPlaying());  // the hostess's voice
    g.Run(1.0);
    EXPECT_FALSE(g.Shown("FreeSpinShakerLogo/Body"));
    ASSERT_TRUE(shakers->ShakerButtonCImage->raycastTarget);
    shakers->OnclicShakerButtonC();
    EXPECT_FALSE(shakers->ShakerButtonLImage->raycastTarget);
    EXPECT_TRUE(SaveManager::LoadGetFreeSpinGame());  // drawn when the shaking ends
    g.Run(1.6);
    // The count drawn, shown by its picture, on the free spin background.
    const int count = SaveManager::LoadFreeSpinGameNum();
    ASSERT_TRUE(count == 5 || count == 7 || count == 10) << count;
    EXPECT_FALSE(SaveManager::LoadGetFreeSpinGame());
    EXPECT_FALSE(g.Shown("FreeSpinShaker"));
    EXPECT_TRUE(g.Shown("FreeSpinShakerChoice"));
    EXPECT_EQ(g.slot->Phase(), SpinPhase::FreeSpinSelection);
    const std::string sprite = g.engine.FindObject("freeSpinMojiNum", true)->GetComponent<Image>()->sprite;
    EXPECT_EQ(sprite, "freespin/num_" + std::to_string(count));
    EXPECT_TRUE(g.Shown("FreeSpinBg"));
    EXPECT_FALSE(g.Shown("nomalBg"));
    EXPECT_FALSE(g.Shown("nomalReelBg"));
    EXPECT_TRUE(g.Shown("Canvas_Game_UI/Bot/FreeSpins"));
    EXPECT_EQ(g.engine.FindObject("FreeSpinsLabel", true)->GetComponent<Text>()->text, std::to_string(count));
    // Continue: the title, then the first free spin 4 seconds later.
    g.ForceScatters(false);
    g.slot->freeSpin.OnclickFreeSpinTapToContinue();
    EXPECT_FALSE(g.Shown("chair01"));
    g.Run(1.5);
    EXPECT_TRUE(g.Shown("fxTitleObject"));
    g.Run(2.6);
    EXPECT_FALSE(g.Shown("FreeSpinShakerChoice"));
    EXPECT_FALSE(g.Shown("fxTitleObject"));
    EXPECT_TRUE(ReelsTurning(g.slot->Phase()));
    EXPECT_NE(g.slot->Phase(), SpinPhase::FreeSpinSelection);
    EXPECT_EQ(g.slot->lottery->NowSpinState, 1);
    EXPECT_TRUE(g.slot->sounds.FreeSpinBGM->isPlaying());
    EXPECT_FALSE(g.slot->sounds.NormalGameBGM->isPlaying());
}

TEST(FreeSpinSceneTest, AGameClosedOnTheSelectionScreenOpensOnItAgain) {
    MemoryKeyValueStore store;
    {
        FreeSpinGame g(store);
        g.Run(0.5);
        g.ForceScatters(true);
        g.slot->Spin();
        g.Run(6.0);
        ASSERT_TRUE(g.Shown("FreeSpinShaker"));
    }
    FreeSpinGame g(store);
    g.Run(2.0);
    EXPECT_TRUE(g.Shown("FreeSpinShaker"));
    EXPECT_TRUE(g.Shown("FreeSpinShakerLogo/Body"));
    EXPECT_TRUE(g.slot->freeSpin.BeforeShakerSelectContinueButton->raycastTarget);
    EXPECT_FALSE(g.slot->sounds.NormalGameBGM->isPlaying());
    g.slot->Spin();
    EXPECT_FALSE(ReelsTurning(g.slot->Phase()));
    g.slot->freeSpin.OnclickTapToStart();
    g.Run(1.2);
    g.slot->freeSpin.freeSpinShakerIn->GetComponent<::FreeSpinShaker>()->OnclicShakerButtonR();
    g.Run(1.6);
    EXPECT_TRUE(g.Shown("FreeSpinShakerChoice"));
    EXPECT_GT(SaveManager::LoadFreeSpinGameNum(), 0);
}

TEST(FreeSpinSceneTest, TheRetriggerShowsPlusTenBesideTheCounter) {
    MemoryKeyValueStore store;
    {
        // A series of 3 resumed at start; its first spin shows three scatters.
        ScopedSaveStore prepared(store);
        SaveManager::SaveFreeSpinGameNum(3);
        SaveManager::SaveSpinType(1);
    }
    FreeSpinGame g(store);
    auto* add = g.slot->freeSpin.addGameNumAnimator;
    ASSERT_NE(add, nullptr);
    g.debug.FollowLottery = false;
    g.debug.reelStopPos = {11, 0, 11, 0, 11};  // scatters on the free strips of reels 1, 3 and 5
    g.Run(2.2);
    ASSERT_TRUE(ReelsTurning(g.slot->Phase()));
    g.debug.FollowLottery = true;
    g.UntilInput(10);
    g.Run(0.5);
    ASSERT_EQ(g.slot->lottery->totalScatter, 3);
    EXPECT_EQ(SaveManager::LoadFreeSpinGameNum(), 12);
    EXPECT_EQ(g.engine.FindObject("FreeSpinsLabel", true)->GetComponent<Text>()->text, "12");
    EXPECT_TRUE(add->GetCurrentAnimatorStateInfo(0).IsTag("AddGame"));
    EXPECT_GT(g.engine.FindObject("addGameNumText", true)->GetComponent<Text>()->color.a, 0.9f);
    g.slot->freeSpin.AddGameNumAnimatin();  // a second "+10" while one shows restarts nothing
    g.slot->freeSpin.AddGameNumAnimatinInit();
    g.Run(0.3);
    EXPECT_TRUE(add->GetCurrentAnimatorStateInfo(0).IsTag("Stay"));
    EXPECT_LT(g.engine.FindObject("addGameNumText", true)->GetComponent<Text>()->color.a, 0.01f);
    // The series goes on by itself.
    int started = 0;
    for (int i = 0; i < 60 * 30 && started == 0; ++i) {
        g.engine.Advance(1.0 / 60);
        if (ReelsTurning(g.slot->Phase())) started = 1;
    }
    EXPECT_EQ(started, 1);
    EXPECT_EQ(SaveManager::LoadFreeSpinGameNum(), 11);
}

TEST(FreeSpinSceneTest, AnUnattendedAutoSpinRunPlaysEveryPaidSpinThroughItsSeries) {
    MemoryKeyValueStore store;
    GameLaunchOptions options;
    options.autoSpin = 200;
    FreeSpinGame g(store, options);
    auto* driver = g.engine.FindObject("LaunchOptions")->GetComponent<GameLaunchDriver>();
    PlayTally tally;
    const int& paid = tally.paidSpins;
    auto done = [&] {
        return paid == 200 && InputOpen(g.slot->Phase()) && !g.slot->isFreeSpinDuring &&
               g.slot->autoPlay.autoSpinGameNum == 0 && !SaveManager::LoadGetFreeSpinGame();
    };
    for (double t = 0; t < 4000 && !done(); t += 1.0 / 60) {
        // Every 40th paid spin shows three scatters (the last one too: its
        // series is played after it); free spins play as drawn.
        g.ForceScatters(!g.slot->isFreeSpinDuring && paid % 40 == 39);
        g.engine.Advance(1.0 / 60);
        tally.Watch(*g.slot);
    }
    EXPECT_EQ(paid, 200);
    EXPECT_EQ(driver->paidSpins(), 200);
    EXPECT_GE(tally.series, 5);
    EXPECT_FALSE(g.slot->isFreeSpinDuring);
    EXPECT_FALSE(SaveManager::LoadGetFreeSpinGame());
    EXPECT_EQ(SaveManager::LoadFreeSpinGameNum(), 0);
    g.Run(5.0);
    EXPECT_FALSE(ReelsTurning(g.slot->Phase()));  // and nothing after them
}

}  // namespace
