#include "platform/sdl/SoftwareBlend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <vector>

#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlOffscreenTarget.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/sdl/SoftwareRotation.h"
#include "support/TempFolder.h"

namespace platform::sdl {
namespace {

Uint32* Row(SDL_Surface* s, int y) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch); }

// Every pixel different: colour and alpha bytes from a small generator.
void FillVaried(SDL_Surface* s, Uint32 seed) {
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            Row(s, y)[x] = seed;
        }
    }
}

// The first pixel where two surfaces of the same size differ, as text; empty when none does.
std::string FirstDifference(SDL_Surface* a, SDL_Surface* b) {
    for (int y = 0; y < a->h; ++y) {
        for (int x = 0; x < a->w; ++x) {
            if (Row(a, y)[x] != Row(b, y)[x]) {
                char text[96];
                std::snprintf(text, sizeof text, "(%d, %d): %08x against %08x", x, y, Row(a, y)[x], Row(b, y)[x]);
                return text;
            }
        }
    }
    return {};
}

struct Frame {
    SdlOffscreenTarget sdl, ours;
    explicit Frame(Uint32 format) : sdl(256, 256, format), ours(256, 256, format) {}
    void Start(Uint32 seed) {
        FillVaried(sdl.surface(), seed);
        FillVaried(ours.surface(), seed);
    }
};

// What we write straight into a frame is what SDL's software renderer
// writes for the same draw, byte for byte (alpha included), in both frame
// formats: a blended fill, a blended copy of straight-alpha pixels, and
// turned art blended in place of turned into a buffer and copied.
TEST(SoftwareBlendTest, DirectBlendsAreSdlsOwnSoftwareBlendsByteForByte) {
    SdlLibraries libs{0};
    for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        Frame f(format);
        // Fills, each over every kind of pixel.
        for (SDL_Color c : {SDL_Color{41, 5, 61, 1}, SDL_Color{200, 30, 90, 77}, SDL_Color{255, 255, 255, 128},
                            SDL_Color{8, 0, 15, 173}, SDL_Color{0, 0, 0, 254}}) {
            f.Start(c.a * 7u + 1);
            SDL_SetRenderDrawBlendMode(f.sdl.renderer(), SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(f.sdl.renderer(), c.r, c.g, c.b, c.a);
            const SDL_Rect part{3, 5, 250, 241};
            SDL_RenderFillRect(f.sdl.renderer(), &part);
            SDL_RenderFlush(f.sdl.renderer());
            BlendFill(Row(f.ours.surface(), part.y) + part.x, f.ours.surface()->pitch / 4, part.w, part.h, c, format);
            EXPECT_EQ(FirstDifference(f.sdl.surface(), f.ours.surface()), "") << "fill alpha " << int(c.a);
        }
        // A copy of every colour byte at every alpha, over varied pixels.
        SurfacePtr src(SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888));
        FillVaried(src.get(), 99);
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x) Row(src.get(), y)[x] = (Row(src.get(), y)[x] & 0x00FFFFFFu) | (Uint32(y) << 24);
        }
        f.Start(5);
        TexturePtr texture(SDL_CreateTextureFromSurface(f.sdl.renderer(), src.get()));
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(f.sdl.renderer(), texture.get(), nullptr, nullptr);
        SDL_RenderFlush(f.sdl.renderer());
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x) Row(f.ours.surface(), y)[x] = BlendPixel(Row(f.ours.surface(), y)[x], Row(src.get(), y)[x]);
        }
        EXPECT_EQ(FirstDifference(f.sdl.surface(), f.ours.surface()), "") << "copy";

        // Turned art with a soft edge, a third of it outside `within`.
        SurfacePtr art(SDL_CreateRGBSurfaceWithFormat(0, 120, 90, 32, SDL_PIXELFORMAT_ARGB8888));
        FillVaried(art.get(), 3);
        for (int y = 0; y < 90; ++y) {
            for (int x = 0; x < 120; ++x) {
                const Uint32 a = x < 60 ? 255 : (x * 37 + y * 11) % 256;
                Row(art.get(), y)[x] = (Row(art.get(), y)[x] & 0x00FFFFFFu) | (a << 24);
            }
        }
        const RotationSource source = RotationSource::FromSurface(art.get());
        const double r = 33 * 3.14159265358979 / 180, cs = std::cos(r), sn = std::sin(r);
        RotationMapping m;
        m.dudx = cs, m.dvdx = -sn, m.dudy = sn, m.dvdy = cs;
        m.u0 = 60 + (0.5 - 100) * cs + (0.5 - 100) * sn;
        m.v0 = 45 - (0.5 - 100) * sn + (0.5 - 100) * cs;
        m.partX1 = 120, m.partY1 = 90;
        m.tint = {255, 200, 120, 210};
        m.hidden.push_back({90, 90, 30, 30});
        const SDL_Rect within{0, 0, 200, 140};
        f.Start(11);
        std::vector<Uint32> buffer(200 * 200);
        RenderRotated(source, m, buffer.data(), 200, 200, 200);
        SurfacePtr turned(SDL_CreateRGBSurfaceWithFormatFrom(buffer.data(), 200, 200, 32, 200 * 4, SDL_PIXELFORMAT_ARGB8888));
        TexturePtr turnedTexture(SDL_CreateTextureFromSurface(f.sdl.renderer(), turned.get()));
        SDL_SetTextureBlendMode(turnedTexture.get(), SDL_BLENDMODE_BLEND);
        SDL_RenderSetClipRect(f.sdl.renderer(), &within);
        const SDL_Rect to{0, 0, 200, 200};
        SDL_RenderCopy(f.sdl.renderer(), turnedTexture.get(), nullptr, &to);
        SDL_RenderFlush(f.sdl.renderer());
        RenderRotatedOnto(source, m, Row(f.ours.surface(), 0), f.ours.surface()->pitch / 4, 200, 200, within);
        EXPECT_EQ(FirstDifference(f.sdl.surface(), f.ours.surface()), "") << "turned";
    }
}

// A backend blending veils and moving turned art straight into its frame
// paints every frame as one that leaves all of it to SDL, with its static
// layer forming underneath, a clip, and turned art that stops moving.
TEST(SoftwareBlendTest, ABackendBlendingIntoItsFramePaintsWhatSdlPaints) {
    SdlLibraries libs{0};
    TempFolder folder{"dartsbar-direct"};
    std::ofstream(folder.path() / "rays.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400"><path d="M200 200 L400 180 L400 220 Z" fill="#ffe080" fill-opacity="0.7"/><path d="M200 200 L0 180 L0 220 Z" fill="#ff80e0"/><circle cx="200" cy="200" r="60" fill="#ffffff" fill-opacity="0.4"/></svg>)";
    std::ofstream(folder.path() / "panel.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200"><rect width="300" height="200" rx="30" fill="#3060c0"/></svg>)";
    SdlOffscreenTarget directTarget(1136, 640, SDL_PIXELFORMAT_RGB888), sdlTarget(1136, 640, SDL_PIXELFORMAT_RGB888);
    SdlRenderBackend direct(directTarget.renderer(), AssetLocator(folder.path()), {});
    SdlRenderBackend viaSdl(sdlTarget.renderer(), AssetLocator(folder.path()), {});
    direct.SetOutputFormat(SDL_PIXELFORMAT_RGB888);
    viaSdl.SetOutputFormat(SDL_PIXELFORMAT_RGB888);
    direct.SetOutputSurface(directTarget.surface());
    const auto rays = direct.LoadSprite("rays"), panel = direct.LoadSprite("panel");
    ASSERT_TRUE(rays && panel);
    ASSERT_TRUE(viaSdl.LoadSprite("rays") && viaSdl.LoadSprite("panel"));  // the same ids
    auto paint = [&](SdlRenderBackend& b, int n) {
        b.BeginFrame({0.1f, 0.05f, 0.04f, 1});
        Quad back;
        back.size = {300, 200};
        back.position = {-200, 50};
        b.DrawSprite(*panel, back, {1, 1, 1, 1}, {0, 0, 1, 1});  // still: joins the layer
        Quad stage;
        stage.size = {1136, 640};
        b.DrawRect(stage, {0.16f, 0.02f, 0.24f, 0.8f});
        Quad light;
        light.size = {900, 900};
        light.rotation = n < 30 ? n * 0.5f : 15.0f;  // turns, then holds still
        b.DrawSprite(*rays, light, {1, 0.9f, 0.8f, 0.8f}, {0, 0, 1, 1});
        b.DrawRect(stage, {0.03f, 0, 0.06f, 0.68f});
        b.SetClip({-100, -100, 300, 150});
        Quad arm;
        arm.size = {200, 200};
        arm.position = {50, -20};
        arm.rotation = -10.0f - n;
        b.DrawSprite(*rays, arm, {1, 1, 1, 1}, {0, 0, 1, 1});
        b.DrawRect(stage, {1, 1, 1, 0.3f});
        b.ClearClip();
        b.EndFrame();
    };
    for (int n = 0; n < 60; ++n) {
        paint(direct, n);
        paint(viaSdl, n);
        (void)directTarget.Pixel(0, 0), (void)sdlTarget.Pixel(0, 0);
        ASSERT_EQ(FirstDifference(directTarget.surface(), sdlTarget.surface()), "") << "frame " << n;
    }
    EXPECT_GT(direct.lastFrame().fromLayer, 0) << "the layer was used";
}

}  // namespace
}  // namespace platform::sdl
