/*
 * Turns the frame's pointer events into handler calls, keeping one PointerState per pointer id
 * from press to release. Press raycasts a fresh draw list and remembers the press and drag
 * components; Move decides when the gesture becomes a drag; Release ends it and raycasts again to
 * decide on a click. Components are held through handles because handlers run between these steps
 * and may destroy them. Move and Release ignore an id that has no press on record.
 */
#include "platform/ui/EventSystem.h"

#include "platform/core/Engine.h"
#include "platform/render/SpriteRegistry.h"

namespace platform {
namespace {

// The first component taking event kind H on `object` or its ancestors.
template <class H>
Component* FindUp(GameObject* object) {
    // Disabled components are skipped, so the search goes on to the next component or the parent.
    for (GameObject* o = object; o; o = o->parent()) {
        for (Component* c : o->Components()) {
            if (dynamic_cast<H*>(c) && c->isActiveAndEnabled()) return c;
        }
    }
    return nullptr;
}

// Takes either interface in one walk, so the nearest handler wins whichever kind it is. Only
// isActiveAndEnabled() is checked: a button that is not interactable still takes the press and
// keeps it from its ancestors.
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
    // Set once before the loop, so delta covers the whole frame: moves from x = 0 to 4 and then 9
    // in one frame report 4, then 9.
    for (auto& [id, p] : pointers_) p.frameStart = p.data.position;
    for (const PointerEvent& e : events) {
        switch (e.kind) {
            case PointerEvent::Kind::Press: Press(e.position, e.pointerId); break;
            case PointerEvent::Kind::Move: Move(e.position, e.pointerId); break;
            case PointerEvent::Kind::Release: Release(e.position, e.pointerId); break;
        }
    }
}

// Any raycast hit counts, even with no handler above it. This refills the same list_ that Press
// and Release use.
bool EventSystem::IsPointerOverGraphic(Vec2 position) {
    list_.Collect(engine());
    return list_.Raycast(position, engine().Find<SpriteRegistry>()) != nullptr;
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
        // The object and view are taken from the hit before OnPointerDown runs, since a handler
        // that calls IsPointerOverGraphic collects list_ again.
        GameObject* object = &hit->graphic->gameObject();
        p.data.view = hit->view;
        if (Component* target = PressTarget(object)) {
            p.press = ComponentHandle<Component>(target);
            if (auto* h = dynamic_cast<PointerDownHandler*>(target)) h->OnPointerDown(p.data);
        }
        if (Component* drag = FindUp<DragHandler>(object)) p.drag = ComponentHandle<Component>(drag);
    }
    pointers_[id] = p;
}

void EventSystem::Move(Vec2 position, int id) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    PointerState& p = it->second;
    p.data.position = position;
    p.data.delta = position - p.frameStart;
    // Distance is measured straight from the press, not along the path; exactly dragThreshold is
    // enough.
    if (!p.dragging && p.drag && (position - p.data.pressPosition).Length() >= dragThreshold) {
        p.dragging = p.data.dragging = true;
        // A drag takes the gesture: the pressed component will not be clicked.
        if (p.press && p.press.Get() != p.drag.Get()) {
            // The up call comes now, and the reset keeps Release from sending a second one. A
            // component that is both press and drag target stays and gets its up at the release.
            if (auto* h = dynamic_cast<PointerUpHandler*>(p.press.Get())) h->OnPointerUp(p.data);
            p.press.Reset();
        }
        if (auto* h = dynamic_cast<DragHandler*>(p.drag.Get())) h->OnBeginDrag(p.data);
    }
    // Checked again because OnBeginDrag may have destroyed the component.
    if (p.dragging && p.drag) {
        if (auto* h = dynamic_cast<DragHandler*>(p.drag.Get())) h->OnDrag(p.data);
    }
}

void EventSystem::Release(Vec2 position, int id) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    // A release at a new position counts as a move first, so a jump past the threshold ends as a
    // drag and not as a click.
    if (it->second.data.position.x != position.x || it->second.data.position.y != position.y) Move(position, id);
    // Copied and erased before the final handlers, which therefore run with the gesture already
    // off the map.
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
    // Compares handlers, not graphics: releasing on another child of the same button still clicks.
    if (!hit || PressTarget(&hit->graphic->gameObject()) != pressed) return;
    if (auto* h = dynamic_cast<PointerClickHandler*>(pressed); h && pressed->isActiveAndEnabled()) h->OnPointerClick(p.data);
}

}  // namespace platform
