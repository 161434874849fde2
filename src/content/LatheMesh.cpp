/*
 * Revolves a profile into a triangle mesh. Rows samples the spline and doubles each inner crease;
 * LatheMesh then places a ring of vertices per row, warped if asked, thins the rings and joins
 * neighbours with triangles. Normals are worked out before thinning, so they reflect the finely
 * sampled surface. SampleProfile shares the same sampling, so silhouettes follow the unwarped,
 * unthinned shape.
 */
#include "content/LatheMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Content {

namespace {

struct Row {
    Engine::Vec2 p; // (r, y)
    float weight;
    bool runStart; // first row of a smooth run: no triangles join it to the row before
};

Engine::Vec2 At(const ProfilePoint& p) {
    return {p.r, p.y};
}

// The curve passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the tangents, which
// at p1 is half of p2 - p0.
Engine::Vec2 CatmullRom(Engine::Vec2 p0, Engine::Vec2 p1, Engine::Vec2 p2, Engine::Vec2 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

// Rows of the sampled profile; a sharp point appears twice, ending one run and starting the next.
std::vector<Row> Rows(std::span<const ProfilePoint> profile, float maxStep) {
    std::vector<Row> rows;
    std::size_t n = profile.size();
    // A single point spans no segment; the empty result becomes an empty mesh or an empty sample
    // list in the callers.
    if (n < 2) return rows;
    // The two ends count as breaks even if not marked sharp, which also keeps the neighbour
    // lookups below inside the profile.
    auto isBreak = [&](std::size_t k) { return k == 0 || k == n - 1 || profile[k].sharp; };
    rows.push_back({At(profile[0]), profile[0].weight, true});
    for (std::size_t k = 0; k + 1 < n; ++k) {
        Engine::Vec2 p1 = At(profile[k]), p2 = At(profile[k + 1]);
        // Beyond a crease the spline sees a reflected neighbour, so it leaves the crease straight.
        Engine::Vec2 p0 = isBreak(k) ? 2.0f * p1 - p2 : At(profile[k - 1]);
        Engine::Vec2 p3 = isBreak(k + 1) ? 2.0f * p2 - p1 : At(profile[k + 2]);
        bool straight = isBreak(k) && isBreak(k + 1);
        // A segment between two breaks is a straight line and needs one step. Others get one step
        // per maxStep of chord, scaled by density: a chord of 0.11 at 0.02 gives 6. The cap of 64
        // can leave longer steps than maxStep.
        int steps = straight ? 1
                             : std::clamp(int(std::ceil(glm::length(p2 - p1) *
                                                        std::max(profile[k].density, 0.1f) / maxStep)),
                                          2, 64);
        for (int s = 1; s <= steps; ++s) {
            float t = float(s) / float(steps);
            // The weight is blended linearly, so unlike the position it cannot overshoot its two
            // control values.
            float w = profile[k].weight + (profile[k + 1].weight - profile[k].weight) * t;
            // The last step takes the control point itself, so the doubled row at a crease matches
            // it without rounding error.
            rows.push_back({s == steps ? p2 : CatmullRom(p0, p1, p2, p3, t), w, false});
        }
        if (k + 1 < n - 1 && profile[k + 1].sharp) rows.push_back({p2, profile[k + 1].weight, true});
    }
    // The spline can swing past the axis between control points; a negative radius would turn the
    // surface inside out there.
    for (auto& row : rows) row.p.x = std::max(row.p.x, 0.0f);
    return rows;
}

// Marks the rows of [first, last] that the surface needs to stay within `tolerance` of every row
// dropped between them (Douglas-Peucker over rows). Distances are measured on the revolved and
// warped surface, column by column, so that notches, slits and crown points keep the rows that
// shape them.
void KeepNeeded(const std::vector<Engine::Vec3>& grid, std::size_t segments, std::size_t first,
                std::size_t last, float tolerance, std::vector<bool>& keep) {
    // The largest deviation over all columns decides, so a row that matters in just one notch is
    // still found.
    float worst = 0.0f;
    std::size_t worstAt = first;
    for (std::size_t j = 0; j < segments; ++j) {
        const Engine::Vec3 a = grid[first * segments + j], ab = grid[last * segments + j] - a;
        const float length2 = glm::dot(ab, ab);
        // Neighbouring rows have nothing between them, so the worst stays 0 and the recursion
        // ends.
        for (std::size_t i = first + 1; i < last; ++i) {
            const Engine::Vec3 p = grid[i * segments + j];
            // Measures to the segment, not the endless line. If both ends coincide, t = 0 makes it
            // the distance to that point.
            const float t = length2 > 1e-12f ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
            const float d = glm::length(p - (a + t * ab));
            if (d > worst) worst = d, worstAt = i;
        }
    }
    if (worst <= tolerance) return;
    keep[worstAt] = true;
    // The kept row lies strictly between the ends, so both halves are shorter than the span and
    // share it as an end.
    KeepNeeded(grid, segments, first, worstAt, tolerance, keep);
    KeepNeeded(grid, segments, worstAt, last, tolerance, keep);
}

} // namespace

std::vector<ProfilePoint> SampleProfile(std::span<const ProfilePoint> profile, float maxStep) {
    std::vector<ProfilePoint> out;
    // Here the sharp flag marks the start of a run: the first row and the second copy of each
    // inner crease, not the first copy. Density falls back to its default.
    for (auto& row : Rows(profile, maxStep)) out.push_back({row.p.x, row.p.y, row.runStart, row.weight});
    return out;
}

Engine::Mesh LatheMesh(std::span<const ProfilePoint> profile, const LatheOptions& options) {
    Engine::Mesh mesh;
    std::vector<Row> rows = Rows(profile, options.maxStep);
    if (rows.size() < 2) return mesh;
    const int segments = std::max(options.segments, 3);
    const int columns = segments + 1; // the seam column repeats the first with u = 1
    const float tau = 2.0f * std::numbers::pi_v<float>;

    // Profile normals per row from the tangent within its own run; rows on the axis face straight up
    // or down, as every smooth surface of revolution does there.
    std::size_t count = rows.size();
    std::vector<Engine::Vec2> normals(count);
    std::vector<float> lengthAlong(count, 0.0f);
    for (std::size_t i = 0; i < count; ++i) {
        // Tangents never reach across a crease, so the two copies of a sharp point get different
        // normals and the edge shades hard.
        bool first = rows[i].runStart;
        bool last = i + 1 == count || rows[i + 1].runStart;
        Engine::Vec2 a = first ? rows[i].p : rows[i - 1].p;
        Engine::Vec2 b = last ? rows[i].p : rows[i + 1].p;
        Engine::Vec2 t = b - a;
        // Turns the tangent a quarter clockwise: a profile going straight up, (0, 1), faces
        // outwards, (1, 0). This is why profiles must run bottom first.
        Engine::Vec2 n =
            glm::length(t) > 1e-9f ? glm::normalize(Engine::Vec2(t.y, -t.x)) : Engine::Vec2(1, 0);
        if (rows[i].p.x <= 1e-6f) n = Engine::Vec2(0.0f, i == 0 ? -1.0f : 1.0f);
        normals[i] = n;
        // The two copies of a crease are no distance apart, so the v coordinate runs on evenly
        // over it.
        if (i > 0) lengthAlong[i] = lengthAlong[i - 1] + glm::length(rows[i].p - rows[i - 1].p);
    }
    float totalLength = std::max(lengthAlong.back(), 1e-6f);

    auto position = [&](std::size_t i, int j) {
        // The modulo gives the seam column the very angle of column 0, so the surface closes
        // without a crack.
        float angle = tau * float(j % segments) / float(segments);
        Engine::Vec3 p(rows[i].p.x * std::cos(angle), rows[i].p.y, rows[i].p.x * std::sin(angle));
        return options.warp ? options.warp(p, angle, rows[i].weight) : p;
    };

    mesh.vertices.reserve(count * std::size_t(columns));
    // Holds the warped positions without the seam column; the normals and the thinning both read
    // it.
    std::vector<Engine::Vec3> grid(count * std::size_t(segments));
    for (std::size_t i = 0; i < count; ++i)
        for (int j = 0; j < segments; ++j) grid[i * std::size_t(segments) + std::size_t(j)] = position(i, j);

    for (std::size_t i = 0; i < count; ++i) {
        bool first = rows[i].runStart;
        bool last = i + 1 == count || rows[i + 1].runStart;
        for (int j = 0; j < columns; ++j) {
            float angle = tau * float(j % segments) / float(segments);
            Engine::Vec3 analytic(normals[i].x * std::cos(angle), normals[i].y,
                                  normals[i].x * std::sin(angle));
            Engine::Vec3 normal = analytic;
            // On the axis the neighbours around the ring coincide and span no surface, so the
            // analytic normal stays.
            if (options.warp && rows[i].p.x > 1e-6f) {
                auto g = [&](std::size_t row, int col) {
                    // Adding segments first lets column -1 wrap to the last one.
                    return grid[row * std::size_t(segments) + std::size_t((col + segments) % segments)];
                };
                Engine::Vec3 along = g(last ? i : i + 1, j) - g(first ? i : i - 1, j);
                Engine::Vec3 around = g(i, j + 1) - g(i, j - 1);
                // Up the profile crossed with the way round points outwards, in line with the
                // triangle winding.
                Engine::Vec3 n = glm::cross(along, around);
                if (glm::length(n) > 1e-10f) {
                    n = glm::normalize(n);
                    // A normal clearly facing against the unwarped one is flipped; the margin of
                    // 0.2 leaves alone those that a steep warp tips just past a right angle.
                    normal = glm::dot(n, analytic) < -0.2f ? -n : n;
                }
            }
            mesh.vertices.push_back({grid[i * std::size_t(segments) + std::size_t(j % segments)], normal,
                                     Engine::Vec2(float(j) / float(segments), lengthAlong[i] / totalLength)});
        }
    }

    if (options.tolerance > 0.0f) {
        // Each smooth run keeps its ends, so creases stay where they are.
        std::vector<bool> keep(count, false);
        // Walks run by run. Every run keeps its first row, so the runStart flags survive the
        // thinning.
        for (std::size_t start = 0; start < count;) {
            std::size_t end = start;
            while (end + 1 < count && !rows[end + 1].runStart) ++end;
            keep[start] = keep[end] = true;
            KeepNeeded(grid, std::size_t(segments), start, end, options.tolerance, keep);
            start = end + 1;
        }
        // Packs the kept rings in place. The target never runs ahead of the source, so no ring is
        // overwritten before it is read.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (!keep[i]) continue;
            // Rows move together with their vertices, because the index loop reads radius and
            // runStart by the new numbering.
            rows[kept] = rows[i];
            std::copy_n(mesh.vertices.begin() + std::ptrdiff_t(i * std::size_t(columns)), columns,
                        mesh.vertices.begin() + std::ptrdiff_t(kept * std::size_t(columns)));
            ++kept;
        }
        rows.resize(kept);
        mesh.vertices.resize(kept * std::size_t(columns));
        // From here on normals, lengthAlong and grid still use the old numbering and no longer
        // match the rows.
        count = kept;
    }

    for (std::size_t i = 0; i + 1 < count; ++i) {
        // The two copies of a crease lie in the same place, so there is nothing to fill between
        // them.
        if (rows[i + 1].runStart) continue;
        // A ring on the axis shrinks to a point, so one of the two triangles in each quad would
        // have no area and is left out.
        bool bottomOnAxis = rows[i].p.x <= 1e-6f;
        bool topOnAxis = rows[i + 1].p.x <= 1e-6f;
        for (int j = 0; j < segments; ++j) {
            // With 4 segments a ring has 5 vertices, so row 1, step 2 gives a = 7 and b = 12, and
            // triangles 7, 12, 8 and 12, 13, 8. At the last step a + 1 is the seam column, so no
            // wrap is needed.
            auto a = std::uint32_t(i * std::size_t(columns) + std::size_t(j));
            auto b = std::uint32_t((i + 1) * std::size_t(columns) + std::size_t(j));
            if (!bottomOnAxis) mesh.indices.insert(mesh.indices.end(), {a, b, a + 1});
            if (!topOnAxis) mesh.indices.insert(mesh.indices.end(), {b, b + 1, a + 1});
        }
    }
    return mesh;
}

} // namespace Content
