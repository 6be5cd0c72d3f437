/*
 * Finds the first component on "GameLoadComponent" that implements SceneLoaderLink, and returns
 * null if the object or such a component is missing.
 */
#include "effects/SceneLoaderLink.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

SceneLoaderLink* FindSceneLoader(const platform::Engine& engine) {
    platform::GameObject* holder = engine.FindNamed("GameLoadComponent");
    if (!holder) return nullptr;
    for (platform::Component* c : holder->Components()) {
        if (auto* link = dynamic_cast<SceneLoaderLink*>(c)) return link;
    }
    return nullptr;
}
