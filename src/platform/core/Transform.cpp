/*
 * Composes positions, rotations and scales along the parent chain, and solves them backwards when
 * a world value is set. Nothing is cached: a read walks the owner's parents again, so a changed
 * local field shows at once and the cost grows with depth. Chains that turn about z alone add
 * plain degrees; other chains go through quaternions built from the local Euler angles.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace platform {
namespace {

struct Quat {
    float w = 1, x = 0, y = 0, z = 0;
};

// The product turns by b first, then by a, so swapping the factors gives another rotation.
Quat Mul(const Quat& a, const Quat& b) {
    return {a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z, a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x, a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w};
}
Quat Conjugate(const Quat& q) { return {q.w, -q.x, -q.y, -q.z}; }

Quat AxisAngle(float ax, float ay, float az, float degrees) {
    const float h = degrees * kDegToRad * 0.5f;
    const float s = std::sin(h);
    return {std::cos(h), ax * s, ay * s, az * s};
}

// Euler degrees, applied z, then x, then y.
Quat FromEuler(Vec3 e) {
    return Mul(Mul(AxisAngle(0, 1, 0, e.y), AxisAngle(1, 0, 0, e.x)), AxisAngle(0, 0, 1, e.z));
}

// Reads the angles back from the matrix entries of the y * x * z product that FromEuler builds, in
// which m12 is -sin(x).
Vec3 ToEuler(const Quat& q) {
    const float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    const float m02 = 2 * (q.x * q.z + q.w * q.y);
    const float m10 = 2 * (q.x * q.y + q.w * q.z);
    const float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    const float m12 = 2 * (q.y * q.z - q.w * q.x);
    const float m20 = 2 * (q.x * q.z - q.w * q.y);
    const float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    Vec3 e;
    // Rounding can push the sine just past 1, for which asin would return NaN.
    const float sx = std::clamp(-m12, -1.0f, 1.0f);
    e.x = std::asin(sx);
    if (std::fabs(sx) < 0.99999f) {
        e.y = std::atan2(m02, m22);
        e.z = std::atan2(m10, m11);
    } else {
        // Near x = 90 or -90 degrees, y and z turn about the same axis, so z is fixed at 0 and y
        // takes the whole turn.
        e.y = std::atan2(-m20, m00);
        e.z = 0;
    }
    return e * kRadToDeg;
}

Vec3 Rotate(const Quat& q, Vec3 v) {
    // v + w t + q × t with t = 2 q × v
    const Vec3 u{q.x, q.y, q.z};
    auto cross = [](Vec3 a, Vec3 b) { return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; };
    const Vec3 t = cross(u, v) * 2.0f;
    return v + t * q.w + cross(u, t);
}

bool ZOnly(Vec3 e) { return e.x == 0.0f && e.y == 0.0f; }

// World rotation of `t` as a quaternion.
Quat WorldQuat(const Transform& t) {
    Quat q = FromEuler(t.localRotation);
    // Parents multiply from the left, so the child's own turn is applied first.
    for (const Transform* p = t.parent(); p; p = p->parent()) q = Mul(FromEuler(p->localRotation), q);
    return q;
}

bool ChainIsZOnly(const Transform& t) {
    for (const Transform* p = &t; p; p = p->parent()) {
        if (!ZOnly(p->localRotation)) return false;
    }
    return true;
}

float SafeDiv(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

}  // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? Vec3::Scale(p->lossyScale(), localScale) : localScale;
}

void Transform::SetLossyScale(Vec3 world) {
    const Transform* p = parent();
    if (!p) {
        localScale = world;
        return;
    }
    const Vec3 ps = p->lossyScale();
    localScale = {SafeDiv(world.x, ps.x), SafeDiv(world.y, ps.y), SafeDiv(world.z, ps.z)};
}

Vec3 Transform::rotation() const {
    if (ChainIsZOnly(*this)) {
        float z = 0;
        // The sum is not wrapped: 350 under a parent at 20 reads 370, where ToEuler would give 10.
        for (const Transform* p = this; p; p = p->parent()) z += p->localRotation.z;
        return {0, 0, z};
    }
    return ToEuler(WorldQuat(*this));
}

void Transform::SetRotation(Vec3 worldEuler) {
    const Transform* p = parent();
    if (!p) {
        localRotation = worldEuler;
        return;
    }
    if (ZOnly(worldEuler) && ChainIsZOnly(*p)) {
        localRotation = {0, 0, worldEuler.z - p->rotation().z};
        return;
    }
    localRotation = ToEuler(Mul(Conjugate(WorldQuat(*p)), FromEuler(worldEuler)));
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    // Scale, rotate, then move: at (10, 0), turned 90 with scale 2, local (1, 0) lands on (10, 2).
    return position() + Rotate(WorldQuat(*this), Vec3::Scale(lossyScale(), local));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 r = Rotate(Conjugate(WorldQuat(*this)), world - position());
    const Vec3 s = lossyScale();
    // An axis with zero scale has no inverse; SafeDiv makes it 0 instead of infinity or NaN.
    return {SafeDiv(r.x, s.x), SafeDiv(r.y, s.y), SafeDiv(r.z, s.z)};
}

}  // namespace platform
