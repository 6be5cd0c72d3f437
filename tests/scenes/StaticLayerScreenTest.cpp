// The game screen drawn by the software renderer with its static layer
// (composed draws painted from one picture) and without it: through an idle
// stretch, a spin and a big win, every region of every frame compared is
// the same. Pictures of the differing frames go to $DARTSBAR_SCREENSHOT_DIR
// when that is set.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/AssetLocator.h"
#include "platform/render/SceneRenderer.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlOffscreenTarget.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "support/GameSceneRun.h"

namespace {

using namespace platform;

// The two pictures of one frame, compared in a grid of 8 x 4 regions: the
// largest channel difference of each region.
struct RegionDiff {
    static constexpr int kCols = 8, kRows = 4;
    int worst[kRows][kCols] = {};
    int Max() const {
        int m = 0;
        for (const auto& row : worst) {
            for (int v : row) m = std::max(m, v);
        }
        return m;
    }
    std::string Text() const {
        std::string t;
        for (const auto& row : worst) {
            for (int v : row) t += std::to_string(v) + " ";
            t += "\n";
        }
        return t;
    }
};

RegionDiff Compare(sdl::SdlOffscreenTarget& a, sdl::SdlOffscreenTarget& b) {
    RegionDiff d;
    (void)a.Pixel(0, 0), (void)b.Pixel(0, 0);  // flushes what is pending
    SDL_Surface* sa = a.surface();
    SDL_Surface* sb = b.surface();
    const int w = sa->w, h = sa->h;
    for (int y = 0; y < h; ++y) {
        const auto* ra = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(sa->pixels) + y * sa->pitch);
        const auto* rb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(sb->pixels) + y * sb->pitch);
        for (int x = 0; x < w; ++x) {
            if (ra[x] == rb[x]) continue;
            SDL_Color p, q;
            SDL_GetRGBA(ra[x], sa->format, &p.r, &p.g, &p.b, &p.a);
            SDL_GetRGBA(rb[x], sb->format, &q.r, &q.g, &q.b, &q.a);
            const int diff = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            int& cell = d.worst[y * RegionDiff::kRows / h][x * RegionDiff::kCols / w];
            cell = std::max(cell, diff);
        }
    }
    return d;
}

struct Pair {
    sdl::SdlLibraries libs{0};
    sdl::SdlOffscreenTarget layeredTarget, plainTarget;
    sdl::SdlRenderBackend layered{layeredTarget.renderer(), AssetLocator::Find(), sdl::FontLocator::FindForLabels()};
    sdl::SdlRenderBackend plain{plainTarget.renderer(), AssetLocator::Find(), sdl::FontLocator::FindForLabels()};
    SceneRenderer layeredRenderer{layered}, plainRenderer{plain};
    Pair() { plain.SetComposeStaticLayer(false); }
};

TEST(StaticLayerScreenTest, TheLayeredScreenIsThePlainScreen) {
    Pair pair;
    ASSERT_TRUE(pair.layered.composesStaticLayer()) << "the software renderer composes by default";
    GameSceneRun game({.engineSeed = 9, .launch = GameSceneRun::StopsAt({54, 51, 5, 4, 50}), .frozenClock = true});
    const char* dir = std::getenv("DARTSBAR_SCREENSHOT_DIR");
    int fromLayer = 0, compared = 0;
    auto frame = [&](int n) {
        game.Step();
        // Both draw every frame: each backend's rasters of scaled art follow
        // what it drew the frame before.
        pair.layeredRenderer.Render(game.engine);
        pair.plainRenderer.Render(game.engine);
        fromLayer += pair.layered.lastFrame().fromLayer;
        // Every frame of the first stretch, then a frame in every eight.
        if (n > 40 && n % 8 != 0) return;
        ++compared;
        const RegionDiff d = Compare(pair.layeredTarget, pair.plainTarget);
        EXPECT_EQ(d.Max(), 0) << "frame " << n << ", worst difference per region:\n" << d.Text();
        if (d.Max() != 0 && dir) {
            std::string error;
            pair.layeredTarget.SavePng(std::filesystem::path(dir) / ("layered_" + std::to_string(n) + ".png"), error);
            pair.plainTarget.SavePng(std::filesystem::path(dir) / ("plain_" + std::to_string(n) + ".png"), error);
        }
    };
    int n = 0;
    for (; n < 60; ++n) frame(n);  // at rest: the layer forms
    game.slot->Spin();
    for (; n < 60 + 60 * 6; ++n) frame(n);  // turning, stopping, the big win and its count-up
    EXPECT_GT(fromLayer, 0) << "the layer was used";
    EXPECT_GT(compared, 80);
}

}  // namespace
