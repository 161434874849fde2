/*
 * Joins, moves, shades and measures indexed triangle meshes in place. Triangles are read as
 * consecutive index triples, and their winding carries meaning: it decides which way computed
 * normals point and the sign of the volume. Whatever changes the geometry therefore has to keep
 * the winding consistent.
 */
#include "content/MeshTools.h"

#include <algorithm>
#include <limits>

namespace Content::MeshTools {

void Append(Engine::Mesh& into, const Engine::Mesh& part) {
    // Must be read before the insert: with 4 vertices already present, the part's index 0 becomes
    // 4.
    auto base = std::uint32_t(into.vertices.size());
    into.vertices.insert(into.vertices.end(), part.vertices.begin(), part.vertices.end());
    into.indices.reserve(into.indices.size() + part.indices.size());
    for (auto i : part.indices) into.indices.push_back(base + i);
}

void Transform(Engine::Mesh& mesh, const Engine::Mat4& matrix) {
    // Under uneven scaling the matrix itself would tilt normals off their surface. Its upper 3x3
    // must be invertible.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (auto& v : mesh.vertices) {
        v.position = Engine::Vec3(matrix * glm::vec4(v.position, 1.0f));
        v.normal = glm::normalize(normalMatrix * v.normal);
    }
    // A mirroring matrix turns the winding inside out; flip it back.
    if (glm::determinant(glm::mat3(matrix)) < 0.0f)
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
            std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
}

void ComputeNormals(Engine::Mesh& mesh) {
    for (auto& v : mesh.vertices) v.normal = Engine::Vec3(0.0f);
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        auto& a = mesh.vertices[mesh.indices[i]];
        auto& b = mesh.vertices[mesh.indices[i + 1]];
        auto& c = mesh.vertices[mesh.indices[i + 2]];
        // Left unnormalised on purpose: its length is twice the triangle's area, which gives
        // larger triangles more weight.
        Engine::Vec3 n = glm::cross(b.position - a.position, c.position - a.position);
        a.normal += n;
        b.normal += n;
        c.normal += n;
    }
    for (auto& v : mesh.vertices) {
        float length = glm::length(v.normal);
        // A vertex whose sum is zero, for instance one no triangle uses, gets straight up instead
        // of a division by zero.
        v.normal = length > 1e-12f ? v.normal / length : Engine::Vec3(0.0f, 1.0f, 0.0f);
    }
}

float SignedVolume(const Engine::Mesh& mesh) {
    double volume = 0.0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        auto a = glm::dvec3(mesh.vertices[mesh.indices[i]].position);
        auto b = glm::dvec3(mesh.vertices[mesh.indices[i + 1]].position);
        auto c = glm::dvec3(mesh.vertices[mesh.indices[i + 2]].position);
        // Six times the signed volume of the tetrahedron from the origin to this triangle, hence
        // the division at the end.
        volume += glm::dot(a, glm::cross(b, c));
    }
    return float(volume / 6.0);
}

void Extent(const Engine::Mesh& mesh, Engine::Vec3& min, Engine::Vec3& max) {
    // Inverted start values let the first vertex set both bounds; an empty mesh leaves min above
    // max.
    min = Engine::Vec3(std::numeric_limits<float>::max());
    max = Engine::Vec3(std::numeric_limits<float>::lowest());
    for (auto& v : mesh.vertices) {
        min = glm::min(min, v.position);
        max = glm::max(max, v.position);
    }
}

} // namespace Content::MeshTools
