#pragma once

#include "engine/util/Math.h"

#include <cmath>

namespace Engine {

// An axis-aligned box given by its centre and half sizes.
struct Bounds {
    Vec3 center{0.0f};
    Vec3 extents{0.0f};

    static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0f; }

    bool Contains(Vec3 p) const {
        const Vec3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
    }

    // The box of this box's eight corners after `transform`, as world bounds of a local box.
    Bounds Transformed(const Mat4& transform) const;
};

} // namespace Engine
