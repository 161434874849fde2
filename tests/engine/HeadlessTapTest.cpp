/*
 * Taps points in the world and checks that the touch travels through the input to a behaviour,
 * whose ray then picks the right collider. Two flat squares lie under a slanted camera, and the
 * reader's list of hits shows which square was struck and in what order. The end covers a point
 * behind the camera and a scene without an active main camera.
 */
#include "engine/core/Scene.h"
#include "engine/headless/Headless.h"
#include "engine/headless/HeadlessUi.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/util/Rotation.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Engine;

namespace {

// A layer of its own, so that the mask is what picks the squares out.
constexpr int TilesLayer = 8;

// Reads taps the way the game's board does: a touch that began this frame, cast from the main
// camera against one layer.
class TapReader : public Behaviour {
public:
    std::vector<SceneObject*> hits;
    std::uint32_t mask = Physics::AllLayers;

    void Update() override {
        if (Input::TouchCount() == 0 || Input::GetTouch(0).phase != TouchPhase::Began) return;
        const Ray ray = Camera::Main()->ScreenPointToRay(Input::GetTouch(0).position);
        if (const auto hit = Physics::Raycast(ray, 1000, mask)) hits.push_back(hit->object);
    }
};

} // namespace

TEST(HeadlessTaps, TapWorldReachesTheColliderAtThatPointThroughTheInput) {
    Headless runtime({1080, 1920});
    Scene& scene = runtime.GetScene();
    auto& cameraObject = scene.CreateObject("camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.SetPosition({-9, 9, 0});
    // From (-9, 9, 0) this direction runs through the origin, where the two squares meet.
    cameraObject.SetRotation(Rotation::LookRotation(Vec3(9, -9, 0)));
    Camera& camera = cameraObject.AddComponent<Camera>();

    SceneObject* squares[2] = {};
    for (int i = 0; i < 2; ++i) {
        squares[i] = &scene.CreateObject("square");
        // The centres are at z = -0.5 and 0.5. With a depth of 1 the squares touch at z = 0, and
        // their top face is at y = 0.05, the height that is tapped.
        squares[i]->SetPosition({0, 0, -0.5f + float(i)});
        squares[i]->SetLayer(TilesLayer);
        squares[i]->AddComponent<BoxCollider>().size = {1, 0.1f, 1};
    }
    auto& reader = scene.CreateObject("reader").AddComponent<TapReader>();
    reader.mask = Physics::LayerBit(TilesLayer);
    runtime.StepFrames(1);

    TapWorld(runtime, {0, 0.05f, 0.5f});
    TapWorld(runtime, {0, 0.05f, -0.5f});
    TapWorld(runtime, {0, 0.05f, -0.5f}, camera);
    EXPECT_EQ(reader.hits, (std::vector<SceneObject*>{squares[1], squares[0], squares[0]}));

    // Seen from the camera this point is at (-11, -9, 0). Its dot product with the view direction
    // (9, -9, 0) is -99 + 81 = -18, hence behind.
    EXPECT_THROW(TapWorld(runtime, {-20, 0, 0}), std::logic_error) << "behind the camera";
    cameraObject.SetActive(false);
    EXPECT_THROW(TapWorld(runtime, {0, 0, 0}), std::logic_error) << "no main camera";
}
