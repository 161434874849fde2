#pragma once

#include "engine/util/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

// Triangles in local space, counter-clockwise when seen from outside. Shared between renderers,
// so many figures can use one mesh; the front end uploads each mesh once.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

using MeshPtr = std::shared_ptr<const Mesh>;

} // namespace Engine
