#include "content/FigureMeshes.h"

#include "content/ExtrudedMesh.h"
#include "content/FigureProfiles.h"
#include "content/LatheMesh.h"
#include "content/MeshTools.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Content {

namespace {

using Engine::Vec2;
using Engine::Vec3;
constexpr float Pi = std::numbers::pi_v<float>;

float Smoothstep(float edge0, float edge1, float x) {
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// How far, in squares, the surface may stray from the finely sampled one where rings are left out:
// at a square of about 130 pixels (a 1080-pixel-wide phone), a quarter of a pixel.
constexpr float Tolerance = 0.002f;
constexpr float FullDetailSquarePixels = 130.0f;
constexpr float NoCapRefining = 2.0f; // longer than any outline's diagonal

// `detail` scales the square the mesh is made for: 0.4 is a square of 52 pixels. The allowed
// distance from the true surface grows as a pixel covers more of the figure; the steps around and
// along the profile grow by the square root, as a chord's distance from its arc goes with the square
// of its length.
struct Detail {
    float scale = 1.0f;
    int Steps(int full, int multipleOf = 1) const {
        const int steps = int(std::lround(float(full) * std::sqrt(scale) / float(multipleOf))) * multipleOf;
        return std::max(steps, std::max(6, multipleOf));
    }
    float Step(float full) const { return full / std::sqrt(scale); }
};

// Segments around: a figure's widest round is under 50 pixels across on that phone, where even 24
// segments keep the silhouette within half a pixel of the circle.
LatheOptions Options(const Detail& d, int segments, float maxStep, int segmentsMultipleOf = 1) {
    LatheOptions options;
    options.segments = d.Steps(segments, segmentsMultipleOf);
    options.maxStep = d.Step(maxStep);
    options.tolerance = Tolerance / d.scale;
    return options;
}

Engine::Mesh Sphere(const Detail& d, Vec3 centre, float radius, int fullSegments) {
    const int segments = d.Steps(fullSegments, 2);
    std::vector<ProfilePoint> profile;
    const int steps = std::max(4, segments / 2);
    for (int i = 0; i <= steps; ++i) {
        float a = -0.5f * Pi + Pi * float(i) / float(steps);
        profile.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    profile.front().r = profile.back().r = 0.0f;
    LatheOptions options;
    options.segments = segments;
    options.maxStep = radius * 0.3f;
    options.tolerance = Tolerance / d.scale;
    Engine::Mesh mesh = LatheMesh(profile, options);
    MeshTools::Transform(mesh, glm::translate(Engine::Mat4(1.0f), centre));
    return mesh;
}

Engine::Mesh Pawn(const Detail& d) {
    return LatheMesh(FigureProfiles::Pawn(), Options(d, 24, 0.025f));
}

Engine::Mesh Rook(const Detail& d) {
    using namespace FigureProfiles;
    // Eight per merlon and gap at full detail, and a whole number of them at any detail.
    LatheOptions options = Options(d, 48, 0.02f, RookMerlons);
    options.warp = [](Vec3 p, float angle, float weight) {
        if (weight <= 0.0f) return p;
        // One gap per merlon, centred between them, with steep but continuous sides.
        float period = 2.0f * Pi / float(RookMerlons);
        float t = std::fmod(angle + 0.5f * period, period) / period;
        float notch = std::clamp((0.17f - std::abs(t - 0.5f)) / 0.03f + 0.5f, 0.0f, 1.0f);
        p.y -= weight * RookNotchDepth * notch;
        return p;
    };
    return LatheMesh(FigureProfiles::Rook(), options);
}

Engine::Mesh Bishop(const Detail& d) {
    LatheOptions options = Options(d, 32, 0.014f);
    options.warp = [](Vec3 p, float angle, float) {
        if (p.y < 0.91f || p.y > 1.34f) return p;
        // The mitre's slit: a groove where a tilted plane meets the front half of the mitre.
        const Vec3 planeNormal = glm::normalize(Vec3(0.0f, 0.78f, -0.62f));
        const Vec3 planePoint(0.0f, 1.14f, 0.0f);
        float s = glm::dot(p - planePoint, planeNormal) / 0.04f;
        float groove = s * s < 1.0f ? (1.0f - s * s) * (1.0f - s * s) : 0.0f;
        float front = std::clamp((std::cos(angle) + 0.1f) / 0.5f, 0.0f, 1.0f);
        float r = std::hypot(p.x, p.z);
        if (r < 1e-6f || groove * front <= 0.0f) return p;
        float cut = std::min(0.045f * groove * front, 0.6f * r);
        float scale = (r - cut) / r;
        return Vec3(p.x * scale, p.y, p.z * scale);
    };
    return LatheMesh(FigureProfiles::Bishop(), options);
}

Engine::Mesh Queen(const Detail& d) {
    using namespace FigureProfiles;
    LatheOptions options = Options(d, 48, 0.02f, QueenPoints); // six per coronet point at full detail
    auto spike = [](float angle) {
        return std::pow(0.5f + 0.5f * std::cos(float(QueenPoints) * angle), 2.5f);
    };
    options.warp = [spike](Vec3 p, float angle, float weight) {
        if (weight <= 0.0f) return p;
        float s = weight * spike(angle);
        return Vec3(p.x * (1.0f + 0.05f * s), p.y + QueenPointHeight * s, p.z * (1.0f + 0.05f * s));
    };
    Engine::Mesh mesh = LatheMesh(FigureProfiles::Queen(), options);
    for (int i = 0; i < QueenPoints; ++i) {
        float angle = 2.0f * Pi * float(i) / float(QueenPoints);
        float r = 0.224f;
        MeshTools::Append(mesh, Sphere(d, Vec3(r * std::cos(angle), 1.545f, r * std::sin(angle)), 0.026f, 8));
    }
    return mesh;
}

Engine::Mesh King(const Detail& d) {
    Engine::Mesh mesh = LatheMesh(FigureProfiles::King(), Options(d, 32, 0.02f));
    // The cross's faces stay flat, so they need no more triangles than their outline gives.
    Engine::Mesh cross = ExtrudedMesh(FigureProfiles::KingCross(), 0.022f, 0.012f, 2, NoCapRefining);
    // The cross shows its face along the figure's facing.
    MeshTools::Transform(cross, glm::rotate(Engine::Mat4(1.0f), 0.5f * Pi, Vec3(0, 1, 0)));
    MeshTools::Append(mesh, cross);
    return mesh;
}

// Half the head's thickness across the side profile: full at the neck, narrower over the cheeks, the
// muzzle and the ears.
float KnightHalfThickness(float x, float y) {
    float t = 0.15f + (0.118f - 0.15f) * Smoothstep(0.45f, 0.95f, y);
    t *= 1.0f - 0.42f * Smoothstep(0.12f, 0.44f, x) * Smoothstep(0.72f, 0.92f, y);
    t *= 1.0f - 0.45f * Smoothstep(1.27f, 1.40f, y);
    return t;
}

float DistanceToOutline(Vec2 p, const std::vector<Vec2>& outline) {
    float best = 1e9f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        Vec2 a = outline[i], b = outline[(i + 1) % outline.size()], ab = b - a;
        float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-12f), 0.0f, 1.0f);
        best = std::min(best, glm::length(p - (a + t * ab)));
    }
    return best;
}

Engine::Mesh Knight(const Detail& d) {
    Engine::Mesh mesh = LatheMesh(FigureProfiles::KnightBase(), Options(d, 28, 0.025f));

    // Fewer points along the head's outline and round its edge where they cannot be told apart.
    const bool coarse = d.scale < 0.5f;
    const int outlineSteps = coarse ? 2 : 3, bevelSteps = coarse ? 2 : 3;
    auto outline = SmoothClosedCurve(FigureProfiles::KnightHead(), outlineSteps);
    const float halfDepth = 0.075f, bevel = 0.03f;
    Engine::Mesh head = ExtrudedMesh(outline, halfDepth, bevel, bevelSteps, coarse ? 0.16f : 0.08f);
    // The flanks swell away from the edge, so the head is rounded like a carving, not a cut-out.
    auto swell = [&](Vec2 p) {
        return 0.03f * (KnightHalfThickness(p.x, p.y) / 0.15f) *
               Smoothstep(bevel, bevel + 0.16f, DistanceToOutline(p, outline));
    };
    auto surface = [&](Vec2 p) { return KnightHalfThickness(p.x, p.y) + swell(p); };
    // The flat faces' own vertices (the rounded edge has others): their normals come from the surface's
    // slope rather than from the irregular triangles laid over it.
    std::vector<bool> face(head.vertices.size());
    for (std::size_t i = 0; i < head.vertices.size(); ++i)
        face[i] = std::abs(head.vertices[i].normal.z) > 0.999f;
    for (auto& v : head.vertices) {
        Vec2 p(v.position.x, v.position.y);
        v.position.z = v.position.z * KnightHalfThickness(p.x, p.y) / (halfDepth + bevel) +
                       std::copysign(swell(p), v.position.z);
    }
    MeshTools::ComputeNormals(head);
    const float h = 0.004f;
    for (std::size_t i = 0; i < head.vertices.size(); ++i) {
        if (!face[i]) continue;
        auto& v = head.vertices[i];
        Vec2 p(v.position.x, v.position.y);
        float dx = (surface(p + Vec2(h, 0)) - surface(p - Vec2(h, 0))) / (2.0f * h);
        float dy = (surface(p + Vec2(0, h)) - surface(p - Vec2(0, h))) / (2.0f * h);
        float side = v.position.z > 0.0f ? 1.0f : -1.0f;
        v.normal = glm::normalize(Vec3(-dx, -dy, side));
    }
    MeshTools::Append(mesh, head);

    auto maneOutline = SmoothClosedCurve(FigureProfiles::KnightMane(), outlineSteps);
    MeshTools::Append(mesh, ExtrudedMesh(maneOutline, 0.035f, 0.02f, 2, NoCapRefining));

    // Eyes on both cheeks, and nostrils at the muzzle.
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 eye(0.17f, 1.15f), nostril(0.40f, 1.0f);
        MeshTools::Append(mesh, Sphere(d, Vec3(eye, side * (surface(eye) - 0.012f)), 0.03f, 8));
        MeshTools::Append(mesh, Sphere(d, Vec3(nostril, side * (surface(nostril) - 0.01f)), 0.02f, 8));
    }
    return mesh;
}

} // namespace

Chess::Figure WhiteKind(Chess::Figure figure) {
    return Chess::IsBlack(figure) ? Chess::Figure(Chess::ToInt(figure) - 6) : figure;
}

Engine::Mesh BuildFigureMesh(Chess::Figure figure, float detail) {
    const Detail d{std::clamp(detail, 0.05f, 1.0f)};
    Engine::Mesh mesh;
    switch (WhiteKind(figure)) {
    case Chess::Figure::PawnWhite:
        mesh = Pawn(d);
        break;
    case Chess::Figure::HorseWhite:
        mesh = Knight(d);
        break;
    case Chess::Figure::BishopWhite:
        mesh = Bishop(d);
        break;
    case Chess::Figure::CastleWhite:
        mesh = Rook(d);
        break;
    case Chess::Figure::QueenWhite:
        mesh = Queen(d);
        break;
    case Chess::Figure::KingWhite:
        mesh = King(d);
        break;
    default:
        return {};
    }
    mesh.closed = true;
    return mesh;
}

namespace {

// The coarser figures, as fractions of the square the full one is made for: each passes for the full
// one up to a square of that many pixels.
constexpr std::array<float, 3> CoarserDetails = {0.25f, 0.4f, 0.6f};

// The full figure with its coarser versions, each turned by `turn`.
Engine::Mesh FigureWithDetails(Chess::Figure figure, const Engine::Mat4& turn) {
    Engine::Mesh full = BuildFigureMesh(figure);
    MeshTools::Transform(full, turn);
    Vec3 min, max;
    MeshTools::Extent(full, min, max);
    // The sphere round the box, in squares: at a square's pixels, its size on screen.
    const float across = glm::length(max - min);
    for (float detail : CoarserDetails) {
        Engine::Mesh coarse = BuildFigureMesh(figure, detail);
        MeshTools::Transform(coarse, turn);
        full.coarser.push_back(
            {std::make_shared<Engine::Mesh>(std::move(coarse)), across * detail * FullDetailSquarePixels});
    }
    return full;
}

} // namespace

Engine::MeshPtr FigureMesh(Chess::Figure figure) {
    static const std::array<Engine::MeshPtr, Chess::FigureCount> meshes = [] {
        std::array<Engine::MeshPtr, Chess::FigureCount> all{};
        for (int f = 1; f <= 6; ++f) {
            // White sits at +X and looks towards -X. Knights turn their profile to their own player (a
            // flat head seen from behind reads as a slab); the other figures face the opponent.
            const bool knight = Chess::Figure(f) == Chess::Figure::HorseWhite;
            const Vec3 up(0, 1, 0);
            const Engine::Mat4 white = glm::rotate(Engine::Mat4(1.0f), knight ? -0.5f * Pi : Pi, up);
            const Engine::Mat4 black = glm::rotate(Engine::Mat4(1.0f), knight ? 0.5f * Pi : 0.0f, up);
            all[std::size_t(f)] = std::make_shared<Engine::Mesh>(FigureWithDetails(Chess::Figure(f), white));
            all[std::size_t(f + 6)] =
                std::make_shared<Engine::Mesh>(FigureWithDetails(Chess::Figure(f), black));
        }
        return all;
    }();
    int index = Chess::ToInt(figure);
    if (index < 1 || index >= Chess::FigureCount) return nullptr;
    return meshes[std::size_t(index)];
}

} // namespace Content
