/*
 * Supplies float arithmetic for positions, scales and colours. The vector and colour Lerp methods
 * apply the scalar Lerp to each component, so they share its behaviour for t outside 0..1.
 * Arithmetic operators return new values, while the compound ones change their left side. The
 * vector operators check nothing, so a caller must rule out a zero divisor.
 */
#pragma once
// Small value types of the engine: vectors, colours and the helpers the
// transform, tweens and drawing share. Plain data, no engine state.
#include <algorithm>
#include <cmath>

namespace platform {

inline constexpr float kPi = 3.14159265358979323846f;
// Multiply degrees by this: 90 becomes about 1.5708.
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

// NaN fails both comparisons and comes back unchanged.
constexpr float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
// t is not clamped: Lerp(0, 10, 1.5) gives 15. Pass t through Clamp01 first where overshoot is
// unwanted.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// Inverse of Lerp: where v lies between a and b (0 when a == b).
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : (v - a) / (b - a); }
// True when a and b differ by less than a small tolerance relative to their size.
inline bool Approximately(float a, float b, float epsilon = 1e-5f) {
    // The 1.0f floor makes the tolerance absolute for small values. With the default epsilon it is
    // 0.00001 near zero and about 0.01 at 1000.
    return std::fabs(a - b) <= epsilon * std::max({1.0f, std::fabs(a), std::fabs(b)});
}

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Dividing by zero gives infinities or NaN rather than an error.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Exact comparison per component; for computed values use Approximately on x and y.
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    // The platform:: prefix is needed because the member Lerp hides the free function.
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {platform::Lerp(a.x, b.x, t), platform::Lerp(a.y, b.y, t)}; }
};
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Explicit, so a Vec2 does not turn into a Vec3 without being asked to.
    constexpr explicit Vec3(Vec2 v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vec3&) const = default;

    constexpr Vec2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    // Component-wise product (scales).
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
        return {platform::Lerp(a.x, b.x, t), platform::Lerp(a.y, b.y, t), platform::Lerp(a.z, b.z, t)};
    }
    static constexpr Vec3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vec3 Zero() { return {}; }
};
constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

// Linear RGBA, each channel 0..1 (not clamped on arithmetic; drawing clamps).
struct Color {
    // The defaults give opaque white.
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;

    // Replaces alpha rather than multiplying it: 0.5 on an alpha of 0.5 stays 0.5.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color Lerp(Color x, Color y, float t) {
        // Alpha is blended like the colour channels: White to Clear at 0.5 gives 0.5 in all four,
        // so the colour darkens as it fades.
        return {platform::Lerp(x.r, y.r, t), platform::Lerp(x.g, y.g, t), platform::Lerp(x.b, y.b, t),
                platform::Lerp(x.a, y.a, t)};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

}  // namespace platform
