#include "scenes/SceneCatalog.h"

#include "platform/SceneManager.h"
#include "scenes/GameSceneBuilder.h"
#include "scenes/TestSceneBuilder.h"

void SceneCatalog::RegisterAll(platform::SceneManager& scenes) {
    scenes.RegisterScene(std::string(TestSceneBuilder::kSceneName), &TestSceneBuilder::Build);
    scenes.RegisterScene(std::string(GameSceneBuilder::kSceneName), &GameSceneBuilder::Build);
}

std::string SceneCatalog::DefaultScene(const platform::SceneManager& scenes) {
    // Until the title scene exists the program opens the game scene.
    if (scenes.HasScene("title")) return "title";
    if (scenes.HasScene(GameSceneBuilder::kSceneName)) return std::string(GameSceneBuilder::kSceneName);
    return std::string(TestSceneBuilder::kSceneName);
}
