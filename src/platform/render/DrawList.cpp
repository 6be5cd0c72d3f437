/*
 * Flattens the object trees of the loaded scenes into draw items, then sorts them into paint
 * order. The walk hands the canvas, view and clip down from parent to child, and Raycast later
 * reads the sorted result backwards. Items hold plain pointers to graphics, so a list serves only
 * while those graphics live.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/ui/RectMask.h"

namespace platform {
namespace {

struct Walker {
    std::vector<DrawItem>& out;
    ViewTransform worldView;
    std::size_t sequence = 0;

    void Visit(const GameObject& object, const Canvas* canvas, std::optional<Rect> clip) {
        // An inactive object ends the walk here, which leaves out its whole subtree.
        if (!object.activeInHierarchy()) return;
        // A disabled canvas is passed over, and the one inherited from above stays in force.
        if (auto* c = object.GetComponent<Canvas>(); c && c->enabled()) canvas = c;
        const bool onStage = canvas && canvas->renderMode != Canvas::RenderMode::WorldSpace;
        const ViewTransform view = onStage ? ViewTransform{} : worldView;
        if (auto* mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
            const Rect r = mask->ClipRect(view);
            // The clip is narrowed before the object's own graphics are listed, so they are cut
            // too; being passed by value, it does not reach siblings.
            clip = clip ? clip->Intersect(r) : r;
        }
        for (RectGraphic* g : object.GetComponents<RectGraphic>()) {
            if (!g->enabled()) continue;
            DrawItem item;
            item.graphic = g;
            item.view = view;
            item.clip = clip;
            item.layer = canvas && canvas->renderMode == Canvas::RenderMode::ScreenSpaceOverlay ? 1 : 0;
            item.queue = g->renderQueue;
            // Under a canvas the graphic's own sortingOrder is ignored.
            item.order = canvas ? canvas->sortingOrder : g->sortingOrder;
            item.sequence = sequence++;
            out.push_back(item);
        }
        for (std::size_t i = 0; i < object.childCount(); ++i) Visit(*object.GetChild(i), canvas, clip);
    }
};

}  // namespace

void DrawList::Collect(Engine& engine) {
    items_.clear();
    Camera* camera = Camera::Main(engine);
    Walker walker{items_, camera ? camera->View() : ViewTransform{}};
    for (const Scene* scene : engine.scenes().LoadedScenes()) {
        for (GameObject* root : scene->RootObjects()) walker.Visit(*root, nullptr, std::nullopt);
    }
    // Equal items must keep the order of the walk, which the stable sort does without comparing
    // sequence.
    std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.layer == 0 && a.queue != b.queue) return a.queue < b.queue;
        return a.order < b.order;
    });
}

const DrawItem* DrawList::Raycast(Vec2 point, SpriteRegistry* sprites) const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        const RectGraphic* g = it->graphic;
        // Checked again because a graphic may have been switched off since Collect.
        if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
        if (it->clip && !it->clip->Contains(point)) continue;
        const Quad q = g->HitQuad(it->view, sprites);
        // Contains counts edges as inside, so an empty quad could otherwise be hit.
        if (q.size.x <= 0 || q.size.y <= 0) continue;
        if (q.Contains(point)) return &*it;
    }
    return nullptr;
}

}  // namespace platform
