#include "platform/ui/FocusRing.h"

#include "platform/render/RenderBackend.h"
#include "platform/ui/FocusNavigator.h"

namespace platform {
namespace {
// Four bars around `r`, `w` thick, outside it.
void Frame(RenderBackend& backend, const Rect& r, float w, Color color) {
    const Quad bars[4] = {
        {{r.x - w, r.y + r.height}, {r.width + 2 * w, w}, {0, 0}},
        {{r.x - w, r.y - w}, {r.width + 2 * w, w}, {0, 0}},
        {{r.x - w, r.y}, {w, r.height}, {0, 0}},
        {{r.x + r.width, r.y}, {w, r.height}, {0, 0}},
    };
    for (const Quad& q : bars) backend.DrawRect(q, color);
}
}  // namespace

void FocusRing::Draw(RenderContext& context) const {
    const FocusNavigator* nav = navigator.Get();
    if (!nav || !nav->ringShown()) return;
    Rect r = nav->ringBounds();
    r = {r.x - margin, r.y - margin, r.width + 2 * margin, r.height + 2 * margin};
    // A dark edge on both sides keeps the gold ring readable on any art.
    Frame(context.backend, {r.x - 1.5f, r.y - 1.5f, r.width + 3, r.height + 3}, width + 3, edgeColor);
    Frame(context.backend, r, width, ringColor);
    Frame(context.backend, {r.x + 1.5f, r.y + 1.5f, r.width - 3, r.height - 3}, 1.5f, edgeColor);
}

}  // namespace platform
