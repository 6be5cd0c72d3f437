#pragma once
// The render backend of headless runs and logic tests: draws nothing, keeps
// counts of what it was asked to draw so tests can see what a frame held.
// Sprites "exist" with the size given to AddSprite, else the size their SVG
// file declares (when given an asset folder), else 100 x 100, so layout and
// pointer hits see the sizes they would see with the art drawn.
#include <map>
#include <string>

#include "platform/core/AssetLocator.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/SvgSize.h"

namespace platform {

class NullRenderBackend final : public RenderBackend {
public:
    NullRenderBackend() = default;
    explicit NullRenderBackend(AssetLocator assets) : assets_(std::move(assets)) {}

    struct Counts {
        int frames = 0, sprites = 0, rects = 0, texts = 0, lines = 0, clips = 0;
    };

    void BeginFrame(Color) override { ++counts_.frames; frame_ = {}; }
    void SetClip(const Rect&) override { ++frame_.clips; }
    void ClearClip() override {}
    void DrawSprite(const SpriteInfo&, const Quad&, Color, const Rect&) override { ++frame_.sprites; }
    void DrawRect(const Quad&, Color) override { ++frame_.rects; }
    void DrawText(std::string_view, const TextStyle&, const Quad&) override { ++frame_.texts; }
    void DrawLine(std::span<const Vec2>, float, Color) override { ++frame_.lines; }
    void EndFrame() override {}

    std::optional<SpriteInfo> LoadSprite(std::string_view name) override {
        auto it = sizes_.find(std::string(name));
        if (it != sizes_.end()) return it->second;
        std::string file(name);
        if (file.size() < 4 || file.compare(file.size() - 4, 4, ".svg") != 0) file += ".svg";
        if (auto declared = assets_.valid() ? SvgSize::FromFile(assets_.Resolve(file)) : std::nullopt) {
            return SpriteInfo{0, declared->x, declared->y};
        }
        return SpriteInfo{0, 100.0f, 100.0f};
    }
    void AddSprite(std::string name, float width, float height) { sizes_[std::move(name)] = {0, width, height}; }

    // Totals of frames drawn; the draw counts of the last frame.
    int frames() const { return counts_.frames; }
    const Counts& lastFrame() const { return frame_; }

private:
    Counts counts_;
    Counts frame_;
    std::map<std::string, SpriteInfo> sizes_;
    AssetLocator assets_{{}};
};

}  // namespace platform
