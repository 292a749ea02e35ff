/*
 * Stores position, rotation and scale relative to the parent and derives the world matrix from
 * them on demand. Setters change a local value and mark the object and those below it stale; the
 * next read of WorldMatrix rebuilds what it needs, parents first. The world-space setters convert
 * into the parent's space and then go through the local ones.
 */
#include "platform/engine/scene/transform.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/scene/scene_object.h"

namespace romp {

void Transform::SetLocalPosition(Vector3 position) {
    localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // SetRotation inverts a parent's rotation with its conjugate, which is the inverse only at
    // unit length.
    localRotation = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale = scale;
    Invalidate();
}

Quaternion Transform::Rotation() const { return Parent() ? Parent()->Rotation() * localRotation : localRotation; }

Vector3 Transform::Scale() const { return Parent() ? Parent()->Scale() * localScale : localScale; }

void Transform::SetPosition(Vector3 position) { SetLocalPosition(Parent() ? Parent()->ToLocal(position) : position); }

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(Parent() ? glm::conjugate(Parent()->Rotation()) * rotation : rotation);
}

void Transform::LookAt(Vector3 point) {
    const Vector3 direction = DirectionOf(point - Position());
    if (direction != Vector3{0}) SetRotation(Facing(direction));
}

void Transform::Turn(Vector3 worldAxis, float degrees) { SetRotation(AroundAxis(worldAxis, degrees) * Rotation()); }

Vector3 Transform::ToWorld(Vector3 localPoint) const { return Vector3{WorldMatrix() * Vector4{localPoint, 1}}; }

Vector3 Transform::ToLocal(Vector3 worldPoint) const {
    const glm::mat3 axes{WorldMatrix()};
    // A matrix with determinant 0 has no inverse.
    return glm::determinant(axes) == 0 ? Vector3{0} : glm::inverse(axes) * (worldPoint - Position());
}

const Matrix4& Transform::WorldMatrix() const {
    if (!stale) return world;

    world = glm::mat4_cast(localRotation);
    // Scaling the columns applies the scale before the rotation.
    for (int axis = 0; axis < 3; ++axis) world[axis] *= localScale[axis];
    world[3] = Vector4{localPosition, 1};
    // Refreshes the parents too, so a fresh transform has no stale parent, and Invalidate may stop
    // at the first stale one.
    if (Parent()) world = Parent()->WorldMatrix() * world;
    stale = false;
    ++revision;
    return world;
}

std::uint32_t Transform::Revision() const {
    // The count moves only on a rebuild, so a pending change must be worked in first.
    WorldMatrix();
    return revision;
}

const Transform* Transform::Parent() const { return object.Parent() ? &object.Parent()->GetTransform() : nullptr; }

void Transform::Invalidate() {
    if (stale) return;
    stale = true;
    for (SceneObject* child : object.Children()) child->GetTransform().Invalidate();
}

}  // namespace romp
