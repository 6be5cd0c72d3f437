/*
 * Turns the frame's pointer events into handler calls on components. Press raycasts the drawn
 * graphics, walks up from the hit object to find a press target and a drag target, and stores both
 * in pointers_ under the pointer's id. Move and Release work from that stored state, so a gesture
 * stays with the components it began on. Once a drag starts there is no click. The queries resolve
 * targets the same way but send no events; they share list_, which is collected again before each
 * use.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/SpriteRegistry.h"

namespace platform {
namespace {

// The first component taking event kind H on `object` or its ancestors.
template <class H>
Component* FindUp(GameObject* object) {
    // The nearest object wins, and inactive or disabled components are passed over, so the search
    // can go on to a parent.
    for (GameObject* o = object; o; o = o->parent()) {
        for (Component* c : o->Components()) {
            if (dynamic_cast<H*>(c) && c->isActiveAndEnabled()) return c;
        }
    }
    return nullptr;
}

// Down and click handlers count alike, so a child that only handles pointer down hides a clickable
// parent.
Component* PressTarget(GameObject* object) {
    for (GameObject* o = object; o; o = o->parent()) {
        for (Component* c : o->Components()) {
            if ((dynamic_cast<PointerDownHandler*>(c) || dynamic_cast<PointerClickHandler*>(c)) && c->isActiveAndEnabled()) return c;
        }
    }
    return nullptr;
}

}  // namespace

void EventSystem::Update() { Process(); }

void EventSystem::Process() {
    const auto& events = engine().input().PointerEvents();
    if (events.empty()) return;
    // Deltas are measured from here, not from the previous event: moves from x 10 to 14 and then
    // 17 in one frame report 4 and then 7.
    for (auto& [id, p] : pointers_) p.frameStart = p.data.position;
    for (const PointerEvent& e : events) {
        switch (e.kind) {
            case PointerEvent::Kind::Press: Press(e.position, e.pointerId); break;
            case PointerEvent::Kind::Move: Move(e.position, e.pointerId); break;
            case PointerEvent::Kind::Release: Release(e.position, e.pointerId); break;
        }
    }
}

// A hit graphic counts even if nothing on it or above it handles a press.
bool EventSystem::IsPointerOverGraphic(Vec2 position) {
    list_.Collect(engine());
    return list_.Raycast(position, engine().Find<SpriteRegistry>()) != nullptr;
}

Component* EventSystem::PressTargetAt(Vec2 position) {
    list_.Collect(engine());
    const DrawItem* hit = list_.Raycast(position, engine().Find<SpriteRegistry>());
    return hit ? PressTarget(&hit->graphic->gameObject()) : nullptr;
}

// Lists the controls a press could land on, each once, with the rectangle of its first graphic
// that passes. The test point is the middle of the visible part, so a graphic covered there is
// skipped even if its edges show.
std::vector<EventSystem::Reachable> EventSystem::ReachableControls() {
    list_.Collect(engine());
    SpriteRegistry* sprites = engine().Find<SpriteRegistry>();
    std::vector<Reachable> out;
    for (const DrawItem& item : list_.items()) {
        const RectGraphic* g = item.graphic;
        if (!g->raycastTarget) continue;
        Component* target = PressTarget(&g->gameObject());
        if (!target) continue;
        const Quad q = g->HitQuad(item.view, sprites);
        if (q.size.x <= 0 || q.size.y <= 0) continue;
        Rect r = q.Bounds();
        if (item.clip) {
            // Only the part a press can reach counts.
            const float x0 = std::max(r.x, item.clip->x), y0 = std::max(r.y, item.clip->y);
            const float x1 = std::min(r.x + r.width, item.clip->x + item.clip->width);
            const float y1 = std::min(r.y + r.height, item.clip->y + item.clip->height);
            if (x1 <= x0 || y1 <= y0) continue;
            r = {x0, y0, x1 - x0, y1 - y0};
        }
        const Vec2 middle{r.x + r.width / 2, r.y + r.height / 2};
        // Parked off the screen (a closed panel slid away): not there.
        if (std::fabs(middle.x) > Input::kReferenceSize.x / 2 || std::fabs(middle.y) > Input::kReferenceSize.y / 2) continue;
        const DrawItem* top = list_.Raycast(middle, sprites);
        // Compares targets, not graphics, so a label lying over its own button does not count as
        // covering it.
        if (!top || PressTarget(&top->graphic->gameObject()) != target) continue;
        bool known = false;
        for (const Reachable& seen : out) known = known || seen.control.Get() == target;
        if (!known) out.push_back({ComponentHandle<Component>(target), r});
    }
    return out;
}

void EventSystem::Press(Vec2 position, int id) {
    // A press while the pointer is still down here means its release was
    // lost (focus changed mid-press): end the old gesture without a click.
    if (auto old = pointers_.find(id); old != pointers_.end()) {
        PointerState& stale = old->second;
        if (stale.dragging && stale.drag) {
            if (auto* h = dynamic_cast<DragHandler*>(stale.drag.Get())) h->OnEndDrag(stale.data);
        }
        if (auto* h = dynamic_cast<PointerUpHandler*>(stale.press.Get())) h->OnPointerUp(stale.data);
        pointers_.erase(old);
    }
    PointerState p;
    p.data.position = p.data.pressPosition = p.frameStart = position;
    p.data.pointerId = id;
    // Collected afresh for each press and release: a handler of an earlier
    // event may have changed or removed what is on screen.
    list_.Collect(engine());
    if (const DrawItem* hit = list_.Raycast(position, engine().Find<SpriteRegistry>())) {
        GameObject* object = &hit->graphic->gameObject();
        p.data.view = hit->view;
        if (Component* target = PressTarget(object)) {
            p.press = ComponentHandle<Component>(target);
            if (auto* h = dynamic_cast<PointerDownHandler*>(target)) h->OnPointerDown(p.data);
        }
        // Looked up separately from the press target, so a button inside a draggable parent can
        // have both until the drag threshold decides.
        if (Component* drag = FindUp<DragHandler>(object)) p.drag = ComponentHandle<Component>(drag);
    }
    // Stored even when nothing was hit, so the next press with this id finds an unfinished
    // gesture.
    pointers_[id] = p;
}

void EventSystem::Move(Vec2 position, int id) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    PointerState& p = it->second;
    p.data.position = position;
    p.data.delta = position - p.frameStart;
    // Distance is taken from the press position, so slow movement adds up over many events.
    if (!p.dragging && p.drag && (position - p.data.pressPosition).Length() >= dragThreshold) {
        p.dragging = p.data.dragging = true;
        // A drag takes the gesture: the pressed component will not be clicked.
        if (p.press && p.press.Get() != p.drag.Get()) {
            if (auto* h = dynamic_cast<PointerUpHandler*>(p.press.Get())) h->OnPointerUp(p.data);
            p.press.Reset();
        }
        if (auto* h = dynamic_cast<DragHandler*>(p.drag.Get())) h->OnBeginDrag(p.data);
    }
    if (p.dragging && p.drag) {
        if (auto* h = dynamic_cast<DragHandler*>(p.drag.Get())) h->OnDrag(p.data);
    }
}

void EventSystem::Release(Vec2 position, int id) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    // A release somewhere new counts as a move first, so a jump past the threshold becomes a drag
    // and not a click.
    if (it->second.data.position.x != position.x || it->second.data.position.y != position.y) Move(position, id);
    // Copied and erased before the final handlers run, so during them this pointer already counts
    // as up.
    PointerState p = it->second;
    pointers_.erase(it);
    p.data.position = position;
    p.data.delta = position - p.frameStart;
    if (p.dragging && p.drag) {
        if (auto* h = dynamic_cast<DragHandler*>(p.drag.Get())) h->OnEndDrag(p.data);
    }
    if (!p.press) return;
    Component* pressed = p.press.Get();
    if (auto* h = dynamic_cast<PointerUpHandler*>(pressed)) h->OnPointerUp(p.data);
    if (p.dragging || !p.press) return;  // the up handler may have destroyed it
    list_.Collect(engine());
    const DrawItem* hit = list_.Raycast(position, engine().Find<SpriteRegistry>());
    // Sliding off the control before letting go cancels the click; ending on another graphic of
    // the same control does not.
    if (!hit || PressTarget(&hit->graphic->gameObject()) != pressed) return;
    // Checked again because the up handler may have disabled the component.
    if (auto* h = dynamic_cast<PointerClickHandler*>(pressed); h && pressed->isActiveAndEnabled()) h->OnPointerClick(p.data);
}

}  // namespace platform
