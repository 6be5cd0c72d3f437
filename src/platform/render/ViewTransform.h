#pragma once
// How world positions map to the reference layout for one camera: world
// units around the camera's position, scaled so that the camera's
// orthographic size (half the visible height) fills half of the viewport's
// height, and the viewport placed inside the 1136 x 640 stage.
//
// With no camera (or the default one: at the origin, orthographic size 320,
// full viewport) world units are reference units.
#include "platform/render/RenderTypes.h"

namespace platform {

struct ViewTransform {
    Vec2 cameraPosition{};
    float orthographicSize = kReferenceHeight / 2;
    Rect viewport{0, 0, 1, 1};  // fractions of the stage, from the lower left

    // Reference units per world unit.
    float Scale() const { return viewport.height * (kReferenceHeight / 2) / orthographicSize; }
    Vec2 ToReference(Vec2 world) const {
        const Vec2 centre{(viewport.x + viewport.width / 2 - 0.5f) * kReferenceWidth,
                          (viewport.y + viewport.height / 2 - 0.5f) * kReferenceHeight};
        return centre + (world - cameraPosition) * Scale();
    }
    Vec2 ToWorld(Vec2 reference) const {
        const Vec2 centre{(viewport.x + viewport.width / 2 - 0.5f) * kReferenceWidth,
                          (viewport.y + viewport.height / 2 - 0.5f) * kReferenceHeight};
        return cameraPosition + (reference - centre) / Scale();
    }
    // The viewport in reference units.
    Rect StageRect() const {
        return {(viewport.x - 0.5f) * kReferenceWidth, (viewport.y - 0.5f) * kReferenceHeight,
                viewport.width * kReferenceWidth, viewport.height * kReferenceHeight};
    }
};

}  // namespace platform
