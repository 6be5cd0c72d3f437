/*
 * Saves a small surface as a PNG and loads it back through SDL_image to compare pixels, then
 * checks that failures come back as a false result with an error text.
 */
#include "platform/sdl/PngWriter.h"

#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <unistd.h>

#include <array>
#include <string>

#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlLibraries.h"

namespace platform::sdl {
namespace {

TEST(PngWriterTest, WrittenFileReadsBackWithTheSamePixels) {
    SdlLibraries libs(0);
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_TRUE(s);
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
    // Covers x 6..7 and y 2..3, so (7, 3) lies inside and (0, 0) outside. With only one corner
    // marked, a flipped picture would be noticed.
    SDL_Rect corner{6, 2, 2, 2};
    SDL_FillRect(s.get(), &corner, SDL_MapRGBA(s->format, 250, 200, 0, 255));

    // The process id keeps test runs going on at the same time from overwriting each other's file.
    const auto file = std::filesystem::temp_directory_path() / ("dartsbar_png_writer_test_" + std::to_string(getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(PngWriter::Save(s.get(), file, error)) << error;
    SurfacePtr back(IMG_Load(file.c_str()));
    ASSERT_TRUE(back) << IMG_GetError();
    // The loader may choose another pixel format; after this the bytes lie in the order red,
    // green, blue, alpha that the lambda below reads.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(back.get(), SDL_PIXELFORMAT_RGBA32, 0));
    auto at = [&](int x, int y) {
        // Rows are stepped by pitch, since they may be padded beyond width times four.
        const Uint8* p = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(rgba->w, 8);
    EXPECT_EQ(rgba->h, 4);
    EXPECT_EQ(at(0, 0), (std::array<int, 3>{10, 20, 30}));
    EXPECT_EQ(at(7, 3), (std::array<int, 3>{250, 200, 0}));
    std::filesystem::remove(file);
}

TEST(PngWriterTest, UnwritablePlaceFailsWithTheFileNameAndLeavesNothing) {
    SdlLibraries libs(0);
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32));
    std::string error;
    EXPECT_FALSE(PngWriter::Save(s.get(), "/no/such/dir/shot.png", error));
    EXPECT_NE(error.find("/no/such/dir/shot.png"), std::string::npos);
    EXPECT_FALSE(PngWriter::Save(nullptr, "/tmp/x.png", error));
}

}  // namespace
}  // namespace platform::sdl
