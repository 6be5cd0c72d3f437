/*
 * Looks up fonts installed on the machine by language pattern, opens the result with SDL_ttf to
 * check its glyphs, and expects an empty path for a language that no font covers.
 */
#include "platform/sdl/FontLocator.h"

#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlLibraries.h"

namespace platform::sdl {
namespace {

TEST(FontLocatorTest, JapaneseFontIsFoundAndHasTheGlyphsLabelsNeed) {
    const auto file = FontLocator::Find(":lang=ja");
    ASSERT_FALSE(file.empty()) << "install a Japanese font (fonts-ipafont-gothic, see scripts/setup.sh)";
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    // Declared before the font, so that the font is closed before the libraries are shut down.
    SdlLibraries libs(0);
    FontPtr font(TTF_OpenFont(file.c_str(), 24));
    ASSERT_TRUE(font) << TTF_GetError();
    for (Uint32 cp : {0x30E1u /*メ*/, 0x30C0u /*ダ*/, 0x30EBu /*ル*/, 0x7372u /*獲*/, 0x0041u /*A*/}) {
        EXPECT_TRUE(TTF_GlyphIsProvided32(font.get(), cp)) << std::hex << cp;
    }
}

TEST(FontLocatorTest, LanguageNobodyCoversGivesNothingRatherThanAWrongFont) {
    EXPECT_TRUE(FontLocator::Find(":lang=xx-nosuch").empty());
    EXPECT_FALSE(FontLocator::FindForLabels().empty());
}

}  // namespace
}  // namespace platform::sdl
