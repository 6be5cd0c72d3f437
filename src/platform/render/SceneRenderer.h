#pragma once
// Paints the loaded scenes through a render backend once per frame (the
// engine's Render stage): clear colour from the cameras, then every graphic
// of the draw list with its clip.
//
// Contract: the renderer owns the sprite registry of its backend; provide
// both to the engine (Provide<SceneRenderer>, Provide<SpriteRegistry>) so
// components can ask for art sizes. Render() can also be called directly
// (screenshots, benchmarks) outside a frame.
#include "platform/render/DrawList.h"
#include "platform/core/EngineSystem.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/SpriteRegistry.h"

namespace platform {

class SceneRenderer final : public EngineSystem {
public:
    // The stage colour when no camera clears: the dim bar's brown.
    static constexpr Color kDefaultClear{0.08f, 0.05f, 0.04f, 1.0f};

    explicit SceneRenderer(RenderBackend& backend) : backend_(&backend), sprites_(&backend) {}

    // Points at another backend (switching to offscreen for a screenshot);
    // sprites are loaded again from it.
    void SetBackend(RenderBackend& backend);
    RenderBackend& backend() { return *backend_; }
    SpriteRegistry& sprites() { return sprites_; }

    // Registers itself (Render stage) and its services with `engine`.
    void Attach(Engine& engine);
    void Detach(Engine& engine);

    void Tick(Engine& engine, double scaledDt, double unscaledDt) override;
    // One line: graphics drawn in the last frame and sprites loaded.
    void DumpLive(std::vector<std::string>& lines) const override;
    void Render(Engine& engine);

    // Skip painting (headless runs: the list is still not built).
    void SetEnabled(bool enabled) { enabled_ = enabled; }

private:
    RenderBackend* backend_;
    SpriteRegistry sprites_;
    DrawList list_;
    bool enabled_ = true;
};

}  // namespace platform
