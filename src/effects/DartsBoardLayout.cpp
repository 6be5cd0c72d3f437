/*
 * Converts between field numbers, points on the board and point values. A field below the bull
 * splits into field / 20, the ring, and field % 20, the clockwise sector; FieldPoint, FieldAt and
 * FieldName all rely on that split. The functions keep no state, and FieldPoint keeps its spreads
 * small enough that FieldAt gives the same field back.
 */
#include "effects/DartsBoardLayout.h"

#include <array>
#include <cmath>
#include <numbers>

#include "rules/DARTS_BORD_ARRY.h"
#include "rules/DartsMode_YakuDat.h"

namespace DartsBoardLayout {
namespace {

constexpr std::array<int, 20> kSectors{20, 1, 18, 4, 13, 6, 10, 15, 2, 17, 3, 19, 7, 16, 8, 11, 14, 9, 12, 5};
constexpr int kBull = static_cast<int>(DARTS_BORD_ARRY::BULL);
constexpr int kMiss = static_cast<int>(DARTS_BORD_ARRY::ZERO);
constexpr float kSectorDegrees = 18.0f;

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

// Three spreads per field (within its ring and a little off its centre line),
// chosen by the variant.
float Spread(int variant, float span) {
    static constexpr std::array<float, 3> kSteps{0.0f, 0.55f, -0.5f};
    // The double modulo keeps the index within 0 to 2 for negative variants too: -1 gives 2.
    return kSteps[static_cast<std::size_t>(((variant % 3) + 3) % 3)] * span;
}

}  // namespace

int SectorNumber(int k) { return kSectors[static_cast<std::size_t>(((k % 20) + 20) % 20)]; }

platform::Vec2 FieldPoint(int field, int variant) {
    if (field == kBull) {
        const float a = Radians(90.0f + 120.0f * static_cast<float>(variant));
        // Variant 0 is the exact centre; the others sit about 2.9 mm out, 120 degrees apart, well
        // inside the inner bull.
        const float r = variant == 0 ? 0.0f : kInnerBull * 0.45f;
        return {r * std::cos(a), r * std::sin(a)};
    }
    float inner = kDoubleOuter + 12.0f, outer = kBoardEdge - 14.0f;  // the miss ring
    int k = ((variant * 7) % 20 + 20) % 20;                          // misses go round the board
    if (field >= 0 && field < kMiss) {
        k = field % 20;
        // Ring bounds in the order of field / 20: double, outer single, treble, inner single.
        // FieldAt has to number its rings the same way.
        static constexpr std::array<std::array<float, 2>, 4> kRings{{
            {kDoubleInner, kDoubleOuter}, {kTrebleOuter, kDoubleInner}, {kTrebleInner, kTrebleOuter},
            {kOuterBull, kTrebleInner}}};
        inner = kRings[static_cast<std::size_t>(field / 20)][0];
        outer = kRings[static_cast<std::size_t>(field / 20)][1];
    }
    const float mid = (inner + outer) / 2;
    // Field 45, variant 0: ring 2 is 99 to 107, so r is 103; sector 5 centres at 0 degrees and the
    // spread for variant 1 adds 2.75. The offsets reach at most 0.165 of the ring's width and 2.75
    // of the 9 degrees to the sector's edge.
    const float r = mid + Spread(variant, (outer - inner) * 0.3f);
    // Clockwise from the top: sector k centres at 90 - 18 k degrees.
    const float a = Radians(90.0f - kSectorDegrees * static_cast<float>(k) + Spread(variant + 1, 5.0f));
    return {r * std::cos(a), r * std::sin(a)};
}

int FieldAt(platform::Vec2 p) {
    const float r = std::hypot(p.x, p.y);
    if (r <= kOuterBull) return kBull;
    if (r > kDoubleOuter) return kMiss;
    // Degrees clockwise from the top, shifted half a sector so sector 0
    // starts at 0.
    float clockwise = 90.0f - std::atan2(p.y, p.x) * 180.0f / std::numbers::pi_v<float>;
    // Adding 720 keeps fmod's argument positive. A point due right is 90 degrees clockwise, 99
    // after the half-sector shift, and 99 / 18 gives sector 5.
    clockwise = std::fmod(clockwise + kSectorDegrees / 2 + 720.0f, 360.0f);
    const int k = static_cast<int>(clockwise / kSectorDegrees) % 20;
    if (r > kDoubleInner) return k;       // double
    if (r > kTrebleOuter) return 20 + k;  // outer single
    if (r > kTrebleInner) return 40 + k;  // treble
    return 60 + k;                        // inner single
}

int FieldForPoints(int points) {
    if (points == 50) return kBull;
    // The order decides between fields of equal worth: 18 becomes a single 18, not double 9 or
    // treble 6.
    for (int area : {20, 0, 40}) {  // single, double, treble
        for (int k = 0; k < 20; ++k) {
            if (DartsMode_YakuDat::DARTS_POINT_TBL[static_cast<std::size_t>(area + k)] == points) return area + k;
        }
    }
    return kMiss;
}

std::string FieldName(int field) {
    if (field == kBull) return "BULL";
    if (field < 0 || field >= kMiss) return "MISS";
    static constexpr std::array<const char*, 4> kAreas{"D", "S", "T", "S"};
    return kAreas[static_cast<std::size_t>(field / 20)] + std::to_string(SectorNumber(field % 20));
}

}  // namespace DartsBoardLayout
