/*
 * Geometry checks that content tests run on a generated mesh. The two that return an
 * AssertionResult stop at the first defect and describe it, while the third returns a share from 0
 * to 1 for the caller to hold against its own limit. Closed and NormalsAgreeWithWinding index the
 * vertices without a range check, so WellFormed has to pass first.
 */
#pragma once

#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>

namespace ContentTests {

// Indices in range, whole triangles, finite positions, unit normals.
inline ::testing::AssertionResult WellFormed(const Engine::Mesh& mesh) {
    if (mesh.vertices.empty() || mesh.indices.empty()) return ::testing::AssertionFailure() << "empty mesh";
    if (mesh.indices.size() % 3 != 0)
        return ::testing::AssertionFailure() << "index count not a multiple of 3";
    for (auto i : mesh.indices)
        if (i >= mesh.vertices.size())
            return ::testing::AssertionFailure() << "index " << i << " out of range";
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        auto& v = mesh.vertices[i];
        for (float c :
             {v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z, v.uv.x, v.uv.y})
            if (!std::isfinite(c)) return ::testing::AssertionFailure() << "vertex " << i << " not finite";
        // The finiteness check must come before this one: a NaN length compares false here and
        // would pass.
        if (std::abs(glm::length(v.normal) - 1.0f) > 1e-3f)
            return ::testing::AssertionFailure()
                   << "vertex " << i << " normal length " << glm::length(v.normal);
    }
    return ::testing::AssertionSuccess();
}

// Closed and consistently wound: once vertices at the same place are merged, every directed edge is
// matched by the same edge the other way round.
inline ::testing::AssertionResult Closed(const Engine::Mesh& mesh) {
    std::map<std::tuple<long, long, long>, std::uint32_t> ids;
    std::vector<std::uint32_t> weld(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        auto& p = mesh.vertices[i].position;
        // Positions are snapped to steps of 1e-5, so x = 0.123456 and x = 0.123458 both give 12346
        // and weld, which joins vertices that were split for their normals or uvs.
        auto key = std::tuple{std::lround(p.x * 1e5), std::lround(p.y * 1e5), std::lround(p.z * 1e5)};
        // emplace keeps the existing entry for a known key, so a repeated position gets its first
        // id back and new ones count up from 0.
        weld[i] = ids.emplace(key, std::uint32_t(ids.size())).first->second;
    }
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
        for (int e = 0; e < 3; ++e) {
            std::uint32_t a = weld[mesh.indices[t + e]], b = weld[mesh.indices[t + (e + 1) % 3]];
            // A triangle with two corners welded together, as at a pinched pole, leaves just a to
            // b and b to a, which cancel out.
            if (a == b) continue;
            ++edges[{a, b}];
        }
    for (auto& [edge, count] : edges) {
        auto back = edges.find({edge.second, edge.first});
        int opposite = back == edges.end() ? 0 : back->second;
        // Counts are compared, not mere presence, so an edge shared by four triangles passes when
        // it runs twice each way.
        if (opposite != count)
            return ::testing::AssertionFailure()
                   << "edge used " << count << " times one way, " << opposite << " the other";
    }
    return ::testing::AssertionSuccess();
}

// The share of triangles whose winding agrees with their vertex normals.
inline float NormalsAgreeWithWinding(const Engine::Mesh& mesh) {
    int agree = 0, total = 0;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        auto& a = mesh.vertices[mesh.indices[t]];
        auto& b = mesh.vertices[mesh.indices[t + 1]];
        auto& c = mesh.vertices[mesh.indices[t + 2]];
        Engine::Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        // Triangles with almost no area have no reliable face direction and stay out of both
        // counts.
        if (glm::length(face) < 1e-9f) continue;
        ++total;
        if (glm::dot(face, a.normal + b.normal + c.normal) > 0.0f) ++agree;
    }
    return total ? float(agree) / float(total) : 0.0f;
}

} // namespace ContentTests
