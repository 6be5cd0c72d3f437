#pragma once
// A camera that keeps a fixed aspect ratio (by default the game's 1136 x 640)
// on any screen: its viewport is narrowed symmetrically, leaving bars above
// and below on a taller screen, or left and right on a wider one. The bars
// are drawn by one shared bar camera, "Background Color Camera", made when
// none exists: it renders nothing (culling mask 0) and only clears to the
// bar colour, behind everything (depth -99).
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/ObjectHandle.h"
#include "platform/render/RenderTypes.h"

namespace platform {
class Camera;
}

class AspectCamera : public platform::Cloneable<AspectCamera> {
public:
    static constexpr const char* kBarCameraName = "Background Color Camera";

    platform::Vec2 aspect{1136, 640};
    platform::Color backgroundColor = platform::Color::Black();
    float aspectRate = 0;
    platform::Camera* _camera = nullptr;
    // The bar camera, one for all AspectCameras.
    static inline platform::ComponentHandle<platform::Camera> _backgroundCamera;

    void Start() override;
    void Update() override;

    void UpdateScreenRate();
    // Whether the camera shows the target aspect now.
    bool IsChangeAspect() const;
    void CreateBackgroundCamera();

    // The viewport that shows `target` (width, height) on a screen of
    // `screen` (width, height) pixels, as fractions of the screen.
    static platform::Rect ViewportFor(platform::Vec2 target, platform::Vec2 screen);
};
