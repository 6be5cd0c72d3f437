/*
 * Start gathers the renderers in child order, and that order decides which segment each one draws.
 * DrawLines and SetVisible work on this list, so they do nothing until Start has run.
 */
#include "reels/HighlightLine.h"

#include "platform/core/GameObject.h"

void HighlightLine::Start() {
    // Handles left in the list would push the new ones to later segments.
    lineRenderers.clear();
    for (platform::GameObject* child : gameObject().Children()) {
        for (auto* renderer : child->GetComponentsInChildren<platform::LineRenderer>(true)) {
            renderer->startWidth = renderer->endWidth = width;
            renderer->SetPositionCount(2);
            renderer->startColor = renderer->endColor = platform::Color{0.0f, 1.0f, 1.0f, 1.0f};
            lineRenderers.emplace_back(renderer);
        }
    }
}

void HighlightLine::DrawLines() {
    for (std::size_t k = 0; k < lineRenderers.size(); ++k) {
        // Adding to k instead of subtracting from size() avoids unsigned wrap on an empty path.
        // With five points, k = 3 is the last segment.
        if (!lineRenderers[k] || k + 1 >= path.size()) continue;
        platform::LineRenderer& renderer = *lineRenderers[k];
        renderer.SetEnabled(true);
        renderer.SetPosition(0, path[k]);
        renderer.SetPosition(1, path[k + 1]);
    }
}

void HighlightLine::SetVisible(bool on) {
    for (auto& renderer : lineRenderers) {
        if (renderer) renderer->SetEnabled(on);
    }
}
