/*
 * Finds the loader component in the scene and sends scene changes through it, falling back to the
 * engine's own scene list when there is none.
 */
#include "effects/SceneLoadLink.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

SceneLoadLink* FindSceneLoadLink(const platform::Engine& engine) {
    platform::GameObject* holder = engine.FindObject("GameLoadComponent", true);
    if (!holder) return nullptr;
    // The link is a plain interface, not a platform component, so each component is tested with a
    // dynamic_cast; the first match wins.
    for (platform::Component* c : holder->Components()) {
        if (auto* link = dynamic_cast<SceneLoadLink*>(c)) return link;
    }
    return nullptr;
}

void MoveToScene(platform::Engine& engine, std::string_view scene) {
    if (SceneLoadLink* loader = FindSceneLoadLink(engine)) {
        loader->LoadSceneBehindPanel(scene);
        return;
    }
    if (!engine.scenes().HasScene(std::string(scene))) {
        platform::Log::Error("No scene named \"" + std::string(scene) + "\" to move to; staying here");
        return;
    }
    engine.scenes().LoadScene(std::string(scene));
}
