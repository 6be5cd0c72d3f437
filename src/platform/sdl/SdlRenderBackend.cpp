#include "platform/sdl/SdlRenderBackend.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Log.h"
#include "platform/sdl/SvgRasterizer.h"

namespace platform::sdl {
namespace {

constexpr float kHalfW = kReferenceWidth / 2, kHalfH = kReferenceHeight / 2;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }
// Reference units (origin centre, y up) to logical pixels (origin top left, y down).
SDL_FPoint ToScreen(Vec2 p) { return {p.x + kHalfW, kHalfH - p.y}; }

// The four corners of the part `part` (fractions) of a quad, rotation included.
void Corners(const Quad& q, const Rect& part, SDL_FPoint out[4]) {
    const Rect b = q.Bounds();
    const float x0 = b.x + part.x * b.width, x1 = x0 + part.width * b.width;
    const float y0 = b.y + part.y * b.height, y1 = y0 + part.height * b.height;
    const Vec2 c[4] = {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};  // TL, TR, BR, BL
    const float rad = q.rotation * std::numbers::pi_v<float> / 180.0f, cs = std::cos(rad), sn = std::sin(rad);
    for (int i = 0; i < 4; ++i) {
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

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, AssetLocator assets, std::filesystem::path fontFile)
    : renderer_(renderer), assets_(std::move(assets)), text_(renderer, std::move(fontFile)) {
    SDL_RenderSetLogicalSize(renderer_, static_cast<int>(kReferenceWidth), static_cast<int>(kReferenceHeight));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    UpdatePixelScale();
}

void SdlRenderBackend::UpdatePixelScale() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
    pixelScale_ = std::max(0.25f, std::min(w / kReferenceWidth, h / kReferenceHeight));
}

void SdlRenderBackend::BeginFrame(Color clear) {
    UpdatePixelScale();
    text_.NextFrame();
    ++frame_;
    askedLastFrame_.swap(askedThisFrame_);
    askedThisFrame_.clear();
    if (sized_.size() > kMaxSized / 2) {
        std::erase_if(sized_, [this](const auto& e) { return frame_ - e.second.lastUsed > kKeepSizedFrames; });
    }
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
    const SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);  // an opaque fill needs no blending
    SDL_FRect all{0, 0, kReferenceWidth, kReferenceHeight};
    SDL_RenderFillRectF(renderer_, &all);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderBackend::SetClip(const Rect& clip) {
    const SDL_FPoint tl = ToScreen({clip.x, clip.yMax()});
    SDL_Rect r{static_cast<int>(std::floor(tl.x)), static_cast<int>(std::floor(tl.y)),
               static_cast<int>(std::ceil(clip.width)), static_cast<int>(std::ceil(clip.height))};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderBackend::ClearClip() { SDL_RenderSetClipRect(renderer_, nullptr); }

void SdlRenderBackend::Copy(SDL_Texture* texture, const SDL_Rect* src, const Quad& quad, const Rect& part) {
    // The part's unrotated rectangle on screen, turned about the quad's
    // pivot (SDL turns clockwise on a y-down screen: our anticlockwise
    // degrees negated).
    const Rect b = quad.Bounds();
    const float x0 = b.x + part.x * b.width, y1 = b.y + (part.y + part.height) * b.height;
    const SDL_FPoint tl = ToScreen({x0, y1});
    const SDL_FRect dst{tl.x, tl.y, part.width * b.width, part.height * b.height};
    const int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
    if (quad.rotation == 0.0f) {
        SDL_RenderCopyExF(renderer_, texture, src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    const SDL_FPoint pivot = ToScreen(quad.position);
    const SDL_FPoint centre{pivot.x - dst.x, pivot.y - dst.y};
    SDL_RenderCopyExF(renderer_, texture, src, &dst, -static_cast<double>(quad.rotation), &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderBackend::DrawSprite(const SpriteInfo& sprite, const Quad& quad, Color tint, const Rect& source) {
    if (sprite.texture <= 0 || static_cast<std::size_t>(sprite.texture) > textures_.size()) return;
    if (source.width <= 0 || source.height <= 0 || tint.a <= 0) return;
    SDL_Texture* texture = textures_[sprite.texture - 1].texture.get();
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    if (quad.rotation == 0.0f) {
        const int w = static_cast<int>(std::lround(quad.size.x * pixelScale_));
        const int h = static_cast<int>(std::lround(quad.size.y * pixelScale_));
        if ((std::abs(w - tw) > 1 || std::abs(h - th) > 1)) {
            if (SDL_Texture* exact = SizedTexture(sprite.texture, w, h)) {
                texture = exact;
                SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
            }
        }
    }
    // Fractions from the lower left to texture pixels from the top left.
    const SDL_Rect src{static_cast<int>(std::lround(source.x * tw)),
                       static_cast<int>(std::lround((1.0f - source.y - source.height) * th)),
                       std::max(1, static_cast<int>(std::lround(source.width * tw))),
                       std::max(1, static_cast<int>(std::lround(source.height * th)))};
    const SDL_Color c = ToSdl(tint);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // Opaque art at full alpha needs no blending (a plain copy in software).
    const bool opaque = textures_[sprite.texture - 1].opaque && c.a == 255 && quad.rotation == 0.0f;
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    Copy(texture, &src, quad, source);
}

void SdlRenderBackend::DrawRect(const Quad& quad, Color color) {
    if (color.a <= 0) return;
    const SDL_Color c = ToSdl(color);
    if (quad.rotation == 0.0f) {
        const Rect b = quad.Bounds();
        const SDL_FPoint tl = ToScreen({b.x, b.yMax()});
        const SDL_FRect r{tl.x, tl.y, b.width, b.height};
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &r);
        return;
    }
    SDL_FPoint p[4];
    Corners(quad, {0, 0, 1, 1}, p);
    const SDL_Vertex v[4] = {{p[0], c, {0, 0}}, {p[1], c, {0, 0}}, {p[2], c, {0, 0}}, {p[3], c, {0, 0}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
}

void SdlRenderBackend::DrawText(std::string_view utf8, const TextStyle& style, const Quad& box) {
    if (utf8.empty() || style.color.a <= 0) return;
    const float s = pixelScale_;
    const int px = std::max(1, static_cast<int>(std::lround(style.fontSize * s)));
    const int outline = style.outline ? std::max(1, static_cast<int>(std::lround(style.outlineWidth * s))) : 0;
    const int wrap = style.wrap && box.size.x > 0 ? static_cast<int>(box.size.x * s) : 0;
    const int spacing = static_cast<int>(std::lround(style.letterSpacing * s));
    const SdlTextCache::Entry* e = text_.Get(utf8, px, ToSdl(style.color), outline, ToSdl(style.outlineColor),
                                             WrappedAlign(style.anchor), spacing != 0 ? 0 : wrap, spacing);
    if (!e) return;
    const float w = e->width / s, h = e->height / s;
    // Place the text block inside the box by the anchor, in the box's own
    // (unrotated) frame, then turn it with the box about the box's pivot.
    const Rect b = box.Bounds();
    const int col = static_cast<int>(style.anchor) % 3, row = static_cast<int>(style.anchor) / 3;
    const float x = col == 0 ? b.x : col == 1 ? b.x + (b.width - w) / 2 : b.xMax() - w;
    const float y = row == 0 ? b.yMax() - h : row == 1 ? b.y + (b.height - h) / 2 : b.y;
    Quad q;
    q.position = box.position;
    q.size = {w, h};
    q.pivot = {w > 0 ? (box.position.x - x) / w : 0.5f, h > 0 ? (box.position.y - y) / h : 0.5f};
    q.rotation = box.rotation;
    SDL_SetTextureColorMod(e->texture.get(), 255, 255, 255);
    SDL_SetTextureAlphaMod(e->texture.get(), 255);
    Copy(e->texture.get(), nullptr, q, {0, 0, 1, 1});
}

void SdlRenderBackend::DrawLine(std::span<const Vec2> points, float width, Color color) {
    if (points.size() < 2 || width <= 0 || color.a <= 0) return;
    const SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    v.reserve((points.size() - 1) * 4);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 a = points[i], b = points[i + 1];
        const float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
        if (len <= 0) continue;
        const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
        const int base = static_cast<int>(v.size());
        for (Vec2 p : {Vec2{a.x + nx, a.y + ny}, Vec2{b.x + nx, b.y + ny}, Vec2{b.x - nx, b.y - ny}, Vec2{a.x - nx, a.y - ny}}) {
            v.push_back({ToScreen(p), c, {0, 0}});
        }
        for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
    }
    if (!v.empty()) SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

void SdlRenderBackend::EndFrame() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (beforePresent_) beforePresent_();
    if (present_) SDL_RenderPresent(renderer_);
}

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
    SpriteInfo info{0, static_cast<float>(native->w), static_cast<float>(native->h)};
    SurfacePtr pixels;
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
    textures_.push_back({std::move(texture), path, IsOpaque(native.get())});
    info.texture = static_cast<int>(textures_.size());
    return info;
}

SDL_Texture* SdlRenderBackend::SizedTexture(int sprite, int w, int h) {
    if (w <= 0 || h <= 0 || w > 2048 || h > 2048) return nullptr;
    const SizeKey key{sprite, w, h};
    if (auto it = sized_.find(key); it != sized_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture.get();
    }
    askedThisFrame_.insert(key);
    if (!askedLastFrame_.count(key) || sized_.size() >= kMaxSized) return nullptr;
    std::string error;
    SurfacePtr pixels = SvgRasterizer::Load(textures_[sprite - 1].file, w, h, error);
    if (!pixels) return nullptr;
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, pixels.get()));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_Texture* raw = texture.get();
    sized_[key] = {std::move(texture), frame_};
    return raw;
}

}  // namespace platform::sdl
