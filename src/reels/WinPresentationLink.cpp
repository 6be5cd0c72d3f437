/*
 * Walks the named object's components in order and returns the first that casts to
 * WinPresentationLink, or null without object or match.
 */
#include "reels/WinPresentationLink.h"

#include "platform/core/Engine.h"

WinPresentationLink* FindWinPresentationLink(const platform::Engine& engine, std::string_view objectName) {
    platform::GameObject* object = engine.FindNamed(objectName);
    if (!object) return nullptr;
    for (platform::Component* c : object->Components()) {
        if (auto* host = dynamic_cast<WinPresentationLink*>(c)) return host;
    }
    return nullptr;
}
