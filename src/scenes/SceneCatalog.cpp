#include "scenes/SceneCatalog.h"

#include "platform/core/SceneManager.h"
#include "scenes/DebugPanelBuilder.h"
#include "scenes/GameLaunchOptions.h"
#include "scenes/GameSceneBuilder.h"
#include "scenes/TestSceneBuilder.h"
#include "scenes/TitleSceneBuilder.h"

const std::vector<SceneCatalog::Entry>& SceneCatalog::Scenes() {
    static const std::vector<Entry> scenes = {
        {TitleSceneBuilder::kSceneName, &TitleSceneBuilder::Build, "the title: START, OPTION, NETWORK, language"},
        {GameSceneBuilder::kSceneName, &GameSceneBuilder::Build, "the slot machine in the bar"},
        {TestSceneBuilder::kSceneName, &TestSceneBuilder::Build, "a demo screen of the engine"},
    };
    return scenes;
}

void SceneCatalog::RegisterAll(platform::SceneManager& scenes) {
    for (const Entry& entry : Scenes()) scenes.RegisterScene(std::string(entry.name), entry.build);
}

std::string SceneCatalog::DefaultScene(const platform::SceneManager& scenes, bool gameOptionsGiven) {
    if (gameOptionsGiven && scenes.HasScene(GameSceneBuilder::kSceneName)) return std::string(GameSceneBuilder::kSceneName);
    for (std::string_view first : {TitleSceneBuilder::kSceneName, GameSceneBuilder::kSceneName}) {
        if (scenes.HasScene(first)) return std::string(first);
    }
    return std::string(TestSceneBuilder::kSceneName);
}

std::vector<SceneCatalog::Option> SceneCatalog::Options() {
    std::vector<Option> options{
        {std::string(GameLaunchOptions::kAutoSpin), "N",
         "game: start auto spin with N spins once the reels are idle (any N from 1)", &GameLaunchOptions::CheckAutoSpin},
    };
    // Forcing an outcome is for development builds only.
    if (DebugPanelBuilder::Available()) {
        options.push_back({std::string(GameLaunchOptions::kForceStops), "P1,P2,P3,P4,P5",
                           "game: every spin stops at these strip positions (0 to 59), as the debug panel forces "
                           "them (development builds)",
                           &GameLaunchOptions::CheckForceStops});
    }
    return options;
}
