#pragma once
// The render backend of headless runs and logic tests: draws nothing, keeps
// counts of what it was asked to draw so tests can see what a frame held.
// Sprites "exist" with the size given to AddSprite, or a default 100 x 100
// for any other name, so layout code sees sizes as it would with art.
#include <map>
#include <string>

#include "platform/RenderBackend.h"

namespace platform {

class NullRenderBackend final : public RenderBackend {
public:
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
};

}  // namespace platform
