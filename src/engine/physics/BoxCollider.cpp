#include "engine/physics/BoxCollider.h"

#include "engine/core/SceneObject.h"

#include <cmath>
#include <limits>

namespace Engine {

bool BoxCollider::IsActiveAndEnabled() const {
    return enabled && Object().IsActiveInHierarchy() && !Object().IsDestroyed();
}

std::optional<BoxCollider::Hit> BoxCollider::Intersect(const Ray& ray, float maxDistance) const {
    const Mat4 world = Object().WorldMatrix();
    // A box squashed to nothing by a zero scale has no inside to enter.
    if (std::abs(glm::determinant(world)) < 1e-20f) return std::nullopt;
    const Mat4 toLocal = glm::inverse(world);
    // The map is affine, so a distance t along the world ray is the same t along the local one.
    const Vec3 origin = Vec3(toLocal * glm::vec4(ray.origin, 1.0f));
    const Vec3 direction = Vec3(toLocal * glm::vec4(ray.direction, 0.0f));
    const Vec3 half = glm::abs(size) * 0.5f;
    const Vec3 lo = center - half, hi = center + half;

    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    int nearAxis = -1;
    float nearSign = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < 1e-12f) {
            // Parallel to this pair of faces: it misses unless it runs between them.
            if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return std::nullopt;
            continue;
        }
        float t0 = (lo[axis] - origin[axis]) / direction[axis];
        float t1 = (hi[axis] - origin[axis]) / direction[axis];
        float sign = -1.0f; // entering through the low face
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1.0f;
        }
        if (t0 > tNear) {
            tNear = t0;
            nearAxis = axis;
            nearSign = sign;
        }
        tFar = std::min(tFar, t1);
        if (tNear > tFar) return std::nullopt;
    }
    if (nearAxis < 0 || tNear < 0.0f || tNear > maxDistance) return std::nullopt;

    Vec3 localNormal(0.0f);
    localNormal[nearAxis] = nearSign;
    // Normals go through the inverse transpose so that a scaled box still gets perpendicular ones.
    const Vec3 normal = glm::normalize(Vec3(glm::transpose(toLocal) * glm::vec4(localNormal, 0.0f)));
    return Hit{tNear, ray.GetPoint(tNear), normal};
}

Bounds BoxCollider::WorldBounds() const {
    return Bounds{center, glm::abs(size) * 0.5f}.Transformed(Object().WorldMatrix());
}

} // namespace Engine
