/*
 * Turns label text into SDL textures and keeps them for reuse, keyed by text, size, colours,
 * outline, alignment, wrap and spacing. A request that misses the cache picks a font face, breaks
 * the text into lines, renders the fill, lays it over an outline if one is wanted, and uploads the
 * result. Font faces and label textures are both stamped with the shared frame counter, which
 * NextFrame advances and eviction compares. Measuring and size fitting use the same faces but make
 * no texture.
 */
#include "platform/sdl/SdlTextCache.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "platform/core/Log.h"

namespace platform::sdl {
namespace {

// Puts red in the top byte and alpha in the lowest, so opaque red packs to 0xFF0000FF.
Uint32 Pack(SDL_Color c) { return (Uint32(c.r) << 24) | (Uint32(c.g) << 16) | (Uint32(c.b) << 8) | c.a; }

// The code points of a UTF-8 line; malformed bytes read as U+FFFD.
std::vector<Uint32> CodePoints(std::string_view s) {
    std::vector<Uint32> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte gives the sequence length: 0xE3 >> 4 is 14, so three bytes. A stray
        // continuation byte (0x80 to 0xBF) or anything from 0xF8 up gives 0, which marks it
        // malformed.
        const int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        Uint32 cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        // A sequence cut off by the end of the string is rejected here, before the loop below
        // could read past it.
        bool ok = len > 0 && i + static_cast<std::size_t>(len) <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            ok = (c >> 6) == 2;
            cp = (cp << 6) | (c & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // After a malformed sequence only one byte is skipped, so decoding picks up again at the
        // next valid lead byte. E3 81 41 reads as U+FFFD, U+FFFD, 'A'.
        i += ok ? static_cast<std::size_t>(len) : 1;
    }
    return out;
}

// Whether every letter of `text` is one a Latin font sets: nothing from the
// CJK blocks, kana or the full-width forms.
bool LatinOnly(std::string_view text) {
    for (Uint32 cp : CodePoints(text)) {
        // Everything from this value up counts, including emoji and the U+FFFD of malformed bytes,
        // so such text is set in the main font as a whole.
        if (cp >= 0x2E80) return false;
    }
    return true;
}

// Where a line may break before code point `cp` that follows `previous`:
// after a space, or between two letters of a script written without spaces.
bool BreakBefore(Uint32 previous, Uint32 cp) {
    if (previous == ' ') return true;
    // One such letter on either side is enough, so a Latin word may be parted from a CJK letter
    // next to it, but not split inside.
    return previous >= 0x2E80 || cp >= 0x2E80;
}

// Encodes the half-open range [from, to) back to UTF-8, undoing CodePoints: U+3042 becomes E3 81
// 82.
std::string Utf8(const std::vector<Uint32>& cps, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to; ++i) {
        const Uint32 c = cps[i];
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace

// Fills each line greedily, letter by letter. With every character 10 wide and wrap 40, "aa bb"
// reaches 50 at the last b, goes back to the break after the space, and gives "aa\nbb". A wrap of
// zero or less leaves the text as it is.
std::string SdlTextCache::BreakLines(TTF_Font* font, const std::string& text, int wrap) {
    if (wrap <= 0) return text;
    const std::vector<Uint32> cps = CodePoints(text);
    std::string out;
    std::size_t lineStart = 0;
    // Measures the whole run each time instead of adding up advances, so kerning between letters
    // is counted.
    auto width = [&](std::size_t from, std::size_t to) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, Utf8(cps, from, to).c_str(), &w, &h);
        return w;
    };
    auto emit = [&](std::size_t from, std::size_t to) {
        // A line broken at a space does not keep the space at its end.
        std::size_t end = to;
        while (end > from && cps[end - 1] == ' ') --end;
        out += Utf8(cps, from, end);
    };
    std::size_t lastBreak = 0;  // 0: no break opportunity on this line yet
    for (std::size_t i = 0; i < cps.size(); ++i) {
        if (cps[i] == '\n') {
            // Spaces that follow an explicit newline are kept as indentation, unlike those skipped
            // after a wrap below.
            emit(lineStart, i);
            out += '\n';
            lineStart = i + 1;
            lastBreak = 0;
            continue;
        }
        if (i > lineStart && BreakBefore(cps[i - 1], cps[i])) lastBreak = i;
        // A space never forces a break, since emit trims it if the line ends there.
        if (cps[i] == ' ' || width(lineStart, i + 1) <= wrap) continue;
        // This letter does not fit: break at the last chance, else here.
        const std::size_t at = lastBreak > lineStart ? lastBreak : (i > lineStart ? i : i + 1);
        // When even the first letter of a line is wider than wrap, `at` is i + 1: the letter gets
        // a line to itself and the loop still moves forward.
        emit(lineStart, at);
        out += '\n';
        lineStart = at;
        while (lineStart < cps.size() && cps[lineStart] == ' ') ++lineStart;
        lastBreak = 0;
        // Happens only after such a lone letter: the loop resumes at the first letter of the new
        // line, past any skipped spaces.
        if (lineStart > i) i = lineStart - 1;
    }
    if (lineStart < cps.size()) emit(lineStart, cps.size());
    return out;
}

// Mixes each field into the running hash with shifts, so equal numbers in different fields lead to
// different results. Negative values simply wrap when cast.
std::size_t SdlTextCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::string>{}(k.text);
    for (std::size_t v : {std::size_t(k.pixelSize), std::size_t(k.outline), std::size_t(k.align), std::size_t(k.wrap),
                          std::size_t(k.spacing), std::size_t(k.latin),
                          std::size_t(k.color), std::size_t(k.outlineColor)}) {
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    }
    return h;
}

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, std::filesystem::path fontFile, std::filesystem::path latinFontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)), latinFontFile_(std::move(latinFontFile)) {}

// Looks for an open face first, then resizes or closes an old one if the limit is reached, then
// opens the file. The cache owns the returned face, and a later call for another size may resize
// or close it, so callers must finish with one face before asking for the next.
TTF_Font* SdlTextCache::FontFor(int pixelSize, int outline, bool latin) {
    // Without a Latin font file both kinds of request share one key, so the same face is not
    // opened twice.
    latin = latin && !latinFontFile_.empty();
    auto key = std::make_tuple(pixelSize, outline, latin);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.font.get();
    }
    if (fonts_.size() >= kMaxFaces) {
        // Resize the face of the same font used longest ago rather than
        // open another.
        auto oldest = fonts_.end();
        for (auto f = fonts_.begin(); f != fonts_.end(); ++f) {
            // Resizing cannot change the font file, so only faces of the wanted font qualify.
            if (std::get<2>(f->first) != latin) continue;
            if (oldest == fonts_.end() || f->second.lastUsed < oldest->second.lastUsed) oldest = f;
        }
        if (oldest != fonts_.end()) {
            FontPtr font = std::move(oldest->second.font);
            fonts_.erase(oldest);
            // The face was taken out of the map because its key changes with its size. If resizing
            // fails, control falls through to opening the file anew.
            if (TTF_SetFontSize(font.get(), pixelSize) == 0) {
                // Set even when zero, because the reused face may still carry the outline of its
                // former key.
                TTF_SetFontOutline(font.get(), outline);
                return fonts_.emplace(key, Face{std::move(font), frame_}).first->second.font.get();
            }
        } else {
            // Only faces of the other font: close the one used longest ago.
            fonts_.erase(std::min_element(fonts_.begin(), fonts_.end(), [](const auto& x, const auto& y) {
                return x.second.lastUsed < y.second.lastUsed;
            }));
        }
    }
    const std::filesystem::path& file = latin ? latinFontFile_ : fontFile_;
    FontPtr font(file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelSize));
    // Falls back to the main font when the Latin file does not open. The second call passes false,
    // so this recurses once at most.
    if (!font && latin) return FontFor(pixelSize, outline, false);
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
    return fonts_.emplace(key, Face{std::move(font), frame_}).first->second.font.get();
}

int SdlTextCache::WidestLine(std::string_view text, int pixelSize, int outlinePixels) {
    if (text.empty() || pixelSize <= 0) return 0;
    TTF_Font* font = FontFor(pixelSize, 0, LatinOnly(text));
    if (!font) return 0;
    int widest = 0;
    std::size_t from = 0;
    for (;;) {
        const std::size_t to = text.find('\n', from);
        const std::string line(text.substr(from, to == std::string_view::npos ? std::string_view::npos : to - from));
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
        if (to == std::string_view::npos) break;
        from = to + 1;
    }
    return widest + 2 * std::max(0, outlinePixels);
}

// Shrinks text that is too wide, but not below half its size, so at that floor it may still
// overflow. Size 40 measuring 300 for a width of 200 starts at 40 * 200 / 300 = 26 and steps down
// from there, stopping at 20.
int SdlTextCache::FitPixelSize(std::string_view text, int pixelSize, int outlinePixels, int widthPixels) {
    if (text.empty() || pixelSize <= 1 || widthPixels <= 0) return pixelSize;
    auto key = std::make_tuple(std::string(text), pixelSize, outlinePixels, widthPixels);
    if (auto it = fitted_.find(key); it != fitted_.end()) return it->second;
    // The remembered sizes can be measured again, so the table is simply emptied when full.
    if (fitted_.size() >= static_cast<std::size_t>(kHardLimit)) fitted_.clear();
    int px = pixelSize;
    const int smallest = std::max(1, pixelSize / 2);
    if (const int w = WidestLine(text, px, outlinePixels); w > widthPixels) {
        // Widths grow about linearly with the size: start there, then step
        // down to the first size that fits.
        px = std::max(smallest, std::min(px - 1, static_cast<int>(static_cast<long long>(px) * widthPixels / w)));
        while (px > smallest && WidestLine(text, px, outlinePixels) > widthPixels) --px;
    }
    fitted_.emplace(std::move(key), px);
    return px;
}

// Advances the clock that every lastUsed stamp refers to. Stale labels are dropped only while the
// cache is above its soft limit, and an entry pointer from an earlier frame may dangle afterwards.
void SdlTextCache::NextFrame() {
    ++frame_;
    if (entries_.size() <= static_cast<std::size_t>(kSoftLimit)) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            // Must match the amount Get added for this entry, or the byte total drifts.
            bytes_ -= static_cast<std::size_t>(it->second.width) * it->second.height * 4;
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

// Evicts the label used longest ago until both the count and byte limits hold. Labels used in the
// current frame are exempt because their pointers may still be in use, so one crowded frame can
// exceed the limits.
void SdlTextCache::Trim() {
    while (entries_.size() > static_cast<std::size_t>(kHardLimit) || bytes_ > kMaxBytes) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->second.lastUsed < frame_ && (oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed)) {
                oldest = it;
            }
        }
        if (oldest == entries_.end()) return;  // all of this frame: kept
        bytes_ -= static_cast<std::size_t>(oldest->second.width) * oldest->second.height * 4;
        entries_.erase(oldest);
    }
}

// Returns null for empty text, a size of zero or less, no usable font, or a failed render or
// upload. Failures are not stored, so the next call tries again.
const SdlTextCache::Entry* SdlTextCache::Get(std::string_view text, int pixelSize, SDL_Color color, int outlinePixels,
                                             SDL_Color outlineColor, int align, int wrapPixels, int spacingPixels) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    // Values that cannot affect the picture are normalized: without an outline its colour is
    // stored as 0, so labels differing only in that share one texture.
    Key key{std::string(text), pixelSize,  std::max(0, outlinePixels), align, std::max(0, wrapPixels), spacingPixels,
            LatinOnly(text),   Pack(color), outlinePixels > 0 ? Pack(outlineColor) : 0u};
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* fill = FontFor(pixelSize, 0, key.latin);
    if (!fill) return nullptr;
    // Alignment is a setting of the shared face, so it is set again for each label; otherwise the
    // previous label's would remain.
    TTF_SetFontWrappedAlign(fill, align);
    // The lines break once, by the fill's letters; the outline, whose letters
    // are wider, is set on the same lines (wrap 0: breaks at '\n' only).
    const std::string lines = key.spacing != 0 ? key.text : BreakLines(fill, key.text, key.wrap);
    auto render = [&](TTF_Font* font, SDL_Color c) {
        return key.spacing != 0 ? RenderSpaced(font, lines, c, align, key.spacing)
                                : SurfacePtr(TTF_RenderUTF8_Blended_Wrapped(font, lines.c_str(), c, 0));
    };
    // The fill is rendered before the outlined face is requested, since that request may resize or
    // close this one.
    SurfacePtr surface = render(fill, color);
    if (!surface) return nullptr;
    if (key.outline > 0) {
        // The outline is the same text in an outlined font, drawn under the
        // fill, which sits `outline` pixels in from its corner.
        TTF_Font* rim = FontFor(pixelSize, key.outline, key.latin);
        if (rim) TTF_SetFontWrappedAlign(rim, align);
        // If the outlined face or its render fails, the label is kept with its fill alone.
        SurfacePtr back = rim ? render(rim, outlineColor) : nullptr;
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
    bytes_ += static_cast<std::size_t>(entry.width) * entry.height * 4;
    Entry* added = &entries_.emplace(std::move(key), std::move(entry)).first->second;
    Trim();  // never drops `added`: it is this frame's
    return added;
}

}  // namespace platform::sdl

namespace platform::sdl {

// Works in two passes: the first gives each glyph its x and measures the lines, the second draws
// them on one surface. With advances 10 and 12 and spacing 3, the glyphs sit at 0 and 13, and no
// spacing follows the last.
SurfacePtr SdlTextCache::RenderSpaced(TTF_Font* font, const std::string& text, SDL_Color color, int align, int spacing) {
    struct Glyph {
        Uint32 cp;
        int x;
    };
    std::vector<std::vector<Glyph>> lines(1);
    std::vector<int> widths(1, 0), extents(1, 0);
    for (Uint32 cp : CodePoints(text)) {
        if (cp == '\n') {
            lines.emplace_back();
            widths.push_back(0);
            extents.push_back(0);
            continue;
        }
        int minx, maxx, miny, maxy, advance = 0;
        // A code point whose metrics cannot be read takes no room and adds no spacing.
        if (TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) continue;
        int& w = widths.back();
        if (!lines.back().empty()) w += spacing;
        lines.back().push_back({cp, w});
        // A glyph may reach past its advance (bold letters, the outline):
        // the line is as wide as its last glyph's ink.
        extents.back() = std::max(extents.back(), w + std::max(advance, maxx) + TTF_GetFontOutline(font) * 2);
        w += advance;
    }
    const int lineSkip = TTF_FontLineSkip(font);
    // There is at least one line, so the maximum exists; the floor of 1 keeps the surface valid
    // when no glyph was placed.
    const int width = std::max(1, *std::max_element(extents.begin(), extents.end()));
    const int height = std::max(1, lineSkip * static_cast<int>(lines.size()));
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out) return nullptr;
    // Starts from the text colour at zero alpha, not black, so blending the soft glyph edges onto
    // it does not darken them.
    SDL_FillRect(out.get(), nullptr, SDL_MapRGBA(out->format, color.r, color.g, color.b, 0));
    for (std::size_t l = 0; l < lines.size(); ++l) {
        // Lines are aligned within the widest one: at width 100, a line of 60 is moved 20 when
        // centred and 40 when right-aligned.
        const int free = width - extents[l];
        const int offset = align == TTF_WRAPPED_ALIGN_CENTER ? free / 2 : align == TTF_WRAPPED_ALIGN_RIGHT ? free : 0;
        for (const Glyph& g : lines[l]) {
            SurfacePtr glyph(TTF_RenderGlyph32_Blended(font, g.cp, color));
            // A glyph that fails to render leaves a gap, as the positions were fixed in the first
            // pass.
            if (!glyph) continue;
            SDL_SetSurfaceBlendMode(glyph.get(), SDL_BLENDMODE_BLEND);
            SDL_Rect at{offset + g.x, static_cast<int>(l) * lineSkip, glyph->w, glyph->h};
            SDL_BlitSurface(glyph.get(), nullptr, out.get(), &at);
        }
    }
    return out;
}

}  // namespace platform::sdl
