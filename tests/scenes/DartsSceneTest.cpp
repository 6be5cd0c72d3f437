// The darts mode scene played headless: the three saved throws land on their
// fields and count up to the saved total, a throw request outside "Idle"
// changes nothing, the total decides between the way back and the glass
// game, the glass game takes one pick whose card saves the bonus result, and
// a restart resumes whatever the store says is left.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "effects/DartsBoardLayout.h"
#include "effects/DartsModeAnimeController.h"
#include "effects/DartsThrowFlight.h"
#include "persistence/SaveManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "rules/DARTS_BORD_ARRY.h"
#include "rules/Lottery.h"
#include "platform/core/EngineSystem.h"
#include <vector>
#include "support/FeatureSceneRun.h"
#include "support/WonDartsMode.h"

namespace {

using platform::MemoryKeyValueStore;
constexpr int kBull = static_cast<int>(DARTS_BORD_ARRY::BULL);
constexpr int kMiss = static_cast<int>(DARTS_BORD_ARRY::ZERO);
constexpr int kT20 = static_cast<int>(DARTS_BORD_ARRY::SCORE_20_T_LINE3);
constexpr int kT13 = static_cast<int>(DARTS_BORD_ARRY::SCORE_13_T_LINE3);
constexpr int kT19 = static_cast<int>(DARTS_BORD_ARRY::SCORE_19_T_LINE3);
constexpr int kD15 = static_cast<int>(DARTS_BORD_ARRY::SCORE_15_W_LINE1);
constexpr int kD17 = static_cast<int>(DARTS_BORD_ARRY::SCORE_17_W_LINE1);
constexpr int kS5 = static_cast<int>(DARTS_BORD_ARRY::SCORE_5_S_LINE4);
constexpr int kS19 = static_cast<int>(DARTS_BORD_ARRY::SCORE_19_S_LINE2);
constexpr int kD20 = static_cast<int>(DARTS_BORD_ARRY::SCORE_20_W_LINE1);

struct DartsRun : FeatureSceneRun {
    explicit DartsRun(MemoryKeyValueStore& s) : FeatureSceneRun({.scene = "Darts_mode_game", .store = &s}) {}
    DartsModeAnimeController& anime() { return *Get<DartsModeAnimeController>("DartsModeAnimeController"); }
    // Asks for throws until the throws have ended (the scene ends them by
    // itself after the third).
    void ThrowAll() {
        for (int i = 0; i < 40 && !anime().ThrowsEnded(); ++i) {
            Press("ThrowDarts1");
            Run(0.5);
        }
    }
    std::string HostessState() {
        auto info = Get<platform::Animator>("Zoraya_mot_03")->GetCurrentAnimatorStateInfo(0);
        for (const char* tag : {"Idle", "Throw", "Result", "ClearGame", "Success", "Miss"}) {
            if (info.IsTag(tag)) return tag;
        }
        return "?";
    }
    int WinningGlass(bool wins) {
        for (int n = 0; n < 10; ++n) {
            if ((SaveManager::LoadClearGameMedalArray(n) == 1) == wins) return n;
        }
        return -1;
    }
    static std::string GlassPath(int n) { return "Glass0" + std::to_string(n); }
};

TEST(DartsSceneTest, ThreeThrowsLandOnTheirFieldsAndCountUpToTheSavedTotal) {
    MemoryKeyValueStore store;
    SaveWonDartsMode(store, {kT20, kBull, kS5});
    DartsRun run(store);
    EXPECT_TRUE(run.engine.scenes().MissedLookups().empty());
    EXPECT_EQ(run.Text("DartsBordUI/Point_text"), "0");
    EXPECT_EQ(run.Text("DartsBordUI/Round_text"), "0");
    EXPECT_FALSE(run.Shown("ChangeClearGameButton"));
    EXPECT_FALSE(run.Shown("gameBackButton"));

    const std::array<int, 3> fields{kT20, kBull, kS5};
    const std::array<const char*, 3> scores{"60", "110", "115"};
    auto* flight = run.Get<DartsThrowFlight>("Zoraya_mot_03");
    ASSERT_NE(flight, nullptr);
    for (int t = 0; t < 3; ++t) {
        SCOPED_TRACE(t);
        ASSERT_TRUE(run.RunUntil([&] { return run.HostessState() == "Idle" && !run.anime().animationPlay; }, 5));
        ASSERT_TRUE(run.Press("ThrowDarts1"));
        ASSERT_TRUE(run.RunUntil([&] { return flight->DartsInBoard() == t + 1; }, 3)) << "the dart never landed";
        run.Run(0.5);  // the count-up
        EXPECT_EQ(run.Text("DartsBordUI/Point_text"), scores[static_cast<std::size_t>(t)]);
        // The stuck dart sits in the field the rules drew.
        platform::GameObject* dart = run.Find(("bar_bg_left/DartsBoard/Dart" + std::to_string(t)).c_str());
        ASSERT_NE(dart, nullptr);
        const platform::Vec3 at = dart->transform().localPosition;
        EXPECT_EQ(DartsBoardLayout::FieldAt({at.x / flight->mmScale, at.y / flight->mmScale}),
                  fields[static_cast<std::size_t>(t)]);
    }
    EXPECT_EQ(run.anime().ScoreViewNum, SaveManager::LoadDartsPointAll());
    // The throws end by themselves after the third: a ton offers the glass game.
    ASSERT_TRUE(run.RunUntil([&] { return run.anime().ThrowsEnded(); }, 6));
    EXPECT_TRUE(run.Shown("ChangeClearGameButton"));
    EXPECT_FALSE(run.Shown("DartsBordUI"));
    EXPECT_FALSE(run.Shown("ThrowDarts1"));
    EXPECT_EQ(SaveManager::LoadDartsModeStage(), SaveManager::DARTS_MODE_STAGE_GLASS_GAME);
    run.Run(0.5);
    EXPECT_EQ(run.HostessState(), "ClearGame");
}

TEST(DartsSceneTest, AThrowRequestOutsideIdleDoesNothingAndBlocksNothing) {
    MemoryKeyValueStore store;
    SaveWonDartsMode(store, {kS19, kMiss, kD20});
    DartsRun run(store);
    run.Run(0.2);
    ASSERT_TRUE(run.Press("ThrowDarts1"));
    EXPECT_EQ(run.anime().arryNum, 1);
    run.Run(0.3);  // mid-throw
    ASSERT_EQ(run.HostessState(), "Throw");
    run.anime().ThrowAndResult();  // asked again while she throws
    EXPECT_EQ(run.anime().arryNum, 1);
    EXPECT_FALSE(run.Press("ThrowDarts1")) << "the throw control is not ready while she throws";
    ASSERT_TRUE(run.RunUntil([&] { return run.HostessState() == "Result"; }, 3));
    run.anime().ThrowAndResult();  // during her reaction
    EXPECT_EQ(run.anime().arryNum, 1);
    ASSERT_TRUE(run.RunUntil([&] { return !run.anime().animationPlay; }, 4));
    ASSERT_TRUE(run.Press("ThrowDarts1"));
    EXPECT_EQ(run.anime().arryNum, 2) << "the next request after her reaction throws";
}

// The total decides what follows the throws, and the card picked decides the
// pending darts result: 3 after a hat trick or above 150, else 1.
TEST(DartsSceneTest, TheTotalAndTheCardDecideWhatFollows) {
    struct Row {
        const char* name;
        std::array<int, 3> fields;
        int total;
        bool glassGame;
        int result;        // the pending result after a winning card
        int winningCards;  // of the ten
    };
    const Row rows[] = {
        {"99 shows only the way back", {kT20, kT13, kMiss}, 99, false, 0, 0},
        {"exactly 100 opens the glass game", {kBull, kBull, kMiss}, 100, true, 1, 3},
        {"150 by a hat trick saves 3", {kBull, kBull, kBull}, 150, true, 3, 5},
        {"150 otherwise saves 1", {kT20, kT20, kD15}, 150, true, 1, 3},
        {"151 saves 3", {kT20, kT19, kD17}, 151, true, 3, 4},
    };
    for (const Row& c : rows) {
        SCOPED_TRACE(c.name);
        MemoryKeyValueStore store;
        SaveWonDartsMode(store, c.fields);
        DartsRun run(store);
        ASSERT_EQ(SaveManager::LoadDartsPointAll(), c.total);
        run.ThrowAll();
        ASSERT_TRUE(run.anime().ThrowsEnded());
        run.Run(1.0);
        EXPECT_EQ(run.anime().ScoreViewNum, c.total);
        EXPECT_EQ(run.Text("DartsBordUI/Point_text"), std::to_string(c.total));
        EXPECT_EQ(run.Shown("ChangeClearGameButton"), c.glassGame);
        EXPECT_EQ(run.Shown("gameBackButton"), !c.glassGame);
        if (!c.glassGame) {
            EXPECT_EQ(SaveManager::LoadDartsModeStage(), 0) << "the darts mode is over";
            continue;
        }
        int cards = 0;
        for (int n = 0; n < 10; ++n) cards += SaveManager::LoadClearGameMedalArray(n) == 1;
        EXPECT_EQ(cards, c.winningCards);
        ASSERT_TRUE(run.Press("ChangeClearGameButton"));
        run.Run(0.3);
        ASSERT_TRUE(run.Shown("D_mode_clear_game_bg"));
        const int glass = run.WinningGlass(true);
        ASSERT_TRUE(run.Press(DartsRun::GlassPath(glass).c_str()));
        run.Run(1.0);
        EXPECT_EQ(SaveManager::LoadDartsScoreResult(), c.result);
        EXPECT_EQ(SaveManager::LoadDartsModeStage(), 0);
        EXPECT_TRUE(run.Shown("successBg"));
        EXPECT_TRUE(run.Shown("changeBonusModeButton"));
        EXPECT_EQ(run.HostessState(), "Success");
    }
}

// One pick per glass game: after a miss the other glasses take no taps, even
// a winning one, and the darts mode is over (also for a restart).
TEST(DartsSceneTest, AfterOnePickTheOtherGlassesTakeNone) {
    MemoryKeyValueStore store;
    SaveWonDartsMode(store, {kT20, kT20, kT20});
    SaveManager::AttachStore(&store);
    SaveManager::SaveDartsScoreResult(1);  // a stale result from before must not survive a miss
    SaveManager::AttachStore(nullptr);
    DartsRun run(store);
    run.ThrowAll();
    ASSERT_TRUE(run.Press("ChangeClearGameButton"));
    run.Run(0.2);
    const int miss = run.WinningGlass(false);
    const int win = run.WinningGlass(true);
    ASSERT_TRUE(run.Press(DartsRun::GlassPath(miss).c_str()));
    run.Run(1.0);
    EXPECT_EQ(SaveManager::LoadDartsScoreResult(), 0);
    EXPECT_TRUE(run.Shown("gameBack"));
    EXPECT_EQ(run.HostessState(), "Miss");
    auto* winGlass = run.Get<platform::Animator>(DartsRun::GlassPath(win).c_str());
    run.Press(DartsRun::GlassPath(win).c_str());
    run.Run(1.0);
    EXPECT_EQ(SaveManager::LoadDartsScoreResult(), 0);
    EXPECT_FALSE(run.Shown("changeBonusModeButton"));
    EXPECT_TRUE(winGlass->GetCurrentAnimatorStateInfo(0).IsTag("Closed"));
}

// A restart goes back to what the store says is left of the darts mode.
TEST(DartsSceneTest, ARestartResumesTheThrowsOrTheGlassGame) {
    MemoryKeyValueStore store;
    SaveWonDartsMode(store, {kT20, kBull, kS5});
    {
        DartsRun run(store);
        run.Press("ThrowDarts1");
        run.Run(2.5);  // one throw seen, then the game is closed
    }
    {
        DartsRun run(store);
        EXPECT_EQ(run.anime().arryNum, 0) << "the throws play again from the first";
        EXPECT_EQ(run.Text("DartsBordUI/Point_text"), "0");
        run.ThrowAll();
        EXPECT_TRUE(run.Shown("ChangeClearGameButton"));
    }
    {
        DartsRun run(store);  // the throws were seen: straight to the glass game's offer
        EXPECT_TRUE(run.anime().ThrowsEnded());
        EXPECT_TRUE(run.Shown("ChangeClearGameButton"));
        EXPECT_FALSE(run.Shown("ThrowDarts1"));
        EXPECT_EQ(run.anime().ScoreViewNum, 115);
    }
    SaveManager::AttachStore(&store);
    SaveManager::DeletDartsModeStage();
    SaveManager::AttachStore(nullptr);
    {
        DartsRun run(store);  // nothing under way: only the way back
        EXPECT_TRUE(run.Shown("gameBackButton"));
        EXPECT_FALSE(run.Shown("ThrowDarts1"));
        ASSERT_TRUE(run.Press("gameBackButton"));
        EXPECT_TRUE(run.RunUntil([&] { return run.Scene() == "game"; }, 3));
    }
}


// What every drawn frame shows of the ways out, from the first frame of
// the scene on (a frame drawn before the controller's first update stays on
// the screen while the next one is slow to make).
struct WayOutWatch : platform::EngineSystem {
    int frames = 0;
    std::vector<std::string> seen;  // "frame: button" for each way out on screen
    void Tick(platform::Engine& engine, double, double) override {
        if (engine.scenes().ActiveSceneName() != "Darts_mode_game") return;
        ++frames;
        for (const char* path : {"gameBackButton", "ChangeClearGameButton", "gameBack", "changeBonusModeButton"}) {
            platform::GameObject* o = engine.FindObject(path, true);
            if (o && o->activeInHierarchy()) seen.push_back(std::to_string(frames) + ": " + path);
        }
    }
};

// The round counts the darts thrown, the ways out stay hidden until the
// throws end, and below a ton the result shows each dart, the total and
// what a ton would have opened, over the way back.
TEST(DartsSceneTest, DartsRoundCountsTheThrowsAndTheResultBelowATonSaysWhatATonOpens) {
    struct Case {
        int language;
        const char* dart1;
        const char* total;
        const char* tonNote;
    };
    for (const Case& c : {Case{1, "1st dart   T20   60 pt", "TOTAL 99", "A ton (100 or more) opens the glass game"},
                          Case{0, "1投目   T20   60 点", "合計 99 点", "100点以上でグラスゲームへ"}}) {
        SCOPED_TRACE(c.language);
        MemoryKeyValueStore store;
        SaveWonDartsMode(store, {kT20, kT13, kMiss});
        store.SetInt("language_type", c.language);
        WayOutWatch watch;
        FeatureSceneRun run({.scene = "Darts_mode_game",
                             .store = &store,
                             .services = [&](platform::Engine& e) { e.AddSystem(platform::FrameStage::Render, watch); },
                             .detach = [&](platform::Engine& e) { e.RemoveSystem(watch); }});
        auto& anime = *run.Get<DartsModeAnimeController>("DartsModeAnimeController");
        EXPECT_EQ(run.Text("DartsBordUI/Round_text"), "0");
        for (int t = 0; t < 3; ++t) {
            ASSERT_TRUE(run.RunUntil([&] { return !anime.animationPlay && run.Press("ThrowDarts1"); }, 6));
            EXPECT_EQ(run.Text("DartsBordUI/Round_text"), std::to_string(t + 1));
        }
        const int framesBeforeTheEnd = watch.frames;
        ASSERT_TRUE(run.RunUntil([&] { return anime.ThrowsEnded(); }, 8));
        run.Run(0.5);
        EXPECT_GT(framesBeforeTheEnd, 60);
        ASSERT_FALSE(watch.seen.empty());
        EXPECT_GT(std::stoi(watch.seen.front()), framesBeforeTheEnd) << "a way out was drawn at frame " << watch.seen.front();
        EXPECT_EQ(run.Text("DartsBordUI/Round_text"), "3");
        // The result below a ton, over the way back.
        EXPECT_TRUE(run.Shown("gameBackButton"));
        ASSERT_TRUE(run.Shown("ResultPanel"));
        EXPECT_EQ(run.Text("ResultPanel/Dart1"), c.dart1);
        EXPECT_NE(run.Text("ResultPanel/Dart3").find("MISS"), std::string::npos);
        EXPECT_EQ(run.Text("ResultPanel/Total"), c.total);
        EXPECT_NE(run.Text("ResultPanel/TonNote").find(c.tonNote), std::string::npos) << run.Text("ResultPanel/TonNote");
    }
}

// A ton ends on the same board as a miss, with the ton's title, the darts,
// the total and what the glass game holds, over GLASS GAME; the board
// leaves when the glass game opens. A restart into the glass game shows the
// board again with the round at three. In both languages.
TEST(DartsSceneTest, DartsRoundAfterATonShowsTheTotalBeforeTheGlassGameAndAfterARestart) {
    struct Case {
        int language;
        const char* title;
        const char* dart2;
        const char* total;
        const char* note;
    };
    for (const Case& c : {Case{1, "TON!", "2nd dart   BULL   50 pt", "TOTAL 115", "pick one of ten glasses"},
                          Case{0, "100点突破！", "2投目   BULL   50 点", "合計 115 点", "10個のグラスから1つ選んで"}}) {
        SCOPED_TRACE(c.language);
        MemoryKeyValueStore store;
        SaveWonDartsMode(store, {kT20, kBull, kS5});
        store.SetInt("language_type", c.language);
        auto expectBoard = [&](DartsRun& run) {
            ASSERT_TRUE(run.Shown("ResultPanel"));
            EXPECT_EQ(run.Text("ResultPanel/Title"), c.title);
            EXPECT_EQ(run.Text("ResultPanel/Dart2"), c.dart2);
            EXPECT_EQ(run.Text("ResultPanel/Total"), c.total);
            EXPECT_NE(run.Text("ResultPanel/TonNote").find(c.note), std::string::npos) << run.Text("ResultPanel/TonNote");
            EXPECT_TRUE(run.Shown("ChangeClearGameButton"));
            EXPECT_FALSE(run.Shown("gameBackButton"));
            EXPECT_EQ(run.Text("DartsBordUI/Round_text"), "3");
        };
        {
            DartsRun run(store);
            run.ThrowAll();
            run.Run(0.5);
            expectBoard(run);
        }
        DartsRun again(store);
        again.Run(0.2);
        expectBoard(again);
        ASSERT_TRUE(again.Press("ChangeClearGameButton"));
        again.Run(0.2);
        EXPECT_FALSE(again.Shown("ResultPanel"));
        EXPECT_TRUE(again.Shown("D_mode_clear_game_bg"));
    }
}

}  // namespace
