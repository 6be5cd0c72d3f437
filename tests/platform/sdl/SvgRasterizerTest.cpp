/*
 * Renders SVG pictures into SDL surfaces, from memory and from files, and checks their size, their
 * colours and the error text on failure. A null surface signals failure, with the reason left in
 * the string passed in.
 */
#include "platform/sdl/SvgRasterizer.h"

#include <gtest/gtest.h>

#include "platform/core/AssetLocator.h"
#include "platform/sdl/SdlLibraries.h"

#include <cstring>

namespace platform::sdl {
namespace {

// Works for surfaces of four bytes per pixel, with x and y inside the surface. Rows are stepped by
// pitch, which may be larger than width x 4, and memcpy reads the value without relying on
// alignment.
SDL_Color PixelAt(SDL_Surface* s, int x, int y) {
    Uint32 v = 0;
    std::memcpy(&v, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
    SDL_Color c;
    SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// Both gradient stops are the same blue, so the right half is flat if percent coordinates are
// understood, and a probe there needs no interpolation.
constexpr const char* kTwoHalves =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">
         <defs><linearGradient id="g" x1="0%" y1="0%" x2="100%" y2="0%">
           <stop offset="0%" stop-color="#0000ff"/><stop offset="100%" stop-color="#0000ff"/></linearGradient></defs>
         <rect x="0" y="0" width="20" height="20" fill="#ff0000"/>
         <rect x="20" y="0" width="20" height="20" fill="url(#g)"/>
       </svg>)svg";

TEST(SvgRasterizerTest, DrawsShapesAndPercentGradientsAtNativeOrAskedSize) {
    SdlLibraries libs(0);
    std::string error;
    // A size of 0 x 0 asks for the picture's own size.
    SurfacePtr native = SvgRasterizer::FromMemory(kTwoHalves, 0, 0, error);
    ASSERT_TRUE(native) << error;
    EXPECT_EQ(native->w, 40);
    EXPECT_EQ(native->h, 20);

    SurfacePtr big = SvgRasterizer::FromMemory(kTwoHalves, 80, 40, error);
    ASSERT_TRUE(big) << error;
    ASSERT_EQ(big->w, 80);
    ASSERT_EQ(big->h, 40);
    // At double size, column 10 comes from x = 5 in the red half and column 70 from x = 35 in the
    // blue half.
    const SDL_Color left = PixelAt(big.get(), 10, 20), right = PixelAt(big.get(), 70, 20);
    EXPECT_GT(left.r, 240);
    EXPECT_LT(left.b, 15);
    EXPECT_GT(right.b, 240);
    EXPECT_LT(right.r, 15);
    EXPECT_EQ(right.a, 255);
}

TEST(SvgRasterizerTest, MissingOrBrokenFilesReportWhy) {
    SdlLibraries libs(0);
    std::string error;
    EXPECT_FALSE(SvgRasterizer::Load("/no/such/file.svg", 0, 0, error));
    EXPECT_NE(error.find("/no/such/file.svg"), std::string::npos);
    // Cleared so that the text of the first failure cannot satisfy the check on the second.
    error.clear();
    EXPECT_FALSE(SvgRasterizer::FromMemory("plain text, not a picture", 0, 0, error));
    EXPECT_FALSE(error.empty());
}

TEST(SvgRasterizerTest, ShippedArtLoads) {
    SdlLibraries libs(0);
    const AssetLocator assets = AssetLocator::Find();
    ASSERT_TRUE(assets.valid()) << "set DARTSBAR_ASSETS to the assets folder";
    for (const char* name : {"dartboard.svg", "cocktail.svg"}) {
        std::string error;
        SurfacePtr s = SvgRasterizer::Load(assets.Resolve(name), 0, 0, error);
        ASSERT_TRUE(s) << error;
        EXPECT_GT(s->w, 32);
        EXPECT_GT(s->h, 32);
    }
}

}  // namespace
}  // namespace platform::sdl
