/*
 * Finds the named object and asks it for its WildBrunchLink; a missing object gives null.
 */
#include "reels/WildBrunchLink.h"

#include "platform/core/Engine.h"

WildBrunchLink* FindWildBrunchLink(const platform::Engine& engine, std::string_view objectName) {
    platform::GameObject* o = engine.FindNamed(objectName);
    return o ? o->GetComponent<WildBrunchLink>() : nullptr;
}
