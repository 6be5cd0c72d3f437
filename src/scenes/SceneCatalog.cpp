#include "scenes/SceneCatalog.h"

#include "platform/SceneManager.h"
#include "scenes/TestSceneBuilder.h"

void SceneCatalog::RegisterAll(platform::SceneManager& scenes) {
    scenes.RegisterScene(std::string(TestSceneBuilder::kSceneName), &TestSceneBuilder::Build);
}

std::string SceneCatalog::DefaultScene(const platform::SceneManager& scenes) {
    return scenes.HasScene("title") ? "title" : std::string(TestSceneBuilder::kSceneName);
}
