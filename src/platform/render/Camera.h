#pragma once
// An orthographic camera over the world layer (sprites and lines not under an
// overlay Canvas).
//
// Contract:
//  - orthographicSize is half the visible height in world units; the default
//    320 shows world units as reference units (1136 x 640 stage).
//  - rect is the viewport in fractions of the stage, from the lower left;
//    outside it the frame shows the clear colour (bars).
//  - The frame's clear colour is the backgroundColor of the active camera
//    with the lowest depth that clears (clearSolidColor); the world layer is
//    drawn through the active camera with the highest depth whose
//    cullingMask is not 0. A camera with cullingMask 0 only clears, as a bar
//    camera behind a fixed-aspect camera does. The drawing camera, when it
//    clears and its viewport is narrowed, fills its viewport with its own
//    backgroundColor over that.
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/render/ViewTransform.h"

namespace platform {

class Engine;

class Camera : public Cloneable<Camera> {
public:
    float orthographicSize = kReferenceHeight / 2;
    Rect rect{0, 0, 1, 1};
    float depth = 0.0f;
    Color backgroundColor{0.08f, 0.05f, 0.04f, 1.0f};
    bool clearSolidColor = true;
    int cullingMask = ~0;

    // Width over height of what the camera shows (its viewport on the stage).
    float aspect() const;
    ViewTransform View() const;

    // The camera the world layer is drawn through, or null (then world units
    // are reference units).
    static Camera* Main(Engine& engine);
    // The frame's clear colour (see above); `fallback` with no clearing camera.
    static Color ClearColor(Engine& engine, Color fallback);
};

}  // namespace platform
