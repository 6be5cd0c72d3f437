#pragma once
// The placement part of every scene object: local position, scale and
// rotation relative to the parent, and world values computed through the
// parent chain.
//
// Contract:
//  - localRotation is Euler angles in degrees, applied z, then x, then y (the
//    usual order of 2D-first engines); 2D content rotates about z only.
//  - World values compose parent rotation and scale with the local values.
//    World scale ("lossy" scale) is the component-wise product of the chain's
//    scales, exact when rotations are about z only, as in all 2D content.
//  - Setting a world value changes the local one so that the world value
//    becomes the requested one under the current parent.
//  - The fields are plain data so tweens can target them directly.
#include "platform/core/Math.h"

namespace platform {

class GameObject;

class Transform {
public:
    Vec3 localPosition{};
    Vec3 localScale{1.0f, 1.0f, 1.0f};
    Vec3 localRotation{};  // Euler degrees

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const;

    Vec3 position() const;
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const;
    void SetLossyScale(Vec3 world);
    // World rotation as Euler degrees (same convention as localRotation).
    Vec3 rotation() const;
    void SetRotation(Vec3 worldEuler);

    // Local point of this object -> world point, and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

private:
    friend class GameObject;
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    GameObject* owner_;
};

}  // namespace platform
