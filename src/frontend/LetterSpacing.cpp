/*
 * Spreads a label's letters by a spacing given in hundredths of the font size. There are two ways:
 * Apply sets the Text's own letterSpacing, while ModifyMesh shifts finished vertices through
 * ModifyVertices. The latter walks the text and the mesh side by side, so its glyph index must
 * advance for each character that owns vertices, even those that are not moved.
 */
#include "frontend/LetterSpacing.h"

#include <regex>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

constexpr std::size_t kVerticesPerCharacter = 6;

// The share of a line's added width that is taken back on the left: none for left alignment, half
// for centred, all for right.
float AlignmentFactor(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft: case TextAnchor::MiddleLeft: case TextAnchor::LowerLeft: return 0.0f;
        case TextAnchor::UpperCenter: case TextAnchor::MiddleCenter: case TextAnchor::LowerCenter: return 0.5f;
        default: return 1.0f;
    }
}

// The character spans of the tags in `line`, [start, end) pairs.
std::vector<std::pair<std::size_t, std::size_t>> Tags(std::string_view line) {
    // Static, so the pattern is compiled once and not for each line.
    static const std::regex pattern(LetterSpacing::SupportedTagRegexPattersn);
    std::vector<std::pair<std::size_t, std::size_t>> tags;
    const std::string s(line);
    for (auto it = std::sregex_iterator(s.begin(), s.end(), pattern); it != std::sregex_iterator(); ++it) {
        tags.emplace_back(static_cast<std::size_t>(it->position()), static_cast<std::size_t>(it->position() + it->length()));
    }
    return tags;
}

// Characters (UTF-8 code points) in `bytes`; each is one glyph of the mesh.
std::size_t Characters(std::string_view bytes) {
    std::size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx; counting only the others gives one per
    // character, so a three-byte kana counts as 1.
    for (unsigned char c : bytes) n += (c & 0xC0) != 0x80;
    return n;
}

std::size_t CharacterLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

// An unchanged value returns early, so after a change of font size alone Apply has to be called
// directly to rescale the spacing.
void LetterSpacing::SetSpacing(float value) {
    if (value == m_spacing) return;
    m_spacing = value;
    Apply();
}

void LetterSpacing::Apply() {
    Text* text = GetComponent<Text>();
    if (!text) {
        Log::Warning("LetterSpacing: Missing Text component");
        return;
    }
    text->letterSpacing = m_spacing * text->fontSize / 100.0f;
}

void LetterSpacing::ModifyMesh(std::vector<Vec3>& vertices) const {
    const Text* text = GetComponent<Text>();
    if (!text) {
        Log::Warning("LetterSpacing: Missing Text component");
        return;
    }
    // The engine's labels support no rich text.
    ModifyVertices(text->text, text->alignment, text->fontSize, m_spacing, false, vertices);
}

// With "ABC", spacing 10 and font size 50, letterOffset is 5. Centred, lineOffset is (3 - 1) * 5 *
// 0.5 = 5, so the letters move by -5, 0 and 5 and the line keeps its middle.
void LetterSpacing::ModifyVertices(std::string_view text, TextAnchor alignment, float fontSize, float spacing,
                                   bool richText, std::vector<Vec3>& vertices) {
    const float letterOffset = spacing * fontSize / 100.0f;
    const float factor = AlignmentFactor(alignment);
    std::size_t glyph = 0;  // running character index over the whole text
    std::size_t start = 0;
    // The test is <= so that an empty last line is still visited; the break at the end of the text
    // is what normally ends the loop.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        const auto tags = richText ? Tags(line) : std::vector<std::pair<std::size_t, std::size_t>>{};
        std::size_t tagChars = 0;
        for (const auto& [a, b] : tags) tagChars += Characters(line.substr(a, b - a));
        const float visible = static_cast<float>(Characters(line) - tagChars);
        const float lineOffset = (visible - 1) * letterOffset * factor;
        std::size_t tag = 0;
        int letter = 0;
        for (std::size_t i = 0; i < line.size();) {
            if (tag < tags.size() && i == tags[tag].first) {
                // A tag's characters still have vertices in the mesh, so glyph passes over them
                // while letter stays put; the next visible letter then gets no extra gap.
                glyph += Characters(line.substr(i, tags[tag].second - i));  // a tag: skipped, no letter
                i = tags[tag].second;
                ++tag;
                continue;
            }
            const std::size_t first = glyph * kVerticesPerCharacter;
            // A mesh shorter than the text ends the work here, before anything is written past its
            // end.
            if (first + kVerticesPerCharacter > vertices.size()) return;
            const float dx = static_cast<float>(letter) * letterOffset - lineOffset;
            for (std::size_t v = 0; v < kVerticesPerCharacter; ++v) vertices[first + v].x += dx;
            ++letter;
            ++glyph;
            i += CharacterLength(static_cast<unsigned char>(line[i]));
        }
        if (end == text.size()) break;
        // The line break takes up one glyph's six vertices too; without this step each later line
        // would shift the wrong quads.
        ++glyph;  // the line break
        start = end + 1;
    }
}
