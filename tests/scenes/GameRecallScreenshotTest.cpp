// The game recall screen and the session card as a player sees them,
// rendered offscreen: a played history (wins with their lines, a free spin
// series with its award and total, a time bonus and a rewarded video) on
// its first page in English and Japanese and on its second page, an empty
// history, and the session card after a run. Each case checks a few
// regions and writes its picture to $DARTSBAR_SCREENSHOT_DIR when set:
//
//   DARTSBAR_SCREENSHOT_DIR=/tmp/shots build/tests/tests_scenes --gtest_filter='GameRecallScreenshotTest.*'
#include <gtest/gtest.h>

#include <optional>

#include "persistence/MedalJournal.h"
#include "persistence/SaveManager.h"
#include "persistence/ScopedSaveStore.h"
#include "persistence/SpinHistory.h"
#include "platform/services/FixedLocalClock.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "rules/Lottery.h"
#include "rules/LotteryDebugLink.h"
#include "support/GameSceneRun.h"
#include "support/OffscreenShot.h"

namespace {

using namespace platform;

constexpr const char* kView = "Canvas_System_UI/GameRecall/View";

// Plays a history on `store` as the game would have saved it: paid spins
// (two of them forced wins), a time bonus, three scatters and the series
// they start, a rewarded video, and a few spins more.
void PlayHistory(KeyValueStore& store, int language) {
    FixedLocalClock clock(DateTime::FromLocal(2026, 12, 31, 21, 4, 10));
    SpinHistory history(store, clock);
    MedalJournal journal(store, clock);
    ScopedSaveStore save(store, &journal);
    SaveManager::SaveLanguageType(language);
    Lottery lottery(2027);
    LotteryDebugLink debug;
    lottery.debugFunc = &debug;
    lottery.LotteryInitialize();
    lottery.money = 1000;
    SaveManager::SaveHaveMedalNum(1000);
    for (int i = 0; i < 4; ++i) lottery.SetBet(1);
    SaveManager::SavePlayBetNum(lottery.GetBetIndex());
    lottery.spinHistory = true;
    lottery.spinHistoryLog = &history;
    lottery.medalJournal = &journal;
    auto spin = [&](std::optional<std::array<int, 5>> stops) {
        debug.FollowLottery = !stops;
        if (stops) debug.reelStopPos = *stops;
        lottery.RollStartLot();
        clock.Advance(TimeSpan::FromSeconds(7));
    };
    auto credit = [&](MedalCause cause, double amount) {
        auto tx = SaveManager::Transaction();
        const double before = lottery.money;
        lottery.money += amount;
        SaveManager::SaveHaveMedalNum(lottery.money);
        journal.Append(cause, before, lottery.money);
        tx.Commit();
        clock.Advance(TimeSpan::FromSeconds(40));
    };
    for (int i = 0; i < 3; ++i) spin(std::nullopt);
    spin(std::array<int, 5>{54, 51, 5, 4, 50});  // three lines
    credit(MedalCause::TimeBonus, 100);
    spin(std::array<int, 5>{7, 0, 7, 0, 7});  // three scatters
    lottery.LotteryFreeSpinGameNum();         // the award, as the selection draws it
    lottery.totalFreeSpins = SaveManager::LoadFreeSpinGameNum();
    SaveManager::DeletFreeSpinDuringGetMedalSum();
    SaveManager::DeletFreeSpinDuringGetPaySum();
    while (lottery.totalFreeSpins > 0) spin(std::nullopt);
    credit(MedalCause::RewardedVideo, 500);
    spin(std::array<int, 5>{56, 31, 54, 32, 25});
    for (int i = 0; i < 2; ++i) spin(std::nullopt);
}

struct RecallShotParts : offscreen_shot::Frame {
    MemoryKeyValueStore store;
};

class GameRecallScreenshotTest : public ::testing::Test, protected RecallShotParts {
protected:
    std::unique_ptr<GameSceneRun> Game(bool frozenClock = false) {
        auto g = std::make_unique<GameSceneRun>(GameSceneRun::Options{
            .engineSeed = 5,
            .store = &store,
            .seed = 20261231,
            .frozenClock = frozenClock,
            // Drawn only when shot.
            .services =
                [this](Engine& e) {
                    renderer.Attach(e);
                    renderer.SetEnabled(false);
                },
            .detach = [this](Engine& e) { renderer.Detach(e); },
            .startFrames = 6});
        g->Run(1.0);
        return g;
    }
    void Shoot(GameSceneRun& g, const char* name) { Frame::Shoot(g.engine, name); }
    static bool Bright(SDL_Color c) { return c.r + c.g + c.b > 450; }
    static bool Gold(SDL_Color c) { return c.r > 180 && c.g > 120 && c.b < 120; }
    static bool Pink(SDL_Color c) { return c.r > 180 && c.b > 110 && c.g < 120; }
    // The cream inset of the small reel windows (the symbols' own backs).
    static bool Cream(SDL_Color c) { return c.r > 225 && c.g > 215 && c.b > 195; }
};

TEST_F(GameRecallScreenshotTest, APlayedHistoryPageByPageInBothLanguages) {
    PlayHistory(store, 1);
    auto g = Game();
    ASSERT_TRUE(g->Press("HistoryButton"));
    g->Run(0.2);
    Shoot(*g, "recall_page1.png");
    // Six rows, each with its reel picture, under the gold title plaque.
    EXPECT_GT(Count(-200, 240, 200, 290, Gold), 2000) << "the title plaque";
    for (int row = 0; row < 6; ++row) {
        const float y = 150 - 68 * static_cast<float>(row);
        const bool journal = !g->Shown((std::string(kView) + "/Row" + std::to_string(row) + "/Spin").c_str());
        const int cream = Count(-395, y - 28, -275, y + 28, Cream);
        if (journal) {
            EXPECT_LT(cream, 50) << "row " << row << " is a journal entry: no reel picture";
        } else {
            EXPECT_GT(cream, 300) << "row " << row << ": its reel picture";
        }
    }
    EXPECT_GT(Count(80, -290, 280, -235, Gold), 200) << "the OLDER button";

    ASSERT_TRUE(g->Press((std::string(kView) + "/NextButton").c_str()));
    g->Run(0.1);
    Shoot(*g, "recall_page2.png");
    EXPECT_GT(Count(-280, -290, -80, -235, Gold), 200) << "the NEWER button";

    ASSERT_TRUE(g->Press((std::string(kView) + "/CloseButton").c_str()));
    SaveManager::SaveLanguageType(0);
    ASSERT_TRUE(g->Press("HistoryButton"));
    g->Run(0.1);
    Shoot(*g, "recall_page1_ja.png");
    EXPECT_EQ(g->Text((std::string(kView) + "/Title").c_str()), "プレイ履歴");
}

TEST_F(GameRecallScreenshotTest, AnEmptyHistory) {
    auto g = Game();
    ASSERT_TRUE(g->Press("HistoryButton"));
    g->Run(0.1);
    Shoot(*g, "recall_empty.png");
    EXPECT_EQ(Count(-500, 60, 500, 180, Cream), 0) << "no rows";
    EXPECT_GT(Count(-300, -30, 300, 40, Bright), 500) << "the message";
}

// The card twelve and a half minutes into a run of five spins.
TEST_F(GameRecallScreenshotTest, TheSessionCard) {
    {
        ScopedSaveStore save(store);
        SaveManager::SaveLanguageType(1);
    }
    auto g = Game(true);
    for (int i = 0; i < 5; ++i) {
        g->slot->Spin();
        g->UntilIdle(20);
        g->Run(2.0);
    }
    g->fixedClock.Advance(TimeSpan::FromSeconds(12 * 60 + 34));
    ASSERT_TRUE(g->Press("SessionButton"));
    g->Run(0.1);
    Shoot(*g, "session_card.png");
    EXPECT_EQ(g->Text("Canvas_System_UI/SessionCard/View/Card/Time"), "0:12:34");
    EXPECT_EQ(g->Text("Canvas_System_UI/SessionCard/View/Card/Spins"), "5");
    EXPECT_GT(Count(-235, -135, 235, 195, Pink), 1000) << "the card's neon rim";
    EXPECT_GT(Count(20, -110, 200, 100, Bright), 300) << "the figures";
}

}  // namespace
