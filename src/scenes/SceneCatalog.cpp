#include "scenes/SceneCatalog.h"

#include "platform/core/SceneManager.h"
#include "scenes/BonusSceneBuilder.h"
#include "scenes/DartsSceneBuilder.h"
#include "scenes/GameLaunchOptions.h"
#include "scenes/GameSceneBuilder.h"
#include "scenes/TestSceneBuilder.h"

void SceneCatalog::RegisterAll(platform::SceneManager& scenes) {
    scenes.RegisterScene(std::string(TestSceneBuilder::kSceneName), &TestSceneBuilder::Build);
    scenes.RegisterScene(std::string(GameSceneBuilder::kSceneName), &GameSceneBuilder::Build);
    scenes.RegisterScene(std::string(DartsSceneBuilder::kSceneName), &DartsSceneBuilder::Build);
    scenes.RegisterScene(std::string(BonusSceneBuilder::kSceneName), &BonusSceneBuilder::Build);
}

std::string SceneCatalog::DefaultScene(const platform::SceneManager& scenes) {
    // Until the title scene exists the program opens the game scene.
    if (scenes.HasScene("title")) return "title";
    if (scenes.HasScene(GameSceneBuilder::kSceneName)) return std::string(GameSceneBuilder::kSceneName);
    return std::string(TestSceneBuilder::kSceneName);
}

std::vector<SceneCatalog::Option> SceneCatalog::Options() {
    return {
        {std::string(GameLaunchOptions::kAutoSpin), "N",
         "game: start auto spin with N spins once the reels are idle (any N from 1)", &GameLaunchOptions::CheckAutoSpin},
        {std::string(GameLaunchOptions::kForceStops), "P1,P2,P3,P4,P5",
         "game: every spin stops at these strip positions (0 to 59), as the debug panel forces them",
         &GameLaunchOptions::CheckForceStops},
        {std::string(GameLaunchOptions::kDartsWeight), "N",
         "development: spins enter the darts mode with weight N of 10000 (the shipped table never does)",
         &GameLaunchOptions::CheckDartsWeight},
    };
}
