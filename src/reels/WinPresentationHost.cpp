/*
 * Walks the named object's components in order and returns the first that casts to
 * WinPresentationHost, or null without object or match.
 */
#include "reels/WinPresentationHost.h"

#include "platform/core/Engine.h"

WinPresentationHost* FindWinPresentationHost(const platform::Engine& engine, std::string_view objectName) {
    platform::GameObject* object = engine.FindNamed(objectName);
    if (!object) return nullptr;
    for (platform::Component* c : object->Components()) {
        if (auto* host = dynamic_cast<WinPresentationHost*>(c)) return host;
    }
    return nullptr;
}
