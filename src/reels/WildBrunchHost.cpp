/*
 * Finds the named object and asks it for its WildBrunchHost; a missing object gives null.
 */
#include "reels/WildBrunchHost.h"

#include "platform/core/Engine.h"

WildBrunchHost* FindWildBrunchHost(const platform::Engine& engine, std::string_view objectName) {
    platform::GameObject* o = engine.FindNamed(objectName);
    return o ? o->GetComponent<WildBrunchHost>() : nullptr;
}
