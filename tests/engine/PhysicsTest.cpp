/*
 * Casts rays at box colliders and checks which object is hit, where, and at what distance. The
 * fixture builds a fresh scene for each test, and the camera tests turn a world point into a
 * screen point and back into a ray, so they exercise the projection together with the cast. Other
 * tests pass rays directly to pin down distances, normals and edge cases. Layer masks decide which
 * boxes can be hit at all.
 */
#include "engine/physics/Physics.h"
#include "engine/core/Scene.h"
#include "engine/headless/Headless.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/util/Rotation.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

constexpr int TilesLayer = 8;
constexpr std::uint32_t TilesMask = 1u << TilesLayer;

// A row of three unit tiles on the tiles layer at x = -2, 0, 2, and a tall box on the default
// layer standing between the camera and the middle tile.
struct Raycasts : testing::Test {
    // Must stay declared before `scene`, which is initialised from it. The size also fixes the
    // screen centre at (540, 960).
    Headless runtime{{1080, 1920}};
    Scene& scene = runtime.GetScene();
    SceneObject* tiles[3] = {};
    SceneObject* blocker = nullptr;

    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            // With height 0.2 around y = 0, the top face lies at 0.1. Unit widths at a spacing of
            // 2 leave gaps of 1 between tiles.
            tiles[i] = &Box("tile" + std::to_string(i), {-2.0f + 2.0f * float(i), 0, 0}, {1, 0.2f, 1});
            tiles[i]->SetLayer(TilesLayer);
        }
        blocker = &Box("blocker", {0, 2, 0}, {0.5f, 0.5f, 0.5f});
    }

    // `size` is the full edge length, not half of it: the blocker, 0.5 high at y = 2, reaches up
    // to 2.25.
    SceneObject& Box(std::string name, Vec3 position, Vec3 size) {
        SceneObject& object = scene.CreateObject(std::move(name));
        object.SetPosition(position);
        object.AddComponent<BoxCollider>().size = size;
        return object;
    }

    Camera& TopDown(bool orthographic) {
        SceneObject& object = scene.CreateObject("camera");
        object.SetPosition({0, 10, 0});
        // A pitch of 90 degrees points the camera straight down, along negative y.
        object.SetRotation(Rotation::Euler(90, 0, 0));
        auto& camera = object.AddComponent<Camera>();
        camera.orthographic = orthographic;
        return camera;
    }

    // The ray passes through `world` but starts at the camera, so a box in front of that point is
    // hit first. The depth in screen.z is dropped because the ray needs only the pixel.
    std::optional<RaycastHit> CastAt(const Camera& camera, Vec3 world,
                                     std::uint32_t mask = Physics::AllLayers, float maxDistance = 1000) {
        const Vec3 screen = camera.WorldToScreenPoint(world);
        return Physics::Raycast(camera.ScreenPointToRay(Vec2(screen.x, screen.y)), maxDistance, mask);
    }
};

} // namespace

TEST_F(Raycasts, ATapThroughACameraHitsTheTileUnderIt) {
    for (const bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera& camera = TopDown(orthographic);
        for (int i = 0; i < 3; ++i) {
            // The offset differs in x and z, so a mirrored or swapped axis would show, and it
            // stays inside the tile's half width of 0.5.
            const Vec3 target = tiles[i]->Position() + Vec3(0.3f, 0, -0.2f);
            const auto hit = CastAt(camera, target, TilesMask);
            ASSERT_TRUE(hit) << "tile " << i;
            EXPECT_EQ(hit->object, tiles[i]);
            EXPECT_EQ(hit->collider, tiles[i]->GetComponent<BoxCollider>());
            EXPECT_NEAR(hit->point.y, 0.1f, 1e-4f) << "the top face of the tile";
            // The top face is 9.9 below the camera, the target 10: a perspective ray meets the face
            // a little nearer the middle.
            const float expectedX = orthographic ? target.x : target.x * 0.99f;
            // For the tile at x = 2 the target is 2.3, and the perspective ray meets the face at
            // 2.277. The tolerance is tight enough to tell the two projections apart.
            EXPECT_NEAR(hit->point.x, expectedX, 1e-3f);
        }
        // The tile edges are at x = 0.5 and 1.5, so x = 1 is the middle of the gap.
        EXPECT_FALSE(CastAt(camera, {1, 0, 0}, TilesMask)) << "between two tiles";
        camera.Object().SetActive(false);
    }
}

TEST_F(Raycasts, TheNearestHitWinsAmongTheLayersOfTheMask) {
    Camera& camera = TopDown(false);
    const Vec3 middle = tiles[1]->Position();
    EXPECT_EQ(CastAt(camera, middle)->object, blocker) << "all layers: the box in front";
    EXPECT_EQ(CastAt(camera, middle, Physics::LayerBit(0))->object, blocker);
    EXPECT_EQ(CastAt(camera, middle, TilesMask)->object, tiles[1]) << "the mask looks through the box";
    EXPECT_FALSE(CastAt(camera, middle, Physics::LayerBit(3)));

    // The centre pixel looks straight down from the camera, through both the blocker and the
    // middle tile. The size is asserted before indexing.
    const auto all = Physics::RaycastAll(camera.ScreenPointToRay(Vec2(540, 960)), 1000);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].object, blocker);
    EXPECT_EQ(all[1].object, tiles[1]);
    EXPECT_LT(all[0].distance, all[1].distance);
}

TEST_F(Raycasts, InactiveObjectsDisabledCollidersAndDestroyedObjectsAreNotHit) {
    Camera& camera = TopDown(false);
    const Vec3 middle = tiles[1]->Position();
    blocker->SetActive(false);
    EXPECT_EQ(CastAt(camera, middle)->object, tiles[1]);
    // Reactivated first, so that the next miss is due to the disabled collider alone.
    blocker->SetActive(true);
    blocker->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(CastAt(camera, middle)->object, tiles[1]);

    SceneObject& parent = scene.CreateObject("parent");
    parent.SetActive(false);
    // The tile's own active flag is never cleared; only its ancestor is inactive.
    tiles[0]->SetParent(&parent);
    EXPECT_FALSE(CastAt(camera, tiles[0]->Position())) << "inactive through its parent";

    // Destruction is deferred, so the position can still be read below, yet rays already skip the
    // object.
    scene.Destroy(*tiles[2]);
    EXPECT_FALSE(CastAt(camera, tiles[2]->Position())) << "marked for the end of the frame";
}

TEST_F(Raycasts, MaxDistanceCountsFromTheRayOrigin) {
    const Ray down({0, 10, 0}, {0, -1, 0});
    // The blocker's top is at 2.25, 7.75 below the origin.
    EXPECT_FALSE(Physics::Raycast(down, 7.7f));
    const auto hit = Physics::Raycast(down, 7.8f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 7.75f, 1e-4f);
    // The tile's top at 0.1 is 9.9 below the origin, so the limits 9.95 and 9.85 bracket it.
    EXPECT_EQ(Physics::Raycast(down, 9.95f, TilesMask)->object, tiles[1]);
    EXPECT_FALSE(Physics::Raycast(down, 9.85f, TilesMask));
}

TEST_F(Raycasts, BoxesTurnAndScaleWithTheirObjects) {
    blocker->SetActive(false);
    SceneObject& box = Box("turned", {0, 0, 5}, {1, 1, 1});
    // Length 4 turned onto z spans z = 3 to 7 around the centre at 5, while x spans only -0.5 to
    // 0.5.
    box.SetLocalScale({4, 1, 1});
    box.SetRotation(Rotation::Euler(0, 90, 0)); // the long side now runs along z
    const auto along = Physics::Raycast(Ray({0, 5, 6.5f}, {0, -1, 0}));
    ASSERT_TRUE(along) << "1.5 from the centre along z is inside the long side";
    EXPECT_EQ(along->object, &box);
    EXPECT_NEAR(along->point.y, 0.5f, 1e-4f);
    EXPECT_NEAR(along->normal.y, 1.0f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast(Ray({1, 5, 5}, {0, -1, 0}))) << "1 from the centre across is outside";

    const auto side = Physics::Raycast(Ray({0, 0, 20}, {0, 0, -1}));
    ASSERT_TRUE(side);
    EXPECT_NEAR(side->point.z, 7.0f, 1e-4f);
    // The normal points out of the box, against the ray's direction.
    EXPECT_NEAR(side->normal.z, 1.0f, 1e-4f);
}

TEST_F(Raycasts, ARayStartingInsideABoxReachesWhatLiesBeyond) {
    // The origin is the blocker's centre. Leaving through its bottom face at 1.75 does not count
    // as a hit.
    const auto hit = Physics::Raycast(Ray({0, 2, 0}, {0, -1, 0}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, tiles[1]);
}

TEST_F(Raycasts, ARayAlongAFaceOutsideTheBoxMisses) {
    // The ray never crosses the planes of the top and bottom faces, so the miss has to come from
    // its height: 0.5 against a top at 0.1.
    EXPECT_FALSE(Physics::Raycast(Ray({-5, 0.5f, 0}, {1, 0, 0}), 100, TilesMask))
        << "above the tiles, parallel";
    EXPECT_EQ(Physics::Raycast(Ray({-5, 0, 0}, {1, 0, 0}), 100, TilesMask)->object, tiles[0]);
}
