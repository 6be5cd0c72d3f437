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
//  - Software renderers compose the static layer (StaticLayerPlanner): the
//    draws of a frame are recorded and painted at EndFrame, those that have
//    not changed for a while from one picture composed of them (one opaque
//    copy instead of many blended ones, and no clear under it). Draws that
//    show nothing on the stage (outside it or their clip) are not painted;
//    nor is anything (the clear included) under the last draw that covers
//    the whole stage with opaque pixels. The pixels are those of painting
//    every draw in order.
//  - Software renderers draw turned sprites themselves (SoftwareRotation):
//    the art rasterized at its drawn size, turned into a buffer the size of
//    what shows, the tint multiplied in, copied with plain blending; the
//    buffer is redrawn only when the draw changed.
//  - The renderer must outlive the backend; textures die with the backend.
#include <SDL2/SDL.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/AssetLocator.h"
#include "platform/render/StaticLayerPlanner.h"
#include "platform/render/RenderBackend.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/sdl/SoftwareRotation.h"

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
    std::optional<Vec2> TextExtent(std::string_view utf8, const TextStyle& style, const Quad& box) override;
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

    // The pixel format of an offscreen output (a window's is asked of SDL):
    // the static layer is composed in it. ARGB8888 unless told.
    void SetOutputFormat(Uint32 format) { outputFormat_ = format; }
    // The surface an offscreen software renderer draws into (a window's is
    // asked of SDL): translucent fills and moving turned art are blended
    // straight into it where a logical pixel is an output pixel.
    void SetOutputSurface(SDL_Surface* surface) { outputSurface_ = surface; }
    // The static layer: on by default exactly for software renderers.
    void SetComposeStaticLayer(bool on);
    bool composesStaticLayer() const { return compose_; }
    // What the last frame painted, for benchmarks and tests.
    struct FrameStats {
        int draws = 0;      // recorded
        int culled = 0;     // showing nothing, not painted
        int fromLayer = 0;  // painted by the composed layer
        bool composed = false;  // the layer was composed in this frame
        bool cleared = false;   // the stage was filled with the clear colour
        double drawMs = 0;      // BeginFrame to the end of painting (not the present)
    };
    // Pictures rasterized from their art while drawing (a new size, turned
    // art, art released and drawn again) since the backend was made.
    long rasterized() const { return rasterized_; }
    const FrameStats& lastFrame() const { return stats_; }
    // Pixel bytes the backend holds, by kind: the sprites' own rasters,
    // exact-size rasters, turned art and its buffers, labels, the layer.
    struct HeldPixels {
        std::size_t sprites = 0, exactSize = 0, turned = 0, labels = 0, layer = 0;
        std::size_t total() const { return sprites + exactSize + turned + labels + layer; }
    };
    HeldPixels Held() const;

    // One draw as a bare SDL program would make it: the texture (the
    // sprite's raster or the label's), source and target rectangles, turn,
    // flip, colour and alpha modulation and blend mode; or a filled
    // rectangle; or triangles. The benchmarks replay a frame's list of them
    // to price what the renderer itself costs for the same pictures.
    struct BareDraw {
        enum class Kind : std::uint8_t { Copy, Fill, Triangles } kind = Kind::Copy;
        SDL_Texture* texture = nullptr;
        bool wholeSource = true;
        SDL_Rect source{};
        SDL_FRect target{};
        double angle = 0;  // degrees clockwise on screen, about `centre`
        SDL_FPoint centre{};
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        SDL_Color modulate{255, 255, 255, 255};  // the fill colour of a Fill
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        bool clipped = false;
        SDL_Rect clip{};
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    // While set, every draw painted is also written to `out` as a BareDraw
    // (with the static layer off, that is every draw of the frame).
    void SetTrace(std::vector<BareDraw>* out) { trace_ = out; }

private:
    // One recorded draw, with its clip.
    struct Command {
        enum class Kind : std::uint8_t { Sprite, Rect, Text, Line } kind = Kind::Sprite;
        bool clipped = false;
        Rect clip;
        int texture = 0;
        Quad quad;
        Color color;
        Rect source;
        std::string text;
        TextStyle style;
        std::vector<Vec2> points;
        float width = 0;
    };
    // The texture a sprite is painted from at `quad` (its exact-size raster
    // when there is one) and that texture's size.
    SDL_Texture* TextureFor(int sprite, const Quad& quad, int& tw, int& th);
    void PaintSprite(const SpriteInfo& sprite, const Quad& quad, Color tint, const Rect& source);
    void PaintRect(const Quad& quad, Color color);
    void PaintText(std::string_view utf8, const TextStyle& style, const Quad& box);
    // The label's texture and where it goes, or null when nothing shows.
    const SdlTextCache::Entry* PlaceText(std::string_view utf8, const TextStyle& style, const Quad& box, Quad& placed);
    void PaintLine(std::span<const Vec2> points, float width, Color color);
    void Paint(const Command& c);
    Command& Record(Command::Kind kind);
    // The command's footprint on the stage (reference units), or empty.
    Rect Footprint(const Command& c);
    std::uint64_t Signature(const Command& c) const;
    bool CoversStageOpaquely(const Command& c) const;
    void FillStage(Color c);
    // Paints the recorded frame, through the layer where the plan allows.
    void Flush();
    bool ComposeLayer(const StaticLayerPlanner::Plan& plan);
    void ApplyClip(const Command& c, bool& clipped, Rect& current);

    void UpdatePixelScale();
    void Trace(BareDraw draw);
    // A turned sprite drawn through SoftwareRotation; false when it cannot
    // be (the caller lets SDL turn it).
    bool PaintTurned(int sprite, const Quad& quad, SDL_Color tint, const Rect& source);
    void Copy(SDL_Texture* texture, const SDL_Rect* src, const Quad& quad, const Rect& part);

    SDL_Renderer* renderer_;
    AssetLocator assets_;
    SdlTextCache text_;
    // The raster for drawing `sprite` at `w` x `h` output pixels, or null
    // when the sprite should be scaled from its own texture.
    SDL_Texture* SizedTexture(int sprite, int w, int h, bool now = false);
    // The raster size a sprite drawn at w x h takes while its size changes.
    std::pair<int, int> ZoomStep(int sprite, int w, int h) const;

    struct SpriteTexture {
        TexturePtr texture;
        std::filesystem::path file;
        bool opaque = false;  // no transparent pixel: drawn without blending
        // The part of the art that is not fully transparent, in fractions
        // from the lower left: what a draw of it can touch.
        Rect content{0, 0, 1, 1};
        // A rectangle of the art where every pixel is opaque, in the same
        // fractions: what a draw of it hides for certain (empty: none).
        Rect core{0, 0, 0, 0};
        int w = 0, h = 0;             // the raster's size, also while released
        std::uint64_t lastDrawn = 0;  // the frame its own raster was last painted from
    };
    // The sprite's own raster, rasterized again if it was released.
    SDL_Texture* BaseTexture(int sprite);
    // Releases the rasters (own, exact-size, turned) not drawn for a while,
    // and exact-size ones past their byte budget.
    void ReleaseUnused();
    struct Sized {
        TexturePtr texture;
        std::uint64_t lastUsed = 0;
        std::size_t bytes = 0;
    };
    std::size_t sizedBytes_ = 0;
    using SizeKey = std::tuple<int, int, int>;  // sprite texture id, width, height
    static constexpr std::size_t kMaxSized = 512;
    static constexpr std::uint64_t kKeepSizedFrames = 120;
    static constexpr std::size_t kMaxSizedBytes = 12u << 20;
    // A sprite's own raster goes when no scene has drawn it for this long
    // (half a minute at 60 Hz); it comes back at its next draw.
    static constexpr std::uint64_t kReleaseFrames = 1800;

    std::vector<SpriteTexture> textures_;  // sprite texture id n is textures_[n - 1]
    std::map<SizeKey, Sized> sized_;
    // Sizes asked for in the last frame and this one, with how many frames
    // running each has been asked for.
    std::map<SizeKey, int> askedLastFrame_, askedThisFrame_;
    static constexpr int kSteadyFrames = 6;
    // Whether the sprite has been asked for at this size for kSteadyFrames
    // frames running (this one counted): a size worth a raster of its own.
    bool Steady(const SizeKey& key);
    std::uint64_t frame_ = 0;
    float pixelScale_ = 1.0f;
    bool present_ = false;
    std::function<void()> beforePresent_;

    bool compose_ = false;
    Uint32 outputFormat_ = SDL_PIXELFORMAT_ARGB8888;
    Color clear_;
    bool clipped_ = false;  // the clip of the draws being recorded
    Rect clip_;
    std::vector<Command> commands_;
    std::size_t used_ = 0;  // commands_ in use this frame (the rest keep their storage)
    std::vector<StaticLayerPlanner::Item> items_;
    StaticLayerPlanner planner_;
    TexturePtr layer_;
    int layerW_ = 0, layerH_ = 0;
    bool layerFailed_ = false;
    FrameStats stats_;
    std::vector<BareDraw>* trace_ = nullptr;

    bool software_ = false;
    long rasterized_ = 0;
    SDL_Surface* outputSurface_ = nullptr;
    // The output's pixels when a draw may be blended straight into them
    // (SoftwareBlend): a software renderer drawing to its surface, not to a
    // texture, at one output pixel per logical pixel; else null.
    SDL_Surface* DirectFrame() const;
    // Turned art at its drawn size, by sprite texture id, width and height.
    struct TurnSource {
        RotationSource pixels;
        std::uint64_t lastUsed = 0;
    };
    std::map<SizeKey, TurnSource> turnSources_;
    // Output buffers, one per turned draw of a frame (SDL paints them at
    // the end of the frame), with what each holds.
    struct TurnBuffer {
        TexturePtr texture;
        int w = 0, h = 0;
        std::uint64_t key = 0;    // the draw the buffer holds
        std::uint64_t drawn = 0;  // the draw this slot made last
        std::uint64_t lastUsed = 0;
    };
    std::vector<TurnBuffer> turnBuffers_;
    std::size_t turnUsed_ = 0;
    // Stage rectangles (logical pixels) the draws after the one being
    // painted cover with opaque art: a turned draw leaves them out.
    std::vector<SDL_FRect> hidden_;
    void CollectHidden(std::size_t index, bool layerPass, const StaticLayerPlanner::Plan& plan);
    int paintedDirect_ = 0;  // draws of this frame painted as they came (no static layer)
    std::chrono::steady_clock::time_point frameStart_{};
};

}  // namespace platform::sdl
