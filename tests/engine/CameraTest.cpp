/*
 * Checks the mapping between world, viewport and screen points, the rays and matrices, and how a
 * scene's cameras are selected and ordered. Each test puts cameras into the fixture's headless
 * scene and compares results with hand-worked values, or sends a point out and back again. Screen
 * points count pixels from the bottom left, with the distance along the view direction in z.
 * Cameras stay in the scene once made, so the looping tests deactivate each one when they are done
 * with it.
 */
#include "engine/render/Camera.h"
#include "engine/core/Scene.h"
#include "engine/headless/Headless.h"
#include "engine/util/Rotation.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// The tolerance applies to each axis on its own, so the distance between the points may be a
// little larger.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct Cameras : testing::Test {
    // The portrait screen has its centre at (540, 960), which the tests below use as a number.
    Headless runtime{{1080, 1920}};
    Scene& scene = runtime.GetScene();

    Camera& MakeCamera(Vec3 position, Quat rotation, const char* name = "camera") {
        SceneObject& object = scene.CreateObject(name);
        object.SetPosition(position);
        object.SetRotation(rotation);
        return object.AddComponent<Camera>();
    }
};

// One expected direction on screen; the length of screenOffset plays no part, since the result is
// normalised before the comparison.
struct DirectionCase {
    const char* what;
    Vec3 euler;
    Vec3 world;        // a point 1 unit off the centre of the view, on the board
    Vec2 screenOffset; // which way it shows from the screen centre
};

} // namespace

TEST_F(Cameras, EulerAnglesLookWhereTheGameExpects) {
    const DirectionCase cases[] = {
        {"down, +Z at the top", {90, 0, 0}, {0, 0, 1}, {0, 1}},
        {"down, +X to the right", {90, 0, 0}, {1, 0, 0}, {1, 0}},
        {"white's board view: -X at the top", {90, 0, 90}, {-1, 0, 0}, {0, 1}},
        {"white's board view: +Z to the right", {90, 0, 90}, {0, 0, 1}, {1, 0}},
        {"black's board view: +X at the top", {90, 0, -90}, {1, 0, 0}, {0, 1}},
        {"black's board view: -Z to the right", {90, 0, -90}, {0, 0, -1}, {1, 0}},
    };
    for (const bool ortho : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (ortho ? " (orthographic)" : " (perspective)"));
            Camera& camera = MakeCamera({0, 10, 0}, Rotation::Euler(c.euler));
            camera.orthographic = ortho;
            const Vec3 screen = camera.WorldToScreenPoint(c.world);
            const Vec2 offset = Vec2(screen.x, screen.y) - Vec2(540, 960);
            // The dot product of two unit vectors is the cosine of their angle, so this allows
            // about 2.5 degrees.
            EXPECT_GT(glm::dot(glm::normalize(offset), c.screenOffset), 0.999f);
            // The camera is 10 above the board and looks straight down, so every point on the
            // board has depth 10, in either projection.
            EXPECT_NEAR(screen.z, 10.0f, 1e-4f);
            camera.Object().SetActive(false);
        }
    }
}

TEST_F(Cameras, ScreenPointsAndRaysRoundTrip) {
    const Vec3 points[] = {{0, 0, 0}, {3, 0, -2}, {-4, 1, 5}, {0.5f, -0.25f, 0.75f}};
    for (const bool ortho : {false, true}) {
        // The look direction is the position negated, so the camera faces the origin and the
        // points around it lie in front.
        Camera& camera = MakeCamera({2, 12, -9}, Rotation::LookRotation(Vec3(-2, -12, 9)));
        camera.orthographic = ortho;
        camera.orthographicSize = 8;
        camera.fieldOfView = 50;
        for (const Vec3 p : points) {
            SCOPED_TRACE(testing::Message()
                         << (ortho ? "orthographic " : "perspective ") << p.x << "," << p.y << "," << p.z);
            const Vec3 screen = camera.WorldToScreenPoint(p);
            // The way back works because screen.z keeps the depth; x and y alone would fix only a
            // line.
            ExpectNear(camera.ScreenToWorldPoint(screen), p, 1e-3f);
            const Ray ray = camera.ScreenPointToRay(screen);
            // This projects p on to the ray. If the ray really passes through p, the point at that
            // distance is p itself, and a positive value puts it ahead of the origin.
            const float along = glm::dot(p - ray.origin, ray.direction);
            EXPECT_GT(along, 0.0f);
            ExpectNear(ray.GetPoint(along), p, 1e-3f);
            // The origin sits on the near plane.
            EXPECT_NEAR(glm::dot(ray.origin - camera.Object().Position(), camera.Object().Forward()),
                        camera.nearClipPlane, 1e-4f);
        }
        camera.Object().SetActive(false);
    }
}

TEST_F(Cameras, MatricesAgreeWithTheScreenMapping) {
    Camera& camera = MakeCamera({1, 5, -6}, Rotation::Euler(30, 10, 5));
    const Vec3 p{0.5f, 0.2f, 1.5f};
    const glm::vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * glm::vec4(p, 1);
    const Vec3 viewport = camera.WorldToViewportPoint(p);
    // Dividing by w gives coordinates from -1 to 1, and (n + 1) / 2 moves them to the viewport's 0
    // to 1, so the middle, 0, becomes 0.5.
    EXPECT_NEAR((clip.x / clip.w + 1) * 0.5f, viewport.x, 1e-5f);
    EXPECT_NEAR((clip.y / clip.w + 1) * 0.5f, viewport.y, 1e-5f);
    EXPECT_GT(clip.z / clip.w, -1.0f);
    EXPECT_LT(clip.z / clip.w, 1.0f);
    // Forward becomes OpenGL's -z; right stays +x.
    const Vec3 eyeForward =
        Vec3(camera.ViewMatrix() * glm::vec4(camera.Object().Position() + camera.Object().Forward(), 1));
    // The point transformed is one unit ahead of the camera, not a bare direction, so the
    // translation in the view matrix is checked along with its rotation.
    ExpectNear(eyeForward, {0, 0, -1}, 1e-5f);
    const Vec3 eyeRight =
        Vec3(camera.ViewMatrix() * glm::vec4(camera.Object().Position() + camera.Object().Right(), 1));
    ExpectNear(eyeRight, {1, 0, 0}, 1e-5f);
}

TEST_F(Cameras, ViewportRectPlacesTheViewOnPartOfTheScreen) {
    Camera& camera = MakeCamera({0, 10, 0}, Rotation::Euler(90, 0, 0));
    // The rectangle is x, y, width and height as shares of the screen: 540 to 1080 across and 0 to
    // 960 up, which puts the centre at (810, 480).
    camera.viewportRect = {0.5f, 0, 0.5f, 0.5f};
    const Vec3 centre = camera.WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 810, 1e-3f);
    EXPECT_NEAR(centre.y, 480, 1e-3f);
    EXPECT_NEAR(camera.Aspect(), 540.0f / 960.0f, 1e-6f);
    ExpectNear(camera.ScreenPointToRay(Vec2(810, 480)).direction, {0, -1, 0}, 1e-5f);

    // A window minimised to nothing must not turn rays into NaN.
    runtime.SetScreenSize({0, 0});
    const Ray ray = camera.ScreenPointToRay(Vec2(10, 10));
    ExpectNear(ray.direction, {0, -1, 0}, 1e-5f);
    // With no height to divide by, the aspect falls back to 1, and the ray above looks straight
    // ahead.
    EXPECT_EQ(camera.Aspect(), 1.0f);
}

TEST_F(Cameras, MainIsTheFirstActiveEnabledTaggedOrFlaggedCamera) {
    EXPECT_EQ(Camera::Main(scene), nullptr);
    Camera& plain = MakeCamera({}, Quat(1, 0, 0, 0), "plain");
    EXPECT_EQ(Camera::Main(scene), nullptr) << "an untagged camera is not the main one";

    Camera& tagged = MakeCamera({}, Quat(1, 0, 0, 0), "tagged");
    tagged.Object().SetTag("MainCamera");
    Camera& flagged = MakeCamera({}, Quat(1, 0, 0, 0), "flagged");
    flagged.isMain = true;
    // Both cameras qualify, one by tag and one by flag; neither way outranks the other, and the
    // one made first wins.
    EXPECT_EQ(Camera::Main(scene), &tagged);
    EXPECT_EQ(Camera::Main(), &tagged);

    tagged.Object().SetActive(false);
    EXPECT_EQ(Camera::Main(scene), &flagged);
    // Disabling the component rules a camera out just as deactivating its object does.
    flagged.SetEnabled(false);
    EXPECT_EQ(Camera::Main(scene), nullptr);
    (void)plain;
}

TEST_F(Cameras, AllCamerasComeInDepthOrderKeepingHierarchyOrderForTies) {
    Camera& a = MakeCamera({}, Quat(1, 0, 0, 0), "a");
    Camera& b = MakeCamera({}, Quat(1, 0, 0, 0), "b");
    Camera& c = MakeCamera({}, Quat(1, 0, 0, 0), "c");
    Camera& off = MakeCamera({}, Quat(1, 0, 0, 0), "off");
    a.depth = 2;
    b.depth = -1;
    c.depth = 2;
    off.Object().SetActive(false);
    // The lowest depth comes first, so b leads with -1. a and c tie at 2 and keep their order,
    // which needs a stable sort, and the inactive camera is left out.
    EXPECT_EQ(Camera::AllCameras(scene), (std::vector<Camera*>{&b, &a, &c}));
}
