#pragma once

#include <cstdint>

#include "platform/engine/scene/geometry.h"
#include "platform/engine/scene/ref.h"

namespace romp {

class SceneObject;

/// Where an object is: position, rotation and scale relative to its parent. Members without "Local"
/// in their name are in world space.
class Transform final : public Referent {
public:
    SceneObject& Object() const { return object; }

    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return Vector3{WorldMatrix()[3]}; }
    Quaternion Rotation() const;
    /// The product of the scales up to the root; exact unless a parent is both stretched and turned.
    Vector3 Scale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);

    Vector3 Right() const { return Rotation() * WorldRight; }
    Vector3 Up() const { return Rotation() * WorldUp; }
    Vector3 Forward() const { return Rotation() * WorldForward; }

    /// Points the forward axis at `point`; does nothing when standing on it.
    void LookAt(Vector3 point);
    void Turn(Vector3 worldAxis, float degrees);

    Vector3 ToWorld(Vector3 localPoint) const;
    /// Zero when the transform is scaled to nothing.
    Vector3 ToLocal(Vector3 worldPoint) const;

    const Matrix4& WorldMatrix() const;

    /// Differs from its last reading whenever the world matrix may, so that others can cache by it.
    std::uint32_t Revision() const;

private:
    friend class LifeCycle;
    friend class SceneObject;
    explicit Transform(SceneObject& object) : object(object) {}

    const Transform* Parent() const;
    void Invalidate();

    SceneObject& object;
    Vector3 localPosition{0};
    Quaternion localRotation = NoRotation;
    Vector3 localScale{1};

    // While a transform is stale, so is everything below it.
    mutable bool stale = true;
    mutable std::uint32_t revision = 0;
    mutable Matrix4 world{1};
};

}  // namespace romp
