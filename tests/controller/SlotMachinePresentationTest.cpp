// What the player sees after the reels stop, and the controls that may not
// hurry a slow tease.
#include <gtest/gtest.h>

#include "controller/SlotSceneFixture.h"
#include "platform/core/Log.h"

namespace {

// The fixed seed 3 gives the same run of spins each time, so the search for a paying spin ends at
// the same one. It is then checked twice: at rest with its cells animating, and right after the
// next Spin.
TEST(SlotMachinePresentationTest, WinningLineCellsAnimateUntilTheNextSpin) {
    SlotSceneFixture f;
    f.Build(3);
    f.RunUntilInput();
    // Play until a spin pays a line.
    for (int spin = 0; spin < 200 && f.lottery().bingoList.empty(); ++spin) {
        // Refilling the balance keeps the check before a spin from lowering the bet or showing the
        // shortage popup, and deleting the award flag keeps a three-scatter result from holding up
        // the next spin.
        f.lottery().money = 1000;
        SaveManager::DeletGetFreeSpinGame();
        f.slot->Spin();
        f.RunUntilInput();
        f.Run(0.1);
    }
    // The loop also ends after 200 spins without a win; the checks below would then run over an
    // empty list and pass.
    ASSERT_FALSE(f.lottery().bingoList.empty());
    EXPECT_TRUE(f.slot->result.InProduct);
    for (std::size_t i = 0; i < f.lottery().bingoList.size(); ++i) {
        const int line = f.lottery().bingoList[i];
        // Only the cells that pay are checked: a count of 3 covers reels 1 to 3 of the line, and
        // the rest of it is left alone.
        for (int r = 0; r < f.lottery().countList[i]; ++r) {
            Tile* cell = f.slot->lineList[static_cast<std::size_t>(r)]->items[static_cast<std::size_t>(
                2 + PayData::lineTable[line][r])];
            EXPECT_TRUE(cell->playAnimation) << "line " << line << " reel " << r + 1;
            EXPECT_TRUE(cell->getPlayNyuushoAnimation());
        }
    }
    EXPECT_TRUE(f.slot->AllLinePlayAnim());
    // The product is taken in float and widened afterwards, so the expected text carries float
    // rounding.
    const double win = static_cast<double>(f.lottery().bet * static_cast<float>(f.lottery().totalScore));
    EXPECT_EQ(f.Label("WinLabel"), MedalText(win));
    f.lottery().money = 1000;
    SaveManager::DeletGetFreeSpinGame();
    f.slot->Spin();
    // No frame runs between Spin and these checks, so Spin itself must end the animation and reset
    // the label.
    EXPECT_FALSE(f.slot->AllLinePlayAnim());
    EXPECT_EQ(f.Label("WinLabel"), "0.00");
}

// Plays one seeded, forced spin twice, the second time with a press in mid-tease, and compares how
// many steps each reel took.
TEST(SlotMachinePresentationTest, SkipDuringASlowTeaseChangesNothing) {
    std::array<std::vector<int>, 2> steps;
    for (int pass = 0; pass < 2; ++pass) {
        SlotSceneFixture f;
        f.Build(21);
        f.RunUntilInput();
        f.debug.YokokuFollowLottery = true;
        f.Force({5, 20, 40, 7, 33});
        f.ForcePattern(6);  // reels 2 to 5 tease one after another, slowly
        // One entry per reel from reel 1, so the 0 leaves reel 1 without a slow tease.
        f.slot->rotation.SlowAoriPattern = {0, 4, 4, 4, 4};
        const double start = f.engine.time().time();
        f.slot->Spin();
        while (f.engine.time().time() - start < 2.2) f.engine.Advance(1.0 / 60);
        // Without a tease under way at 2.2 s, the press below would prove nothing.
        ASSERT_TRUE(f.slot->rotation.GetStartAoriReel());
        if (pass == 1) {
            f.slot->DoSpin();
            f.Run(0.8);
            auto* stop = f.engine.FindObject("btnStop", true)->GetComponent<platform::Button>();
            EXPECT_FALSE(stop->interactable());
        }
        f.RunUntilInput(60, 60);
        std::vector<int> perReel(5);
        // Here reels count from 0, so the number indexes the five counters directly; each pass has
        // its own fixture and so its own log.
        for (const auto& s : f.slot->rotation.stepLog) ++perReel[static_cast<std::size_t>(s.reel)];
        steps[static_cast<std::size_t>(pass)] = perReel;
        EXPECT_EQ(f.slot->ShownWindow(), f.DecidedWindow());
    }
    EXPECT_EQ(steps[0], steps[1]);
}

// The keys of the game screen are its shortcuts and the desktop's
// navigation (tests/scenes/KeyboardJourneyTest.cpp); the controller itself
// reads none.
TEST(SlotMachinePresentationTest, TheControllerItselfReadsNoKeys) {
    SlotSceneFixture f;
    f.Build();
    f.Run(0.1);
    for (platform::Key key : {platform::Key::Enter, platform::Key::Escape}) {
        // The key is held for one frame and released for the next, so code watching for either
        // change would see it.
        f.engine.input().InjectKey(key, true);
        f.engine.Advance(1.0 / 30);
        f.engine.input().InjectKey(key, false);
        f.engine.Advance(1.0 / 30);
    }
    EXPECT_FALSE(ReelsTurning(f.slot->Phase()));
    EXPECT_FALSE(f.engine.QuitRequested());
}

}  // namespace

namespace {

// A darts notice shows its objects on the named reels when each has six
// steps left, and they go once reel 1 has stopped.
TEST(SlotMachinePresentationTest, DartsNoticeObjectsShowOnTheirReelsUntilReelOneStops) {
    SlotSceneFixture f;
    for (int reel = 2; reel <= 5; ++reel) {
        // Reel 2 gives "DartsYokokuObj002"; the longest name has 20 characters and fits the buffer
        // with its terminator.
        char name[32];
        std::snprintf(name, sizeof name, "DartsYokokuObj%03d", reel);
        f.engine.CreateObject(name).SetActive(false);
        std::snprintf(name, sizeof name, "DartsYokokuEffect%03d", reel);
        f.engine.CreateObject(name).SetActive(false);
    }
    f.Build();
    f.RunUntilInput();
    f.debug.YokokuFollowLottery = true;
    f.Force({5, 20, 40, 7, 33});
    f.ForcePattern(11);  // darts at reels 2 and 3
    const double start = f.engine.time().time();
    f.slot->Spin();
    // Set after Spin, so that it replaces whatever the spin's own draw left there.
    f.lottery().DartsYokokuResult = 5;  // reels 2 and 3
    while (f.engine.time().time() - start < 3.75) f.engine.Advance(1.0 / 60);
    for (int reel = 2; reel <= 5; ++reel) {
        SCOPED_TRACE(reel);
        // The arrays start at reel 2, so reel 3 is element 1; reels 4 and 5 must stay hidden.
        EXPECT_EQ(f.slot->notices.DartsYokokuObj[static_cast<std::size_t>(reel - 2)]->activeSelf(), reel <= 3);
        EXPECT_EQ(f.slot->notices.DartsYokokuEffect[static_cast<std::size_t>(reel - 2)]->activeSelf(), reel <= 3);
    }
    EXPECT_TRUE(f.slot->notices.DartsYokokuWildForceExpantion);
    f.RunUntilInput();
    for (auto* o : f.slot->notices.DartsYokokuObj) EXPECT_FALSE(o->activeSelf());
}

TEST(SlotMachinePresentationTest, PopupTextsFollowTheStoredLanguage) {
    SlotSceneFixture f;
    auto& home = f.engine.CreateObject("BackHome");
    f.engine.CreateObject("Text", &home).AddComponent<platform::Text>();
    f.Build();
    // Saved after Build, so the popups must read the language when they are called, not at
    // start-up.
    SaveManager::SaveLanguageType(1);
    f.slot->popups.ShowBackHomePopUp(true);
    EXPECT_TRUE(home.activeSelf());
    EXPECT_EQ(f.Label("BackHome/Text"), "Quit the game and return to the title.");
    f.slot->popups.ShowNotEnoughMedal(true);
    EXPECT_EQ(f.Label("NotEnoughMedal/Text"), "There are not enough medals.");
    SaveManager::SaveLanguageType(0);
    // Hiding a popup rewrites its text too, which is why the Japanese text is expected on a closed
    // one.
    f.slot->popups.ShowBackHomePopUp(false);
    EXPECT_FALSE(home.activeSelf());
    EXPECT_EQ(f.Label("BackHome/Text"), "ゲームを終了して\nタイトルにもどります");
    SaveManager::SaveLanguageType(7);  // an unknown language leaves the text
    f.slot->popups.ShowNotEnoughMedal(false);
    // This popup was last written under language 1 and not touched under 0, so the English text is
    // what remains.
    EXPECT_EQ(f.Label("NotEnoughMedal/Text"), "There are not enough medals.");
}

}  // namespace

namespace {

TEST(SlotMachinePresentationTest, QueriesOutsideTheirRangeReadNothingAndSayWhy) {
    SlotSceneFixture f;
    f.Build();
    // Capturing starts after Build, which keeps start-up messages out of the count.
    platform::ScopedLogCapture log;
    EXPECT_EQ(f.slot->GetBingoList(0), 0);  // no paying line yet
    // Reels count from 0 to 4 here, so 5 is the first index past the end.
    EXPECT_FALSE(f.slot->getStartRotate(5));
    EXPECT_FALSE(f.slot->GetPlayAoriWakuEffect(-1));
    EXPECT_FALSE(f.slot->LinePlayAnim(7));
    // Four refused queries, one line each.
    EXPECT_EQ(log.Lines().size(), 4u);
}

}  // namespace
