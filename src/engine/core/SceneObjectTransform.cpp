// The transform half of SceneObject. World values are computed from the parents on demand: trees
// are shallow, and nothing can go stale.
#include "engine/core/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

// Translation times rotation times scale, so a point is scaled first, then turned, then moved.
// With scale 2, no rotation and position (1, 0, 0), the local point (1, 0, 0) lands at (3, 0, 0).
Mat4 SceneObject::LocalMatrix() const {
    Mat4 m = glm::translate(Mat4(1.0f), localPosition);
    m *= glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

Mat4 SceneObject::WorldMatrix() const {
    return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

// The parent's matrix is enough here: an object's own rotation and scale do not move its own
// origin.
Vec3 SceneObject::Position() const {
    return parent ? Vec3(parent->WorldMatrix() * glm::vec4(localPosition, 1.0f)) : localPosition;
}

// Takes the world point back into the parent's space, so no scale up the hierarchy may be zero, or
// that matrix has no inverse.
void SceneObject::SetPosition(Vec3 world) {
    localPosition = parent ? Vec3(glm::inverse(parent->WorldMatrix()) * glm::vec4(world, 1.0f)) : world;
}

Quat SceneObject::Rotation() const {
    return parent ? glm::normalize(parent->Rotation() * localRotation) : localRotation;
}

void SceneObject::SetRotation(Quat world) {
    // Solves parent rotation * local = world for the local part.
    localRotation = glm::normalize(parent ? glm::inverse(parent->Rotation()) * world : world);
}

Vec3 SceneObject::LossyScale() const {
    return parent ? parent->LossyScale() * localScale : localScale;
}

Vec3 SceneObject::TransformPoint(Vec3 local) const {
    return Vec3(WorldMatrix() * glm::vec4(local, 1.0f));
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    return Vec3(glm::inverse(WorldMatrix()) * glm::vec4(world, 1.0f));
}

// Uses the rotation alone, so position and scale have no effect and the vector keeps its length.
Vec3 SceneObject::TransformDirection(Vec3 local) const {
    return Rotation() * local;
}

Vec3 SceneObject::Forward() const {
    return Rotation() * Vec3(0, 0, 1);
}

Vec3 SceneObject::Up() const {
    return Rotation() * Vec3(0, 1, 0);
}

Vec3 SceneObject::Right() const {
    return Rotation() * Vec3(1, 0, 0);
}

} // namespace Engine
