/*
 * Paints sprites, rectangles, text and lines through an SDL renderer, between a BeginFrame and an
 * EndFrame. With compose_ off the Draw methods paint at once. With it on they record commands, and
 * EndFrame's Flush works out what each would touch, asks the planner which ones can come from a
 * kept layer, and paints the rest in order. Both ways end in the same Paint methods. Rasters made
 * from the SVG files are cached by size and aged by frame_, which BeginFrame advances.
 */
#include "platform/sdl/SdlRenderBackend.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Log.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SoftwareBlend.h"
#include "platform/sdl/SvgRasterizer.h"

namespace platform::sdl {
namespace {

constexpr float kHalfW = kReferenceWidth / 2, kHalfH = kReferenceHeight / 2;

// Clamped before it is scaled, so a value out of range cannot wrap round in the byte. 0.5 gives
// 127.5 and rounds to 128; from about 0.998 up the result is 255, which the tests for full opacity
// below rely on.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }
// Reference units (origin centre, y up) to logical pixels (origin top left, y down).
SDL_FPoint ToScreen(Vec2 p) { return {p.x + kHalfW, kHalfH - p.y}; }

// The four corners of the part `part` (fractions) of a quad, rotation included.
void Corners(const Quad& q, const Rect& part, SDL_FPoint out[4]) {
    const Rect b = q.Bounds();
    const float x0 = b.x + part.x * b.width, x1 = x0 + part.width * b.width;
    const float y0 = b.y + part.y * b.height, y1 = y0 + part.height * b.height;
    // The corners run round the edge, so the triangles 0 1 2 and 0 2 3 fill the quad without
    // crossing.
    const Vec2 c[4] = {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};  // TL, TR, BR, BL
    const float rad = q.rotation * std::numbers::pi_v<float> / 180.0f, cs = std::cos(rad), sn = std::sin(rad);
    for (int i = 0; i < 4; ++i) {
        // Turned about the quad's position while y still points up: at 90 degrees a corner 10 to
        // the right of the pivot lands 10 above it. The flip to screen coordinates has to come
        // after the turn, or the turn would run the other way.
        const float dx = c[i].x - q.position.x, dy = c[i].y - q.position.y;
        out[i] = ToScreen({q.position.x + dx * cs - dy * sn, q.position.y + dx * sn + dy * cs});
    }
}

int WrappedAlign(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft: case TextAnchor::MiddleLeft: case TextAnchor::LowerLeft: return TTF_WRAPPED_ALIGN_LEFT;
        case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight: return TTF_WRAPPED_ALIGN_RIGHT;
        default: return TTF_WRAPPED_ALIGN_CENTER;
    }
}

// Whether every pixel of a 32-bit RGBA surface is fully opaque.
bool IsOpaque(SDL_Surface* s) {
    // A surface that cannot be read here counts as not opaque, which costs a blend but gives the
    // right picture.
    if (!s || s->format->BytesPerPixel != 4 || SDL_MUSTLOCK(s)) return false;
    for (int y = 0; y < s->h; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
            if (a != 255) return false;
        }
    }
    return true;
}

// The smallest rectangle holding every pixel of a 32-bit surface that is not
// fully transparent, in fractions from the lower left; all of it when the
// surface cannot be read, nothing when it is empty.
Rect ContentOf(SDL_Surface* s) {
    if (!s || s->format->BytesPerPixel != 4 || SDL_MUSTLOCK(s) || s->w <= 0 || s->h <= 0) return {0, 0, 1, 1};
    // Starts inside out, so the first visible pixel sets all four sides, and an x1 still at -1
    // afterwards means that no pixel was visible.
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
            if (a == 0) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return {0, 0, 0, 0};
    const float w = static_cast<float>(s->w), h = static_cast<float>(s->h);
    // Rows count down from the top and the result counts up from the bottom; both ends are
    // included, hence the + 1. In a surface 100 high, rows 10 to 29 give y = (100 - 1 - 29) / 100
    // = 0.70 and a height of 0.20.
    return {x0 / w, (h - 1 - y1) / h, (x1 - x0 + 1) / w, (y1 - y0 + 1) / h};
}

// A rectangle of fully opaque pixels of a 32-bit surface, in fractions from
// the lower left: the runs through the centre row and column, shrunk until
// every pixel inside is opaque (a rounded panel gives its inner part);
// nothing when the centre is not opaque.
Rect OpaqueCoreOf(SDL_Surface* s) {
    if (!s || s->format->BytesPerPixel != 4 || SDL_MUSTLOCK(s) || s->w < 8 || s->h < 8) return {};
    auto alpha = [s](int x, int y) {
        const Uint32 v = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
        Uint8 r, g, b, a;
        SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
        return a;
    };
    const int cx = s->w / 2, cy = s->h / 2;
    if (alpha(cx, cy) != 255) return {};
    int x0 = cx, x1 = cx, y0 = cy, y1 = cy;
    while (x0 > 0 && alpha(x0 - 1, cy) == 255) --x0;
    while (x1 < s->w - 1 && alpha(x1 + 1, cy) == 255) ++x1;
    while (y0 > 0 && alpha(cx, y0 - 1) == 255) --y0;
    while (y1 < s->h - 1 && alpha(cx, y1 + 1) == 255) ++y1;
    // The runs through the centre say nothing about the corners, so the whole rectangle is scanned
    // before it is believed. CollectHidden reports it as fully covering what lies below, so one
    // clear pixel inside would be an error.
    auto solid = [&] {
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                if (alpha(x, y) != 255) return false;
            }
        }
        return true;
    };
    // At most 12 tries, each drawing every side in by a sixteenth of the span, or by 1 pixel for
    // small spans: a span of 160 loses 10 at each end and leaves 140. Art that is still not solid
    // by then gets no core.
    for (int step = 0; step < 12; ++step) {
        if (solid()) {
            const float w = static_cast<float>(s->w), h = static_cast<float>(s->h);
            return {x0 / w, (h - 1 - y1) / h, (x1 - x0 + 1) / w, (y1 - y0 + 1) / h};
        }
        const int dx = std::max(1, (x1 - x0) / 16), dy = std::max(1, (y1 - y0) / 16);
        x0 += dx, x1 -= dx, y0 += dy, y1 -= dy;
        if (x0 >= x1 || y0 >= y1) break;
    }
    return {};
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, AssetLocator assets, std::filesystem::path fontFile)
    : renderer_(renderer), assets_(std::move(assets)), text_(renderer, std::move(fontFile), FontLocator::FindForLatinLabels()) {
    // With a logical size set, SDL scales and letterboxes what is drawn, so the painting code can
    // give its coordinates in reference units.
    SDL_RenderSetLogicalSize(renderer_, static_cast<int>(kReferenceWidth), static_cast<int>(kReferenceHeight));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    UpdatePixelScale();
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // The kept layer starts switched on just for a software renderer that can draw into textures;
    // SetComposeStaticLayer can change that later.
    compose_ = software_ && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

SdlRenderBackend::HeldPixels SdlRenderBackend::Held() const {
    HeldPixels held;
    // Counts 4 bytes a pixel from the texture's size; a null texture, such as a sprite's released
    // raster, counts as 0.
    auto bytes = [](SDL_Texture* t) {
        int w = 0, h = 0;
        if (!t || SDL_QueryTexture(t, nullptr, nullptr, &w, &h) != 0) return std::size_t{0};
        return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    };
    for (const SpriteTexture& t : textures_) held.sprites += bytes(t.texture.get());
    for (const auto& [key, sized] : sized_) held.exactSize += bytes(sized.texture.get());
    for (const auto& [key, source] : turnSources_) held.turned += source.pixels.bytes();
    for (const TurnBuffer& b : turnBuffers_) held.turned += static_cast<std::size_t>(b.w) * static_cast<std::size_t>(b.h) * 4;
    held.labels = text_.bytes();
    held.layer = bytes(layer_.get());
    return held;
}

void SdlRenderBackend::SetComposeStaticLayer(bool on) {
    compose_ = on;
    // The planner's history belongs to the frames before the switch, so it starts afresh. Switch
    // between frames: BeginFrame sets clear_, clipped_ and used_ just when compose_ is already on.
    planner_.Reset();
}

void SdlRenderBackend::UpdatePixelScale() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
    // The smaller ratio is the one that letterboxing uses: an output 2 times the reference width
    // and 1.5 times its height gives 1.5. When the output size cannot be read, the scale from
    // before is kept.
    pixelScale_ = std::max(0.25f, std::min(w / kReferenceWidth, h / kReferenceHeight));
}

void SdlRenderBackend::BeginFrame(Color clear) {
    frameStart_ = std::chrono::steady_clock::now();
    paintedDirect_ = 0;
    // Turned sprites take their buffers in drawing order, from the first again in each frame; that
    // is how a draw finds the buffer it filled the frame before.
    turnUsed_ = 0;
    UpdatePixelScale();
    text_.NextFrame();
    ++frame_;
    // The sizes asked for in the last frame move over and this frame's list starts empty. Steady
    // needs both, so this has to happen before any draw asks for a raster.
    askedLastFrame_.swap(askedThisFrame_);
    askedThisFrame_.clear();
    // Runs after frame_ has gone up, so what the last frame used is exactly 1 frame old and is
    // spared when the budget is exceeded.
    if (frame_ % 60 == 0 || sizedBytes_ > kMaxSizedBytes) ReleaseUnused();
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Letterbox bars are the renderer's clear colour outside the logical
    // area; paint them black and the stage in the scene's colour. An output
    // of exactly the stage's size has no bars to paint.
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    if (ow != static_cast<int>(kReferenceWidth) || oh != static_cast<int>(kReferenceHeight)) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    if (compose_) {
        clear_ = clear;  // painted at EndFrame, unless something covers it
        clipped_ = false;
        // The commands stay in the vector past used_ and are filled again, so their strings and
        // point lists keep their memory from frame to frame.
        used_ = 0;
        return;
    }
    FillStage(clear);
}

void SdlRenderBackend::FillStage(Color clear) {
    const SDL_Color c = ToSdl(clear);
    // Painted with alpha 255 whatever the clear colour's own alpha is.
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);  // an opaque fill needs no blending
    SDL_FRect all{0, 0, kReferenceWidth, kReferenceHeight};
    SDL_RenderFillRectF(renderer_, &all);
    // Put back because PaintRect's translucent fills count on blending being the renderer's normal
    // mode.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderBackend::SetClip(const Rect& clip) {
    // While recording, the clip is just noted here and copied into each command by Record;
    // ApplyClip hands it to SDL when the command is painted.
    if (compose_) {
        clipped_ = true;
        clip_ = clip;
        return;
    }
    const SDL_FPoint tl = ToScreen({clip.x, clip.yMax()});
    // The same rounding as in ApplyClip, so a clip cuts at the same pixels whether draws are
    // recorded or painted at once.
    SDL_Rect r{static_cast<int>(std::floor(tl.x)), static_cast<int>(std::floor(tl.y)),
               static_cast<int>(std::ceil(clip.width)), static_cast<int>(std::ceil(clip.height))};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderBackend::ClearClip() {
    if (compose_) {
        clipped_ = false;
        return;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Draws one texture into the given part of a quad. The texture's colour, alpha and blend mode must
// be set before the call: SDL reads them from the texture, and so does the trace record.
void SdlRenderBackend::Copy(SDL_Texture* texture, const SDL_Rect* src, const Quad& quad, const Rect& part) {
    // The part's unrotated rectangle on screen, turned about the quad's
    // pivot (SDL turns clockwise on a y-down screen: our anticlockwise
    // degrees negated).
    const Rect b = quad.Bounds();
    const float x0 = b.x + part.x * b.width, y1 = b.y + (part.y + part.height) * b.height;
    const SDL_FPoint tl = ToScreen({x0, y1});
    const SDL_FRect dst{tl.x, tl.y, part.width * b.width, part.height * b.height};
    const int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
    if (trace_) {
        BareDraw d;
        d.texture = texture;
        d.wholeSource = src == nullptr;
        if (src) d.source = *src;
        d.target = dst;
        d.angle = -static_cast<double>(quad.rotation);
        const SDL_FPoint pivot = ToScreen(quad.position);
        d.centre = {pivot.x - dst.x, pivot.y - dst.y};
        d.flip = static_cast<SDL_RendererFlip>(flip);
        SDL_GetTextureColorMod(texture, &d.modulate.r, &d.modulate.g, &d.modulate.b);
        SDL_GetTextureAlphaMod(texture, &d.modulate.a);
        SDL_GetTextureBlendMode(texture, &d.blend);
        Trace(std::move(d));
    }
    if (quad.rotation == 0.0f) {
        SDL_RenderCopyExF(renderer_, texture, src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    const SDL_FPoint pivot = ToScreen(quad.position);
    // SDL wants the pivot measured from dst's own corner. When part is a piece of the quad the
    // pivot may lie outside dst, and the piece still turns with the whole.
    const SDL_FPoint centre{pivot.x - dst.x, pivot.y - dst.y};
    SDL_RenderCopyExF(renderer_, texture, src, &dst, -static_cast<double>(quad.rotation), &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

// Picks the raster to draw a sprite from and returns its pixel size in tw and th, which the caller
// needs to turn source fractions into pixels. The order is the sprite's own raster if within a
// pixel of the wanted size, then one of the exact size, then a zoom step, then its own again,
// scaled. Sprite numbers start at 1. Turned quads get the sprite's own raster.
SDL_Texture* SdlRenderBackend::TextureFor(int sprite, const Quad& quad, int& tw, int& th) {
    SpriteTexture& base = textures_[static_cast<std::size_t>(sprite - 1)];
    tw = base.w, th = base.h;
    if (quad.rotation == 0.0f) {
        const int w = static_cast<int>(std::lround(quad.size.x * pixelScale_));
        const int h = static_cast<int>(std::lround(quad.size.y * pixelScale_));
        if ((std::abs(w - tw) > 1 || std::abs(h - th) > 1)) {
            // Null here can mean that the size has not held long enough yet. The call itself
            // counts towards that, so it has to be made on each draw.
            SDL_Texture* raster = SizedTexture(sprite, w, h);
            // A size still changing (a zoom) larger than the art's own raster
            // is scaled down from the zoom step at least as large: rasterized
            // once for the whole zoom, not once per size.
            if (!raster && (w > tw + 1 || h > th + 1)) {
                const auto [zw, zh] = ZoomStep(sprite, w, h);
                raster = SizedTexture(sprite, zw, zh, true);
            }
            if (raster) {
                // A zoom step is usually larger than w by h, so the size is read back from the
                // texture.
                SDL_QueryTexture(raster, nullptr, nullptr, &tw, &th);
                return raster;
            }
        }
    }
    return BaseTexture(sprite);
}

std::pair<int, int> SdlRenderBackend::ZoomStep(int sprite, int w, int h) const {
    // Steps of half again the art's own raster, up and down: drawn from the
    // smallest step at least as large, a picture is never magnified and
    // never shrunk by more than 1.5.
    const SpriteTexture& base = textures_[static_cast<std::size_t>(sprite - 1)];
    // The larger of the two ratios decides, so neither side of the art is magnified.
    const double need = std::max(w / static_cast<double>(std::max(1, base.w)), h / static_cast<double>(std::max(1, base.h)));
    // For art of 100 by 100 wanted at 200, need is 2, the logarithm to base 1.5 is about 1.71 and
    // rounds up to 2, so the step is 2.25 and the raster 225 by 225; at 210 it is the same one.
    // The 1e-9 keeps a need of exactly 1.5 from slipping up to 2.25.
    const double step = std::pow(1.5, std::ceil(std::log(std::max(need, 1e-3)) / std::log(1.5) - 1e-9));
    return {std::max(w, static_cast<int>(std::ceil(base.w * step))), std::max(h, static_cast<int>(std::ceil(base.h * step)))};
}

// Makes the sprite's own raster again if ReleaseUnused dropped it. It is drawn from the file at
// the remembered base.w by base.h, so the size TextureFor has already reported still holds. Null
// means that the file could not be rasterized, and the sprite is skipped for this draw.
SDL_Texture* SdlRenderBackend::BaseTexture(int sprite) {
    SpriteTexture& base = textures_[static_cast<std::size_t>(sprite - 1)];
    base.lastDrawn = frame_;
    if (!base.texture) {
        std::string error;
        SurfacePtr pixels = SvgRasterizer::Load(base.file, base.w, base.h, error);
        ++rasterized_;
        if (pixels) base.texture.reset(SDL_CreateTextureFromSurface(renderer_, pixels.get()));
        if (!base.texture) {
            Log::Warning("Sprite '" + base.file.string() + "' cannot be drawn again: " + (pixels ? SDL_GetError() : error));
            base.lastDrawn = 0;
            return nullptr;
        }
        SDL_SetTextureBlendMode(base.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(base.texture.get(), SDL_ScaleModeLinear);
    }
    return base.texture.get();
}

// Counts the frames in a row in which a size was asked for. Asked for in frames 1, 2 and 3 it
// reaches 1, 2 and 3; left out in frame 4, it starts at 1 again in frame 5, because just the last
// frame's counts are looked up.
bool SdlRenderBackend::Steady(const SizeKey& key) {
    auto last = askedLastFrame_.find(key);
    const int frames = last == askedLastFrame_.end() ? 1 : last->second + 1;
    int& mine = askedThisFrame_[key];
    // The maximum, not a sum: a frame that asks several times, once in Flush and again when
    // painting, still counts as one.
    mine = std::max(mine, frames);
    return mine >= kSteadyFrames;
}

void SdlRenderBackend::ReleaseUnused() {
    for (SpriteTexture& t : textures_) {
        // The entry keeps its file and size, so BaseTexture can make the texture again and sprite
        // numbers stay valid.
        if (t.texture && frame_ - t.lastDrawn > kReleaseFrames) t.texture.reset();
    }
    std::erase_if(turnSources_, [this](const auto& e) { return frame_ - e.second.lastUsed > kKeepSizedFrames; });
    for (TurnBuffer& b : turnBuffers_) {
        // Emptied in place and not erased, since buffers are found by their position in the
        // drawing order.
        if (b.texture && frame_ - b.lastUsed > 60) b = TurnBuffer{};
    }
    for (auto it = sized_.begin(); it != sized_.end();) {
        if (frame_ - it->second.lastUsed > kKeepSizedFrames) {
            sizedBytes_ -= it->second.bytes;
            it = sized_.erase(it);
        } else {
            ++it;
        }
    }
    // Over the budget: the exact-size rasters used longest ago go (not this
    // frame's or the last one's; a draw then scales the sprite's own).
    while (sizedBytes_ > kMaxSizedBytes) {
        auto oldest = sized_.end();
        for (auto it = sized_.begin(); it != sized_.end(); ++it) {
            if (frame_ - it->second.lastUsed > 1 && (oldest == sized_.end() || it->second.lastUsed < oldest->second.lastUsed)) oldest = it;
        }
        // What is left was used in this frame or the last, so the total may stay over the budget;
        // BeginFrame tries again on the next frame.
        if (oldest == sized_.end()) break;
        sizedBytes_ -= oldest->second.bytes;
        sized_.erase(oldest);
    }
}

// Paints one sprite, or the part of it that source names. For the upper half, source {0, 0.5, 1,
// 0.5} on a 64 by 64 raster gives pixel row (1 - 0.5 - 0.5) * 64 = 0 and a height of 32. A very
// thin part is widened to one pixel so that it still shows.
void SdlRenderBackend::PaintSprite(const SpriteInfo& sprite, const Quad& quad, Color tint, const Rect& source) {
    if (sprite.texture <= 0 || static_cast<std::size_t>(sprite.texture) > textures_.size()) return;
    if (source.width <= 0 || source.height <= 0 || tint.a <= 0) return;
    int tw = 0, th = 0;
    SDL_Texture* texture = TextureFor(sprite.texture, quad, tw, th);
    if (!texture) return;
    // Fractions from the lower left to texture pixels from the top left.
    const SDL_Rect src{static_cast<int>(std::lround(source.x * tw)),
                       static_cast<int>(std::lround((1.0f - source.y - source.height) * th)),
                       std::max(1, static_cast<int>(std::lround(source.width * tw))),
                       std::max(1, static_cast<int>(std::lround(source.height * th)))};
    const SDL_Color c = ToSdl(tint);
    // Set on every draw, because the texture is shared by all draws of this sprite and keeps the
    // tint of the last one.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // False means that PaintTurned painted nothing, and the draw goes on to SDL's own rotation
    // below.
    if (quad.rotation != 0.0f && software_ && !trace_ && PaintTurned(sprite.texture, quad, c, source)) return;
    // Opaque art at full alpha needs no blending (a plain copy in software).
    const bool opaque = textures_[sprite.texture - 1].opaque && c.a == 255 && quad.rotation == 0.0f;
    // Also set each time: an earlier opaque draw may have left blending off. A turned sprite keeps
    // it on even when its art is opaque.
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    Copy(texture, &src, quad, source);
}

// Draws a turned sprite in software: it finds the output area the sprite can touch, picks a
// raster, works out where each output pixel falls in the art, and renders either straight onto the
// frame or into a kept buffer. True means that the draw is dealt with, even when nothing was
// visible; false hands it back to PaintSprite.
bool SdlRenderBackend::PaintTurned(int sprite, const Quad& quad, SDL_Color tint, const Rect& source) {
    const float s = pixelScale_;
    const int w = static_cast<int>(std::lround(quad.size.x * s)), h = static_cast<int>(std::lround(quad.size.y * s));
    if (w <= 0 || h <= 0 || w > 2048 || h > 2048) return false;
    // What shows: the turned part's bounds on the stage, in output pixels.
    SDL_FPoint corners[4];
    Corners(quad, source, corners);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const SDL_FPoint& p : corners) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // One pixel more on each side for soft edges, then cut to the stage, so a large sprite that is
    // mostly outside costs no more than its visible part.
    const int ox0 = std::max(0, static_cast<int>(std::floor(x0 * s)) - 1);
    const int oy0 = std::max(0, static_cast<int>(std::floor(y0 * s)) - 1);
    const int ox1 = std::min(static_cast<int>(std::lround(kReferenceWidth * s)), static_cast<int>(std::ceil(x1 * s)) + 1);
    const int oy1 = std::min(static_cast<int>(std::lround(kReferenceHeight * s)), static_cast<int>(std::ceil(y1 * s)) + 1);
    const int ow = ox1 - ox0, oh = oy1 - oy0;
    if (ow <= 0 || oh <= 0) return true;  // nothing on the stage

    // The turned art at exactly the drawn size at its first draw and once a
    // size holds; while the size changes (a zoom), the zoom step nearest
    // above it, so a zoom rasterizes a few steps instead of every size.
    SizeKey key{sprite, w, h};
    auto it = turnSources_.find(key);
    // Keys sort by sprite, then width, then height, so the first key not below {sprite, 0, 0}
    // belongs to this sprite if it has any raster at all.
    const auto any = turnSources_.lower_bound(SizeKey{sprite, 0, 0});
    const bool first = any == turnSources_.end() || std::get<0>(any->first) != sprite;
    // A sprite with no raster yet skips the zoom step and is rasterized at its exact size. Steady
    // is still asked, so the count of frames begins with this draw.
    if (it == turnSources_.end() && !Steady(key) && !first) {
        const auto [zw, zh] = ZoomStep(sprite, w, h);
        key = {sprite, zw, zh};
        it = turnSources_.find(key);
    }
    // Read from key and not from w and h, since key may now name a zoom step.
    const int sw = std::get<1>(key), sh = std::get<2>(key);
    if (it == turnSources_.end()) {
        std::string error;
        SurfacePtr pixels = SvgRasterizer::Load(textures_[static_cast<std::size_t>(sprite - 1)].file, sw, sh, error);
        ++rasterized_;
        if (!pixels) return false;
        it = turnSources_.emplace(key, TurnSource{RotationSource::FromSurface(pixels.get()), frame_}).first;
        if (it->second.pixels.empty()) return false;
    }
    it->second.lastUsed = frame_;

    // Output pixel centres back into the art: about the pivot by the
    // opposite turn (anticlockwise degrees, y up on the stage), then from
    // the unturned box's top left, mirrored by the flips.
    const Rect b = quad.Bounds();
    const SDL_FPoint pivot = ToScreen(quad.position);
    const SDL_FPoint topLeft = ToScreen({b.x, b.yMax()});
    const double rad = quad.rotation * std::numbers::pi / 180.0, cs = std::cos(rad), sn = std::sin(rad);
    // Art pixels per stage unit: a raster 300 wide for a box 100 wide gives 3.
    const double kx = sw / static_cast<double>(b.width), ky = sh / static_cast<double>(b.height);
    // On the y-down screen the stage's anticlockwise turn maps an art point
    // q to p = pivot + M (q - pivot), M = [cs sn; -sn cs]; so q = pivot + M^T (p - pivot).
    auto artAt = [&](double px, double py, double& u, double& v) {
        const double dx = px - pivot.x, dy = py - pivot.y;
        const double qx = pivot.x + cs * dx - sn * dy, qy = pivot.y + sn * dx + cs * dy;
        u = (qx - topLeft.x) * kx;
        v = (qy - topLeft.y) * ky;
        if (quad.flipX) u = sw - u;
        if (quad.flipY) v = sh - v;
    };
    RotationMapping map;
    double ua, va, ub, vb, uc, vc;
    // The mapping is linear, so three pixel centres fix it: the first one, its right neighbour and
    // the one below. At 90 degrees, unflipped and with one art pixel per output pixel, a step to
    // the right leaves u as it is and adds 1 to v.
    artAt((ox0 + 0.5) / s, (oy0 + 0.5) / s, ua, va);
    artAt((ox0 + 1.5) / s, (oy0 + 0.5) / s, ub, vb);
    artAt((ox0 + 0.5) / s, (oy0 + 1.5) / s, uc, vc);
    map.u0 = ua, map.v0 = va;
    map.dudx = ub - ua, map.dvdx = vb - va, map.dudy = uc - ua, map.dvdy = vc - va;
    // The part shown, in art pixels from the top left (source is from the lower left).
    map.partX0 = source.x * sw, map.partX1 = (source.x + source.width) * sw;
    map.partY0 = (1.0 - source.y - source.height) * sh, map.partY1 = (1.0 - source.y) * sh;
    map.tint = tint;
    for (const SDL_FRect& r : hidden_) {
        // Whole output pixels inside, a pixel in from each side.
        const int hx0 = static_cast<int>(std::ceil(r.x * s)) + 1 - ox0, hy0 = static_cast<int>(std::ceil(r.y * s)) + 1 - oy0;
        const int hx1 = static_cast<int>(std::floor((r.x + r.w) * s)) - 1 - ox0;
        const int hy1 = static_cast<int>(std::floor((r.y + r.h) * s)) - 1 - oy0;
        if (hx1 > hx0 && hy1 > hy0 && hx1 > 0 && hy1 > 0 && hx0 < ow && hy0 < oh) map.hidden.push_back({hx0, hy0, hx1 - hx0, hy1 - hy0});
    }

    // The buffer of this draw; redrawn only when the draw changed.
    std::uint64_t signature = 14695981039346656037ull;
    auto mix = [&signature](const auto& v) {
        const auto* p = reinterpret_cast<const unsigned char*>(&v);
        for (std::size_t i = 0; i < sizeof v; ++i) signature = (signature ^ p[i]) * 1099511628211ull;
    };
    mix(sprite), mix(sw), mix(sh), mix(ox0), mix(oy0), mix(ow), mix(oh), mix(map.u0), mix(map.v0), mix(map.dudx), mix(map.dvdx);
    mix(map.partX0), mix(map.partX1), mix(map.partY0), mix(map.partY1), mix(tint);
    // The hidden areas count as well: a buffer rendered with other areas hidden must not be taken
    // for this picture.
    for (const SDL_Rect& r : map.hidden) mix(r);
    if (turnUsed_ == turnBuffers_.size()) turnBuffers_.emplace_back();
    // Taken after the vector may have grown, since growing moves its elements.
    TurnBuffer& buffer = turnBuffers_[turnUsed_++];
    buffer.lastUsed = frame_;
    // A draw that moves from frame to frame (a turning light) would have its
    // buffer redrawn every frame and then blended from it: it is blended
    // straight onto the frame instead. One that holds still keeps using the
    // buffer, drawn once.
    const bool moving = buffer.drawn != signature;
    buffer.drawn = signature;
    if (moving && buffer.key != signature) {
        if (SDL_Surface* frame = DirectFrame()) {
            SDL_Rect within{0, 0, ow, oh};
            // DirectFrame vouches for a scale of 1, so SDL's clip is already in output pixels and
            // needs only shifting to the buffer's origin. This path writes past SDL, which would
            // otherwise have applied the clip itself.
            if (SDL_RenderIsClipEnabled(renderer_)) {
                SDL_Rect clip{};
                SDL_RenderGetClipRect(renderer_, &clip);
                clip.x -= ox0, clip.y -= oy0;
                if (!SDL_IntersectRect(&within, &clip, &within)) return true;
            }
            SDL_RenderFlush(renderer_);  // what SDL still holds is painted first
            auto* pixels = static_cast<std::uint32_t*>(frame->pixels) + static_cast<std::ptrdiff_t>(oy0) * (frame->pitch / 4) + ox0;
            RenderRotatedOnto(it->second.pixels, map, pixels, frame->pitch / 4, ow, oh, within);
            return true;
        }
    }
    // Made for this size, a new one when too small or far too big.
    if (!buffer.texture || buffer.w < ow || buffer.h < oh || buffer.w * buffer.h > 2 * ow * oh + 4096) {
        buffer.w = ow, buffer.h = oh;
        buffer.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, buffer.w, buffer.h));
        // The new texture holds no picture yet, so its key must not match the old one.
        buffer.key = 0;
        if (!buffer.texture) return false;
        SDL_SetTextureBlendMode(buffer.texture.get(), SDL_BLENDMODE_BLEND);
    }
    const SDL_Rect area{0, 0, ow, oh};
    if (buffer.key != signature) {
        // Just the used corner is locked and later copied, since the buffer may be larger than
        // this draw.
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(buffer.texture.get(), &area, &pixels, &pitch) != 0) return false;
        RenderRotated(it->second.pixels, map, static_cast<std::uint32_t*>(pixels), pitch / 4, ow, oh);
        SDL_UnlockTexture(buffer.texture.get());
        buffer.key = signature;
    }
    // A little over the exact pixel so the renderer's scale truncates to it.
    const SDL_FRect dst{(ox0 + 0.25f) / s, (oy0 + 0.25f) / s, (ow + 0.25f) / s, (oh + 0.25f) / s};
    SDL_RenderCopyF(renderer_, buffer.texture.get(), &area, &dst);
    return true;
}

// Fills a rectangle in one of three ways: a straight quad on whole pixels that is translucent goes
// directly into the frame's memory when DirectFrame allows it, other straight quads go through
// SDL's fill, and turned ones become two triangles.
void SdlRenderBackend::PaintRect(const Quad& quad, Color color) {
    if (color.a <= 0) return;
    const SDL_Color c = ToSdl(color);
    if (quad.rotation == 0.0f) {
        const Rect b = quad.Bounds();
        const SDL_FPoint tl = ToScreen({b.x, b.yMax()});
        const SDL_FRect r{tl.x, tl.y, b.width, b.height};
        if (trace_) {
            BareDraw d;
            d.kind = BareDraw::Kind::Fill;
            d.target = r;
            d.modulate = c;
            Trace(std::move(d));
        }
        // A translucent fill on whole pixels (a veil over the stage) is
        // blended straight into the frame, four pixels at a time.
        SDL_Surface* frame = c.a < 255 && r.x == std::floor(r.x) && r.y == std::floor(r.y) && r.w == std::floor(r.w) &&
                                     r.h == std::floor(r.h)
                                 ? DirectFrame()
                                 : nullptr;
        if (frame) {
            SDL_Rect area{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
            const SDL_Rect all{0, 0, frame->w, frame->h};
            SDL_Rect clip = all;
            if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &clip);
            // Cut to the frame first and then to the clip, because BlendFill gets a bare pointer.
            // An empty result means that nothing is visible.
            if (!SDL_IntersectRect(&area, &all, &area) || !SDL_IntersectRect(&area, &clip, &area)) return;
            // SDL may still hold earlier draws in its queue; painted later, they would land on top
            // of this fill.
            SDL_RenderFlush(renderer_);
            const int pitch = frame->pitch / 4;
            BlendFill(static_cast<std::uint32_t*>(frame->pixels) + static_cast<std::ptrdiff_t>(area.y) * pitch + area.x, pitch,
                      area.w, area.h, c, frame->format->format);
            return;
        }
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);  // a plain fill
        SDL_RenderFillRectF(renderer_, &r);
        // Later draws expect blending to be on.
        if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    SDL_FPoint p[4];
    Corners(quad, {0, 0, 1, 1}, p);
    const SDL_Vertex v[4] = {{p[0], c, {0, 0}}, {p[1], c, {0, 0}}, {p[2], c, {0, 0}}, {p[3], c, {0, 0}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    if (trace_) {
        BareDraw d;
        d.kind = BareDraw::Kind::Triangles;
        d.vertices.assign(v, v + 4);
        d.indices.assign(idx, idx + 6);
        Trace(std::move(d));
    }
    SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
}

// Returns the output's own pixels when they may be written directly, or null when a draw has to go
// through SDL. While a texture is the render target it is null, because the pixels would end up in
// the frame and not in the layer. It is null while tracing too, so that draws show up in the
// trace.
SDL_Surface* SdlRenderBackend::DirectFrame() const {
    if (!software_ || trace_ || SDL_GetRenderTarget(renderer_) != nullptr) return nullptr;
    // A surface set for the renderer comes first; without one, the surface of its window is used.
    SDL_Surface* frame = outputSurface_;
    if (!frame) {
        SDL_Window* window = SDL_RenderGetWindow(renderer_);
        frame = window ? SDL_GetWindowSurface(window) : nullptr;
    }
    if (!frame || SDL_MUSTLOCK(frame) || frame->pitch % 4 != 0) return nullptr;
    const Uint32 format = frame->format->format;
    // Both formats hold 32 bits a pixel with red, green and blue in the same places.
    if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) return nullptr;
    // Only where a logical pixel is an output pixel: the stage's own size,
    // no scale and no letterbox offset.
    if (frame->w != static_cast<int>(kReferenceWidth) || frame->h != static_cast<int>(kReferenceHeight)) return nullptr;
    int ow = 0, oh = 0;
    float sx = 0, sy = 0;
    SDL_Rect viewport{};
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    SDL_RenderGetScale(renderer_, &sx, &sy);
    SDL_RenderGetViewport(renderer_, &viewport);
    // A pixel computed in stage coordinates is written at that same place in memory, so a scale or
    // an offset would put it elsewhere.
    if (ow != frame->w || oh != frame->h || sx != 1.0f || sy != 1.0f || viewport.x != 0 || viewport.y != 0) return nullptr;
    return frame;
}

void SdlRenderBackend::Trace(BareDraw draw) {
    // The clip is read at the time of the draw, since the next command may change it.
    draw.clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    if (draw.clipped) SDL_RenderGetClipRect(renderer_, &draw.clip);
    trace_->push_back(std::move(draw));
}

// Fetches a text's raster and works out the quad it fills. PaintText, TextExtent and Footprint all
// go through here, so measuring, planning and painting agree on the size. Null means that there is
// nothing to draw.
const SdlTextCache::Entry* SdlRenderBackend::PlaceText(std::string_view utf8, const TextStyle& style, const Quad& box,
                                                       Quad& placed) {
    if (utf8.empty() || style.color.a <= 0) return nullptr;
    const float s = pixelScale_;
    // Text is rasterized in output pixels, so sizes are multiplied by the scale here and divided
    // by it again once the raster's size is known.
    int px = std::max(1, static_cast<int>(std::lround(style.fontSize * s)));
    const int outline = style.outline ? std::max(1, static_cast<int>(std::lround(style.outlineWidth * s))) : 0;
    const int wrap = style.wrap && box.size.x > 0 ? static_cast<int>(box.size.x * s) : 0;
    // Done before the raster is fetched, since the size found is part of what is asked for.
    if (style.shrinkToFit && box.size.x > 0) px = text_.FitPixelSize(utf8, px, outline, static_cast<int>(box.size.x * s));
    const int spacing = static_cast<int>(std::lround(style.letterSpacing * s));
    // Letter spacing switches wrapping off: with any spacing that does not round to 0 the wrap
    // width passed is 0.
    const SdlTextCache::Entry* e = text_.Get(utf8, px, ToSdl(style.color), outline, ToSdl(style.outlineColor),
                                             WrappedAlign(style.anchor), spacing != 0 ? 0 : wrap, spacing);
    if (!e) return nullptr;
    const float w = e->width / s, h = e->height / s;
    // Place the text block inside the box by the anchor, in the box's own
    // (unrotated) frame, then turn it with the box about the box's pivot.
    const Rect b = box.Bounds();
    // The anchors count along rows of three, from the upper left: value 5 gives column 2 and row
    // 1, the right edge at middle height.
    const int col = static_cast<int>(style.anchor) % 3, row = static_cast<int>(style.anchor) / 3;
    const float x = col == 0 ? b.x : col == 1 ? b.x + (b.width - w) / 2 : b.xMax() - w;
    const float y = row == 0 ? b.yMax() - h : row == 1 ? b.y + (b.height - h) / 2 : b.y;
    placed = Quad{};
    placed.position = box.position;
    placed.size = {w, h};
    // The pivot is the box's position as a fraction of the text, so the text turns about the same
    // point as the box. It may fall outside 0 to 1: text 50 wide that starts 100 left of the
    // position gets a pivot of 2.
    placed.pivot = {w > 0 ? (box.position.x - x) / w : 0.5f, h > 0 ? (box.position.y - y) / h : 0.5f};
    placed.rotation = box.rotation;
    return e;
}

std::optional<Vec2> SdlRenderBackend::TextExtent(std::string_view utf8, const TextStyle& style, const Quad& box) {
    Quad placed;
    if (!PlaceText(utf8, style, box, placed)) return std::nullopt;
    return placed.size;
}

void SdlRenderBackend::PaintText(std::string_view utf8, const TextStyle& style, const Quad& box) {
    Quad q;
    const SdlTextCache::Entry* e = PlaceText(utf8, style, box, q);
    if (!e) return;
    // The colour is already in the raster, so the texture's own tint must be neutral.
    SDL_SetTextureColorMod(e->texture.get(), 255, 255, 255);
    SDL_SetTextureAlphaMod(e->texture.get(), 255);
    Copy(e->texture.get(), nullptr, q, {0, 0, 1, 1});
}

// Draws each segment as its own rectangle of two triangles and sends them to SDL in one call.
// Nothing is added at the joints or the ends.
void SdlRenderBackend::PaintLine(std::span<const Vec2> points, float width, Color color) {
    if (points.size() < 2 || width <= 0 || color.a <= 0) return;
    const SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    v.reserve((points.size() - 1) * 4);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 a = points[i], b = points[i + 1];
        const float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
        // Two equal points have no direction, and the division by len below would fail.
        if (len <= 0) continue;
        // Half the width, at right angles to the segment: from (0, 0) to (10, 0) with a width of 4
        // this is (0, 2), so the corners lie at y = 2 and y = -2.
        const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
        const int base = static_cast<int>(v.size());
        for (Vec2 p : {Vec2{a.x + nx, a.y + ny}, Vec2{b.x + nx, b.y + ny}, Vec2{b.x - nx, b.y - ny}, Vec2{a.x - nx, a.y - ny}}) {
            v.push_back({ToScreen(p), c, {0, 0}});
        }
        // Indices count over the whole vertex list: the second segment starts at 4 and uses 4, 5,
        // 6, 4, 6, 7.
        for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
    }
    if (v.empty()) return;
    if (trace_) {
        BareDraw d;
        d.kind = BareDraw::Kind::Triangles;
        d.vertices = v;
        d.indices = idx;
        Trace(std::move(d));
    }
    SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

// ---- recording and the static layer -------------------------------------------

SdlRenderBackend::Command& SdlRenderBackend::Record(Command::Kind kind) {
    // Takes the next used slot, or adds one. The fields of an earlier frame are still in it, so
    // the caller has to set those its kind needs. The reference holds until the next Record, which
    // may move the vector.
    if (used_ == commands_.size()) commands_.emplace_back();
    Command& c = commands_[used_++];
    c.kind = kind;
    c.clipped = clipped_;
    c.clip = clip_;
    return c;
}

void SdlRenderBackend::DrawSprite(const SpriteInfo& sprite, const Quad& quad, Color tint, const Rect& source) {
    if (!compose_) {
        ++paintedDirect_;
        return PaintSprite(sprite, quad, tint, source);
    }
    // Draws that cannot show are dropped here, so they take no slot and do not count in the draw
    // statistics.
    if (sprite.texture <= 0 || source.width <= 0 || source.height <= 0 || tint.a <= 0) return;
    Command& c = Record(Command::Kind::Sprite);
    c.texture = sprite.texture;
    c.quad = quad;
    c.color = tint;
    c.source = source;
}

void SdlRenderBackend::DrawRect(const Quad& quad, Color color) {
    if (!compose_) {
        ++paintedDirect_;
        return PaintRect(quad, color);
    }
    if (color.a <= 0) return;
    Command& c = Record(Command::Kind::Rect);
    c.quad = quad;
    c.color = color;
}

void SdlRenderBackend::DrawText(std::string_view utf8, const TextStyle& style, const Quad& box) {
    if (!compose_) {
        ++paintedDirect_;
        return PaintText(utf8, style, box);
    }
    if (utf8.empty() || style.color.a <= 0) return;
    Command& c = Record(Command::Kind::Text);
    // Copied, because painting waits until EndFrame and the caller's text may be gone by then;
    // DrawLine copies its points for the same reason.
    c.text.assign(utf8);
    c.style = style;
    c.quad = box;
}

void SdlRenderBackend::DrawLine(std::span<const Vec2> points, float width, Color color) {
    if (!compose_) {
        ++paintedDirect_;
        return PaintLine(points, width, color);
    }
    if (points.size() < 2 || width <= 0 || color.a <= 0) return;
    Command& c = Record(Command::Kind::Line);
    c.points.assign(points.begin(), points.end());
    c.width = width;
    c.color = color;
}

void SdlRenderBackend::Paint(const Command& c) {
    switch (c.kind) {
        // PaintSprite reads just the texture number from SpriteInfo, so the sizes can stay 0.
        case Command::Kind::Sprite: PaintSprite(SpriteInfo{c.texture, 0, 0}, c.quad, c.color, c.source); break;
        case Command::Kind::Rect: PaintRect(c.quad, c.color); break;
        case Command::Kind::Text: PaintText(c.text, c.style, c.quad); break;
        case Command::Kind::Line: PaintLine(c.points, c.width, c.color); break;
    }
}

// Gives the upright rectangle on the stage that a command can touch, in reference units. Flush
// uses it to drop what is invisible and passes it to the planner. It may be too large, but not too
// small, or a visible change would be missed. An empty rectangle means that nothing shows.
Rect SdlRenderBackend::Footprint(const Command& c) {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    auto cover = [&](const Quad& q, Rect part = {0, 0, 1, 1}) {
        const Rect whole = q.Bounds();
        const Rect b{whole.x + part.x * whole.width, whole.y + part.y * whole.height, part.width * whole.width,
                     part.height * whole.height};
        const float rad = q.rotation * std::numbers::pi_v<float> / 180.0f, cs = std::cos(rad), sn = std::sin(rad);
        const Vec2 corners[4] = {{b.x, b.y}, {b.xMax(), b.y}, {b.xMax(), b.yMax()}, {b.x, b.yMax()}};
        x0 = y0 = 1e30f;
        x1 = y1 = -1e30f;
        for (Vec2 p : corners) {
            const float dx = p.x - q.position.x, dy = p.y - q.position.y;
            const float x = q.position.x + dx * cs - dy * sn, y = q.position.y + dx * sn + dy * cs;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    };
    switch (c.kind) {
        case Command::Kind::Sprite: {
            // Only the art's visible part of the source shows, mirrored
            // within the source's place by a flip.
            const Rect& src = c.source;
            Rect part = src.Intersect(textures_[static_cast<std::size_t>(c.texture - 1)].content);
            if (part.width <= 0 || part.height <= 0) return {};
            // A flip swaps the margins on the two sides: with the whole source, a visible part
            // from 0.1 to 0.4 moves to 1 - 0.4 = 0.6 and ends at 0.9.
            if (c.quad.flipX) part.x = src.x + (src.xMax() - part.xMax());
            if (c.quad.flipY) part.y = src.y + (src.yMax() - part.yMax());
            cover(c.quad, part);
            break;
        }
        case Command::Kind::Rect: cover(c.quad); break;
        case Command::Kind::Text: {
            Quad placed;
            if (!PlaceText(c.text, c.style, c.quad, placed)) return {};
            cover(placed);
            break;
        }
        case Command::Kind::Line: {
            x0 = y0 = 1e30f;
            x1 = y1 = -1e30f;
            for (Vec2 p : c.points) {
                x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
            }
            // Half the width would reach the edge; the full width leaves room to spare for slanted
            // segments.
            x0 -= c.width, y0 -= c.width, x1 += c.width, y1 += c.width;
            break;
        }
    }
    // Pixels touched by rounding and filtering lie within two units.
    constexpr float kPad = 2.0f;
    Rect r{x0 - kPad, y0 - kPad, x1 - x0 + 2 * kPad, y1 - y0 + 2 * kPad};
    r = r.Intersect({-kHalfW, -kHalfH, kReferenceWidth, kReferenceHeight});
    // A clip's edges are rounded to whole pixels when it is applied, so it is taken one unit wider
    // on each side.
    if (c.clipped) r = r.Intersect({c.clip.x - 1, c.clip.y - 1, c.clip.width + 2, c.clip.height + 2});
    return r;
}

std::uint64_t SdlRenderBackend::Signature(const Command& c) const {
    // FNV-1a over everything that decides the pixels of the draw.
    std::uint64_t h = 14695981039346656037ull;
    auto mix = [&h](const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    auto mixValue = [&mix](const auto& v) { mix(&v, sizeof v); };
    mixValue(c.kind);
    mixValue(c.clipped);
    // An unclipped command still carries the last clip that was set; hashing it would make two
    // equal draws look different.
    if (c.clipped) mixValue(c.clip);
    const Quad& q = c.quad;
    // Hashed field by field and not as one block, so unspecified padding bytes between the fields
    // cannot get into the result.
    mixValue(q.position), mixValue(q.size), mixValue(q.pivot), mixValue(q.rotation), mixValue(q.flipX), mixValue(q.flipY);
    switch (c.kind) {
        case Command::Kind::Sprite:
            mixValue(c.texture), mixValue(c.color), mixValue(c.source);
            break;
        case Command::Kind::Rect: mixValue(c.color); break;
        case Command::Kind::Text: {
            mix(c.text.data(), c.text.size());
            const TextStyle& t = c.style;
            mixValue(t.fontSize), mixValue(t.color), mixValue(t.anchor), mixValue(t.outline), mixValue(t.outlineColor);
            mixValue(t.outlineWidth), mixValue(t.wrap), mixValue(t.letterSpacing), mixValue(t.shrinkToFit);
            break;
        }
        case Command::Kind::Line:
            for (Vec2 p : c.points) mixValue(p);
            mixValue(c.width), mixValue(c.color);
            break;
    }
    return h;
}

// True when nothing painted before this command can show through. It has to be unclipped and
// unturned, have full alpha and reach all four edges; a sprite must also be opaque art shown
// whole. Text and lines do not qualify. When in doubt it says false, which costs some painting but
// hides nothing.
bool SdlRenderBackend::CoversStageOpaquely(const Command& c) const {
    if (c.clipped || c.quad.rotation != 0.0f || Channel(c.color.a) != 255) return false;
    if (c.kind == Command::Kind::Rect) {
        const Rect b = c.quad.Bounds();
        return b.x <= -kHalfW && b.y <= -kHalfH && b.xMax() >= kHalfW && b.yMax() >= kHalfH;
    }
    if (c.kind != Command::Kind::Sprite) return false;
    if (c.texture <= 0 || static_cast<std::size_t>(c.texture) > textures_.size()) return false;
    if (!textures_[static_cast<std::size_t>(c.texture - 1)].opaque) return false;
    if (!(c.source == Rect{0, 0, 1, 1})) return false;
    const Rect b = c.quad.Bounds();
    return b.x <= -kHalfW && b.y <= -kHalfH && b.xMax() >= kHalfW && b.yMax() >= kHalfH;
}

// Sets SDL's clip just when it changes. clipped and current mirror what SDL has now, so a caller
// starts with clipped false and with no clip set in the renderer.
void SdlRenderBackend::ApplyClip(const Command& c, bool& clipped, Rect& current) {
    if (c.clipped) {
        if (clipped && current == c.clip) return;
        const SDL_FPoint tl = ToScreen({c.clip.x, c.clip.yMax()});
        SDL_Rect r{static_cast<int>(std::floor(tl.x)), static_cast<int>(std::floor(tl.y)),
                   static_cast<int>(std::ceil(c.clip.width)), static_cast<int>(std::ceil(c.clip.height))};
        SDL_RenderSetClipRect(renderer_, &r);
        clipped = true;
        current = c.clip;
    } else if (clipped) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        clipped = false;
    }
}

// Paints the commands the plan picked into the layer texture, over the stage's clear colour. On
// false the layer holds no usable picture, and Flush goes back to painting the whole frame.
bool SdlRenderBackend::ComposeLayer(const StaticLayerPlanner::Plan& plan) {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    const int w = static_cast<int>(std::lround(kReferenceWidth * sx)), h = static_cast<int>(std::lround(kReferenceHeight * sy));
    if (!layer_ || w != layerW_ || h != layerH_) {
        // The layer takes the output's own pixel format, so blending into it
        // rounds exactly as blending into the output does: the window's, or
        // that of the offscreen target (SetOutputFormat).
        SDL_Window* window = SDL_RenderGetWindow(renderer_);
        const Uint32 format = window ? SDL_GetWindowPixelFormat(window) : outputFormat_;
        layer_.reset(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h));
        layerW_ = w;
        layerH_ = h;
        if (!layer_) {
            if (!layerFailed_) Log::Warning(std::string("Renderer: no texture for the static layer (") + SDL_GetError() + "); drawing every frame in full");
            // Warned about once; from then on Flush no longer asks the planner, and frames are
            // painted in full.
            layerFailed_ = true;
            return false;
        }
        SDL_SetTextureBlendMode(layer_.get(), SDL_BLENDMODE_NONE);
    }
    if (SDL_SetRenderTarget(renderer_, layer_.get()) != 0) return false;
    // A texture used as render target starts with a scale of 1, so the output's scale is set again
    // to put the draws on the same pixels as on screen.
    SDL_RenderSetScale(renderer_, sx, sy);
    FillStage(clear_);
    bool clipped = false;
    Rect current;
    for (std::size_t i = 0; i < used_; ++i) {
        if (!plan.inLayer[i]) continue;
        ApplyClip(commands_[i], clipped, current);
        // Has to run for this command right before Paint, because PaintTurned reads hidden_;
        // clearing it afterwards keeps the areas from reaching another draw.
        CollectHidden(i, true, plan);
        Paint(commands_[i]);
        hidden_.clear();
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    return true;
}

// Turns the recorded commands into the picture. It finds the last draw that covers the stage,
// gives each command its bounds and signature, lets the planner choose, composes the layer if told
// to, lays down the layer or the clear colour, and paints what remains in recorded order.
void SdlRenderBackend::Flush() {
    stats_ = {};
    stats_.draws = static_cast<int>(used_);
    // A layer composed at another output size is no picture of this one.
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    if (layer_ && (std::lround(kReferenceWidth * sx) != layerW_ || std::lround(kReferenceHeight * sy) != layerH_)) {
        planner_.Reset();
    }
    items_.resize(used_);
    // The last draw covering the whole stage with opaque pixels hides all
    // before it (a full-screen video over the machine): they are not painted.
    std::size_t firstShown = 0;
    // Searched from the back, so the first hit is the last cover. With none, firstShown stays 0
    // and nothing is hidden.
    for (std::size_t i = used_; i-- > 0;) {
        if (CoversStageOpaquely(commands_[i])) {
            firstShown = i;
            break;
        }
    }
    for (std::size_t i = 0; i < used_; ++i) {
        // Every sprite asks for its raster as if painted, so which one it
        // gets never depends on whether it was culled or composed.
        if (const Command& c = commands_[i]; c.kind == Command::Kind::Sprite) {
            int tw = 0, th = 0;
            (void)TextureFor(c.texture, c.quad, tw, th);
        }
        // Hidden commands get empty bounds, the same mark as for draws outside the stage, and the
        // loops below skip both by it.
        items_[i].bounds = i < firstShown ? Rect{} : Footprint(commands_[i]);
        items_[i].signature = Signature(commands_[i]);
        if (items_[i].bounds.width <= 0 || items_[i].bounds.height <= 0) ++stats_.culled;
    }
    Uint32 clearBits = 0;
    const SDL_Color cc = ToSdl(clear_);
    // Red, green and blue side by side: (255, 128, 0) becomes 0xFF8000. Alpha is left out because
    // FillStage ignores it.
    clearBits = (Uint32(cc.r) << 16) | (Uint32(cc.g) << 8) | cc.b;
    StaticLayerPlanner::Plan plan = layerFailed_ ? StaticLayerPlanner::Plan{} : planner_.Next(items_, clearBits);
    if (plan.compose) {
        stats_.composed = true;
        if (!ComposeLayer(plan)) {
            planner_.Reset();
            // With an empty plan no command counts as being in the layer, so this frame is still
            // painted completely.
            plan = {};
        }
    }
    if (plan.useLayer) {
        const SDL_FRect all{0, 0, kReferenceWidth, kReferenceHeight};
        // The layer was filled with the clear colour first and is copied without blending, so it
        // takes the place of clearing the stage.
        SDL_RenderCopyF(renderer_, layer_.get(), nullptr, &all);
    } else {
        // No clear under an opaque picture of the whole stage.
        std::size_t first = 0;
        while (first < used_ && (items_[first].bounds.width <= 0 || items_[first].bounds.height <= 0)) ++first;
        if (first == used_ || !CoversStageOpaquely(commands_[first])) {
            FillStage(clear_);
            stats_.cleared = true;
        }
    }
    bool clipped = false;
    Rect current;
    for (std::size_t i = 0; i < used_; ++i) {
        if (items_[i].bounds.width <= 0 || items_[i].bounds.height <= 0) continue;
        if (plan.useLayer && plan.inLayer[i]) {
            ++stats_.fromLayer;
            continue;
        }
        // Called for painted commands alone; the state it tracks stays right when others are
        // skipped.
        ApplyClip(commands_[i], clipped, current);
        CollectHidden(i, false, plan);
        Paint(commands_[i]);
        hidden_.clear();
    }
}

// Lists the stage areas that later draws will cover completely, so that a turned sprite need not
// be rendered there. Other commands get an empty list.
void SdlRenderBackend::CollectHidden(std::size_t index, bool layerPass, const StaticLayerPlanner::Plan& plan) {
    hidden_.clear();
    const Command& turned = commands_[index];
    if (turned.kind != Command::Kind::Sprite || turned.quad.rotation == 0.0f) return;
    for (std::size_t j = index + 1; j < used_; ++j) {
        const bool inLayer = plan.useLayer || plan.compose ? (j < plan.inLayer.size() && plan.inLayer[j]) : false;
        // In the layer pass just the layer's own draws count, as the others are not painted into
        // it. In the frame pass a draw taken from the layer already lies underneath, so it covers
        // nothing.
        if (layerPass ? !inLayer : (inLayer && plan.useLayer)) continue;  // not painted after it in this pass
        if (!layerPass && (items_[j].bounds.width <= 0 || items_[j].bounds.height <= 0)) continue;
        const Command& c = commands_[j];
        if (c.clipped || c.quad.rotation != 0.0f || Channel(c.color.a) != 255) continue;
        Rect part{0, 0, 1, 1};
        if (c.kind == Command::Kind::Sprite) {
            if (c.texture <= 0 || static_cast<std::size_t>(c.texture) > textures_.size()) continue;
            if (!(c.source == Rect{0, 0, 1, 1})) continue;
            // A sprite with soft or round edges covers for certain just in its opaque core.
            part = textures_[static_cast<std::size_t>(c.texture - 1)].core;
            if (part.width <= 0 || part.height <= 0) continue;
            // Mirrored with the art: a core from 0.1 to 0.4 becomes one from 0.6 to 0.9.
            if (c.quad.flipX) part.x = 1 - part.xMax();
            if (c.quad.flipY) part.y = 1 - part.yMax();
        } else if (c.kind != Command::Kind::Rect) {
            continue;
        }
        const Rect b = c.quad.Bounds();
        const SDL_FPoint tl = ToScreen({b.x + part.x * b.width, b.y + part.yMax() * b.height});
        const SDL_FRect r{tl.x, tl.y, part.width * b.width, part.height * b.height};
        // The area is compared, not the sides: 128 by 32 is 4096 and still counts.
        if (r.w * r.h >= 64 * 64) hidden_.push_back(r);  // small ones are not worth the bookkeeping
    }
}

void SdlRenderBackend::EndFrame() {
    if (compose_) {
        Flush();
    } else {
        stats_ = {};
        stats_.draws = paintedDirect_;
    }
    SDL_RenderFlush(renderer_);  // SDL may batch: the painting is done here
    // Taken before the hook and the present, so neither the hook's work nor a wait for the display
    // is in the drawing time.
    stats_.drawMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameStart_).count();
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The picture is complete here and the clip is off, so the hook sees the finished frame before
    // it is presented.
    if (beforePresent_) beforePresent_();
    if (present_) SDL_RenderPresent(renderer_);
}

// Loads an SVG by name and returns its number and size. "chip" and "chip.svg" name the same file.
// The number is the position in textures_ plus 1, so 0 can stand for no texture, and entries are
// not removed when their rasters are released.
std::optional<SpriteInfo> SdlRenderBackend::LoadSprite(std::string_view name) {
    std::string file(name);
    if (file.size() < 4 || file.compare(file.size() - 4, 4, ".svg") != 0) file += ".svg";
    const auto path = assets_.Resolve(file);
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) return std::nullopt;  // the registry reports it
    std::string error;
    // Read the art's own size first, then rasterize at the output density.
    SurfacePtr native = SvgRasterizer::Load(path, 0, 0, error);
    if (!native) {
        Log::Warning("Sprite '" + std::string(name) + "': " + error);
        return std::nullopt;
    }
    // The size reported is the art's own, whatever density it is rasterized at, so layouts do not
    // depend on the output's size.
    SpriteInfo info{0, static_cast<float>(native->w), static_cast<float>(native->h)};
    SurfacePtr pixels;
    // At about the reference size or below, the first raster serves as it is. It also steps in
    // when the denser one cannot be made.
    if (pixelScale_ > 1.01f) {
        pixels = SvgRasterizer::Load(path, static_cast<int>(std::lround(native->w * pixelScale_)),
                                     static_cast<int>(std::lround(native->h * pixelScale_)), error);
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, pixels ? pixels.get() : native.get()));
    if (!texture) {
        Log::Warning("Sprite '" + std::string(name) + "': " + SDL_GetError());
        return std::nullopt;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);  // smooth when scaled or turned
    SDL_Surface* raster = pixels ? pixels.get() : native.get();
    // Opacity, visible part and core are measured once on the raster of the art's own size and
    // kept as fractions, so they can be used with rasters of other sizes.
    textures_.push_back({std::move(texture), path, IsOpaque(native.get()), ContentOf(native.get()), OpaqueCoreOf(native.get()),
                         raster->w, raster->h, frame_});
    info.texture = static_cast<int>(textures_.size());
    return info;
}

// Looks up the raster of a sprite at exactly w by h, or makes it once the size has held for some
// frames; now skips that wait. Null tells TextureFor to use something else.
SDL_Texture* SdlRenderBackend::SizedTexture(int sprite, int w, int h, bool now) {
    if (w <= 0 || h <= 0 || w > 2048 || h > 2048) return nullptr;
    const SizeKey key{sprite, w, h};
    if (auto it = sized_.find(key); it != sized_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture.get();
    }
    if (!now && !Steady(key)) return nullptr;
    // No new raster while the cache is full; ReleaseUnused has to make room first. Sizes already
    // cached were returned above.
    if (sized_.size() >= kMaxSized) return nullptr;
    std::string error;
    SurfacePtr pixels = SvgRasterizer::Load(textures_[sprite - 1].file, w, h, error);
    ++rasterized_;
    if (!pixels) return nullptr;
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, pixels.get()));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_Texture* raw = texture.get();
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    // The same number is stored with the entry, and ReleaseUnused takes it off again, so the total
    // matches what is in the cache.
    sizedBytes_ += bytes;
    sized_[key] = {std::move(texture), frame_, bytes};
    return raw;
}

}  // namespace platform::sdl
