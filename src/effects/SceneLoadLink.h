#pragma once
// How the feature scenes (the darts mode and the bonus game) ask for a move
// to another scene: the scene loader on "GameLoadComponent" covers the screen
// with its loading panel and loads the scene in the background. A scene
// without a loader moves at once, so each feature scene also runs on its own.
#include <string_view>

namespace platform {
class Engine;
}

class SceneLoadLink {
public:
    virtual ~SceneLoadLink() = default;
    // Shows the loading panel and starts loading `scene` behind it.
    virtual void LoadSceneBehindPanel(std::string_view scene) = 0;
};

// The loader on "GameLoadComponent", or null.
SceneLoadLink* FindSceneLoadLink(const platform::Engine& engine);
// Through the loader when there is one, else by replacing the scene at once
// (logged when the engine has no such scene).
void MoveToScene(platform::Engine& engine, std::string_view scene);
