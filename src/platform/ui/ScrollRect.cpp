/*
 * Scrolls by moving the content object's local position. Drag events place the content relative to
 * where the drag began, while LateUpdate measures its speed and, after release, keeps it gliding.
 * The two halves share velocity, lastContent_ and dragging_.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/core/GameObject.h"  // before CloneMap.h, which needs it complete
#include "platform/core/CloneMap.h"
#include "platform/core/Engine.h"

namespace platform {

Vec2 ScrollRect::normalizedPosition() const {
    const GameObject* c = content.Get();
    if (!c) return {};
    const Vec3 p = c->transform().localPosition;
    const float spanX = contentSize.x - size.x, spanY = contentSize.y - size.y;
    // Content moves against the scroll direction: 300 wide in a view of 100, x = -50 gives 0.25.
    // An axis with nothing to scroll reports 0.
    return {spanX > 0 ? -p.x / spanX : 0.0f, spanY > 0 ? -p.y / spanY : 0.0f};
}

void ScrollRect::SetNormalizedPosition(Vec2 value) {
    GameObject* c = content.Get();
    if (!c) return;
    Vec3& p = c->transform().localPosition;
    if (horizontal && contentSize.x > size.x) p.x = -value.x * (contentSize.x - size.x);
    if (vertical && contentSize.y > size.y) p.y = -value.y * (contentSize.y - size.y);
    // Keeps a jump made during a drag from being measured as speed.
    lastContent_ = p.xy();
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetContent(Vec2 local) {
    GameObject* c = content.Get();
    if (!c) return;
    Vec3& p = c->transform().localPosition;
    const Vec2 before = p.xy();
    if (horizontal) p.x = local.x;
    if (vertical) p.y = local.y;
    // Notifies only on a real change, unlike SetNormalizedPosition.
    if (!(p.xy() == before)) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    if (!isActiveAndEnabled()) return;
    GameObject* c = content.Get();
    dragging_ = true;
    StopMovement();
    // From the press, so the content does not jump by the drag threshold.
    pointerStart_ = data.pressPosition;
    contentStart_ = c ? c->transform().localPosition.xy() : Vec2{};
    lastContent_ = contentStart_;
    // Pointer units to the content's local units.
    const GameObject* parent = c ? c->parent() : nullptr;
    // With a parent scale of 2 and view scale 1, a 10 unit drag moves the content 5 local units.
    const float s = (parent ? std::abs(parent->transform().lossyScale().x) : 1.0f) * data.view.Scale();
    scale_ = s > 0 ? s : 1.0f;
    onBeginDrag.Invoke(data);
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    if (!dragging_) return;
    // Worked out from the start each time, so rounding errors do not add up.
    SetContent(contentStart_ + Masked((data.position - pointerStart_) / scale_));
    onDrag.Invoke(data);
}

void ScrollRect::OnEndDrag(const PointerEventData& data) {
    if (!dragging_) return;
    dragging_ = false;
    onEndDrag.Invoke(data);
}

void ScrollRect::LateUpdate() {
    GameObject* c = content.Get();
    const double dt = engine().time().unscaledDeltaTime();
    if (!c || dt <= 0) return;
    const Vec2 now = c->transform().localPosition.xy();
    if (dragging_) {
        // Smoothed speed of the dragged content, for the glide after release.
        const Vec2 measured = (now - lastContent_) / static_cast<float>(dt);
        // At dt = 0.05 velocity moves halfway to the measured speed; from 0.1 up it takes it over
        // entirely.
        velocity = Vec2::Lerp(velocity, Masked(measured), static_cast<float>(std::min(1.0, dt * 10.0)));
    } else if (inertia && (velocity.Length() > 1.0f)) {
        // The power of dt makes decelerationRate the fraction of speed left after one second,
        // whatever the frame rate.
        velocity *= static_cast<float>(std::pow(decelerationRate, dt));
        SetContent(now + velocity * static_cast<float>(dt));
    } else {
        velocity = {};
    }
    lastContent_ = c->transform().localPosition.xy();
}

void ScrollRect::OnDisable() {
    // Drag calls that still arrive for this gesture are then ignored, so onEndDrag does not fire.
    dragging_ = false;
    StopMovement();
}

void ScrollRect::RemapReferences(const CloneMap& map) { map.Remap(content); }

}  // namespace platform
