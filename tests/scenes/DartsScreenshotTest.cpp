// The darts mode and the bonus game rendered offscreen at the moments a
// player sees: the slot in the darts setting, a dart in flight, the board
// with three darts and the score, the glass game before and after the pick,
// the bonus panels mid-chain and the jackpot chance's result. Each checks a
// region or two and writes its picture to $DARTSBAR_SCREENSHOT_DIR when set:
//
//   DARTSBAR_SCREENSHOT_DIR=/tmp/shots build/tests/tests_scenes --gtest_filter='DartsScreenshotTest.*'
#include <gtest/gtest.h>


#include "controller/SlotMachine.h"
#include "effects/BonusChainPlayer.h"
#include "effects/BonusGameManager.h"
#include "effects/DartsModeAnimeController.h"
#include "effects/DartsThrowFlight.h"
#include "persistence/MedalJournal.h"
#include "platform/services/FixedLocalClock.h"
#include "persistence/SaveManager.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "rules/DARTS_BORD_ARRY.h"
#include "rules/Lottery.h"
#include "support/FeatureSceneRun.h"
#include "support/OffscreenShot.h"
#include "support/WonDartsMode.h"
#include "rules/DrawStatistics.h"

namespace {

using namespace platform;

struct ShotRun : offscreen_shot::Frame, FeatureSceneRun {
    ShotRun(const char* scene, KeyValueStore& store, std::uint64_t engineSeed = 3, std::uint64_t seed = 20261223,
            GameLaunchOptions launch = {})
        : FeatureSceneRun({.scene = scene,
                           .store = &store,
                           .engineSeed = engineSeed,
                           .seed = seed,
                           .launch = launch,
                           .services = [this](Engine& e) { renderer.Attach(e); },
                           .detach = [this](Engine& e) { renderer.Detach(e); }}) {}
    // Renders the frame, writes it when asked to, and gives the share of
    // pixels in a region (reference units) that are far from the colour the
    // camera clears to: the region is drawn.
    double Shoot(const char* name, float x0, float y0, float x1, float y1) {
        Frame::Shoot(engine, name);
        int drawn = 0, all = 0;
        for (int y = static_cast<int>(320 - y1); y < static_cast<int>(320 - y0); y += 4) {
            for (int x = static_cast<int>(x0 + 568); x < static_cast<int>(x1 + 568); x += 4) {
                const auto p = target.Pixel(x, y);
                drawn += (p.r + p.g + p.b) > 90;
                ++all;
            }
        }
        return all ? static_cast<double>(drawn) / all : 0;
    }
};


// 60 + 50 + 57 = 167, enough for the glass game and above the 150 that decides the pending result.
constexpr std::array<int, 3> kTon{static_cast<int>(DARTS_BORD_ARRY::SCORE_20_T_LINE3),
                                  static_cast<int>(DARTS_BORD_ARRY::BULL),
                                  static_cast<int>(DARTS_BORD_ARRY::SCORE_19_T_LINE3)};

TEST(DartsScreenshotTest, TheSlotInTheDartsSetting) {
    MemoryKeyValueStore store;
    GameLaunchOptions weight;
    weight.dartsWeight = 10000;
    ShotRun run("game", store, 3, 20261223, weight);
    auto* slot = run.Get<SlotMachine>("SlotMachine");
    run.Run(0.6);
    slot->Spin();
    ASSERT_TRUE(run.RunUntil([&] { return !ReelsTurning(slot->Phase()); }, 10));
    run.Run(0.3);
    EXPECT_GT(run.Shoot("slot_darts_setting.png", -560, -300, -280, 300), 0.5) << "the darts corner on the left";
}

TEST(DartsScreenshotTest, ThrowsBoardAndScore) {
    MemoryKeyValueStore store;
    SaveWonDartsMode(store, kTon);
    ShotRun run("Darts_mode_game", store);
    auto* flight = run.Get<DartsThrowFlight>("Zoraya_mot_03");
    run.Run(0.5);
    run.Press("ThrowDarts1");
    ASSERT_TRUE(run.RunUntil([&] { return flight->Flying(); }, 3));
    // Flying() turns true at the release, so a little more time puts the dart on its way in the
    // picture.
    run.Run(0.12);
    EXPECT_GT(run.Shoot("darts_throw_in_flight.png", -450, -200, 550, 250), 0.3);
    for (int i = 0; i < 2; ++i) {
        // Press returns false while she throws or reacts, so it serves as the condition itself: it
        // is tried again until one request is taken, and that one ends the wait.
        ASSERT_TRUE(run.RunUntil([&] { return run.Press("ThrowDarts1"); }, 6));
        run.Step();
    }
    EXPECT_EQ(run.Get<DartsModeAnimeController>("DartsModeAnimeController")->arryNum, 3);
    // arryNum goes up when a throw is accepted, not when the dart lands, so the landing needs its
    // own wait, and the score then needs time to count up.
    ASSERT_TRUE(run.RunUntil([&] { return flight->DartsInBoard() == 3; }, 4));
    run.Run(0.6);
    EXPECT_EQ(run.Text("DartsBordUI/Point_text"), "167");
    EXPECT_GT(run.Shoot("darts_board_three_darts.png", 250, 110, 550, 280), 0.5) << "the score board";
}

TEST(DartsScreenshotTest, NoTonShowsTheResultAndTheWayBack) {
    MemoryKeyValueStore store;
    SaveWonDartsMode(store, {static_cast<int>(DARTS_BORD_ARRY::SCORE_20_S_LINE2), static_cast<int>(DARTS_BORD_ARRY::ZERO),
                             static_cast<int>(DARTS_BORD_ARRY::SCORE_5_W_LINE1)});
    ShotRun run("Darts_mode_game", store);
    auto* anime = run.Get<DartsModeAnimeController>("DartsModeAnimeController");
    for (int i = 0; i < 40 && !anime->ThrowsEnded(); ++i) {
        run.Press("ThrowDarts1");
        run.Run(0.5);
    }
    run.Run(0.5);
    EXPECT_EQ(run.Text("ResultPanel/Total"), "合計 30 点");
    EXPECT_EQ(run.Text("ResultPanel/Dart1"), "1投目   S20   20 点");
    EXPECT_GT(run.Shoot("darts_no_ton.png", -500, -300, 40, 0), 0.5);
}

TEST(DartsScreenshotTest, TheGlassGameBeforeAndAfterThePick) {
    MemoryKeyValueStore store;
    SaveWonDartsMode(store, kTon);
    SaveManager::AttachStore(&store);
    // With this stage stored the scene starts with the throws already over and offers the glass
    // game at once. The store is attached just for this write and detached before the run opens
    // its own session.
    SaveManager::SaveDartsModeStage(SaveManager::DARTS_MODE_STAGE_GLASS_GAME);
    SaveManager::AttachStore(nullptr);
    ShotRun run("Darts_mode_game", store);
    run.Run(0.5);
    ASSERT_TRUE(run.Press("ChangeClearGameButton"));
    run.Run(0.8);
    EXPECT_GT(run.Shoot("glass_game_before.png", -540, -230, 160, 160), 0.5);
    int win = 0;  // (the run's save session has the store attached)
    while (SaveManager::LoadClearGameMedalArray(win) != 1) ++win;
    // There are ten glasses, 0 to 9, so a single digit completes the name; card 3 is "Glass03".
    ASSERT_TRUE(run.Press(("Glass0" + std::to_string(win)).c_str()));
    run.Run(1.2);
    EXPECT_GT(run.Shoot("glass_game_after_win.png", -300, -100, -80, 60), 0.5);
}

TEST(DartsScreenshotTest, TheBonusPanelsMidChainAndTheJackpotResult) {
    // A chain to the jackpot chance: NEXT on every tier, then MEGA.
    const auto seed = draw_statistics::SeedWithSharedDraws({{1, 277}, {1, 416}, {1, 625}});
    ASSERT_TRUE(seed.has_value());
    std::uint64_t lotSeed = 1;
    while (TBX310_LotData::Lot(lotSeed).LotData(TBX310_LotData::LOT_TABLE_LIST::L_D_33_1, 0) != 2) ++lotSeed;
    MemoryKeyValueStore store;
    SaveManager::AttachStore(&store);
    SaveManager::SaveDartsScoreResult(3);
    SaveManager::AttachStore(nullptr);
    platform::FixedLocalClock clock;
    JournalDetail pick;  // the glass pick that won it
    pick.grade = 3;
    MedalJournal(store, clock).AppendMark(MedalCause::GlassPick, 1000.0, pick);
    ShotRun run("bonus", store, *seed, lotSeed);
    auto* player = run.Get<BonusChainPlayer>("GameObject");
    ASSERT_TRUE(run.RunUntil([&] { return player->ShownBoard() == 2 && player->LitPanel() > 5; }, 20));
    EXPECT_GT(run.Shoot("bonus_panels_mid_chain.png", -450, -150, 450, 150), 0.3);
    ASSERT_TRUE(run.RunUntil([&] { return run.Shown("ReturnButton"); }, 60));
    EXPECT_EQ(run.Text("ResultText"), "JackpotChanceで「MEGA」獲得");
    run.Run(0.1);
    EXPECT_GT(run.Shoot("bonus_jackpot_result.png", -460, -100, 460, 100), 0.5);
}

}  // namespace
