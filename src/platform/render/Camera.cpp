/*
 * Derives a camera's view and picks the cameras that matter to a frame: the one that draws the
 * world and the one that sets the clear colour.
 */
#include "platform/render/Camera.h"

#include "platform/core/Engine.h"

namespace platform {

float Camera::aspect() const {
    const float h = rect.height * kReferenceHeight;
    // A viewport of 0.5 by 1 gives 568 / 640 = 0.8875.
    return h > 0 ? rect.width * kReferenceWidth / h : 1.0f;
}

ViewTransform Camera::View() const {
    ViewTransform v;
    v.cameraPosition = transform().position().xy();
    v.orthographicSize = orthographicSize > 0 ? orthographicSize : kReferenceHeight / 2;
    v.viewport = rect;
    return v;
}

Camera* Camera::Main(Engine& engine) {
    Camera* best = nullptr;
    for (Camera* c : engine.scenes().FindObjectsOfType<Camera>()) {
        if (!c->isActiveAndEnabled() || c->cullingMask == 0) continue;
        // The strict comparison keeps the first camera found when depths tie.
        if (!best || c->depth > best->depth) best = c;
    }
    return best;
}

Color Camera::ClearColor(Engine& engine, Color fallback) {
    Camera* best = nullptr;
    for (Camera* c : engine.scenes().FindObjectsOfType<Camera>()) {
        // cullingMask is not tested, so a camera that draws nothing can still win.
        if (!c->isActiveAndEnabled() || !c->clearSolidColor) continue;
        if (!best || c->depth < best->depth) best = c;
    }
    return best ? best->backgroundColor : fallback;
}

}  // namespace platform
