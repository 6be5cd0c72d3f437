/*
 * Draws the scene once per render tick while enabled. Render collects the graphics into list_,
 * then lets each item draw itself in list order through the backend, which the sprite registry
 * shares. Attach and Detach mirror each other: tick registration plus two services.
 */
#include "platform/SceneRenderer.h"

#include "platform/Camera.h"
#include "platform/Engine.h"

namespace platform {

void SceneRenderer::SetBackend(RenderBackend& backend) {
    backend_ = &backend;
    sprites_.SetBackend(&backend);
}

void SceneRenderer::Attach(Engine& engine) {
    engine.AddSystem(FrameStage::Render, *this);
    engine.Provide<SceneRenderer>(*this);
    engine.Provide<SpriteRegistry>(sprites_);
}

void SceneRenderer::Detach(Engine& engine) {
    engine.RemoveSystem(*this);
    engine.Withdraw<SceneRenderer>();
    engine.Withdraw<SpriteRegistry>();
}

void SceneRenderer::Tick(Engine& engine, double, double) {
    if (enabled_) Render(engine);
}

void SceneRenderer::Render(Engine& engine) {
    list_.Collect(engine);
    backend_->BeginFrame(Camera::ClearColor(engine, kDefaultClear));
    // Bars outside a narrowed camera viewport keep the clear colour; the
    // world layer is clipped to the viewport.
    const Camera* main = Camera::Main(engine);
    const std::optional<Rect> stage =
        main && !(main->rect == Rect{0, 0, 1, 1}) ? std::optional<Rect>(main->View().StageRect()) : std::nullopt;
    bool clipped = false;
    for (const DrawItem& item : list_.items()) {
        std::optional<Rect> clip = item.clip;
        // Only items seen through the main camera's viewport are held to the stage, and an item's
        // own clip is narrowed by it, not replaced.
        if (stage && item.view.viewport == main->rect) clip = clip ? clip->Intersect(*stage) : *stage;
        if (clip) {
            backend_->SetClip(*clip);
            clipped = true;
        } else if (clipped) {
            // The backend's clip outlasts an item, so it is lifted at the first unclipped item
            // after a clipped one.
            backend_->ClearClip();
            clipped = false;
        }
        RenderContext context{*backend_, &sprites_, item.view};
        item.graphic->Draw(context);
    }
    backend_->EndFrame();
}

}  // namespace platform
