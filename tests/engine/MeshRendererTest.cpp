/*
 * Checks the boxes a mesh renderer reports and which renderers count as visible. The bounds tests
 * build small vertex-only meshes and compare the local box with the world box after the parent and
 * object transforms. The visibility test gives several renderers the same mesh and then switches
 * off one condition on each of three.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/core/Scene.h"
#include "engine/headless/Headless.h"
#include "engine/util/Rotation.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Bits 0, 1 and 2 of i pick hi or lo for x, y and z, so i = 5 gives {hi.x, lo.y, hi.z}. Only
// vertices are filled in, without faces, which is enough for bounds.
MeshPtr BoxMesh(Vec3 lo, Vec3 hi) {
    auto mesh = std::make_shared<Mesh>();
    for (int i = 0; i < 8; ++i)
        mesh->vertices.push_back({{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}, {}, {}});
    return mesh;
}

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

} // namespace

TEST(MeshRenderers, WorldBoundsFollowTheObjectsPlacementTurnAndScale) {
    Headless runtime;
    Scene& scene = runtime.GetScene();
    auto& parent = scene.CreateObject("board parent");
    parent.SetPosition({10, 0, 0});
    parent.SetLocalScale(Vec3(2));
    auto& object = scene.CreateObject("board", &parent);
    object.SetLocalPosition({0, 1, 0});
    object.SetLocalRotation(Rotation::Euler(0, 90, 0));
    auto& renderer = object.AddComponent<MeshRenderer>();
    EXPECT_EQ(renderer.WorldBounds().extents, Vec3(0)) << "no mesh, no box";

    renderer.mesh = BoxMesh({-4, 0, -1}, {4, 0.5f, 1}); // long along local x
    ExpectNear(renderer.LocalBounds().center, {0, 0.25f, 0});
    const Bounds world = renderer.WorldBounds();
    // The local centre {0, 0.25, 0} is unchanged by a turn about y, rises to 1.25 with the
    // object's offset, and doubles to 2.5 under the parent at x = 10. The local half sizes {4,
    // 0.25, 1} become {1, 0.25, 4} by the turn, then double.
    ExpectNear(world.center, {10, 2.5f, 0});
    // Turned a quarter: the long side runs along z, doubled by the parent's scale.
    ExpectNear(world.extents, {2, 0.5f, 8});

    // A new mesh replaces the cached box.
    renderer.mesh = BoxMesh({0, 0, 0}, {1, 1, 1});
    ExpectNear(renderer.LocalBounds().center, {0.5f, 0.5f, 0.5f});
}

TEST(MeshRenderers, VisibleListsActiveEnabledRenderersWithAMeshInHierarchyOrder) {
    Headless runtime;
    Scene& scene = runtime.GetScene();
    const MeshPtr mesh = BoxMesh({0, 0, 0}, {1, 1, 1});
    auto make = [&](const char* name) -> MeshRenderer& {
        auto& r = scene.CreateObject(name).AddComponent<MeshRenderer>();
        r.mesh = mesh;
        return r;
    };
    MeshRenderer& a = make("a");
    MeshRenderer& hidden = make("hidden");
    MeshRenderer& disabled = make("disabled");
    MeshRenderer& empty = make("empty");
    MeshRenderer& b = make("b");
    hidden.Object().SetActive(false);
    disabled.SetEnabled(false);
    // Drops only this renderer's hold on the shared mesh; the others keep theirs.
    empty.mesh.reset();
    EXPECT_EQ(MeshRenderer::Visible(scene), (std::vector<MeshRenderer*>{&a, &b}));
}
