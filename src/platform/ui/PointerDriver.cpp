/*
 * Finds where an object is drawn, then injects pointer events there and advances the engine so
 * that they are handled. Each event gets a frame of its own, so handlers and frame updates run
 * between press, moves and release.
 */
#include "platform/ui/PointerDriver.h"

#include "platform/render/DrawList.h"
#include "platform/core/Engine.h"
#include <cmath>

#include "platform/render/SpriteRegistry.h"

namespace platform {

std::optional<Vec2> PointerDriver::Where(const GameObject& object) const {
    DrawList list;
    list.Collect(engine_);
    for (const DrawItem& item : list.items()) {
        const GameObject& owner = item.graphic->gameObject();
        if (&owner != &object && !owner.IsChildOf(object)) continue;
        const Quad q = item.graphic->HitQuad(item.view, engine_.Find<SpriteRegistry>());
        // A graphic without area is passed over, so a later one on the object can answer.
        if (q.size.x <= 0 || q.size.y <= 0) continue;
        // The centre of the rectangle, turned with it about the pivot.
        const Rect b = q.Bounds();
        const Vec2 centre{b.x + b.width / 2, b.y + b.height / 2};
        // At 90 degrees a centre offset of (50, 0) from the pivot becomes (0, 50).
        const float rad = q.rotation * kDegToRad, c = std::cos(rad), s = std::sin(rad);
        const Vec2 d = centre - q.position;
        return Vec2{q.position.x + d.x * c - d.y * s, q.position.y + d.x * s + d.y * c};
    }
    return std::nullopt;
}

bool PointerDriver::Tap(const GameObject& object, double frameSeconds) {
    const auto at = Where(object);
    if (!at) return false;
    TapAt(*at, frameSeconds);
    return true;
}

// Both events use one position fixed beforehand, so an object that moves away after the press is
// not followed.
void PointerDriver::TapAt(Vec2 position, double frameSeconds) {
    engine_.input().InjectPointer(PointerEvent::Kind::Press, position);
    engine_.Advance(frameSeconds);
    engine_.input().InjectPointer(PointerEvent::Kind::Release, position);
    engine_.Advance(frameSeconds);
}

void PointerDriver::Drag(Vec2 from, Vec2 to, int steps, double frameSeconds) {
    engine_.input().InjectPointer(PointerEvent::Kind::Press, from);
    engine_.Advance(frameSeconds);
    // Starts at 1 because the press already covers `from`; from 0 to 100 in 5 steps moves to 20,
    // 40, 60, 80 and 100. With 0 steps only the press and release remain.
    for (int i = 1; i <= steps; ++i) {
        engine_.input().InjectPointer(PointerEvent::Kind::Move, Vec2::Lerp(from, to, static_cast<float>(i) / steps));
        engine_.Advance(frameSeconds);
    }
    engine_.input().InjectPointer(PointerEvent::Kind::Release, to);
    engine_.Advance(frameSeconds);
}

}  // namespace platform
