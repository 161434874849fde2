/*
 * Checks when the camera fixer moves the main camera and where it puts it. The tests place the
 * camera and the board, add the fixer and move the virtual clock to just before and just after a
 * fit is due: first at 0.1 seconds, then every 0.5. The camera's own position gives the direction
 * of the fit, so it is set before the clock moves.
 */
#include "content/BoardStyles.h"
#include "engine/headless/Headless.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/util/Rotation.h"
#include "game/visual/CameraFixer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Engine::Vec3;

// A main camera looking at one board mesh, and a fixer that keeps it framed.
class Fixer : public testing::Test {
protected:
    Engine::Headless runtime;
    Engine::SceneObject& cameraObject = runtime.GetScene().CreateObject("Camera");
    Engine::Camera& camera = cameraObject.AddComponent<Engine::Camera>();
    Engine::SceneObject& boardObject = runtime.GetScene().CreateObject("Board");
    Engine::MeshRenderer& board = boardObject.AddComponent<Engine::MeshRenderer>();

    void SetUp() override {
        cameraObject.SetTag(Engine::Camera::MainCameraTag);
        // FitDistance uses half of this angle, 20 degrees, so the two have to change together.
        camera.fieldOfView = 40;
        board.mesh = Content::BoardStyles()[0].boardMesh;
    }

    CameraFixer& AddFixer() {
        auto& fixer = runtime.GetScene().CreateObject("Fixer").AddComponent<CameraFixer>();
        fixer.board = &board;
        return fixer;
    }

    // The length of the extents is the radius of a sphere around the board. Dividing by the sine
    // of half the view angle fits that sphere into the view, with 1.6 as a margin: a radius of 5
    // gives 8 / 0.342, about 23.4. The bounds are read at each call, so a rescaled board counts.
    float FitDistance() const {
        return glm::length(board.WorldBounds().extents) * 1.6f / std::sin(glm::radians(20.0f));
    }

    void ExpectFramed(Vec3 direction) {
        const Vec3 target = boardObject.Position();
        const Vec3 expected = target + glm::normalize(direction) * FitDistance();
        EXPECT_LT(glm::distance(cameraObject.Position(), expected), 1e-3f);
        EXPECT_LT(glm::length(cameraObject.Forward() - glm::normalize(target - expected)), 1e-4f);
        EXPECT_NEAR(cameraObject.Right().y, 0.0f, 1e-5f) << "world up stays up";
    }
};

TEST_F(Fixer, FramesTheBoardAlongTheCameraLineFromATenthOfASecondOn) {
    cameraObject.SetPosition({3, 4, 0});
    AddFixer();
    runtime.Advance(0.09);
    EXPECT_EQ(cameraObject.Position(), Vec3(3, 4, 0));
    runtime.Advance(0.02);
    ExpectFramed({3, 4, 0});
}

TEST_F(Fixer, KeepsFramingEveryHalfSecond) {
    AddFixer();
    cameraObject.SetPosition({0, 1, 5});
    runtime.Advance(0.11);
    ExpectFramed({0, 1, 5});
    cameraObject.SetPosition({-2, 2, 0});
    boardObject.SetLocalScale(Vec3(2.0f));
    // The clock goes from 0.11 to 0.56 and then to 0.62, on either side of the second fit at 0.6.
    runtime.Advance(0.45);
    EXPECT_EQ(cameraObject.Position(), Vec3(-2, 2, 0));
    runtime.Advance(0.06);
    ExpectFramed({-1, 1, 0});
}

TEST_F(Fixer, ABoardAwayFromTheOriginIsFramedWhereItStands) {
    boardObject.SetPosition({10, 0, -4});
    cameraObject.SetPosition({10, 6, 4});
    AddFixer();
    runtime.Advance(0.2);
    // The direction is the camera's offset from the board: (10, 6, 4) - (10, 0, -4) = (0, 6, 8).
    ExpectFramed({0, 6, 8});
}

TEST_F(Fixer, WithoutAMainCameraNothingMoves) {
    cameraObject.SetPosition({3, 4, 0});
    AddFixer();
    cameraObject.SetActive(false);
    // Long enough to pass the fits due at 0.1 and 0.6; the fixer must skip them and still carry on
    // once the camera is back.
    runtime.Advance(0.7);
    EXPECT_EQ(cameraObject.Position(), Vec3(3, 4, 0));
    cameraObject.SetActive(true);
    runtime.Advance(0.5);
    ExpectFramed({3, 4, 0});
}

TEST_F(Fixer, ACameraOnTheBoardStaysThereInsteadOfFlyingOff) {
    cameraObject.SetPosition(boardObject.Position());
    AddFixer();
    runtime.Advance(0.2);
    // The offset here has no length, and normalising it would give NaN. A NaN position fails this
    // comparison as well.
    EXPECT_LT(glm::length(cameraObject.Position() - boardObject.Position()), 1e-5f);
}

} // namespace
