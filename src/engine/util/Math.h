#pragma once

#include "base/Vec2i.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

// The engine's small value types. Vec2 and Vec3 are glm vectors so that the math library's
// operators apply directly; Vec2i (the chess core's type too) and Rgba are plain records.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

using Vec2i = Base::Vec2i;

// A colour of four floats in 0..1.
struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;
    friend constexpr bool operator==(const Rgba&, const Rgba&) = default;
};

} // namespace Engine
