#pragma once
// Turned pictures for SDL's software renderer. SDL turns a texture by
// building a new surface of the turned picture's whole bounding box on every
// draw and blending it with the generic per-pixel path; a large, mostly
// transparent picture (light rays behind a screen) costs tens of
// milliseconds a frame that way. This draws the turned picture into a
// buffer the size of what shows on the stage, with bilinear filtering on
// premultiplied colour (no dark fringes), the tint multiplied in (so the
// copy onto the frame takes SDL's fast blending path, which skips
// transparent pixels), and the empty blocks of the art skipped.
//
// Contract:
//  - RotationSource holds the art at the size it is drawn, premultiplied,
//    with a one-pixel transparent border, and which 16 x 16 blocks of it
//    hold anything (grown by a block, so no filter tap is missed).
//  - Output rectangles listed as hidden (under opaque art drawn later) are
//    left transparent: nothing there would show.
//  - Render fills every output pixel: the art's colour at the pixel's
//    centre mapped back into the art (straight ARGB8888), transparent
//    outside the part shown. The result does not depend on the block map.
#include <SDL2/SDL.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace platform::sdl {

struct RotationSource {
    int width = 0, height = 0;      // the art's pixels
    std::vector<std::uint32_t> pixels;  // (width + 2) x (height + 2), premultiplied ARGB
    int blocksX = 0, blocksY = 0;
    std::vector<std::uint8_t> busy;  // per block of the bordered picture: something to sample

    static constexpr int kBlock = 8;
    // From a 32-bit surface of any format; empty when it cannot be read.
    static RotationSource FromSurface(SDL_Surface* surface);
    bool empty() const { return pixels.empty(); }
    std::size_t bytes() const { return pixels.size() * 4 + busy.size(); }
};

// Where each output pixel samples the art: the art coordinates (pixels
// from its top left) of output pixel (0, 0)'s centre and their steps per
// output pixel to the right and down; the part of the art shown; the tint.
struct RotationMapping {
    double u0 = 0, v0 = 0;
    double dudx = 1, dvdx = 0, dudy = 0, dvdy = 1;
    double partX0 = 0, partY0 = 0, partX1 = 0, partY1 = 0;
    SDL_Color tint{255, 255, 255, 255};
    std::vector<SDL_Rect> hidden;  // output pixels painted over later
};

// `out` has `pitch` pixels per row; `width` x `height` of it are filled.
void RenderRotated(const RotationSource& source, const RotationMapping& map, std::uint32_t* out, int pitch, int width,
                   int height);
// The same picture blended straight onto a 32-bit frame (SoftwareBlend):
// `frame` is the output's pixel (0, 0), with `pitch` pixels per row, and
// only the output pixels inside `within` are touched. The frame ends up as
// RenderRotated into a buffer and that buffer blended onto it by SDL would
// leave it, without the buffer's extra pass.
void RenderRotatedOnto(const RotationSource& source, const RotationMapping& map, std::uint32_t* frame, int pitch,
                       int width, int height, const SDL_Rect& within);

}  // namespace platform::sdl
