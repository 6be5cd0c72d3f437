#pragma once
// Draws frames with an SDL_Renderer: the window's, or a software renderer on
// an offscreen surface. The renderer's logical size is the reference layout
// (1136 x 640), so SDL scales and letterboxes to whatever the output is.
//
// Contract (beyond RenderBackend):
//  - Sprites are SVG files under the asset folder, "<name>.svg" (or the name
//    itself when it ends in ".svg"), rasterized once at the output's pixel
//    density so they stay sharp in a large window.
//  - A sprite drawn unrotated at the same pixel size in two frames running
//    gets a raster of its own at exactly that size (kept while it is used):
//    sharper than scaling, and a plain copy for the software renderer.
//    Sizes that change every frame (scale tweens) are scaled instead.
//  - Labels use the font file given (found through fontconfig by the
//    caller); an empty path draws no labels and logs once.
//  - The renderer must outlive the backend; textures die with the backend.
#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "platform/core/AssetLocator.h"
#include "platform/render/RenderBackend.h"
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
    // Called at the end of each frame, before it is shown (a window overlay).
    void SetBeforePresent(std::function<void()> draw) { beforePresent_ = std::move(draw); }
    SdlTextCache& textCache() { return text_; }
    // Output pixels per reference unit (1 for a 1136 x 640 target).
    float pixelScale() const { return pixelScale_; }

private:
    void UpdatePixelScale();
    void Copy(SDL_Texture* texture, const SDL_Rect* src, const Quad& quad, const Rect& part);

    SDL_Renderer* renderer_;
    AssetLocator assets_;
    SdlTextCache text_;
    // The raster for drawing `sprite` at `w` x `h` output pixels, or null
    // when the sprite should be scaled from its own texture.
    SDL_Texture* SizedTexture(int sprite, int w, int h);

    struct SpriteTexture {
        TexturePtr texture;
        std::filesystem::path file;
        bool opaque = false;  // no transparent pixel: drawn without blending
    };
    struct Sized {
        TexturePtr texture;
        std::uint64_t lastUsed = 0;
    };
    using SizeKey = std::tuple<int, int, int>;  // sprite texture id, width, height
    static constexpr std::size_t kMaxSized = 512;
    static constexpr std::uint64_t kKeepSizedFrames = 120;

    std::vector<SpriteTexture> textures_;  // sprite texture id n is textures_[n - 1]
    std::map<SizeKey, Sized> sized_;
    std::set<SizeKey> askedLastFrame_, askedThisFrame_;
    std::uint64_t frame_ = 0;
    float pixelScale_ = 1.0f;
    bool present_ = false;
    std::function<void()> beforePresent_;
};

}  // namespace platform::sdl
