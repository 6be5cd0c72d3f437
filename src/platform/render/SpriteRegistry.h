#pragma once
// Sprite names to loaded art. Sprites are loaded on first use through the
// render backend and kept; a name whose art is missing is reported once and
// then draws nothing (its graphic keeps its own size, or none).
//
// Contract: Find(name) returns the sprite or null; the first miss of a name
// logs one warning naming the sprite, later misses are silent. Register()
// puts a sprite in by hand (generated art, tests).
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/RenderTypes.h"

namespace platform {

class RenderBackend;

class SpriteRegistry {
public:
    explicit SpriteRegistry(RenderBackend* backend = nullptr) : backend_(backend) {}
    void SetBackend(RenderBackend* backend);

    const SpriteInfo* Find(std::string_view name);
    void Register(std::string name, SpriteInfo info);
    std::size_t loadedCount() const { return sprites_.size(); }

private:
    RenderBackend* backend_;
    // An entry without a value is a name known to be missing.
    std::map<std::string, std::optional<SpriteInfo>, std::less<>> sprites_;
};

}  // namespace platform
