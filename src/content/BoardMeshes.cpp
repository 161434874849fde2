#include "content/BoardMeshes.h"

#include "content/MeshTools.h"

#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <numbers>

namespace Content {

namespace {

using Engine::Vec2;
using Engine::Vec3;

void Quad(Engine::Mesh& mesh, const std::array<Vec3, 4>& p, const std::array<Vec2, 4>& uv) {
    Vec3 normal = glm::normalize(glm::cross(p[1] - p[0], p[2] - p[0]));
    auto base = std::uint32_t(mesh.vertices.size());
    for (int i = 0; i < 4; ++i) mesh.vertices.push_back({p[i], normal, uv[i]});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

} // namespace

Engine::Mesh BuildBoardMesh(const BoardShape& shape) {
    Engine::Mesh mesh;
    const float half = 4.0f, w = shape.frameWidth, t = shape.thickness, b = shape.bevel;

    // The squares: one quad, the texture draws them.
    Quad(mesh, {Vec3(-half, 0, -half), Vec3(-half, 0, half), Vec3(half, 0, half), Vec3(half, 0, -half)},
         {Vec2(0, 0), Vec2(0, 1), Vec2(0.5f, 1), Vec2(0.5f, 0)});

    // One side of the frame, swept along its cross-section (offset from the squares' edge, height) with
    // mitred ends; the other three sides are the same turned about Y.
    const std::array<Vec2, 4> section = {Vec2(0, 0), Vec2(w - b, 0), Vec2(w, -b), Vec2(w, -t)};
    std::array<float, 4> across{};
    for (std::size_t i = 1; i < section.size(); ++i)
        across[i] = across[i - 1] + glm::length(section[i] - section[i - 1]);
    const float outer = half + w;
    for (int side = 0; side < 4; ++side) {
        Engine::Mesh strip;
        // Each side takes its own quarter of the frame texture so the four do not repeat each other.
        float v0 = 0.25f * float(side), band = 0.25f / across.back();
        for (std::size_t i = 0; i + 1 < section.size(); ++i) {
            float d0 = section[i].x, y0 = section[i].y, d1 = section[i + 1].x, y1 = section[i + 1].y;
            float l0 = half + d0, l1 = half + d1;
            auto u = [&](float z) { return 0.5f + 0.5f * (z + outer) / (2.0f * outer); };
            Quad(strip, {Vec3(l0, y0, -l0), Vec3(l0, y0, l0), Vec3(l1, y1, l1), Vec3(l1, y1, -l1)},
                 {Vec2(u(-l0), v0 + band * across[i]), Vec2(u(l0), v0 + band * across[i]),
                  Vec2(u(l1), v0 + band * across[i + 1]), Vec2(u(-l1), v0 + band * across[i + 1])});
        }
        MeshTools::Transform(
            strip,
            glm::rotate(Engine::Mat4(1.0f), 0.5f * std::numbers::pi_v<float> * float(side), Vec3(0, 1, 0)));
        MeshTools::Append(mesh, strip);
    }

    Quad(mesh,
         {Vec3(-outer, -t, -outer), Vec3(outer, -t, -outer), Vec3(outer, -t, outer), Vec3(-outer, -t, outer)},
         {Vec2(0.5f, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0.5f, 1)});
    return mesh;
}

} // namespace Content
