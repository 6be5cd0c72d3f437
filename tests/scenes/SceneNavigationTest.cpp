// Moves between scenes behind the loading panel, played headless with
// virtual time: on two small scenes that carry the real loading content, and
// the game scene's own moves (HOME to the title, a darts result to the bonus
// game).
#include <gtest/gtest.h>

#include <string>

#include "frontend/LobbyManager.h"
#include "persistence/SaveManager.h"
#include "frontend/SceneLoad_game.h"
#include "frontend/SceneLoad_title.h"
#include "frontend/SceneLoader.h"
#include "platform/anim/AnimationServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "scenes/LoadingContent.h"
#include "support/GameSceneRun.h"

using namespace platform;

namespace {

class SceneNavigationTest : public ::testing::Test {
protected:
    SceneNavigationTest() {
        GameObject& events = engine.CreateObject("EventSystem");
        events.AddComponent<EventSystem>();
        engine.DontDestroyOnLoad(events);
        // "title" and "game": a button in the middle of the screen, the
        // loading content, and each a component that moves to the other.
        for (const char* name : {"title", "game"}) {
            engine.scenes().RegisterScene(name, [this, name](Scene& scene) {
                ++builds[name];
                GameObject& ui = scene.CreateObject("Canvas_UI");
                ui.AddComponent<Canvas>().sortingOrder = 20;
                GameObject& button = engine.CreateObject("Button", &ui);
                button.AddComponent<Image>("", Vec2{300, 200});
                button.AddComponent<Button>().onClick.AddListener([this] { ++taps; });
                if (std::string(name) == "title") {
                    scene.CreateObject("SceneLoad").AddComponent<SceneLoad_game>();
                } else {
                    scene.CreateObject("SceneLoad").AddComponent<SceneLoad_title>();
                }
                BuildLoading(scene);
            });
        }
        engine.scenes().LoadScene("title");
        Frames(2);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Advance(1.0 / 60);
    }
    // Frames until the active scene is `name` (at most `limit`); the game
    // time of the first frame that shows it.
    double TimeUntil(const char* name, int limit = 600) {
        for (int i = 0; i < limit && engine.scenes().ActiveSceneName() != name; ++i) engine.Advance(1.0 / 60);
        return engine.time().time();
    }
    void Tap(Vec2 at = {0, 0}) {
        engine.input().InjectPointer(PointerEvent::Kind::Press, at);
        Frames(1);
        engine.input().InjectPointer(PointerEvent::Kind::Release, at);
        Frames(1);
    }
    SceneLoader& Loader() { return *SceneLoader::Find(engine); }
    bool PanelShown() {
        GameObject* p = engine.FindObject(SceneLoader::kPanelPath, true);
        return p && p->activeInHierarchy();
    }
    FixedSceneLoad& Mover() { return *engine.FindObject("SceneLoad")->GetComponent<FixedSceneLoad>(); }

    Engine engine{1};
    AnimationServices animation{engine};
    std::map<std::string, int> builds;
    int taps = 0;
};

TEST_F(SceneNavigationTest, AFastLoadStillShowsThePanelForOneSecond) {
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(engine.FindObject(SceneLoader::kIndicatorPath, true)->activeSelf());
    const double pressed = engine.time().time();
    ASSERT_TRUE(Mover().SceneLoad());
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(Loader().IsMoving());
    Frames(3);
    // Built in the background at once, yet held back behind the panel.
    EXPECT_EQ(builds["game"], 1);
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "title");
    const double shown = TimeUntil("game");
    // Ready in the frame after the press, then one second more.
    EXPECT_NEAR(shown - pressed, 1.0 / 60 + SceneLoader::kHoldSeconds, 1.5 / 60);
    EXPECT_EQ(builds["game"], 1);
    Frames(1);
    EXPECT_FALSE(PanelShown());  // the new scene's own panel, hidden at start
}

TEST_F(SceneNavigationTest, ReturningToTheTitleFromDoubleSpeedTakesOneRealSecond) {
    Mover().SceneLoad();
    TimeUntil("game");
    Frames(2);
    engine.time().SetTimeScale(2.0f);
    const double pressed = engine.time().unscaledTime();
    ASSERT_TRUE(Mover().SceneLoad());
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1.0f);
    TimeUntil("title");
    EXPECT_NEAR(engine.time().unscaledTime() - pressed, 1.0 / 60 + SceneLoader::kHoldSeconds, 1.5 / 60);
}

TEST_F(SceneNavigationTest, TapsDuringAMoveReachNothingBeneathThePanel) {
    Tap();
    EXPECT_EQ(taps, 1);  // the button works before the move
    Mover().SceneLoad();
    for (int i = 0; i < 20; ++i) Tap();
    EXPECT_EQ(taps, 1);
    // A second move asked for while one runs is refused and changes nothing.
    ScopedLogCapture log;
    EXPECT_FALSE(Loader().MoveToScene("title"));
    EXPECT_TRUE(log.Contains("under way"));
    EXPECT_EQ(TimeUntil("game") > 0, true);
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "game");
    Frames(90);
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "game");
    EXPECT_EQ(builds["game"], 1);
    EXPECT_EQ(builds["title"], 1);
}

TEST_F(SceneNavigationTest, AMoveToASceneThatIsNotBuiltIsRefusedWithALogLine) {
    ScopedLogCapture log(LogLevel::Warning);
    for (const char* missing : {"bonus", "Darts_mode_game", "Menu"}) {
        EXPECT_FALSE(Loader().MoveToScene(missing));
        EXPECT_TRUE(log.Contains(std::string("no scene \"") + missing + "\"")) << missing;
    }
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(Loader().IsMoving());
    // The routine form as the per-scene components would start it.
    Loader().VisibleNowLoading();
    Loader().StartRoutine(Loader().loading("bonus"));
    Frames(90);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "title");
    // The refusal leaves the loader free for a real move.
    EXPECT_TRUE(Loader().MoveToScene("game"));
    EXPECT_EQ(TimeUntil("game") > 0, true);
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "game");
}

TEST_F(SceneNavigationTest, TheLoaderKeepsWarningsWhenItSwitchesTheDiagnosticsOff) {
    ScopedLogCapture log;
    Mover().SceneLoad();
    TimeUntil("game");
    Frames(2);  // the new loader starts and switches the diagnostics off
    Log::Info("an info line");
    Log::Debug("a debug line");
    Log::Warning("a failed medal grant");
    Log::Error("an error");
    EXPECT_FALSE(log.Contains("an info line"));
    EXPECT_FALSE(log.Contains("a debug line"));
    EXPECT_TRUE(log.Contains("a failed medal grant"));
    EXPECT_TRUE(log.Contains("an error"));
    Log::KeepChosenLevel(true);
    Log::Debug("asked for on the command line");
    Log::KeepChosenLevel(false);
    EXPECT_TRUE(log.Contains("asked for on the command line"));
}

TEST(LobbyManagerTest, ReplacesTheSceneAtOnceOrStaysAndQuitsOnTheBackKey) {
    Engine engine(1);
    int built = 0;
    engine.scenes().RegisterScene("lobby", [](Scene& s) { s.CreateObject("Lobby").AddComponent<LobbyManager>(); });
    engine.scenes().RegisterScene("Game2", [&built](Scene&) { ++built; });
    engine.scenes().LoadScene("lobby");
    engine.Advance(1.0 / 60);
    engine.Advance(1.0 / 60);
    auto* lobby = engine.FindObject("Lobby")->GetComponent<LobbyManager>();
    {
        ScopedLogCapture log(LogLevel::Warning);
        lobby->LoadGame2();  // "Game3" is not in this game
        engine.Advance(1.0 / 60);
        EXPECT_TRUE(log.Contains("no scene \"Game3\""));
        EXPECT_EQ(engine.scenes().ActiveSceneName(), "lobby");
    }
    engine.input().InjectKey(Key::Back, true);
    engine.Advance(1.0 / 60);
    EXPECT_TRUE(engine.QuitRequested());
    lobby->LoadGame1();
    engine.Advance(1.0 / 60);  // no panel, no second of waiting
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "Game2");
    EXPECT_EQ(built, 1);
}

}  // namespace

// The game scene's own moves: HOME's confirmation to the title and the
// darts result that waits for the bonus game.
namespace {

void Press(GameSceneRun& g, const char* path) {
    g.engine.FindObject(path, true)->GetComponent<platform::Button>()->Press();
}

TEST(GameSceneMovesTest, HomeAsksFirstThenReturnsToTheTitleBehindThePanel) {
    int titles = 0;
    GameSceneRun g;
    g.engine.scenes().RegisterScene("title", [&titles](platform::Scene&) { ++titles; });
    Press(g, "HomeButton");
    EXPECT_TRUE(g.Shown("BackHome"));
    Press(g, "BackHome/CancelButton");
    EXPECT_FALSE(g.Shown("BackHome"));
    EXPECT_FALSE(g.Shown("LoadingCanvas/LoadPanel_black"));
    g.Run(2);
    EXPECT_EQ(titles, 0);

    Press(g, "HomeButton");
    Press(g, "BackHome/OkButton");
    EXPECT_TRUE(g.Shown("LoadingCanvas/LoadPanel_black"));
    g.Run(0.9);
    EXPECT_EQ(g.engine.scenes().ActiveSceneName(), "game");
    g.Run(0.3);
    EXPECT_EQ(g.engine.scenes().ActiveSceneName(), "title");
    EXPECT_EQ(titles, 1);
}

TEST(GameSceneMovesTest, WithoutATitleHomeClosesItsPopupAndPlayGoesOn) {
    GameSceneRun g;
    platform::ScopedLogCapture log(platform::LogLevel::Warning);
    Press(g, "HomeButton");
    Press(g, "BackHome/OkButton");
    EXPECT_TRUE(log.Contains("no scene \"title\""));
    EXPECT_FALSE(g.Shown("BackHome"));
    EXPECT_FALSE(g.Shown("LoadingCanvas/LoadPanel_black"));
    g.Run(2);
    EXPECT_EQ(g.engine.scenes().ActiveSceneName(), "game");
}

TEST(GameSceneMovesTest, ADartsResultGoesToTheBonusGameBehindThePanel) {
    platform::MemoryKeyValueStore store;
    {
        // The result is left in the store, as a game closed before the bonus
        // game would leave it.
        GameSceneRun first({.store = &store});
        SaveManager::SaveDartsScoreResult(3);
        JournalDetail pick;  // its cause: the glass pick that won it
        pick.grade = 3;
        first.session.Journal().AppendMark(MedalCause::GlassPick, SaveManager::LoadHaveMedalNum(), pick);
    }
    int bonus = 0;
    GameSceneRun g({.store = &store, .services = [&bonus](platform::Engine& e) {
                        e.scenes().RegisterScene("bonus", [&bonus](platform::Scene&) { ++bonus; });
                    }});
    g.Run(5.8);
    EXPECT_FALSE(g.Shown("LoadingCanvas/LoadPanel_black"));
    g.Run(0.4);
    EXPECT_TRUE(g.Shown("LoadingCanvas/LoadPanel_black"));
    g.Run(1.2);
    EXPECT_EQ(g.engine.scenes().ActiveSceneName(), "bonus");
    EXPECT_EQ(bonus, 1);
}

}  // namespace
