#include "engine/physics/Bounds.h"

namespace Engine {

Bounds Bounds::Transformed(const Mat4& transform) const {
    // Centre moves with the matrix; each world half size sums the absolute contributions of the
    // local half sizes, which is exactly the box around the eight transformed corners.
    const Vec3 c = Vec3(transform * glm::vec4(center, 1.0f));
    Vec3 e(0.0f);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) e[row] += std::abs(transform[col][row]) * extents[col];
    return {c, e};
}

} // namespace Engine
