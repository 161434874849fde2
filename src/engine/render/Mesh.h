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

struct Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

// A coarser stand-in for a mesh, good enough while the sphere round the mesh's box is at most
// `maxPixels` across on screen.
struct MeshDetail {
    MeshPtr mesh;
    float maxPixels = 0;
};

// Triangles in local space, counter-clockwise when seen from outside. Shared between renderers,
// so many figures can use one mesh; the front end uploads each mesh once.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // Every edge is shared by two triangles facing away from each other: only the outside can be
    // seen, so the faces turned away from the eye need not be drawn.
    bool closed = false;
    // Coarser versions, fewest pixels first: a figure a few squares wide on a small screen does not
    // need the rings that a close-up does.
    std::vector<MeshDetail> coarser;
};

} // namespace Engine
