#pragma once
// Draws frames with an SDL_Renderer: the window's, or a software renderer on
// an offscreen surface. The renderer's logical size is the reference layout
// (1136 x 640), so SDL scales and letterboxes to whatever the output is.
//
// Contract (beyond RenderBackend):
//  - Sprites are SVG files under the asset folder, "<name>.svg" (or the name
//    itself when it ends in ".svg"), rasterized once at the output's pixel
//    density so they stay sharp in a large window.
//  - Labels use the font file given (found through fontconfig by the
//    caller); an empty path draws no labels and logs once.
//  - The renderer must outlive the backend; textures die with the backend.
#include <SDL2/SDL.h>

#include <filesystem>
#include <vector>

#include "platform/AssetLocator.h"
#include "platform/RenderBackend.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlTextCache.h"

namespace platform::sdl {

class SdlRenderBackend final : public RenderBackend {
public:
    SdlRenderBackend(SDL_Renderer* renderer, AssetLocator assets, std::filesystem::path fontFile);

    void BeginFrame(Color clear) override;
    void SetClip(const Rect& clip) override;
    void ClearClip() override;
    void DrawSprite(const SpriteInfo& sprite, const Quad& quad, Color tint, const Rect& source) override;
    void DrawRect(const Quad& quad, Color color) override;
    void DrawText(std::string_view utf8, const TextStyle& style, const Quad& box) override;
    void DrawLine(std::span<const Vec2> points, float width, Color color) override;
    void EndFrame() override;
    std::optional<SpriteInfo> LoadSprite(std::string_view name) override;

    SDL_Renderer* renderer() const { return renderer_; }
    // A window's backend shows each frame at EndFrame; offscreen ones do not.
    void SetPresentOnEndFrame(bool present) { present_ = present; }
    SdlTextCache& textCache() { return text_; }
    // Output pixels per reference unit (1 for a 1136 x 640 target).
    float pixelScale() const { return pixelScale_; }

private:
    void UpdatePixelScale();
    void Copy(SDL_Texture* texture, const SDL_Rect* src, const Quad& quad, const Rect& part);

    SDL_Renderer* renderer_;
    AssetLocator assets_;
    SdlTextCache text_;
    std::vector<TexturePtr> textures_;  // sprite texture id n is textures_[n - 1]
    float pixelScale_ = 1.0f;
    bool present_ = false;
};

}  // namespace platform::sdl
