#pragma once
// Presses scene objects the way a player would, through the engine's input
// and event system: for scenario tests and scripted demos that must go the
// same road as a real tap (hit testing, masks, what covers what).
//
// Contract:
//  - Where(object) is the centre of the first drawn graphic on the object
//    (or below it) as placed on the stage, or nothing when none is drawn.
//  - Tap(object) presses and releases there over two frames of
//    `frameSeconds`; it returns false, touching nothing, when the object has
//    no drawn graphic. Whether the tap reaches the object is the event
//    system's call, exactly as for a player: a popup in front takes it.
#include <optional>

#include "platform/core/Math.h"

namespace platform {

class Engine;
class GameObject;

class PointerDriver {
public:
    explicit PointerDriver(Engine& engine) : engine_(engine) {}

    std::optional<Vec2> Where(const GameObject& object) const;
    bool Tap(const GameObject& object, double frameSeconds = 1.0 / 60);
    void TapAt(Vec2 position, double frameSeconds = 1.0 / 60);
    // Press at `from`, move in `steps` frames to `to`, release there.
    void Drag(Vec2 from, Vec2 to, int steps = 5, double frameSeconds = 1.0 / 60);

private:
    Engine& engine_;
};

}  // namespace platform
