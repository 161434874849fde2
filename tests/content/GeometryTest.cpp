/*
 * Checks the mesh builders on shapes whose volume, area or vertex count can be worked out by hand.
 * Profiles of radius and height are turned into solids by the lathe, and flat outlines are
 * triangulated or extruded. Signed volume serves throughout as the test of facing, since it is
 * positive only when the triangles wind outwards. The lathe tests go on to vary sampling step,
 * density, tolerance and warp, comparing a mesh or its rows with a plainer one built from the same
 * profile.
 */
#include "MeshChecks.h"

#include "content/ExtrudedMesh.h"
#include "content/LatheMesh.h"
#include "content/MeshTools.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include <numbers>
#include <string>

namespace {

using Content::ProfilePoint;
using Engine::Vec2;
using Engine::Vec3;
constexpr float Pi = std::numbers::pi_v<float>;

// The profile starts and ends at radius 0, so the turned surface closes with a cap at each end.
// The true flags mark creases, where the faces keep separate normals.
std::vector<ProfilePoint> Cylinder(float r, float h) {
    return {{0, 0, true}, {r, 0, true}, {r, h, true}, {0, h, true}};
}

// A unit sphere standing on y = 0, as a smooth profile.
std::vector<ProfilePoint> UnitSphere() {
    std::vector<ProfilePoint> sphere;
    for (int i = 0; i <= 16; ++i) {
        float a = -0.5f * Pi + Pi * float(i) / 16.0f;
        sphere.push_back({std::cos(a), std::sin(a) + 1.0f});
    }
    // The cosine of a rounded quarter turn isn't exactly zero, so the end points are put on the
    // axis by hand to leave no pinhole at the poles.
    sphere.front().r = sphere.back().r = 0.0f;
    return sphere;
}

TEST(LatheMesh, CylinderHasItsVolumeAndOutwardNormals) {
    Content::LatheOptions options;
    options.segments = 128;
    auto mesh = Content::LatheMesh(Cylinder(0.5f, 2.0f), options);
    EXPECT_TRUE(ContentTests::WellFormed(mesh));
    EXPECT_TRUE(ContentTests::Closed(mesh));
    // Flat segments lie inside the true circle and lose a little volume: with 128 of them about
    // 0.0006 of 1.571, well within the tolerance.
    EXPECT_NEAR(Content::MeshTools::SignedVolume(mesh), Pi * 0.25f * 2.0f, 0.01f);
    for (auto& v : mesh.vertices) {
        if (v.position.y > 0.0f && v.position.y < 2.0f) continue;
        // Every vertex at a crease belongs to one face only: caps face along the axis, walls outwards.
        bool cap = std::abs(v.normal.y) > 0.999f;
        // The dot product of the horizontal parts is positive only if the normal points away from
        // the axis.
        bool wall = std::abs(v.normal.y) < 1e-3f &&
                    glm::dot(Vec2(v.normal.x, v.normal.z), Vec2(v.position.x, v.position.z)) > 0.0f;
        EXPECT_TRUE(cap || wall) << v.position.x << " " << v.position.y << " " << v.position.z;
        if (cap) {
            EXPECT_EQ(v.normal.y > 0.0f, v.position.y > 1.0f);
        }
    }
}

TEST(LatheMesh, SmoothProfileHasSmoothNormalsAndASphereVolume) {
    const std::vector<ProfilePoint> sphere = UnitSphere();
    Content::LatheOptions options;
    options.segments = 96;
    options.maxStep = 0.02f;
    auto mesh = Content::LatheMesh(sphere, options);
    EXPECT_TRUE(ContentTests::Closed(mesh));
    EXPECT_NEAR(Content::MeshTools::SignedVolume(mesh), 4.0f / 3.0f * Pi, 0.03f);
    for (auto& v : mesh.vertices) {
        Vec3 radial = glm::normalize(v.position - Vec3(0, 1, 0));
        EXPECT_GT(glm::dot(radial, v.normal), 0.99f);
    }
}

TEST(LatheMesh, IdentityWarpKeepsTheSurfaceAndItsNormals) {
    auto profile = Cylinder(0.4f, 1.0f);
    // Goes between the two wall creases and has no crease flag, so the wall becomes a smooth waist
    // and the normals compared below aren't all trivial.
    profile.insert(profile.begin() + 2, {0.3f, 0.5f});
    Content::LatheOptions plain;
    Content::LatheOptions warped;
    warped.warp = [](Vec3 p, float, float) { return p; };
    auto a = Content::LatheMesh(profile, plain), b = Content::LatheMesh(profile, warped);
    ASSERT_EQ(a.vertices.size(), b.vertices.size());
    for (std::size_t i = 0; i < a.vertices.size(); ++i) {
        // Positions must match exactly and in the same order, while the normals may differ by
        // about 11 degrees.
        EXPECT_EQ(a.vertices[i].position, b.vertices[i].position);
        EXPECT_GT(glm::dot(a.vertices[i].normal, b.vertices[i].normal), 0.98f) << i;
    }
}

TEST(LatheMesh, DensitySamplesItsSpanMoreFinely) {
    // A smooth bulge between two creases; only the upper span asks for finer sampling.
    std::vector<ProfilePoint> profile = {
        {0, 0, true}, {0.5f, 0, true}, {0.6f, 0.5f}, {0.5f, 1.0f, true}, {0, 1, true}};
    auto rowsBetween = [](const std::vector<ProfilePoint>& rows, float y0, float y1) {
        return std::count_if(rows.begin(), rows.end(), [&](auto& p) { return p.y > y0 && p.y < y1; });
    };
    auto plain = Content::SampleProfile(profile, 0.05f);
    // Density belongs to the span that starts at its point, so setting it on the middle point must
    // leave the rows below unchanged.
    profile[2].density = 3.0f;
    auto fine = Content::SampleProfile(profile, 0.05f);
    EXPECT_EQ(rowsBetween(fine, 0.0f, 0.49f), rowsBetween(plain, 0.0f, 0.49f));
    // The 3 taken off allows for the ends of the span: ten steps have 9 rows between them and
    // thirty have 29, not 30, while the check asks for 24.
    EXPECT_GE(rowsBetween(fine, 0.51f, 1.0f), 3 * rowsBetween(plain, 0.51f, 1.0f) - 3);
}

// Rings per height on a sphere and on a straight wall: the tolerance thins the straight parts, keeps
// the curved ones within it, and keeps the rings a warp needs.
TEST(LatheMesh, ToleranceDropsRingsOnlyWhereTheSurfaceStaysWithinIt) {
    const std::vector<ProfilePoint> sphere = UnitSphere();
    std::vector<ProfilePoint> wall = {
        {0, 0, true}, {0.5f, 0, true}, {0.5f, 0.5f}, {0.5f, 1.0f, true}, {0, 1, true}};
    Content::LatheOptions fine, coarse;
    fine.segments = coarse.segments = 32;
    fine.maxStep = coarse.maxStep = 0.01f;
    // The only difference between the two option sets, so fewer vertices can come from nothing
    // else.
    coarse.tolerance = 0.002f;

    const auto denseSphere = Content::LatheMesh(sphere, fine),
               thinSphere = Content::LatheMesh(sphere, coarse);
    EXPECT_TRUE(ContentTests::Closed(thinSphere));
    EXPECT_LT(thinSphere.vertices.size(), denseSphere.vertices.size() / 3);
    for (auto& v : thinSphere.vertices) {
        EXPECT_NEAR(glm::length(v.position - Vec3(0, 1, 0)), 1.0f, 0.003f) << "vertices stay on the sphere";
        EXPECT_GT(glm::dot(glm::normalize(v.position - Vec3(0, 1, 0)), v.normal), 0.999f)
            << "normals come from the fine curve";
    }
    EXPECT_NEAR(Content::MeshTools::SignedVolume(thinSphere), Content::MeshTools::SignedVolume(denseSphere),
                0.02f);

    // Each ring has 33 vertices, one more than the 32 segments. This mesh must be built before
    // coarse gets its warp below.
    const auto thinWall = Content::LatheMesh(wall, coarse);
    // The two axis points and each crease twice (once per face, for its own normal).
    EXPECT_EQ(thinWall.vertices.size(), 6u * 33u) << "a straight wall needs no ring between its creases";

    // A groove cut by the warp round the middle of the wall keeps its rings.
    coarse.warp = [](Vec3 p, float, float) {
        // The weight is 1 at half height and falls to 0 at 0.1 above or below. At y = 0.45 it is
        // 0.5, which narrows the radius from 0.5 to 0.45; at the bottom it reaches 0.4.
        const float groove = std::max(0.0f, 1.0f - std::abs(p.y - 0.5f) / 0.1f);
        return Vec3(p.x * (1.0f - 0.2f * groove), p.y, p.z * (1.0f - 0.2f * groove));
    };
    const auto grooved = Content::LatheMesh(wall, coarse);
    // At least three rings more than the plain wall, enough for the groove's two edges and its
    // bottom.
    EXPECT_GE(grooved.vertices.size(), 9u * 33u);
    // The caps are left out of the search because their points on the axis would give a radius of
    // 0.
    float narrowest = 1.0f;
    for (auto& v : grooved.vertices)
        if (v.position.y > 0.01f && v.position.y < 0.99f)
            narrowest = std::min(narrowest, glm::length(Vec2(v.position.x, v.position.z)));
    EXPECT_NEAR(narrowest, 0.4f, 0.003f) << "the bottom of the groove is there";
}

TEST(LatheMesh, TooShortAProfileGivesNothing) {
    std::vector<ProfilePoint> one = {{0, 0, true}};
    EXPECT_TRUE(Content::LatheMesh(one).vertices.empty());
}

// Adds up signed areas from the cross product of two edges, so a clockwise triangle subtracts.
// Triangles with no area also clear the flag.
float TriangleArea(const std::vector<Vec2>& p, const std::vector<std::uint32_t>& tris,
                   bool& allCounterClockwise) {
    float area = 0.0f;
    allCounterClockwise = true;
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
        Vec2 a = p[tris[t]], b = p[tris[t + 1]], c = p[tris[t + 2]];
        float twice = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        if (twice <= 0.0f) allCounterClockwise = false;
        area += 0.5f * twice;
    }
    return area;
}

struct PolygonCase {
    const char* name;
    std::vector<Vec2> points;
};

// All are listed counter-clockwise, which the signed areas below rely on. The comb covers 11: a 5
// by 1 back and three teeth of 1 by 2.
const PolygonCase polygons[] = {
    {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
    {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}},
    {"comb",
     {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}},
    {"collinear points", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}}},
};

TEST(TriangulatePolygon, CoversConcavePolygonsExactlyWithCounterClockwiseTriangles) {
    for (auto& c : polygons) {
        auto tris = Content::TriangulatePolygon(c.points);
        // A simple polygon of n points splits into n - 2 triangles, so the L shape gives 4. Points
        // in the middle of a straight edge count too.
        EXPECT_EQ(tris.size(), 3 * (c.points.size() - 2)) << c.name;
        bool ccw = false;
        EXPECT_NEAR(TriangleArea(c.points, tris, ccw), 0.5f * Content::SignedArea2(c.points), 1e-5f)
            << c.name;
        EXPECT_TRUE(ccw) << c.name;
    }
}

TEST(ExtrudedMesh, IsClosedWithTheExpectedVolumeInEitherWinding) {
    for (auto& c : polygons) {
        if (std::string(c.name) == "collinear points") continue; // no crisp corner at the middle points
        // Reversing the points keeps the shape but flips its winding, and the solid must still
        // come out facing outwards.
        const std::vector<Vec2> clockwise(c.points.rbegin(), c.points.rend());
        for (const std::vector<Vec2>* outline : {&c.points, &clockwise}) {
            auto mesh = Content::ExtrudedMesh(*outline, 0.1f, 0.02f, 3);
            EXPECT_TRUE(ContentTests::WellFormed(mesh)) << c.name;
            EXPECT_TRUE(ContentTests::Closed(mesh)) << c.name;
            EXPECT_GT(ContentTests::NormalsAgreeWithWinding(mesh), 0.99f) << c.name;
            float area = 0.5f * std::abs(Content::SignedArea2(c.points));
            float volume = Content::MeshTools::SignedVolume(mesh);
            // The rounded edges shave a little off the full prism.
            EXPECT_LT(volume, area * 0.24f) << c.name;
            // The bounds for the unit square are 0.2 and 0.24, the latter being 2 * (0.1 + 0.02),
            // both halves of the thickness with their bevels.
            EXPECT_GT(volume, area * 0.2f) << c.name;
        }
    }
}

TEST(ExtrudedMesh, NarrowTipsStillGiveAClosedSolid) {
    // A spike much thinner than twice the bevel: the bevel gives way instead of folding over.
    std::vector<Vec2> spike = {{0, 0}, {1, 0}, {0.52f, 0.1f}, {0.5f, 2.0f}, {0.48f, 0.1f}};
    // The spike is 0.04 wide at its foot, against 0.16 for two bevels of 0.08. Only closure and a
    // positive volume are checked, as the exact volume depends on how far the bevel gives way.
    auto mesh = Content::ExtrudedMesh(spike, 0.05f, 0.08f, 3);
    EXPECT_TRUE(ContentTests::Closed(mesh));
    EXPECT_GT(Content::MeshTools::SignedVolume(mesh), 0.0f);
}

TEST(MeshTools, MirroringTransformKeepsTheSolidOutsideOut) {
    auto mesh = Content::LatheMesh(Cylinder(0.5f, 1.0f));
    float before = Content::MeshTools::SignedVolume(mesh);
    // Mirroring one axis reverses how each triangle winds, so unless the transform swaps the index
    // order back, the volume would turn from about 0.785 to -0.785.
    Content::MeshTools::Transform(mesh, glm::scale(Engine::Mat4(1.0f), Vec3(-1, 1, 1)));
    EXPECT_NEAR(Content::MeshTools::SignedVolume(mesh), before, 1e-4f);
    EXPECT_GT(ContentTests::NormalsAgreeWithWinding(mesh), 0.99f);
}

} // namespace
