#include "platform/sdl/SdlTextCache.h"

#include <SDL2/SDL_ttf.h>

#include "platform/Log.h"

namespace platform::sdl {
namespace {

Uint32 Pack(SDL_Color c) { return (Uint32(c.r) << 24) | (Uint32(c.g) << 16) | (Uint32(c.b) << 8) | c.a; }

}  // namespace

std::size_t SdlTextCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::string>{}(k.text);
    for (std::size_t v : {std::size_t(k.pixelSize), std::size_t(k.outline), std::size_t(k.align), std::size_t(k.wrap),
                          std::size_t(k.color), std::size_t(k.outlineColor)}) {
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    }
    return h;
}

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, std::filesystem::path fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {}

TTF_Font* SdlTextCache::FontFor(int pixelSize, int outline) {
    auto key = std::make_pair(pixelSize, outline);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second.get();
    FontPtr font(fontFile_.empty() ? nullptr : TTF_OpenFont(fontFile_.c_str(), pixelSize));
    if (!font) {
        if (!fontErrorLogged_) {
            Log::Error("Text: cannot open font '" + fontFile_.string() + "' (" + TTF_GetError() +
                       "); labels are not drawn. Install fonts-ipafont-gothic (scripts/setup.sh)");
            fontErrorLogged_ = true;
        }
        return nullptr;
    }
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(font.get(), outline);
    return fonts_.emplace(key, std::move(font)).first->second.get();
}

void SdlTextCache::NextFrame() {
    ++frame_;
    if (entries_.size() <= static_cast<std::size_t>(kSoftLimit)) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

const SdlTextCache::Entry* SdlTextCache::Get(std::string_view text, int pixelSize, SDL_Color color, int outlinePixels,
                                             SDL_Color outlineColor, int align, int wrapPixels) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    Key key{std::string(text), pixelSize, std::max(0, outlinePixels), align, std::max(0, wrapPixels), Pack(color),
            outlinePixels > 0 ? Pack(outlineColor) : 0u};
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* fill = FontFor(pixelSize, 0);
    if (!fill) return nullptr;
    TTF_SetFontWrappedAlign(fill, align);
    const Uint32 wrap = static_cast<Uint32>(key.wrap);
    SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(fill, key.text.c_str(), color, wrap));
    if (!surface) return nullptr;
    if (key.outline > 0) {
        // The outline is the same text in an outlined font, drawn under the
        // fill, which sits `outline` pixels in from its corner.
        TTF_Font* rim = FontFor(pixelSize, key.outline);
        SurfacePtr back(rim ? (TTF_SetFontWrappedAlign(rim, align),
                               TTF_RenderUTF8_Blended_Wrapped(rim, key.text.c_str(), outlineColor, wrap))
                            : nullptr);
        if (back) {
            SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_BLEND);
            SDL_Rect at{key.outline, key.outline, surface->w, surface->h};
            SDL_BlitSurface(surface.get(), nullptr, back.get(), &at);
            surface = std::move(back);
        }
    }
    Entry entry;
    entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!entry.texture) return nullptr;
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    entry.width = surface->w;
    entry.height = surface->h;
    entry.lastUsed = frame_;
    return &entries_.emplace(std::move(key), std::move(entry)).first->second;
}

}  // namespace platform::sdl
