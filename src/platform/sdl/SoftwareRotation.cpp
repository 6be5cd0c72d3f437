#include "platform/sdl/SoftwareRotation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <thread>

#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SoftwareBlend.h"

namespace platform::sdl {
namespace {

// The output pixels x in [0, width) at which `f0 + x * df` lies in [lo, hi).
void Within(double f0, double df, double lo, double hi, int width, int& x0, int& x1) {
    if (df == 0) {
        if (f0 < lo || f0 >= hi) x0 = x1 = 0;
        return;
    }
    // Clamped before the conversion: a step of almost nothing (a turn a hair
    // off a right angle) gives bounds far past any int.
    double a = std::clamp((lo - f0) / df, -1e9, 1e9), b = std::clamp((hi - f0) / df, -1e9, 1e9);
    if (a > b) std::swap(a, b);
    x0 = std::max(x0, static_cast<int>(std::ceil(a)));
    x1 = std::min(x1, static_cast<int>(std::ceil(b)));
    (void)width;
}

inline std::uint32_t Lerp(std::uint32_t p, std::uint32_t q, std::uint32_t w) {
    // Two channels at a time (0x00FF00FF lanes); w in 0..256.
    const std::uint32_t rb = (((p & 0x00FF00FFu) * (256 - w) + (q & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
    const std::uint32_t ag = ((((p >> 8) & 0x00FF00FFu) * (256 - w) + ((q >> 8) & 0x00FF00FFu) * w)) & 0xFF00FF00u;
    return rb | ag;
}

}  // namespace

RotationSource RotationSource::FromSurface(SDL_Surface* surface) {
    RotationSource s;
    if (!surface || surface->w <= 0 || surface->h <= 0) return s;
    SurfacePtr argb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb || SDL_MUSTLOCK(argb.get())) return s;
    s.width = argb->w;
    s.height = argb->h;
    const int bw = s.width + 2, bh = s.height + 2;
    s.pixels.assign(static_cast<std::size_t>(bw) * bh, 0u);
    s.blocksX = (bw + kBlock - 1) / kBlock;
    s.blocksY = (bh + kBlock - 1) / kBlock;
    std::vector<std::uint8_t> filled(static_cast<std::size_t>(s.blocksX) * s.blocksY, 0);
    for (int y = 0; y < s.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
        std::uint32_t* to = &s.pixels[static_cast<std::size_t>(y + 1) * bw + 1];
        for (int x = 0; x < s.width; ++x) {
            const std::uint32_t p = row[x], a = p >> 24;
            if (a == 0) continue;
            const auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            to[x] = (a << 24) | (mul((p >> 16) & 0xFF) << 16) | (mul((p >> 8) & 0xFF) << 8) | mul(p & 0xFF);
            filled[static_cast<std::size_t>((y + 1) / kBlock) * s.blocksX + (x + 1) / kBlock] = 1;
        }
    }
    // Grown by one block: a filter tap in a neighbouring block still counts.
    s.busy.assign(filled.size(), 0);
    for (int by = 0; by < s.blocksY; ++by) {
        for (int bx = 0; bx < s.blocksX; ++bx) {
            if (!filled[static_cast<std::size_t>(by) * s.blocksX + bx]) continue;
            for (int y = std::max(0, by - 1); y <= std::min(s.blocksY - 1, by + 1); ++y) {
                for (int x = std::max(0, bx - 1); x <= std::min(s.blocksX - 1, bx + 1); ++x) {
                    s.busy[static_cast<std::size_t>(y) * s.blocksX + x] = 1;
                }
            }
        }
    }
    return s;
}

namespace {

// Walks every output pixel of the mapping inside `within` where the art
// shows, handing each one's straight ARGB colour to `put(row, x, pixel)`.
template <class Put>
void Walk(const RotationSource& source, const RotationMapping& map, int width, int height, const SDL_Rect& within,
          Put put) {
    // Straight colour from premultiplied, with the tint: channel * tint / alpha.
    std::array<std::uint32_t, 256> recipR{}, recipG{}, recipB{};
    for (int a = 1; a < 256; ++a) {
        recipR[a] = static_cast<std::uint32_t>(map.tint.r * 65536u / a);
        recipG[a] = static_cast<std::uint32_t>(map.tint.g * 65536u / a);
        recipB[a] = static_cast<std::uint32_t>(map.tint.b * 65536u / a);
    }
    const std::uint32_t tintA = map.tint.a;
    const int bw = source.width + 2;
    const int maxU = source.width, maxV = source.height;  // top-left tap limits in the bordered picture
    const std::uint32_t* px = source.pixels.data();
    const std::uint8_t* busy = source.busy.data();
    const int blocksX = source.blocksX;
    constexpr double kOne = 65536.0;
    // The sampling point in the bordered picture, half a pixel back for the taps.
    const auto fixedStep = [](double d) { return static_cast<std::int32_t>(std::lround(d * kOne)); };
    const std::int32_t dUx = fixedStep(map.dudx), dVx = fixedStep(map.dvdx);
    // Each row's run inside the part shown; everything else is transparent.
    // (Up to a few runs per row: the part shown less what is hidden.)
    constexpr int kRuns = 4;
    std::vector<std::array<std::pair<int, int>, kRuns>> runs(static_cast<std::size_t>(height));
    std::vector<int> runCount(static_cast<std::size_t>(height), 0);
    const int wx0 = std::max(0, within.x), wx1 = std::min(width, within.x + within.w);
    const int wy0 = std::max(0, within.y), wy1 = std::min(height, within.y + within.h);
    for (int y = wy0; y < wy1; ++y) {
        const double u0 = map.u0 + y * map.dudy, v0 = map.v0 + y * map.dvdy;
        int x0 = wx0, x1 = wx1;
        Within(u0, map.dudx, map.partX0, map.partX1, width, x0, x1);
        Within(v0, map.dvdx, map.partY0, map.partY1, width, x0, x1);
        x0 = std::clamp(x0, wx0, wx1);
        x1 = std::clamp(x1, x0, wx1);
        auto& mine = runs[static_cast<std::size_t>(y)];
        int& n = runCount[static_cast<std::size_t>(y)];
        if (x0 < x1) mine[n++] = {x0, x1};
        for (const SDL_Rect& h : map.hidden) {
            if (y < h.y || y >= h.y + h.h) continue;
            std::array<std::pair<int, int>, kRuns> kept{};
            int k = 0;
            for (int i = 0; i < n; ++i) {
                const auto [a, b] = mine[i];
                const int ha = std::max(a, h.x), hb = std::min(b, h.x + h.w);
                if (ha >= hb) {
                    if (k < kRuns) kept[k++] = {a, b};
                    continue;
                }
                if (a < ha && k < kRuns) kept[k++] = {a, ha};
                if (hb < b && k < kRuns) kept[k++] = {hb, b};
            }
            mine = kept;
            n = k;
        }
    }
    // Tile by tile, so the turned walk through the art stays in the cache,
    // and tiles whose part of the art is empty are left transparent.
    constexpr int kTile = 32;
    constexpr int kBlockShift = 3;
    static_assert(RotationSource::kBlock == 1 << kBlockShift);
    const double margin = 2.0;  // the filter's reach and rounding, in art pixels
    for (int ty = wy0 - wy0 % kTile; ty < wy1; ty += kTile) {
        const int tyEnd = std::min(wy1, ty + kTile);
        for (int tx = wx0 - wx0 % kTile; tx < wx1; tx += kTile) {
            const int txEnd = std::min(wx1, tx + kTile);
            double uMin = 1e30, uMax = -1e30, vMin = 1e30, vMax = -1e30;
            for (int corner = 0; corner < 4; ++corner) {
                const double cx = (corner & 1) ? txEnd : tx, cy = (corner & 2) ? tyEnd : ty;
                const double u = map.u0 + cx * map.dudx + cy * map.dudy, v = map.v0 + cx * map.dvdx + cy * map.dvdy;
                uMin = std::min(uMin, u), uMax = std::max(uMax, u), vMin = std::min(vMin, v), vMax = std::max(vMax, v);
            }
            // In blocks of the bordered picture.
            const int bx0 = std::clamp(static_cast<int>(std::floor((uMin + 1 - margin) / RotationSource::kBlock)), 0, blocksX - 1);
            const int bx1 = std::clamp(static_cast<int>(std::floor((uMax + 1 + margin) / RotationSource::kBlock)), 0, blocksX - 1);
            const int by0 = std::clamp(static_cast<int>(std::floor((vMin + 1 - margin) / RotationSource::kBlock)), 0, source.blocksY - 1);
            const int by1 = std::clamp(static_cast<int>(std::floor((vMax + 1 + margin) / RotationSource::kBlock)), 0, source.blocksY - 1);
            bool any = false;
            for (int by = by0; by <= by1 && !any; ++by) {
                for (int bx = bx0; bx <= bx1 && !any; ++bx) any = busy[by * blocksX + bx] != 0;
            }
            if (!any) continue;
            // The tile's art is fetched ahead: the turned walk strides
            // across rows, which the hardware prefetcher cannot follow.
            for (int by = by0; by <= by1; ++by) {
                for (int bx = bx0; bx <= bx1; bx += 2) {
                    if (!busy[by * blocksX + bx] && (bx + 1 > bx1 || !busy[by * blocksX + bx + 1])) continue;
                    const std::uint32_t* b = px + static_cast<std::ptrdiff_t>(by * RotationSource::kBlock) * bw + bx * RotationSource::kBlock;
                    for (int r = 0; r < RotationSource::kBlock && by * RotationSource::kBlock + r < source.height + 2; ++r) __builtin_prefetch(b + static_cast<std::ptrdiff_t>(r) * bw);
                }
            }
            for (int y = std::max(ty, wy0); y < tyEnd; ++y) {
              for (int run = 0; run < runCount[static_cast<std::size_t>(y)]; ++run) {
                const int x0 = std::max(tx, runs[static_cast<std::size_t>(y)][run].first);
                const int x1 = std::min(txEnd, runs[static_cast<std::size_t>(y)][run].second);
                if (x0 >= x1) continue;
                const double u0 = map.u0 + y * map.dudy, v0 = map.v0 + y * map.dvdy;
                std::int32_t U = static_cast<std::int32_t>(std::lround((u0 + x0 * map.dudx + 0.5) * kOne));
                std::int32_t V = static_cast<std::int32_t>(std::lround((v0 + x0 * map.dvdx + 0.5) * kOne));
                for (int x = x0; x < x1; ++x, U += dUx, V += dVx) {
                    const int iu = std::clamp(U >> 16, 0, maxU), iv = std::clamp(V >> 16, 0, maxV);
                    if (!busy[(iv >> kBlockShift) * blocksX + (iu >> kBlockShift)]) continue;
                    const std::uint32_t* p = px + static_cast<std::ptrdiff_t>(iv) * bw + iu;
                    const std::uint32_t p00 = p[0], p10 = p[1], p01 = p[bw], p11 = p[bw + 1];
                    if ((p00 | p10 | p01 | p11) == 0) continue;
                    const std::uint32_t fx = (static_cast<std::uint32_t>(U) >> 8) & 0xFF;
                    const std::uint32_t fy = (static_cast<std::uint32_t>(V) >> 8) & 0xFF;
                    const std::uint32_t c = Lerp(Lerp(p00, p10, fx), Lerp(p01, p11, fx), fy);
                    const std::uint32_t a = c >> 24;
                    const std::uint32_t outA = (a * tintA + 127) / 255;
                    if (outA == 0) continue;
                    const std::uint32_t r = std::min<std::uint32_t>(255, (((c >> 16) & 0xFF) * recipR[a]) >> 16);
                    const std::uint32_t g = std::min<std::uint32_t>(255, (((c >> 8) & 0xFF) * recipG[a]) >> 16);
                    const std::uint32_t b = std::min<std::uint32_t>(255, ((c & 0xFF) * recipB[a]) >> 16);
                    put(y, x, (outA << 24) | (r << 16) | (g << 8) | b);
                }
              }
            }
        }
    }
}

}  // namespace

void RenderRotated(const RotationSource& source, const RotationMapping& map, std::uint32_t* out, int pitch, int width,
                   int height) {
    if (width <= 0 || height <= 0) return;
    for (int y = 0; y < height; ++y) std::memset(out + static_cast<std::ptrdiff_t>(y) * pitch, 0, width * 4u);
    if (source.empty() || map.tint.a == 0) return;
    Walk(source, map, width, height, SDL_Rect{0, 0, width, height},
         [out, pitch](int y, int x, std::uint32_t pixel) { out[static_cast<std::ptrdiff_t>(y) * pitch + x] = pixel; });
}

void RenderRotatedOnto(const RotationSource& source, const RotationMapping& map, std::uint32_t* frame, int pitch,
                       int width, int height, const SDL_Rect& within) {
    if (width <= 0 || height <= 0 || source.empty() || map.tint.a == 0) return;
    const auto blend = [frame, pitch](int y, int x, std::uint32_t pixel) {
        std::uint32_t& d = frame[static_cast<std::ptrdiff_t>(y) * pitch + x];
        d = BlendPixel(d, pixel);
    };
    // A large picture (a light over the whole stage) is shared with a
    // second thread, top half and bottom half: the rows are independent,
    // so the pixels are the same and the frame is ready sooner.
    constexpr long kShared = 200000;
    if (static_cast<long>(within.w) * within.h >= kShared && std::thread::hardware_concurrency() > 1) {
        const int half = within.h / 2 - (within.h / 2) % 32;
        const SDL_Rect top{within.x, within.y, within.w, half}, bottom{within.x, within.y + half, within.w, within.h - half};
        std::thread helper([&] { Walk(source, map, width, height, top, blend); });
        Walk(source, map, width, height, bottom, blend);
        helper.join();
        return;
    }
    Walk(source, map, width, height, within, blend);
}

}  // namespace platform::sdl
