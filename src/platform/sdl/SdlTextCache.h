#pragma once
// Label textures rendered with SDL_ttf, cached by everything that changes
// their pixels (text, pixel size, colours, outline, alignment, wrap width), so
// a label that does not change costs one texture copy per frame.
//
// Contract:
//  - Get returns a texture with its pixel size, or null for empty text or a
//    font that cannot render it (logged once per font problem).
//  - Entries unused for kKeepFrames frames are dropped once the cache holds
//    more than kSoftLimit textures; a counting label therefore never grows
//    the cache without bound. Past kHardLimit textures or kMaxBytes of
//    pixels the least recently used go at once (never one of this frame's).
//  - At most kMaxFaces font faces are open: a label that zooms through
//    every pixel size resizes the least recently used face instead of
//    opening one per size (each face holds its own glyph cache).
//  - Needs TTF_Init (SdlLibraries) for its whole life.
#include <SDL2/SDL.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "platform/render/RenderTypes.h"
#include "platform/sdl/SdlHandles.h"

namespace platform::sdl {

class SdlTextCache {
public:
    static constexpr int kSoftLimit = 256;
    static constexpr int kHardLimit = 512;
    static constexpr std::size_t kMaxBytes = 8u << 20;
    static constexpr std::uint64_t kKeepFrames = 120;
    static constexpr std::size_t kMaxFaces = 6;

    // `latinFontFile`: a proportional font for texts written in Latin letters
    // only (English); empty sets every text in `fontFile`.
    SdlTextCache(SDL_Renderer* renderer, std::filesystem::path fontFile, std::filesystem::path latinFontFile = {});

    struct Entry {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };
    // `pixelSize`, `outlinePixels` and `spacingPixels` are in output pixels;
    // `wrapPixels` 0 breaks lines only at '\n'. Spaced text (spacing not 0)
    // is set glyph by glyph and breaks only at '\n'. Wrapped lines break
    // where the fill's letters fill the width, and the outline follows the
    // same breaks. A text of Latin letters only is set in the Latin font.
    const Entry* Get(std::string_view text, int pixelSize, SDL_Color color, int outlinePixels, SDL_Color outlineColor,
                     int align, int wrapPixels, int spacingPixels = 0);
    // The width in pixels of the widest line of `text` (broken at '\n'
    // only) at `pixelSize`, its outline included; 0 when no font renders it.
    int WidestLine(std::string_view text, int pixelSize, int outlinePixels);
    // The largest pixel size up to `pixelSize`, and not below half of it, at
    // which every line of `text` fits `widthPixels`; remembered per text.
    int FitPixelSize(std::string_view text, int pixelSize, int outlinePixels, int widthPixels);
    // Marks a frame boundary for the eviction clock.
    void NextFrame();

    const std::filesystem::path& fontFile() const { return fontFile_; }
    std::size_t size() const { return entries_.size(); }
    // Pixel bytes held by the cached textures, and the font faces open.
    std::size_t bytes() const { return bytes_; }
    std::size_t faces() const { return fonts_.size(); }

private:
    TTF_Font* FontFor(int pixelSize, int outline, bool latin);
    // `text` with a '\n' wherever a line must break to fit `wrap` pixels.
    static std::string BreakLines(TTF_Font* font, const std::string& text, int wrap);
    // Lines set glyph by glyph with `spacing` extra pixels between letters.
    SurfacePtr RenderSpaced(TTF_Font* font, const std::string& text, SDL_Color color, int align, int spacing);
    struct Key {
        std::string text;
        int pixelSize, outline, align, wrap, spacing;
        bool latin;
        Uint32 color, outlineColor;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    // FitPixelSize's answers: text, size, outline and width to the size.
    std::map<std::tuple<std::string, int, int, int>, int> fitted_;

    SDL_Renderer* renderer_;
    std::filesystem::path fontFile_;
    std::filesystem::path latinFontFile_;
    // Drops least recently used entries (not this frame's) until the limits hold.
    void Trim();
    struct Face {
        FontPtr font;
        std::uint64_t lastUsed = 0;
    };
    std::map<std::tuple<int, int, bool>, Face> fonts_;  // by pixel size, outline and Latin font
    std::size_t bytes_ = 0;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::uint64_t frame_ = 0;
    bool fontErrorLogged_ = false;
};

}  // namespace platform::sdl
