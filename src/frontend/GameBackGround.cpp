/*
 * Scales and centres a background sprite so that it covers the camera's view. Start resolves the
 * renderer and camera, and FillScreen then recomputes everything from the current screen size.
 */
#include "frontend/GameBackGround.h"

#include <algorithm>

#include "frontend/ScreenSize.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/ui/SpriteRenderer.h"

using namespace platform;

void GameBackGround::Start() {
    if (!bgSpriteRenderer) bgSpriteRenderer = GetComponent<SpriteRenderer>();
    if (!backgroundCamera) backgroundCamera = Camera::Main(engine());
    FillScreen();
}

float GameBackGround::CoverScale(Vec2 view, Vec2 picture) {
    if (picture.x <= 0 || picture.y <= 0) return 1.0f;
    // The larger ratio leaves no gap: a 16 x 9 view and a 10 x 10 picture give max(1.6, 0.9) =
    // 1.6, so the picture becomes 16 x 16 and overflows vertically.
    return std::max(view.x / picture.x, view.y / picture.y);
}

void GameBackGround::FillScreen() {
    if (!bgSpriteRenderer || !backgroundCamera) return;
    const ScreenSize screen = ScreenSize::Of(engine());
    // orthographicSize is half the view's height in world units; the width follows from the
    // screen's aspect, or equals the height when the screen reports none.
    const float height = 2.0f * backgroundCamera->orthographicSize;
    const float width = screen.height > 0 ? height / screen.height * screen.width : height;
    // The picture at scale 1: its set size, else its art's own size.
    Vec2 picture = bgSpriteRenderer->size;
    if (picture.x <= 0 || picture.y <= 0) {
        if (auto* sprites = engine().Find<SpriteRegistry>()) {
            if (const SpriteInfo* info = sprites->Find(bgSpriteRenderer->sprite)) picture = {info->width, info->height};
        }
    }
    // When neither the renderer nor the registry gives a size, CoverScale returns 1 and the
    // picture keeps its own scale.
    const float scale = CoverScale({width, height}, picture);
    Transform& t = transform();
    t.localScale = {scale, scale, scale};
    const Vec3 at = backgroundCamera->transform().localPosition;
    t.localPosition = {at.x, at.y, 0};
}
