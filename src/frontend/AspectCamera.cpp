/*
 * Fits a camera's viewport to a target aspect and refits it whenever the shown aspect drifts from
 * it. Start must work out aspectRate before the first Update, which compares against it.
 */
#include "frontend/AspectCamera.h"

#include <cmath>

#include "frontend/ScreenSize.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"

using namespace platform;

namespace {
constexpr float kAspectTolerance = 1e-4f;
}

void AspectCamera::Start() {
    aspectRate = aspect.y > 0 ? aspect.x / aspect.y : 0;
    _camera = GetComponent<Camera>();
    if (!_backgroundCamera) CreateBackgroundCamera();
    UpdateScreenRate();
}

void AspectCamera::Update() {
    if (!IsChangeAspect()) UpdateScreenRate();
}

Rect AspectCamera::ViewportFor(Vec2 target, Vec2 screen) {
    if (target.x <= 0 || screen.x <= 0) return {0, 0, 1, 1};
    const float wanted = target.y / target.x;
    const float shown = screen.y / screen.x;
    // Both ratios are height over width. For 1136 x 640 on a 1024 x 768 screen, wanted is about
    // 0.563 and shown 0.75, so h is about 0.751 and each bar takes about 0.124 of the height.
    if (wanted <= shown) {
        // A taller screen: bars above and below.
        const float h = wanted / shown;
        return {0, (1 - h) * 0.5f, 1, h};
    }
    const float w = shown / wanted;
    return {(1 - w) * 0.5f, 0, w, 1};
}

void AspectCamera::UpdateScreenRate() {
    if (!_camera) return;
    const ScreenSize screen = ScreenSize::Of(engine());
    _camera->rect = ViewportFor(aspect, {screen.width, screen.height});
}

// True means the aspect already matches, despite the name, so Update refits on false. A missing
// camera also gives true, which leaves Update nothing to do; a zero height gives false and avoids
// the division.
bool AspectCamera::IsChangeAspect() const {
    if (!_camera) return true;
    const ScreenSize screen = ScreenSize::Of(engine());
    const Rect& r = _camera->rect;
    if (r.height <= 0 || screen.height <= 0) return false;
    const float shown = (r.width * screen.width) / (r.height * screen.height);
    return std::fabs(shown - aspectRate) <= kAspectTolerance;
}

void AspectCamera::CreateBackgroundCamera() {
    if (_backgroundCamera) return;
    GameObject& o = engine().CreateObject(kBarCameraName);
    Camera& bars = o.AddComponent<Camera>();
    bars.depth = -99;
    bars.cullingMask = 0;
    bars.clearSolidColor = true;
    bars.backgroundColor = backgroundColor;
    _backgroundCamera = ComponentHandle<Camera>(&bars);
}
