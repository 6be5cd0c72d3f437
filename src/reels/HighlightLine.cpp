/*
 * Draws a winning line as separate two-point segments and puts its number on the winning cells.
 * Start has to run before DrawLines, which works on the renderers and labels collected there and
 * reads the path and line fields as they stand at the call.
 */
#include "reels/HighlightLine.h"

#include "platform/core/GameObject.h"

void HighlightLine::Start() {
    lineRenderers.clear();
    for (platform::GameObject* child : gameObject().Children()) {
        for (auto* renderer : child->GetComponentsInChildren<platform::LineRenderer>(true)) {
            renderer->startWidth = renderer->endWidth = width;
            renderer->SetPositionCount(2);
            renderer->startColor = renderer->endColor = platform::Color{0.0f, 1.0f, 1.0f, 1.0f};
            lineRenderers.emplace_back(renderer);
        }
    }
    if (numberLabels.empty()) {
        for (int r = 1; r <= 5; ++r) {
            // A missing child still adds an empty handle, so index k keeps meaning reel k.
            platform::GameObject* o = gameObject().FindChild("Number" + std::to_string(r));
            numberLabels.emplace_back(o ? o->GetComponent<platform::Text>() : nullptr);
        }
    }
}

void HighlightLine::DrawLines() {
    for (std::size_t k = 0; k < lineRenderers.size(); ++k) {
        // Five points serve renderers 0 to 3; an empty path serves none.
        if (!lineRenderers[k] || k + 1 >= path.size()) continue;
        platform::LineRenderer& renderer = *lineRenderers[k];
        renderer.SetEnabled(true);
        renderer.SetPosition(0, path[k]);
        renderer.SetPosition(1, path[k + 1]);
    }
    for (std::size_t k = 0; k < numberLabels.size(); ++k) {
        platform::Text* label = numberLabels[k].Get();
        if (!label) continue;
        // With winningCells 3, labels 0 to 2 show; lineNumber 0 hides them all.
        const bool on = lineNumber > 0 && static_cast<int>(k) < winningCells && k < path.size();
        label->gameObject().SetActive(on);
        if (!on) continue;
        label->text = std::to_string(lineNumber);
        label->transform().SetPosition(path[k] + numberOffset);
    }
}

void HighlightLine::SetVisible(bool on) {
    for (auto& renderer : lineRenderers) {
        if (renderer) renderer->SetEnabled(on);
    }
    // Showing leaves the labels alone, because DrawLines decides which cells carry a number.
    if (!on) {
        for (auto& label : numberLabels) {
            if (label) label->gameObject().SetActive(false);
        }
    }
}
