#include "frontend/LobbyManager.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

void LobbyManager::Update() {
    // Quitting saves nothing of its own: everything the player owns is in
    // the store already.
    const platform::Input& input = engine().input();
    // The phone's back key; on the desktop Escape goes to the focus
    // navigator, which asks before quitting.
    if (input.KeyDown(platform::Key::Back)) engine().Quit();
}

void LobbyManager::Load(std::string_view scene) {
    platform::SceneManager& scenes = engine().scenes();
    if (!scenes.HasScene(scene)) {
        platform::Log::Warning("LobbyManager: the game has no scene \"" + std::string(scene) + "\"; staying in \"" +
                               scenes.ActiveSceneName() + "\"");
        return;
    }
    scenes.LoadScene(scene);
}
