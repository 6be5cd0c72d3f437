#pragma once
// Blending written straight into a 32-bit frame (XRGB8888 or ARGB8888, the
// pixel formats of an X window's surface and of our offscreen targets) for
// SDL's software renderer, where going through the renderer costs a pass of
// its own: a translucent veil over the whole stage, or turned art that would
// otherwise be drawn into a buffer first and then blended from it.
//
// Contract: the pixels are exactly those SDL's software renderer writes for
// the same draw (a blended fill, or a blended copy of a straight-alpha
// ARGB8888 texture with no colour or alpha modulation), alpha byte included,
// so a frame painted partly here and partly by SDL is the frame SDL would
// paint. SoftwareBlendTest checks that against the SDL linked in.
#include <SDL2/SDL.h>

#include <cstdint>

namespace platform::sdl {

// A straight-alpha ARGB pixel blended onto a frame pixel.
inline std::uint32_t BlendPixel(std::uint32_t dst, std::uint32_t src) {
    const std::uint32_t a = src >> 24;
    if (a == 255) return src;
    if (a == 0) return dst;
    const std::uint32_t ia = 255 - a;
    const auto channel = [&](int shift) {
        return ((((src >> shift) & 0xFFu) * a) >> 8) + ((((dst >> shift) & 0xFFu) * ia) >> 8);
    };
    const std::uint32_t outA = ((255u * a) >> 8) + (((dst >> 24) * ia) >> 8);
    return (outA << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
}

// Colour `c` (straight alpha, 0 < c.a < 255) blended over `width` x `height`
// pixels of a frame with `pitch` pixels per row, in `format` (an XRGB8888
// frame's unused byte is left 0, as SDL's fill leaves it).
void BlendFill(std::uint32_t* frame, int pitch, int width, int height, SDL_Color c, Uint32 format);

}  // namespace platform::sdl
