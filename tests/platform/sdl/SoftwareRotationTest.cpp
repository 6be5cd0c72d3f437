#include "platform/sdl/SoftwareRotation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sdl/SdlHandles.h"

namespace platform::sdl {
namespace {

// A w x h ARGB picture: opaque colour steps in its left half, a soft
// transparent ramp in its right half, fully transparent past `content`.
SurfacePtr Picture(int w, int h, int content) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            const Uint32 a = x >= content || y >= content ? 0 : x < w / 2 ? 255 : 255 - (x * 200 / w);
            row[x] = (a << 24) | (Uint32(x * 7 % 256) << 16) | (Uint32(y * 5 % 256) << 8) | 0x40;
        }
    }
    return s;
}

Uint32 At(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

int Channel(Uint32 p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

// Unturned and at its own size, the output is the art with the tint
// multiplied in; turned a quarter, it is the art's pixels moved.
TEST(SoftwareRotationTest, AnUnturnedCopyIsTheArtTintedAndAQuarterTurnMovesItsPixels) {
    SurfacePtr art = Picture(40, 24, 1000);
    const RotationSource source = RotationSource::FromSurface(art.get());
    ASSERT_FALSE(source.empty());
    RotationMapping same;
    same.u0 = 0.5, same.v0 = 0.5;
    same.partX1 = 40, same.partY1 = 24;
    same.tint = {255, 128, 255, 200};
    std::vector<Uint32> out(40 * 24);
    RenderRotated(source, same, out.data(), 40, 40, 24);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 40; ++x) {
            const Uint32 want = At(art.get(), x, y), got = out[y * 40 + x];
            const int a = Channel(want, 24);
            ASSERT_NEAR(Channel(got, 24), a * 200 / 255, 1) << x << "," << y;
            if (a < 128) continue;  // colour is only as exact as its premultiplied form
            EXPECT_NEAR(Channel(got, 16), Channel(want, 16), 2) << x << "," << y;
            EXPECT_NEAR(Channel(got, 8), Channel(want, 8) * 128 / 255, 2) << x << "," << y;
        }
    }
    // Output (x, y) shows art (y, 39 - x): 24 wide and 40 high.
    RotationMapping quarter;
    quarter.u0 = 39.5, quarter.v0 = 0.5;
    quarter.dudx = 0, quarter.dvdx = 1, quarter.dudy = -1, quarter.dvdy = 0;
    quarter.partX1 = 40, quarter.partY1 = 24;
    std::vector<Uint32> turned(24 * 40);
    RenderRotated(source, quarter, turned.data(), 24, 24, 40);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 24; ++x) {
            const Uint32 want = At(art.get(), 39 - y, x), got = turned[y * 24 + x];
            ASSERT_NEAR(Channel(got, 24), Channel(want, 24), 1) << x << "," << y;
            if (Channel(want, 24) == 255) {
                EXPECT_NEAR(Channel(got, 16), Channel(want, 16), 1) << x << "," << y;
            }
        }
    }
}

// Skipping the art's empty blocks changes no pixel, at any turn, and the
// parts outside the art are transparent.
TEST(SoftwareRotationTest, EmptyBlocksAreSkippedWithoutChangingAPixel) {
    SurfacePtr art = Picture(96, 96, 30);
    const RotationSource skipping = RotationSource::FromSurface(art.get());
    RotationSource everything = skipping;
    std::fill(everything.busy.begin(), everything.busy.end(), 1);
    for (double degrees : {0.0, 7.5, 33.0, 90.0, 181.0, 300.3}) {
        const double r = degrees * 3.14159265358979 / 180, c = std::cos(r), s = std::sin(r);
        RotationMapping m;
        // Output pixel centres about the output's middle, back into the art about its middle.
        m.dudx = c, m.dvdx = -s, m.dudy = s, m.dvdy = c;
        m.u0 = 48 + (0.5 - 70) * c + (0.5 - 70) * s;
        m.v0 = 48 - (0.5 - 70) * s + (0.5 - 70) * c;
        m.partX1 = 96, m.partY1 = 96;
        std::vector<Uint32> a(140 * 140, 1u), b(140 * 140, 2u);
        RenderRotated(skipping, m, a.data(), 140, 140, 140);
        RenderRotated(everything, m, b.data(), 140, 140, 140);
        EXPECT_EQ(a, b) << degrees;
        EXPECT_EQ(a[0], 0u) << "a corner outside the art";
        // A right angle computed in floating point steps a hair off zero
        // along one axis: the art still shows.
        EXPECT_GT(std::count_if(a.begin(), a.end(), [](Uint32 p) { return p != 0; }), 500) << degrees;
    }
}

}  // namespace
}  // namespace platform::sdl
