/*
 * Blends one translucent colour over a rectangle of 32-bit pixels in place, working out the
 * colour's share once and then going row by row, four pixels at a time where SSE2 exists and
 * singly for the rest.
 */
#include "platform/sdl/SoftwareBlend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::sdl {

void BlendFill(std::uint32_t* frame, int pitch, int width, int height, SDL_Color c, Uint32 format) {
    if (width <= 0 || height <= 0) return;
    // Each channel d becomes d * (255 - a) / 255 + colour * a / 255 (alpha
    // counts as the colour 255), both divisions rounding down.
    const std::uint32_t a = c.a, ia = 255 - a;
    // With a = 128, a red of 200 adds 200 * 128 / 255 = 100; a frame red of 100 keeps 100 * 127 /
    // 255 = 49, giving 149.
    const std::uint32_t addB = c.b * a / 255, addG = c.g * a / 255, addR = c.r * a / 255;
    const bool alpha = format == SDL_PIXELFORMAT_ARGB8888;
    // Any format but ARGB8888 gets its top byte cleared.
    const std::uint32_t addA = alpha ? a : 0, keep = alpha ? 0xFFFFFFFFu : 0x00FFFFFFu;
    // A channel's sum is at most ia + a = 255, so none carries into its neighbour.
    const auto one = [&](std::uint32_t d) {
        const auto part = [&](int shift, std::uint32_t add) { return ((d >> shift) & 0xFFu) * ia / 255 + add; };
        return ((part(24, addA) << 24) | (part(16, addR) << 16) | (part(8, addG) << 8) | part(0, addB)) & keep;
    };
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = frame + static_cast<std::ptrdiff_t>(y) * pitch;
        int x = 0;
#if defined(__SSE2__)
        // Four pixels at a time in 16-bit lanes; x / 255 is (x + 1 + (x >> 8)) >> 8
        // exactly for every product of two bytes.
        const __m128i scale = _mm_set1_epi16(static_cast<short>(ia));
        // Lanes run blue, green, red, alpha, the little-endian byte order of a pixel.
        const __m128i add = _mm_setr_epi16(static_cast<short>(addB), static_cast<short>(addG), static_cast<short>(addR),
                                           static_cast<short>(addA), static_cast<short>(addB), static_cast<short>(addG),
                                           static_cast<short>(addR), static_cast<short>(addA));
        const __m128i zero = _mm_setzero_si128(), oneLane = _mm_set1_epi16(1);
        const __m128i mask = _mm_set1_epi32(static_cast<int>(keep));
        const auto div255 = [&](__m128i v) {
            // The largest product, 255 * 255 = 65025, becomes 65280 before the shift, so the
            // unsigned 16-bit lane does not overflow.
            return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, oneLane), _mm_srli_epi16(v, 8)), 8);
        };
        for (; x + 4 <= width; x += 4) {
            // Unaligned load, since a row may start at any pixel.
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            const __m128i lo = _mm_add_epi16(div255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), scale)), add);
            const __m128i hi = _mm_add_epi16(div255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), scale)), add);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_and_si128(_mm_packus_epi16(lo, hi), mask));
        }
#endif
        // Takes the last zero to three pixels, or the whole row without SSE2; both paths must
        // round alike or a seam would show.
        for (; x < width; ++x) row[x] = one(row[x]);
    }
}

}  // namespace platform::sdl
