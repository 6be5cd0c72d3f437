/*
 * Caches sprite lookups by name in front of the backend. Changing the backend empties the cache,
 * registered entries included, so pointers from Find must not be kept across it.
 */
#include "platform/render/SpriteRegistry.h"

#include "platform/core/Log.h"
#include "platform/render/RenderBackend.h"

namespace platform {

void SpriteRegistry::SetBackend(RenderBackend* backend) {
    // Textures belong to a backend; a new one starts with nothing loaded.
    backend_ = backend;
    sprites_.clear();
}

const SpriteInfo* SpriteRegistry::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    auto it = sprites_.find(name);
    if (it == sprites_.end()) {
        std::optional<SpriteInfo> loaded = backend_ ? backend_->LoadSprite(name) : std::nullopt;
        if (!loaded) Log::Warning("SpriteRegistry: no art for sprite '" + std::string(name) + "'");
        // A miss is stored as an empty entry, so later lookups neither load nor warn again.
        it = sprites_.emplace(std::string(name), loaded).first;
    }
    return it->second ? &*it->second : nullptr;
}

void SpriteRegistry::Register(std::string name, SpriteInfo info) { sprites_[std::move(name)] = info; }

}  // namespace platform
