#pragma once
// Finds a font file on the system through fontconfig. The game ships no font
// files: Japanese labels need a font that covers Japanese (":lang=ja").
//
// Contract: Find returns the path of the best match for the fontconfig
// pattern that also covers the pattern's language when one is named, or an
// empty path when the system has none; it never returns a font that cannot
// show the asked language.
#include <filesystem>
#include <string_view>

namespace platform::sdl {

class FontLocator {
public:
    static std::filesystem::path Find(std::string_view pattern = ":lang=ja");
    // Japanese first; any font the system has if none covers Japanese.
    static std::filesystem::path FindForLabels();
    // The proportional sans-serif font for English texts (DejaVu Sans
    // Condensed, from fonts-dejavu-core, when the system has it); the
    // setting DARTSBAR_LATIN_FONT names another fontconfig pattern. Looked
    // up once per run. Empty when the system has no proportional font.
    static const std::filesystem::path& FindForLatinLabels();
};

}  // namespace platform::sdl
