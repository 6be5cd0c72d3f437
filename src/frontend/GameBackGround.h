#pragma once
// A background picture that always fills the screen: scaled by the larger of
// the two ratios between the camera's view and the picture, so it covers the
// view and is cut off on one axis when the aspect ratios differ, and kept
// centred on the camera. Fitted at start and on every frame.
//
// (It is not kept across scene loads: every scene brings its own, and kept
// ones would pile up behind each other with every scene change.)
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class Camera;
class SpriteRenderer;
}  // namespace platform

class GameBackGround : public platform::Cloneable<GameBackGround> {
public:
    platform::SpriteRenderer* bgSpriteRenderer = nullptr;  // on the same object, found at start
    platform::Camera* backgroundCamera = nullptr;          // set in the scene; the main camera if not

    void Start() override;
    void Update() override { FillScreen(); }
    void FillScreen();

    // The scale that covers a view of `view` world units with a picture of
    // `picture` world units.
    static float CoverScale(platform::Vec2 view, platform::Vec2 picture);
};
