#include "content/ExtrudedMesh.h"

#include "content/MeshTools.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

namespace Content {

namespace {

float Cross(Engine::Vec2 a, Engine::Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool InTriangle(Engine::Vec2 p, Engine::Vec2 a, Engine::Vec2 b, Engine::Vec2 c) {
    return Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f && Cross(a - c, p - c) >= 0.0f;
}

// The outline moved inwards by `distance`, each corner along its bisector (a mitre, limited so that
// sharp tips do not shoot across the shape).
std::vector<Engine::Vec2> Inset(std::span<const Engine::Vec2> outline, float distance) {
    std::size_t n = outline.size();
    std::vector<Engine::Vec2> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        Engine::Vec2 prev = outline[(i + n - 1) % n], here = outline[i], next = outline[(i + 1) % n];
        Engine::Vec2 e0 = glm::normalize(here - prev), e1 = glm::normalize(next - here);
        Engine::Vec2 n0(-e0.y, e0.x), n1(-e1.y, e1.x); // inward for a counter-clockwise outline
        Engine::Vec2 bisector = n0 + n1;
        float length = glm::length(bisector);
        bisector = length > 1e-6f ? bisector / length : n0;
        float cosHalf = std::max(glm::dot(bisector, n0), 0.35f);
        out[i] = here + bisector * (distance / cosHalf);
    }
    return out;
}

bool SegmentsCross(Engine::Vec2 a, Engine::Vec2 b, Engine::Vec2 c, Engine::Vec2 d) {
    float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
    float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
    return d1 * d2 < 0.0f && d3 * d4 < 0.0f;
}

bool IsSimple(std::span<const Engine::Vec2> polygon) {
    std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;
            if (SegmentsCross(polygon[i], polygon[(i + 1) % n], polygon[j], polygon[(j + 1) % n]))
                return false;
        }
    return true;
}

std::uint64_t EdgeKey(std::uint32_t from, std::uint32_t to) {
    return std::uint64_t(from) << 32 | to;
}

// Flips interior edges until the triangulation is Delaunay: ear clipping leaves fans of long thin
// triangles, and those would show as folds once the face is bent.
void MakeDelaunay(const std::vector<Engine::Vec2>& points, std::vector<std::uint32_t>& triangles) {
    auto inCircle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Engine::Vec2 pa = points[a] - points[d], pb = points[b] - points[d], pc = points[c] - points[d];
        double det = (double(pa.x) * pa.x + double(pa.y) * pa.y) * Cross(pb, pc) -
                     (double(pb.x) * pb.x + double(pb.y) * pb.y) * Cross(pa, pc) +
                     (double(pc.x) * pc.x + double(pc.y) * pc.y) * Cross(pa, pb);
        return det > 1e-12;
    };
    std::unordered_map<std::uint64_t, std::size_t> owner; // directed edge -> triangle
    owner.reserve(triangles.size() * 2);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> work; // edges to check
    for (std::size_t t = 0; t < triangles.size() / 3; ++t)
        for (int e = 0; e < 3; ++e) {
            std::uint32_t a = triangles[t * 3 + e], b = triangles[t * 3 + (e + 1) % 3];
            owner[EdgeKey(a, b)] = t;
            work.push_back({a, b});
        }
    auto third = [&](std::size_t t, std::uint32_t a, std::uint32_t b) {
        return triangles[t * 3] + triangles[t * 3 + 1] + triangles[t * 3 + 2] - a - b; // wraps, exactly
    };
    // Each flip makes the triangulation strictly more Delaunay, so this ends; the guard only covers
    // rounding ties.
    for (std::size_t guard = 0; !work.empty() && guard < 64 * triangles.size(); ++guard) {
        auto [a, b] = work.back();
        work.pop_back();
        auto it = owner.find(EdgeKey(a, b)), jt = owner.find(EdgeKey(b, a));
        if (it == owner.end() || jt == owner.end()) continue; // the outline, or flipped away meanwhile
        std::size_t t = it->second, u = jt->second;
        std::uint32_t c = third(t, a, b), d = third(u, b, a);
        if (!inCircle(a, b, c, d)) continue;
        // The flipped pair (c, a, d) and (d, b, c) must both stay counter-clockwise.
        if (Cross(points[a] - points[c], points[d] - points[c]) <= 0.0f ||
            Cross(points[b] - points[d], points[c] - points[d]) <= 0.0f)
            continue;
        triangles[t * 3] = c, triangles[t * 3 + 1] = a, triangles[t * 3 + 2] = d;
        triangles[u * 3] = d, triangles[u * 3 + 1] = b, triangles[u * 3 + 2] = c;
        owner.erase(EdgeKey(a, b));
        owner.erase(EdgeKey(b, a));
        owner[EdgeKey(a, d)] = t, owner[EdgeKey(d, c)] = t;
        owner[EdgeKey(b, c)] = u, owner[EdgeKey(c, d)] = u;
        work.insert(work.end(), {{c, a}, {a, d}, {d, b}, {b, c}});
    }
}

// Splits long interior edges of a triangulation at their midpoints (both triangles at once, so no
// crack opens) until every interior edge is shorter than `maxEdge`. A thickness that varies over the
// face then bends it smoothly instead of folding it along long thin triangles.
void Refine(std::vector<Engine::Vec2>& points, std::vector<std::uint32_t>& triangles, float maxEdge) {
    for (int pass = 0; pass < 16; ++pass) {
        std::unordered_map<std::uint64_t, std::vector<std::size_t>> edges;
        auto key = [](std::uint32_t a, std::uint32_t b) { return EdgeKey(std::min(a, b), std::max(a, b)); };
        std::size_t count = triangles.size() / 3;
        for (std::size_t t = 0; t < count; ++t)
            for (int e = 0; e < 3; ++e)
                edges[key(triangles[t * 3 + e], triangles[t * 3 + (e + 1) % 3])].push_back(t);
        std::vector<bool> touched(count, false);
        bool split = false;
        for (std::size_t t = 0; t < count; ++t) {
            if (touched[t]) continue;
            int longest = 0;
            float best = 0.0f;
            for (int e = 0; e < 3; ++e) {
                float length =
                    glm::length(points[triangles[t * 3 + e]] - points[triangles[t * 3 + (e + 1) % 3]]);
                if (length > best) best = length, longest = e;
            }
            if (best < maxEdge) continue;
            std::uint32_t a = triangles[t * 3 + longest], b = triangles[t * 3 + (longest + 1) % 3];
            auto& shared = edges[key(a, b)];
            if (shared.size() != 2) continue; // the outline itself stays as it is
            std::size_t u = shared[0] == t ? shared[1] : shared[0];
            if (touched[u]) continue;
            auto middle = std::uint32_t(points.size());
            points.push_back(0.5f * (points[a] + points[b]));
            for (std::size_t tri : {t, u}) {
                int e = 0;
                while (key(triangles[tri * 3 + e], triangles[tri * 3 + (e + 1) % 3]) != key(a, b)) ++e;
                std::uint32_t p = triangles[tri * 3 + e], q = triangles[tri * 3 + (e + 1) % 3],
                              r = triangles[tri * 3 + (e + 2) % 3];
                triangles[tri * 3] = p, triangles[tri * 3 + 1] = middle, triangles[tri * 3 + 2] = r;
                triangles.insert(triangles.end(), {middle, q, r});
                touched[tri] = true;
            }
            split = true;
        }
        if (!split) break;
    }
}

} // namespace

std::vector<Engine::Vec2> OffsetPolygon(std::span<const Engine::Vec2> polygon, float distance) {
    // Repeated points have no edge direction to offset along.
    std::vector<Engine::Vec2> ccw;
    for (auto& p : polygon)
        if (ccw.empty() || glm::length(p - ccw.back()) > 1e-6f) ccw.push_back(p);
    while (ccw.size() > 1 && glm::length(ccw.front() - ccw.back()) <= 1e-6f) ccw.pop_back();
    if (ccw.size() < 3) return ccw;
    if (SignedArea2(ccw) < 0.0f) std::reverse(ccw.begin(), ccw.end());
    return Inset(ccw, distance);
}

float SignedArea2(std::span<const Engine::Vec2> polygon) {
    float area = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return area;
}

std::vector<std::uint32_t> TriangulatePolygon(std::span<const Engine::Vec2> polygon) {
    std::vector<std::uint32_t> result;
    std::vector<std::uint32_t> remaining(polygon.size());
    for (std::size_t i = 0; i < polygon.size(); ++i) remaining[i] = std::uint32_t(i);
    std::size_t guard = 0;
    while (remaining.size() > 3 && guard < polygon.size() * polygon.size()) {
        ++guard;
        std::size_t n = remaining.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n && !clipped; ++i) {
            std::uint32_t ia = remaining[(i + n - 1) % n], ib = remaining[i], ic = remaining[(i + 1) % n];
            Engine::Vec2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
            if (Cross(b - a, c - b) <= 1e-9f) continue; // reflex or flat corner: not an ear
            bool empty = true;
            for (std::uint32_t k : remaining) {
                if (k == ia || k == ib || k == ic) continue;
                if (InTriangle(polygon[k], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            result.insert(result.end(), {ia, ib, ic});
            remaining.erase(remaining.begin() + std::ptrdiff_t(i));
            clipped = true;
        }
        if (!clipped) {
            // Only a nearly degenerate outline gets here: cut its most convex corner so the cap stays closed.
            std::size_t best = 0;
            float bestTurn = -1e30f;
            for (std::size_t i = 0; i < n; ++i) {
                Engine::Vec2 a = polygon[remaining[(i + n - 1) % n]], b = polygon[remaining[i]],
                             c = polygon[remaining[(i + 1) % n]];
                float turn = Cross(b - a, c - b);
                if (turn > bestTurn) bestTurn = turn, best = i;
            }
            result.insert(result.end(),
                          {remaining[(best + n - 1) % n], remaining[best], remaining[(best + 1) % n]});
            remaining.erase(remaining.begin() + std::ptrdiff_t(best));
        }
    }
    if (remaining.size() == 3) result.insert(result.end(), {remaining[0], remaining[1], remaining[2]});
    return result;
}

std::vector<Engine::Vec2> SmoothClosedCurve(std::span<const Engine::Vec2> controls, int steps) {
    std::vector<Engine::Vec2> out;
    std::size_t n = controls.size();
    for (std::size_t i = 0; i < n; ++i) {
        Engine::Vec2 p0 = controls[(i + n - 1) % n], p1 = controls[i], p2 = controls[(i + 1) % n],
                     p3 = controls[(i + 2) % n];
        for (int s = 0; s < steps; ++s) {
            float t = float(s) / float(steps), t2 = t * t, t3 = t2 * t;
            out.push_back(0.5f *
                          ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                           (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3));
        }
    }
    return out;
}

Engine::Mesh ExtrudedMesh(std::span<const Engine::Vec2> given, float halfDepth, float bevel, int bevelSteps,
                          float capEdge) {
    Engine::Mesh mesh;
    // Either winding is accepted; the rest of the builder assumes counter-clockwise.
    std::vector<Engine::Vec2> outline(given.begin(), given.end());
    if (SignedArea2(outline) < 0.0f) std::reverse(outline.begin(), outline.end());
    std::size_t n = outline.size();
    if (n < 3) return mesh;
    bevelSteps = std::max(bevelSteps, 1);
    // Narrow tips would make the rounded edge fold over itself; round them less rather than break.
    while (bevel > 1e-4f && !IsSimple(Inset(outline, bevel))) bevel *= 0.7f;

    // A crisp corner gets two vertices per ring, one for each edge, so its normals do not blend.
    std::vector<bool> crisp(n);
    for (std::size_t i = 0; i < n; ++i) {
        Engine::Vec2 e0 = glm::normalize(outline[i] - outline[(i + n - 1) % n]);
        Engine::Vec2 e1 = glm::normalize(outline[(i + 1) % n] - outline[i]);
        crisp[i] = glm::dot(e0, e1) < 0.77f;
    }
    std::vector<std::uint32_t> firstSlot(n);
    std::uint32_t slots = 0;
    for (std::size_t i = 0; i < n; ++i) {
        firstSlot[i] = slots;
        slots += crisp[i] ? 2 : 1;
    }
    auto inSlot = [&](std::size_t i) { return firstSlot[i]; };                         // edge ending here
    auto outSlot = [&](std::size_t i) { return firstSlot[i] + (crisp[i] ? 1u : 0u); }; // edge leaving

    // Rings from the back face's edge round the side to the front face's edge.
    std::vector<std::pair<std::vector<Engine::Vec2>, float>> rings;
    const float halfPi = 0.5f * std::numbers::pi_v<float>;
    for (int k = bevelSteps; k >= 0; --k) {
        float phi = halfPi * float(k) / float(bevelSteps);
        rings.push_back(
            {Inset(outline, bevel * (1.0f - std::cos(phi))), -(halfDepth + bevel * std::sin(phi))});
    }
    for (int k = 0; k <= bevelSteps; ++k) {
        float phi = halfPi * float(k) / float(bevelSteps);
        rings.push_back({Inset(outline, bevel * (1.0f - std::cos(phi))), halfDepth + bevel * std::sin(phi)});
    }

    for (auto& [ring, z] : rings)
        for (std::size_t i = 0; i < n; ++i)
            for (int c = 0; c < (crisp[i] ? 2 : 1); ++c)
                mesh.vertices.push_back({Engine::Vec3(ring[i], z), {}, ring[i]});
    for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
        std::uint32_t lower = std::uint32_t(r) * slots, upper = lower + slots;
        for (std::size_t i = 0; i < n; ++i) {
            std::size_t j = (i + 1) % n;
            std::uint32_t a = lower + outSlot(i), b = lower + inSlot(j);
            std::uint32_t c = upper + inSlot(j), d = upper + outSlot(i);
            // Going along the outline with +z up, outside is to the right: (a, b, c) faces outwards.
            mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
        }
    }
    MeshTools::ComputeNormals(mesh);

    // Flat caps on their own vertices, so the faces stay crisp against the rounded edge.
    std::vector<Engine::Vec2> inner = rings.back().first;
    std::vector<std::uint32_t> caps = TriangulatePolygon(inner);
    Engine::Vec2 low = inner[0], high = inner[0];
    for (auto& p : inner) low = glm::min(low, p), high = glm::max(high, p);
    MakeDelaunay(inner, caps);
    Refine(inner, caps, capEdge * glm::length(high - low));
    MakeDelaunay(inner, caps);
    for (int side = 0; side < 2; ++side) {
        float z = side == 0 ? rings.back().second : rings.front().second;
        auto base = std::uint32_t(mesh.vertices.size());
        for (auto& p : inner)
            mesh.vertices.push_back({Engine::Vec3(p, z), Engine::Vec3(0, 0, side == 0 ? 1 : -1), p});
        for (std::size_t t = 0; t + 2 < caps.size(); t += 3) {
            if (side == 0)
                mesh.indices.insert(mesh.indices.end(),
                                    {base + caps[t], base + caps[t + 1], base + caps[t + 2]});
            else
                mesh.indices.insert(mesh.indices.end(),
                                    {base + caps[t], base + caps[t + 2], base + caps[t + 1]});
        }
    }
    return mesh;
}

} // namespace Content
