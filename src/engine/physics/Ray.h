#pragma once

#include "engine/util/Math.h"

namespace Engine {

// A half-line; the direction is kept at unit length so distances along it are world units.
struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    Ray(Vec3 from, Vec3 towards) : origin(from), direction(Normalised(towards)) {}

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }

private:
    static Vec3 Normalised(Vec3 v) {
        const float length = glm::length(v);
        return length > 0.0f ? v / length : Vec3(0, 0, 1);
    }
};

} // namespace Engine
