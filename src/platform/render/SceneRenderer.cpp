/*
 * Runs one frame from scene to backend: the draw list is collected, the frame cleared, and the
 * graphics drawn in list order with their clips. Attach hooks this into the engine's Render stage,
 * while Render can also be called directly and then ignores the enabled flag.
 */
#include "platform/render/SceneRenderer.h"

#include <string>

#include "platform/render/Camera.h"
#include "platform/core/Engine.h"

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
    // While disabled the list stays as the last Render left it, so DumpLive keeps reporting that
    // count.
    if (enabled_) Render(engine);
}

void SceneRenderer::DumpLive(std::vector<std::string>& lines) const {
    lines.push_back("renderer: " + std::to_string(list_.items().size()) + " graphics in the last frame, " +
                    std::to_string(sprites_.loadedCount()) + " sprites known" + (enabled_ ? "" : " (not drawing)"));
}

void SceneRenderer::Render(Engine& engine) {
    list_.Collect(engine);
    backend_->BeginFrame(Camera::ClearColor(engine, kDefaultClear));
    // Bars outside a narrowed camera viewport keep the clear colour; the
    // world layer is clipped to the viewport.
    const Camera* main = Camera::Main(engine);
    const std::optional<Rect> stage =
        main && !(main->rect == Rect{0, 0, 1, 1}) ? std::optional<Rect>(main->View().StageRect()) : std::nullopt;
    if (stage && main->clearSolidColor) {
        // A narrowed camera clears its own viewport; the bars keep the frame's colour.
        const Rect r = *stage;
        Quad q;
        q.position = {r.x, r.y};
        q.size = {r.width, r.height};
        q.pivot = {0, 0};
        // Full alpha keeps the frame's colour from showing through the viewport.
        backend_->DrawRect(q, main->backgroundColor.WithAlpha(1.0f));
    }
    bool clipped = false;
    for (const DrawItem& item : list_.items()) {
        std::optional<Rect> clip = item.clip;
        // World items carry the main camera's rect, copied by View(), so an equal viewport marks
        // those to cut to the stage; an item's own mask still applies through the overlap.
        if (stage && item.view.viewport == main->rect) clip = clip ? clip->Intersect(*stage) : *stage;
        if (clip) {
            backend_->SetClip(*clip);
            clipped = true;
        } else if (clipped) {
            // The backend's clip lasts until lifted, so it must go before the first unclipped item
            // that follows a clipped one.
            backend_->ClearClip();
            clipped = false;
        }
        RenderContext context{*backend_, &sprites_, item.view};
        item.graphic->Draw(context);
    }
    backend_->EndFrame();
}

}  // namespace platform
