/*
 * Works out a pixel size from the opening svg tag alone, by text search instead of XML parsing.
 * FromFile feeds the head of a file to FromText, which prefers width and height and falls back to
 * the viewBox. The pieces of text passed between the helpers are views into the caller's string,
 * so they must not outlive it.
 */
#include "platform/render/SvgSize.h"

#include <charconv>
#include <fstream>
#include <string>

namespace platform {
namespace {

// The value of attribute `name` inside the tag text `tag`.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    // A hit counts only at the start or after whitespace, and before an equals sign, so "width" is
    // not taken from stroke-width="2"; a rejected hit moves the search on by one character.
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const bool startsWord = at == 0 || tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' || tag[at - 1] == '\r';
        std::size_t p = at + name.size();
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (!startsWord || p >= tag.size() || tag[p] != '=') continue;
        ++p;
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) continue;
        const char quote = tag[p];
        const std::size_t end = tag.find(quote, p + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(p + 1, end - p - 1);
    }
    return std::nullopt;
}

// A plain or "px" length; anything else (%, em, mm...) is not a pixel size.
std::optional<float> Length(std::string_view v) {
    float out = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    if (ec != std::errc()) return std::nullopt;
    const std::string_view unit = v.substr(static_cast<std::size_t>(end - v.data()));
    // The negated test also turns away NaN, which from_chars accepts; "50%" parses as 50 but
    // leaves "%" and is refused.
    if (!(unit.empty() || unit == "px") || !(out > 0)) return std::nullopt;
    return out;
}

}  // namespace

std::optional<Vec2> SvgSize::FromText(std::string_view svg) {
    const std::size_t open = svg.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    const std::size_t close = svg.find('>', open);
    const std::string_view tag = svg.substr(open + 4, close == std::string_view::npos ? std::string_view::npos : close - open - 4);
    const auto w = Attribute(tag, "width"), h = Attribute(tag, "height");
    // Both must be pixel lengths: width="100%" sends even a good height to the viewBox.
    if (w && h) {
        const auto lw = Length(*w), lh = Length(*h);
        if (lw && lh) return Vec2{*lw, *lh};
    }
    if (const auto box = Attribute(tag, "viewBox")) {
        float v[4] = {};
        const char* p = box->data();
        const char* end = p + box->size();
        for (float& f : v) {
            while (p < end && (*p == ' ' || *p == ',')) ++p;
            const auto [next, ec] = std::from_chars(p, end, f);
            if (ec != std::errc()) return std::nullopt;
            p = next;
        }
        // "0 0 64 32" gives 64 by 32; the first two numbers, the origin, are read only to get past
        // them.
        if (v[2] > 0 && v[3] > 0) return Vec2{v[2], v[3]};
    }
    return std::nullopt;
}

std::optional<Vec2> SvgSize::FromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string head(4096, '\0');  // the root element sits at the top
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return FromText(head);
}

}  // namespace platform
